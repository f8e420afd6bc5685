#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/records/charset.h"
#include "core/records/numbertext.h"

#include "fixtures.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>
#include <limits>

using namespace Fixtures;

namespace {

// The eleven category records of a class with no weights or grades.
QByteArray emptyCategories(int records = 11) {
    // Pass 10 when the caller puts its own first category record in front: the total must stay
    // eleven, or the student count is taken from the wrong line.
    QByteArray b;
    for (int i = 0; i < records; ++i)
        b += "0,0\r\n";
    return b;
}

// Builds in memory the class that two-students.grd holds, so a change here needs the same change
// in that fixture. Categories and grades are numbered from 1, students from 0: grades(2, 1, 0) is
// the second grade in category 1 of the first student.
Gradebook twoStudents() {
    Gradebook book;
    // The shape comes first because the assignments below index into slots that exist only once it
    // is given.
    book.giveFullShape();
    for (int c = 1; c <= 11; ++c) {
        // A number cell, not the text "0": the writer puts numbers bare and texts in quotes, so
        // the kind of cell decides the bytes.
        book.weights[c] = ValueCell(0);
        book.gradeCounts[c] = ValueCell(0);
    }
    // The weight is a text and the count beside it a number, which gives the record "40",2 with
    // only the weight quoted.
    book.weights[1] = ValueCell(QStringLiteral("40"));
    book.gradeCounts[1] = ValueCell(2);
    book.weights[2] = ValueCell(QStringLiteral("60"));
    book.gradeCounts[2] = ValueCell(1);
    book.studentCount = 2;
    book.studentNames[0] = QStringLiteral("Student A");
    book.studentNames[1] = QStringLiteral("Student B");
    book.grades(1, 1, 0) = ValueCell(QStringLiteral("90"));
    book.grades(2, 1, 0) = ValueCell(QStringLiteral("x"));
    book.grades(1, 2, 0) = ValueCell(QStringLiteral("85"));
    book.grades(1, 1, 1) = ValueCell(QStringLiteral("70"));
    book.grades(2, 1, 1) = ValueCell(QStringLiteral("80"));
    book.grades(1, 2, 1) = ValueCell(QStringLiteral("d"));
    return book;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name without the ending, which then runs once for
// each row and gets its values through QFETCH.
class TestGradeFile : public QObject {
    Q_OBJECT
private slots:
    // Comparing with a stored file, not with the reader's result, catches a mistake that reader
    // and writer share and that a round trip would hide.
    void writesTheTwoStudentClassByteForByte() {
        QByteArray bytes;
        QString error;
        QVERIFY(writeGradeRecords(twoStudents(), bytes, error));
        QCOMPARE(bytes, readFixture(QStringLiteral("two-students.grd")));
    }

    void readsTheTwoStudentClass() {
        Gradebook book;
        QString error;
        QVERIFY2(readGradeRecords(readFixture(QStringLiteral("two-students.grd")), book, error),
                 qPrintable(error));
        QCOMPARE(book.studentCount, 2);
        QCOMPARE(book.studentNames[1], QStringLiteral("Student B"));
        QCOMPARE(book.weights[1], ValueCell(QStringLiteral("40")));
        QCOMPARE(book.weights[3], ValueCell(0));
        // The kind is checked besides the value, since a 0 turned into a text would be saved with
        // quotes and change the file.
        QVERIFY(book.weights[3].isNumber());
        QCOMPARE(book.gradeCounts[1], ValueCell(2));
        // A quoted numeric grade stays a text; it still counts by its value.
        QVERIFY(book.grades(1, 1, 0).isText());
        QCOMPARE(book.grades(1, 1, 0).numericValue(), 90.0);
        QVERIFY(book.grades(2, 1, 0).isMark(u"x"));
        QVERIFY(book.grades(1, 2, 1).isMark(u"d"));
        // Category 1 holds two grades, so a third slot must stay empty: reading one grade too many
        // would take it from the next category.
        QVERIFY(book.grades(3, 1, 0).isEmpty());
    }

    void readThenWriteGivesTheSameBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two students") << readFixture(QStringLiteral("two-students.grd"));
        // QUILLORY_EXAMPLES has to be defined by the build as a string literal, because it is
        // joined here to the literal beside it.
        QFile example(QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd"));
        // The row is added only if the example can be opened; without that file the test still
        // runs on the other rows.
        if (example.open(QIODevice::ReadOnly))
            QTest::newRow("example class") << example.readAll();
        // With every grade count 0, the last name is also the last record and no grade lines
        // follow.
        QTest::newRow("no grades at all") << emptyCategories() + "2\r\n\"Ann\"\r\n\"Bob\"\r\n";
        // The comma inside the quotes belongs to the name and must not split it. The blank line at
        // the end is the single grade that the count of 1 calls for, so it is an item in its own
        // right and has to be written again.
        QTest::newRow("comma in a name, empty grade")
            << "\"50\",1\r\n" + emptyCategories(10) + "1\r\n\"Lee, Ann\"\r\n\r\n";
        // 4096 characters is the longest text accepted; the table of broken files has the same
        // record with 4097.
        QTest::newRow("name at the length limit")
            << emptyCategories() + "1\r\n\"" + QByteArray(4096, 'n') + "\"\r\n";
        // The double quote is left out because it would close the text. The other 255 bytes
        // include NUL, CR and LF, so a line end inside quotes must be kept as part of the name and
        // not end the record.
        QTest::newRow("every 8-bit byte in a name") << [] {
            QByteArray name;
            for (int b = 0; b < 256; ++b)
                if (b != '"')
                    name += static_cast<char>(b);
            return emptyCategories() + "1\r\n\"" + name + "\"\r\n";
        }();
    }
    void readThenWriteGivesTheSameBytes() {
        QFETCH(QByteArray, bytes);
        Gradebook book;
        QString error;
        QVERIFY2(readGradeRecords(bytes, book, error), qPrintable(error));
        QByteArray written;
        QVERIFY2(writeGradeRecords(book, written, error), qPrintable(error));
        QCOMPARE(written, bytes);
    }

    void readsOtherLineEndsAndBlanks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray lf = readFixture(QStringLiteral("two-students.grd"));
        // The fixture is altered in memory, so these rows differ from it only in the one respect
        // they name.
        lf.replace("\r\n", "\n");
        QTest::newRow("LF only") << lf;
        QByteArray cr = readFixture(QStringLiteral("two-students.grd"));
        cr.replace("\r\n", "\r");
        QTest::newRow("CR only") << cr;
        QByteArray spaced = readFixture(QStringLiteral("two-students.grd"));
        // These blanks stand outside the quotes and must be dropped; the count still has to read
        // as the number 2.
        spaced.replace("\"40\",2", "  \"40\" , 2 ");
        QTest::newRow("blanks around items") << spaced;
        QByteArray noFinalLineEnd = readFixture(QStringLiteral("two-students.grd"));
        // Takes off the final CR LF, so the last grade ends with the data itself and must still be
        // accepted as complete.
        noFinalLineEnd.chop(2);
        QTest::newRow("no line end after the last record") << noFinalLineEnd;
        // The counts tell the reader how many items to take, so it stops after the last grade and
        // the extra record is not carried into the book or the saved bytes.
        QTest::newRow("data after the last grade is ignored")
            << readFixture(QStringLiteral("two-students.grd")) + "\"junk\",1,2\r\n";
    }
    void readsOtherLineEndsAndBlanks() {
        QFETCH(QByteArray, bytes);
        Gradebook book;
        QString error;
        QVERIFY2(readGradeRecords(bytes, book, error), qPrintable(error));
        QByteArray written;
        QVERIFY(writeGradeRecords(book, written, error));
        // The result is compared with the untouched fixture, not with the input: whatever line
        // ends or blanks came in, the writer gives CR LF and no blanks.
        QCOMPARE(written, readFixture(QStringLiteral("two-students.grd")));
    }

    // The second column is only a part of the expected message, so wording around it may change.
    // The slot that uses these rows stands further down, after the encoding tests.
    void brokenFilesFailWithADescription_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("ends too early");
        // The message has to name the missing item by category and student, which the reader knows
        // from its position when the data runs out.
        QTest::newRow("last grade missing") << readFixture(QStringLiteral("broken-short.grd"))
                                            << QStringLiteral("grade 1 of Quiz for student 2");
        QTest::newRow("46 students") << readFixture(QStringLiteral("broken-46-students.grd"))
                                     << QStringLiteral("student count");
        QTest::newRow("student count -1") << emptyCategories() + "-1\r\n" << QStringLiteral("from 0 to 45");
        QTest::newRow("student count is text") << emptyCategories() + "\"two\"\r\n"
                                               << QStringLiteral("not a number");
        QTest::newRow("grade count 46") << "0,46\r\n" + emptyCategories(10) + "0\r\n"
                                        << QStringLiteral("grade count");
        QTest::newRow("grade count -1") << "0,-1\r\n" + emptyCategories(10) + "0\r\n"
                                        << QStringLiteral("from 0 to 45");
        QTest::newRow("grade count is text") << "0,abc\r\n" + emptyCategories(10) + "0\r\n"
                                             << QStringLiteral("not a number");
        // 2.5 is a number and lies within 0 to 45, so only the test for a whole number can refuse
        // it.
        QTest::newRow("grade count has a fraction") << "0,2.5\r\n" + emptyCategories(10) + "0\r\n"
                                                    << QStringLiteral("whole number");
        // The length is given because the data begins with a zero byte, at which a plain C string
        // would end.
        QTest::newRow("garbage bytes")
            << QByteArray("\x00\xff\x81\"\x01,,\r\r\n\xfe", 11) << QStringLiteral("Line");
        // No later quote closes this one, so the text swallows the rest of the file. The message
        // must give the line where the quote opens, not the one where the data runs out.
        QTest::newRow("unclosed quote, named where it opens")
            << "\"40,2\r\n" + emptyCategories(10) + "0\r\n"
            << QStringLiteral(
                   "Line 1: the double quote that opens the weight of category 1 (Homework) is never "
                   "closed; the file ends inside it.");
        QTest::newRow("unclosed quote in a name")
            << emptyCategories() + "2\r\n\"Ann\"\r\n\"Bob\r\nx\r\n\r\n"
            << QStringLiteral("Line 14: the double quote that opens the name of student 2 is never closed");
        QTest::newRow("name longer than a screen can show")
            << emptyCategories() + "1\r\n\"" + QByteArray(4097, 'n') + "\"\r\n"
            << QStringLiteral(
                   "Line 13: the name of student 1 is a text of 4097 characters; no screen of this "
                   "program can show more than 4096, so the file is refused.");
        QTest::newRow("student count 99")
            << emptyCategories() + "99\r\n"
            << QStringLiteral("Line 12: the student count is 99; it must be a whole number from 0 to 45.");
        // The mark commits the reader to UTF-8, where EB must be followed by continuation bytes. A
        // quote follows, so the file is refused; it must not fall back to the 8-bit set, in which
        // EB is a letter.
        QTest::newRow("UTF-8 mark, then bytes that are not UTF-8")
            << "\xEF\xBB\xBF\"40\",0\r\n" + emptyCategories(10) + "1\r\n\"Zo\xEB\"\r\n"
            << QStringLiteral("not valid UTF-8");
    }

