/*
 * Routes Undo and Redo either to the focused text box or to the current document, and Paste Column
 * to the class document. Menu items and toolbar buttons share one path: boxWithOwnStep() is asked
 * first, and the document's history is used when it returns null. update() works out the labels
 * and enabled states afresh from the focus, the clipboard, the mode and the histories, and is run
 * by signals from several of these as well as after each command.
 */
#include "gui/app/editmenu.h"

#include "core/grades/classdocument.h"
#include "core/session/session.h"
#include "gui/app/toolbaricons.h"
#include "gui/platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>
#include <utility>

namespace {

// A single "&" in an action's text marks the access key, so a step text with "Q&A" must become
// "Q&&A" to be shown as written.
QString escaped(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

EditMenu::EditMenu(Session& session, QWidget* window, QMenu* menu)
    : QObject(menu), session_(session), window_(window) {
    undo_ = menu->addAction(QStringLiteral("&Undo"));
    undo_->setObjectName(QStringLiteral("mnuundo"));
    undo_->setShortcuts(QKeySequence::Undo);
    redo_ = menu->addAction(QStringLiteral("&Redo"));
    redo_->setObjectName(QStringLiteral("mnuredo"));
    redo_->setShortcuts(QKeySequence::Redo);
    connect(undo_, &QAction::triggered, this, &EditMenu::undo);
    connect(redo_, &QAction::triggered, this, &EditMenu::redo);
    menu->addSeparator();
    pasteColumn_ = menu->addAction(QStringLiteral("Paste &Column"));
    pasteColumn_->setObjectName(QStringLiteral("mnupastecolumn"));
    connect(pasteColumn_, &QAction::triggered, this, &EditMenu::pasteColumn);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditMenu::update);

    // Both documents are connected once, whichever is current; update() looks up the current one
    // each time, so a change of mode needs no reconnecting.
    for (EditableDocument* document : {static_cast<EditableDocument*>(&session.classDocument()),
                                       static_cast<EditableDocument*>(&session.planDocument())}) {
        QUndoStack& stack = document->undoStack();
        connect(&stack, &QUndoStack::indexChanged, this, &EditMenu::update);
        connect(&stack, &QUndoStack::cleanChanged, this, &EditMenu::update);
        connect(document, &EditableDocument::modifiedChanged, this, &EditMenu::update);
    }
    // activeMode is a plain field that signals nothing when it changes, so refreshing as the menu
    // opens picks up the mode and the chosen column of that moment.
    connect(menu, &QMenu::aboutToShow, this, &EditMenu::update);
    connect(qApp, &QApplication::focusChanged, this, &EditMenu::update);
    // Filtering the whole application lets eventFilter() see the key events of whichever box has
    // the focus. Qt drops the filter when this object is destroyed.
    qApp->installEventFilter(this);
    update();
}

// Every mode other than Lessons, NoMode included, gets the class document.
EditableDocument& EditMenu::document() const {
    if (session_.activeMode == Session::Lessons)
        return session_.planDocument();
    return session_.classDocument();
}

// With no focus widget the casts give null and the result is nullptr. QPlainTextEdit does not
// derive from QTextEdit, so each needs its own cast, but both keep their history in a
// QTextDocument and share the check at the end.
QWidget* EditMenu::boxWithOwnStep(bool redo) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return !line->isReadOnly() && (redo ? line->isRedoAvailable() : line->isUndoAvailable()) ? line
                                                                                                 : nullptr;
    const QTextDocument* text = nullptr;
    bool readOnly = true;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        text = plain->document();
        readOnly = plain->isReadOnly();
    } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        text = rich->document();
        readOnly = rich->isReadOnly();
    }
    if (!text || readOnly)
        return nullptr;
    return (redo ? text->isRedoAvailable() : text->isUndoAvailable()) ? focus : nullptr;
}

void EditMenu::addToolbarButtons(QToolBar* bar, QAction* before) {
    bar->insertSeparator(before)->setObjectName(QStringLiteral("Toolbar1_editseparator"));
    undoButton_ = new QAction(ToolbarIcons::icon(QStringLiteral("undo")), QStringLiteral("Undo"), bar);
    undoButton_->setObjectName(QStringLiteral("Toolbar1_undo"));
    redoButton_ = new QAction(ToolbarIcons::icon(QStringLiteral("redo")), QStringLiteral("Redo"), bar);
    redoButton_->setObjectName(QStringLiteral("Toolbar1_redo"));
    bar->insertAction(before, undoButton_);
    bar->insertAction(before, redoButton_);
    connect(undoButton_, &QAction::triggered, this, &EditMenu::undo);
    connect(redoButton_, &QAction::triggered, this, &EditMenu::redo);
    update();
}

void EditMenu::setPasteColumnHooks(PasteColumnHooks hooks) {
    hooks_ = std::move(hooks);
    update();
}

