// The CSV export of a class, read back with an independent RFC 4180 reader.
#include "core/grades/averages.h"
#include "core/grades/csvexport.h"
#include "core/grades/exportoptions.h"
#include "core/grades/exporttarget.h"
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/records/datafile.h"
#include "core/records/numbertext.h"
#include "core/session/commandline.h"
#include "core/session/exportoptionsstore.h"
#include "fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using Fixtures::readCsv;
using Separator = ExportOptions::Separator;
using Columns = ExportOptions::Columns;

// Lets ExportOptions be a column of the data tables, whose values are stored by meta-type for
// addColumn() and QFETCH.
Q_DECLARE_METATYPE(ExportOptions)

namespace {

// Sets all three choices, so an expected value built here does not depend on the defaults of
// ExportOptions.
ExportOptions options(Separator separator, bool mark, Columns columns) {
    ExportOptions chosen;
    chosen.separator = separator;
    chosen.byteOrderMark = mark;
    chosen.columns = columns;
    return chosen;
}

// What Python's csv module reads from the table at path with the given delimiter: whether the text starts
// with a byte-order mark, and the rows. Quoting errors fail the read (strict).
const char* const PythonReader = R"(
import csv, io, json, sys
with open(sys.argv[1], encoding='utf-8', newline='') as f:
    text = f.read()
mark = text.startswith('\ufeff')
rows = list(csv.reader(io.StringIO(text[1:] if mark else text, newline=''), delimiter=sys.argv[2], strict=True))
print(json.dumps({'mark': mark, 'rows': rows}))
)";

// The Python interpreter itself, found once (a version manager's wrapper script costs a second a start), or
// an empty text when there is none.
QString pythonProgram() {
    // The lambda runs on the first call and its result is kept, an empty one included: after a
    // failed search later calls return empty at once instead of starting processes again.
    static const QString program = [] {
        const QString found = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (found.isEmpty())
            return QString();
        QProcess python;
        python.start(found, {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
        // waitForFinished() is also false when the process could not start, so a broken
        // interpreter counts as none and the test that needs it is skipped.
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            return QString();
        const QString executable = QString::fromLocal8Bit(python.readAllStandardOutput()).trimmed();
        // An interpreter that runs but does not know its own path is still usable, so the path
        // found by the search serves instead.
        return executable.isEmpty() ? found : executable;
    }();
    return program;
}

} // namespace

// Covers the export from the table text up to the command line. The tests with a _data partner run
// once per row; the others build their own book or files and run once.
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
    void spreadsheetReaderGetsNamesAndNumbers_data();
    void spreadsheetReaderGetsNamesAndNumbers();
    void quotingFollowsTheSeparator_data();
    void quotingFollowsTheSeparator();
    void exportOptionsOnTheCommandLine_data();
    void exportOptionsOnTheCommandLine();
    void storedChoices();
};

// Builds a small class in memory and compares every cell of its table. The names hold a comma,
// quotes and umlauts, so quoting and UTF-8 are covered along with the figures.
void TestCsvExport::namesMarksAndAverages() {
    Gradebook book;
    // Comes before the names, weights and grades are set, since those are reached by index.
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
    // grades() takes the grade number, the category and the student; the first two count from 1,
    // the student from 0. The third value of each list therefore goes to category 3, not to a
    // third homework grade.
    for (int s = 0; s < 3; ++s) {
        book.grades(1, 1, s) = grades[s][0];
        book.grades(2, 1, s) = grades[s][1];
        book.grades(1, 3, s) = grades[s][2];
    }

    const QByteArray bytes = CsvExport::classTable(book, DecimalStyle);
    const QList<QStringList> rows = readCsv(QString::fromUtf8(bytes));
    QCOMPARE(rows.size(), 4);
    // Grade columns come first, category by category, then one average for each category that has
    // grades, then the grand average. Quiz has no grades and so appears in neither part.
    QCOMPARE(rows[0], (QStringList{"Student", "Homework 1", "Homework 2", "Weekly Test 1", "Homework average",
                                   "Weekly Test average", "Grand average"}));
    // Homework is (90 + 80) / 2 = 85, and the grand average is 85 x 0.60 + 70 x 0.40 = 51 + 28 =
    // 79.
    QCOMPARE(rows[1], (QStringList{"Smith, \"Jo\"", "90", "80", "70", "85", "70", "79"}));
    QCOMPARE(rows[2], (QStringList{"Müller, Zoë", "x", "100", "50", "100", "50", "80"}));
    // Two marks and no number make a homework average of 100, so the grand average is 60 + 85 x
    // 0.40 = 94.
    QCOMPARE(rows[3], (QStringList{"Plain", "d", "d", "85", "100", "85", "94"}));
    // Holds the last column against studentAverage() as well, so the table cannot drift from the
    // averages computed elsewhere.
    for (int s = 0; s < 3; ++s)
        QCOMPARE(rows[s + 1].last(),
                 applyAverageStyle(studentAverage(book, s).average, DecimalStyle).display());
}

