// Save and Export under a file-size limit (RLIMIT_FSIZE, as quotas and some shared folders impose), each in
// a child process set up as the program sets up its own: the write fails with "File too large" and is
// reported like a full disk, the process lives on with the edit still unsaved, and the file on disk is
// untouched. Without that set-up SIGXFSZ kills the child, which shows the limit really is reached.
#include "core/session/processsetup.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/documentfixture.h"
#include "gui/grades/exporttesthelp.h"
#include "testutil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace Fixtures;
using namespace TestUtil;

namespace {

constexpr rlim_t Limit = 1000; // bytes; the class file is larger, so the write fails part-way

const char* const ChildOption = "--child";

// The child: "--child save|export CLASS OUT setup|bare". Opens CLASS, edits it and saves it (or exports
// it to OUT) under the limit, then prints what the message box said and whether the edit is unsaved.
int runChild(int argc, char* argv[]) {
    const QString action = QString::fromLocal8Bit(argv[2]);
    const QString classPath = QString::fromLocal8Bit(argv[3]);
    const QString out = QString::fromLocal8Bit(argv[4]);
    if (qstrcmp(argv[5], "setup") == 0)
        ProcessSetup::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    MainWindow w;
    w.openFromCommandLine(classPath);
    replaceClass(w.session(), [](Gradebook& b) { b.studentNames[0] = QStringLiteral("Edited, Name"); });
    markEdited(w.session());

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit previous = limit;
    limit.rlim_cur = Limit;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    std::shared_ptr<SeenBox> box;
    std::shared_ptr<SeenChooser> chooser;
    if (action == u"save") {
        box = answerMessageBox(QMessageBox::Ok);
        w.commandSave();
    } else {
        // The table as before; "Replace?" for the earlier table is answered Yes; then comes the failure.
        ExportTestHelp::answerExportOptions(ExportOptions());
        chooser = answerFileDialog(out);
        auto replace =
            answerMessageBox(QMessageBox::Yes, [&box] { box = answerMessageBox(QMessageBox::Ok); });
        w.exportItem()->trigger();
        if (!replace->seen || !box)
            return 5;
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    std::printf("%s\nunsaved=%d\n", box->text.toUtf8().constData(), int(w.session().hasUnsavedChanges()));
    std::fflush(stdout);
    w.session().markSaved();
    return chooser && !chooser->seen ? 4 : 0;
}

} // namespace

class TestFileSizeLimit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { storeCompleteProfile(); }

    void writeUnderALimitIsReported_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("setUp"); // whether the child sets itself up as the program does
        QTest::newRow("Save") << QStringLiteral("save") << true;
        QTest::newRow("Export") << QStringLiteral("export") << true;
        QTest::newRow("Save, without the program's set-up") << QStringLiteral("save") << false;
    }
    void writeUnderALimitIsReported() {
        QFETCH(QString, action);
        QFETCH(bool, setUp);
        QTemporaryDir folder;
        const QString classPath = folder.filePath(QStringLiteral("science.grd"));
        QVERIFY(QFile::copy(QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd"), classPath));
        QFile::setPermissions(classPath, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray classBefore = fileBytes(classPath);
        QVERIFY(classBefore.size() > qsizetype(Limit));
        const QString out = folder.filePath(QStringLiteral("science.csv"));
        {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier table\r\n");
        }
        const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(ChildOption), action, classPath, out,
                            setUp ? QStringLiteral("setup") : QStringLiteral("bare")});
        child.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); }); // as a fresh process has it
        child.start();
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(120000));
        const QString said = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(fileBytes(classPath), classBefore);
        QCOMPARE(fileBytes(out), QByteArray("earlier table\r\n"));
        if (!setUp) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.exitCode(), SIGXFSZ);
            return;
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString written = action == u"save" ? classPath : out;
        QCOMPARE(said, QStringLiteral("Unable to SAVE this file. %1 (%2)\nunsaved=1\n")
                           .arg(QString::fromLocal8Bit(strerror(EFBIG)), QDir::toNativeSeparators(written)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    }
};

int main(int argc, char* argv[]) {
    if (argc == 6 && qstrcmp(argv[1], ChildOption) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestFileSizeLimit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesizelimit.moc"
