// The CSV export of a class, read back with an independent RFC 4180 reader.
#include "core/grades/averages.h"
#include "core/grades/csvexport.h"
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/session/commandline.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using Fixtures::readCsv;

class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    void namesMarksAndAverages();
    void sampleClassReadsBack();
    void commandLine_data();
    void commandLine();
    void exportFailures();
};

void TestCsvExport::namesMarksAndAverages() {
    Gradebook book;
    book.giveFullShape();
    book.studentCount = 3;
    book.studentNames[0] = QStringLiteral("Smith, \"Jo\"");
    book.studentNames[1] = QStringLiteral("Müller, Zoë");
    book.studentNames[2] = QStringLiteral("Plain");
    book.weights[1] = 60; // Homework, two grades
    book.gradeCounts[1] = 2;
    book.weights[3] = 40; // Weekly Test, one grade
    book.gradeCounts[3] = 1;
    book.weights[2] = 0; // Quiz: no grades, so no columns
    const QList<QList<ValueCell>> grades = {
        {90, 80, 70}, {QStringLiteral("x"), 100, 50}, {QStringLiteral("d"), QStringLiteral("d"), 85}};
    for (int s = 0; s < 3; ++s) {
        book.grades(1, 1, s) = grades[s][0];
        book.grades(2, 1, s) = grades[s][1];
        book.grades(1, 3, s) = grades[s][2];
    }

    const QByteArray bytes = CsvExport::classTable(book, DecimalStyle);
    const QList<QStringList> rows = readCsv(QString::fromUtf8(bytes));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], (QStringList{"Student", "Homework 1", "Homework 2", "Weekly Test 1", "Homework average",
                                   "Weekly Test average", "Grand average"}));
    QCOMPARE(rows[1], (QStringList{"Smith, \"Jo\"", "90", "80", "70", "85", "70", "79"}));
    QCOMPARE(rows[2], (QStringList{"Müller, Zoë", "x", "100", "50", "100", "50", "80"}));
    QCOMPARE(rows[3], (QStringList{"Plain", "d", "d", "85", "100", "85", "94"}));
    for (int s = 0; s < 3; ++s)
        QCOMPARE(rows[s + 1].last(),
                 applyAverageStyle(studentAverage(book, s).average, DecimalStyle).display());
}

void TestCsvExport::sampleClassReadsBack() {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("class.csv"));
    const QString sample = QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd");
    QString error;
    QVERIFY2(exportClassCsv(sample, out, error), qPrintable(error));

    Gradebook book;
    QVERIFY(readGradeRecords(Fixtures::fileBytes(sample), book, error));
    const QList<QStringList> rows = readCsv(QString::fromUtf8(Fixtures::fileBytes(out)));
    QCOMPARE(rows.size(), book.studentCount + 1);
    QCOMPARE(rows[0][1], QStringLiteral("Homework 1"));
    QCOMPARE(rows[0].last(), QStringLiteral("Grand average"));
    for (int s = 0; s < book.studentCount; ++s) {
        QCOMPARE(rows[s + 1].size(), rows[0].size());
        QCOMPARE(rows[s + 1].first(), book.studentNames[s]);
        QCOMPARE(rows[s + 1][1], book.grades(1, 1, s).display());
    }
}

void TestCsvExport::commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");

    using A = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{"q"} << int(A::Window) << QString();
    QTest::newRow("file") << QStringList{"q", "a.grd"} << int(A::Window) << "a.grd";
    QTest::newRow("dash file") << QStringList{"q", "--", "-x.pln"} << int(A::Window) << "-x.pln";
    QTest::newRow("help") << QStringList{"q", "--help"} << int(A::Help) << QString();
    QTest::newRow("version") << QStringList{"q", "--version"} << int(A::Version) << QString();
    QTest::newRow("export") << QStringList{"q", "--export-csv", "a.grd", "a.csv"} << int(A::ExportCsv)
                            << "a.grd";
    QTest::newRow("export short") << QStringList{"q", "--export-csv", "a.grd"} << int(A::Error) << QString();
    QTest::newRow("unknown") << QStringList{"q", "--frobnicate"} << int(A::Error) << QString();
    QTest::newRow("two files") << QStringList{"q", "a.grd", "b.grd"} << int(A::Error) << "a.grd";
}

void TestCsvExport::commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, file);
    const CommandLine line = CommandLine::parse(args);
    QCOMPARE(int(line.action()), action);
    QCOMPARE(line.file(), file);
    if (line.action() == CommandLine::Action::Error)
        QVERIFY(!line.error().isEmpty());
}

void TestCsvExport::exportFailures() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(!exportClassCsv(dir.filePath(QStringLiteral("missing.grd")),
                            dir.filePath(QStringLiteral("o.csv")), error));
    QVERIFY(error.contains(QStringLiteral("missing.grd")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("o.csv"))));

    error.clear();
    QVERIFY(!exportClassCsv(Fixtures::fixture(QStringLiteral("broken-short.grd")),
                            dir.filePath(QStringLiteral("o.csv")), error));
    QVERIFY(error.contains(QStringLiteral("is not a class file")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("o.csv"))));

    QString out;
    QTextStream outStream(&out);
    QString err;
    QTextStream errStream(&err);
    const CommandLine line = CommandLine::parse({"q", "--export-csv", dir.filePath("missing.grd"), "x"});
    QCOMPARE(line.runConsole(QStringLiteral("quillory"), QStringLiteral("1.0.0"), outStream, errStream), 1);
    errStream.flush();
    QVERIFY(err.startsWith(QStringLiteral("quillory: cannot read")));
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
