/*
 * Exercises the Printer by printing short statements and then checking what it recorded: the text,
 * position, page and line of each item. A fresh temporary folder and printer are set up before
 * every test function and every data row, so tests share no state through them. Expected positions
 * are worked out separately from font metrics taken on a PDF device at 1200 dots per inch. Several
 * tests go further and read the finished PDF back with pdfinfo and pdftotext, which must be
 * installed. The tests of default file names and titles make their own Printer with no path set,
 * so their PDFs land in the Quillory folder under Documents.
 */
#include "core/grades/gradebook.h"
#include "core/printing/classreportprintout.h"
#include "core/printing/gradereportprintout.h"
#include "core/printing/lessonprintout.h"
#include "core/printing/printer.h"
#include "gui/platform/systemprinter.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using Item = Printer::Item;
using Tab = Printer::Tab;

// Lets a list of items be a column of a test table, where addColumn and QFETCH look values up by
// their meta-type.
Q_DECLARE_METATYPE(QList<Printer::Item>)

namespace {

// The set-up every printout makes: inches, the 0.75-inch margin, Times New Roman.
void setUp(Printer& printer, double size = 11) {
    printer.setScaleMode(5);
    // A left scale edge of -0.75 moves x = 0 to 0.75 inch inside the paper's edge, so the x values
    // in these tests count from the margin and not from the paper.
    printer.setScaleLeft(-0.75);
    printer.setFontName(QStringLiteral("times new roman"));
    printer.setFontSize(size);
    printer.setFontBold(false);
    printer.setFontUnderline(false);
}

// The average character width and line height of a font on the PDF the printer writes, in inches.
double columnWidth(const QFont& font) {
    // The writer serves only as a device to measure on. No painter is started on it, so nothing is
    // drawn.
    QPdfWriter writer(QStringLiteral("unused.pdf"));
    writer.setResolution(1200);
    // Metrics come back in device dots, and 1200 dots make an inch. The divisor must stay equal to
    // the resolution set above.
    return Printer::columnWidth(QFontMetricsF(font, &writer)) / 1200;
}

// Height here is ascent plus descent without extra leading, and the tests expect successive
// printed lines to lie exactly this far apart.
double lineHeight(const QFont& font) {
    QPdfWriter writer(QStringLiteral("unused.pdf"));
    writer.setResolution(1200);
    return QFontMetricsF(font, &writer).height() / 1200;
}

// Returns what the program writes to standard output. A failure comes back as a readable text in
// angle brackets, so the caller's check on the content fails and shows the reason.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is false both when the program cannot be started and when it runs longer
    // than 30 seconds. The exit code is looked at only after a finished run.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words pdftotext -bbox finds on the first page, with their left edges in points.
QList<std::pair<QString, double>> wordsWithLeftEdges(const QString& pdf) {
    // The final "-" sends the result to standard output, where run() picks it up, and -f 1 -l 1
    // keep it to page one.
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                              QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // The first group is the left edge and the second the word, so the pair below is filled in
    // reverse order of the captures.
    static const QRegularExpression word(QStringLiteral(R"re(<word xMin="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    QList<std::pair<QString, double>> words;
    for (const auto& match : word.globalMatch(html))
        words.append({match.captured(2), match.captured(1).toDouble()});
    return words;
}

} // namespace

// Qt Test calls the private slots as tests, and a slot ending in _data fills the table for the
// slot of the same name without that ending. A new test has to be declared here to run.
class TestPrinter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fontResolvesToMetricCompatibleSerif();
    void columnIsATimesAverageCharacter();
    void tabColumns_data();
    void tabColumns();
    void numberItems_data();
    void numberItems();
    void statementWithoutLineEndContinues();
    void emptyStatementPrintsEmptyLine();
    void currentYGoesBackToAnEarlierLine();
    void pagesAreNumberedFromOne();
    void pageCountIsThePagesPutOut_data();
    void pageCountIsThePagesPutOut();
    void lineDrawsRuleAndMovesRight();
    void newDocumentClearsRecords();
    void fullPageContinuesOnNextPage();
    void pdfReadsBackAsPrinted();
    void unwritablePdfFails_data();
    void unwritablePdfFails();
    void failureLastsUntilEventLoop();
    void defaultPdfGoesToDocumentsFolder();
    void pdfFileNameSaysWhatThePrintoutHolds_data();
    void pdfFileNameSaysWhatThePrintoutHolds();
    void titledPrintoutIsNamedAfterItsTitle();
    void eachPrintoutTitlesItself_data();
    void eachPrintoutTitlesItself();
    void uncreatableFolderFails();
    void systemPrinterFallsBackToPdf();

private:
    // Destroying a QTemporaryDir deletes the folder with all its files, so replacing it in init()
    // also clears away the PDFs of the test before.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Printer> printer_;
};

// Qt Test calls this before each test function and again before each data row. If the check on the
// folder fails, that test is not run.
void TestPrinter::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    printer_ = std::make_unique<Printer>();
    // The path is set before anything is printed, and tests that read the file back rely on the
    // name out.pdf.
    printer_->setPdfPath(dir_->filePath(QStringLiteral("out.pdf")));
    setUp(*printer_);
}

