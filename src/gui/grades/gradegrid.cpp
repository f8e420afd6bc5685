#include "gui/grades/gradegrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

GradeGrid::GradeGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false); // Tab leaves the grid for the next control
    setWordWrap(false);
    normalColours_ = palette();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            itemAt(r, c);
}

QTableWidgetItem* GradeGrid::itemAt(int row, int column) {
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cell->setTextAlignment(Qt::AlignCenter);
        setItem(row, column, cell);
    }
    return cell;
}

QString GradeGrid::cellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void GradeGrid::setCellText(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    QTableWidgetItem* cell = itemAt(row, column);
    if (cell->text() != text)
        cell->setText(text);
}

void GradeGrid::setColumnAlignment(int column, Qt::Alignment alignment) {
    for (int r = 0; r < rowCount(); ++r)
        itemAt(r, column)->setTextAlignment(alignment | Qt::AlignVCenter);
}

void GradeGrid::setFixedLook(bool firstColumnToo) {
    const QBrush heading = palette().button();
    for (int c = 0; c < columnCount(); ++c)
        itemAt(0, c)->setBackground(heading);
    if (firstColumnToo)
        for (int r = 0; r < rowCount(); ++r)
            itemAt(r, 0)->setBackground(heading);
}

void GradeGrid::setHighlight(bool on) {
    highlight_ = on;
    QPalette colours = palette();
    const QPalette& standard = normalColours_;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Highlight,
                         on ? standard.color(group, QPalette::Highlight)
                            : colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText,
                         on ? standard.color(group, QPalette::HighlightedText)
                            : colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

int GradeGrid::fullHeight() const {
    int height = 2 * frameWidth() + rowCount() * RowHeight;
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        height += horizontalScrollBar()->sizeHint().height();
    return height;
}

void GradeGrid::mousePressEvent(QMouseEvent* event) {
    QTableWidget::mousePressEvent(event);
    emit gridMouseDown();
}

void GradeGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit gridClick();
}

void GradeGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            emit gridClick();
            return;
        }
        break;
    default:
        break;
    }
    QTableWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        emit gridMouseDown(); // moving the current cell from the keyboard shows it like a mouse press
        break;
    default:
        break;
    }
}

void GradeGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    emit gridLostFocus();
}
