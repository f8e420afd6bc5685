/*
 * Checks the class reports by printing small made-up classes and reading the result back from the
 * printer's own records. Helpers fill a Gradebook with averages and grades computed from the
 * student's index, so the expected lines can be computed in the same way and a misplaced row
 * shows. A ClassReportPrintout then prints to a Printer, and printedLines turns its records into
 * lines with tabs for column gaps. init gives each test a new Printer, so page counts and records
 * start from nothing. One test reads the PDF file itself through pdftotext.
 */
#include "core/grades/gradebook.h"
#include "core/printing/classreportprintout.h"
#include "printouttesthelp.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using PrintoutTest::columnX;
using PrintoutTest::printedLines;

namespace {

// A fixed date, not the clock's, lets the headings be compared as constant text.
const QDate Today(1998, 3, 2);
const QString Heading = QStringLiteral("Student Averages for period3 as of 03-02-1998     (Page  %1 )");

// A class of the given students, averages 70, 71, ... as numbers and every category unweighted.
Gradebook classOf(const QStringList& names) {
    Gradebook book;
    // The shape comes first because the code below writes by index. Categories and grades count
    // from 1, students from 0.
    book.giveFullShape();
    book.categoryNames = Gradebook::fixedCategoryNames();
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        book.weights[c] = ValueCell(0);
        book.gradeCounts[c] = ValueCell(0);
    }
    book.studentCount = std::int16_t(names.size());
    for (int s = 0; s < names.size(); ++s) {
        book.studentNames[s] = names.at(s);
        // The average tells the rows apart: the 41st student, index 40, has 110. As a number it
        // prints with a blank on both sides, which the expected lines contain.
        book.averages[s] = ValueCell(70 + s);
    }
    return book;
}

// The zero padding gives these names one length, so a search by the start of a text cannot take
// Student 4 for Student 41.
QStringList numberedNames(int count) {
    QStringList names;
    for (int s = 1; s <= count; ++s)
        names << QStringLiteral("Student %1").arg(s, 2, 10, QLatin1Char('0'));
    return names;
}

// Gives category c the weight text and count grades, student s's grade k being the text 50 + k + s.
void grade(Gradebook& book, int c, const QString& weight, int count) {
    book.weights[c] = ValueCell(weight);
    book.gradeCounts[c] = ValueCell(count);
    // Uses the student count, so the class must have its students before this is called. Student
    // 1's grade 2, for example, is the text 53.
    for (int s = 0; s < book.studentCount; ++s)
        for (int k = 1; k <= count; ++k)
            book.grades(k, c, s) = ValueCell(QString::number(50 + k + s));
}

// The lines of grades 1 to count of student s as the block prints them, ten a line.
QStringList gradeLines(const QString& head, int count, int s) {
    QStringList lines;
    QString line = head;
    for (int k = 1; k <= count; ++k) {
        // Grades 11, 21 and so on close the line before them. The head stands on the first line
        // alone, and each line's grades follow a tab because the printer moves to their column.
        // With no grades the head is the one line returned.
        if (k > 1 && k % 10 == 1) {
            lines << line;
            line.clear();
        }
        if (k % 10 == 1)
            line += QLatin1Char('\t');
        line += QStringLiteral("  ") + QString::number(50 + k + s);
    }
    return lines << line;
}

// The page each printed student's name line stands on, in stored order.
QList<int> pagesOfStudents(const Printer& printer, const Gradebook& book) {
    QList<int> pages;
    for (int s = 0; s < book.studentCount; ++s) {
        // Page 0 means that no name line was found. The whole text must match and be bold, and the
        // search stops at the first match, so the names have to differ.
        int page = 0;
        for (const PrintRecord& record : printer.records())
            if (record.text == book.studentNames[s] && record.bold) {
                page = record.page;
                break;
            }
        pages << page;
    }
    return pages;
}

// The lines of a page that belong to student blocks: neither empty nor a heading.
QStringList bodyLines(const Printer& printer, int page) {
    QStringList body;
    // Leaving out empty lines and headings makes blocks comparable however they are spread over
    // pages. The 12 is the report's font size, which printedLines needs to measure where a text
    // ends and a gap begins.
    for (const QString& line : printedLines(printer, page, 12))
        if (!line.isEmpty() && !line.startsWith(QStringLiteral("Student Grades for ")))
            body << line;
    return body;
}

} // namespace