void TestPrinter::fontResolvesToMetricCompatibleSerif() {
    // Column positions depend on the font's metrics; Liberation Serif matches Times New Roman's.
    QCOMPARE(QFontInfo(printer_->font()).family(), QStringLiteral("Liberation Serif"));
    // The printer hands back the name it was given, not the family the system put in its place.
    QCOMPARE(printer_->fontName(), QStringLiteral("times new roman"));
    QCOMPARE(printer_->fontSize(), 11.0);
}

// One column is 0.401 em of Times New Roman (its average character width), so column 100 of a 10-point
// line lies 6.9 inches right of the margin and fits on a Letter page.
void TestPrinter::columnIsATimesAverageCharacter() {
    QFont font(QStringLiteral("times new roman"));
    font.setPointSizeF(12);
    // The width in inches times 72 gives points, and dividing by the size of 12 gives a fraction
    // of an em. For 821 / 2048 = 0.40088 em, times 1000 and rounded, that is 401.
    QCOMPARE(qRound(columnWidth(font) * 72 / 12 * 1000), 401); // 821 of 2048 font units
    font.setPointSizeF(10);
    // Column 1 is at x = 0, so column 100 starts 99 widths in: at 10 points about 99 * 4.009 / 72
    // = 5.5 inches.
    QVERIFY(99 * columnWidth(font) < 7.0);
}

// The rows fix the rule for Tab: move right to the column if it is still ahead or just reached,
// otherwise go to that column on the next line. Columns below 1 count as column 1.
void TestPrinter::tabColumns_data() {
    QTest::addColumn<QList<Item>>("items");
    QTest::addColumn<int>("line");      // line of the item "X"
    QTest::addColumn<double>("column"); // column of the item "X", from 1

    QTest::newRow("column on the same line")
        << QList<Item>{QStringLiteral("ab"), Tab{10}, QStringLiteral("X")} << 0 << 10.0;
    QTest::newRow("column already passed: next line")
        << QList<Item>{QStringLiteral("a rather long text that passes column three"), Tab{3},
                       QStringLiteral("X")}
        << 1 << 3.0;
    QTest::newRow("column reached exactly stays")
        << QList<Item>{Tab{5}, Tab{5}, QStringLiteral("X")} << 0 << 5.0;
    QTest::newRow("column 0 is the line start") << QList<Item>{Tab{0}, QStringLiteral("X")} << 0 << 1.0;
    QTest::newRow("negative column is the line start")
        << QList<Item>{Tab{-4}, QStringLiteral("X")} << 0 << 1.0;
    // Column 0 means column 1, which the three letters have already passed, so the line start is
    // found on the next line.
    QTest::newRow("column 0 after text goes to next line")
        << QList<Item>{QStringLiteral("abc"), Tab{0}, QStringLiteral("X")} << 1 << 1.0;
    QTest::newRow("wide column") << QList<Item>{QStringLiteral("Student Name"), Tab{31}, QStringLiteral("X")}
                                 << 0 << 31.0;
}

void TestPrinter::tabColumns() {
    QFETCH(QList<Item>, items);
    QFETCH(int, line);
    QFETCH(double, column);
    printer_->print(items);
    printer_->endDoc();
    QVERIFY2(printer_->ok(), qPrintable(printer_->error()));
    // X is the last item in each row, so the last record is the one to check. Records are still
    // there after endDoc().
    const PrintRecord last = printer_->records().constLast();
    QCOMPARE(last.text, QStringLiteral("X"));
    QCOMPARE(last.line, line);
    // Column n starts n - 1 widths from the margin: column 31 lies 30 widths in, and column 1 at x
    // = 0. The small tolerance only absorbs floating-point rounding.
    QVERIFY(qAbs(last.x - (column - 1) * columnWidth(printer_->font())) < 1e-9);
    QVERIFY(qAbs(last.y - line * lineHeight(printer_->font())) < 1e-9);
}

// A number is printed with a blank after it and, unless it is negative, a blank before it where
// the minus sign would stand.
void TestPrinter::numberItems_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("printed");
    QTest::newRow("whole") << 5.0 << QStringLiteral(" 5 ");
    QTest::newRow("negative") << -2.5 << QStringLiteral("-2.5 ");
    // Two digits before the point and thirteen after make fifteen significant digits, with the
    // last one rounded up to 7.
    QTest::newRow("fifteen digits") << 87.0 + 2.0 / 3.0 << QStringLiteral(" 87.6666666666667 ");
    QTest::newRow("zero") << 0.0 << QStringLiteral(" 0 ");
    // The zero before the decimal point is kept.
    QTest::newRow("fraction") << 0.5 << QStringLiteral(" 0.5 ");
}

