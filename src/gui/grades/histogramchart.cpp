#include "gui/grades/histogramchart.h"

#include "core/printing/histogrampainter.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

HistogramPainter::Colours screenColours(const QPalette& palette) {
    HistogramPainter::Colours colours;
    colours.text = palette.color(QPalette::WindowText);
    colours.highlight = palette.color(QPalette::Highlight);
    return colours;
}

} // namespace

HistogramChart::HistogramChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Histogram of the grand averages"));
}

void HistogramChart::setFigures(const ClassStatistics* statistics, double failLimit,
                                const QStringList* names) {
    statistics_ = statistics;
    failLimit_ = failLimit;
    names_ = names;
    update();
}

void HistogramChart::chooseBar(int bar) {
    if (bar < 0 || bar >= ClassStatistics::BinCount)
        return;
    chosenBar_ = bar;
    setAccessibleDescription(barText(bar));
    update();
    emit barChosen(bar);
}

QRect HistogramChart::barRect(int bar) const {
    if (!statistics_)
        return {};
    const HistogramPainter painter(*statistics_, failLimit_, font(), screenColours(palette()));
    return painter.slotRect(QRectF(rect()), bar).toAlignedRect();
}

QString HistogramChart::barText(int bar) const {
    if (!statistics_ || bar < 0 || bar >= ClassStatistics::BinCount)
        return {};
    const HistogramBin& bin = statistics_->bins[bar];
    QStringList lines;
    lines << QStringLiteral("%1: %2 %3")
                 .arg(ClassStatistics::binLabel(bar))
                 .arg(bin.students.size())
                 .arg(bin.students.size() == 1 ? QStringLiteral("student") : QStringLiteral("students"));
    for (int s : bin.students)
        lines << QStringLiteral("%1 (%2)").arg(names_ ? names_->value(s) : QString(),
                                               statistics_->averages.value(s).display());
    return lines.join(QLatin1Char('\n'));
}

QSize HistogramChart::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 14};
}

QSize HistogramChart::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 9};
}

void HistogramChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!statistics_)
        return;
    const HistogramPainter chart(*statistics_, failLimit_, font(), screenColours(palette()));
    chart.paint(painter, QRectF(rect()), chosenBar_);
    if (hasFocus() && chosenBar_ < 0) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bool HistogramChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && statistics_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const HistogramPainter chart(*statistics_, failLimit_, font(), screenColours(palette()));
        const int bar = chart.barAt(QRectF(rect()), help->pos());
        if (bar >= 0)
            QToolTip::showText(help->globalPos(), barText(bar), this, barRect(bar));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void HistogramChart::mousePressEvent(QMouseEvent* event) {
    if (!statistics_ || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const HistogramPainter chart(*statistics_, failLimit_, font(), screenColours(palette()));
    const int bar = chart.barAt(QRectF(rect()), event->position());
    if (bar >= 0)
        chooseBar(bar);
}

void HistogramChart::keyPressEvent(QKeyEvent* event) {
    const int last = ClassStatistics::BinCount - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        chooseBar(chosenBar_ < 0 ? last : std::max(0, chosenBar_ - 1));
        return;
    case Qt::Key_Right:
        chooseBar(chosenBar_ < 0 ? 0 : std::min(last, chosenBar_ + 1));
        return;
    case Qt::Key_Home:
        chooseBar(0);
        return;
    case Qt::Key_End:
        chooseBar(last);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
