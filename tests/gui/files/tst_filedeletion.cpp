// The File Deletion dialog, driven as a user would: clicks in its lists, its buttons, the keyboard, and
// the answers to its message boxes.

#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/elidedlabel.h"
#include "gui/common/screenhost.h"
#include "gui/files/drives.h"
#include "gui/files/filedeletiondialog.h"
#include "gui/keyboardwalk.h"
#include "gui/lessons/newplandialog.h"
#include "testutil.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <unistd.h>

using namespace TestUtil;
using Fixtures::fileBytes;

// Most tests follow one path: folderWith() builds a folder and makes it current, a dialog created
// afterwards opens on it, and the helpers find its controls by object name and click them. Message
// boxes are modal and run inside the click that raises them, so their answers are armed before the
// click and can be checked straight after it.
class TestFileDeletion : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A fresh, empty folder holding the given files, made the process's current folder.
    QString folderWith(const QString& name, const QStringList& files) {
        // Made absolute before the current folder changes, because a test may call this twice and
        // the second call starts out in the folder of the first.
        const QString path = QFileInfo(dir_.filePath(name)).absoluteFilePath();
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        for (const QString& file : files)
            write(QDir(path).filePath(file));
        // This is how the folder reaches the dialog, which gets no path from the tests. With
        // several calls in one test, the last one decides where the dialog opens.
        QDir::setCurrent(path);
        // The result is compared with paths the dialog shows, which have links resolved. Where the
        // temporary folder lies behind a link, the plain path would not match.
        return QFileInfo(path).canonicalFilePath();
    }

    // The default content is a mere placeholder for tests that only list or delete. As in the
    // other helpers, a failed QVERIFY returns from the helper alone: the test is marked as failed
    // but its next lines still run.
    static void write(const QString& path, const QByteArray& bytes = "\"40\",2\r\n") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The names come back in the order of the rows, so comparing the whole list also checks the
    // sorting.
    static QStringList listed(QDialog& dialog) {
        QStringList names;
        auto* list = child<QListWidget>(&dialog, QStringLiteral("File1"));
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

    static void clickItem(QListWidget* list, const QString& text) {
        // Matching the end of the text lets the same helper find folder rows, whose names are
        // padded on the left. The match ignores letter case and the first hit is used, so a test
        // must not use it for names that differ only in case or end alike.
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchEndsWith);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        // visualItemRect() is relative to the visible part of the list, so a row scrolled out of
        // view would put the click outside the viewport.
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    static void show(QDialog& dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    static QPushButton* deleteButton(QDialog& dialog) {
        return child<QPushButton>(&dialog, QStringLiteral("cmddelete"));
    }
    // The text of the label is the whole line even when the display is cut to fit, so paths of any
    // length can be compared.
    static QString pathLine(QDialog& dialog) {
        return child<QLabel>(&dialog, QStringLiteral("Label5"))->text();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        storeCompleteProfile();
    }

    void listsOnlyProgramFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("class file") << "a.grd"
                                    << "file" << true;
        QTest::newRow("class backup") << "a.bup"
                                      << "file" << true;
        QTest::newRow("lesson plan") << "a.pln"
                                     << "file" << true;
        QTest::newRow("lesson backup") << "a.lbk"
                                       << "file" << true;
        QTest::newRow("older plan name") << "a.pla"
                                         << "file" << true;
        QTest::newRow("older backup name") << "a.lba"
                                           << "file" << true;
        // The patterns are written in small letters, and this row shows that they match without
        // regard to case.
        QTest::newRow("capital letters") << "WEEK1.LBK"
                                         << "file" << true;
        QTest::newRow("text file") << "a.txt"
                                   << "file" << false;
        // The link and the folder below both carry a .grd name, so they can be left out only for
        // what they are and not for how they are called.
        QTest::newRow("link to a class file") << "link.grd"
                                              << "link" << false;
        QTest::newRow("folder") << "box.grd"
                                << "folder" << false;
    }

    void listsOnlyProgramFiles() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        // other.grd serves twice: as the target of the link row, which is therefore not a dangling
        // link, and as proof that the folder was listed at all in the rows where nothing else may
        // appear.
        const QString folder = folderWith(QStringLiteral("kinds"), {QStringLiteral("other.grd")});
        const QString path = QDir(folder).filePath(name);
        if (kind == QLatin1String("file"))
            write(path);
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("other.grd")), path));
        else
            QVERIFY(QDir().mkdir(path));

        FileDeletionDialog dialog;
        QCOMPARE(listed(dialog).contains(name), shown);
        QVERIFY(listed(dialog).contains(QStringLiteral("other.grd")));
        QCOMPARE(child<QLabel>(&dialog, QStringLiteral("Label2"))->text(),
                 QStringLiteral("*.pla, *.lba, *.grd, *.bup, *.pln, *.lbk"));
    }

    void theMixedFolderListsAllButTheTextFile() {
        folderWith(QStringLiteral("mixed"),
                   {QStringLiteral("a.grd"), QStringLiteral("a.bup"), QStringLiteral("a.pln"),
                    QStringLiteral("a.lbk"), QStringLiteral("a.txt")});
        FileDeletionDialog dialog;
        // The files were created in another order (.grd, .bup, .pln, .lbk), so this also expects
        // the list to be sorted by name.
        QCOMPARE(listed(dialog), (QStringList{"a.bup", "a.grd", "a.lbk", "a.pln"}));
    }

    void opensOnTheCurrentFolder() {
        const QString folder = folderWith(QStringLiteral("start"), {QStringLiteral("a.grd")});
        // Both drives contain the current folder. The box must choose the nearer one, dir_, and
        // not the root that comes first in the list.
        FileDeletionDialog dialog(nullptr, {QDir::rootPath(), dir_.path()});
        show(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("File Deletion"));
        QCOMPARE(dialog.objectName(), QStringLiteral("frmdelete"));
        QCOMPARE(pathLine(dialog), QStringLiteral("Path: ") + folder);
        QVERIFY(!deleteButton(dialog)->isEnabled());
        auto* drives = child<QComboBox>(&dialog, QStringLiteral("Drive1"));
        QCOMPARE(drives->currentData().toString(), QFileInfo(dir_.path()).canonicalFilePath());
        auto* folders = child<QListWidget>(&dialog, QStringLiteral("Dir1"));
        QCOMPARE(folders->currentItem()->data(Qt::UserRole).toString(), folder);
        // Opening the dialog reads the current folder of the process but must not change it.
        QCOMPARE(QDir::currentPath(), folder);
    }

    // The warning keeps its capitals but names the file as it is named; Cancel is its default button.
    void clickingAFileNamesItAndWarns() {
        const QString folder = folderWith(QStringLiteral("warn"), {QStringLiteral("class1.grd")});
        FileDeletionDialog dialog;
        show(dialog);
        clickItem(child<QListWidget>(&dialog, QStringLiteral("File1")), QStringLiteral("class1.grd"));
        QVERIFY(deleteButton(dialog)->isEnabled());
        QCOMPARE(pathLine(dialog), QStringLiteral("Path: ") + folder + QStringLiteral("/class1.grd"));

        auto seen = answerMessageBox(QMessageBox::Cancel);
        deleteButton(dialog)->click();
        // The click returns only after the warning has been answered, so no waiting is needed.
        QVERIFY(seen->seen);
        QCOMPARE(seen->text, QStringLiteral("WARNING: class1.grd\nWILL BE DELETED!"));
        QCOMPARE(seen->title, QStringLiteral("Delete?"));
        QCOMPARE(seen->icon, QMessageBox::Critical);
        QCOMPARE(seen->buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(seen->defaultButton, QMessageBox::Cancel);
    }

    // Enter in the warning keeps the file.
    void enterInTheWarningKeepsTheFile() {
        const QString folder = folderWith(QStringLiteral("enter"), {QStringLiteral("keep.grd")});
        FileDeletionDialog dialog;
        show(dialog);
        clickItem(child<QListWidget>(&dialog, QStringLiteral("File1")), QStringLiteral("keep.grd"));
        bool seen = false;
        // The key is sent to the box as a whole instead of pressing a chosen button, so the
        // default button decides. That is Cancel, and the file must survive.
        whenModal<QMessageBox>([&seen](QMessageBox* box) {
            seen = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        deleteButton(dialog)->click();
        QVERIFY(seen);
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("keep.grd"))));
        // A refused warning also drops the choice: the file has to be clicked again before it can
        // be deleted.
        QVERIFY(!deleteButton(dialog)->isEnabled());
    }

    // Two files whose names differ only in letter case: the warning names the one chosen, and only that
    // one goes.
    void namesThatDifferInCaseStayApart_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("other");
        QTest::newRow("A.grd") << "A.grd"
                               << "a.grd";
        QTest::newRow("a.grd") << "a.grd"
                               << "A.grd";
    }
    void namesThatDifferInCaseStayApart() {
        QFETCH(QString, chosen);
        QFETCH(QString, other);
        const QString folder =
            folderWith(QStringLiteral("case"), {QStringLiteral("a.grd"), QStringLiteral("A.grd")});
        FileDeletionDialog dialog;
        show(dialog);
        auto* files = child<QListWidget>(&dialog, QStringLiteral("File1"));
        // This needs a file system that tells letter case apart. On one that does not, both names
        // would be the same file and the count would be 1.
        QCOMPARE(files->count(), 2);
        // clickItem() ignores case and could take the other file, so the row is looked up exactly
        // here.
        const QList<QListWidgetItem*> found =
            files->findItems(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(found.first()).center());
        QCOMPARE(pathLine(dialog), QStringLiteral("Path: ") + folder + u'/' + chosen);
        auto seen = answerMessageBox(QMessageBox::Ok);
        deleteButton(dialog)->click();
        QVERIFY(seen->seen);
        QCOMPARE(seen->text, QStringLiteral("WARNING: ") + chosen + QStringLiteral("\nWILL BE DELETED!"));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(chosen)));
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(other)));
        QCOMPARE(listed(dialog), QStringList{other});
    }

    // The file of the open document is never deleted, under its own name or another name of the same file.
    void theOpenDocumentIsNotDeleted_data() {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("its own name") << false;
        QTest::newRow("another name of the file") << true;
    }
    void theOpenDocumentIsNotDeleted() {
        QFETCH(bool, throughLink);
        const QString folder = folderWith(QStringLiteral("open"), {QStringLiteral("other.grd")});
        const QString open = QDir(folder).filePath(QStringLiteral("open.grd"));
        // The window has to open this file, so it is a copy of an example class and not the
        // placeholder written by folderWith().
        QVERIFY(QFile::copy(QString::fromUtf8(QUILLORY_EXAMPLES "/Period 3 Science.grd"), open));
        const QString listedName = throughLink ? QStringLiteral("second.grd") : QStringLiteral("open.grd");
        // A hard link gives the same file a second full name. A symbolic link would not do,
        // because the dialog does not list links and there would be nothing to click. The refusal
        // must therefore compare the files themselves and not their names.
        if (throughLink)
            QVERIFY(::link(QFile::encodeName(open).constData(),
                           QFile::encodeName(QDir(folder).filePath(listedName)).constData()) == 0);
        const QByteArray before = fileBytes(open);

        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.openFromCommandLine(open);
        QVERIFY(w.screens().active());
        // The dialog is offered with no document open; shown anyway, it still refuses the open one.
        w.commandDelete();
        FileDeletionDialog* dialog = w.deletionDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        clickItem(child<QListWidget>(dialog, QStringLiteral("File1")), listedName);
        // Filled inside the callback below, after the first box has come up; it stays null if the
        // warning never appears, which the check after the click covers.
        std::shared_ptr<SeenBox> error;
        whenModal<QMessageBox>([&error](QMessageBox* warning) {
            // The answer to the error box is armed before OK is clicked, because that click leads
            // straight on to the error. Armed outside the callback, it could be spent on the
            // warning instead.
            error = answerMessageBox(QMessageBox::Ok);
            warning->button(QMessageBox::Ok)->click();
        });
        deleteButton(*dialog)->click();
        QVERIFY(error && error->seen);
        QCOMPARE(error->title, QStringLiteral("Error!"));
        // The message names the row that was clicked, so for the second name it says second.grd
        // although the document was opened as open.grd.
        QCOMPARE(
            error->text,
            QStringLiteral("Unable to delete.\n%1 is open in Quillory; close it first.").arg(listedName));
        QCOMPARE(fileBytes(open), before);
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(listedName)));
        QVERIFY(listed(*dialog).contains(listedName));

        // Another file of the folder still goes.
        clickItem(child<QListWidget>(dialog, QStringLiteral("File1")), QStringLiteral("other.grd"));
        auto seen = answerMessageBox(QMessageBox::Ok);
        deleteButton(*dialog)->click();
        QVERIFY(seen->seen);
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("other.grd"))));
        w.session().markSaved();
    }

    // Opening or creating a document closes the dialog, so it cannot delete the file under the editor.
    void openingADocumentClosesTheDialog_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Open") << "open";
        QTest::newRow("New plan") << "new plan";
        QTest::newRow("Restore") << "restore";
    }
    void openingADocumentClosesTheDialog() {
        QFETCH(QString, how);
        const QString folder = folderWith(QStringLiteral("stale"), {});
        const QString classFile = QDir(folder).filePath(QStringLiteral("stale.grd"));
        QVERIFY(QFile::copy(QString::fromUtf8(QUILLORY_EXAMPLES "/Period 3 Science.grd"), classFile));
        const QString backup = QDir(folder).filePath(QStringLiteral("stale.bup"));
        // The backup is a copy of the class under the .bup name, which is enough for Restore to
        // open it in grades mode.
        QVERIFY(QFile::copy(classFile, backup));

        MainWindow w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.toolbarButton(9)->trigger();
        // A QPointer, because closing may destroy the dialog. It then becomes null instead of
        // dangling, and the check at the end accepts a dialog that is gone or merely hidden.
        QPointer<FileDeletionDialog> dialog = w.deletionDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (how == u"open") {
            // The mode is chosen while the deletion dialog is still showing, so the command that
            // follows meets an open dialog as it would in use.
            w.commandGradesMode();
            answerFileDialog(classFile);
            w.toolbarButton(3)->trigger();
        } else if (how == u"restore") {
            w.commandGradesMode();
            answerFileDialog(backup);
            w.toolbarButton(8)->trigger();
        } else {
            w.commandLessonsMode();
            w.toolbarButton(2)->trigger();
            // This dialog does not block: trigger() has already returned, so it is found as a
            // child of the window and filled in directly, with no armed answer.
            auto* newDialog = w.findChild<NewPlanDialog*>();
            QVERIFY(newDialog);
            newDialog->nameBox()->setText(QStringLiteral("fresh"));
            newDialog->okButton()->click();
        }
        QVERIFY(w.screens().active());
        // Destroying the dialog may wait for the event loop, hence the retrying check.
        QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
        QVERIFY(!w.deletionDialog() || !w.deletionDialog()->isVisible());
        QVERIFY(QFileInfo::exists(classFile));
        w.session().markSaved();
    }

    // A path wider than the dialog is cut in the middle: the file about to be deleted stays in view, and the
    // whole path is the tooltip.
    void aLongPathKeepsTheFileNameInView() {
        // Three nested folders of 40 W's make the path well over 120 wide letters, too long for
        // the line in common fonts, while each single name stays within the usual limit of 255
        // bytes.
        const QString deep = QStringLiteral("long/%1/%1/%1").arg(QString(40, u'W'));
        const QString folder = folderWith(deep, {QStringLiteral("class1.grd")});
        FileDeletionDialog dialog;
        show(dialog);
        clickItem(child<QListWidget>(&dialog, QStringLiteral("File1")), QStringLiteral("class1.grd"));
        auto* line = child<ElidedLabel>(&dialog, QStringLiteral("Label5"));
        const QString whole = QStringLiteral("Path: ") + folder + QStringLiteral("/class1.grd");
        QCOMPARE(line->text(), whole);
        // U+2026 is the ellipsis character. Finding it proves that the line was really cut,
        // without which the checks of both ends would pass on an uncut path.
        QVERIFY2(line->displayedText().contains(QChar(0x2026)), qPrintable(line->displayedText()));
        QVERIFY(line->displayedText().startsWith(QStringLiteral("Path: /")));
        QVERIFY(line->displayedText().endsWith(QStringLiteral("W/class1.grd")));
        // Measured with the label's own font, so the cut text must truly fit the space it is
        // given.
        QVERIFY(line->fontMetrics().horizontalAdvance(line->displayedText()) <= line->textWidth());
        QCOMPARE(line->toolTip(), whole);
    }

    void theWarningDecides_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Cancel deletes nothing") << QMessageBox::Cancel << true;
        QTest::newRow("OK deletes the file") << QMessageBox::Ok << false;
    }

    void theWarningDecides() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, kept);
        const QString folder =
            folderWith(QStringLiteral("decide"), {QStringLiteral("a.grd"), QStringLiteral("b.grd")});
        FileDeletionDialog dialog;
        show(dialog);
        clickItem(child<QListWidget>(&dialog, QStringLiteral("File1")), QStringLiteral("a.grd"));
        auto seen = answerMessageBox(answer);
        deleteButton(dialog)->click();
        QVERIFY(seen->seen);
        // The flag is compared with the disk and, further down, with the list, so a file that goes
        // must also leave its row. b.grd has to stay whatever the answer.
        QCOMPARE(QFile::exists(QDir(folder).filePath(QStringLiteral("a.grd"))), kept);
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("b.grd"))));
        QCOMPARE(listed(dialog).contains(QStringLiteral("a.grd")), kept);
        // The choice is cleared after either answer, and the path line falls back to the folder
        // alone.
        QVERIFY(!deleteButton(dialog)->isEnabled());
        QCOMPARE(pathLine(dialog), QStringLiteral("Path: ") + folder);
    }

    // The listed file is gone, or something else took its name, between the click and the answer.
    void aFileNoLongerListedIsNotDeleted_data() {
        QTest::addColumn<bool>("replacedByLink");
        QTest::newRow("deleted meanwhile") << false;
        QTest::newRow("replaced by a link") << true;
    }

    void aFileNoLongerListedIsNotDeleted() {
        QFETCH(bool, replacedByLink);
        // This folder has to be made first. The later folderWith() call sets the current folder,
        // and the dialog must open on vanish, not here.
        const QString elsewhere = folderWith(QStringLiteral("elsewhere"), {QStringLiteral("keep.grd")});
        const QString target = QDir(elsewhere).filePath(QStringLiteral("keep.grd"));
        const QString folder = folderWith(QStringLiteral("vanish"), {QStringLiteral("a.grd")});
        FileDeletionDialog dialog;
        show(dialog);
        clickItem(child<QListWidget>(&dialog, QStringLiteral("File1")), QStringLiteral("a.grd"));
        const QString path = QDir(folder).filePath(QStringLiteral("a.grd"));
        // Done after the click, so the dialog still holds a row and a choice for a file that is no
        // longer there.
        QVERIFY(QFile::remove(path));
        if (replacedByLink)
            QVERIFY(QFile::link(target, path));

        std::shared_ptr<SeenBox> error;
        whenModal<QMessageBox>([&error](QMessageBox* warning) {
            // Armed from inside the warning for the same reason as above: OK brings up the error
            // at once.
            error = answerMessageBox(QMessageBox::Ok);
            warning->button(QMessageBox::Ok)->click();
        });
        deleteButton(dialog)->click();
        QVERIFY(error && error->seen);
        // No reason follows the line break in either row, unlike the refusal for an open document,
        // which names the file.
        QCOMPARE(error->text, QStringLiteral("Unable to delete.\n"));
        QCOMPARE(error->title, QStringLiteral("Error!"));
        QCOMPARE(error->icon, QMessageBox::Warning);
        QCOMPARE(error->buttons, QMessageBox::Ok);
        // After this failure the choice and the row both stay, in contrast to a cancelled warning,
        // which disables the button.
        QVERIFY(deleteButton(dialog)->isEnabled());
        QVERIFY(listed(dialog).contains(QStringLiteral("a.grd")));
        // The link points at a real file in another folder. Deletion must neither follow the link
        // to that file nor, by the next check, remove the link itself.
        QVERIFY(QFile::exists(target));
        QCOMPARE(QFileInfo(path).isSymLink(), replacedByLink);
    }

    void foldersOpenByDoubleClick() {
        const QString folder = folderWith(QStringLiteral("tree"), {QStringLiteral("top.grd")});
        QVERIFY(QDir(folder).mkdir(QStringLiteral("sub")));
        write(QDir(folder).filePath(QStringLiteral("sub/inner.pln")));
        FileDeletionDialog dialog;
        show(dialog);
        auto* files = child<QListWidget>(&dialog, QStringLiteral("File1"));
        auto* folders = child<QListWidget>(&dialog, QStringLiteral("Dir1"));
        clickItem(files, QStringLiteral("top.grd"));
        QVERIFY(deleteButton(dialog)->isEnabled());

        clickItem(folders, QStringLiteral("sub")); // a click only selects the folder
        // Selecting a folder takes the choice away from the file, so Delete cannot act on a file
        // that is no longer highlighted. The file list still shows the old folder, as nothing has
        // been opened yet.
        QVERIFY(!deleteButton(dialog)->isEnabled());
        QCOMPARE(listed(dialog), QStringList{QStringLiteral("top.grd")});

        const QListWidgetItem* sub = folders->findItems(QStringLiteral("sub"), Qt::MatchEndsWith).first();
        // The double click changes the folder shown, and with it both the file list and the path
        // line.
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(sub).center());
        QCOMPARE(listed(dialog), QStringList{QStringLiteral("inner.pln")});
        QCOMPARE(pathLine(dialog), QStringLiteral("Path: ") + folder + QStringLiteral("/sub"));
        // Browsing is private to the dialog: the current folder of the process stays where the
        // test put it.
        QCOMPARE(QDir::currentPath(), folder);
    }

    void clickingAnEmptyListLeavesDeleteDisabled() {
        folderWith(QStringLiteral("empty"), {QStringLiteral("notes.txt")});
        FileDeletionDialog dialog;
        show(dialog);
        auto* files = child<QListWidget>(&dialog, QStringLiteral("File1"));
        // The point lies where a first row would be. notes.txt matches no pattern, so the click
        // lands on blank space and must choose nothing.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!deleteButton(dialog)->isEnabled());
    }

    void aDriveThatCannotBeOpenedIsRefused() {
        const QString folder = folderWith(QStringLiteral("drive"), {QStringLiteral("a.grd")});
        // A path inside the temporary folder that is never created, which stands for a drive that
        // has been taken out.
        const QString gone = QFileInfo(dir_.path()).canonicalFilePath() + QStringLiteral("/unplugged");
        FileDeletionDialog dialog(nullptr, {folder, gone});
        show(dialog);
        auto* drives = child<QComboBox>(&dialog, QStringLiteral("Drive1"));
        auto seen = answerMessageBox(QMessageBox::Ok);
        // Index 1 is the missing drive. The change of index raises the error box before it
        // returns, so the answer is armed first.
        drives->setCurrentIndex(1);
        QVERIFY(seen->seen);
        // The second line is the system's text for ENOENT, so the test expects it in English.
        QCOMPARE(seen->text, QStringLiteral("Unable to open drive.\nNo such file or directory"));
        QCOMPARE(seen->title, QStringLiteral("Error!"));
        QCOMPARE(seen->icon, QMessageBox::Warning);
        // The box returns to the drive it had before, and the path and list below stay as they
        // were; a half-made switch would show one drive and list another.
        QCOMPARE(drives->currentIndex(), 0);
        QCOMPARE(pathLine(dialog), QStringLiteral("Path: ") + folder);
        QCOMPARE(listed(dialog), QStringList{QStringLiteral("a.grd")});
    }

    void enterAndEscClose_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // Three controls with two keys each give six rows. The key is stored as an int to match
        // the column and is turned back into Qt::Key in the test.
        for (const char* focus : {"Drive1", "Dir1", "File1"}) {
            QTest::newRow(qPrintable(QStringLiteral("Enter in %1").arg(focus)))
                << focus << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QStringLiteral("Esc in %1").arg(focus))) << focus << int(Qt::Key_Escape);
        }
    }

    void enterAndEscClose() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        folderWith(QStringLiteral("keys"), {QStringLiteral("a.grd")});
        // The dialog destroys itself when it closes, so a test that closes it has to create it
        // with new; one on the stack would be destroyed twice. The QPointer turning null is the
        // sign that it has closed.
        QPointer<FileDeletionDialog> dialog = new FileDeletionDialog;
        show(*dialog);
        QWidget* target = child<QWidget>(dialog, focus);
        target->setFocus();
        // In Dir1 the highlighted row is the folder already shown, so Enter has nothing to open
        // there and closes the dialog as in the other lists.
        QTest::keyClick(target, Qt::Key(key));
        QTRY_VERIFY(dialog.isNull());
    }

    // Each control speaks its own name: a list the words of its heading, a button its caption. A combo box
    // is spoken by the label Qt reports as labelling it (its name on Linux is its value, the drive).
    void everyControlIsNamedByItsHeading_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("drive list") << "Drive1"
                                    << "Drive List:";
        QTest::newRow("directory list") << "Dir1"
                                        << "Directory List";
        QTest::newRow("file list") << "File1"
                                   << "File List";
        QTest::newRow("delete") << "cmddelete"
                                << "Delete";
        QTest::newRow("exit") << "cmdcancel"
                              << "Exit";
    }
    void everyControlIsNamedByItsHeading() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        folderWith(QStringLiteral("names"), {QStringLiteral("a.grd")});
        FileDeletionDialog dialog;
        show(dialog);
        auto* widget = child<QWidget>(&dialog, control);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QString spoken = iface->text(QAccessible::Name);
        if (qobject_cast<QComboBox*>(widget)) {
            spoken.clear();
            // The Label filter asks for the interfaces that label this widget. If there are none,
            // the text stays empty after clear() and the comparison fails.
            for (const auto& [label, relation] : iface->relations(QAccessible::Label))
                spoken = label->text(QAccessible::Name);
        }
        QCOMPARE(spoken, name);
        QCOMPARE(child<QListWidget>(&dialog, QStringLiteral("File1"))->accessibleDescription(),
                 QStringLiteral("Shows ") + FileDeletionDialog::PatternLabel);
    }

    // The dialog opens on the drive list; Tab walks the lists column by column, then the buttons, and round
    // again, Shift+Tab the same way back. Tabbing into the file list makes its first file the current one,
    // which Delete then deletes.
    void tabWalksTheDialogInReadingOrder_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("visited");
        // With no file to choose, Delete stays disabled, and Tab passes over disabled buttons. In
        // the next row, reaching File1 chooses a.grd and enables Delete, so cmddelete turns up in
        // the walk.
        QTest::newRow("no files") << QStringList{} << QStringList{"Dir1", "File1", "cmdcancel", "Drive1"};
        QTest::newRow("files") << QStringList{"a.grd"}
                               << QStringList{"Dir1", "File1", "cmddelete", "cmdcancel", "Drive1"};
    }
    void tabWalksTheDialogInReadingOrder() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, visited);
        folderWith(QStringLiteral("tabs"), files);
        FileDeletionDialog dialog;
        // Keyboard focus belongs to the active window, so being exposed, which is enough for mouse
        // clicks, would not do here.
        QVERIFY(KeyboardWalk::showActive(&dialog));
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("Drive1"));
        QCOMPARE(KeyboardWalk::walk(int(visited.size())), visited);
        // The walk back is built from the walk out. With files, the last stop, Drive1, is where
        // the focus now stands, so it is dropped; the rest reversed is cmdcancel, cmddelete,
        // File1, Dir1, and Drive1 is added as the end of the round.
        QStringList back = visited.mid(0, visited.size() - 1);
        std::reverse(back.begin(), back.end());
        back << QStringLiteral("Drive1");
        QCOMPARE(KeyboardWalk::walk(int(back.size()), true), back);
    }

    // Enter on a folder highlighted with the arrow keys opens it, as a double-click does, and the dialog
    // stays; the folders above are opened the same way.
    void enterOpensAHighlightedFolder() {
        const QString folder = folderWith(QStringLiteral("outer"), {QStringLiteral("top.grd")});
        QVERIFY(QDir(folder).mkdir(QStringLiteral("inner")));
        write(QDir(folder).filePath(QStringLiteral("inner/in.grd")));
        // Created with new because the last Enter closes the dialog, which then destroys itself.
        QPointer<FileDeletionDialog> dialog = new FileDeletionDialog;
        QVERIFY(KeyboardWalk::showActive(dialog));
        auto* folders = child<QListWidget>(dialog, QStringLiteral("Dir1"));
        folders->setFocus(Qt::TabFocusReason);
        // The list starts on the folder shown, with its subfolders below, so one step down reaches
        // inner.
        QTest::keyClick(folders, Qt::Key_Down);
        QCOMPARE(folders->currentItem()->text().trimmed(), QStringLiteral("inner"));
        QTest::keyClick(folders, Qt::Key_Return);
        QVERIFY(dialog);
        QCOMPARE(dialog->folder(), folder + QStringLiteral("/inner"));
        QCOMPARE(listed(*dialog), QStringList{QStringLiteral("in.grd")});
        // The list is filled anew when a folder opens. It must keep the focus, or the next arrow
        // key would go elsewhere.
        QVERIFY(folders->hasFocus());
        // The row above the folder shown is its parent, so one step up highlights outer again.
        QTest::keyClick(folders, Qt::Key_Up);
        // The Enter of the keypad has its own key code, apart from Key_Return, so both keys are
        // tried on folders.
        QTest::keyClick(folders, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(dialog);
        QCOMPARE(dialog->folder(), folder);
        QCOMPARE(listed(*dialog), QStringList{QStringLiteral("top.grd")});
        // On the folder shown, Enter closes the dialog as everywhere else.
        QTest::keyClick(folders, Qt::Key_Return);
        QTRY_VERIFY(dialog.isNull());
    }

    // A file is chosen and deleted with the keyboard alone: Tab to the file list, the arrow keys, Alt+D and
    // Enter on OK.
    void aFileIsDeletedWithTheKeyboardAlone() {
        const QString folder =
            folderWith(QStringLiteral("bykeys"), {QStringLiteral("a.grd"), QStringLiteral("b.grd")});
        FileDeletionDialog dialog;
        QVERIFY(KeyboardWalk::showActive(&dialog));
        // Two steps from Drive1, by way of Dir1, reach File1. Arriving there makes a.grd the
        // current file, so one Down moves the choice to b.grd.
        KeyboardWalk::walk(2);
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("File1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(deleteButton(dialog)->isEnabled());
        QCOMPARE(pathLine(dialog), QStringLiteral("Path: ") + folder + QStringLiteral("/b.grd"));
        bool seen = false;
        whenModal<QMessageBox>([&seen](QMessageBox* box) {
            seen = true;
            QTest::keyClick(box, Qt::Key_Tab); // from Cancel, the default, to OK
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        // Alt+D is the mnemonic of the Delete button. Qt answers a mnemonic with an animated click
        // that takes effect a moment later, so the box and the shorter list are waited for instead
        // of checked at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(seen);
        QTRY_COMPARE(listed(dialog), QStringList{QStringLiteral("a.grd")});
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("b.grd"))));
    }

    void theMachinesDrivesStartWithRootAndHome() {
        const QStringList drives = Drives::mounted();
        QCOMPARE(drives.value(0), QDir::rootPath());
        QVERIFY(drives.contains(QDir::homePath()));
        // The path lies under both the root and the home folder, and the longer match, the home
        // folder, has to win even though the root comes first in the list.
        QCOMPARE(Drives::driveOf(drives, QDir::homePath() + QStringLiteral("/Documents")), QDir::homePath());
    }
};

QTEST_MAIN(TestFileDeletion)
#include "tst_filedeletion.moc"
