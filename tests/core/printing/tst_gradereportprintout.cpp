/*
 * Prints grade reports to a PDF through a Printer and checks the records it keeps: the text,
 * column, bold and underline of each piece, and the page and line it stands on. The cases start
 * from one sample report, change its form, print it, and compare whole lines or single records
 * with the expected layout. Since copies are padded to a fixed height, many expected numbers
 * depend on each other. A change to the layout of one copy therefore also moves the headings of
 * later copies. The last case reads the text back out of the PDF itself.
 */
#include "core/printing/gradereportprintout.h"
#include "printouttesthelp.h"

#include <QPoint>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Lets a whole printout be a column in a test data table, as
// columnsShareLinesAndEmptyBoxesAreFilled needs. It has to stand outside the namespaces.
Q_DECLARE_METATYPE(GradeReportPrintout)

using PrintoutTest::columnX;
using PrintoutTest::findRecord;
using PrintoutTest::printedLines;

namespace {

const QString Notice1 =
    QStringLiteral("The following report is submitted by the teacher to help both parents and "
                   "the student understand class performance.");
const QString Notice2 =
    QStringLiteral("Please feel free to request additional information, or an appointment with "
                   "the teacher who issued this report.");
// Four rules parted by tabs, matching the four labels in Signatures piece by piece. In the
// expected lines a tab stands where the printout moves on to another column.
const QString Rules =
    QStringLiteral("_____________________________\t__________\t______________________________\t__________");
const QString Signatures = QStringLiteral("Parent Signature\tDate\tTeacher Signature\tDate");
// Ends in a tab so that a test can append the copy label that shares this line.
const QString Closing = QStringLiteral("We Appreciate Your Cooperation And Suggestions.\t");

// The screen for Adams, Amy as it opens, but with the comment emptied.
GradeReportPrintout adamsReport() {
    // The copy boxes are left as the form sets them by default. The tests rely on the parent copy
    // being ticked and the other three not, so a report printed unchanged gives one parent copy.
    GradeReportPrintout printout;
    printout.date = QDate(1998, 3, 2);
    GradeReportForm& form = printout.form;
    form.school = QStringLiteral("Lincoln School");
    form.teacher = QStringLiteral("Ms. Hall");
    form.gradeLevel = QStringLiteral("5");
    form.subject = QStringLiteral("Math");
    form.studentName = QStringLiteral("Adams, Amy");
    form.average = QStringLiteral("88");
    form.comment.clear();
    form.commentLines.clear();
    return printout;
}

QStringList emptyLines(int count) {
    return QStringList(count, QString());
}

// Where each copy's heading stands, as (page, line), and the copy labels in print order.
QList<QPoint> headingPlaces(const Printer& printer) {
    QList<QPoint> places;
    // Pages count from 1 and lines from 0, so the first heading, below one empty line, is at (1,
    // 1).
    for (const PrintRecord& record : printer.records())
        if (record.text.endsWith(QStringLiteral("--GRADE REPORT")))
            places << QPoint(record.page, record.line);
    return places;
}

// Collects the labels in the order of the printer's records, so a test can check the order of the
// copies as well as which ones were printed. The match is on the ending " Copy", so sample data
// such as a school name must not end that way.
QStringList copyLabels(const Printer& printer) {
    QStringList labels;
    for (const PrintRecord& record : printer.records())
        if (record.text.endsWith(QStringLiteral(" Copy")))
            labels << record.text;
    return labels;
}

} // namespace