// Goes through files at both ends: exportClassCsv() reads the class and writes the table, while
// the test reads the same class with readGradeRecords() and compares names and first grades.
void TestCsvExport::sampleClassReadsBack() {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("class.csv"));
    // The macro must expand to a string literal, because it is joined to the file name at compile
    // time.
    const QString sample = QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd");
    QString error;
    QVERIFY2(exportClassCsv(sample, out, error), qPrintable(error));

    Gradebook book;
    QVERIFY(readGradeRecords(Fixtures::fileBytes(sample), book, error));
    const QList<QStringList> rows = readCsv(QString::fromUtf8(Fixtures::fileBytes(out)));
    // One row more than there are students, for the headings. A name with an unquoted line break
    // would add a row and fail here.
    QCOMPARE(rows.size(), book.studentCount + 1);
    QCOMPARE(rows[0][1], QStringLiteral("Homework 1"));
    QCOMPARE(rows[0].last(), QStringLiteral("Grand average"));
    for (int s = 0; s < book.studentCount; ++s) {
        QCOMPARE(rows[s + 1].size(), rows[0].size());
        QCOMPARE(rows[s + 1].first(), book.studentNames[s]);
        // Column 1 may be compared with the first homework grade because the heading check above
        // has settled what that column holds.
        QCOMPARE(rows[s + 1][1], book.grades(1, 1, s).display());
    }
}

// The first argument stands for the program name and is not parsed, so "q" alone opens a window
// without a file.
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
    // The line is an error, yet file() still gives the first name, so callers must look at the
    // action before using the file.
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