void TestPrinter::numberItems() {
    QFETCH(double, value);
    QFETCH(QString, printed);
    printer_->print({QStringLiteral("Avg"), value, QStringLiteral("%")});
    QCOMPARE(printer_->records().size(), 3);
    // Each item gets a record of its own, and the number's record holds the blanks as part of its
    // text.
    QCOMPARE(printer_->records().at(1).text, printed);
    // Items follow one another directly: each starts where the one before ended.
    QVERIFY(printer_->records().at(1).x > printer_->records().at(0).x);
    QVERIFY(printer_->records().at(2).x > printer_->records().at(1).x);
    // pageLines() joins the items of a line with one blank, which comes on top of the number's own
    // blanks: for 5 the line reads "Avg", two blanks, "5", two blanks, "%".
    QCOMPARE(printer_->pageLines(1), QStringList{QStringLiteral("Avg ") + printed + QStringLiteral(" %")});
}

void TestPrinter::statementWithoutLineEndContinues() {
    // Passing false leaves the position at the end of the text, so the next statement goes on from
    // there on the same line.
    printer_->print({QStringLiteral("Student Grades for ")}, false);
    printer_->setFontBold(true);
    printer_->setFontUnderline(true);
    printer_->print({QStringLiteral("period3")}, false);
    printer_->setFontBold(false);
    printer_->setFontUnderline(false);
    printer_->print({QStringLiteral(" as of 03-02-1998")});
    printer_->print({QStringLiteral("next")});
    const auto& records = printer_->records();
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(1).line, 0);
    // A record keeps the bold and underline settings in force when its item was printed; switching
    // them off later does not change it.
    QVERIFY(records.at(1).bold && records.at(1).underline);
    QVERIFY(!records.at(2).bold && !records.at(2).underline);
    QCOMPARE(records.at(2).line, 0);
    QVERIFY(records.at(1).x > records.at(0).x && records.at(2).x > records.at(1).x);
    QCOMPARE(records.at(3).line, 1);
    QCOMPARE(records.at(3).x, 0.0);
    // The double blanks are the texts' own outer blanks plus the one blank that pageLines() puts
    // between items.
    QCOMPARE(printer_->pageLines(1),
             (QStringList{QStringLiteral("Student Grades for  period3  as of 03-02-1998"),
                          QStringLiteral("next")}));
}

void TestPrinter::emptyStatementPrintsEmptyLine() {
    const double height = lineHeight(printer_->font());
    printer_->print();
    // An empty statement moves down one line of the current font and back to the margin.
    QVERIFY(qAbs(printer_->currentY() - height) < 1e-9);
    QCOMPARE(printer_->currentX(), 0.0);
    printer_->print({QString()}); // an empty text is an empty line too
    printer_->print({QStringLiteral("text")});
    printer_->print();
    // Empty lines are listed as empty strings, the one after the last text included.
    QCOMPARE(printer_->pageLines(1), (QStringList{QString(), QString(), QStringLiteral("text"), QString()}));
    // The first record is already "text", at the third line: the two empty lines before it moved
    // the position down but left no records.
    QVERIFY(qAbs(printer_->records().constFirst().y - 2 * height) < 1e-9);
}

void TestPrinter::currentYGoesBackToAnEarlierLine() {
    printer_->setCurrentY(2.0);
    QCOMPARE(printer_->currentY(), 2.0);
    printer_->setCurrentX(1.5);
    QCOMPARE(printer_->currentX(), 1.5);
    // The height is remembered so that a second column can later be printed beside lines that are
    // already there.
    const double top = printer_->currentY();
    printer_->print({QStringLiteral("ACADEMIC PERFORMANCE")});
    printer_->print({QStringLiteral("RECOMMENDATIONS")});
    const double below = printer_->currentY();
    // Moving back up puts CONDUCT on the line of ACADEMIC PERFORMANCE, and the next statement then
    // falls on the line of RECOMMENDATIONS.
    printer_->setCurrentY(top);
    printer_->print({Tab{55}, QStringLiteral("CONDUCT")});
    printer_->print({Tab{62}, QStringLiteral("A=Excellent")});
    // Without this return below both columns, "after" would follow from the right-hand column's
    // position instead of the remembered one.
    printer_->setCurrentY(below);
    printer_->print({QStringLiteral("after")});

    QCOMPARE(printer_->records().at(0).y, 2.0);
    QCOMPARE(printer_->records().at(0).x, 1.5);
    // Lines are put together by height, not by the order of the print() calls.
    QCOMPARE(printer_->pageLines(1),
             (QStringList{QStringLiteral("ACADEMIC PERFORMANCE CONDUCT"),
                          QStringLiteral("RECOMMENDATIONS A=Excellent"), QStringLiteral("after")}));
    // Page numbers start at 1 but line numbers at 0. Within the line, CONDUCT comes second, as it
    // was printed later and stands further right.
    const QList<PrintRecord> first = printer_->lineRecords(1, 0);
    QCOMPARE(first.size(), 2);
    QCOMPARE(first.at(1).text, QStringLiteral("CONDUCT"));

    // A height between two lines makes a line of its own between them.
    printer_->setCurrentY(top + (below - top) / 4);
    printer_->print({QStringLiteral("between")});
    QCOMPARE(printer_->pageLines(1),
             (QStringList{QStringLiteral("ACADEMIC PERFORMANCE CONDUCT"), QStringLiteral("between"),
                          QStringLiteral("RECOMMENDATIONS A=Excellent"), QStringLiteral("after")}));
    // Records stay in printing order, so "after" is still the fifth. Its line number has gone from
    // 2 to 3, because the new line above it renumbers those below.
    QCOMPARE(printer_->records().at(4).text, QStringLiteral("after"));
    QCOMPARE(printer_->records().at(4).line, 3);
}