    void countsBeyondADoubleAreNotNumbers_data() {
        QTest::addColumn<QByteArray>("count");
        QTest::newRow("1e400") << QByteArray("1e400");
        QTest::newRow("-1e400") << QByteArray("-1e400");
        // Too small for a double rather than too large: a plain conversion gives 0, which would
        // pass as a valid count.
        QTest::newRow("1e-400") << QByteArray("1e-400");
        QTest::newRow("inf") << QByteArray("inf");
        QTest::newRow("nan") << QByteArray("nan");
        QTest::newRow("Infinity") << QByteArray("Infinity");
    }
    void countsBeyondADoubleAreNotNumbers() {
        QFETCH(QByteArray, count);
        // As a grade count: read as 0, every later record would shift.
        Gradebook book;
        QString error;
        QVERIFY(!readGradeRecords("0," + count + "\r\n" + emptyCategories(10) + "0\r\n", book, error));
        QCOMPARE(error,
                 QStringLiteral("Line 1: the grade count of category 1 (Homework) is \"%1\", which is not "
                                "a number.")
                     .arg(QString::fromLatin1(count)));
        // As the student count: read as 0, an empty class would open and the next Save drop every student.
        QVERIFY(!readGradeRecords(emptyCategories() + count + "\r\n\"Ann\"\r\n", book, error));
        // Both reads use the same error string, so an exact match also shows that a second failure
        // replaces the earlier message instead of adding to it.
        QCOMPARE(error, QStringLiteral("Line 12: the student count is \"%1\", which is not a number.")
                            .arg(QString::fromLatin1(count)));
    }

