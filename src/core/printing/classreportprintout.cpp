#include "core/printing/classreportprintout.h"

#include "core/grades/gradebook.h"
#include "core/printing/evenrounding.h"
#include "core/printing/printer.h"

#include <algorithm>
#include <numeric>

namespace {

using Item = Printer::Item;
using Tab = Printer::Tab;

constexpr int RowsOnFirstPage = 40;
constexpr int AverageHeadingColumn = 25;
constexpr int AverageColumn = 31;
constexpr int BlockAverageColumn = 30;
constexpr int CategoryColumn = 3;
constexpr int WeightColumn = 20;
constexpr int GradesColumn = 27;
constexpr int GradesPerLine = 10;
constexpr int LinesPerPage = 50;

// A value cell as a print item: a text as it is, a number as a number item, an empty cell as nothing.
Item cellItem(const ValueCell& cell) {
    if (cell.isNumber())
        return cell.number();
    return cell.text();
}

// Adds a text to a print statement, joined to the text item before it, so that a line of grades is drawn
// as one run rather than as two items a grade.
void appendText(QList<Item>& items, const QString& text) {
    if (!items.isEmpty())
        if (auto* last = std::get_if<QString>(&items.last())) {
            *last += text;
            return;
        }
    items << text;
}

void appendCell(QList<Item>& items, const ValueCell& cell) {
    if (cell.isNumber())
        items << cell.number();
    else
        appendText(items, cell.text());
}

} // namespace

ClassReportPrintout::ClassReportPrintout(const Gradebook& book, const QString& className, QDate date)
    : book_(book), className_(className), date_(date) {}

int ClassReportPrintout::blocksPerPage(int blockLines) {
    return std::max(1, roundHalfEven(double(LinesPerPage) / (std::max(blockLines, 0) + 1)));
}

bool ClassReportPrintout::printGrandAverages(Printer& printer) {
    printer.setDocumentTitle(title(QStringLiteral("Grand Averages")));
    QList<int> order(studentCount());
    std::iota(order.begin(), order.end(), 0);
    return printAverageRows(printer, order);
}

bool ClassReportPrintout::printGrandAveragesSorted(Printer& printer) {
    printer.setDocumentTitle(title(QStringLiteral("Grand Averages")));
    return printAverageRows(printer, nameOrder());
}

bool ClassReportPrintout::printAllGrades(Printer& printer) {
    printer.setDocumentTitle(title(QStringLiteral("All Information")));
    startFrame(printer);
    printer.print();
    printGradesHeading(printer, true);
    printer.print();
    pageBodyLines_ = printer.linesLeft();
    int perPage = 1;
    for (int s = 0; s < studentCount() && printer.ok(); ++s) {
        if (s > 0 && s % perPage == 0)
            startPage(printer);
        const int lines = printStudentBlock(printer, s, true);
        // Categories, weights and counts belong to the class, so every block has the first one's lines.
        if (s == 0)
            perPage = blocksPerPage(lines);
    }
    return finish(printer);
}

bool ClassReportPrintout::printStudentGrades(Printer& printer, int student) {
    if (student < 0 || student >= studentCount()) {
        error_ = QStringLiteral("The class has no student number %1 to print.").arg(student + 1);
        return false;
    }
    printer.setDocumentTitle(title(book_.studentNames.at(student)));
    startFrame(printer);
    printGradesHeading(printer, false);
    printer.print();
    printStudentBlock(printer, student, false);
    return finish(printer);
}

// The students the class holds; never more than its name and average slots.
int ClassReportPrintout::studentCount() const {
    const int held =
        int(std::min<std::size_t>(std::size_t(book_.studentNames.size()), book_.averages.size()));
    return std::clamp(int(book_.studentCount), 0, std::min(held, int(Gradebook::MaxStudents)));
}

// The students in name order, letter case ignored; equal names keep their stored order.
QList<int> ClassReportPrintout::nameOrder() const {
    QList<int> order(studentCount());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return book_.studentNames.at(a).compare(book_.studentNames.at(b), Qt::CaseInsensitive) < 0;
    });
    return order;
}

// The printout's title: the class name, when one was given, and what is printed.
QString ClassReportPrintout::title(const QString& kind) const {
    const QString name = className_.trimmed();
    return name.isEmpty() ? kind : name + QStringLiteral(" - ") + kind;
}

QString ClassReportPrintout::dateText() const {
    return date_.toString(QStringLiteral("MM-dd-yyyy"));
}

void ClassReportPrintout::setBodyFont(Printer& printer) {
    printer.setFontName(QStringLiteral("times new roman"));
    printer.setFontSize(12);
    printer.setFontBold(false);
    printer.setFontUnderline(false);
}

// Inches, the left margin and an empty line in whatever font the printer has, then the report's font.
void ClassReportPrintout::startFrame(Printer& printer) {
    error_.clear();
    printer.setScaleMode(5);
    printer.setScaleLeft(-0.75);
    printer.print();
    setBodyFont(printer);
}

bool ClassReportPrintout::finish(Printer& printer) {
    if (printer.ok())
        printer.endDoc();
    if (!printer.ok())
        error_ = printer.error();
    return printer.ok();
}

