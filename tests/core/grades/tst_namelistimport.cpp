// Names from spreadsheet rows: which cells make a name and how it is cleaned, which columns and heading are
// guessed, that a name the class file cannot store is named with its row and character rather than changed,
// and that a list longer than a class is never cut without naming what is left out.
#include "core/grades/gradebook.h"
#include "core/grades/namelistimport.h"
#include "core/records/delimitedreader.h"

#include <QTest>

namespace {

// An unreadable CSV only warns here and the rows are still returned, so the reader's error stands
// in the log above the comparison that then fails.
QList<SpreadsheetReader::Row> rowsOf(const QString& csv) {
    const SpreadsheetReader reader(csv.toUtf8());
    if (!reader.isRead())
        qWarning("%s", qPrintable(reader.error()));
    return reader.rows();
}

// Columns written "name 2", "name 0 heading", "join 1 0 heading".
NameListImport::Columns columnsOf(const QString& text) {
    // There is no check of the word count, so a row of test data has to keep to this form. In
    // "join 1 0 heading" the last name comes from column 1 and the first name from column 0; in
    // "name 0" the last word is "0", so heading stays false.
    const QStringList words = text.split(u' ');
    NameListImport::Columns columns;
    columns.joined = words[0] == u"join";
    if (columns.joined) {
        columns.last = words[1].toInt();
        columns.first = words[2].toInt();
    } else {
        columns.name = words[1].toInt();
    }
    columns.heading = words.last() == u"heading";
    return columns;
}

// Writes the form that columnsOf reads, so guessed columns can be compared as text and a failure
// shows both sides readably. The heading suffix is added inside each branch because + binds
// tighter than the conditional.
QString shown(const NameListImport::Columns& c) {
    return c.joined ? QStringLiteral("join %1 %2").arg(c.last).arg(c.first) + (c.heading ? " heading" : "")
                    : QStringLiteral("name %1").arg(c.name) + (c.heading ? " heading" : "");
}

// Gives "row:text". Rows count from 1 and include the heading, so the first name under a heading
// is shown as "2:Ann Lee".
QStringList shown(const QList<NameListImport::Name>& names) {
    QStringList texts;
    for (const NameListImport::Name& name : names)
        texts << QString::number(name.row) + u':' + name.text;
    return texts;
}

// There is no heading row, so student n stands in row n. The number is padded to two digits, which
// gives "Student 01" and keeps the names equally long up to 99.
QString numberedNames(int count) {
    QString csv;
    for (int i = 1; i <= count; ++i)
        csv += QStringLiteral("Student %1\n").arg(i, 2, 10, QLatin1Char('0'));
    return csv;
}

} // namespace

// Qt Test finds the private slots by name: it calls x_data() first, then x() once for each row
// added there. QFETCH looks a column up by its name, so the variable, the column title and the
// type have to agree.
class TestNameListImport : public QObject {
    Q_OBJECT

private slots:
    void names_data() {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one column under a heading")
            << "Name,Grade\nAnn Lee,5\nBob Roe,6\n"
            << "name 0 heading" << QStringList{"2:Ann Lee", "3:Bob Roe"};
        QTest::newRow("the heading row taken as a name") << "Name\nAnn\n"
                                                         << "name 0" << QStringList{"1:Name", "2:Ann"};
        QTest::newRow("another column") << "1,Ann\n2,Bob\n"
                                        << "name 1" << QStringList{"1:Ann", "2:Bob"};
        // Either part alone makes a name without a comma. Row 4 has neither part and gives no name
        // but is still counted, so Eve Evans is in row 5.
        QTest::newRow("joined, either part alone")
            << "Adams,Ann\nCole,\n,Dee\n,\nEvans,Eve\n"
            << "join 0 1" << QStringList{"1:Adams, Ann", "2:Cole", "3:Dee", "5:Evans, Eve"};
        // The stored order is last name first whatever the order in the file: column 1 gives
        // "Adams", column 0 gives "Ann".
        QTest::newRow("joined, first name first in the file")
            << "First,Last\nAnn,Adams\n"
            << "join 1 0 heading" << QStringList{"2:Adams, Ann"};
        // The reader turns the doubled quotes into single ones, and cleaning then drops those too.
        // A quote inside an unquoted cell, as in the second row, goes the same way.
        QTest::newRow("double quotes dropped") << "\"Ann \"\"Annie\"\" Lee\"\nBo\"b\n"
                                               << "name 0" << QStringList{"1:Ann Annie Lee", "2:Bob"};
        // A CR LF pair becomes one space, not two. The first cell spans two lines of the file but
        // is one row, so Dee Dunn is in row 2.
        QTest::newRow("line breaks and tabs become spaces, ends trimmed")
            << "\"Carter,\r\nCara\"\n\"  Dee\tDunn \"\n"
            << "name 0" << QStringList{"1:Carter, Cara", "2:Dee Dunn"};
        // Four ways to be empty: nothing between separators, only spaces, an empty quoted cell,
        // and a cell holding one double quote, which is empty once the quote is dropped. Bob keeps
        // row number 6.
        QTest::newRow("empty names skipped") << "Ann,1\n,2\n   ,3\n\"\",4\n\"\"\"\",5\nBob,6\n"
                                             << "name 0" << QStringList{"1:Ann", "6:Bob"};
        QTest::newRow("a column beyond a short row is empty") << "Ann,Lee\nBob\n"
                                                              << "name 1" << QStringList{"1:Lee"};
    }
    void names() {
        QFETCH(QString, csv);
        QFETCH(QString, columns);
        QFETCH(QStringList, names);
        const NameListImport import(rowsOf(csv), columnsOf(columns));
        QCOMPARE(shown(import.names()), names);
        QVERIFY(import.refusal().isEmpty());
    }

