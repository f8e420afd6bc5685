// The CSV export of a class, read back with an independent RFC 4180 reader.
#include "core/grades/averages.h"
#include "core/grades/csvexport.h"
#include "core/grades/exporttarget.h"
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/session/commandline.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using Fixtures::readCsv;

class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    void namesMarksAndAverages();
    void sampleClassReadsBack();
    void commandLine_data();
    void commandLine();
    void exportFailures();
    void formulaTextsGetAnApostrophe();
    void rawCommandLine_data();
    void rawCommandLine();
    void exportTargets_data();
    void exportTargets();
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

// Names a spreadsheet would take for formulas come back with a leading apostrophe; grades and averages stay
// numbers, negative ones included, and the marks stay as they are.
void TestCsvExport::formulaTextsGetAnApostrophe() {
    const QStringList names = {QStringLiteral("=1+1"), QStringLiteral("@SUM(A1)"),
                               QStringLiteral("+x"),   QStringLiteral("-x"),
                               QStringLiteral("\tx"),  QStringLiteral("=cmd|' /C calc'!A0"),
                               QStringLiteral("\rx"),  QStringLiteral("Plain, Jo")};
    Gradebook book;
    book.giveFullShape();
    book.studentCount = std::int16_t(names.size());
    book.weights[1] = 100;
    book.gradeCounts[1] = 2;
    for (int s = 0; s < names.size(); ++s) {
        book.studentNames[s] = names[s];
        book.grades(1, 1, s) = QStringLiteral("-5"); // grades are texts in a class file
        book.grades(2, 1, s) = s == 0 ? ValueCell(QStringLiteral("x")) : ValueCell(-7.5);
    }

    const QByteArray bytes = CsvExport::classTable(book, DecimalStyle);
    const QList<QStringList> rows = readCsv(QString::fromUtf8(bytes));
    QCOMPARE(rows.size(), names.size() + 1);
    for (int s = 0; s < names.size(); ++s) {
        const QString expectedName = s == names.size() - 1 ? names[s] : u'\'' + names[s];
        QCOMPARE(rows[s + 1][0], expectedName);
        QCOMPARE(rows[s + 1][1], QStringLiteral("-5"));
        QCOMPARE(rows[s + 1][2], s == 0 ? QStringLiteral("x") : QStringLiteral("-7.5"));
        QCOMPARE(rows[s + 1].last(), s == 0 ? QStringLiteral("-5") : QStringLiteral("-6.25"));
    }
    // Written bare, so that a spreadsheet reads them as numbers.
    QVERIFY(bytes.contains("\r\n'=1+1,-5,x,-5,-5\r\n"));
    QVERIFY(bytes.contains("\r\n'@SUM(A1),-5,-7.5,-6.25,-6.25\r\n"));

    QCOMPARE(CsvExport::valueCell(QStringLiteral("-1+1")), QStringLiteral("'-1+1"));
    QCOMPARE(CsvExport::valueCell(QStringLiteral("=2")), QStringLiteral("'=2"));
    QCOMPARE(CsvExport::valueCell(QStringLiteral("-0.5")), QStringLiteral("-0.5"));
    QCOMPARE(CsvExport::valueCell(QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(CsvExport::valueCell(QString()), QString());
}

void TestCsvExport::rawCommandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");

    using A = CommandLine::Action;
    QTest::newRow("unknown short option") << QStringList{"q", "-x"} << int(A::Error) << QString();
    QTest::newRow("unknown long option") << QStringList{"q", "--x"} << int(A::Error) << QString();
    QTest::newRow("window system option")
        << QStringList{"q", "-platform", "offscreen", "a.grd"} << int(A::Window) << "a.grd";
    QTest::newRow("window system option, two dashes")
        << QStringList{"q", "--platform", "offscreen"} << int(A::Window) << QString();
    QTest::newRow("style, then help")
        << QStringList{"q", "-style=fusion", "-reverse", "--help"} << int(A::Help) << QString();
    QTest::newRow("export after a window system option")
        << QStringList{"q", "-style", "fusion", "--export-csv", "a.grd", "-"} << int(A::ExportCsv) << "a.grd";
    QTest::newRow("a file after --") << QStringList{"q", "--", "-platform"} << int(A::Window) << "-platform";
}

// The arguments as main() gets them, before QApplication takes its own: anything but the window runs as
// console work.
void TestCsvExport::rawCommandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, file);
    const CommandLine line = CommandLine::parseRaw(args);
    QCOMPARE(int(line.action()), action);
    QCOMPARE(line.file(), file);
    QCOMPARE(line.isConsoleOnly(), action != int(CommandLine::Action::Window));
}