class TestClassReportPrintout : public QObject {
    Q_OBJECT
private:
    // Declared before the printer and so destroyed after it: the printer is gone when the
    // directory and its PDF files are removed.
    QTemporaryDir dir_;
    std::unique_ptr<Printer> printer_;

private slots:
    // Qt Test calls this before each test, and again before each data row.
    void init() {
        printer_ = std::make_unique<Printer>();
        printer_->setPdfPath(dir_.filePath(QStringLiteral("report.pdf")));
    }

    void grandAveragesBreakOnceBeforeTheFortyFirstRow_data() {
        QTest::addColumn<int>("students");
        QTest::newRow("40 students, one page") << 40;
        QTest::newRow("41 students, the last alone on page 2") << 41;
        QTest::newRow("45 students") << 45;
    }
    void grandAveragesBreakOnceBeforeTheFortyFirstRow() {
        QFETCH(int, students);
        const Gradebook book = classOf(numberedNames(students));
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY2(report.printGrandAverages(*printer_), qPrintable(report.errorString()));

        // The first page starts with two empty lines and the second with one, so their headers
        // take five and four lines above the rows.
        QStringList first{QString(), QString(), Heading.arg(1), QString(),
                          QStringLiteral("Student Name\tGrandAverage")};
        for (int s = 0; s < std::min(students, 40); ++s)
            first << QStringLiteral("Student %1\t %2 ").arg(s + 1, 2, 10, QLatin1Char('0')).arg(70 + s);
        QCOMPARE(printedLines(*printer_, 1, 12), first);
        if (students <= 40) {
            QCOMPARE(printer_->pageCount(), 1);
            return;
        }
        QStringList second{QString(), Heading.arg(2), QString(),
                           QStringLiteral("Student Name\tGrandAverage")};
        for (int s = 40; s < students; ++s)
            second << QStringLiteral("Student %1\t %2 ").arg(s + 1).arg(70 + s);
        QCOMPARE(printedLines(*printer_, 2, 12), second);
        QCOMPARE(printer_->pageCount(), 2);

        // The class name is bold, the column headings bold, the rows regular; averages at column 31.
        QVERIFY(PrintoutTest::findRecord(*printer_, 2, QStringLiteral("period3")).bold);
        QVERIFY(!PrintoutTest::findRecord(*printer_, 2, QStringLiteral("Student Averages")).bold);
        const PrintRecord average = PrintoutTest::findRecord(*printer_, 2, QStringLiteral(" 110 "));
        QVERIFY(!average.bold);
        QCOMPARE(average.x, columnX(31, 12));
        // A column's width depends on the font, so the bold heading is measured with bold metrics
        // and the regular average above without.
        QCOMPARE(PrintoutTest::findRecord(*printer_, 2, QStringLiteral("GrandAverage")).x,
                 columnX(25, 12, true));
    }

