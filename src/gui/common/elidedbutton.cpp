#include "gui/common/elidedbutton.h"

#include "gui/common/elision.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

ElidedButton::ElidedButton(QWidget* parent) : QPushButton(parent) {}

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
    option.text = displayedText();
    if (option.text == text()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void ElidedButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    updateTip();
}

void ElidedButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateTip();
}

void ElidedButton::updateTip() {
    Elision::showWholeTextTip(this, text(), displayedText() != text(), true);
}