bool ClassReportPrintout::printAverageRows(Printer& printer, const QList<int>& order) {
    startFrame(printer);
    printAveragesHeader(printer);
    for (int row = 0; row < order.size() && printer.ok(); ++row) {
        if (row == RowsOnFirstPage) {
            printer.newPage();
            setBodyFont(printer);
            printAveragesHeader(printer);
        }
        const int s = order.at(row);
        printer.print({book_.studentNames.at(s), Tab{AverageColumn}, cellItem(book_.averages.at(s))});
    }
    return finish(printer);
}

void ClassReportPrintout::printAveragesHeader(Printer& printer) const {
    printer.print();
    printer.print({Tab{0}, QStringLiteral("Student Averages for ")}, false);
    printer.setFontBold(true);
    printer.print({className_}, false);
    printer.setFontBold(false);
    printer.print({QStringLiteral(" as of ") + dateText() + QStringLiteral("     (Page "),
                   double(printer.page()), QStringLiteral(")")});
    printer.print();
    printer.setFontBold(true);
    printer.print(
        {QStringLiteral("Student Name"), Tab{AverageHeadingColumn}, QStringLiteral("GrandAverage")});
    printer.setFontBold(false);
}

// A new page of all information: an empty line and the heading with the page number, then an empty line.
void ClassReportPrintout::startPage(Printer& printer) {
    printer.newPage();
    printer.print();
    setBodyFont(printer);
    printGradesHeading(printer, true);
    printer.print();
    pageBodyLines_ = printer.linesLeft();
}

void ClassReportPrintout::printGradesHeading(Printer& printer, bool pageNumber) const {
    printer.print({Tab{0}, QStringLiteral("Student Grades for ")}, false);
    printer.setFontBold(true);
    printer.print({className_}, false);
    printer.setFontBold(false);
    if (pageNumber)
        printer.print({QStringLiteral(" as of ") + dateText() + QStringLiteral("     (Page "),
                       double(printer.page()), QStringLiteral(")")});
    else
        printer.print({QStringLiteral(" as of ") + dateText()});
}

// A student's block as the parts that stay together on a page: the name line with the first category's
// lines, then each further category's lines.
QList<ClassReportPrintout::BlockPart> ClassReportPrintout::blockParts(int student) const {
    QList<BlockPart> parts{
        {BlockLine{{book_.studentNames.at(student), Tab{BlockAverageColumn},
                    QStringLiteral(" GrandAverage = "), cellItem(book_.averages.at(student))},
                   true}}};
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        const ValueCell& weight = book_.weights.at(std::size_t(c));
        if (!(weight.numericValue() > 0))
            continue;
        // The names are the fixed ones; a class that no screen has shown yet may not hold them.
        QString name = book_.categoryNames.value(c);
        if (name.isEmpty())
            name = Gradebook::fixedCategoryNames().at(c);
        QList<Item> items{Tab{CategoryColumn}, name, Tab{WeightColumn}};
        appendCell(items, weight);
        appendText(items, QStringLiteral("%"));
        items << Tab{GradesColumn};
        BlockPart part;
        const int count = book_.gradeCountBound(c);
        for (int k = 1; k <= count; ++k) {
            if (k > 1 && k % GradesPerLine == 1) {
                part << BlockLine{items, false};
                items = {Tab{GradesColumn}};
            }
            appendText(items, QStringLiteral("  "));
            appendCell(items, book_.grades(k, c, student));
        }
        part << BlockLine{items, false};
        if (parts.size() == 1 && parts.constFirst().size() == 1)
            parts.first() << part;
        else
            parts << part;
    }
    return parts;
}

// Whether part i of a block should start on a continuation page: when it does not fit below what the page
// already holds, or when it fits but would leave the block's last part, a single line, alone on the next.
bool ClassReportPrintout::breaksBefore(const Printer& printer, const QList<BlockPart>& parts, int i) {
    const int left = printer.linesLeft();
    if (parts.at(i).size() > left)
        return true;
    const bool loneLastLine = i + 2 == parts.size() && parts.constLast().size() == 1;
    return loneLastLine && parts.at(i).size() + 1 > left;
}

// Prints one student's block and its empty line; returns the block's line count: the name line, each
// category line and each line that the grades continue on. With paged, a block that does not fit below
// what the page already holds below its heading continues on a new page under the page heading, broken
// between categories, and its empty line is left out at the foot of a full page.
int ClassReportPrintout::printStudentBlock(Printer& printer, int student, bool paged) {
    const QList<BlockPart> parts = blockParts(student);
    int lines = 0;
    for (int i = 0; i < parts.size() && printer.ok(); ++i) {
        if (paged && printer.linesLeft() < pageBodyLines_ && breaksBefore(printer, parts, i))
            startPage(printer);
        for (const BlockLine& line : parts.at(i)) {
            if (line.bold)
                printer.setFontBold(true);
            printer.print(line.items);
            if (line.bold)
                printer.setFontBold(false);
            ++lines;
        }
    }
    if (!paged || printer.linesLeft() > 0)
        printer.print();
    return lines;
}
