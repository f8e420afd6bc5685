/*
 * Draws plain grade cells directly and leaves the others to the base class. paint() hands over
 * selected and focused cells first, then takes the text from laidOut() and hands over again if it
 * is too wide, so it draws only texts that fit. The kept texts are shared by the cells of one
 * delegate and filled in during const painting.
 */
#include "gui/grades/gradecelldelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
// Kept texts beyond this are dropped and laid out again: a class has a few hundred distinct texts at most.
constexpr qsizetype MaxKeptTexts = 4096;
} // namespace

// The reference points into the hash, so use it before the next call, which may insert or clear.
const QStaticText& GradeCellDelegate::laidOut(const QString& text) const {
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        // Emptied before the insert, not after, so the text asked for now is kept and its
        // reference stays valid.
        if (texts_.size() >= MaxKeptTexts)
            texts_.clear();
        QStaticText staticText(text);
        // Without this Qt would guess the format and draw a text that looks like markup as rich
        // text.
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        found = texts_.insert(text, staticText);
    }
    return *found;
}

void GradeCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& laid = laidOut(text);
    painter->save();
    painter->setFont(option.font);
    const QSizeF size = laid.size();
    if (size.width() > textRect.width()) {
        // Undo the font set above first: the base class gets the painter as it came.
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index); // elided the standard way
        return;
    }
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        painter->fillRect(option.rect, background.value<QBrush>());
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color()
                                                    : option.palette.color(group, QPalette::Text));
    const QVariant alignmentData = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment alignment =
        alignmentData.isValid() ? Qt::Alignment(alignmentData.toInt()) : option.displayAlignment;
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(option.direction, alignment) & Qt::AlignHorizontal_Mask;
    // Starts at the left unless centred or right-aligned. right() is the last pixel inside, hence
    // the + 1: with left 10 and width 50 it is 59, and a text 20 wide runs from 40 to 60.
    qreal x = textRect.left();
    if (horizontal & Qt::AlignHCenter)
        x = textRect.left() + (textRect.width() - size.width()) / 2;
    else if (horizontal & Qt::AlignRight)
        x = textRect.right() + 1 - size.width();
    const qreal y = textRect.top() + (textRect.height() - size.height()) / 2;
    painter->setClipRect(option.rect);
    painter->drawStaticText(QPointF(x, y), laid);
    painter->restore();
}
