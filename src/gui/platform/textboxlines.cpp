#include "gui/platform/textboxlines.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace {

constexpr int LineCapacity = 120;

// Delivers the resize events a hidden box still waits for: the box's own lays out its viewport and scroll
// bars, the viewport's sets the document's text width and lays the text out again. The new layout may show
// or hide a scroll bar, so this goes on until the viewport keeps its size.
void deliverResize(QPlainTextEdit* box) {
    QSize viewport;
    for (int round = 0; round < 4 && viewport != box->viewport()->size(); ++round) {
        viewport = box->viewport()->size();
        for (QWidget* widget : {static_cast<QWidget*>(box), box->viewport()}) {
            QResizeEvent resize(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resize);
        }
    }
}

void layOutBlocks(QPlainTextEdit* box) {
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout());
    if (!layout)
        return;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        layout->ensureBlockLayout(block);
}

// Whether the laid-out text is taller than the viewport, so that a shown box needs its vertical scroll bar.
bool overflows(QPlainTextEdit* box) {
    QTextDocument* document = box->document();
    qreal height = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        height += document->documentLayout()->blockBoundingRect(block).height();
    return height > box->viewport()->height() - document->documentMargin() - 1;
}

// Makes sure the box's document is laid out at the width the box shows it with. A shown box already is.
// A box not shown yet still waits for its layout and resize events, and Qt decides its vertical scroll bar
// differently while it is hidden; so the width is found here as it would be on screen: without the scroll
// bar, or with it when the text does not fit.
void prepare(QPlainTextEdit* box) {
    if (!box->isVisible()) {
        box->window()->ensurePolished();
        if (QLayout* layout = box->window()->layout())
            layout->activate();
        box->ensurePolished();
        const Qt::ScrollBarPolicy policy = box->verticalScrollBarPolicy();
        box->setVerticalScrollBarPolicy(policy == Qt::ScrollBarAlwaysOn ? policy : Qt::ScrollBarAlwaysOff);
        deliverResize(box);
        layOutBlocks(box);
        if (policy == Qt::ScrollBarAsNeeded && overflows(box)) {
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            deliverResize(box);
        }
        // Putting the policy back only moves the viewport; the text keeps the layout made above until the
        // box is shown and lays itself out the same way.
        box->setVerticalScrollBarPolicy(policy);
    }
    layOutBlocks(box);
}

int linesOf(const QTextBlock& block) {
    return std::max(1, block.layout() ? block.layout()->lineCount() : 0);
}

} // namespace

int textBoxLineCount(QPlainTextEdit* box) {
    if (!box)
        return 1;
    prepare(box);
    int count = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        count += linesOf(block);
    return std::max(1, count);
}

QString textBoxLine(QPlainTextEdit* box, int index) {
    if (!box || index < 0)
        return {};
    prepare(box);
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const int lines = linesOf(block);
        if (index >= lines) {
            index -= lines;
            continue;
        }
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            return {};
        const QTextLine line = layout->lineAt(index);
        QString text = block.text().mid(line.textStart(), line.textLength());
        while (text.endsWith(QChar::LineSeparator) || text.endsWith(QChar::ParagraphSeparator))
            text.chop(1);
        return text.left(LineCapacity);
    }
    return {};
}
