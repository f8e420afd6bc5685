#include "gui/lessons/plantextbox.h"

#include "core/lessons/plantext.h"
#include "core/records/charset.h"
#include "gui/common/charsetfilter.h"
#include "gui/common/windowhost.h"
#include "gui/platform/messages.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

PlanTextBox::PlanTextBox(int index, WindowHost& host, QWidget* parent)
    : QPlainTextEdit(parent), index_(index), host_(host) {
    setObjectName(QStringLiteral("Text_%1").arg(index));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar's room is always kept and the bar itself shown only when the text does not fit: a bar that
    // came and went would change the width the lines wrap at. The room looks like the rest of the box.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    verticalScrollBar()->hide();
    connect(this, &QPlainTextEdit::textChanged, this, &PlanTextBox::showScrollBarWhenNeeded);
    setTabChangesFocus(true);
    setUndoRedoEnabled(true);
    // Every change but the program's own filling (setPlanText) is the user's.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText_)
            emit changedByUser();
    });
}

// The bar shows when the lines reach below the box. The box shows two lines at its normal height, the
// second one down to the box's edge with the document's bottom margin out of sight. The text starts below
// the top margin, and the blocks' heights add up to the lines and the bottom margin; so the last line ends
// at their sum.
void PlanTextBox::showScrollBarWhenNeeded() {
    QTextDocument* text = document();
    qreal linesEnd = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        linesEnd += text->documentLayout()->blockBoundingRect(block).height();
    const bool needed = linesEnd > viewport()->height();
    if (needed == !verticalScrollBar()->isHidden())
        return;
    verticalScrollBar()->setVisible(needed);
    // The bar's holder sizes itself to what it holds, so the box lays it out again for the bar's new state.
    setViewportMargins(QMargins());
}

void PlanTextBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    showScrollBarWhenNeeded();
}

int PlanTextBox::scrollBarWidth() const {
    return verticalScrollBar()->sizeHint().width();
}

QString PlanTextBox::planText() const {
    return PlanText::fromBox(document()->toRawText());
}

void PlanTextBox::setPlanText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    settingText_ = true;
    setPlainText(shown);
    settingText_ = false;
    verticalScrollBar()->setValue(0);
}

int PlanTextBox::roomForInsertion() const {
    const int current = PlanText::length(document()->toRawText());
    const int selected = PlanText::length(textCursor().selectedText());
    return PlanText::MaxLength - (current - selected);
}

void PlanTextBox::refuseBeyondLength() {
    Messages::beep();
    host_.showStatusMessage(CharsetFilter::lengthMessage(PlanText::MaxLength));
}

QString PlanTextBox::admitted(QStringView incoming) {
    const auto text = PlanText::admit(CharsetFilter::admit(incoming, host_));
    if (!text) {
        Messages::beep();
        return {};
    }
    const QString fitted = PlanText::fit(*text, std::max(0, roomForInsertion()));
    if (fitted.size() < text->size())
        refuseBeyondLength();
    return fitted;
}

void PlanTextBox::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier) {
        event->ignore(); // an access key, for the editor around the box
        return;
    }
    const int key = event->key();
    QString typed = event->text();
    if (!Charset::canEncode(typed)) {
        // A character the file cannot store (a Greek letter, an emoji of two UTF-16 units) stays out.
        typed = CharsetFilter::admit(typed, host_);
        if (typed.isEmpty()) {
            event->accept();
            return;
        }
    }
    const bool producesCharacter =
        !typed.isEmpty() && key != Qt::Key_Delete && key != Qt::Key_Tab && key != Qt::Key_Backtab;
    if (producesCharacter)
        emit characterTyped();

    const bool inserts =
        producesCharacter && (key == Qt::Key_Return || key == Qt::Key_Enter ||
                              (typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)));
    if (!inserts) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString text = (key == Qt::Key_Return || key == Qt::Key_Enter) ? QStringLiteral("\n") : typed;
    const auto admittedText = PlanText::admit(text);
    if (!admittedText) {
        Messages::beep();
        event->accept();
        return;
    }
    if (PlanText::length(*admittedText) > roomForInsertion()) {
        refuseBeyondLength();
        event->accept();
        return;
    }
    if ((*admittedText == text && text == event->text()) || key == Qt::Key_Return || key == Qt::Key_Enter) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // A double quote goes in as an apostrophe; refused characters are left out.
    QKeyEvent changed(event->type(), key, event->modifiers(), *admittedText, event->isAutoRepeat(),
                      static_cast<ushort>(event->count()));
    QPlainTextEdit::keyPressEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void PlanTextBox::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
        emit pageKeyReleased(event->key());
}

void PlanTextBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit focusEntered(index_);
}

// Out of editing the box shows the start of its text, not the lines last typed.
void PlanTextBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    verticalScrollBar()->setValue(0);
}

void PlanTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    const QString text = admitted(source->text());
    if (text.isEmpty())
        return; // refused: the selection stays as it was
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void PlanTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(admitted(event->commitString()), event->replacementStart(),
                            event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&changed);
    event->setAccepted(changed.isAccepted());
}
