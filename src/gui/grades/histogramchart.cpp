/*
 * Draws a class's averages as bars and lets the user choose one by mouse or keyboard. setFigures()
 * stores borrowed pointers that painting, hit tests and texts read, and each of these copes with
 * having no statistics. Drawing and hit testing build the same painter from the same figures,
 * font, colours and rectangle, so that a point finds the bar drawn under it. Every choice goes
 * through chooseBar(), which renews the description and the picture before it tells listeners.
 */
#include "gui/grades/histogramchart.h"

#include "gui/common/accessiblerole.h"

#include "core/printing/histogrampainter.h"
#include "core/records/numbertext.h"
#include "gui/common/readablecolour.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Bars and frames need 3 : 1 against the window to be told apart; the limit line labels itself in its
// colour, so it is held to the contrast of text.
constexpr double GraphicContrast = 3.0;

// The printout's colours, made readable on the window colour of the desktop's palette.
HistogramPainter::Colours screenColours(const QPalette& palette) {
    // The bar, failing-bar and limit-line colours start from the defaults of this struct and are
    // then adjusted; text and highlight come from the palette.
    HistogramPainter::Colours colours;
    const QColor window = palette.color(QPalette::Window);
    colours.text = palette.color(QPalette::WindowText);
    colours.highlight = ReadableColour::on(palette.color(QPalette::Highlight), window, GraphicContrast);
    colours.bar = ReadableColour::on(colours.bar, window, GraphicContrast);
    colours.failingBar = ReadableColour::on(colours.failingBar, window, GraphicContrast);
    colours.limitLine = ReadableColour::on(colours.limitLine, window);
    return colours;
}

} // namespace

HistogramChart::HistogramChart(QWidget* parent) : QWidget(parent) {
    // Strong focus lets both Tab and a click bring the arrow keys to keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The role first: naming the chart makes Qt describe it at once.
    AccessibleRole::set(QStringLiteral("HistogramChart"), QAccessible::Chart);
    setAccessibleName(QStringLiteral("Histogram of the grand averages"));
}

// No copy is taken, so figures changed in place need another call to renew the description. The
// chosen bar is kept and then described with the new figures; null statistics leave the chart
// blank.
void HistogramChart::setFigures(const ClassStatistics* statistics, double failLimit,
                                const QStringList* names) {
    statistics_ = statistics;
    failLimit_ = failLimit;
    names_ = names;
    describe();
    update();
}

// A screen reader hears the whole chart in words until a bar is chosen, then that bar and its students.
void HistogramChart::describe() {
    const QString text = chosenBar_ >= 0 ? barText(chosenBar_) : summaryText();
    // Unchanged words end here, so giving the same figures again announces nothing to a screen
    // reader.
    if (accessibleDescription() == text)
        return;
    setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QString HistogramChart::summaryText() const {
    if (!statistics_)
        return {};
    QStringList bars;
    for (int bar = 0; bar < ClassStatistics::BinCount; ++bar)
        bars << QStringLiteral("%1: %2")
                    .arg(ClassStatistics::binLabel(bar))
                    .arg(statistics_->bins[bar].students.size());
    // Both values go in through a single arg() call, so a percent sign inside the joined labels is
    // not mistaken for a place marker.
    return QStringLiteral("Students per range of grand averages, failing limit %1. %2. Left and Right arrows "
                          "choose a bar.")
        .arg(numberText(failLimit_), bars.join(QStringLiteral("; ")));
}

// A number out of range leaves the former choice standing, so this cannot clear it. Choosing the
// same bar again still emits barChosen.
void HistogramChart::chooseBar(int bar) {
    if (bar < 0 || bar >= ClassStatistics::BinCount)
        return;
    chosenBar_ = bar;
    describe();
    update();
    emit barChosen(bar);
}

QRect HistogramChart::barRect(int bar) const {
    if (!statistics_)
        return {};
    const HistogramPainter painter(*statistics_, failLimit_, font(), screenColours(palette()));
    // Fractional edges are rounded outwards: a slot from 10.4 to 20.6 becomes 10 to 21, so the
    // whole slot stays covered.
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
    // Each number indexes both the names and the averages, so the two must follow the same student
    // order. A number past the end of the names gives an empty name instead of failing.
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
    // Until a bar is chosen no bar frame can show the keyboard focus, so a dotted line runs round
    // the whole chart. A one-pixel pen draws the right and bottom edges one pixel beyond the
    // rectangle's size, hence the -1: a 300 by 200 widget gets a 299 by 199 frame.
    if (hasFocus() && chosenBar_ < 0) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bool HistogramChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && statistics_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const HistogramPainter chart(*statistics_, failLimit_, font(), screenColours(palette()));
        // The hit test needs the position within the widget, while the tooltip is placed by the
        // screen position.
        const int bar = chart.barAt(QRectF(rect()), help->pos());
        // The bar's rectangle makes Qt hide the tip once the mouse leaves it, so a neighbouring
        // bar gets a text of its own.
        if (bar >= 0)
            QToolTip::showText(help->globalPos(), barText(bar), this, barRect(bar));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void HistogramChart::mousePressEvent(QMouseEvent* event) {
    // Other buttons, and clicks without figures, go to the base class, which lets them pass to the
    // parent. A click that meets no bar keeps the present choice.
    if (!statistics_ || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const HistogramPainter chart(*statistics_, failLimit_, font(), screenColours(palette()));
    const int bar = chart.barAt(QRectF(rect()), event->position());
    if (bar >= 0)
        chooseBar(bar);
}

// With no bar chosen, Left starts at the last bar and Right at the first. At an end the choice
// stays put: Left on bar 0 gives max(0, -1) = 0. Other keys go to the base class so that the
// parent can still receive them.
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