std::optional<EditGridScreen::GradeColumn> EditMenu::chosenColumn() const {
    if (session_.activeMode != Session::Grades || !hooks_.chosenColumn)
        return std::nullopt;
    return hooks_.chosenColumn();
}

void EditMenu::pasteColumn() {
    // The column and the clipboard are checked again here, since this public method can be called
    // without going through the enabled menu item.
    const auto column = chosenColumn();
    const QString text = QGuiApplication::clipboard()->text();
    if (!column || text.isEmpty())
        return;
    ClassDocument& document = session_.classDocument();
    const QStringList values = ClassDocument::columnValues(text);
    const QString problem = document.gradeColumnProblem(values);
    if (!problem.isEmpty()) {
        Messages::ask(window_, problem, QStringLiteral("Paste Column"), QMessageBox::Ok, QMessageBox::Warning,
                      QMessageBox::Ok);
        return;
    }
    if (!document.setGradeColumn(column->gradeNumber, column->category, values))
        return;
    // A shorter column fills the first students: the rest keep their grades, and the note says so.
    const int students = document.book().studentCount;
    const QString grade =
        QStringLiteral("Grade %1 of %2")
            .arg(QString::number(column->gradeNumber), ClassDocument::categoryName(column->category));
    // With 18 values and 25 students the note reads "Grade 3 of Quiz pasted for the first 18 of 25
    // students."
    const QString note = values.size() == students
                             ? QStringLiteral("%1 pasted for all %2 students.").arg(grade).arg(students)
                             : QStringLiteral("%1 pasted for the first %2 of %3 students.")
                                   .arg(grade)
                                   .arg(values.size())
                                   .arg(students);
    if (hooks_.showStatus)
        hooks_.showStatus(note);
    update();
}

void EditMenu::update() {
    const EditableDocument& doc = document();
    pasteColumn_->setEnabled(chosenColumn().has_value() && !QGuiApplication::clipboard()->text().isEmpty());
    // While a box has typing of its own to take back, the items speak of it.
    const bool boxUndo = boxWithOwnStep(false) != nullptr;
    const bool boxRedo = boxWithOwnStep(true) != nullptr;
    undo_->setEnabled(boxUndo || doc.canUndo());
    redo_->setEnabled(boxRedo || doc.canRedo());
    if (boxUndo)
        undo_->setText(QStringLiteral("&Undo Typing"));
    else
        undo_->setText(doc.canUndo() ? QStringLiteral("&Undo ") + escaped(doc.undoText())
                                     : QStringLiteral("&Undo"));
    if (boxRedo)
        redo_->setText(QStringLiteral("&Redo Typing"));
    else
        redo_->setText(doc.canRedo() ? QStringLiteral("&Redo ") + escaped(doc.redoText())
                                     : QStringLiteral("&Redo"));
    // The buttons say what the items say, without the access key.
    for (auto [button, item] : {std::pair{undoButton_.data(), undo_}, std::pair{redoButton_.data(), redo_}}) {
        // Null until addToolbarButtons() has run, and again once the toolbar has deleted its
        // actions.
        if (!button)
            continue;
        button->setEnabled(item->isEnabled());
        QString tip = item->text();
        // Dropping the access key's "&" first leaves only doubled ones, which are then halved:
        // "&Undo Q&&A" becomes " Undo Q&A ", with a space on each side.
        tip.remove(0, 1); // the leading "&" of "&Undo" and "&Redo"
        button->setToolTip(QLatin1Char(' ') + tip.replace(QStringLiteral("&&"), QStringLiteral("&")) +
                           QLatin1Char(' '));
    }
}

void EditMenu::undo() {
    // undo is a slot of all three box classes, so calling it by name spares a cast to each.
    if (QWidget* box = boxWithOwnStep(false))
        QMetaObject::invokeMethod(box, "undo");
    else
        document().undo();
    update();
}

void EditMenu::redo() {
    if (QWidget* box = boxWithOwnStep(true))
        QMetaObject::invokeMethod(box, "redo");
    else
        document().redo();
    update();
}

// A text box claims the Undo and Redo keys for itself even with nothing to take back. When it has none
// of its own and the document has a step, the key goes to the menu item instead.
bool EditMenu::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride to the focus widget before it tries shortcuts; a widget that
    // accepts it gets the key as ordinary input and the shortcut does not fire.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        watched == QApplication::focusWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undoKey = key->matches(QKeySequence::Undo);
        const bool redoKey = key->matches(QKeySequence::Redo);
        if ((undoKey || redoKey) && !boxWithOwnStep(redoKey)) {
            // Typing in a box triggers none of the connected signals, so the item's enabled state
            // may be out of date until it is refreshed here.
            update();
            QAction* item = redoKey ? redo_ : undo_;
            // A box in another window, such as a dialog, keeps its keys, so the document is not
            // changed from there.
            if (item->isEnabled() && static_cast<QWidget*>(watched)->window() == window_) {
                // Ignoring the event and returning true keeps it from the box, so nothing claims
                // the key and the menu item's shortcut can fire.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