    // A text prints as it stands. A number has a blank or a minus sign in front and a blank
    // behind, so -2 keeps just the one behind. An empty cell prints nothing, which leaves the name
    // without a tab. mid(5) skips the header lines.
    void averagesPrintAsTheClassHoldsThem() {
        Gradebook book = classOf({"Adams", "Baker", "Cole"});
        book.averages[0] = ValueCell(QStringLiteral("87.66")); // "Decimal" style keeps a text
        book.averages[1] = ValueCell(-2);
        book.averages[2] = ValueCell();
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printGrandAverages(*printer_));
        QCOMPARE(printedLines(*printer_, 1, 12).mid(5), (QStringList{"Adams\t87.66", "Baker\t-2 ", "Cole"}));
    }

    void sortedRowsIgnoreLetterCaseAndKeepEqualNamesInStoredOrder() {
        // By character code Baker would come before adams and carter. The two Bakers differ in
        // their averages, 71 and 73, which shows that their stored order is kept and that averages
        // move with their names.
        Gradebook book = classOf({"carter", "Baker", "adams", "Baker"});
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printGrandAveragesSorted(*printer_));
        QCOMPARE(printedLines(*printer_, 1, 12),
                 (QStringList{QString(), QString(), Heading.arg(1), QString(), "Student Name\tGrandAverage",
                              "adams\t 72 ", "Baker\t 71 ", "Baker\t 73 ", "carter\t 70 "}));
    }

    // A block has a name line and, for each weighted category, one line per ten grades begun, at
    // least one: counts 45 and 40 give 1 + 5 + 4 = 10. With the empty line after it a block takes
    // L + 1 lines, and the rows follow 50 / (L + 1) rounded to a whole number, a half going to the
    // even one: 50 / 11 gives 5, 50 / 4 gives 12 and 50 / 20 gives 2.
    void allInformationPagesHoldBlocksByTheirLineCount_data() {
        QTest::addColumn<QList<int>>("counts"); // grade counts of the weighted categories 1, 2, ...
        QTest::addColumn<int>("lines");         // lines of a block
        QTest::addColumn<int>("perPage");
        QTest::newRow("L = 1, no weighted category") << QList<int>{} << 1 << 25;
        QTest::newRow("L = 3, 12.5 rounds to 12") << QList<int>{5, 0} << 3 << 12;
        QTest::newRow("L = 4") << QList<int>{25} << 4 << 10;
        QTest::newRow("L = 10, 4.55 rounds to 5") << QList<int>{45, 40} << 10 << 5;
        QTest::newRow("L = 11") << QList<int>{45, 45} << 11 << 4;
        QTest::newRow("L = 19, 2.5 rounds to 2") << QList<int>{45, 45, 45, 30} << 19 << 2;
        QTest::newRow("L = 33") << QList<int>{45, 45, 45, 45, 45, 45, 20} << 33 << 1;
    }
    void allInformationPagesHoldBlocksByTheirLineCount() {
        QFETCH(QList<int>, counts);
        QFETCH(int, lines);
        QFETCH(int, perPage);
        Gradebook book = classOf(numberedNames(Gradebook::MaxStudents));
        for (int i = 0; i < counts.size(); ++i)
            grade(book, i + 1, QStringLiteral("10"), counts.at(i));
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printAllGrades(*printer_));

        QList<int> expected;
        // Whole-number division: with 12 a page, student index 11 is on page 1 and index 12 on
        // page 2.
        for (int s = 0; s < book.studentCount; ++s)
            expected << 1 + s / perPage;
        QCOMPARE(pagesOfStudents(*printer_, book), expected);
        const int pages = expected.constLast();
        QCOMPARE(printer_->pageCount(), pages);
        // Every later page: an empty line, the heading with its page number, an empty line, the blocks.
        const QString heading = QStringLiteral("Student Grades for period3 as of 03-02-1998     (Page  %1 )");
        QCOMPARE(printedLines(*printer_, 1, 12).mid(0, 4),
                 (QStringList{QString(), QString(), heading.arg(1), QString()}));
        for (int page = 2; page <= pages; ++page) {
            const QStringList printed = printedLines(*printer_, page, 12);
            QCOMPARE(printed.mid(0, 3), (QStringList{QString(), heading.arg(page), QString()}));
            // The last page takes what is left: 45 students at 12 a page fill three pages and
            // leave 9 blocks for the fourth.
            const int blocks = page < pages ? perPage : book.studentCount - (pages - 1) * perPage;
            QCOMPARE(printed.size(), 3 + blocks * (lines + 1));
        }
    }

    void tallBlocksContinueOnTheNextPage_data() {
        QTest::addColumn<QList<int>>("counts"); // grade counts of the weighted categories 1, 2, ...
        // The line counts follow from the grades: eleven categories of 45 give 1 + 11 * 5 = 56,
        // six of 45 and one of 5 give 32, and five of 45 with two of 5 give 28.
        QTest::addColumn<int>("perPage");
        // 56 lines: the block fills a page below its heading, but not the first page below its taller one.
        QTest::newRow("largest block") << QList<int>(Gradebook::CategoryCount, Gradebook::MaxGrades) << 1;
        // 32 lines, two a page: the second block runs over the foot of every page.
        QTest::newRow("two blocks of 32 lines") << QList<int>{45, 45, 45, 45, 45, 45, 5} << 2;
        // 28 lines, two a page: all of the second block but its last line fits.
        QTest::newRow("all but a last line fits") << QList<int>{45, 45, 45, 45, 45, 5, 5} << 2;
    }
    void tallBlocksContinueOnTheNextPage() {
        QFETCH(QList<int>, counts);
        QFETCH(int, perPage);
        Gradebook book = classOf(numberedNames(5));
        for (int i = 0; i < counts.size(); ++i)
            grade(book, i + 1, QStringLiteral("9"), counts.at(i));
        // Each block as Current Student prints it, on a page of its own: the lines expected, in order.
        QStringList expected;
        QList<int> firstLines; // the index in expected of each student's name line
        for (int s = 0; s < book.studentCount; ++s) {
            Printer single;
            single.setPdfPath(dir_.filePath(QStringLiteral("single.pdf")));
            ClassReportPrintout report(book, QStringLiteral("period3"), Today);
            QVERIFY(report.printStudentGrades(single, s));
            // The block printed alone is the model for the comparison, so it must not be split
            // itself.
            QCOMPARE(single.pageCount(), 1);
            firstLines << expected.size();
            expected << bodyLines(single, 1);
        }
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printAllGrades(*printer_));

        QStringList printed;
        // Indexes here and in firstLines count the same sequence of body lines, so a student's
        // block opens a page exactly when its first index is in this list.
        QList<int> pageStarts; // the index in printed of each page's first body line
        const QString heading = QStringLiteral("Student Grades for period3 as of 03-02-1998     (Page  %1 )");
        for (int page = 1; page <= printer_->pageCount(); ++page) {
            QVERIFY2(printedLines(*printer_, page, 12).contains(heading.arg(page)),
                     qPrintable(QString::number(page)));
            const QStringList body = bodyLines(*printer_, page);
            // No page may carry a single body line, which matters most in the row where all but
            // one line would fit.
            QVERIFY2(body.size() >= 2, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(body.size())));
            pageStarts << printed.size();
            printed << body;
        }
        // Nothing lost, nothing twice, nothing put on a page it does not fit on.
        QCOMPARE(printed, expected);
        QCOMPARE(printer_->records().constLast().page, printer_->pageCount());
        for (const PrintRecord& record : printer_->records())
            QVERIFY(record.y + 0.19 <= 11.0);
        // Blocks still start a page by their line count, and a block runs on only by whole categories.
        for (int s = 0; s < book.studentCount; ++s)
            QCOMPARE(pageStarts.contains(firstLines.at(s)), s % perPage == 0);
        for (int start : pageStarts)
            QVERIFY2(!printed.at(start).startsWith(QStringLiteral("\t\t")), qPrintable(printed.at(start)));
    }

    void gradesGoTenToALine_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::newRow("no grades: name and weight only") << 0 << 1;
        QTest::newRow("10 grades, one line") << 10 << 1;
        QTest::newRow("11 grades, two lines") << 11 << 2;
        QTest::newRow("45 grades, five lines") << 45 << 5;
    }
    void gradesGoTenToALine() {
        QFETCH(int, count);
        QFETCH(int, lines);
        Gradebook book = classOf({"Adams"});
        grade(book, 2, QStringLiteral("20"), count);
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printStudentGrades(*printer_, 0));

        // Skips the three heading lines and the student's name line, leaving the category's lines
        // and the empty line that ends the block.
        const QStringList block = printedLines(*printer_, 1, 12).mid(4);
        const QStringList expected = gradeLines(QStringLiteral("\tQuiz\t20%"), count, 0);
        QCOMPARE(expected.size(), lines);
        QCOMPARE(block.mid(0, block.size() - 1), expected);
        QCOMPARE(block.constLast(), QString());
        // Names at column 3, weights at 20, grades from 27 on, also on the continued lines.
        QCOMPARE(PrintoutTest::findRecord(*printer_, 1, QStringLiteral("Quiz")).x, columnX(3, 12));
        // The search by start finds the weight, since the grades here run from 51 to 95 and none
        // begins with 20.
        QCOMPARE(PrintoutTest::findRecord(*printer_, 1, QStringLiteral("20")).x, columnX(20, 12));
        for (const PrintRecord& record : printer_->records())
            if (record.text == QStringLiteral("  ") && record.line > 4)
                QVERIFY(record.x >= columnX(27, 12) - 1e-9);
    }

    // A weight of 0, also as a text, and an empty weight both keep a category out, even though
    // grades are stored for it. Text and number cells print differently here too: 40 gives 40% and
    // the number 60 gives blanks around it, as does the grade 95.
    void onlyWeightedCategoriesArePrinted() {
        Gradebook book = classOf({"Adams", "Baker"});
        grade(book, 1, QStringLiteral("0"), 3);
        grade(book, 3, QStringLiteral("40"), 2);
        grade(book, 5, QString(), 2);
        // Set after grade(), which would overwrite it with a text cell.
        book.weights[5] = ValueCell(); // an empty weight
        grade(book, 8, QStringLiteral("60"), 1);
        book.weights[8] = ValueCell(60); // a weight read as a number prints as a number
        book.grades(2, 3, 1) = ValueCell(QStringLiteral("x"));
        book.grades(1, 8, 1) = ValueCell(95);
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printAllGrades(*printer_));
        QCOMPARE(printedLines(*printer_, 1, 12).mid(4),
                 (QStringList{"Adams\t GrandAverage =  70 ", "\tWeekly Test\t40%\t  51  52",
                              "\tFinal Exam\t 60 %\t  51", QString(), "Baker\t GrandAverage =  71 ",
                              "\tWeekly Test\t40%\t  52  x", "\tFinal Exam\t 60 %\t   95 ", QString()}));
        const PrintRecord name = PrintoutTest::findRecord(*printer_, 1, QStringLiteral("Baker"));
        const PrintRecord average = PrintoutTest::findRecord(*printer_, 1, QStringLiteral(" GrandAverage"));
        QVERIFY(name.bold && average.bold);
        QCOMPARE(average.x, columnX(30, 12, true));
        QVERIFY(!PrintoutTest::findRecord(*printer_, 1, QStringLiteral("Weekly")).bold);
    }

    // The student is given by stored index, so 1 is Baker, with the average 71 and the grades 52
    // and 53.
    void currentStudentPrintsOneBlockWithoutPageNumber() {
        Gradebook book = classOf({"Adams", "Baker", "Cole"});
        grade(book, 1, QStringLiteral("100"), 2);
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printStudentGrades(*printer_, 1));
        QCOMPARE(printer_->pageCount(), 1);
        QCOMPARE(printedLines(*printer_, 1, 12),
                 (QStringList{QString(), "Student Grades for period3 as of 03-02-1998", QString(),
                              "Baker\t GrandAverage =  71 ", "\tHomework\t100%\t  52  53", QString()}));
    }

    // Valid indexes run from 0 to the student count less one, so 0 already fails in an empty
    // class.
    void currentStudentWithoutThatStudentFails_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("student");
        QTest::newRow("a class without students") << QStringList{} << 0;
        QTest::newRow("past the last student") << QStringList{"Adams"} << 1;
        QTest::newRow("no student selected") << QStringList{"Adams"} << -1;
    }
    void currentStudentWithoutThatStudentFails() {
        QFETCH(QStringList, names);
        QFETCH(int, student);
        const Gradebook book = classOf(names);
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(!report.printStudentGrades(*printer_, student));
        QVERIFY(!report.errorString().isEmpty());
        // The index must be refused before a page is begun, not after a heading has been printed.
        QCOMPARE(printer_->pageCount(), 0);
    }

    // Unlike Current Student, this report succeeds for an empty class.
    void aClassWithoutStudentsPrintsTheHeaderOnly() {
        const Gradebook book = classOf({});
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printGrandAverages(*printer_));
        QCOMPARE(printedLines(*printer_, 1, 12), (QStringList{QString(), QString(), Heading.arg(1), QString(),
                                                              "Student Name\tGrandAverage"}));
    }

    void pdfReadsBackWithBothPages() {
        const QString pdf = dir_.filePath(QStringLiteral("averages.pdf"));
        // Replaces the path from init and has to come before printing.
        printer_->setPdfPath(pdf);
        const Gradebook book = classOf(numberedNames(41));
        ClassReportPrintout report(book, QStringLiteral("period3"), Today);
        QVERIFY(report.printGrandAverages(*printer_));
        const QStringList pages = PrintoutTest::pdfText(pdf).split(QLatin1Char('\f'));
        // At least two, because pdftotext also puts a form feed after the last page. If the tool
        // fails, pdfText returns its error as one piece, and the message here shows it.
        QVERIFY2(pages.size() >= 2, qPrintable(pages.join(QLatin1Char('\f'))));
        for (int page = 1; page <= 2; ++page) {
            // The layout option fills gaps with a varying number of blanks, so the patterns accept
            // whatever white space lies between the words.
            const QRegularExpression heading(
                QStringLiteral(R"(Student Averages for period3 as of 03-02-1998\s+\(Page\s+%1\s*\))")
                    .arg(page));
            QVERIFY2(pages.at(page - 1).contains(heading), qPrintable(pages.at(page - 1)));
            QVERIFY(pages.at(page - 1).contains(
                QRegularExpression(QStringLiteral(R"(Student Name\s+GrandAverage)"))));
        }
        // The averages are 70 + 39 and 70 + 40, so the break between students 40 and 41 is checked
        // in the file as well.
        QVERIFY(pages.at(0).contains(QRegularExpression(QStringLiteral(R"(Student 40\s+109\n)"))));
        QVERIFY(!pages.at(0).contains(QStringLiteral("Student 41")));
        QVERIFY(pages.at(1).contains(QRegularExpression(QStringLiteral(R"(Student 41\s+110\n)"))));
    }
};

QTEST_MAIN(TestClassReportPrintout)
#include "tst_classreportprintout.moc"
