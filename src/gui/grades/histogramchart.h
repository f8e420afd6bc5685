#pragma once

#include "core/grades/classstatistics.h"

#include <QWidget>

// The histogram of the class's averages on the screen, drawn by the same painter as the printed overview.
// Hovering a bar lists its students in a tooltip; clicking a bar, or moving to it with the arrow keys,
// chooses it (barChosen), and the chosen bar is framed. It shows the figures it was last given, in colours
// made readable on the desktop's palette; its accessible description tells the chart, or the chosen bar,
// in words.
class HistogramChart : public QWidget {
    Q_OBJECT
public:
    explicit HistogramChart(QWidget* parent = nullptr);

    // The figures to draw and the names the tooltips list; both must outlive the next setFigures().
    void setFigures(const ClassStatistics* statistics, double failLimit, const QStringList* names);
    int chosenBar() const { return chosenBar_; }
    void chooseBar(int bar);
    // Where bar stands on the widget, for pointing at it.
    QRect barRect(int bar) const;
    // The tooltip text of a bar: its label and count, then its students with their averages.
    QString barText(int bar) const;
    // The chart in words: the number of students in each range and the failing limit.
    QString summaryText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void barChosen(int bar);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void describe();

    const ClassStatistics* statistics_ = nullptr;
    const QStringList* names_ = nullptr;
    double failLimit_ = 0;
    int chosenBar_ = -1;
};