// Follows three failures: a class that does not exist, one that cannot be read as a class, and the
// first again through the console path with its exit code and message.
void TestCsvExport::exportFailures() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(!exportClassCsv(dir.filePath(QStringLiteral("missing.grd")),
                            dir.filePath(QStringLiteral("o.csv")), error));
    QVERIFY(error.contains(QStringLiteral("missing.grd")));
    // A failed read must not leave an output file, not even an empty one.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("o.csv"))));

    // Emptied so that the text checked next can come only from the second export.
    error.clear();
    QVERIFY(!exportClassCsv(Fixtures::fixture(QStringLiteral("broken-short.grd")),
                            dir.filePath(QStringLiteral("o.csv")), error));
    QVERIFY(error.contains(QStringLiteral("is not a class file")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("o.csv"))));

    QString out;
    QTextStream outStream(&out);
    QString err;
    QTextStream errStream(&err);
    // The output name "x" is relative, but the class cannot be read, so the export ends before a
    // table is written.
    const CommandLine line = CommandLine::parse({"q", "--export-csv", dir.filePath("missing.grd"), "x"});
    // The program name handed in here is what the error line must start with; the exit code for a
    // failed export is 1.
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
    // studentCount is a 16-bit field, so the size of the list needs the explicit conversion.
    book.studentCount = std::int16_t(names.size());
    book.weights[1] = 100;
    book.gradeCounts[1] = 2;
    for (int s = 0; s < names.size(); ++s) {
        book.studentNames[s] = names[s];
        book.grades(1, 1, s) = QStringLiteral("-5"); // grades are texts in a class file
        // Gives the first student a mark, to show that it stays a bare x. The others get a number,
        // against the text "-5" above, and both kinds must come out unquoted.
        book.grades(2, 1, s) = s == 0 ? ValueCell(QStringLiteral("x")) : ValueCell(-7.5);
    }

    const QByteArray bytes = CsvExport::classTable(book, DecimalStyle);
    const QList<QStringList> rows = readCsv(QString::fromUtf8(bytes));
    QCOMPARE(rows.size(), names.size() + 1);
    for (int s = 0; s < names.size(); ++s) {
        // The last name, "Plain, Jo", is the one that must come back without an apostrophe.
        const QString expectedName = s == names.size() - 1 ? names[s] : u'\'' + names[s];
        QCOMPARE(rows[s + 1][0], expectedName);
        QCOMPARE(rows[s + 1][1], QStringLiteral("-5"));
        QCOMPARE(rows[s + 1][2], s == 0 ? QStringLiteral("x") : QStringLiteral("-7.5"));
        // The mark leaves -5 as the first student's sole grade; for the others (-5 - 7.5) / 2 =
        // -6.25. Homework weighs 100, so the grand average is the same figure.
        QCOMPARE(rows[s + 1].last(), s == 0 ? QStringLiteral("-5") : QStringLiteral("-6.25"));
    }
    // Written bare, so that a spreadsheet reads them as numbers.
    QVERIFY(bytes.contains("\r\n'=1+1,-5,x,-5,-5\r\n"));
    QVERIFY(bytes.contains("\r\n'@SUM(A1),-5,-7.5,-6.25,-6.25\r\n"));

    // A leading minus alone does not decide: "-1+1" is no number and gets the apostrophe, while
    // "-0.5" is one and stays bare. Marks and the empty text pass through unchanged.
    QCOMPARE(CsvExport::valueCell(QStringLiteral("-1+1")), QStringLiteral("'-1+1"));
    QCOMPARE(CsvExport::valueCell(QStringLiteral("=2")), QStringLiteral("'=2"));
    QCOMPARE(CsvExport::valueCell(QStringLiteral("-0.5")), QStringLiteral("-0.5"));
    QCOMPARE(CsvExport::valueCell(QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(CsvExport::valueCell(QString()), QString());
}

// These lines still hold the options that Qt takes for itself, so the parser has to step over them
// and their values. Otherwise "offscreen" would count as a file beside "a.grd", and two files are
// an error.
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
    // "-style=fusion" carries its value with it and "-reverse" takes none, so neither may swallow
    // the argument that follows; "--help" would be lost.
    QTest::newRow("style, then help")
        << QStringList{"q", "-style=fusion", "-reverse", "--help"} << int(A::Help) << QString();
    QTest::newRow("export after a window system option")
        << QStringList{"q", "-style", "fusion", "--export-csv", "a.grd", "-"} << int(A::ExportCsv) << "a.grd";
    // After "--" even the name of a window system option is a file name.
    QTest::newRow("a file after --") << QStringList{"q", "--", "-platform"} << int(A::Window) << "-platform";
}

// The arguments as main() gets them, before QApplication takes its own: anything but the window runs as
// console work.
void TestCsvExport::rawCommandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, file);
    // parseRaw() serves lines that still carry Qt's own options, whereas the tests of parse() use
    // lines without them.
    const CommandLine line = CommandLine::parseRaw(args);
    QCOMPARE(int(line.action()), action);
    QCOMPARE(line.file(), file);
    // An error counts as console work too, so a mistyped line can be reported without a display.
    QCOMPARE(line.isConsoleOnly(), action != int(CommandLine::Action::Window));
}

