// The spreadsheet reader: which separator and character set it finds, how quotes, line breaks and blank
// rows read, and that malformed, foreign or oversized input is refused with a reason, never read wrongly.
#include "core/records/spreadsheetreader.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A row as "number:cell|cell", so that a table compares as a list of texts.
QStringList shown(const QList<SpreadsheetReader::Row>& rows) {
    // The cells are joined without escaping, so a cell holding "|" would look like two; the tables
    // below keep that character out of their input.
    QStringList texts;
    for (const SpreadsheetReader::Row& row : rows)
        texts << QString::number(row.number) + u':' + row.cells.join(u'|');
    return texts;
}

QByteArray repeated(const QByteArray& piece, qsizetype times) {
    return piece.repeated(times);
}

} // namespace

// Most tests build a reader from bytes in memory and look at its state afterwards: isRead first,
// then either the rows, separator and encoding, or the error. Refusals and limits come in pairs,
// one row just past a limit and one exactly on it, so a limit moved by one fails on one side. Only
// the last test goes through readFile.
class TestSpreadsheetReader : public QObject {
    Q_OBJECT

private slots:
    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<SpreadsheetReader::Encoding>("encoding");
        QTest::addColumn<QStringList>("rows");
        using E = SpreadsheetReader::Encoding;
        QTest::newRow("comma, CR LF")
            << QByteArray("a,b\r\nc,d\r\n") << "," << E::Utf8 << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("semicolon, commas in cells") << QByteArray("Lee, Ann;7,5\nKim;6\n") << ";" << E::Utf8
                                                    << QStringList{"1:Lee, Ann|7,5", "2:Kim|6"};
        QTest::newRow("tab") << QByteArray("a\tb, c\nd\te") << "\t" << E::Utf8
                             << QStringList{"1:a|b, c", "2:d|e"};
        // One semicolon and one comma on the only row is a tie, which the semicolon wins.
        QTest::newRow("as often: semicolon before comma")
            << QByteArray("a,b;c\n") << ";" << E::Utf8 << QStringList{"1:a,b|c"};
        // The first row holds one of each, but the comma stands on three rows and the semicolon on
        // one.
        QTest::newRow("on more rows wins")
            << QByteArray("a;b,c\nd,e\nf,g\n") << "," << E::Utf8 << QStringList{"1:a;b|c", "2:d|e", "3:f|g"};
        // Counting inside quotes would put both separators on two rows, and the tie would then go
        // to the semicolon.
        QTest::newRow("separators in quotes not counted") << QByteArray("\"a;b;c\",d\n\"e;f\",g\n") << ","
                                                          << E::Utf8 << QStringList{"1:a;b;c|d", "2:e;f|g"};
        // The line that names the separator is no row of the table: the line after it is number 1.
        QTest::newRow("sep= line") << QByteArray("sep=;\r\na,b;c\r\n") << ";" << E::Utf8
                                   << QStringList{"1:a,b|c"};
        // With no separator anywhere, the comma is reported.
        QTest::newRow("one column") << QByteArray("Ann\nBob\n") << "," << E::Utf8
                                    << QStringList{"1:Ann", "2:Bob"};
        QTest::newRow("quotes doubled, separators inside")
            << QByteArray("\"Baker, Bob\",\"say \"\"hi\"\"\"\n") << "," << E::Utf8
            << QStringList{"1:Baker, Bob|say \"hi\""};
        // Numbers count rows, not lines: "d" starts on the third line yet is row 2. Line breaks
        // inside quotes are kept as written, CR LF or LF.
        QTest::newRow("line breaks inside quotes") << QByteArray("\"a\r\nb\",c\r\nd,\"e\n\nf\"") << ","
                                                   << E::Utf8 << QStringList{"1:a\r\nb|c", "2:d|e\n\nf"};
        QTest::newRow("CR line ends")
            << QByteArray("a,b\rc,d\r") << "," << E::Utf8 << QStringList{"1:a|b", "2:c|d"};
        // Rows 2 to 4 are empty, separators only and a blank only. They are left out, but "b"
        // keeps 5, so a message can still point to its place in the file.
        QTest::newRow("rows without text keep the numbers")
            << QByteArray("a\n\n,,\n \nb\n") << "," << E::Utf8 << QStringList{"1:a", "5:b"};
        // Only cells at the end go; the empty one before "b" stays, or "b" would move to another
        // column.
        QTest::newRow("empty cells at the end dropped")
            << QByteArray("a,,,\n,b,,\n") << "," << E::Utf8 << QStringList{"1:a", "2:|b"};
        // What follows the closing quote is added to the cell, so "a" and " b" become "a b".
        QTest::newRow("text after a closing quote")
            << QByteArray("\"a\" b,c\n") << "," << E::Utf8 << QStringList{"1:a b|c"};
        // The blank is dropped and the quote still opens a quoted cell; otherwise the comma inside
        // would split it.
        QTest::newRow("blanks before an opening quote")
            << QByteArray("x, \"a,b\"\n") << "," << E::Utf8 << QStringList{"1:x|a,b"};
        QTest::newRow("quote inside an unquoted cell")
            << QByteArray("Ann \"Annie\" Lee,2\n") << "," << E::Utf8 << QStringList{"1:Ann \"Annie\" Lee|2"};
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFZo\xC3\xAB,1\n") << "," << E::Utf8WithMark
                                         << QStringList{"1:Zo\u00EB|1"};
        // 0xC3 starts a two-byte UTF-8 character, and the text ends before the second byte. The
        // whole is then read as 8-bit, where 0xC3 is U+00C3.
        QTest::newRow("cut UTF-8 is 8-bit")
            << QByteArray("Zo\xC3") << "," << E::EightBit << QStringList{"1:Zo\u00C3"};
        QTest::newRow("UTF-8 without mark")
            << QByteArray("Zo\xC3\xAB\n") << "," << E::Utf8 << QStringList{"1:Zo\u00EB"};
        // 0x8A becomes U+0160 as in Windows-1252; in Latin-1 it would be a control character.
        QTest::newRow("8-bit when not UTF-8") << QByteArray("M\xFCller;\x8Aimon\n") << ";" << E::EightBit
                                              << QStringList{"1:M\u00FCller|\u0160imon"};
        // The literal is in two pieces because "\xFE" followed directly by "a" would be read as
        // one longer escape. The length is given since the text holds zero bytes: 2 for the mark
        // and 4 characters of 2 bytes make 10.
        QTest::newRow("UTF-16 little-endian with mark") << QByteArray("\xFF\xFE"
                                                                      "a\0\t\0b\0\n\0",
                                                                      10)
                                                        << "\t" << E::Utf16WithMark << QStringList{"1:a|b"};
        // The high byte comes first here, so the pair 00 E9 is U+00E9.
        QTest::newRow("UTF-16 big-endian with mark")
            << QByteArray("\xFE\xFF\0a\0;\0\xE9", 8) << ";" << E::Utf16WithMark << QStringList{"1:a|\u00E9"};
    }
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, separator);
        QFETCH(SpreadsheetReader::Encoding, encoding);
        QFETCH(QStringList, rows);
        const SpreadsheetReader reader(bytes);
        QVERIFY2(reader.isRead(), qPrintable(reader.error()));
        QCOMPARE(QString(reader.separator()), separator);
        QCOMPARE(reader.encoding(), encoding);
        QCOMPARE(shown(reader.rows()), rows);
    }

    // Each refusal says what is wrong; nothing of the file is kept.
    void refuses_data() {
        using R = SpreadsheetReader;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "holds no text";
        // Separators and blanks are not text, so three rows of them are refused just like no bytes
        // at all.
        QTest::newRow("empty rows only") << QByteArray("\r\n,,\r\n , ,\r\n") << "holds no text";
        // The mark promises UTF-8, so there is no falling back to 8-bit, as there is for the same
        // kind of byte without a mark.
        QTest::newRow("mark, not UTF-8") << QByteArray("\xEF\xBB\xBFM\xFCller") << "not valid UTF-8";
        // One byte after the mark is half a UTF-16 unit.
        QTest::newRow("mark, not UTF-16") << QByteArray("\xFF\xFE"
                                                        "a",
                                                        3)
                                          << "not valid UTF-16";
        // The length must be passed: without it QByteArray would stop at the first zero and hold
        // only "Ann".
        QTest::newRow("zero byte") << QByteArray("Ann\0Lee,1\n", 10) << "zero bytes";
        // Plain letters in UTF-16 have a zero in every second byte, so text without the mark is
        // caught by the check for zero bytes.
        QTest::newRow("UTF-16 without mark") << QByteArray("A\0n\0n\0\n\0", 8) << "zero bytes";
        // The open quote swallows everything to the end, but the message names the row where it
        // opens, which is where the user has to look.
        QTest::newRow("quote never closed")
            << QByteArray("Ann\n\"Bob,1\nCy,2\n") << "Row 2 opens a quoted cell";
        QTest::newRow("too large") << QByteArray(R::MaxBytes + 1, 'a') << "larger than 1 MB";
        QTest::newRow("too many rows") << repeated("a\n", R::MaxRows + 1) << "more than 1000 rows";
        // MaxColumns separators in front of the "x" put it one column past the last: 100 commas,
        // column 101.
        QTest::newRow("text beyond the last column")
            << QByteArray("a\n") + repeated(",", R::MaxColumns) + "x\n"
            << "Row 2 has text in column 101";
    }
    void refuses() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const SpreadsheetReader reader(bytes);
        QVERIFY(!reader.isRead());
        QVERIFY2(reader.error().contains(reason), qPrintable(reader.error()));
        // Also for input that fails late, such as the quote opened on row 2, the good row before
        // it must not be left behind.
        QVERIFY(reader.rows().isEmpty());
    }

    // Up to each limit a file reads; rows without text and empty cells do not count towards it.
    void readsUpToTheLimits_data() {
        using R = SpreadsheetReader;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("largest size") << QByteArray(R::MaxBytes, 'a') << 1 << 1;
        // Each of the 5000 pieces is two rows, one empty and one of separators, so 10,000 rows
        // follow the last one allowed and none may count.
        QTest::newRow("most rows, then empty ones")
            << repeated("a\n", R::MaxRows) + repeated("\r\n,,\r\n", 5000) << R::MaxRows << 1;
        // One separator fewer than the columns puts the "x" exactly in the last one.
        QTest::newRow("last column filled") << repeated(",", R::MaxColumns - 1) + "x" << 1 << R::MaxColumns;
        // The 400,000 empty cells after "a" are dropped from the end, so one column is left.
        QTest::newRow("separators without end") << "a" + repeated(",", 400000) << 1 << 1;
        // The count must be even: the first quote opens the cell, the last closes it, and the
        // 299,998 between them are 149,999 doubled quotes. An odd count would leave the cell open.
        QTest::newRow("quotes without end") << repeated("\"", 300000) << 1 << 1;
    }
    void readsUpToTheLimits() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const SpreadsheetReader reader(bytes);
        QVERIFY2(reader.isRead(), qPrintable(reader.error()));
        QCOMPARE(reader.rows().size(), rows);
        QCOMPARE(reader.columnCount(), columns);
    }

    // A file is read only when it is a regular file within the size limit; a larger one is not read in.
    void readsOnlySmallRegularFiles() {
        QTemporaryDir dir;
        QByteArray bytes;
        QString error;
        const QString large = dir.filePath(QStringLiteral("large.csv"));
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Growing the file fills it with zero bytes, which would be refused as content too; the
        // message checked below shows that the size was the reason.
        QVERIFY(file.resize(SpreadsheetReader::MaxBytes + 1));
        file.close();
        QVERIFY(!SpreadsheetReader::readFile(large, bytes, error));
        QVERIFY2(error.contains(QStringLiteral("larger than 1 MB")), qPrintable(error));
        // The device never ends, so reading it to the end would never return.
        QVERIFY(!SpreadsheetReader::readFile(QStringLiteral("/dev/zero"), bytes, error));
        QVERIFY(!SpreadsheetReader::readFile(dir.path(), bytes, error));
        QVERIFY(SpreadsheetReader::readFile(Fixtures::fixture(QStringLiteral("spreadsheets/utf8-mark.csv")),
                                            bytes, error));
        // readFile hands over the raw bytes with the mark still in front; finding the encoding is
        // left to the constructor.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFName,"));
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetReader)
#include "tst_spreadsheetreader.moc"
