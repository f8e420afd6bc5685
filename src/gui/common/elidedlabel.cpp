/*
 * Draws a label's text itself only when it is too wide, and otherwise leaves it to QLabel. Text
 * and elide mode changes refresh the tooltip, as does each paint.
 */
#include "gui/common/elidedlabel.h"

#include "gui/common/elision.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget* parent) : ElidedControl(parent) {
    // A name holding something like "<b>" must show as typed, not be read as markup.
    setTextFormat(Qt::PlainText);
}

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : ElidedLabel(parent) {
    setText(text);
}

void ElidedLabel::setText(const QString& text) {
    QLabel::setText(text);
    updateTip();
}

void ElidedLabel::clear() {
    // Goes through this class's setText so that the tooltip goes with the text.
    setText(QString());
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode) {
    elideMode_ = mode;
    updateTip();
    // The text itself has not changed, so the repaint must be asked for here.
    update();
}

int ElidedLabel::textWidth() const {
    return contentsRect().width() - 2 * margin();
}

QString ElidedLabel::displayedText() const {
    return Elision::elided(fontMetrics(), text(), textWidth(), false, elideMode_);
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    updateTip(); // also for a text set through a QLabel pointer, which setText above does not see
    const QString shown = displayedText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, room, align, palette(), isEnabled(), shown, foregroundRole());
}

QString ElidedLabel::wholeText() const {
    return text();
}