    void guess_data() {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("columns");
        QTest::newRow("Name") << "Name\nAnn\n"
                              << "name 0 heading";
        QTest::newRow("Student Name in B") << "ID,Student Name\n1,Ann\n"
                                           << "name 1 heading";
        QTest::newRow("Email, then Name") << "Email,Name\na@b,Ann\n"
                                          << "name 1 heading";
        QTest::newRow("Last Name, First Name") << "Last Name,First Name,Email\nAdams,Ann,a@b\n"
                                               << "join 0 1 heading";
        // The semicolon has to be recognised as the separator first; read as a single cell,
        // "First;Last" would offer no two columns to join.
        QTest::newRow("First, Last") << "First;Last\nAnn;Adams\n"
                                     << "join 1 0 heading";
        QTest::newRow("Surname, Given names") << "Nr,Surname,Given names\n1,Adams,Ann\n"
                                              << "join 1 2 heading";
        QTest::newRow("Student") << "Student\nAnn\n"
                                 << "name 0 heading";
        // Without a heading nothing tells a last name from a first name, so the guess stays with
        // column 0 alone and does not join the two.
        QTest::newRow("names from the first row") << "Adams,Ann\nBaker,Bob\n"
                                                  << "name 0";
        // A heading word inside a longer cell does not make it a heading, otherwise Tom Last would
        // be lost from the list.
        QTest::newRow("a student called Last") << "Tom Last\nAnn\n"
                                               << "name 0";
        QTest::newRow("numbers") << "1,2\n3,4\n"
                                 << "name 0";
        // "Student" alone is a heading, as tested above, but "Student 01" is a name and has to
        // stay in the list.
        QTest::newRow("numbered students") << "Student 01\nStudent 02\n"
                                           << "name 0";
    }
    void guess() {
        QFETCH(QString, csv);
        QFETCH(QString, columns);
        QCOMPARE(shown(NameListImport::guessColumns(rowsOf(csv))), columns);
    }

    // The heading follows the chosen cells, so a column without a heading is not guessed to have one.
    void headingFollowsTheColumns_data() {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<bool>("heading");
        QTest::newRow("name column") << "name 1" << true;
        QTest::newRow("column of numbers") << "name 0" << false;
        QTest::newRow("last and first") << "join 1 2" << true;
        QTest::newRow("empty heading cell") << "name 3" << false;
        // Both cells of a joined name have to look like headings: "Last" does, "Nr" does not.
        QTest::newRow("one part not a heading") << "join 1 0" << false;
    }
    void headingFollowsTheColumns() {
        QFETCH(QString, columns);
        QFETCH(bool, heading);
        const auto rows = rowsOf(QStringLiteral("Nr,Last,First Name,,x\n1,Adams,Ann,,y\n"));
        // None of the column texts above ends in "heading", so the answer has to come from the
        // cells of the first row and not from the flag passed in.
        QCOMPARE(NameListImport::looksLikeHeading(rows, columnsOf(columns)), heading);
    }

