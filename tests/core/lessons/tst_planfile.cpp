/*
 * Checks how a week's lesson plan is read from and written to file bytes, and how typed text and
 * dates are taken in. A plan is 42 records: seven period names, then 35 plan texts, from Monday's
 * first period to Friday's seventh. The readers and the writer return a bool and leave their
 * reason in an error string, so tests compare messages as well as results. Input comes from
 * fixture files or from defaultPlanBytes() with some bytes altered, and the slots share no state.
 */
#include "core/lessons/lessondate.h"
#include "core/lessons/lessonplan.h"
#include "core/lessons/planfile.h"
#include "core/lessons/plantext.h"

#include "fixtures.h"

#include <QStringEncoder>
#include <QTest>

using namespace Fixtures;

// Qt Test runs a slot once for each row its partner ending in _data adds. The two are tied by name
// alone, so they have to be renamed together.
class TestPlanFile : public QObject {
    Q_OBJECT
private slots:
    void defaultPlanIsSevenNamesAndThirtyFiveEmptyTexts() {
        LessonPlan plan;
        plan.makeBlank();
        plan.setDefaultPeriodNames();
        QByteArray bytes;
        QString error;
        QVERIFY2(writeLessonRecords(plan, bytes, error), qPrintable(error));
        QCOMPARE(bytes, defaultPlanBytes());
    }

    void multiLineTextsRoundTripByteForByte() {
        const QByteArray original = readFixture(QStringLiteral("week-multiline.pln"));
        LessonPlan plan;
        QString error;
        QVERIFY2(readLessonRecords(original, plan, error), qPrintable(error));
        // Lists count from 0 and records from 1, so name index 5 is record 6. Plan index i is
        // record i + 8, for day i / 7 and period i % 7 + 1: index 23 is record 31, Thursday's
        // period 3.
        QCOMPARE(plan.periodNames.at(5), QStringLiteral("Art & Music"));
        QCOMPARE(plan.planTexts.at(0),
                 QStringLiteral("Fractions: halves and quarters.\r\nWorksheet p. 12, problems 1-10"));
        QCOMPARE(plan.planTexts.at(23),
                 QStringLiteral("Lab: plant growth\r\nMeasure, record\r\nGraph results"));
        QCOMPARE(plan.planTexts.at(34),
                 QStringLiteral("Caf\u00e9 day \u2013 spelling quiz, words 1\u201320"));
        QCOMPARE(plan.planTexts.at(1), QString());
        QByteArray written;
        QVERIFY2(writeLessonRecords(plan, written, error), qPrintable(error));
        // Comparing with the input bytes catches what a second read could hide, such as changed
        // line ends or another encoding.
        QCOMPARE(written, original);
    }

    // Records after the 42nd are neither an error nor appended: the size would show a list that
    // grew, the last text one that shifted.
    void readsNothingAfterTheFortySecondItem() {
        LessonPlan plan;
        QString error;
        QVERIFY2(readLessonRecords(readFixture(QStringLiteral("week-with-extra.pln")), plan, error),
                 qPrintable(error));
        QCOMPARE(plan.planTexts.size(), 35);
        QCOMPARE(plan.planTexts.at(34), QStringLiteral("Monday 34"));
    }

