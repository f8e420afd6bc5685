// Recovery after a crash through the real program: a child process opens a class, changes a grade, lets its
// recovery copy be written and is killed with SIGKILL; a new main window then offers the change back.

#include "core/grades/gradefile.h"
#include "core/session/documentlock.h"
#include "core/session/recoverykeeper.h"
#include "core/session/recoverystore.h"
#include "core/session/session.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"

#include <QAccessible>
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

// What the recovery question showed, and the button it was answered with (by object name).
struct Asked {
    int times = 0;
    QString text;
};

std::shared_ptr<Asked> answerRecovery(const QString& button) {
    auto asked = std::make_shared<Asked>();
    whenModal<QMessageBox>([asked, button](QMessageBox* box) {
        ++asked->times;
        asked->text = box->text();
        if (auto* b = box->findChild<QPushButton*>(button))
            b->click();
        else
            box->reject();
    });
    return asked;
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString classPath_;

    // A child opens the class, changes grade 1 of category 1 of the first student to grade and is killed
    // once its recovery copy is written.
    bool crashAfterChange(const QString& grade) {
        ChildProcess child;
        if (!child.start({QStringLiteral("--change-and-crash"), classPath_, grade}))
            return false;
        const QString line = child.firstLine();
        if (line != u"kept") {
            qWarning("%s", qPrintable(line));
            return false;
        }
        child.kill();
        return true;
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
    }

    void init() {
        QDir(RecoveryStore().folder()).removeRecursively();
        classPath_ =
            dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".grd"));
        QFile::remove(classPath_);
        QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("editgrid-class.grd")), classPath_));
        QFile::setPermissions(classPath_, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Recover opens the class as it was, under its own name and folder, unsaved; Save writes the change
    // into the teacher's file and the copy goes.
    void recoverGivesBackTheChange() {
        const QByteArray before = fileBytes(classPath_);
        QVERIFY(crashAfterChange(QStringLiteral("12")));
        QCOMPARE(fileBytes(classPath_), before); // the teacher's file was never touched

        MainWindow w;
        const auto asked = answerRecovery(QStringLiteral("cmdrecover"));
        QVERIFY(w.offerRecovery());
        QCOMPARE(asked->times, 1);
        QVERIFY2(asked->text.startsWith(
                     QStringLiteral(
                         "Quillory closed without saving changes to recoverGivesBackTheChange.grd (%1), "
                         "last changed ")
                         .arg(QDir::toNativeSeparators(dir_.path()))),
                 qPrintable(asked->text));
        QVERIFY(asked->text.endsWith(QStringLiteral(". Recover them?")));
        QCOMPARE(w.session().activeMode, Session::Grades);
        QVERIFY(w.screens().find<EditGridScreen>());
        QCOMPARE(w.session().book().grades(1, 1, 0).display(), QStringLiteral("12"));
        QCOMPARE(w.session().documentFileName, QStringLiteral("recoverGivesBackTheChange.grd"));
        QVERIFY(w.session().hasUnsavedChanges());
        QVERIFY(w.windowTitle().contains(QStringLiteral("recoverGivesBackTheChange.grd")));
        QVERIFY(w.session().hasDocumentLock()); // locked as an opened class is
        QVERIFY(QFile::exists(DocumentLock::lockPathOf(classPath_)));

        w.commandSave();
        QVERIFY(!w.session().hasUnsavedChanges());
        Gradebook expected;
        QString error;
        QVERIFY(readGradeRecords(before, expected, error));
        expected.grades(1, 1, 0) = ValueCell(QStringLiteral("12"));
        QByteArray expectedBytes;
        QVERIFY(writeGradeRecords(expected, expectedBytes, error));
        QCOMPARE(fileBytes(classPath_), expectedBytes);
        w.recovery().waitForDone();
        QCOMPARE(QDir(RecoveryStore().folder()).entryList(QDir::Files), QStringList());
    }

    // Discard removes the copy; nothing opens.
    void discardRemovesTheCopy() {
        QVERIFY(crashAfterChange(QStringLiteral("13")));
        MainWindow w;
        const auto asked = answerRecovery(QStringLiteral("cmddiscard"));
        QVERIFY(!w.offerRecovery());
        QCOMPARE(asked->times, 1);
        QVERIFY(!w.session().book().isFullShape());
        QVERIFY(RecoveryStore().abandoned().isEmpty());
        QCOMPARE(QDir(RecoveryStore().folder()).entryList(QDir::Files), QStringList());
    }

    // The question opens on Recover; Enter recovers, Esc answers Later and the access keys pick their
    // button, each button speaking its caption.
    void theQuestionIsAnsweredWithTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("recovered");
        QTest::addColumn<int>("copiesLeft");
        QTest::newRow("Enter recovers") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 1;
        QTest::newRow("Esc is Later") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false << 1;
        QTest::newRow("Alt+D discards") << int(Qt::Key_D) << int(Qt::AltModifier) << false << 0;
        QTest::newRow("Alt+L is Later") << int(Qt::Key_L) << int(Qt::AltModifier) << false << 1;
    }
    void theQuestionIsAnsweredWithTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, recovered);
        QFETCH(int, copiesLeft);
        QVERIFY(crashAfterChange(QStringLiteral("15")));
        MainWindow w;
        QString focused;
        QStringList names;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            box->activateWindow();
            if (!QTest::qWaitForWindowActive(box))
                qWarning("the question did not become active");
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            for (const char* button : {"cmdrecover", "cmddiscard", "cmdlater"})
                names << QAccessible::queryAccessibleInterface(box->findChild<QPushButton*>(button))
                             ->text(QAccessible::Name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(w.offerRecovery(), recovered);
        QCOMPARE(focused, QStringLiteral("cmdrecover"));
        QCOMPARE(names, (QStringList{"Recover", "Discard", "Later"}));
        if (recovered) {
            QCOMPARE(w.session().book().grades(1, 1, 0).display(), QStringLiteral("15"));
            w.session().markSaved(); // the test's window closes without asking
        }
        w.recovery().waitForDone();
        QCOMPARE(int(RecoveryStore().abandoned().size()), recovered ? 0 : copiesLeft);
    }

    // Later keeps the copy for the next start, which offers it again.
    void laterKeepsTheCopy() {
        QVERIFY(crashAfterChange(QStringLiteral("14")));
        {
            MainWindow w;
            const auto asked = answerRecovery(QStringLiteral("cmdlater"));
            QVERIFY(!w.offerRecovery());
            QCOMPARE(asked->times, 1);
        }
        QCOMPARE(RecoveryStore().abandoned().size(), 1);
        MainWindow next;
        const auto again = answerRecovery(QStringLiteral("cmdrecover"));
        QVERIFY(next.offerRecovery());
        QCOMPARE(again->times, 1);
        QCOMPARE(next.session().book().grades(1, 1, 0).display(), QStringLiteral("14"));
        next.session().markSaved(); // the test's window closes without asking
    }
};

