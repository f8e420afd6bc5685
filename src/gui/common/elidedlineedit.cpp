/*
 * Shows a cut text while the box is without focus, and hands painting to QLineEdit for editing or
 * when the text fits. The text rectangle computed here serves both for measuring and for drawing,
 * so the two agree.
 */
#include "gui/common/elidedlineedit.h"

#include "gui/common/elision.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// The room QLineEdit leaves between its contents rectangle and the text.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

} // namespace

ElidedLineEdit::ElidedLineEdit(QWidget* parent) : ElidedControl(parent) {
    connect(this, &QLineEdit::textChanged, this, &ElidedLineEdit::updateTip);
}

QRect ElidedLineEdit::textRect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // With no text margins, a contents rectangle 100 pixels wide leaves 96 for the text.
    return contents.marginsRemoved(textMargins())
        .adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);
}

int ElidedLineEdit::textWidth() const {
    return textRect().width();
}

QString ElidedLineEdit::displayedText() const {
    // A masked text is reported as uncut, so it is neither drawn by the code below nor put in the
    // tooltip.
    if (echoMode() != QLineEdit::Normal)
        return text();
    return Elision::elided(fontMetrics(), text(), textWidth());
}

void ElidedLineEdit::paintEvent(QPaintEvent* event) {
    const QString shown = displayedText();
    if (hasFocus() || shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The panel goes first, since the text is painted over it.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    painter.drawText(textRect(), static_cast<int>(horizontal | Qt::AlignVCenter), shown);
}

QString ElidedLineEdit::wholeText() const {
    return text();
}