// The refusals have four grounds: the target is the class itself, its name has a document's
// extension, its content is a document, or it is not a regular file. The last three rows must be
// written.
void TestCsvExport::exportTargets_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal"); // a part of the reason, empty when the table is written

    QTest::newRow("the class itself") << "class.grd"
                                      << "is the class being exported";
    // Needs the folder "sub" to exist, as the system resolves the path through it.
    QTest::newRow("the class by another spelling") << "./sub/../class.grd"
                                                   << "is the class being exported";
    QTest::newRow("a link to the class") << "link.csv"
                                         << "is the class being exported";
    // A hard link has a path of its own that leads nowhere else, so comparing resolved paths
    // cannot find it; the files themselves have to be compared.
    QTest::newRow("a second hard link") << "hard.csv"
                                        << "is the class being exported";
    // No such file is there, so the extension alone must be enough. The next row shows that its
    // case does not matter.
    QTest::newRow("another class name") << "other.grd"
                                        << "is named as a class";
    QTest::newRow("a plan name") << "week.PLN"
                                 << "is named as a class";
    QTest::newRow("a class backup name") << "class.bup"
                                         << "is named as a class";
    QTest::newRow("a plan backup name") << "week.lbk"
                                        << "is named as a class";
    // The name says nothing here, so the refusal has to come from looking into the existing file.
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
    // Each row gets a new folder with every kind of target in it, so a row that writes cannot
    // affect the next.
    const QString classPath = dir.filePath(QStringLiteral("class.grd"));
    QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("two-students.grd")), classPath));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(classPath, dir.filePath(QStringLiteral("link.csv"))));
    QCOMPARE(::link(QFile::encodeName(classPath).constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("hard.csv"))).constData()),
             0);
    QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("two-students.grd")), dir.filePath("sciclass")));
    QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("week-multiline.pln")), dir.filePath("week.txt")));
    // Opening a pipe for writing waits until someone reads from it. An export that did not check
    // first would hang here rather than fail.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.csv"))).constData(), 0600), 0);
    QString error;
    // Made by the export itself, so this row shows that an earlier table may be replaced.
    QVERIFY(exportClassCsv(classPath, dir.filePath(QStringLiteral("earlier.csv")), error));
    {
        // The inner block closes the file at its end, so the text is on disk before the export
        // looks at it.
        QFile notes(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Bring the permission slips.\n");
    }

    const QString path = dir.filePath(target);
    const QByteArray classBefore = Fixtures::fileBytes(classPath);
    const QFileInfo before(path);
    // Read only from a regular file, which includes a link to one; reading the pipe would wait for
    // a writer.
    const QByteArray targetBefore = before.isFile() ? Fixtures::fileBytes(path) : QByteArray();
    // Asked before the export runs, while the target is still in its first state. The export must
    // then report this same text as its error.
    const QString reason = ExportTarget::refusal(classPath, path);
    error.clear();
    const bool written = exportClassCsv(classPath, path, error);
    // Holds for every row, refused or written: the class keeps its bytes.
    QCOMPARE(Fixtures::fileBytes(classPath), classBefore);
    if (refusal.isEmpty()) {
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        QVERIFY2(written, qPrintable(error));
        QVERIFY(Fixtures::fileBytes(path).startsWith("Student,"));
        // The rest concerns refused targets, which must be unchanged.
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
    // A folder given as target must not lead to a file of the class's name being put inside it.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("sub/class.grd"))));
}

// Crosses 3 separators, 2 mark settings and 3 column choices into 18 rows, each named after its
// choices so that a failure tells which form broke.
void TestCsvExport::spreadsheetReaderGetsNamesAndNumbers_data() {
    QTest::addColumn<ExportOptions>("chosen");
    for (const Separator separator : {Separator::Comma, Separator::Semicolon, Separator::Tab})
        for (const bool mark : {false, true})
            for (const Columns columns : {Columns::Names, Columns::Averages, Columns::Grades})
                QTest::addRow("%s, %s, %s", qPrintable(ExportOptions::separatorWord(separator)),
                              mark ? "mark" : "no mark", qPrintable(ExportOptions::columnsWord(columns)))
                    << options(separator, mark, columns);
}

// The table in every form, read back by an independent reader (Python's csv module with the table's
// delimiter): the names come back as they are, with an apostrophe before those a spreadsheet would take for
// formulas; grades and averages come back as the numbers they are, -5 included, and the marks as they stand.
void TestCsvExport::spreadsheetReaderGetsNamesAndNumbers() {
    QFETCH(ExportOptions, chosen);
    const QString python = pythonProgram();
    // Without an interpreter the row is skipped, not failed.
    if (python.isEmpty())
        QSKIP("python3 is not installed");

    // Between them the names hold each of the three separators, quotes and a line break, so every
    // form of the table has something to quote. None may be empty, because the loop below takes
    // the first character of each.
    const QStringList names = {QStringLiteral("=HYPERLINK(\"http://example.com\";\"Click, here\")"),
                               QStringLiteral("-5"),
                               QStringLiteral("Smith, \"Jo\""),
                               QStringLiteral("Zoë; Tab\there"),
                               QStringLiteral("Two\r\nlines"),
                               QStringLiteral("@SUM(A1)"),
                               QStringLiteral("Plain")};
    // Numbers stand beside the same kind of value as text, such as "-5" and -5, and beside marks
    // and empty cells, since all of these can occur in one column.
    const QList<QList<ValueCell>> grades = {
        {90, QStringLiteral("x"), 85},  {QStringLiteral("-5"), -5, QStringLiteral("d")},
        {87.5, 100, ValueCell()},       {0, QStringLiteral("d"), 70},
        {QStringLiteral("75"), 65, 55}, {100, 100, 100},
        {ValueCell(), ValueCell(), 40}};
    Gradebook book;
    book.giveFullShape();
    book.studentCount = std::int16_t(names.size());
    book.weights[1] = 60; // Homework, two grades
    book.gradeCounts[1] = 2;
    book.weights[3] = 40; // Weekly Test, one grade
    book.gradeCounts[3] = 1;
    for (int s = 0; s < names.size(); ++s) {
        book.studentNames[s] = names[s];
        book.grades(1, 1, s) = grades[s][0];
        book.grades(2, 1, s) = grades[s][1];
        book.grades(1, 3, s) = grades[s][2];
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table"));
    QString error;
    const QByteArray bytes = CsvExport::classTable(book, DecimalStyle, chosen);
    QVERIFY(DataFile::write(path, bytes, error));
    QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), chosen.byteOrderMark);
    // The mark may stand at the start and nowhere else; one before each line or field would pass
    // the check above.
    QCOMPARE(bytes.count("\xEF\xBB\xBF"), chosen.byteOrderMark ? 1 : 0);

    QProcess reader;
    // With -c, Python keeps "-c" itself as argv[0], so the path is argv[1] and the separator
    // argv[2]. No shell lies between, so a tab or semicolon arrives as it is.
    reader.start(python, {QStringLiteral("-c"), QString::fromLatin1(PythonReader), path,
                          QString(chosen.separatorChar())});
    QVERIFY(reader.waitForFinished(60000));
    // The strict reader raises on bad quoting, which ends Python with a nonzero code; its error
    // text then becomes the message.
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    QCOMPARE(read.value(QStringLiteral("mark")).toBool(), chosen.byteOrderMark);
    const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
    // The name with a line break must stay inside one field, or the count would be higher.
    QCOMPARE(rows.size(), names.size() + 1);

    QStringList heading{QStringLiteral("Student")};
    // The choices build on each other: names give 1 column, averages 4, and grades 7, because
    // grades bring the averages along.
    if (chosen.columns == Columns::Grades)
        heading << QStringLiteral("Homework 1") << QStringLiteral("Homework 2")
                << QStringLiteral("Weekly Test 1");
    if (chosen.columns != Columns::Names)
        heading << QStringLiteral("Homework average") << QStringLiteral("Weekly Test average")
                << QStringLiteral("Grand average");
    QCOMPARE(rows[0].toVariant().toStringList(), heading);

    for (int s = 0; s < names.size(); ++s) {
        const QStringList row = rows[s + 1].toVariant().toStringList();
        QCOMPARE(row.size(), heading.size());
        // A name is judged by its first character alone, so "-5" as a name gets the apostrophe
        // although it would read as a number.
        const bool formulaStart = QStringLiteral("=+-@").contains(names[s].front());
        QCOMPARE(row[0], formulaStart ? u'\'' + names[s] : names[s]);
        // Every grade and average under its heading: a number reads as that number, bare; a mark or an
        // empty cell as it stands.
        QList<ValueCell> expected;
        if (chosen.columns == Columns::Grades)
            expected << grades[s];
        if (chosen.columns != Columns::Names) {
            // categoryAverages is indexed by category number, hence 1 and 3. For student 1 the
            // homework average is -5 and the mark gives 100, so the grand average is -5 x 0.60 +
            // 100 x 0.40 = 37.
            const StudentAverageResult result = studentAverage(book, s);
            expected << applyAverageStyle(result.categoryAverages[1], DecimalStyle)
                     << applyAverageStyle(result.categoryAverages[3], DecimalStyle)
                     << applyAverageStyle(result.average, DecimalStyle);
        }
        // Starts at 1 because column 0 is the name; the expected list has no entry for it and is
        // one behind.
        for (int column = 1; column < row.size(); ++column) {
            const ValueCell& value = expected[column - 1];
            const std::optional<double> number = parseNumericText(value.display());
            // Marks and empty cells are not numeric and must match as text.
            if (!number) {
                QCOMPARE(row[column], value.display());
                continue;
            }
            bool isNumber = false;
            QCOMPARE(row[column].toDouble(&isNumber), *number);
            QVERIFY2(isNumber, qPrintable(row[column]));
        }
    }
    // The name "-5" is text, its grade -5 a number.
    const QByteArray separator = QString(chosen.separatorChar()).toLatin1();
    // In the averages form the field after the name is the homework average, which is also -5, so
    // one pattern fits both forms. With names alone the line ends there.
    QVERIFY(bytes.contains("\r\n'-5" +
                           (chosen.columns == Columns::Names ? QByteArray("\r\n") : separator + "-5")));
}