// Helper mode: "--change-and-crash CLASS GRADE" opens CLASS, stores GRADE as grade 1 of category 1 of the
// first student, waits until the recovery copy is written, prints "kept" and waits to be killed.
int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], "--change-and-crash") == 0) {
        QCoreApplication app(argc, argv);
        const QStringList args = app.arguments();
        Session session;
        RecoveryKeeper keeper(session);
        keeper.setIntervals(10, 100, 50);
        const QByteArray bytes = fileBytes(args.at(2));
        QString error;
        const bool read = session.classDocument().load(
            [&](Gradebook& book) { return readGradeRecords(bytes, book, error); });
        session.setDocumentFromChosenFile(args.at(2), QString());
        if (!read || !session.classDocument().setGrade(1, 1, 0, args.at(3))) {
            std::printf("cannot change the class: %s\n", qPrintable(error));
            return 1;
        }
        const QString copy =
            RecoveryStore().folder() + u'/' + keeper.copyId(DocumentKind::Class) + QStringLiteral(".grd");
        const bool kept = QTest::qWaitFor(
            [&] {
                keeper.waitForDone();
                return QFile::exists(copy);
            },
            10000);
        std::printf("%s\n", kept ? "kept" : "the copy was not written");
        ChildProcess::waitForParent();
        return 0;
    }
    QApplication app(argc, argv);
    TestRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
