/*
 * Draws a bar chart of students per score range and tells which bar a point falls on. The
 * constructor finds the fullest bin, which sets the vertical scale. The rest follows from the
 * height of one text line: plotRect cuts the margins, slotRect divides what remains into equal
 * slots, and barHeight scales the counts. Painting and hit testing share the slot geometry, so on
 * the screen both must be given the same area.
 */
#include "core/printing/histogrampainter.h"

#include "core/records/numbertext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <utility>

namespace {
constexpr double BarShare = 0.7; // of a slot's width
}

HistogramPainter::HistogramPainter(const ClassStatistics& statistics, double failLimit, QFont font,
                                   Colours colours)
    : statistics_(statistics), failLimit_(failLimit), font_(std::move(font)), colours_(std::move(colours)) {
    // Measured once although statistics_ is a reference, so the statistics must outlive this
    // object and keep their bins unchanged. Because tallest_ starts at 1, a class without students
    // causes no division by zero in barHeight.
    for (const HistogramBin& bin : statistics_.bins)
        tallest_ = std::max(tallest_, int(bin.students.size()));
}

QRectF HistogramPainter::plotRect(const QRectF& area, double line) {
    // Room above for the counts and the limit's label, below for the bar labels.
    return area.adjusted(line * 0.5, line * 2.4, -line * 0.5, -line * 1.6);
}

QRectF HistogramPainter::slotRect(const QRectF& area, int bar, double line) {
    const QRectF plot = plotRect(area, line);
    const double slot = plot.width() / ClassStatistics::BinCount;
    return QRectF(plot.left() + bar * slot, plot.top(), slot, plot.height());
}

// Measures the font without a device, which suits the screen only; paint passes the line height of
// its own device instead.
QRectF HistogramPainter::slotRect(const QRectF& area, int bar) const {
    return slotRect(area, bar, QFontMetricsF(font_).height());
}

int HistogramPainter::barAt(const QRectF& area, QPointF point) const {
    for (int bar = 0; bar < ClassStatistics::BinCount; ++bar) {
        const QRectF slot = slotRect(area, bar);
        // The left edge counts and the right one does not, so a point on a shared border belongs
        // to the right-hand bar. The height is tested against the whole area, so the counts and
        // labels respond too.
        if (point.x() >= slot.left() && point.x() < slot.right() && point.y() >= area.top() &&
            point.y() <= area.bottom())
            return bar;
    }
    return -1;
}

// With a plot 60 high and 8 students in the fullest bin, 2 students give 60 * 2 / 8 = 15.
double HistogramPainter::barHeight(const QRectF& plot, int count) const {
    return plot.height() * count / tallest_;
}

void HistogramPainter::paint(QPainter& painter, const QRectF& area, int chosenBar) const {
    painter.save();
    // The font on the painter's device: a page's font is as many points as the screen's.
    painter.setFont(font_);
    const QFontMetricsF metrics(font_, painter.device());
    const double line = metrics.height();
    const QRectF plot = plotRect(area, line);
    const double thin = std::max(1.0, metrics.height() / 16);
    // The hatching is a pattern of device pixels: on a page it is scaled up to look as on the screen.
    QBrush hatch(colours_.text, Qt::BDiagPattern);
    // At 1200 dots per inch this is 12.5; at 96 or fewer the pattern keeps its size.
    const double scale = std::max(1.0, painter.device()->logicalDpiX() / 96.0);
    hatch.setTransform(QTransform::fromScale(scale, scale));

    for (int bar = 0; bar < ClassStatistics::BinCount; ++bar) {
        const HistogramBin& bin = statistics_.bins[bar];
        const QRectF slot = slotRect(area, bar, line);
        const double width = slot.width() * BarShare;
        const double left = slot.left() + (slot.width() - width) / 2;
        const int count = int(bin.students.size());
        const double failingHeight = barHeight(plot, bin.failing);
        const double totalHeight = barHeight(plot, count);
        const QRectF failingPart(left, plot.bottom() - failingHeight, width, failingHeight);
        const QRectF passingPart(left, plot.bottom() - totalHeight, width, totalHeight - failingHeight);
        painter.setPen(Qt::NoPen);
        painter.fillRect(passingPart, colours_.bar);
        painter.fillRect(failingPart, colours_.failingBar);
        painter.fillRect(failingPart, hatch);
        if (bar == chosenBar) {
            painter.setPen(QPen(colours_.highlight, thin * 3));
            painter.setBrush(Qt::NoBrush);
            // The pen is centred on its path, so moving the frame in by half the pen's width keeps
            // it within the slot at the top and sides.
            painter.drawRect(slot.adjusted(thin * 1.5, thin * 1.5, -thin * 1.5, 0));
        }
        painter.setPen(colours_.text);
        if (count > 0) {
            const QRectF countRect(slot.left(), plot.bottom() - totalHeight - metrics.height(), slot.width(),
                                   metrics.height());
            painter.drawText(countRect, Qt::AlignHCenter | Qt::AlignBottom, QString::number(count));
        }
        const QRectF labelRect(slot.left(), plot.bottom() + thin * 2, slot.width(), metrics.height());
        painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignTop, ClassStatistics::binLabel(bar));
    }

    // The axis under the bars.
    painter.setPen(QPen(colours_.text, thin));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));

    // The failing limit where its value lies on the scale of ten points a bar.
    const double slot = plot.width() / ClassStatistics::BinCount;
    // A limit beyond the scale is drawn at its end, while the label still gives the real value. At
    // ten points a bar, 65 lies 6.5 slots in.
    const double limit = std::clamp(failLimit_, 0.0, 100.0 + ClassStatistics::BinWidth);
    const double x = plot.left() + limit / ClassStatistics::BinWidth * slot;
    QPen dashed(colours_.limitLine, thin * 2, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(QPointF(x, area.top() + metrics.height() * 1.2), QPointF(x, plot.bottom()));
    painter.setPen(colours_.limitLine);
    const QString label = QStringLiteral("Failing limit %1").arg(numberText(failLimit_));
    const double labelWidth = metrics.horizontalAdvance(label);
    // Centred on the line, but pushed inwards near either edge of the area.
    const double labelLeft = std::clamp(x - labelWidth / 2, area.left(), area.right() - labelWidth);
    painter.drawText(QRectF(labelLeft, area.top(), labelWidth + thin, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, label);
    painter.restore();
}
