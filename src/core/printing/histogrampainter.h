#pragma once

#include "core/grades/classstatistics.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

// Draws the histogram of a class's styled averages in a rectangle, on the screen or on a page: one bar per
// ten points (and one for 100 and above) with its count above it, the bar labels below, and the failing
// limit as a dashed line with its value. The part of a bar made of failing students is drawn in the
// failing colour and hatched, so that it reads without colour too. Every length follows from the
// rectangle and the font, so a page draws the same picture as the screen, only finer.
class HistogramPainter {
public:
    struct Colours {
        QColor bar{70, 100, 170};
        QColor failingBar{210, 40, 40};
        QColor limitLine{160, 0, 0};
        QColor text{Qt::black};
        QColor highlight{255, 200, 0}; // the frame of the chosen bar
    };

    HistogramPainter(const ClassStatistics& statistics, double failLimit, QFont font, Colours colours);

    // chosenBar, when 0 or above, is framed in the highlight colour.
    void paint(QPainter& painter, const QRectF& area, int chosenBar = -1) const;
    // On the screen: the bar (its slot, full height) under point, or -1; and the rectangle of bar's slot,
    // where it stands from the axis to the top of the plot.
    int barAt(const QRectF& area, QPointF point) const;
    QRectF slotRect(const QRectF& area, int bar) const;

private:
    // The plot and a bar's slot for text lines of the given height in the device's pixels.
    static QRectF plotRect(const QRectF& area, double line);
    static QRectF slotRect(const QRectF& area, int bar, double line);
    double barHeight(const QRectF& plot, int count) const;

    const ClassStatistics& statistics_;
    double failLimit_;
    QFont font_;
    Colours colours_;
    int tallest_ = 1;
};