void TestPrinter::pagesAreNumberedFromOne() {
    QCOMPARE(printer_->page(), 1);
    // page() is an int and number items are doubles, hence the cast. The number then prints with
    // its blanks like any other.
    printer_->print({QStringLiteral("(Page "), double(printer_->page()), QStringLiteral(")")});
    printer_->newPage();
    QCOMPARE(printer_->page(), 2);
    // A new page starts at the very top, whatever the height reached on the page before.
    QCOMPARE(printer_->currentY(), 0.0);
    printer_->print({QStringLiteral("(Page "), double(printer_->page()), QStringLiteral(")")});
    printer_->newPage();
    printer_->print({QStringLiteral("three")});
    QCOMPARE(printer_->page(), 3);
    printer_->endDoc();
    QCOMPARE(printer_->pageCount(), 3);
    QCOMPARE(printer_->pageLines(1), QStringList{QStringLiteral("(Page   1  )")});
    QCOMPARE(printer_->pageLines(2), QStringList{QStringLiteral("(Page   2  )")});
    QCOMPARE(printer_->pageLines(3), QStringList{QStringLiteral("three")});
    QCOMPARE(printer_->records().constLast().page, 3);
    // Asking for a page past the last gives an empty list.
    QCOMPARE(printer_->pageLines(4), QStringList());
}

// The rows fix which pages count: those up to the last one with something printed on it, and at
// least one. Blank pages at the end are dropped, while blank pages in between are kept.
void TestPrinter::pageCountIsThePagesPutOut_data() {
    // Steps: "text" prints a line, "empty" an empty line, "fill" empty lines until the page runs over,
    // "page" starts a new page.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("pages");
    QTest::newRow("only an empty line") << QStringList{"empty"} << 1;
    // Filling runs over to page 2, but that page gets only an empty line, so it is dropped and one
    // page remains.
    QTest::newRow("empty lines run past the foot") << QStringList{"text", "fill", "empty"} << 1;
    QTest::newRow("new page at the end") << QStringList{"text", "page"} << 1;
    QTest::newRow("empty line on a last new page") << QStringList{"text", "page", "empty", "empty"} << 1;
    // Two new pages in a row leave page 2 blank. It still counts because page 3 has text.
    QTest::newRow("blank page between texts") << QStringList{"text", "page", "page", "text"} << 3;
    // The second text lands on page 2 after the fill, and the blank page 3 started at the end is
    // dropped, which leaves two.
    QTest::newRow("text after running over") << QStringList{"text", "fill", "text", "page"} << 2;
}

void TestPrinter::pageCountIsThePagesPutOut() {
    QFETCH(QStringList, steps);
    QFETCH(int, pages);
    for (const QString& step : steps) {
        if (step == QStringLiteral("text"))
            printer_->print({QStringLiteral("text")});
        else if (step == QStringLiteral("empty"))
            printer_->print();
        else if (step == QStringLiteral("page"))
            printer_->newPage();
        // Runs only for the "fill" step: it notes the current page and prints empty lines until
        // the page number changes. For other steps the condition is false at once.
        for (const int page = printer_->page(); step == QStringLiteral("fill") && printer_->page() == page;)
            printer_->print();
    }
    printer_->endDoc();
    QVERIFY2(printer_->ok(), qPrintable(printer_->error()));
    QCOMPARE(printer_->pageCount(), pages);
    // The count is checked twice, in the printer's own figure and in the written file, so the two
    // cannot drift apart unnoticed.
    const QString info = run(QStringLiteral("pdfinfo"), {dir_->filePath(QStringLiteral("out.pdf"))});
    // The line break in the pattern ends the number, so 1 does not match a count such as 12.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(info));
}

void TestPrinter::lineDrawsRuleAndMovesRight() {
    const double top = printer_->currentY();
    printer_->print({QStringLiteral("The following report is submitted")});
    // The statement above has moved the position down a line; going back puts the rule at the
    // height of that text.
    printer_->setCurrentY(top);
    printer_->line();
    // The rule moves the position to its right end at 6.5 inches but not down, so it does not end
    // the line.
    QCOMPARE(printer_->currentX(), 6.5);
    QCOMPARE(printer_->currentY(), top);
    // This only ends the line the rule is on and adds no empty line, as the page lines below show.
    printer_->print();
    printer_->print({QStringLiteral("Please feel free")});
    printer_->line();
    printer_->print();

    const PrintRecord rule = printer_->records().at(1);
    QVERIFY(rule.rule);
    QCOMPARE(rule.x, 0.0);
    QCOMPARE(rule.y, top);
    QCOMPARE(rule.line, 0);
    // A rule appears in a page's lines as four dashes, joined to the text at the same height. The
    // second rule stands at the start of a line and makes a line by itself.
    QCOMPARE(printer_->pageLines(1),
             (QStringList{QStringLiteral("The following report is submitted ----"),
                          QStringLiteral("Please feel free"), QStringLiteral("----")}));
}

