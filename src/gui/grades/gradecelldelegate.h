#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws the cells of a grade grid. A plain cell (not selected, not the focused current cell) is its
// background and its text, drawn from a laid-out text kept per distinct text: a class shows the same few
// grades in hundreds of cells, and laying out each cell's text anew was most of the cost of drawing the
// Edit Grid. Selected and focused cells, and texts wider than their cell, are drawn the standard way.
class GradeCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text) const;
    mutable QHash<QString, QStaticText> texts_;
};
