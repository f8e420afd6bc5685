/*
 * Builds a table of read-only cells and turns mouse, keyboard and focus events into signals for
 * its owner. The constructor creates the cells, and later writes reach them through itemAt, which
 * fills any gap. Large updates run inside changeCells, which replaces the model's signals for
 * single cells with one for the whole grid. Heading brushes and selection colours are copies taken
 * from palettes, so changeEvent takes them again when the palette changes, with recolouring_
 * stopping it from answering its own change.
 */
#include "gui/grades/gradegrid.h"

#include "gui/grades/gradecelldelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <utility>

// A cell whose accessible name the grid words when a screen reader asks, so that showing a student costs
// nothing more.
class GradeGrid::Cell : public QTableWidgetItem {
public:
    explicit Cell(const GradeGrid* grid) : grid_(grid) {}
    QVariant data(int role) const override {
        // row() is -1 until the cell sits in a table, so there is no position to name before that.
        // text() asks for the display role and so does not lead back into this branch.
        if (role == Qt::AccessibleTextRole && grid_->namer_ && row() >= 0)
            return grid_->namer_(row(), column(), text());
        return QTableWidgetItem::data(role);
    }

private:
    const GradeGrid* grid_;
};

GradeGrid::GradeGrid(int rows, int columns, QWidget* parent) : QTableWidget(parent) {
    // The headers go before the rows and columns come: a shown header measures every section as they do.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The style's minimum section size may be larger than RowHeight and would then win over the
    // default size set next.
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
    setItemDelegate(new GradeCellDelegate(this));
    setRowCount(rows);
    setColumnCount(columns);
    changeCells([this, rows, columns] {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                itemAt(r, c);
    });
}

// Takes a row and a column that must exist in the grid, unlike the QTableWidget::itemAt it hides,
// which takes pixel coordinates. The table owns the cell once setItem has stored it.
QTableWidgetItem* GradeGrid::itemAt(int row, int column) {
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new Cell(this);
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
    // Setting an equal text would still announce a change, so it is skipped.
    if (cell->text() != text)
        cell->setText(text);
}

void GradeGrid::changeCells(const std::function<void()>& change) {
    QAbstractItemModel* cells = model();
    // blockSignals returns the earlier state. In a nested call that is true, so the inner call
    // leaves the signals blocked and emits nothing; the outermost call alone restores them and
    // announces the change. Rows or columns added meanwhile would go unnoticed by the view.
    const bool outerChange = cells->blockSignals(true);
    change();
    cells->blockSignals(outerChange);
    if (!outerChange && rowCount() > 0 && columnCount() > 0)
        emit cells->dataChanged(cells->index(0, 0), cells->index(rowCount() - 1, columnCount() - 1));
}

QString GradeGrid::cellName(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->data(Qt::AccessibleTextRole).toString() : QString();
}

void GradeGrid::setColumnAlignment(int column, Qt::Alignment alignment) {
    for (int r = 0; r < rowCount(); ++r)
        itemAt(r, column)->setTextAlignment(alignment | Qt::AlignVCenter);
}

// The choice is kept in fields so that a later palette change can paint the headings again.
void GradeGrid::setFixedLook(bool firstColumnToo) {
    fixedLook_ = true;
    fixedFirstColumn_ = firstColumnToo;
    applyFixedLook();
}

// The heading cells look like buttons of the current palette, their text in its button text colour.
void GradeGrid::applyFixedLook() {
    if (!fixedLook_)
        return;
    const QBrush heading = palette().button();
    const QBrush headingText = palette().buttonText();
    auto paintCell = [&](int r, int c) {
        QTableWidgetItem* cell = itemAt(r, c);
        cell->setBackground(heading);
        cell->setForeground(headingText);
    };
    for (int c = 0; c < columnCount(); ++c)
        paintCell(0, c);
    if (fixedFirstColumn_)
        for (int r = 1; r < rowCount(); ++r)
            paintCell(r, 0);
}

void GradeGrid::setHighlight(bool on) {
    highlight_ = on;
    applyHighlight();
}

// Off, the selection takes the colours of an unselected cell; on, the desktop's highlight colours, which
// the grid's parent still has unchanged.
void GradeGrid::applyHighlight() {
    // The grid's own palette cannot serve as the source: once the highlight is off, its Highlight
    // holds the Base colour and the real one is gone.
    const QPalette standard = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Highlight,
                         highlight_ ? standard.color(group, QPalette::Highlight)
                                    : standard.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText,
                         highlight_ ? standard.color(group, QPalette::HighlightedText)
                                    : standard.color(group, QPalette::Text));
    }
    // setPalette sends a PaletteChange to changeEvent at once, which would call this method again
    // without the flag.
    recolouring_ = true;
    setPalette(colours);
    recolouring_ = false;
}

void GradeGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) &&
        !recolouring_) {
        recolouring_ = true;
        applyHighlight();
        // applyHighlight has cleared recolouring_ by now, so this step must change cells only, not
        // the grid's palette.
        applyFixedLook();
        recolouring_ = false;
    }
}

int GradeGrid::fullHeight() const {
    // The frame counts at top and bottom: 10 rows with a frame 1 wide give 2 + 200 = 202.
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
    // A character typed on a cell starts its edit and goes into it, as in a spreadsheet.
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Space is left to the switch below, where it counts as a click without being handed on as
    // text. Shift does not stop a character from being plain, so capitals pass.
    if (plain && typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isSpace()) {
        event->accept();
        emit gridClick();
        emit gridTyped(typed);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
    case Qt::Key_Space:
        // The keypad's Enter carries KeypadModifier. With Shift or Ctrl held, these keys go on to
        // the table's own handling.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            emit gridClick();
            return;
        }
        break;
    default:
        break;
    }
    // The table moves the current cell first, so a receiver of gridMouseDown finds the new
    // position.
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

// The reason for the loss is not examined, so switching to another window is reported too.
void GradeGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    emit gridLostFocus();
}