void TestPrinter::newDocumentClearsRecords() {
    QSignalSpy finished(printer_.get(), &Printer::documentFinished);
    printer_->print({QStringLiteral("first")});
    printer_->newPage();
    printer_->print({QStringLiteral("page two")});
    printer_->endDoc();
    // The signal is expected before endDoc() returns, exactly once for a printout of any number of
    // pages, with the file's path in the platform's own notation.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toString(),
             QDir::toNativeSeparators(dir_->filePath(QStringLiteral("out.pdf"))));
    QCOMPARE(printer_->pageCount(), 2);

    printer_->setPdfPath(dir_->filePath(QStringLiteral("second.pdf")));
    printer_->setCurrentY(1.0); // a position set before the first output applies to it
    printer_->print({QStringLiteral("second")});
    // The first output after endDoc() starts a new document: records, page number and page count
    // all begin again.
    QCOMPARE(printer_->page(), 1);
    QCOMPARE(printer_->pageCount(), 1);
    QCOMPARE(printer_->records().size(), 1);
    QCOMPARE(printer_->records().constFirst().text, QStringLiteral("second"));
    QCOMPARE(printer_->records().constFirst().y, 1.0);
    printer_->endDoc();
    QCOMPARE(finished.size(), 2);
    QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("out.pdf"))));
    QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("second.pdf"))));

    printer_->endDoc(); // nothing printed since: no printout
    QCOMPARE(finished.size(), 2);
}

void TestPrinter::fullPageContinuesOnNextPage() {
    const double height = lineHeight(printer_->font());
    // Lines use the full 11 inches of the sheet, and only whole lines count, so the quotient is
    // cut down.
    const int perPage = int(11.0 / height);
    // Three rows more than fit must end up as the only rows on page 2.
    for (int i = 1; i <= perPage + 3; ++i)
        printer_->print({QStringLiteral("row"), double(i)});
    printer_->endDoc();
    QCOMPARE(printer_->pageCount(), 2);
    QCOMPARE(printer_->pageLines(1).size(), perPage);
    // The text "row", the joining blank and the number with its own blanks give two blanks before
    // the number and one after.
    QCOMPARE(printer_->pageLines(2), (QStringList{QStringLiteral("row  %1 ").arg(perPage + 1),
                                                  QStringLiteral("row  %1 ").arg(perPage + 2),
                                                  QStringLiteral("row  %1 ").arg(perPage + 3)}));
    // A line moves to the next page as a whole, so the bottom edge of each record has to lie
    // within the sheet.
    for (const PrintRecord& record : printer_->records())
        QVERIFY(record.y + height <= 11.0 + 1e-9);
}

void TestPrinter::pdfReadsBackAsPrinted() {
    // The frame of a lesson plan day: an empty line in the printer's font, then the heading at column 20.
    printer_->print();
    printer_->setFontSize(11);
    for (int day = 0; day < 2; ++day) {
        if (day > 0) {
            printer_->newPage();
            printer_->print();
        }
        printer_->print();
        printer_->print({Tab{20}, QStringLiteral("Lesson Plan for Monday 03/0%1/1998").arg(day + 2)});
        printer_->print();
        printer_->setFontBold(true);
        printer_->print({QStringLiteral("Period 1")});
        printer_->setFontBold(false);
        // The positive number gets a blank in front after Tab 31, while -2.5 directly follows
        // "Baker" because the minus sign takes that place.
        printer_->print({QStringLiteral("Adams"), Tab{31}, 88.0, Tab{40}, QStringLiteral("Baker"), -2.5});
    }
    // A last page with nothing on it is not put out.
    printer_->newPage();
    printer_->print();
    printer_->endDoc();
    QVERIFY2(printer_->ok(), qPrintable(printer_->error()));
    QCOMPARE(printer_->pageCount(), 2);
    const QString pdf = dir_->filePath(QStringLiteral("out.pdf"));
    QCOMPARE(printer_->outputFile(), pdf);

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    // 612 by 792 points are 8.5 by 11 inches, the Letter size.
    QVERIFY2(info.contains(QStringLiteral("612 x 792 pts")), qPrintable(info));

    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so the split leaves an extra piece after the last
    // page. That is why the check below asks for at least two.
    const QStringList pages = text.split(QLatin1Char('\f'));
    QVERIFY2(pages.size() >= 2, qPrintable(text));
    QVERIFY2(pages.at(0).contains(QStringLiteral("Lesson Plan for Monday 03/02/1998")), qPrintable(text));
    QVERIFY2(pages.at(1).contains(QStringLiteral("Lesson Plan for Monday 03/03/1998")), qPrintable(text));
    QVERIFY(pages.at(0).contains(QStringLiteral("Period 1")));
    QVERIFY(pages.at(0).contains(QRegularExpression(QStringLiteral("Adams +88 +Baker-2.5"))));

    // x = 0 lies 0.75 inch (54 points) inside the page's left edge; Tab(n) is n - 1 average characters on.
    const double column = columnWidth(printer_->font()) * 72;
    // The flags make sure the words were really found; otherwise a loop without a match would pass
    // with no position checked.
    bool sawHeading = false;
    bool sawAdams = false;
    for (const auto& [word, left] : wordsWithLeftEdges(pdf)) {
        if (word == QStringLiteral("Lesson")) {
            sawHeading = true;
            // Tab 20 is 19 columns in. At 11 points a column is about 4.41 points, so the heading
            // should start near 54 + 83.8 = 137.8 points, give or take half a point.
            QVERIFY2(qAbs(left - (54 + 19 * column)) < 0.5, qPrintable(QString::number(left)));
        }
        if (word == QStringLiteral("Adams")) {
            sawAdams = true;
            QVERIFY2(qAbs(left - 54) < 0.5, qPrintable(QString::number(left)));
        }
        // The number's leading blank is printed at column 31 itself, so the digits begin to the
        // right of it.
        if (word == QStringLiteral("88"))
            QVERIFY2(left > 54 + 30 * column, qPrintable(QString::number(left)));
    }
    QVERIFY(sawHeading && sawAdams);
}

