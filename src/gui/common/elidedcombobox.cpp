/*
 * Paints a closed drop-down box with the current name cut to the edit field, and keeps its tooltip
 * in step. A name that fits goes through the stock painting.
 */
#include "gui/common/elidedcombobox.h"

#include "gui/common/elision.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

ElidedComboBox::ElidedComboBox(QWidget* parent) : ElidedControl(parent) {
    connect(this, &QComboBox::currentTextChanged, this, &ElidedComboBox::updateTip);
}

int ElidedComboBox::textWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The label is drawn one pixel in from each side of the edit field.
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() -
           2;
}

QString ElidedComboBox::displayedText() const {
    return Elision::elided(fontMetrics(), currentText(), textWidth());
}

void ElidedComboBox::paintEvent(QPaintEvent* event) {
    const QString shown = displayedText();
    // An editable box shows its text in a child line edit, so a cut label must not be drawn here.
    if (isEditable() || shown == currentText()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The frame and arrow are already drawn; only the label takes the cut name.
    option.currentText = shown;
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QString ElidedComboBox::wholeText() const {
    return currentText();
}
