#include "gui/common/elision.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

QString Elision::elided(const QFontMetrics& metrics, const QString& text, int width, bool mnemonic) {
    const int flags = mnemonic ? Qt::TextShowMnemonic : 0;
    if (metrics.size(flags | Qt::TextSingleLine, text).width() <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, std::max(0, width), flags);
}

void Elision::showWholeTextTip(QWidget* control, const QString& text, bool cut, bool mnemonic) {
    QString tip;
    if (cut) {
        tip = text;
        if (mnemonic) {
            // "&&" is one "&"; a single "&" only marks the access key.
            tip.replace(QStringLiteral("&&"), QString(QChar(0)));
            tip.remove(u'&');
            tip.replace(QChar(0), u'&');
        }
    }
    if (control->toolTip() != tip)
        control->setToolTip(tip);
}

namespace {

// The width a button has for its caption.
int captionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(element, &option, button);
    // A check box's or radio button's caption runs from after its mark to the button's right edge.
    return element == QStyle::SE_PushButtonContents ? room.width() : button->width() - room.left();
}

} // namespace

void Elision::shrinkFontToFit(QAbstractButton* button) {
    constexpr double smallest = 6.0;
    QFont font = button->font();
    while (QFontMetrics(font).size(Qt::TextShowMnemonic | Qt::TextSingleLine, button->text()).width() >
               captionRoom(button) &&
           font.pointSizeF() - 0.5 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        button->setFont(font);
    }
}
