// The real quillory program run as a child process: the export never replaces the class it reads, nor a
// pipe, "-" writes the table to standard output, its options reach the table while the table without them
// stays as it always was, a file-size limit is reported instead of killing the program, the paths that
// need no window work with no display at all, and a class named for the window is held by its lock.
#include "core/grades/averages.h"
#include "core/grades/csvexport.h"
#include "core/grades/exportoptions.h"
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/session/documentlock.h"
#include "fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Fixtures::fileBytes;
using Fixtures::fixture;

// Runs the built program as a child and judges it by what a calling script would see: how it
// ended, its exit code, its two output streams and the files it leaves. Each test after
// initTestCase builds its arguments and passes them to runProgram with the environment from
// noDisplay, then checks the Run that comes back. Where a table is expected, it is compared with a
// stored fixture, with literal bytes or with what CsvExport makes in the test's own process from
// the same class.
Q_DECLARE_METATYPE(ExportOptions)

namespace {

// The defaults describe a failure, so a run that never started or never finished cannot be taken
// for exit code 0.
struct Run {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QString err;
};

// Runs the program with args in folder; fileSizeLimit >= 0 sets RLIMIT_FSIZE in the child, whose SIGXFSZ is
// put back to the default first, so only the program itself can be what ignores it.
Run runProgram(const QStringList& args, const QString& folder, const QProcessEnvironment& env,
               long fileSizeLimit = -1) {
    QProcess process;
    process.setProgram(QStringLiteral(QUILLORY_BINARY));
    process.setArguments(args);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(env);
    // The modifier runs in the child between fork and exec: the program inherits the signal
    // setting and the limit, while the test process keeps its own.
    process.setChildProcessModifier([fileSizeLimit] {
        // An ignored signal stays ignored across exec, so a test started with SIGXFSZ ignored
        // would otherwise pass that on to the program.
        std::signal(SIGXFSZ, SIG_DFL);
        if (fileSizeLimit >= 0) {
            rlimit limit{};
            // Read first so that the hard limit is kept; only the soft one is lowered.
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    process.start();
    Run run;
    // Two minutes at most, so a program that blocks becomes a failed test and not a test run that
    // hangs.
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed child to be gone before the QProcess is destroyed.
        process.waitForFinished();
        run.err = QStringLiteral("the program did not finish");
        return run;
    }
    run.status = process.exitStatus();
    run.code = process.exitCode();
    // Standard output stays as bytes because tables are compared byte for byte. Standard error is
    // decoded in the local encoding, as the expected strerror text is.
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The test's environment without any display: no platform named, no X server, no Wayland.
QProcessEnvironment noDisplay() {
    // Starts from the full environment and takes out only what names a display, so the program
    // otherwise runs as the test does.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A value such as "offscreen" would give the program a platform that works without a display
    // and hide what is tested here.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// A home of its own for a window run as a child: a complete profile (so that no profile board comes first),
// no copies kept from an earlier run, and the offscreen platform, named by the child's own arguments.
QProcessEnvironment windowHome(const QString& home) {
    QDir(home).mkpath(QStringLiteral("config/Quilly"));
    QDir(home).mkpath(QStringLiteral("data"));
    QDir(home).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile profile(home + QStringLiteral("/config/Quilly/Quilly.conf"));
    if (profile.open(QIODevice::WriteOnly))
        profile.write("[User]\nschool=Lincoln\nteacher=Rivera\ngrade%20level=7\nsubject=Math\n");
    QProcessEnvironment env = noDisplay();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    return env;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir exportDir; // the tables of the export's options, apart from the files the tests above list
    // The class that most tests export, and its bytes as they were before the first run; comparing
    // the two later shows that an export did not touch its source.
    QString classPath;
    QByteArray classBytes;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // A program that was not built fails here once, with a clear cause, instead of in every
        // test.
        QVERIFY(QFileInfo(QStringLiteral(QUILLORY_BINARY)).isExecutable());
        classPath = dir.filePath(QStringLiteral("self.grd"));
        QVERIFY(QFile::copy(QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd"), classPath));
        // A copy takes over the permissions of its source, which may be read-only. With writing
        // allowed, an unchanged class is the program's doing and not that of the file system.
        QFile::setPermissions(classPath, QFile::ReadOwner | QFile::WriteOwner);
        classBytes = fileBytes(classPath);
        // An empty baseline would make the later comparisons worthless.
        QVERIFY(!classBytes.isEmpty());
        QVERIFY(
            QFile::copy(fixture(QStringLiteral("export-class.grd")), exportDir.filePath("export-class.grd")));
    }

    // Without the export's options, or with the ones that name the old choices, the table is byte for byte
    // the one written before the options existed (kept as a fixture), so scripts that read it go on working.
    void defaultTableIsUnchanged_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::newRow("to a file") << QStringList{} << "old.csv";
        QTest::newRow("to standard output") << QStringList{} << "-";
        QTest::newRow("the old choices named")
            << QStringList{"--separator", "comma", "--no-bom", "--columns", "grades"} << "named.csv";
    }
    void defaultTableIsUnchanged() {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        // The options come after the two file names here; optionsReachTheTable puts them in other
        // places.
        const Run run = runProgram(QStringList{"--export-csv", "export-class.grd", output} + options,
                                   exportDir.path(), noDisplay());
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // Relative names are resolved in the child's working folder, so the table is looked for in
        // exportDir.
        const QByteArray table = output == u"-" ? run.out : fileBytes(exportDir.filePath(output));
        QCOMPARE(table, Fixtures::readFixture(QStringLiteral("export-class-default.csv")));
    }

    void optionsReachTheTable_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        // The column holds the options themselves, which QTest can store because of the metatype
        // declared at the top.
        QTest::addColumn<ExportOptions>("chosen");
        ExportOptions semicolon;
        semicolon.separator = ExportOptions::Separator::Semicolon;
        semicolon.byteOrderMark = true;
        semicolon.columns = ExportOptions::Columns::Averages;
        // The mark is left at its default here; the test takes the expected value from the same
        // object.
        ExportOptions tab;
        tab.separator = ExportOptions::Separator::Tab;
        tab.columns = ExportOptions::Columns::Names;
        // The options stand between --export-csv and its files, each with its value as a separate
        // argument.
        QTest::newRow("semicolon, mark, averages, to standard output")
            << QStringList{"--export-csv", "--separator", "semicolon",        "--bom",
                           "--columns",    "averages",    "export-class.grd", "-"}
            << "-" << semicolon;
        // The other spelling, --name=value, with one option ahead of --export-csv and one after
        // the file names.
        QTest::newRow("tab, names, to a file")
            << QStringList{"--columns=names", "--export-csv", "export-class.grd", "names.tsv",
                           "--separator=tab"}
            << "names.tsv" << tab;
    }
    void optionsReachTheTable() {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        QFETCH(ExportOptions, chosen);
        const Run run = runProgram(args, exportDir.path(), noDisplay());
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const QByteArray table = output == u"-" ? run.out : fileBytes(exportDir.filePath(output));
        QCOMPARE(table.startsWith("\xEF\xBB\xBF"), chosen.byteOrderMark);
        Gradebook book;
        QString error;
        QVERIFY(readGradeRecords(fileBytes(exportDir.filePath("export-class.grd")), book, error));
        // Expected and actual table come from the same code, so this shows that the options
        // arrive, not that the layout is right; the stored table in defaultTableIsUnchanged pins
        // the layout for the default choices.
        QCOMPARE(table, CsvExport::classTable(book, DecimalStyle, chosen));
    }

    void exportOverTheClassItselfIsRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("the same name") << QStringLiteral("self.grd");
        QTest::newRow("through a link") << QStringLiteral("link.csv");
        QTest::newRow("a second hard link") << QStringLiteral("hard.csv");
    }
    void exportOverTheClassItselfIsRefused() {
        QFETCH(QString, target);
        // The function runs once for each row, and neither kind of link can be made while its name
        // is taken by the run before.
        QFile::remove(dir.filePath(QStringLiteral("link.csv")));
        QFile::remove(dir.filePath(QStringLiteral("hard.csv")));
        // The link's target is relative and is resolved from the folder of the link, so it points
        // to the class in dir.
        QVERIFY(QFile::link(QStringLiteral("self.grd"), dir.filePath(QStringLiteral("link.csv"))));
        // QFile::link makes symbolic links, hence the system call. A hard link has no target to
        // follow: its path differs from the class's, and only the identity of the file shows that
        // they are the same.
        QCOMPARE(::link(QFile::encodeName(classPath).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("hard.csv"))).constData()),
                 0);

        const Run run = runProgram({QStringLiteral("--export-csv"), QStringLiteral("self.grd"), target},
                                   dir.path(), noDisplay());
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 1);
        // The message names the target as it was typed, not the class behind the link.
        QVERIFY2(run.err.startsWith(QStringLiteral("quillory: ") + target +
                                    QStringLiteral(" is the class being exported;")),
                 qPrintable(run.err));
        QCOMPARE(fileBytes(classPath), classBytes);
        // Putting a new file in place of the name would have left the class whole but turned the
        // link into a plain file.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link.csv"))).isSymLink());
        // The exact list also shows that no temporary file stayed behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"hard.csv", "link.csv", "self.grd"}));
    }