void TestPrinter::unwritablePdfFails_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("path is a folder") << QStringLiteral("folder");
    QTest::newRow("folder does not exist") << QStringLiteral("missing/out.pdf");
}

void TestPrinter::unwritablePdfFails() {
    QFETCH(QString, name);
    // Made for both rows, though only the first uses it as its path. The folder "missing" is
    // deliberately never made.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
    const QString path = dir_->filePath(name);
    printer_->setPdfPath(path);
    QSignalSpy finished(printer_.get(), &Printer::documentFinished);

    // The file is opened with the first output, so the failure shows right after this statement
    // and not only at endDoc().
    printer_->print({QStringLiteral("lost")});
    QVERIFY(!printer_->ok());
    // The message names the path and goes on with a reason that is not compared.
    QVERIFY2(printer_->error().startsWith(QStringLiteral("The file %1 could not be written: ").arg(path)),
             qPrintable(printer_->error()));
    // The rest of the printout does nothing and the failure stays readable.
    printer_->print({Tab{20}, 5.0});
    printer_->line();
    printer_->newPage();
    printer_->endDoc();
    QVERIFY(!printer_->ok());
    // Nothing of the failed printout is kept, not even the statement that ran into the failure.
    QVERIFY(printer_->records().isEmpty());
    // A failed printout does not announce itself as finished, so a listener never gets a path to a
    // file that was not written.
    QCOMPARE(finished.size(), 0);
    QVERIFY(!QFileInfo(path).isFile());

    // The next printout tries again.
    printer_->setPdfPath(dir_->filePath(QStringLiteral("good.pdf")));
    printer_->print({QStringLiteral("kept")});
    printer_->endDoc();
    QVERIFY2(printer_->ok(), qPrintable(printer_->error()));
    QCOMPARE(printer_->pageLines(1), QStringList{QStringLiteral("kept")});
    QCOMPARE(finished.size(), 1);
}

// A printout that failed is not ended by its caller; the printer is ready again for the next command.
void TestPrinter::failureLastsUntilEventLoop() {
    // The temporary folder itself is given as the file, so the first output must fail.
    printer_->setPdfPath(dir_->path());
    printer_->print({QStringLiteral("lost")});
    QVERIFY(!printer_->ok());
    printer_->setPdfPath(dir_->filePath(QStringLiteral("retry.pdf")));
    // A good path alone does not help: the failure belongs to the printout, and this statement
    // still counts as part of it.
    printer_->print({QStringLiteral("still lost")});
    QVERIFY(printer_->records().isEmpty());

    // No endDoc() is called here. Letting the event loop run is what clears the failure, so the
    // next statement opens the new path.
    QCoreApplication::processEvents();
    printer_->print({QStringLiteral("printed")});
    printer_->endDoc();
    QVERIFY2(printer_->ok(), qPrintable(printer_->error()));
    QCOMPARE(printer_->pageLines(1), QStringList{QStringLiteral("printed")});
    QVERIFY(QFileInfo(dir_->filePath(QStringLiteral("retry.pdf"))).size() > 0);
}

