#pragma once

#include <QTableWidget>

// A grid of the Edit Grid screen: row 0 is a fixed heading row inside the table, every row has the same
// height so that grids and row labels line up, and no cell is edited in place. It reports the mouse going
// down (after the grid has moved its selection), a click (after the button is released, whatever the
// selection then covers) and the loss of the focus. Enter, Return, F2 and Space on the current cell count
// as a click, so that an edit can be started from the keyboard.
class GradeGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;

    GradeGrid(int rows, int columns, QWidget* parent = nullptr);

    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // Makes row 0 (and, when asked, column 0) look like fixed headings.
    void setFixedLook(bool firstColumnToo);

    // The selection highlight: on shows the selected cells as usual, off hides them.
    void setHighlight(bool on);
    bool isHighlightOn() const { return highlight_; }

    // The height the grid needs to show all its rows, with the horizontal scroll bar when it has one.
    int fullHeight() const;

signals:
    void gridMouseDown();
    void gridClick();
    void gridLostFocus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QTableWidgetItem* itemAt(int row, int column);
    bool highlight_ = true;
    QPalette normalColours_;
};
