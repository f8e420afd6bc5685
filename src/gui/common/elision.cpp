#include "gui/common/elision.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <functional>

QString Elision::elided(const QFontMetrics& metrics, const QString& text, int width, bool mnemonic,
                        Qt::TextElideMode mode) {
    const int flags = mnemonic ? Qt::TextShowMnemonic : 0;
    if (metrics.size(flags | Qt::TextSingleLine, text).width() <= width)
        return text;
    return metrics.elidedText(text, mode, std::max(0, width), flags);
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

// Makes the widget's font smaller in half points, down to 6 points, while text is wider than room.
void shrinkUntil(QWidget* widget, const QString& text, int flags, const std::function<int()>& room) {
    constexpr double smallest = 6.0;
    QFont font = widget->font();
    while (QFontMetrics(font).size(flags | Qt::TextSingleLine, text).width() > room() &&
           font.pointSizeF() - 0.5 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        widget->setFont(font);
    }
}

} // namespace

void Elision::shrinkFontToFit(QAbstractButton* button) {
    shrinkUntil(button, button->text(), Qt::TextShowMnemonic, [button] { return captionRoom(button); });
}

void Elision::shrinkFontToFit(QLabel* label) {
    shrinkUntil(label, label->text(), 0,
                [label] { return label->contentsRect().width() - 2 * label->margin(); });
}