void TestPrinter::defaultPdfGoesToDocumentsFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Quillory");
    // The folder goes with all it holds, so the printer has to create it again and both files come
    // from this run.
    QDir(folder).removeRecursively();
    Printer printer;
    QSignalSpy finished(&printer, &Printer::documentFinished);
    // Both copies are normally made within the same minute and would have the same name, so the
    // second needs a different one to leave the first in place.
    for (int i = 0; i < 2; ++i) {
        setUp(printer);
        printer.print({QStringLiteral("copy")});
        printer.endDoc();
        QVERIFY2(printer.ok(), qPrintable(printer.error()));
    }
    QCOMPARE(finished.size(), 2);
    const QString first = finished.at(0).at(0).toString();
    const QString second = finished.at(1).at(0).toString();
    QVERIFY(first != second);
    // The number in brackets is optional, since the first copy has none and the second needs none
    // if the minute changes in between.
    static const QRegularExpression name(
        QStringLiteral(R"(/Quillory printout \d{4}-\d\d-\d\d \d\d\.\d\d( \(\d+\))?\.pdf$)"));
    for (const QString& file : {first, second}) {
        QVERIFY2(file.startsWith(QDir::toNativeSeparators(folder)), qPrintable(file));
        QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
        QVERIFY(QFileInfo(file).size() > 0);
    }
}

// Each row pairs a title with the full file name expected for one fixed time, and together they
// show how unusable characters are replaced.
void TestPrinter::pdfFileNameSaysWhatThePrintoutHolds_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("class report") << "Period 3 Science - Grand Averages"
                                  << "Period 3 Science - Grand Averages 2026-12-14 05.24.pdf";
    QTest::newRow("untitled") << ""
                              << "Quillory printout 2026-12-14 05.24.pdf";
    // Both kinds of slash become hyphens, so the title cannot turn into a path with subfolders.
    QTest::newRow("folder separators") << "Period 3/4\\5 - All Information"
                                       << "Period 3-4-5 - All Information 2026-12-14 05.24.pdf";
    // Control characters become blanks, and blanks next to each other shrink to one: the last
    // control character and the blank after it leave a single blank before the hyphen.
    QTest::newRow("control characters") << QStringLiteral("Art\t1\n2\r3\x01 - Grand Averages")
                                        << "Art 1 2 3 - Grand Averages 2026-12-14 05.24.pdf";
    // After the slash is replaced, the dots, hyphens and blanks at the start are all removed, and
    // the name begins with the first usable letter.
    QTest::newRow("leading dots") << "../.. - Ann"
                                  << "Ann 2026-12-14 05.24.pdf";
    // The question mark and the quote stand side by side and together leave one blank between C
    // and D.
    QTest::newRow("reserved characters") << "A:B*C?\"D<E>F|G"
                                         << "A B C D E F G 2026-12-14 05.24.pdf";
    // With nothing usable left of the title, the name falls back to the one for an untitled
    // printout.
    QTest::newRow("only unusable characters") << "\t/."
                                              << "Quillory printout 2026-12-14 05.24.pdf";
}

// A printout's PDF file is named after its title and the minute it was made; whatever the teacher typed,
// the name stays one file name the file system takes.
void TestPrinter::pdfFileNameSaysWhatThePrintoutHolds() {
    QFETCH(QString, title);
    QFETCH(QString, name);
    // The 37 seconds do not show in the name, which stops at the minute.
    const QDateTime time(QDate(2026, 12, 14), QTime(5, 24, 37));
    QCOMPARE(Printer::pdfFileName(title, time), name);
}

void TestPrinter::titledPrintoutIsNamedAfterItsTitle() {
    const QDateTime time(QDate(2026, 12, 14), QTime(5, 24));
    // A name too long for the file system is cut, never inside a character.
    for (const QString& unit :
         {QStringLiteral("a"), QString::fromUtf8("\xc3\xa9"), QString::fromUtf8("\xf0\x9f\x93\x9a")}) {
        // The units take one, two and four bytes in UTF-8, so 300 of them make 300, 600 and 1200
        // bytes, each too long for the limit of 255.
        const QString name = Printer::pdfFileName(unit.repeated(300), time);
        // The limit is counted in bytes, so length() would not do for anything beyond plain ASCII.
        QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
        // Only the title is shortened; the date, time and ending stay whole.
        QVERIFY(name.endsWith(QStringLiteral(" 2026-12-14 05.24.pdf")));
        // A cut through the middle of a surrogate pair would not survive the trip to UTF-8 and
        // back, so equality shows that whole characters were kept.
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
        QVERIFY(!name.contains(QChar::ReplacementCharacter));
        QVERIFY(!name.back().isSurrogate());
    }

    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Quillory");
    QDir(folder).removeRecursively();
    Printer printer;
    QSignalSpy finished(&printer, &Printer::documentFinished);
    printer.setDocumentTitle(QStringLiteral("Period 3/4 Science - Grand Averages"));
    setUp(printer);
    printer.print({QStringLiteral("averages")});
    printer.endDoc();
    QVERIFY2(printer.ok(), qPrintable(printer.error()));
    QCOMPARE(finished.size(), 1);
    const QFileInfo file(finished.at(0).at(0).toString());
    // The slash in the title must not have created a folder "Period 3" below the usual one.
    QCOMPARE(file.absolutePath(), folder);
    QVERIFY2(file.fileName().startsWith(QStringLiteral("Period 3-4 Science - Grand Averages 20")),
             qPrintable(file.fileName()));
    // The title is the printout's own: the next one, untitled, is a plain printout again.
    QCOMPARE(printer.documentTitle(), QStringLiteral("Quillory printout"));
}