    void quotedNumbersBeyondADoubleStayTexts() {
        // A quoted weight or grade never becomes infinity or a silent 0: it keeps its text, saved quoted.
        Gradebook book;
        QString error;
        const QByteArray bytes = "\"1e400\",1\r\n" + emptyCategories(10) + "1\r\n\"Ann\"\r\n\"-1e999\"\r\n";
        QVERIFY2(readGradeRecords(bytes, book, error), qPrintable(error));
        QCOMPARE(book.weights[1], ValueCell(QStringLiteral("1e400")));
        QCOMPARE(book.grades(1, 1, 0), ValueCell(QStringLiteral("-1e999")));
        // The cell keeps its text but counts as 0 in calculations, so no infinity can enter a sum.
        QCOMPARE(book.grades(1, 1, 0).numericValue(), 0.0);
        QByteArray written;
        QVERIFY(writeGradeRecords(book, written, error));
        QCOMPARE(written, bytes);
    }

    // Texts are always written quoted and numbers bare: an item out of its form is refused where it stands.
    void itemsOfTheWrongFormAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("unquoted word as a weight")
            << "abc,0\r\n" + emptyCategories(10) + "0\r\n"
            << "Line 1: the weight of category 1 (Homework) is abc without double quotes, which is neither a "
               "number nor a text: this file writes every text in double quotes.";
        QTest::newRow("unquoted 1e400 as a weight")
            << "1e400,1\r\n" + emptyCategories(10) + "0\r\n"
            << "Line 1: the weight of category 1 (Homework) is 1e400 without double quotes, which is neither "
               "a number nor a text: this file writes every text in double quotes.";
        QTest::newRow("unquoted mark as a grade")
            << "0,1\r\n" + emptyCategories(10) + "1\r\n\"Ann\"\r\nx\r\n"
            << "Line 14: grade 1 of Homework for student 1 (\"Ann\") is x without double quotes, which is "
               "neither a number nor a text: this file writes every text in double quotes.";
        // A bare number where a name belongs suggests that the records have shifted, so it is
        // refused, while "20" in quotes is accepted as a name further down.
        QTest::newRow("unquoted number as a name") << emptyCategories() + "2\r\n\"Ann\"\r\n20\r\n"
                                                   << "Line 14: the name of student 2 is the number 20 where "
                                                      "this file holds a text in double quotes.";
        QTest::newRow("quoted text as a grade count")
            << "0,\"Period 2\"\r\n" + emptyCategories(10) + "0\r\n"
            << "Line 1: the grade count of category 1 (Homework) is \"Period 2\", which is not a number.";
        QTest::newRow("quoted number as a grade count")
            << "0,\"1\"\r\n" + emptyCategories(10) + "1\r\n\"Ann\"\r\n\r\n"
            << "Line 1: the grade count of category 1 (Homework) is \"1\" in double quotes, a text "
               "where this file holds a number.";
        QTest::newRow("a plan whose texts are all \"0\"")
            << QByteArray("\"0\"\r\n").repeated(42)
            << "Line 2: the grade count of category 1 (Homework) is \"0\" in double quotes, a text "
               "where this file holds a number.";
        QTest::newRow("unquoted text as the student count")
            << emptyCategories() + "Ann\r\n"
            << "Line 12: the student count is \"Ann\", which is not a number.";
    }
    void itemsOfTheWrongFormAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        Gradebook book;
        QString why;
        QVERIFY(!readGradeRecords(bytes, book, why));
        QCOMPARE(why, error);
    }

    // The forms that stay readable as they always were: unquoted numbers and empty items in value cells,
    // quoted numbers there and as names, an unquoted name that is no number.
    void itemsOfTheirOwnFormAreRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("unquoted number as a weight and a grade")
            << "40,1\r\n" + emptyCategories(10) + "1\r\n\"Ann\"\r\n85\r\n";
        QTest::newRow("quoted number as a name") << emptyCategories() + "1\r\n\"20\"\r\n";
        QTest::newRow("unquoted name") << emptyCategories() + "1\r\nAnn Lee\r\n";
    }
    void itemsOfTheirOwnFormAreRead() {
        QFETCH(QByteArray, bytes);
        Gradebook book;
        QString error;
        // Only success is checked here; the round trip tests cover what such cells hold and how
        // they are saved.
        QVERIFY2(readGradeRecords(bytes, book, error), qPrintable(error));
    }

    // The file keeps 15 significant digits: 999999999999999 is read, 1e15 and above (or below its negative)
    // is refused, as a weight or as a grade, quoted or not, so no sum or average can run to infinity.
    void numbersFromTheLimitOnAreRefused_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("read");
        QTest::newRow("999999999999999") << QByteArray("999999999999999") << true;
        QTest::newRow("-999999999999999") << QByteArray("-999999999999999") << true;
        QTest::newRow("quoted 999999999999999") << QByteArray("\"999999999999999\"") << true;
        QTest::newRow("99999999999999.9") << QByteArray("99999999999999.9") << true;
        // Rounding to 15 digits decides these cases: 999999999999999.4 becomes 999999999999999 and
        // is read, while 999999999999999.5 becomes 1e15 and is refused, although both are below
        // 1e15 as typed.
        QTest::newRow("999999999999999.4") << QByteArray("999999999999999.4") << true;
        // The limit is on size only; a tiny number that a double can hold is accepted.
        QTest::newRow("1e-300") << QByteArray("1e-300") << true;
        QTest::newRow("1e15") << QByteArray("1e15") << false;
        QTest::newRow("1000000000000000") << QByteArray("1000000000000000") << false;
        QTest::newRow("-1e15") << QByteArray("-1e15") << false;
        QTest::newRow("999999999999999.5, 1e15 at 15 digits") << QByteArray("999999999999999.5") << false;
        QTest::newRow("1e308") << QByteArray("1e308") << false;
        QTest::newRow("quoted 1e308") << QByteArray("\"1e308\"") << false;
        // Blanks inside the quotes, a capital E and a plus sign must not hide a number from the
        // limit.
        QTest::newRow("quoted -1E+20") << QByteArray("\" -1E+20 \"") << false;
    }
    void numbersFromTheLimitOnAreRefused() {
        QFETCH(QByteArray, item);
        QFETCH(bool, read);
        // The message shows the item without its quotes and outer blanks, so the quoted " -1E+20 "
        // is expected as -1E+20.
        const QString shown = QString::fromLatin1(item).remove(u'"').trimmed();
        const QByteArray asWeight = item + ",0\r\n" + emptyCategories(10) + "0\r\n";
        const QByteArray asGrade = "0,1\r\n" + emptyCategories(10) + "1\r\n\"Ann\"\r\n" + item + "\r\n";
        for (const bool grade : {false, true}) {
            const QByteArray& bytes = grade ? asGrade : asWeight;
            Gradebook book;
            QString error;
            QCOMPARE(readGradeRecords(bytes, book, error), read);
            if (!read) {
                const QString what =
                    grade ? QStringLiteral("Line 14: grade 1 of Homework for student 1 (\"Ann\")")
                          : QStringLiteral("Line 1: the weight of category 1 (Homework)");
                QCOMPARE(error,
                         what + QStringLiteral(" is %1, a number too large to keep: a number in this file "
                                               "must be smaller than 1000000000000000.")
                                    .arg(shown));
                // A refused file leaves nothing to write back, so the rest of the loop is for
                // accepted items.
                continue;
            }
            // What was read is written so that it reads again to the same value.
            QByteArray written;
            QVERIFY2(writeGradeRecords(book, written, error), qPrintable(error));
            Gradebook again;
            QVERIFY2(readGradeRecords(written, again, error), qPrintable(error));
            // QCOMPARE allows doubles a relative difference of about one in 10^12, so the loss of
            // digits past the fifteenth does not fail here. Both cells can be compared in either
            // pass: the one without the item holds 0 or is empty.
            QCOMPARE(again.weights[1].numericValue(), book.weights[1].numericValue());
            QCOMPARE(again.grades(1, 1, 0).numericValue(), book.grades(1, 1, 0).numericValue());
        }
    }

    void numbersFromTheLimitOnAreNotStored_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("999999999999999") << 999999999999999.0 << false;
        QTest::newRow("-999999999999999.4") << -999999999999999.4 << false;
        QTest::newRow("999999999999999.5") << 999999999999999.5 << true;
        QTest::newRow("1e15") << 1e15 << true;
        QTest::newRow("-1e15") << -1e15 << true;
        QTest::newRow("1e308") << 1e308 << true;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << true;
        // NaN needs its own row because it fails every ordered comparison: a test written only as
        // "size at or above the limit" would let it through.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true;
    }
    void numbersFromTheLimitOnAreNotStored() {
        QFETCH(double, value);
        QFETCH(bool, tooLarge);
        QCOMPARE(isTooLargeForFiles(value), tooLarge);
    }

    // A file a text editor saved in another encoding is refused with what it is, before any item is read.
    void foreignEncodingsAreRefusedSayingWhatTheyAre_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // The rows fill in only the name of the encoding; the advice after it is the same for
        // them.
        const QString saveAs = QStringLiteral(
            "The file is saved as %1; save it as plain text (Windows-1252, or UTF-8 with a byte-order mark) "
            "in the program that wrote it, then open it again.");
        const QString text = QString::fromLatin1(readFixture(QStringLiteral("two-students.grd")));
        QTest::newRow("UTF-16 LE with its mark")
            << readFixture(QStringLiteral("utf16le-mark.grd"))
            << saveAs.arg("UTF-16 (little-endian, with a byte-order mark)");
        // QStringEncoder writes no byte-order mark unless told to, so the mark is put in front by
        // hand.
        QTest::newRow("UTF-16 BE with its mark")
            << "\xFE\xFF" + QStringEncoder(QStringEncoder::Utf16BE).encode(text)
            << saveAs.arg("UTF-16 (big-endian, with a byte-order mark)");
        // Without a mark the encoding has to be told from the bytes themselves. In plain English
        // text one byte of each pair is zero, the second in little-endian and the first in
        // big-endian order.
        QTest::newRow("UTF-16 LE without a mark")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text))
            << saveAs.arg("UTF-16 (little-endian, without a byte-order mark)");
        QTest::newRow("UTF-16 BE without a mark")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text))
            << saveAs.arg("UTF-16 (big-endian, without a byte-order mark)");
        // This mark, FF FE 00 00, begins with the UTF-16 little-endian mark FF FE, so the longer
        // one must be recognised first or the message names the wrong encoding. The length 4 keeps
        // the two zero bytes.
        QTest::newRow("UTF-32 LE with its mark")
            << QByteArray("\xFF\xFE\0\0", 4) + QStringEncoder(QStringEncoder::Utf32LE).encode(text)
            << saveAs.arg("UTF-32 (little-endian, with a byte-order mark)");
        QTest::newRow("half a UTF-8 mark")
            << readFixture(QStringLiteral("half-utf8-mark.grd"))
            << QStringLiteral(
                   "The file begins with the bytes EF BB, two of the three bytes that mark UTF-8 text "
                   "(EF BB BF); it is damaged or half converted. Save it as plain text (Windows-1252, or "
                   "UTF-8 with a byte-order mark) in a text editor, then open it again.");
    }
    void foreignEncodingsAreRefusedSayingWhatTheyAre() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        Gradebook book;
        QString why;
        QVERIFY(!readGradeRecords(bytes, book, why));
        QCOMPARE(why, error);
    }

    void utf8MarkedClassIsReadAsUtf8_data() {
        QTest::addColumn<QByteArray>("nameInUtf8");
        QTest::addColumn<QByteArray>("nameWritten");
        QTest::newRow("plain name") << QByteArray("Student B") << QByteArray("Student B");
        // The letter C3 AB in UTF-8 is saved as the single byte EB, and the euro sign E2 82 AC as
        // 80, its place in Windows-1252.
        QTest::newRow("accented name") << QByteArray("Zo\xC3\xAB \xE2\x82\xAC") << QByteArray("Zo\xEB \x80");
    }
    void utf8MarkedClassIsReadAsUtf8() {
        QFETCH(QByteArray, nameInUtf8);
        QFETCH(QByteArray, nameWritten);
        QByteArray original = readFixture(QStringLiteral("two-students.grd"));
        original.replace("Student B", nameInUtf8);
        Gradebook book;
        QString error;
        QVERIFY2(readGradeRecords("\xEF\xBB\xBF" + original, book, error), qPrintable(error));
        // The mark is no part of the first weight, which would otherwise be lost on the next Save.
        QCOMPARE(book.weights[1], ValueCell(QStringLiteral("40")));
        QCOMPARE(book.studentNames[1], QString::fromUtf8(nameInUtf8));
        QByteArray written;
        QVERIFY2(writeGradeRecords(book, written, error), qPrintable(error));
        // The saved class has no mark and is in the 8-bit set again, so a UTF-8 file changes its
        // encoding on the first save.
        QByteArray expected = readFixture(QStringLiteral("two-students.grd"));
        expected.replace("Student B", nameWritten);
        QCOMPARE(written, expected);
    }

    void utf8MarkedClassWithACharacterTheFileCannotHold() {
        Gradebook book;
        QString error;
        // Reading succeeds because UTF-8 can carry the character; the trouble appears only when
        // the book is written.
        QVERIFY(readGradeRecords(readFixture(QStringLiteral("utf8-mark-outside-charset.grd")), book, error));
        // The marker text shows that a failed write leaves the caller's bytes alone, so half a
        // file cannot be taken for a whole one.
        QByteArray written = "untouched";
        QVERIFY(!writeGradeRecords(book, written, error));
        QVERIFY2(error.contains(QStringLiteral("\"\u0141\"")), qPrintable(error));
        QCOMPARE(written, QByteArray("untouched"));
    }
    void brokenFilesFailWithADescription() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mentions);
        Gradebook book;
        QString error;
        QVERIFY(!readGradeRecords(bytes, book, error));
        QVERIFY2(error.contains(mentions), qPrintable(error));
    }

    void aHugeStudentCountNeverReadsOutOfRange() {
        // Counts are checked before they are used as loop bounds.
        Gradebook book;
        QString error;
        QVERIFY(!readGradeRecords("0,45\r\n" + emptyCategories(10) + "30000\r\n", book, error));
        // 1e9 is a valid whole number in exponent form, so the range check alone must stop it.
        QVERIFY(!readGradeRecords("0,1e9\r\n" + emptyCategories(10) + "1\r\n", book, error));
    }

    void writingRefusesTextsTheFileCannotHold_data() {
        QTest::addColumn<QString>("name");
        // The first accented letter is in the 8-bit set and could be written; the capital L with a
        // stroke is not, and one such character is enough to refuse the name.
        QTest::newRow("character outside the 8-bit set") << QStringLiteral("Zo\u00eb \u0141ukasz");
        // The format has no way to write a double quote inside a text: it would end the name
        // early.
        QTest::newRow("double quote") << QStringLiteral("Ann \"Annie\" Lee");
        // The writer keeps the reader's limit of 4096, so it cannot save a file that would be
        // refused when opened.
        QTest::newRow("longer than the readers take") << QString(4097, u'n');
    }
    void writingRefusesTextsTheFileCannotHold() {
        QFETCH(QString, name);
        // Starts from a class known to be writable, so the changed name is the only possible cause
        // of the refusal.
        Gradebook book = twoStudents();
        book.studentNames[1] = name;
        QByteArray bytes = "untouched";
        QString error;
        QVERIFY(!writeGradeRecords(book, bytes, error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytes, QByteArray("untouched"));
    }

    void charsetRoundTripsEveryByte() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        const QString text = Charset::decode(all);
        // One byte decodes to one character, so a position in the text equals the byte's value. 80
        // is among the bytes whose character differs from its own number; E9 keeps it.
        QCOMPARE(text.at(0x80), QChar(0x20AC)); // the euro sign
        QCOMPARE(text.at(0xE9), QChar(0xE9));
        // encode gives no value on failure. The empty array used instead cannot equal the 256
        // bytes, so a failure shows up as a plain mismatch.
        QCOMPARE(Charset::encode(text).value_or(QByteArray()), all);
        QVERIFY(!Charset::canEncode(QStringLiteral("\u0141")));
    }

    void aSecondReadKeepsNothingOfTheFirst() {
        // The full shape is given again in place; every cell of the larger class must be gone.
        Gradebook book;
        QString error;
        QVERIFY(readGradeRecords(readFixture(QStringLiteral("largest-class.grd")), book, error));
        QVERIFY(readGradeRecords(readFixture(QStringLiteral("two-students.grd")), book, error));
        // The scan covers every slot, including slot 0 and those beyond the small class's counts.
        // A leftover there would not show in the bytes compared at the end, since only counted
        // grades are written.
        int filled = 0;
        for (int g = 0; g <= Gradebook::MaxGrades; ++g)
            for (int c = 0; c <= Gradebook::CategoryCount; ++c)
                for (int s = 0; s <= Gradebook::MaxStudents; ++s)
                    filled += book.grades(g, c, s).isEmpty() ? 0 : 1;
        // Two grades in category 1 and one in category 2 make three for each of the two students.
        QCOMPARE(filled, 6); // the two students' grades
        QCOMPARE(book.studentNames[2], QString());
        QByteArray written;
        QVERIFY(writeGradeRecords(book, written, error));
        QCOMPARE(written, readFixture(QStringLiteral("two-students.grd")));
    }

    void emptiedShapeHasOnlySlotZero() {
        Gradebook book = twoStudents();
        book.makeEmpty();
        QCOMPARE(book.studentCount, 0);
        QCOMPARE(book.weights.size(), std::size_t(1));
        QCOMPARE(book.studentNames.size(), 1);
        // Slot 0 can still be read after emptying, so code that looks there needs no check of the
        // shape first.
        QVERIFY(book.grades(0, 0, 0).isEmpty());
        book.giveFullShape();
        // Slot 0 comes on top of the usable range: 12 weights for categories 1 to 11, and 46 names
        // for indexes 0 to 45.
        QCOMPARE(book.weights.size(), std::size_t(12));
        QCOMPARE(book.studentNames.size(), 46);
        // The far corner shows that the grid reaches the highest index in all three directions and
        // starts out empty there.
        QVERIFY(book.grades(45, 11, 45).isEmpty());
    }
};

// Supplies main with a core application only, so the tests run without a display. The moc output
// is included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestGradeFile)
#include "tst_gradefile.moc"
