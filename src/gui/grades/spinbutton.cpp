/*
 * Stacks two auto-repeating arrow buttons and turns clicks and the Up and Down keys into the same
 * two signals. The control keeps no number: its owner acts on a signal and hands back the new
 * value as text through setValueText().
 */
#include "gui/grades/spinbutton.h"

#include "gui/grades/spinbuttonaccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    SpinButtonAccessible::installFactory();
    setFocusPolicy(Qt::StrongFocus);
    up_->setObjectName(QStringLiteral("SpinUp"));
    down_->setObjectName(QStringLiteral("SpinDown"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) {
        // Clicking an arrow must not take the focus from the control, which is where the Up and
        // Down keys are handled.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, &SpinButton::spinUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::spinDown);
}

void SpinButton::setValueText(const QString& text) {
    // Setting the same text again is not announced.
    if (valueText_ == text)
        return;
    valueText_ = text;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, text);
        QAccessible::updateAccessibility(&changed);
    }
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        emit spinUp();
        event->accept();
    } else if (event->key() == Qt::Key_Down) {
        emit spinDown();
        event->accept();
    } else {
        // The base class ignores other keys, so they travel on to the parent widget.
        QWidget::keyPressEvent(event);
    }
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A margin of two pixels leaves room for the focus frame around the arrows.
    const int half = height() / 2;
    // An odd pixel goes to the lower arrow: at height 41, half is 20, the upper arrow covers rows
    // 2 to 19 and the lower one rows 20 to 38.
    up_->setGeometry(2, 2, width() - 4, half - 2);
    down_->setGeometry(2, half, width() - 4, height() - half - 2);
}

void SpinButton::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    // The arrows take no focus themselves: a frame around both shows that the control has it.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