// Pairs each kind of printout with the title its file name must start with. The sorted and
// unsorted averages share one title.
void TestPrinter::eachPrintoutTitlesItself_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("grand averages") << "grand"
                                    << "Period 3 - Grand Averages";
    QTest::newRow("grand averages sorted") << "sorted"
                                           << "Period 3 - Grand Averages";
    QTest::newRow("all information") << "all"
                                     << "Period 3 - All Information";
    QTest::newRow("current student") << "student"
                                     << "Period 3 - Student 2";
    QTest::newRow("grade report") << "report"
                                  << "Ann Lee - Grade Report";
    QTest::newRow("lesson week") << "week"
                                 << "Lesson plan - Week of Monday 12-14-2026";
    QTest::newRow("lesson day") << "day"
                                << "Lesson plan - Wednesday 12-16-2026";
}

// Every printout names its PDF file after what it holds.
void TestPrinter::eachPrintoutTitlesItself() {
    QFETCH(QString, kind);
    QFETCH(QString, title);
    Gradebook book;
    book.giveFullShape();
    book.studentCount = 2;
    book.studentNames[0] = QStringLiteral("Student 1");
    book.studentNames[1] = QStringLiteral("Student 2");
    // No path is set on this printer, so the file name comes from the title that the printout
    // gives it.
    Printer printer;
    QSignalSpy finished(&printer, &Printer::documentFinished);
    ClassReportPrintout classReport(book, QStringLiteral("Period 3"), QDate(2026, 12, 14));
    // Each branch below keeps the printout's own result. The student is chosen by an index from 0,
    // so index 1 is "Student 2".
    bool printed = false;
    if (kind == u"grand")
        printed = classReport.printGrandAverages(printer);
    else if (kind == u"sorted")
        printed = classReport.printGrandAveragesSorted(printer);
    else if (kind == u"all")
        printed = classReport.printAllGrades(printer);
    else if (kind == u"student")
        printed = classReport.printStudentGrades(printer, 1);
    else if (kind == u"report") {
        GradeReportPrintout report;
        report.form.studentName = QStringLiteral("Ann Lee");
        report.date = QDate(2026, 12, 14);
        GradeReportFills fills;
        printed = report.print(printer, fills);
    } else {
        // Handles both lesson kinds, "week" and "day".
        LessonPrintout lesson;
        lesson.choice = kind == u"day" ? LessonPrintout::CurrentDay : LessonPrintout::FullWeek;
        lesson.shownDay = 2;
        // 14 December 2026 is a Monday and the 16th the Wednesday after it, which gives the
        // weekdays in the expected titles.
        lesson.date = QDate(2026, 12, kind == u"day" ? 16 : 14);
        QDate last;
        printed = lesson.print(printer, last);
    }
    QVERIFY2(printed, qPrintable(printer.error()));
    // The test never calls endDoc(), so this also shows that each printout ends its own document.
    QCOMPARE(finished.size(), 1);
    const QString name = QFileInfo(finished.at(0).at(0).toString()).fileName();
    // Including the blank and the first digits of the year means that the title must end there,
    // with nothing added to it.
    QVERIFY2(name.startsWith(title + QStringLiteral(" 20")), qPrintable(name));
}

void TestPrinter::uncreatableFolderFails() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = documents + QStringLiteral("/Quillory");
    QDir(folder).removeRecursively();
    // The file that blocks the folder can only be created if its parent exists, which is not
    // certain on a fresh account.
    QVERIFY(QDir().mkpath(documents));
    QFile blocker(folder); // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Printer printer;
    setUp(printer);
    printer.print({QStringLiteral("text")});
    // Removed before the checks, because a failing check leaves the function at once and the file
    // would then block the folder for later printouts.
    QFile::remove(folder);
    QVERIFY(!printer.ok());
    QCOMPARE(printer.error(),
             QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder)));
}

void TestPrinter::systemPrinterFallsBackToPdf() {
    // The fallback is only taken when no default printer exists; on a machine that has one, the
    // test is skipped.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a system printer is configured here");
    SystemPrinter printer;
    printer.setPdfPath(dir_->filePath(QStringLiteral("system.pdf")));
    QSignalSpy finished(&printer, &Printer::documentFinished);
    setUp(printer);
    printer.print({QStringLiteral("Grade Report")});
    printer.endDoc();
    QVERIFY2(printer.ok(), qPrintable(printer.error()));
    QCOMPARE(finished.size(), 1);
    // The fallback reports its file through the same signal and in the same form as the plain
    // Printer.
    QCOMPARE(finished.at(0).at(0).toString(),
             QDir::toNativeSeparators(dir_->filePath(QStringLiteral("system.pdf"))));
    QVERIFY(QFileInfo(dir_->filePath(QStringLiteral("system.pdf"))).size() > 0);
}

// Provides main() with an application object and runs the slots. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
