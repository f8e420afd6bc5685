/*
 * Draws a push button's caption cut to the width the style leaves for it and keeps the tooltip in
 * step. Setting the text and painting both refresh the tip.
 */
#include "gui/common/elidedbutton.h"

#include "gui/common/elision.h"

#include <QStyleOptionButton>
#include <QStylePainter>

ElidedButton::ElidedButton(QWidget* parent) : ElidedControl(parent) {}

void ElidedButton::setText(const QString& text) {
    QPushButton::setText(text);
    updateTip();
}

int ElidedButton::textWidth() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
}

QString ElidedButton::displayedText() const {
    return Elision::elided(fontMetrics(), text(), textWidth(), true);
}

void ElidedButton::paintEvent(QPaintEvent* event) {
    updateTip(); // also for a caption set through a base class pointer
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the style option's copy of the caption is replaced, so text() stays whole. Equality
    // below means nothing was cut, and the stock painting can run.
    option.text = displayedText();
    if (option.text == text()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

QString ElidedButton::wholeText() const {
    return text();
}

bool ElidedButton::textHasMnemonic() const {
    return true;
}
