/*
 * Prints lesson plans for a sample week and compares the recorded pages with lines built from the
 * same data. A full week gives a page for each of five days, with the date moving on by one each
 * time, while the current day gives a single page. The expected text comes from weekPrintout and
 * dayBody, so both must agree on how boxes are numbered. Other cases check columns and fonts
 * against a second printer, and that a failed print is reported.
 */
#include "core/printing/lessonprintout.h"
#include "core/printing/printer.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A week whose box i shows the single line "plan i", except the boxes given more lines.
LessonPrintout weekPrintout(QDate date) {
    // The 35 boxes are five days of seven periods, numbered 7 * day + period from 0. Box 7 is thus
    // the first period of the second day, and box 23 = 7 * 3 + 2 the third period of the fourth
    // day.
    LessonPrintout printout;
    printout.date = date;
    printout.periodNames = {"Math", "Reading", "Science", "Lunch", "History", "Art", "P.E."};
    for (int i = 0; i < 35; ++i)
        printout.boxLines << QStringList{QStringLiteral("plan %1").arg(i)};
    printout.boxLines[7] = QStringList{QString()}; // an empty box shows one empty line
    printout.boxLines[23] = QStringList{"Lab: plant growth, measure the", "seedlings and record"};
    return printout;
}

// The lines one day block prints for day d of weekPrintout, after its heading.
QStringList dayBody(const LessonPrintout& printout, int day) {
    // A period takes its name, the lines of its box and one empty line, so a day of single-line
    // boxes has 21 lines and the fourth day 22.
    QStringList lines;
    for (int p = 0; p < 7; ++p) {
        lines << printout.periodNames.at(p);
        lines << printout.boxLines.at(7 * day + p);
        lines << QString();
    }
    return lines;
}

} // namespace

class TestLessonPrintout : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    // A failed QVERIFY2 marks the test as failed but returns only from this helper, so the calling
    // test still runs on.
    void printTo(Printer& printer, const LessonPrintout& printout, QDate& last) {
        printer.setPdfPath(dir_.filePath(QStringLiteral("plan.pdf")));
        QVERIFY2(printout.print(printer, last), qPrintable(printer.error()));
    }

private slots:
    void fullWeekPrintsFivePagesWithTheDatesMovingOn_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("a Monday") << QDate(1998, 3, 2)
                                  << QStringList{"Monday 03/02/1998", "Tuesday 03/03/1998",
                                                 "Wednesday 03/04/1998", "Thursday 03/05/1998",
                                                 "Friday 03/06/1998"};
        // Weekends are not skipped: the five days simply follow each other on the calendar.
        QTest::newRow("across the year end")
            << QDate(1999, 12, 29)
            << QStringList{"Wednesday 12/29/1999", "Thursday 12/30/1999", "Friday 12/31/1999",
                           "Saturday 01/01/2000", "Sunday 01/02/2000"};
        QTest::newRow("across a leap day")
            << QDate(2000, 2, 27)
            << QStringList{"Sunday 02/27/2000", "Monday 02/28/2000", "Tuesday 02/29/2000",
                           "Wednesday 03/01/2000", "Thursday 03/02/2000"};
    }
    void fullWeekPrintsFivePagesWithTheDatesMovingOn() {
        QFETCH(QDate, start);
        QFETCH(QStringList, headings);
        const LessonPrintout printout = weekPrintout(start);
        Printer printer;
        QDate last;
        printTo(printer, printout, last);
        QCOMPARE(printer.pageCount(), 5);
        // Printing hands back the date of the last page, four days after the start: 12/29/1999
        // gives 01/02/2000.
        QCOMPARE(last, start.addDays(4));
        for (int day = 0; day < 5; ++day) {
            const QStringList lines = printer.pageLines(day + 1);
            // Two empty lines, the heading, an empty line, then the seven periods.
            QStringList expected{QString(), QString(), QStringLiteral("Lesson Plan for ") + headings.at(day),
                                 QString()};
            expected << dayBody(printout, day);
            QCOMPARE(lines, expected);
        }
    }

    void headingStandsAtColumnTwentyAndPeriodNamesAreBold() {
        Printer printer;
        QDate last;
        printTo(printer, weekPrintout(QDate(1998, 3, 2)), last);

        // Finds out where column 20 lies by printing one letter there with the same scale and
        // font. These settings must match those of the printout, or the positions cannot be
        // compared.
        Printer reference;
        reference.setPdfPath(dir_.filePath(QStringLiteral("reference.pdf")));
        reference.setScaleMode(5);
        reference.setScaleLeft(-0.75);
        reference.setFontName(QStringLiteral("times new roman"));
        reference.setFontSize(11);
        reference.print({Printer::Tab{20}, QStringLiteral("x")});
        reference.endDoc();
        QVERIFY(reference.ok());
        const double column20 = reference.lineRecords(1, 0).constFirst().x;
        // Makes sure that the tab really moved the text, since a position of 0 would make the
        // heading check below meaningless.
        QVERIFY(column20 > 1.0);

        for (int page = 1; page <= 5; ++page) {
            const auto heading = printer.lineRecords(page, 2);
            QCOMPARE(heading.size(), 1);
            QCOMPARE(heading.constFirst().x, column20);
            QVERIFY(!heading.constFirst().bold);
            const auto name = printer.lineRecords(page, 4);
            QCOMPARE(name.constFirst().text, QStringLiteral("Math"));
            QVERIFY(name.constFirst().bold);
            QCOMPARE(name.constFirst().x, 0.0);
            const auto text = printer.lineRecords(page, 8); // the text of period 2
            QCOMPARE(text.constFirst().text, QStringLiteral("plan %1").arg(7 * (page - 1) + 1));
            QVERIFY(!text.constFirst().bold);
            QCOMPARE(text.constFirst().x, 0.0);
        }
        QCOMPARE(printer.fontName(), QStringLiteral("times new roman"));
        QCOMPARE(printer.fontSize(), 11.0);
    }

    void currentDayPrintsTheShownDayOnOnePage() {
        LessonPrintout printout = weekPrintout(QDate(1998, 3, 4));
        printout.choice = LessonPrintout::CurrentDay;
        // The shown day selects the boxes only. The date is printed as it is given and not moved
        // on by three days.
        printout.shownDay = 3;
        Printer printer;
        QDate last;
        printTo(printer, printout, last);
        QCOMPARE(printer.pageCount(), 1);
        const QStringList lines = printer.pageLines(1);
        QCOMPARE(lines.at(2), QStringLiteral("Lesson Plan for Wednesday 03/04/1998"));
        QStringList body = dayBody(printout, 3);
        // The empty line that closes the last period is left out of the comparison, so 21 of the
        // 22 lines are compared.
        QCOMPARE(lines.mid(4, body.size() - 1), body.mid(0, body.size() - 1));
        QVERIFY(lines.contains(QStringLiteral("seedlings and record")));
        QVERIFY(!lines.contains(QStringLiteral("plan 0")));
    }

    void printerFailureStopsThePrintout() {
        Printer printer;
        // The folders do not exist, so the PDF cannot be created there. Printing must then return
        // false and leave a message in the printer.
        printer.setPdfPath(dir_.filePath(QStringLiteral("no/such/folder/plan.pdf")));
        QDate last;
        QVERIFY(!weekPrintout(QDate(1998, 3, 2)).print(printer, last));
        QVERIFY(!printer.error().isEmpty());
    }
};

QTEST_MAIN(TestLessonPrintout)
#include "tst_lessonprintout.moc"
