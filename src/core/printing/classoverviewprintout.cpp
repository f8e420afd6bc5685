/*
 * Puts a class's statistics on paper through a Printer: a heading, a histogram of the averages, a
 * table of categories and a list of failing students. print() fixes that order and sets up the
 * scale and font before the two table methods run, since each piece lands where the one before it
 * stopped. Neither table method reports a failure; the printer holds it, and print() reads it at
 * the end and keeps the text for errorString().
 */
#include "core/printing/classoverviewprintout.h"

#include "core/grades/gradebook.h"
#include "core/printing/histogrampainter.h"
#include "core/printing/printer.h"
#include "core/records/numbertext.h"

#include <QPainter>

namespace {

using Tab = Printer::Tab;

constexpr double ChartWidth = 6.5;  // inches
constexpr double ChartHeight = 3.2; // inches
// Tab columns for both tables. Each heading row and its data rows use the same constants, so
// moving one shifts the caption and the figures together. The last two belong to the failing list,
// the others to the category table.
constexpr int WeightColumn = 24;
constexpr int MeanColumn = 34;
constexpr int MedianColumn = 43;
constexpr int LowestColumn = 52;
constexpr int HighestColumn = 61;
constexpr int MarkedColumn = 70;
constexpr int AverageColumn = 34;
constexpr int CostColumn = 46;

void setFont(Printer& printer, double size, bool bold) {
    printer.setFontName(QStringLiteral("times new roman"));
    printer.setFontSize(size);
    printer.setFontBold(bold);
    printer.setFontUnderline(false);
}

// A category that counts no students has no mean, median or extremes, so a dash stands there
// instead of a number that could pass for a result.
QString figureOrDash(const CategoryStatistics& category, double value) {
    return category.students > 0 ? figureText(value) : QStringLiteral("-");
}

} // namespace

// The book and the statistics are held by reference and must outlive this object; the class name
// and date are copied.
ClassOverviewPrintout::ClassOverviewPrintout(const Gradebook& book, const ClassStatistics& statistics,
                                             double failLimit, const QString& className, QDate date)
    : book_(book), statistics_(statistics), failLimit_(failLimit), className_(className), date_(date) {}

bool ClassOverviewPrintout::print(Printer& printer) {
    error_.clear();
    const QString title = className_.isEmpty() ? QStringLiteral("Class Overview")
                                               : QStringLiteral("Class Overview - ") + className_;
    printer.setDocumentTitle(title);
    // Mode 5 measures in inches, the unit of the chart's size; the scale's left value gives the
    // left margin.
    printer.setScaleMode(5);
    printer.setScaleLeft(-0.75);
    // A top margin of two lines, as the other printouts keep one at least.
    setFont(printer, 12, false);
    printer.print();
    printer.print();
    setFont(printer, 16, true);
    printer.print({title});
    setFont(printer, 12, false);
    printer.print({date_.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("    ") +
                   QString::number(statistics_.studentCount) + QStringLiteral(" students")});
    printer.print();

    setFont(printer, 12, true);
    printer.print({QStringLiteral("Grand averages, ten points a bar")});
    QFont chartFont(QStringLiteral("times new roman"), 10);
    const HistogramPainter chart(statistics_, failLimit_, chartFont, HistogramPainter::Colours());
    // The lambda holds chart by reference, which is valid because chart lives until print()
    // returns, after endDoc().
    printer.picture(ChartWidth, ChartHeight, QStringLiteral("[histogram]"),
                    [&chart](QPainter& painter, const QRectF& area) { chart.paint(painter, area); });
    printer.print();

    printCategories(printer);
    printer.print();
    printFailing(printer);

    // A printer that has already failed is not asked to end the document. The second check also
    // catches a failure of endDoc() itself.
    if (printer.ok())
        printer.endDoc();
    if (!printer.ok())
        error_ = printer.error();
    return printer.ok();
}

void ClassOverviewPrintout::printCategories(Printer& printer) const {
    setFont(printer, 12, true);
    printer.print({QStringLiteral("Category"), Tab{WeightColumn}, QStringLiteral("Weight"), Tab{MeanColumn},
                   QStringLiteral("Mean"), Tab{MedianColumn}, QStringLiteral("Median"), Tab{LowestColumn},
                   QStringLiteral("Lowest"), Tab{HighestColumn}, QStringLiteral("Highest"), Tab{MarkedColumn},
                   QStringLiteral("x or d")});
    setFont(printer, 12, false);
    if (statistics_.categories.isEmpty())
        printer.print({QStringLiteral("No category has a weight yet.")});
    // A category's number indexes the fixed names directly. Its weight and its count of marked
    // grades print even when the other figures are dashes.
    for (const CategoryStatistics& c : statistics_.categories)
        printer.print({Gradebook::fixedCategoryNames().value(c.category), Tab{WeightColumn},
                       figureText(c.weight) + QLatin1Char('%'), Tab{MeanColumn}, figureOrDash(c, c.mean),
                       Tab{MedianColumn}, figureOrDash(c, c.median), Tab{LowestColumn},
                       figureOrDash(c, c.lowest), Tab{HighestColumn}, figureOrDash(c, c.highest),
                       Tab{MarkedColumn}, QString::number(c.markedGrades)});
}

void ClassOverviewPrintout::printFailing(Printer& printer) const {
    setFont(printer, 12, true);
    printer.print({QStringLiteral("Below the failing limit of ") + numberText(failLimit_)});
    setFont(printer, 12, false);
    if (statistics_.failing.isEmpty()) {
        printer.print({QStringLiteral("No student is below the failing limit.")});
        return;
    }
    printer.print({QStringLiteral("Student"), Tab{AverageColumn}, QStringLiteral("Average"), Tab{CostColumn},
                   QStringLiteral("Costs the most")});
    for (const FailingStudent& f : statistics_.failing) {
        // Category numbers start at 1, so 0 means that no category cost points and a dash is
        // printed. Both texts go into one arg() call, so a percent sign in a name cannot be taken
        // for the second placeholder.
        const QString cost = f.costliestCategory > 0
                                 ? QStringLiteral("%1 (%2 points)")
                                       .arg(Gradebook::fixedCategoryNames().value(f.costliestCategory),
                                            figureText(f.pointsLost))
                                 : QStringLiteral("-");
        printer.print({book_.studentNames.value(f.student), Tab{AverageColumn}, f.average.display(),
                       Tab{CostColumn}, cost});
    }
}
