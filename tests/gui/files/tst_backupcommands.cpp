// Backup and Restore through the real main window, chooser and message boxes: the proposed names, the
// extension rule, backups equal to what Save writes, the open document keeping its identity, restored
// backups opening as the document, and a failed backup on a full disk leaving the old backup whole.

#include "filesizelimit.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/grades/editgridscreen.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/platform/filechooser.h"
#include "testutil.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <memory>

using namespace Fixtures;
using namespace TestUtil;

namespace {

const QString PlanFixture = QStringLiteral("week-with-extra.pln");
const QString ClassFixture = QStringLiteral("two-students.grd");

} // namespace

// Each test opens its own MainWindow on copies of the fixtures below dir_, so the fixtures
// themselves are never written. The answers to the chooser and to message boxes are armed before
// the command that brings them up, because the command does not return until the chooser is
// closed. The returned record then tells whether the window appeared and what it showed.
class TestBackupCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A fresh folder inside the temporary folder.
    QString freshFolder(const QString& name) {
        // The folder is emptied first because the rows of a table reuse the same name; files left
        // by the row before would upset the checks that list the whole folder.
        const QString path = dir_.filePath(name);
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

    // QFile::copy refuses to overwrite, so an old target is removed first. The copy also takes
    // over the permissions of its source, so they are set to owner read and write: a read-only
    // fixture would otherwise give a document that Save cannot rewrite.
    static QString copyFixture(const QString& name, const QString& folder, const QString& as) {
        const QString target = QDir(folder).filePath(as);
        QFile::remove(target);
        QFile::copy(fixture(name), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    // Opens path through the real chooser in the mode of its kind (lessons unless grades).
    static bool openDocument(MainWindow& w, const QString& path, bool grades) {
        if (grades)
            w.commandGradesMode();
        else
            w.commandLessonsMode();
        // Armed before commandOpen(), which shows the chooser and returns after it is answered;
        // armed later, nothing would answer it.
        auto seen = answerFileDialog(path);
        w.commandOpen();
        // True only when the chooser really appeared and a screen is now active, so a refused file
        // counts as a failure.
        return seen->seen && w.screens().active();
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
    }

    void backupProposesTheDocumentsNameWithTheBackupExtension_data() {
        QTest::addColumn<bool>("grades");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("filter");
        QTest::newRow("plan") << false << "WEEK1.PLN"
                              << "WEEK1.lbk"
                              << "lesson files (*.lbk)";
        QTest::newRow("lower case plan") << false << "untitled.pln"
                                         << "untitled.lbk"
                                         << "lesson files (*.lbk)";
        // The expected names drop the last four characters, whether or not these are an extension:
        // WEEK1.PLN becomes WEEK1, and NOTES becomes N. The backup extension of the mode is then
        // added.
        QTest::newRow("no extension") << false << "NOTES"
                                      << "N.lbk"
                                      << "lesson files (*.lbk)";
        QTest::newRow("class") << true << "class1.grd"
                               << "class1.bup"
                               << "grade files (*.bup)";
    }
    void backupProposesTheDocumentsNameWithTheBackupExtension() {
        QFETCH(bool, grades);
        QFETCH(QString, document);
        QFETCH(QString, proposed);
        QFETCH(QString, filter);
        const QString folder = freshFolder(QStringLiteral("propose"));
        const QString path = copyFixture(grades ? ClassFixture : PlanFixture, folder, document);
        MainWindow w;
        QVERIFY(openDocument(w, path, grades));

        // An empty answer cancels the chooser. The proposal can still be checked, because the
        // record keeps what the chooser showed when it came up.
        auto seen = answerFileDialog(QString());
        w.toolbarButton(7)->trigger();
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("BackUp (floppy recommended)"));
        QCOMPARE(seen->acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(seen->typedName, proposed);
        QCOMPARE(seen->nameFilters, QStringList{filter});
        // A cancelled backup shows nothing and writes nothing.
        QVERIFY(!QApplication::activeModalWidget());
        // QDir::Files without QDir::Hidden leaves out hidden files, so the lock kept beside an
        // open document does not count here.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{document});
    }

    void backupEqualsWhatSaveWrites_data() {
        QTest::addColumn<bool>("grades");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("plan, no extension") << false << "copy1"
                                            << "copy1.lbk";
        // An extension that was typed is kept even when it is not the usual one; only a bare name
        // such as copy1 is given .lbk or .bup.
        QTest::newRow("plan, own extension") << false << "copy1.bak"
                                             << "copy1.bak";
        QTest::newRow("class, no extension") << true << "copy1"
                                             << "copy1.bup";
        QTest::newRow("class, backup extension") << true << "copy1.bup"
                                                 << "copy1.bup";
    }
    void backupEqualsWhatSaveWrites() {
        QFETCH(bool, grades);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // Document and backup go to separate folders, so that a listing of one shows at once if a
        // file was written to the wrong place.
        const QString home = freshFolder(QStringLiteral("home"));
        const QString floppy = freshFolder(QStringLiteral("floppy"));
        const QString name = grades ? QStringLiteral("class.grd") : QStringLiteral("week.pln");
        const QString path = copyFixture(grades ? ClassFixture : PlanFixture, home, name);
        MainWindow w;
        QVERIFY(openDocument(w, path, grades));
        // An edit not yet saved: the backup holds it and the document stays unsaved.
        if (grades)
            replaceClass(w.session(),
                         [](Gradebook& b) { b.studentNames[0] = QStringLiteral("Student Alpha"); });
        else
            replacePlan(w.session(),
                        [](LessonPlan& p) { p.planTexts[3] = QStringLiteral("Fractions, page 12"); });
        // A replaced record counts as just read from its file, so the unsaved state has to be
        // raised separately. Without this the later check that the backup left the document
        // unsaved would have nothing to observe.
        markEdited(w.session());

        auto seen = answerFileDialog(QDir(floppy).filePath(typed));
        w.findChild<QAction*>(QStringLiteral("obackup"))->trigger();
        QVERIFY(seen->seen);
        // Read before Save runs, so these bytes can only come from the backup command.
        const QByteArray backup = fileBytes(QDir(floppy).filePath(written));
        QVERIFY(!backup.isEmpty());
        QCOMPARE(QDir(floppy).entryList(QDir::Files), QStringList{written});

        // The document keeps its identity: caption, name, folder and the unsaved flag.
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for ") + name);
        QCOMPARE(w.session().documentFileName, name);
        QVERIFY(w.session().hasUnsavedChanges());
        QVERIFY(!w.isBusy());

        w.commandSave();
        QVERIFY(!w.session().hasUnsavedChanges());
        // Save writes the same session to the document's own path. Equal bytes therefore show that
        // the backup held the unsaved edit and used the same layout.
        QCOMPARE(fileBytes(path), backup);
        // Save must go to the document's folder and not to the one last visited in the chooser.
        QVERIFY(!QFile::exists(QDir(floppy).filePath(name)));
    }

    void afterAClassBackupSaveAsProposesTheClassFilesName() {
        const QString home = freshFolder(QStringLiteral("saveas"));
        const QString floppy = freshFolder(QStringLiteral("saveas-floppy"));
        const QString path = copyFixture(ClassFixture, home, QStringLiteral("class1.grd"));
        MainWindow w;
        QVERIFY(openDocument(w, path, true));
        auto backup = answerFileDialog(QDir(floppy).filePath(QStringLiteral("b")));
        w.commandBackup();
        QVERIFY(backup->seen);
        QVERIFY(QFile::exists(QDir(floppy).filePath(QStringLiteral("b.bup"))));
        // The chooser was last answered with b, yet the name it remembers must still be that of
        // the class file, since Save As proposes it next.
        QCOMPARE(w.chooser().lastName(), QStringLiteral("class1.grd"));

        auto saveAs = answerFileDialog(QString());
        w.commandSaveAs();
        QVERIFY(saveAs->seen);
        QCOMPARE(saveAs->title, QStringLiteral("Save As"));
        QCOMPARE(saveAs->typedName, QStringLiteral("class1.grd"));
    }

    void restoreOpensTheBackupAsTheDocument_data() {
        QTest::addColumn<bool>("grades");
        QTest::addColumn<QString>("backup");
        QTest::newRow("plan backup") << false << "WEEK1.LBK";
        QTest::newRow("class backup") << true << "class1.bup";
    }
    void restoreOpensTheBackupAsTheDocument() {
        QFETCH(bool, grades);
        QFETCH(QString, backup);
        const QString folder = freshFolder(QStringLiteral("restore"));
        const QString path = copyFixture(grades ? ClassFixture : PlanFixture, folder, backup);
        MainWindow w;
        // A new window starts in lessons mode, so only the class row has to switch before
        // restoring.
        if (grades)
            w.commandGradesMode();
        auto seen = answerFileDialog(path);
        w.toolbarButton(8)->trigger();
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Restore"));
        QCOMPARE(seen->acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(seen->typedName, grades ? QStringLiteral("*.bup") : QStringLiteral("*.lbk"));

        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for ") + backup);
        QCOMPARE(w.session().documentFileName, backup);
        // With a document open, Backup (button 7) is offered and Restore (button 8) is not. The
        // refused restore in the next test leaves button 8 enabled, as no document was opened.
        QVERIFY(w.toolbarButton(7)->isEnabled());
        QVERIFY(!w.toolbarButton(8)->isEnabled());
        QVERIFY(!w.isBusy());
        if (grades) {
            QVERIFY(qobject_cast<EditGridScreen*>(w.screens().active()));
            QCOMPARE(w.session().book().studentCount, 2);
            replaceClass(w.session(),
                         [](Gradebook& b) { b.studentNames[1] = QStringLiteral("Student Beta"); });
        } else {
            auto* editor = qobject_cast<LessonEditorScreen*>(w.screens().active());
            QVERIFY(editor);
            // A plan with all of its 35 texts empty would equal this list, so the difference shows
            // that the texts really came from the backup.
            QVERIFY(w.session().plan().planTexts != QStringList(35, QString()));
            replacePlan(w.session(),
                        [](LessonPlan& p) { p.planTexts[0] = QStringLiteral("Restored and edited"); });
        }
        // Save rewrites the backup file itself, in the layout of its kind.
        markEdited(w.session());
        w.commandSave();
        QVERIFY(!w.session().hasUnsavedChanges());
        // The quotes are part of the stored text form, so the match covers the layout as well as
        // the edit.
        QVERIFY(fileBytes(path).contains(grades ? "\"Student Beta\"" : "\"Restored and edited\""));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{backup});
    }

    void restoreRefusesTheOtherModesBackup() {
        const QString folder = freshFolder(QStringLiteral("wrongkind"));
        const QString path = copyFixture(ClassFixture, folder, QStringLiteral("class1.bup"));
        MainWindow w; // lessons mode
        auto box = answerMessageBox(QMessageBox::Ok);
        // Both answers are armed before the command, since the message box follows the chooser
        // without the test getting control in between. QTRY_VERIFY below keeps events running in
        // case the box comes up only after commandRestore() has returned.
        answerFileDialog(path);
        w.commandRestore();
        QTRY_VERIFY(box->seen);
        QVERIFY(box->text.startsWith(QStringLiteral("Unable to OPEN this file. ")));
        QVERIFY(!w.screens().active());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        QVERIFY(w.toolbarButton(8)->isEnabled());
    }

    void backupOnAFullDiskLeavesTheOldBackupWhole_data() {
        QTest::addColumn<bool>("grades");
        QTest::newRow("plan") << false;
        QTest::newRow("class") << true;
    }
    void backupOnAFullDiskLeavesTheOldBackupWhole() {
        QFETCH(bool, grades);
        const QString home = freshFolder(QStringLiteral("full"));
        const QString path = copyFixture(grades ? ClassFixture : PlanFixture, home,
                                         grades ? QStringLiteral("c.grd") : QStringLiteral("w.pln"));
        const QString old = QDir(home).filePath(grades ? QStringLiteral("c.bup") : QStringLiteral("w.lbk"));
        // These bytes are unlike anything a backup of the fixtures holds, so even a partly
        // rewritten file would show in the comparison.
        const QByteArray oldBytes("\"an older backup\"\r\n");
        {
            // The block closes the file, which puts the bytes on disk before the window starts its
            // work.
            QFile f(old);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(oldBytes);
        }
        MainWindow w;
        QVERIFY(openDocument(w, path, grades));

        // The chooser asks before replacing the old backup; the disk fills up once that is answered.
        std::unique_ptr<FileSizeLimit> full;
        // Both variables are filled by the callback below, which captures them by reference, so
        // they must be declared before it and stay alive until the last box is answered.
        std::shared_ptr<SeenBox> error;
        // The boxes are chained. When the replace question is seen, the limit is set and only then
        // is the answer to the error box armed, so that it cannot be used up on the question. The
        // error's own callback lifts the limit again.
        auto replace = answerMessageBox(QMessageBox::Yes, [&] {
            full = std::make_unique<FileSizeLimit>(8);
            error = answerMessageBox(QMessageBox::Ok, [&] { full->lift(); });
        });
        auto seen = answerFileDialog(old);
        w.commandBackup();
        // Lifts the limit also when no error box appeared, so that it does not stay in force for
        // the checks that follow.
        if (full)
            full->lift();
        QVERIFY(seen->seen);
        QVERIFY(replace->seen);
        QVERIFY(full && error);
        QTRY_VERIFY(error->seen);
        QCOMPARE(error->title, QStringLiteral("Error!"));
        // The full disk is played by a limit on file size, so the system reports EFBIG. The
        // expected text is taken from strerror and follows the system's wording.
        QVERIFY2(error->text.startsWith(QStringLiteral("Unable to SAVE this file. ") +
                                        QString::fromLocal8Bit(strerror(EFBIG))),
                 qPrintable(error->text));
        QCOMPARE(fileBytes(old), oldBytes);
        // The document, its lock and the old backup: no temporary file is left.
        QCOMPARE(QDir(home).entryList(QDir::Files | QDir::Hidden).size(), 3);
        QVERIFY(!w.isBusy());
        QVERIFY(w.toolbarButton(7)->isEnabled());
    }

    // With two characters, the name is shorter than the four that the proposals above lose. The
    // error must come instead of the chooser, so no chooser answer is armed here.
    void aNameTooShortForABackupNameIsReported() {
        const QString folder = freshFolder(QStringLiteral("short"));
        const QString path = copyFixture(PlanFixture, folder, QStringLiteral("ab"));
        MainWindow w;
        QVERIFY(openDocument(w, path, false));
        auto box = answerMessageBox(QMessageBox::Ok);
        w.commandBackup();
        QTRY_VERIFY(box->seen);
        QVERIFY(box->text.startsWith(QStringLiteral("Unable to SAVE this file. ")));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("ab")});
    }
};

QTEST_MAIN(TestBackupCommands)
#include "tst_backupcommands.moc"