    // The message names the first record that is absent: 41 records leave number 42, the last
    // plan, and 6 leave number 7, the last name. An empty fixture name stands for a file of no
    // bytes.
    void shortFilesFailWithTheMissingRecord_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("namesOnly");
        QTest::addColumn<QString>("missing");
        QTest::newRow("41 records, whole plan")
            << "short-41-records.pln" << false << "record 42 of 42, the Friday plan of period 7";
        QTest::newRow("6 records, whole plan")
            << "short-6-records.pln" << false << "record 7 of 42, the name of period 7";
        QTest::newRow("6 records, period names")
            << "short-6-records.pln" << true << "record 7 of 42, the name of period 7";
        QTest::newRow("empty file") << "" << false << "record 1 of 42, the name of period 1";
    }
    void shortFilesFailWithTheMissingRecord() {
        QFETCH(QString, fixture);
        QFETCH(bool, namesOnly);
        QFETCH(QString, missing);
        const QByteArray bytes = fixture.isEmpty() ? QByteArray() : readFixture(fixture);
        LessonPlan plan;
        QString error;
        const bool read =
            namesOnly ? readPeriodNames(bytes, plan, error) : readLessonRecords(bytes, plan, error);
        QVERIFY(!read);
        QVERIFY2(error.startsWith(QStringLiteral("The file ends too early")), qPrintable(error));
        QVERIFY2(error.contains(missing), qPrintable(error));
    }

    void utf8MarkedPlanIsReadAsUtf8() {
        LessonPlan plan;
        QString error;
        QVERIFY2(readLessonRecords(readFixture(QStringLiteral("utf8-mark.pln")), plan, error),
                 qPrintable(error));
        QCOMPARE(plan.periodNames.at(0), QStringLiteral("Math")); // the mark is no part of it
        QCOMPARE(plan.planTexts.at(34),
                 QStringLiteral("Caf\u00e9 day \u2013 spelling quiz, words 1\u201320"));
        QByteArray written;
        QVERIFY2(writeLessonRecords(plan, written, error), qPrintable(error));
        QCOMPARE(written, readFixture(QStringLiteral("week-multiline.pln"))); // the program's own 8-bit form
    }

    // In the rows from the NUL to the long text, the damage goes in front of a complete default
    // plan, so the refusal cannot come from the file ending too early.
    void brokenPlansAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("picture renamed .pln")
            << readFixture(QStringLiteral("picture.pln")) << QStringLiteral("Line 3 holds a NUL byte");
        // The length is given because a QByteArray made from the literal alone would stop at the
        // NUL: two quotes, four letters, NUL, CR and LF make nine.
        QTest::newRow("NUL inside a text") << QByteArray("\"Math\0\"\r\n", 9) + defaultPlanBytes()
                                           << QStringLiteral("Line 1 holds a NUL byte");
        QTest::newRow("control character after a text")
            << "\"a\"\r\n\"b\"\x1a\r\n" + defaultPlanBytes()
            << QStringLiteral("Line 2 holds a control character outside the quoted texts");
        QTest::newRow("control character in an unquoted item")
            << "\"a\"\r\n\"b\"\r\nc\x01d\r\n" + defaultPlanBytes()
            << QStringLiteral("Line 3 holds a control character");
        QTest::newRow("text longer than a screen can show")
            << "\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n\"g\"\r\n\"" + QByteArray(4097, 'x') +
                   "\"\r\n" + defaultPlanBytes()
            << QStringLiteral(
                   "Line 8: record 8 of 42, the Monday plan of period 1, is a text of 4097 characters");
        QTest::newRow("unclosed quote, named where it opens")
            << defaultPlanBytes().chopped(4) + "\"Friday\r\nnever closed\r\n"
            << QStringLiteral(
                   "Line 42: the double quote that opens record 42 of 42, the Friday plan of period 7, "
                   "is never closed");
    }
    // A plan holds only texts, always written quoted: a bare number is a record of another layout, such as
    // the counts of a class file, which would otherwise read as a plan of "20", "8", ... and be saved so.
    void bareNumbersAreRefusedNamingTheLine_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("namesOnly");
        QTest::addColumn<QString>("error");
        QTest::newRow("a class file")
            << readFixture(QStringLiteral("two-students.grd")) << false
            << "Line 1: record 2 of 42, the name of period 2, is the number 2 where a "
               "lesson plan file holds a text in double quotes.";
        QTest::newRow("a class file, period names only")
            << readFixture(QStringLiteral("two-students.grd")) << true
            << "Line 1: record 2 of 42, the name of period 2, is the number 2 where a lesson plan file "
               "holds a text in double quotes.";
        // replace changes each pair of empty texts it meets, so the 2nd, 4th and so on up to the
        // 34th plan become numbers. The message must name the first of them, record 9.
        QTest::newRow("a bare number among the plans")
            << defaultPlanBytes().replace("\"\"\r\n\"\"\r\n", "\"\"\r\n-7.5\r\n") << false
            << "Line 9: record 9 of 42, the Monday plan of period 2, is the number -7.5 where a lesson plan "
               "file holds a text in double quotes.";
    }
    void bareNumbersAreRefusedNamingTheLine() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, namesOnly);
        QFETCH(QString, error);
        LessonPlan plan;
        QString why;
        QVERIFY(!(namesOnly ? readPeriodNames(bytes, plan, why) : readLessonRecords(bytes, plan, why)));
        QCOMPARE(why, error);
    }

    // The quotes decide, not the digits: 20 in quotes is a text, and a bare item is still taken as
    // a text when it is no number.
    void quotedNumbersAndBareTextsStayReadable() {
        QByteArray bytes = defaultPlanBytes();
        bytes.replace("\"Period 1\"", "\"20\"").replace("\"Period 2\"", "Period 2");
        LessonPlan plan;
        QString error;
        QVERIFY2(readLessonRecords(bytes, plan, error), qPrintable(error));
        QCOMPARE(plan.periodNames.at(0), QStringLiteral("20"));
        QCOMPARE(plan.periodNames.at(1), QStringLiteral("Period 2"));
    }

    void foreignEncodingsAreRefusedSayingWhatTheyAre_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QString saveAs = QStringLiteral(
            "The file is saved as %1; save it as plain text (Windows-1252, or UTF-8 with a byte-order mark) "
            "in the program that wrote it, then open it again.");
        // In UTF-16 plain Latin characters become byte pairs with one zero, so the rows made from
        // this text break the NUL rule too. The message must name the encoding instead.
        const QString text = QString::fromLatin1(defaultPlanBytes());
        QTest::newRow("UTF-16 BE without a mark")
            << readFixture(QStringLiteral("utf16be.pln"))
            << saveAs.arg("UTF-16 (big-endian, without a byte-order mark)");
        // QStringEncoder writes no byte-order mark unless asked to, so the mark is put in front by
        // hand.
        QTest::newRow("UTF-16 LE with its mark")
            << "\xFF\xFE" + QStringEncoder(QStringEncoder::Utf16LE).encode(text)
            << saveAs.arg("UTF-16 (little-endian, with a byte-order mark)");
        QTest::newRow("UTF-16 LE without a mark")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text))
            << saveAs.arg("UTF-16 (little-endian, without a byte-order mark)");
        QTest::newRow("UTF-16 BE with its mark")
            << "\xFE\xFF" + QStringEncoder(QStringEncoder::Utf16BE).encode(text)
            << saveAs.arg("UTF-16 (big-endian, with a byte-order mark)");
        // EF and BB are printable characters in Windows-1252, so the rules on control characters
        // would not stop them.
        QTest::newRow("half a UTF-8 mark")
            << "\xEF\xBB" + defaultPlanBytes()
            << QStringLiteral(
                   "The file begins with the bytes EF BB, two of the three bytes that mark UTF-8 text "
                   "(EF BB BF); it is damaged or half converted. Save it as plain text (Windows-1252, or "
                   "UTF-8 with a byte-order mark) in a text editor, then open it again.");
    }
    void foreignEncodingsAreRefusedSayingWhatTheyAre() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        for (const bool namesOnly : {false, true}) {
            LessonPlan plan;
            QString why;
            QVERIFY(!(namesOnly ? readPeriodNames(bytes, plan, why) : readLessonRecords(bytes, plan, why)));
            QCOMPARE(why, error);
        }
    }

    void brokenPlansAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mentions);
        LessonPlan plan;
        QString error;
        QVERIFY(!readLessonRecords(bytes, plan, error));
        QVERIFY2(error.contains(mentions), qPrintable(error));
    }

    // The file holds plan texts too, yet planTexts must end as 35 empty ones: the names-only
    // reader gives the list its full length without filling it.
    void periodNamesAloneTakeOnlyTheFirstSevenRecords() {
        LessonPlan plan;
        QString error;
        QVERIFY(readPeriodNames(readFixture(QStringLiteral("week-multiline.pln")), plan, error));
        QCOMPARE(plan.periodNames,
                 QStringList({"Math", "Reading", "Science", "Lunch", "History", "Art & Music", "P.E."}));
        QCOMPARE(plan.planTexts, QStringList(35));
    }

    void textsTheFileCannotHoldFailTheWrite_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"");
        QTest::newRow("outside the character set") << QStringLiteral("\u4e2d\u6587");
    }
    void textsTheFileCannotHoldFailTheWrite() {
        QFETCH(QString, text);
        LessonPlan plan;
        plan.makeBlank();
        // makeBlank has to run before this, as indexing a list does not make it longer. Index 3 is
        // record 11, behind ten that can be written.
        plan.planTexts[3] = text;
        // A known value shows that a failed write leaves the caller's bytes alone. Output added
        // record by record would leave ten records here.
        QByteArray bytes = "untouched";
        QString error;
        QVERIFY(!writeLessonRecords(plan, bytes, error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytes, QByteArray("untouched"));
    }

    // Straight double quotes are replaced and line ends unified, but one character outside
    // Windows-1252 makes admit refuse the whole text. Curly quotes and the euro sign belong to
    // that set and stay.
    void typedTextIsAdmittedByTheFileRules_data() {
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<bool>("admitted");
        QTest::addColumn<QString>("result");
        QTest::newRow("double quote becomes apostrophe") << "a \"b\"" << true << "a 'b'";
        QTest::newRow("CR LF becomes one break") << "a\r\nb\rc" << true << "a\nb\nc";
        QTest::newRow("Windows-1252 punctuation")
            << "\u201cok\u201d \u20ac5" << true << "\u201cok\u201d \u20ac5";
        QTest::newRow("character outside the set") << "ok \u0394" << false << "";
    }
    void typedTextIsAdmittedByTheFileRules() {
        QFETCH(QString, incoming);
        QFETCH(bool, admitted);
        QFETCH(QString, result);
        const auto text = PlanText::admit(incoming);
        QCOMPARE(text.has_value(), admitted);
        if (admitted)
            QCOMPARE(*text, result);
    }

    // A break goes to the file as CR and LF, hence two: four letters and a break give 6, two
    // letters and a paragraph separator 4.
    void lineBreaksCountTwoTowardsTheLimit() {
        QCOMPARE(PlanText::length(u"ab\ncd"), 6);
        QCOMPARE(PlanText::length(QStringLiteral("ab") + QChar::ParagraphSeparator), 4);
        // A break is kept or dropped whole. Behind three letters, limit 4 leaves one place, too
        // few for it; limit 5 leaves two, so it stays and the letters after it go.
        QCOMPARE(PlanText::fit(QStringLiteral("abc\nde"), 4), QStringLiteral("abc"));
        QCOMPARE(PlanText::fit(QStringLiteral("abc\nde"), 5), QStringLiteral("abc\n"));
        QCOMPARE(PlanText::fromBox(QStringLiteral("a") + QChar::ParagraphSeparator + QStringLiteral("b\nc")),
                 QStringLiteral("a\r\nb\r\nc"));
    }

    // QDate() is invalid and marks the texts that parse must refuse. The month comes first, so
    // 1998/03/02 fails; of the two-digit years, 98 means 1998 and 05 means 2005.
    void datesAreReadAsMonthDayYear_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("mm/dd/yyyy") << "03/02/1998" << QDate(1998, 3, 2);
        QTest::newRow("m/d/yyyy") << "3/2/1998" << QDate(1998, 3, 2);
        QTest::newRow("dashes and blanks") << " 12-31-1999 " << QDate(1999, 12, 31);
        QTest::newRow("two-digit year, 1900s") << "3/2/98" << QDate(1998, 3, 2);
        QTest::newRow("two-digit year, 2000s") << "3/2/05" << QDate(2005, 3, 2);
        QTest::newRow("leap day") << "02/29/2000" << QDate(2000, 2, 29);
        QTest::newRow("no such day") << "13/45/1998" << QDate();
        QTest::newRow("not a leap year") << "02/29/1999" << QDate();
        QTest::newRow("words") << "hello" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("day first is not taken") << "1998/03/02" << QDate();
    }
    void datesAreReadAsMonthDayYear() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto parsed = LessonDate::parse(text);
        QCOMPARE(parsed.has_value(), date.isValid());
        if (parsed)
            QCOMPARE(*parsed, date);
    }

    void headingNamesTheWeekday() {
        QCOMPARE(LessonDate::heading(QDate(1998, 3, 2)), QStringLiteral("Monday 03/02/1998"));
        QCOMPARE(LessonDate::shortDate(QDate(2024, 1, 5)), QStringLiteral("01/05/2024"));
    }
};

// Q_OBJECT in a .cpp file needs its moc code included below, or the class would have no
// meta-object to link with.
QTEST_MAIN(TestPlanFile)
#include "tst_planfile.moc"