    // A pipe with no reader would block a writer that opened it; the export refuses it without opening it,
    // and it stays a pipe.
    void exportOntoAPipeIsRefusedWithoutBlocking() {
        const QString pipe = dir.filePath(QStringLiteral("table.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // An export that did open the pipe would wait for a reader until runProgram gives up, and
        // the code would then be -1, not 1.
        const Run run = runProgram({QStringLiteral("--export-csv"), QStringLiteral("self.grd"), pipe},
                                   dir.path(), noDisplay());
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(QStringLiteral("is a pipe, not a file")), qPrintable(run.err));
        struct stat status {};
        // lstat looks at the name itself; the pipe must not have been replaced by a file.
        QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        // Removed so that the tests after this one do not find a pipe in the shared folder.
        QFile::remove(pipe);
        QCOMPARE(fileBytes(classPath), classBytes);
    }

    void dashWritesTheTableToStandardOutput() {
        const Run run =
            runProgram({QStringLiteral("--export-csv"), QStringLiteral("self.grd"), QStringLiteral("-")},
                       dir.path(), noDisplay());
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        Gradebook book;
        QString error;
        QVERIFY(readGradeRecords(classBytes, book, error));
        QCOMPARE(run.out, CsvExport::classTable(book, DecimalStyle));
        // The dash must not have been taken for a file name as well.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("-"))));
        QCOMPARE(fileBytes(classPath), classBytes);
    }

    // A class whose names a spreadsheet would run as formulas: they come out as texts, the grades as numbers.
    void exportedNamesAreNoFormulas() {
        Gradebook book;
        book.giveFullShape();
        book.studentCount = 2;
        book.studentNames[0] = QStringLiteral("=cmd|' /C calc'!A0");
        book.studentNames[1] = QStringLiteral("@SUM(A1)");
        // One kind of work carries the whole weight and has one grade, so its average and the
        // grand average both equal that grade: -5 for the first student and 90 for the second.
        book.weights[1] = QStringLiteral("100");
        book.gradeCounts[1] = 1;
        book.grades(1, 1, 0) = QStringLiteral("-5");
        book.grades(1, 1, 1) = QStringLiteral("90");
        QByteArray bytes;
        QString error;
        QVERIFY(writeGradeRecords(book, bytes, error));
        const QString hostile = dir.filePath(QStringLiteral("hostile.grd"));
        QFile file(hostile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        // Closing writes out what is still buffered; the child opens the file by name and must
        // find all of it.
        file.close();

        const Run run = runProgram({QStringLiteral("--export-csv"), hostile, QStringLiteral("-")}, dir.path(),
                                   noDisplay());
        QCOMPARE(run.code, 0);
        // Both names get an apostrophe in front. The grade -5 also starts with a character that
        // can begin a formula, but it is a number and stays bare.
        QCOMPARE(run.out, QByteArray("Student,Homework 1,Homework average,Grand average\r\n"
                                     "'=cmd|' /C calc'!A0,-5,-5,-5\r\n"
                                     "'@SUM(A1),90,90,90\r\n"));
    }

    // Under a file-size limit the write fails with "File too large": reported like a full disk, the
    // program not killed by SIGXFSZ, the existing table untouched and no temporary file left.
    void exportUnderAFileSizeLimitIsReported() {
        const QString out = dir.filePath(QStringLiteral("limited.csv"));
        {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // These 15 bytes are written by the test process, which has no limit set; only the
            // child gets the 64 bytes.
            file.write("earlier table\r\n");
        }
        // The list is taken now and not spelled out, because earlier tests leave files such as
        // hostile.grd in the folder.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // The limit of 64 bytes applies to files and not to pipes, so the program can still report
        // the failure on standard error.
        const Run run = runProgram({QStringLiteral("--export-csv"), QStringLiteral("self.grd"), out},
                                   dir.path(), noDisplay(), 64);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 1);
        // The path appears twice. The reason is taken from strerror, so the system's wording is
        // not fixed here.
        QCOMPARE(run.err, QStringLiteral("quillory: cannot write %1: %2 (%1)\n")
                              .arg(QDir::toNativeSeparators(out), QString::fromLocal8Bit(strerror(EFBIG))));
        QCOMPARE(fileBytes(out), QByteArray("earlier table\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(fileBytes(classPath), classBytes);
    }

    void consoleWorkNeedsNoDisplay_data() {
        QTest::addColumn<QStringList>("args");
        // In these rows 2 stands for a command line that cannot be understood, 1 for a window that
        // cannot be shown and 0 for success.
        QTest::addColumn<int>("code");
        // An empty text in either of the next two columns is stricter than a start: the test then
        // wants that stream to be empty.
        QTest::addColumn<QString>("output"); // the start of standard output
        QTest::addColumn<QString>("error");  // the start of standard error

        QTest::newRow("unknown option") << QStringList{"-x"} << 2 << QString()
                                        << "quillory: Unknown option -x.\nTry 'quillory --help'.\n";
        QTest::newRow("unknown long option")
            << QStringList{"--frobnicate"} << 2 << QString() << "quillory: Unknown option --frobnicate.";
        QTest::newRow("two files") << QStringList{"a.grd", "b.grd"} << 2 << QString()
                                   << "quillory: Only one file can be opened at a time.";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: quillory [FILE]\n" << QString();
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage: quillory [FILE]\n" << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Quillory " << QString();
        // The option's value must be skipped along with it, or "fusion" would be taken for a file
        // to open.
        QTest::newRow("help after a window system option")
            << QStringList{"-style", "fusion", "--help"} << 0 << "Usage: quillory [FILE]\n"
            << QString();
        QTest::newRow("export") << QStringList{"--export-csv", "self.grd", "nodisplay.csv"} << 0 << QString()
                                << QString();
        QTest::newRow("export with an unknown separator")
            << QStringList{"--export-csv", "self.grd", "bad.csv", "--separator", "pipe"} << 2 << QString()
            << "quillory: --separator does not take \"pipe\"; use comma, semicolon or tab.\nTry 'quillory "
               "--help'.\n";
        QTest::newRow("export with --columns missing its value")
            << QStringList{"--export-csv", "self.grd", "bad.csv", "--columns"} << 2 << QString()
            << "quillory: --columns needs a value: names, averages or grades.\n";
        // Two file names without --export-csv are an error too, but the message has to name the
        // stray option.
        QTest::newRow("an export option without --export-csv")
            << QStringList{"--bom", "self.grd", "bad.csv"} << 2 << QString()
            << "quillory: --bom is an option of --export-csv CLASS.grd OUT.csv.\n";
        QTest::newRow("export without its files")
            << QStringList{"--export-csv", "self.grd"} << 2 << QString()
            << "quillory: --export-csv needs a class file and a CSV file name.";
        // The window itself needs a display: said in a sentence, not by an abort in the windowing library.
        QTest::newRow("window without a display")
            << QStringList{} << 1 << QString() << "quillory: There is no display to show the window on";
        QTest::newRow("file without a display") << QStringList{"self.grd"} << 1 << QString()
                                                << "quillory: There is no display to show the window on";
    }
    void consoleWorkNeedsNoDisplay() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const Run run = runProgram(args, dir.path(), noDisplay());
        QCOMPARE(run.status, QProcess::NormalExit); // an abort for want of a platform plugin is a crash
        QCOMPARE(run.code, code);
        QVERIFY2(QString::fromUtf8(run.out).startsWith(output), run.out.constData());
        if (output.isEmpty())
            QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(error), qPrintable(run.err));
        if (error.isEmpty())
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // Checked after each row: a command line refused with code 2 must not have created its
        // output file.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("bad.csv"))));
        // Success in silence would also fit a program that did nothing, so the export row has to
        // show its table.
        if (args.contains(QStringLiteral("nodisplay.csv")))
            QVERIFY(fileBytes(dir.filePath(QStringLiteral("nodisplay.csv"))).startsWith("Student,"));
    }

    // The class named for the window is locked from the program's first moments, before its window
    // system is up: the lock names the program's process and the program, so another Quillory finds the
    // class held instead of taking the lock for one left behind. Once the program is gone, the lock it
    // left is taken over.
    // With two cores the program starts on the class only once its application object exists.
    void namedClassIsHeldWhileTheWindowRuns_data() {
        QTest::addColumn<QStringList>("args"); // "CLASS" stands for the class's file
        QTest::addColumn<int>("cores");        // the cores the program may run on; 0 for all
        QTest::newRow("window system option first") << QStringList{"-platform", "offscreen", "CLASS"} << 0;
        QTest::newRow("window system option last") << QStringList{"CLASS", "-platform", "offscreen"} << 0;
        QTest::newRow("two cores") << QStringList{"-platform", "offscreen", "CLASS"} << 2;
    }
    void namedClassIsHeldWhileTheWindowRuns() {
        QFETCH(QStringList, args);
        QFETCH(int, cores);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("held.grd"));
        QVERIFY(QFile::copy(classPath, path));
        args.replaceInStrings(QStringLiteral("CLASS"), QStringLiteral("held.grd"));
        QProcess window;
        window.setProgram(QStringLiteral(QUILLORY_BINARY));
        window.setArguments(args);
        window.setWorkingDirectory(folder.path());
        window.setProcessEnvironment(windowHome(folder.filePath(QStringLiteral("home"))));
        window.setChildProcessModifier([cores] {
            // The first of the cores this test may use.
            cpu_set_t allowed;
            cpu_set_t set;
            CPU_ZERO(&set);
            if (cores == 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
                return;
            for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < cores; ++cpu)
                if (CPU_ISSET(cpu, &allowed)) {
                    CPU_SET(cpu, &set);
                    ++kept;
                }
            sched_setaffinity(0, sizeof set, &set);
        });
        window.start();
        QVERIFY(window.waitForStarted());
        const auto stop = qScopeGuard([&window] {
            window.terminate();
            if (!window.waitForFinished(10000))
                window.kill();
            window.waitForFinished();
        });

        QLockFile lock(DocumentLock::lockPathOf(path));
        qint64 pid = 0;
        QString host;
        QString program;
        QTRY_VERIFY_WITH_TIMEOUT(lock.getLockInfo(&pid, &host, &program) && pid == window.processId(), 20000);
        QCOMPARE(program, QFileInfo(QStringLiteral(QUILLORY_BINARY)).fileName());
        DocumentLock other(path);
        QCOMPARE(other.tryLock(), DocumentLock::Held);
        QCOMPARE(other.holder().pid, window.processId());
        QVERIFY(other.holder().onThisHost);
        QCOMPARE(window.state(), QProcess::Running);

        window.kill(); // gone without a word, as after a crash
        QVERIFY(window.waitForFinished());
        QCOMPARE(other.tryLock(), DocumentLock::Taken);
        other.release();
    }
};

// The test process itself gets no GUI application, so it too runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