// Each row gives one text and its field under the three separators. A comma, semicolon or tab is
// quoted in just one of them; quotes and line breaks are quoted in all three.
void TestCsvExport::quotingFollowsTheSeparator_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("semicolon");
    QTest::addColumn<QString>("tab");
    QTest::newRow("plain") << "Plain"
                           << "Plain"
                           << "Plain"
                           << "Plain";
    QTest::newRow("a comma") << "Smith, Jo"
                             << "\"Smith, Jo\""
                             << "Smith, Jo"
                             << "Smith, Jo";
    QTest::newRow("a semicolon") << "a;b"
                                 << "a;b"
                                 << "\"a;b\""
                                 << "a;b";
    QTest::newRow("a tab") << "a\tb"
                           << "a\tb"
                           << "a\tb"
                           << "\"a\tb\"";
    // Inner quotes are doubled and the whole field is wrapped, so the text ends in three quotes:
    // two for the inner one and one to close.
    QTest::newRow("a quote") << "say \"hi\""
                             << "\"say \"\"hi\"\"\""
                             << "\"say \"\"hi\"\"\""
                             << "\"say \"\"hi\"\"\"";
    QTest::newRow("a line break") << "two\nlines"
                                  << "\"two\nlines\""
                                  << "\"two\nlines\""
                                  << "\"two\nlines\"";
    QTest::newRow("a carriage return") << "a\rb"
                                       << "\"a\rb\""
                                       << "\"a\rb\""
                                       << "\"a\rb\"";
}