class TestGradeReportPrintout : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    std::unique_ptr<Printer> printer_;

    // Prints into the current printer and hands back the texts filled into the empty boxes. A
    // failure only gives a warning here, because QVERIFY contains a bare return and cannot be used
    // in a function that returns a value. Tests that depend on success check printer_->ok()
    // themselves.
    GradeReportFills print(const GradeReportPrintout& printout) {
        GradeReportFills fills;
        if (!printout.print(*printer_, fills))
            qWarning("printing failed: %s", qPrintable(printer_->error()));
        return fills;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so records and
    // page counts start from nothing every time.
    void init() {
        printer_ = std::make_unique<Printer>();
        printer_->setPdfPath(dir_.filePath(QStringLiteral("report.pdf")));
    }

    void parentCopyWithoutCommentCountsFourteen() {
        const GradeReportFills fills = print(adamsReport());
        QVERIFY(printer_->ok());
        QCOMPARE(printer_->pageCount(), 1);
        const QStringList copy{
            QString(),
            QStringLiteral("\tLincoln School--GRADE REPORT"),
            QString(),
            QStringLiteral("STUDENT: Adams, Amy\tTeacher: Ms. Hall    Grade: 5\tDate: 03/02/1998"),
            Notice1 + QStringLiteral("\t----"),
            Notice2,
            QStringLiteral("----"),
            QStringLiteral("AVERAGE:  88     SUBJECT: Math"),
            QStringLiteral("ACADEMIC PERFORMANCE\tAREAS FOR IMPROVEMENT"),
            QStringLiteral("RECOMMENDATIONS"),
            QString(),
            Rules,
            Signatures,
            QString(),
            Closing + QStringLiteral("Parent Copy")};
        QCOMPARE(printedLines(*printer_, 1, 10), copy + emptyLines(20));
        // Nothing was ticked, so the boxes keep their texts.
        QCOMPARE(fills.below, QString());
        QCOMPARE(fills.absences, QString());
        QCOMPARE(fills.tardies, QString());

        const PrintRecord student = findRecord(*printer_, 1, QStringLiteral("STUDENT: "));
        QVERIFY(student.bold);
        const PrintRecord teacher = findRecord(*printer_, 1, QStringLiteral("Teacher: "));
        QVERIFY(!teacher.bold);
        QCOMPARE(teacher.x, columnX(19 + 10, 10));
        QCOMPARE(findRecord(*printer_, 1, QStringLiteral("Date: ")).x, columnX(98, 10));
        QVERIFY(findRecord(*printer_, 1, QStringLiteral("AVERAGE:")).bold);
        QVERIFY(findRecord(*printer_, 1, QStringLiteral("AREAS FOR")).bold);
        // Bold records such as this one are compared with the third argument of columnX set to
        // true.
        QCOMPARE(findRecord(*printer_, 1, QStringLiteral("AREAS FOR")).x, columnX(55, 10, true));
        QCOMPARE(findRecord(*printer_, 1, QStringLiteral("Parent Copy")).x, columnX(98, 10));
        QCOMPARE(findRecord(*printer_, 1, QStringLiteral("Teacher Signature")).x, columnX(60, 10));
        // Without a comment nothing is underlined; the underlined text appears only with the
        // comment heading, as the next test shows.
        for (const PrintRecord& record : printer_->records())
            QVERIFY(!record.underline);
    }

    void commentPrintsUnderItsHeading() {
        GradeReportPrintout printout = adamsReport();
        printout.form.comment = QStringLiteral("comments");
        printout.form.commentLines = QStringList{QStringLiteral("comments")};
        print(printout);
        const QStringList lines = printedLines(*printer_, 1, 10);
        QCOMPARE(lines.mid(10),
                 (QStringList{QStringLiteral("TEACHER COMMENTS:"), QStringLiteral("comments"), QString(),
                              Rules, Signatures, QString(), Closing + QStringLiteral("Parent Copy")} +
                  emptyLines(17)));
        const PrintRecord heading = findRecord(*printer_, 1, QStringLiteral("TEACHER COMMENTS:"));
        QVERIFY(heading.bold && heading.underline);
        const PrintRecord line = findRecord(*printer_, 1, QStringLiteral("comments"));
        QVERIFY(!line.bold && !line.underline);
    }

    void copiesShareAPageWhenShort_data() {
        QTest::addColumn<QStringList>("labels");  // the copies chosen, in print order
        QTest::addColumn<QStringList>("comment"); // the displayed lines; none: no comment
        QTest::addColumn<bool>("everything");     // every box ticked: with four comment lines a count of 33
        QTest::addColumn<QList<QPoint>>("headings");
        QTest::addColumn<int>("pages");

        const QStringList none;
        const QStringList comments{QStringLiteral("comments")};
        // Lists all four labels in print order. The rows take their copies from here, and the test
        // derives the ticked boxes from the labels.
        const QStringList four{QStringLiteral("Parent Copy"), QStringLiteral("Teacher Copy"),
                               QStringLiteral("Office Copy"), QStringLiteral("Student Copy")};
        QTest::newRow("parent and teacher share page 1")
            << four.mid(0, 2) << none << false << QList<QPoint>{{1, 1}, {1, 36}} << 1;
        QTest::newRow("with a comment the second copy starts a line earlier")
            << four.mid(0, 2) << comments << false << QList<QPoint>{{1, 1}, {1, 35}} << 1;
        QTest::newRow("a third copy starts a new page")
            << four.mid(0, 3) << none << false << QList<QPoint>{{1, 1}, {1, 36}, {2, 2}} << 2;
        QTest::newRow("the fourth copy follows the third")
            << four << comments << false << QList<QPoint>{{1, 1}, {1, 35}, {2, 2}, {2, 36}} << 2;
        // Copies that are not chosen leave no gap: the student copy takes the place right after
        // the teacher copy.
        QTest::newRow("teacher and student")
            << QStringList{four.at(1), four.at(3)} << none << false << QList<QPoint>{{1, 1}, {1, 36}} << 1;
        // Both copies are long here, so the second goes to page 2 although it is only the second
        // one.
        QTest::newRow("a long copy takes a page of its own")
            << four.mid(0, 2) << QStringList{"one", "two", "three", "four"} << true
            << QList<QPoint>{{1, 1}, {2, 2}} << 2;
    }
    void copiesShareAPageWhenShort() {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, comment);
        QFETCH(bool, everything);
        QFETCH(QList<QPoint>, headings);
        QFETCH(int, pages);
        GradeReportPrintout printout = adamsReport();
        GradeReportForm& form = printout.form;
        form.parentCopy = labels.contains(QStringLiteral("Parent Copy"));
        form.teacherCopy = labels.contains(QStringLiteral("Teacher Copy"));
        form.officeCopy = labels.contains(QStringLiteral("Office Copy"));
        form.studentCopy = labels.contains(QStringLiteral("Student Copy"));
        // The comment and its displayed lines are separate fields, so both are set to agree. An
        // empty list gives an empty comment.
        form.comment = comment.join(QLatin1Char('\n'));
        form.commentLines = comment;
        if (everything) {
            form.failingAverage = form.incompleteGrade = form.attendance = true;
            form.conduct = GradeReportForm::Acceptable;
            form.areas.fill(true);
            form.recommendations.fill(true);
        }
        print(printout);
        QVERIFY(printer_->ok());
        // The form builds its labels from the ticked boxes, so a row must list its labels in the
        // form's order, or this comparison fails.
        QCOMPARE(form.copyLabels(), labels);
        QCOMPARE(headingPlaces(*printer_), headings);
        QCOMPARE(copyLabels(*printer_), labels);
        // The page begun after the second copy or a long copy gets only an empty line and is not put out.
        const int last = printer_->pageCount();
        // With two short copies the printer is already on page 2, which holds nothing but an empty
        // line, so 2 - 1 gives the expected 1. With three copies page 2 has text and nothing is
        // taken off.
        QCOMPARE(last - (printer_->pageLines(last).join(QString()).isEmpty() ? 1 : 0), pages);
    }

    // The expected columns follow from a line of 100 characters and the 14 characters of "--GRADE
    // REPORT": (100 - (length + 14)) / 2. No school name gives 43. Lengths 17 and 19 give 34.5 and
    // 33.5, and both go to the even 34. Length 90 would give -2, so the heading starts at column 1
    // instead.
    void headingIsCentredWithHalvesToEven_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("column");
        QTest::newRow("no school name") << 0 << 43;
        QTest::newRow("17 characters: 34.5 gives 34") << 17 << 34;
        QTest::newRow("19 characters: 33.5 gives 34") << 19 << 34;
        QTest::newRow("longer than the line: line start") << 90 << 1;
    }
    void headingIsCentredWithHalvesToEven() {
        QFETCH(int, length);
        QFETCH(int, column);
        GradeReportPrintout printout = adamsReport();
        printout.form.school = QString(length, QLatin1Char('S'));
        print(printout);
        const PrintRecord heading =
            findRecord(*printer_, 1, printout.form.school + QStringLiteral("--GRADE"));
        QCOMPARE(heading.line, 1);
        QVERIFY(heading.bold);
        QCOMPARE(heading.x, columnX(column, 10, true));
    }

    void columnsShareLinesAndEmptyBoxesAreFilled_data() {
        QTest::addColumn<GradeReportPrintout>("printout");
        // Holds only the part of the page that differs between the rows; the eight lines above it
        // are the same as in the parent copy test.
        QTest::addColumn<QStringList>("lines"); // from the columns' first line on
        QTest::addColumn<int>("total");         // lines on the page
        QTest::addColumn<QStringList>("fills"); // below, absences, tardies

        GradeReportPrintout longerLeft = adamsReport();
        GradeReportForm& a = longerLeft.form;
        a.failingAverage = a.incompleteGrade = a.attendance = true;
        a.conduct = GradeReportForm::NeedsImprovement;
        // Recommendations 0, 2 and 8 print as "Put Forth More Effort", "Tutoring" and "See Teacher
        // Comments", and area 10 prints as "Behavior".
        a.recommendations[0] = a.recommendations[2] = a.recommendations[8] = true;
        a.areas[10] = true;
        a.comment = QStringLiteral("Reads well");
        a.commentLines = QStringList{a.comment};
        // Each column runs down by itself and the two are joined line by line. On the left the
        // recommendations follow the academic entries; on the right conduct comes first, then
        // attendance and the ticked areas. The right side ends first, so the last two
        // recommendations stand alone. The copy has 22 lines and 12 empty ones, 34 in all, as for
        // the short comment.
        QTest::newRow("more recommendations than areas")
            << longerLeft
            << QStringList{"ACADEMIC PERFORMANCE\tCONDUCT",
                           "\tFailing Grade Average Below  ____%\tC=Needs Improvement",
                           "\tIncomplete Grade\tAREAS FOR IMPROVEMENT",
                           "RECOMMENDATIONS\tAttendance: Absences-___  Tardies-___",
                           "\tPut Forth More Effort\tBehavior",
                           "\tTutoring",
                           "\tSee Teacher Comments",
                           "TEACHER COMMENTS:",
                           "Reads well",
                           QString(),
                           Rules}
            << 34 << QStringList{"____", "___", "___"};

        GradeReportPrintout longerRight = adamsReport();
        GradeReportForm& b = longerRight.form;
        // No conduct is chosen, so its heading is left out and AREAS FOR IMPROVEMENT moves up to
        // the first line of the columns.
        b.failingAverage = b.attendance = true;
        b.below = QStringLiteral("70");
        b.absences = QStringLiteral("2");
        b.areas[0] = b.areas[5] = b.areas[10] = true;
        b.recommendations[2] = true;
        // Boxes with a value keep it, and only the empty tardies box gets underscores. The copy
        // has 18 lines and 17 empty ones, which again makes 35.
        QTest::newRow("more areas than recommendations")
            << longerRight
            << QStringList{"ACADEMIC PERFORMANCE\tAREAS FOR IMPROVEMENT",
                           "\tFailing Grade Average Below  70%\tAttendance: Absences-2  Tardies-___",
                           "RECOMMENDATIONS\tMakeup Work",
                           "\tTutoring\tBasic Skills",
                           "\tBehavior",
                           QString(),
                           Rules}
            << 35 << QStringList{"70", "2", "___"};
    }
    void columnsShareLinesAndEmptyBoxesAreFilled() {
        QFETCH(GradeReportPrintout, printout);
        QFETCH(QStringList, lines);
        QFETCH(int, total);
        QFETCH(QStringList, fills);
        const GradeReportFills filled = print(printout);
        const QStringList printed = printedLines(*printer_, 1, 10);
        QCOMPARE(printed.mid(8, lines.size()), lines);
        QCOMPARE(printed.size(), total);
        QCOMPARE((QStringList{filled.below, filled.absences, filled.tardies}), fills);
        // These three texts occur in both rows. A new row must also tick the failing average,
        // attendance and area 10, or these checks have nothing to find.
        QCOMPARE(findRecord(*printer_, 1, QStringLiteral("Failing")).x, columnX(5, 10));
        QCOMPARE(findRecord(*printer_, 1, QStringLiteral("Attendance")).x, columnX(62, 10));
        QCOMPARE(findRecord(*printer_, 1, QStringLiteral("Behavior")).x, columnX(62, 10));
    }

    void pdfReadsBackWithTwoCopiesOnOnePage() {
        const QString pdf = dir_.filePath(QStringLiteral("gradereport.pdf"));
        // Replaces the path set in init() and must come before printing, so that the file read
        // back below is the one written here.
        printer_->setPdfPath(pdf);
        GradeReportPrintout printout = adamsReport();
        printout.form.teacherCopy = true;
        printout.form.comment = QStringLiteral("comments");
        printout.form.commentLines = QStringList{QStringLiteral("comments")};
        print(printout);
        QVERIFY(printer_->ok());
        const QStringList pages = PrintoutTest::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // The page begun after the second copy has no text and must not show up in the PDF.
        QCOMPARE(pages.size(), 1);
        const QString page = pages.constFirst();
        QCOMPARE(page.count(QStringLiteral("Lincoln School--GRADE REPORT")), 2);
        // The gaps between columns may read back as whitespace of any width, so the patterns
        // accept any run of it.
        QVERIFY2(page.contains(QRegularExpression(
                     QStringLiteral(R"(STUDENT: Adams, Amy\s+Teacher: Ms. Hall\s+Grade: 5)"))),
                 qPrintable(page));
        // Here the line breaks are exact: the comment must come directly below its heading, in
        // both copies.
        QCOMPARE(page.count(QStringLiteral("TEACHER COMMENTS:\ncomments\n")), 2);
        QCOMPARE(
            page.count(QRegularExpression(QStringLiteral(R"(Parent Signature\s+Date\s+Teacher Signature)"))),
            2);
        QCOMPARE(page.count(QStringLiteral("We Appreciate Your Cooperation And Suggestions.")), 2);

        // The date, the last signature rule and date and the copy label stand at columns 98 and 100.
        QVERIFY2(page.contains(QStringLiteral("Date: 03/02/1998")) &&
                     page.contains(QRegularExpression(QStringLiteral(R"(Suggestions\.\s+Parent Copy\n)"))) &&
                     page.contains(QRegularExpression(QStringLiteral(R"(Suggestions\.\s+Teacher Copy\n)"))),
                 qPrintable(page));
    }
};

// The test class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestGradeReportPrintout)
#include "tst_gradereportprintout.moc"
