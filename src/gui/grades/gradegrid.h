#pragma once

#include <QTableWidget>
#include <functional>
#include <utility>

// A grid of the Edit Grid screen: row 0 is a fixed heading row inside the table, every row has the same
// height so that grids and row labels line up, and no cell is edited in place. It reports the mouse going
// down (after the grid has moved its selection), a click (after the button is released, whatever the
// selection then covers) and the loss of the focus. Enter, Return, F2 and Space on the current cell count
// as a click, so that an edit can be started from the keyboard; a typed character counts as a click too and
// is then handed on (gridTyped) to go into the edit. Arrows walk the cells, Tab leaves the grid. A screen
// reader hears each cell by the name its owner words for it (setCellNamer), made only when it is asked
// for. Heading colours and the hidden highlight follow the desktop's palette.
class GradeGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;
    // Words the accessible name of the cell at row, column from the text it shows.
    using CellNamer = std::function<QString(int row, int column, const QString& text)>;

    GradeGrid(int rows, int columns, QWidget* parent = nullptr);

    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    // Runs change, which may set many cells (their texts, tooltips or colours, not the rows and columns),
    // and has the grid redraw and tell a screen reader once for all of them rather than once for each
    // cell: showing a student sets hundreds.
    void changeCells(const std::function<void()>& change);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // Makes row 0 (and, when asked, column 0) look like fixed headings.
    void setFixedLook(bool firstColumnToo);

    // The selection highlight: on shows the selected cells as usual, off hides them.
    void setHighlight(bool on);
    bool isHighlightOn() const { return highlight_; }

    void setCellNamer(CellNamer namer) { namer_ = std::move(namer); }
    // The accessible name of a cell: the namer's words, or the cell's text without a namer.
    QString cellName(int row, int column) const;

    // The height the grid needs to show all its rows, with the horizontal scroll bar when it has one.
    int fullHeight() const;

signals:
    void gridMouseDown();
    void gridClick();
    void gridLostFocus();
    // A character was typed on the grid, after the click it counts as.
    void gridTyped(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Cell;
    QTableWidgetItem* itemAt(int row, int column);
    void applyFixedLook();
    void applyHighlight();
    bool highlight_ = true;
    bool fixedLook_ = false;
    bool fixedFirstColumn_ = false;
    bool recolouring_ = false;
    CellNamer namer_;
};