    // Every name that cannot be stored is named with its row and each refused character (by code too, so
    // that an invisible one can be found); a name longer than a stored text is named with its length. A
    // name at the length limit is taken.
    void refusesWhatCannotBeStored_data() {
        QTest::addColumn<QString>("csv");
        // Parts that the refusal has to contain; an empty list means that the name is accepted.
        QTest::addColumn<QStringList>("named");
        QTest::newRow("Greek and an emoji")
            << QStringLiteral("Ann\nΖωή Papas\nBob 😀 Stone\nCy\n")
            << QStringList{QStringLiteral(
                               "Row 2, \"Ζωή Papas\": Ζ (U+0396), ω (U+03C9), ή (U+03AE) cannot be stored"),
                           QStringLiteral("Row 3, \"Bob 😀 Stone\": 😀 (U+1F600) cannot be stored")};
        // A control character is given by its code alone, so the expected text goes straight from
        // the colon to U+0001.
        QTest::newRow("control character")
            << QStringLiteral("Ann\x01Lee\n") << QStringList{"Row 1", ": U+0001 cannot"};
        QTest::newRow("longer than a stored text")
            << QString(DelimitedReader::MaxTextLength + 1, u'W') + u'\n'
            << QStringList{"Row 1, \"WWWW", "4,097 characters, more than the 4,096"};
        QTest::newRow("at the length limit")
            << QString(DelimitedReader::MaxTextLength, u'W') << QStringList{};
        // Š, Œ and € lie outside Latin-1 but can be stored, so a check for codes up to 255 would
        // refuse too much.
        QTest::newRow("the 8-bit set") << QStringLiteral("Šimon Œuvrard €\n") << QStringList{};
    }
    void refusesWhatCannotBeStored() {
        QFETCH(QString, csv);
        QFETCH(QStringList, named);
        const NameListImport import(rowsOf(csv), columnsOf(QStringLiteral("name 0")));
        const QString refusal = import.refusal();
        QCOMPARE(refusal.isEmpty(), named.isEmpty());
        for (const QString& part : named)
            QVERIFY2(refusal.contains(part), qPrintable(refusal));
        // Names are never changed to fit: the refused one is still whole.
        QCOMPARE(import.names().first().text, NameListImport::cleaned(csv.section(u'\n', 0, 0)));
    }

    // Up to a class's size every name is taken; beyond it the question names each name left out (the first
    // ten, the rest counted) and the names offered are the first in file order.
    void moreNamesThanAClassHolds_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("45") << 45 << QStringList{};
        QTest::newRow("50") << 50
                            << QStringList{"The file gives 50 names; a class holds at most 45",
                                           "these 5:", "Row 46: Student 46", "Row 50: Student 50",
                                           "Take the first 45 names?"};
        // 60 names less 45 leave 15: rows 46 to 55 are listed and the last five only counted.
        QTest::newRow("60") << 60 << QStringList{"these 15:", "Row 55: Student 55", "... and 5 more"};
    }
    void moreNamesThanAClassHolds() {
        QFETCH(int, count);
        QFETCH(QStringList, named);
        const NameListImport import(rowsOf(numberedNames(count)), columnsOf(QStringLiteral("name 0")));
        // The import keeps the full count even when it is too long; only firstNames() stops at the
        // class size.
        QCOMPARE(import.names().size(), count);
        QCOMPARE(import.isOverFull(), !named.isEmpty());
        const QString question = import.overflowQuestion();
        QCOMPARE(question.isEmpty(), named.isEmpty());
        for (const QString& part : named)
            QVERIFY2(question.contains(part), qPrintable(question));
        // Row 45 is the last one taken and row 56 the eleventh left out, so neither may appear in
        // the question.
        QVERIFY(!question.contains(QStringLiteral("Student 45")));
        QVERIFY(!question.contains(QStringLiteral("Row 56")));
        const QStringList taken = import.firstNames();
        QCOMPARE(taken.size(), std::min(count, Gradebook::MaxStudents));
        QCOMPARE(taken.first(), QStringLiteral("Student 01"));
        QCOMPARE(taken.last(), QStringLiteral("Student %1").arg(taken.size()));
    }
};

QTEST_GUILESS_MAIN(TestNameListImport)
#include "tst_namelistimport.moc"