// A field is quoted when it holds the table's own separator, a quote or a line break, and only then.
void TestCsvExport::quotingFollowsTheSeparator() {
    QFETCH(QString, text);
    QFETCH(QString, comma);
    QFETCH(QString, semicolon);
    QFETCH(QString, tab);
    QCOMPARE(CsvExport::field(text, u','), comma);
    QCOMPARE(CsvExport::field(text, u';'), semicolon);
    QCOMPARE(CsvExport::field(text, u'\t'), tab);
}

// Rows with an error fill the later columns with placeholders, as the test stops before it
// compares them.
void TestCsvExport::exportOptionsOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error"); // empty when the line is an export
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("output");
    QTest::addColumn<ExportOptions>("chosen");

    // The first row fixes what no options mean: comma, no mark, all grades. The row with repeated
    // options ends on the same choices and is compared with this default.
    const ExportOptions old; // the table as it has always been written
    QTest::newRow("no options: the table as before")
        << QStringList{"q", "--export-csv", "a.grd", "a.csv"} << QString() << "a.grd"
        << "a.csv" << options(Separator::Comma, false, Columns::Grades);
    QTest::newRow("options before the files")
        << QStringList{"q",         "--export-csv", "--separator", "semicolon", "--bom",
                       "--columns", "averages",     "a.grd",       "a.csv"}
        << QString() << "a.grd"
        << "a.csv" << options(Separator::Semicolon, true, Columns::Averages);
    QTest::newRow("options after the files, with =")
        << QStringList{"q", "--export-csv", "a.grd", "-", "--separator=tab", "--columns=names"} << QString()
        << "a.grd"
        << "-" << options(Separator::Tab, false, Columns::Names);
    QTest::newRow("an option before --export-csv")
        << QStringList{"q", "--bom", "--export-csv", "a.grd", "a.csv"} << QString() << "a.grd"
        << "a.csv" << options(Separator::Comma, true, Columns::Grades);
    // Options may stand between the files. The separator ends as comma and the mark as off, since
    // the later word replaces the earlier one.
    QTest::newRow("the last of a repeated option counts")
        << QStringList{"q",   "--export-csv", "--bom",    "a.grd",       "--separator",
                       "tab", "a.csv",        "--no-bom", "--separator", "comma"}
        << QString() << "a.grd"
        << "a.csv" << old;
    // Behind "--" both names are taken as files although they look like options, and the second is
    // even a real one.
    QTest::newRow("file names after --")
        << QStringList{"q", "--export-csv", "--separator", "tab", "--", "--bom.grd", "--columns"} << QString()
        << "--bom.grd"
        << "--columns" << options(Separator::Tab, false, Columns::Grades);
    // Within an export a single dash does not start an option, so this is the class file and the
    // lone "-" is the output.
    QTest::newRow("a file name with one dash")
        << QStringList{"q", "--export-csv", "-class.grd", "-"} << QString() << "-class.grd"
        << "-" << old;

    QTest::newRow("unknown separator")
        << QStringList{"q", "--export-csv", "--separator", "pipe", "a.grd", "a.csv"}
        << "--separator does not take \"pipe\"; use comma, semicolon or tab." << QString() << QString()
        << old;
    // The words are matched with their case, so TAB is refused and quoted back as it was typed.
    QTest::newRow("separator in capitals")
        << QStringList{"q", "--export-csv", "a.grd", "a.csv", "--separator=TAB"}
        << "--separator does not take \"TAB\"; use comma, semicolon or tab." << QString() << QString() << old;
    QTest::newRow("separator without its value")
        << QStringList{"q", "--export-csv", "a.grd", "a.csv", "--separator"}
        << "--separator needs a value: comma, semicolon or tab." << QString() << QString() << old;
    QTest::newRow("unknown columns") << QStringList{"q", "--export-csv", "--columns", "all", "a.grd", "a.csv"}
                                     << "--columns does not take \"all\"; use names, averages or grades."
                                     << QString() << QString() << old;
    QTest::newRow("unknown option among the export's")
        << QStringList{"q", "--export-csv", "--tab", "a.grd", "a.csv"} << "Unknown option --tab." << QString()
        << QString() << old;
    // The value is a good one; the error is that nothing on the line asks for an export.
    QTest::newRow("export option without --export-csv")
        << QStringList{"q", "--separator=tab", "a.grd"}
        << "--separator is an option of --export-csv CLASS.grd OUT.csv." << QString() << QString() << old;
    QTest::newRow("three files") << QStringList{"q", "--export-csv", "--bom", "a.grd", "b.grd", "a.csv"}
                                 << "--export-csv needs a class file and a CSV file name." << QString()
                                 << QString() << old;
}