void TestCsvExport::exportTargets_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal"); // a part of the reason, empty when the table is written

    QTest::newRow("the class itself") << "class.grd"
                                      << "is the class being exported";
    QTest::newRow("the class by another spelling") << "./sub/../class.grd"
                                                   << "is the class being exported";
    QTest::newRow("a link to the class") << "link.csv"
                                         << "is the class being exported";
    QTest::newRow("a second hard link") << "hard.csv"
                                        << "is the class being exported";
    QTest::newRow("another class name") << "other.grd"
                                        << "is named as a class";
    QTest::newRow("a plan name") << "week.PLN"
                                 << "is named as a class";
    QTest::newRow("a class backup name") << "class.bup"
                                         << "is named as a class";
    QTest::newRow("a plan backup name") << "week.lbk"
                                        << "is named as a class";
    QTest::newRow("a class without extension") << "sciclass"
                                               << "holds a class";
    QTest::newRow("a plan as .txt") << "week.txt"
                                    << "holds a lesson plan";
    QTest::newRow("a pipe") << "pipe.csv"
                            << "is a pipe, not a file";
    QTest::newRow("a folder") << "sub"
                              << "is a folder, not a file";
    QTest::newRow("a new name") << "new.csv" << QString();
    QTest::newRow("an earlier table") << "earlier.csv" << QString();
    QTest::newRow("some other text file") << "notes.txt" << QString();
}

// The table never takes the place of the class, another document or something that is not a file; the
// refused target is left exactly as it was.
void TestCsvExport::exportTargets() {
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString classPath = dir.filePath(QStringLiteral("class.grd"));
    QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("two-students.grd")), classPath));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(classPath, dir.filePath(QStringLiteral("link.csv"))));
    QCOMPARE(::link(QFile::encodeName(classPath).constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("hard.csv"))).constData()),
             0);
    QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("two-students.grd")), dir.filePath("sciclass")));
    QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("week-multiline.pln")), dir.filePath("week.txt")));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.csv"))).constData(), 0600), 0);
    QString error;
    QVERIFY(exportClassCsv(classPath, dir.filePath(QStringLiteral("earlier.csv")), error));
    {
        QFile notes(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Bring the permission slips.\n");
    }

    const QString path = dir.filePath(target);
    const QByteArray classBefore = Fixtures::fileBytes(classPath);
    const QFileInfo before(path);
    const QByteArray targetBefore = before.isFile() ? Fixtures::fileBytes(path) : QByteArray();
    const QString reason = ExportTarget::refusal(classPath, path);
    error.clear();
    const bool written = exportClassCsv(classPath, path, error);
    QCOMPARE(Fixtures::fileBytes(classPath), classBefore);
    if (refusal.isEmpty()) {
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        QVERIFY2(written, qPrintable(error));
        QVERIFY(Fixtures::fileBytes(path).startsWith("Student,"));
        return;
    }
    QVERIFY(!written);
    QVERIFY2(reason.contains(refusal), qPrintable(reason));
    QCOMPARE(error, reason);
    QVERIFY(reason.contains(QDir::toNativeSeparators(path)));
    const QFileInfo after(path);
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    if (before.isFile())
        QCOMPARE(Fixtures::fileBytes(path), targetBefore);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("sub/class.grd"))));
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
