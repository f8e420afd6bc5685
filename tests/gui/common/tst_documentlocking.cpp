// Document locks through the real main window: a class that another live program holds opens read-only (or
// not at all), Save and Backup of it are refused, a lock left by a program that is gone is taken over, and
// Close gives the lock back.

#include "core/grades/classdocument.h"
#include "core/session/documentlock.h"
#include "core/session/session.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

#include "childprocess.h"
#include "fixtures.h"
#include "testutil.h"

using namespace TestUtil;

namespace {

using Fixtures::fileBytes;

struct Asked {
    int times = 0;
    QString text;
};

// Answers the next message box with the button of that object name (or a standard button's text).
std::shared_ptr<Asked> answerWith(const QString& button, int timeoutMs = 5000) {
    auto asked = std::make_shared<Asked>();
    whenModal<QMessageBox>(
        [asked, button](QMessageBox* box) {
            ++asked->times;
            asked->text = box->text();
            QAbstractButton* chosen = box->findChild<QPushButton*>(button);
            if (!chosen)
                for (QAbstractButton* b : box->buttons())
                    if (b->text().remove(u'&') == button)
                        chosen = b;
            if (chosen)
                chosen->click();
            else
                box->reject();
        },
        timeoutMs);
    return asked;
}

} // namespace

class TestDocumentLocking : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path_;

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
    }

    void init() {
        path_ = dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".grd"));
        QFile::remove(path_);
        QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("editgrid-class.grd")), path_));
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Opened read-only beside a live holder: the caption says so, Save and Backup are refused naming the
    // holder, the teacher's file keeps its bytes, and everything else works.
    void heldByALiveProgramOpensReadOnly() {
        ChildProcess holder;
        QVERIFY(holder.start({QStringLiteral("--hold-lock"), path_}));
        QCOMPARE(holder.firstLine(), QStringLiteral("held"));
        const QByteArray before = fileBytes(path_);

        MainWindow w;
        const auto asked = answerWith(QStringLiteral("cmdreadonly"));
        w.openFromCommandLine(path_);
        QCOMPARE(asked->times, 1);
        QVERIFY2(asked->text.startsWith(
                     QStringLiteral("heldByALiveProgramOpensReadOnly.grd is open in Quillory by ")),
                 qPrintable(asked->text));
        QVERIFY(w.screens().find<EditGridScreen>());
        QVERIFY(w.windowTitle().endsWith(QStringLiteral("heldByALiveProgramOpensReadOnly.grd (read-only)")));
        QVERIFY(w.session().isReadOnly());

        QVERIFY(w.session().classDocument().setGrade(1, 1, 0, QStringLiteral("12")));
        const auto refusedSave = answerWith(QStringLiteral("Cancel"));
        w.commandSave();
        QCOMPARE(refusedSave->times, 1);
        QVERIFY(refusedSave->text.startsWith(asked->text));
        QVERIFY(refusedSave->text.contains(QStringLiteral("Save As")));
        const auto refusedBackup = answerWith(QStringLiteral("Cancel"));
        w.commandBackup();
        QCOMPARE(refusedBackup->times, 1);
        QCOMPARE(fileBytes(path_), before);
        QVERIFY(w.session().hasUnsavedChanges());

        // Save As from the refusal writes a copy elsewhere.
        const QString copy = dir_.filePath(QStringLiteral("held-copy.grd"));
        QFile::remove(copy);
        answerWith(QStringLiteral("cmdsaveas"));
        answerFileDialog(copy);
        w.commandSave();
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(copy); }, 5000));
        QVERIFY(fileBytes(copy).contains("\"12\""));
        QCOMPARE(fileBytes(path_), before);

        w.session().markSaved();
        w.commandClose();
        // The holder's lock is the holder's: closing the read-only class leaves it.
        QVERIFY(QFile::exists(DocumentLock::lockPathOf(path_)));
    }

    // Cancel opens nothing.
    void cancelOpensNothing() {
        ChildProcess holder;
        QVERIFY(holder.start({QStringLiteral("--hold-lock"), path_}));
        QCOMPARE(holder.firstLine(), QStringLiteral("held"));
        MainWindow w;
        const auto asked = answerWith(QStringLiteral("cmdcancel"));
        w.openFromCommandLine(path_);
        QCOMPARE(asked->times, 1);
        QVERIFY(!w.screens().find<EditGridScreen>());
        QVERIFY(!w.session().book().isFullShape());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        QVERIFY(!w.isBusy());
    }

    // A lock whose program was killed is taken over without a word; Close gives it back.
    void lockOfAProgramThatIsGoneIsTakenOver() {
        ChildProcess holder;
        QVERIFY(holder.start({QStringLiteral("--hold-lock"), path_}));
        QCOMPARE(holder.firstLine(), QStringLiteral("held"));
        holder.kill();
        QVERIFY(QFile::exists(DocumentLock::lockPathOf(path_)));

        MainWindow w;
        const auto asked = answerWith(QStringLiteral("cmdcancel"), 300);
        w.openFromCommandLine(path_);
        QTest::qWait(400);
        QCOMPARE(asked->times, 0);
        QVERIFY(w.screens().find<EditGridScreen>());
        QVERIFY(!w.session().isReadOnly());
        QVERIFY(w.session().hasDocumentLock());
        QVERIFY(QFile::exists(DocumentLock::lockPathOf(path_)));
        w.commandClose();
        QVERIFY(!QFile::exists(DocumentLock::lockPathOf(path_)));
    }

    // A class opened normally holds its lock until Close; saving it changes nothing about the lock.
    void openHoldsTheLockUntilClose() {
        MainWindow w;
        w.openFromCommandLine(path_);
        QVERIFY(w.screens().find<EditGridScreen>());
        QVERIFY(QFile::exists(DocumentLock::lockPathOf(path_)));
        QVERIFY(w.session().classDocument().setGrade(1, 1, 0, QStringLiteral("55")));
        w.commandSave();
        QVERIFY(!w.session().hasUnsavedChanges());
        QVERIFY(QFile::exists(DocumentLock::lockPathOf(path_)));
        // Another program meets the lock.
        ChildProcess other;
        QVERIFY(other.start({QStringLiteral("--hold-lock"), path_}));
        QCOMPARE(other.firstLine(), QStringLiteral("refused"));
        other.finish();
        w.commandClose();
        QVERIFY(!QFile::exists(DocumentLock::lockPathOf(path_)));
    }
};

// Helper mode: "--hold-lock DOCUMENT" takes the lock of DOCUMENT, prints "held" (or "refused" when another
// program holds it) and keeps it until its standard input closes or it is killed.
int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        DocumentLock lock(app.arguments().at(2));
        const auto outcome = lock.tryLock();
        std::printf("%s\n", outcome == DocumentLock::Taken ? "held" : "refused");
        ChildProcess::waitForParent();
        return 0;
    }
    QApplication app(argc, argv);
    TestDocumentLocking test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentlocking.moc"