void TestCsvExport::exportOptionsOnTheCommandLine() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    QFETCH(QString, file);
    QFETCH(QString, output);
    QFETCH(ExportOptions, chosen);
    const CommandLine line = CommandLine::parse(args);
    // Compared in full, so a change of wording must be made in the table too. For valid lines it
    // must be empty.
    QCOMPARE(line.error(), error);
    QCOMPARE(int(line.action()),
             int(error.isEmpty() ? CommandLine::Action::ExportCsv : CommandLine::Action::Error));
    // After an error the file, output and options are not compared.
    if (!error.isEmpty())
        return;
    QCOMPARE(line.file(), file);
    QCOMPARE(line.output(), output);
    QVERIFY(line.exportOptions() == chosen);
}

// The last export's choices come back from the settings; missing or damaged ones read as the choices for
// spreadsheets.
void TestCsvExport::storedChoices() {
    // Must open the same settings as ExportOptionsStore, because the removed and damaged values
    // below are meant for its read().
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    // Takes away the whole group, so the first read() finds no value from an earlier run.
    settings.remove(QStringLiteral("Export"));
    settings.sync();
    QVERIFY(ExportOptionsStore::read() == ExportOptions::forSpreadsheets());
    for (const Separator separator : {Separator::Comma, Separator::Semicolon, Separator::Tab})
        for (const bool mark : {false, true})
            for (const Columns columns : {Columns::Names, Columns::Averages, Columns::Grades}) {
                // Each write() must replace all three values; one left from the round before would
                // show in the comparison.
                ExportOptionsStore::write(options(separator, mark, columns));
                QVERIFY(ExportOptionsStore::read() == options(separator, mark, columns));
            }
    settings.sync();
    // None of the three values is a valid choice: "pipe" is no separator, "perhaps" no yes or no,
    // and 7 no column word.
    settings.setValue(QStringLiteral("Export/separator"), QStringLiteral("pipe"));
    settings.setValue(QStringLiteral("Export/byte order mark"), QStringLiteral("perhaps"));
    settings.setValue(QStringLiteral("Export/columns"), 7);
    // Writes the damaged values out before read() looks for them.
    settings.sync();
    QVERIFY(ExportOptionsStore::read() == ExportOptions::forSpreadsheets());
}

// A QCoreApplication is enough, since lines that ask for a window are parsed here but no window is
// opened.
QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
