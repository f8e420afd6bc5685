// Building a class: the New dialog, the Name Entry screen and Add a Student, each ending with a save
// whose file is read back. A new class never replaces a file of its name unasked, typed names are never
// lost, and Add a Student leaves the class file as it was until the teacher saves.
#include "classfiles.h"
#include "core/session/documentlock.h"
#include "filesizelimit.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/grades/addstudentdialog.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/grades/newclassdialog.h"
#include "newclasstesthelp.h"
#include "testutil.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace TestUtil;

namespace {

using NewClassTest::newDialog;
using NewClassTest::startedWindow;

// Fills in the New dialog and presses Ok: an empty list, or Duplicate.
void answerNew(MainWindow& w, const QString& name, bool duplicate, bool sorted) {
    // The qualified name reaches the shared helper, which takes the option button's object name. A
    // plain answerNew here would find this function itself, whose third parameter is a bool.
    NewClassTest::answerNew(w, name, duplicate ? QStringLiteral("Option2") : QStringLiteral("Option1"),
                            sorted);
}

// Sends real key events instead of setting the text, so the box's own handling of each character
// runs: al"pha typed this way is listed as alpha. Return enters the name and leaves the box empty;
// otherwise the next call would append to the old text.
void typeName(NameEntryScreen* screen, const QString& name) {
    auto* box = screen->findChild<QLineEdit*>(QStringLiteral("txtname"));
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
}

QPushButton* button(QWidget* screen, const char* name) {
    return child<QPushButton>(screen, QString::fromLatin1(name));
}

} // namespace

// The tests and their data rows share one temporary folder, so a class saved by one is still there
// for the next. Each test therefore uses file names of its own, and deletes or rewrites a file
// where a leftover would change what Save does.
class TestNewClass : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        storeCompleteProfile();
        // When a check fails in initTestCase, Qt Test runs none of the test functions, so nothing
        // is written outside a valid folder.
        QVERIFY(dir.isValid());
        // A new class has only a bare file name and its first Save writes into the current folder.
        // Without this step the classes would land wherever the test was started.
        QDir::setCurrent(dir.path());
    }

    void namesAreStoredInListOrder_data() {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("stored");
        // The order ignores case: alpha comes before Beta, while a comparison by character code
        // would give Beta, Zeta, alpha. The names are typed as Zeta, alpha, Beta, so the two rows
        // expect different lists from the same typing.
        QTest::newRow("sorted") << true << QStringList{"alpha", "Beta", "Zeta"};
        QTest::newRow("typed order") << false << QStringList{"Zeta", "alpha", "Beta"};
    }
    void namesAreStoredInListOrder() {
        QFETCH(bool, sorted);
        QFETCH(QStringList, stored);
        // If it were still there, the first Save would ask whether to replace it, and this test
        // has no answer waiting for that question.
        QFile::remove(dir.filePath(QStringLiteral("untitled.grd"))); // the first row's class
        auto w = startedWindow();
        QVERIFY(w);
        // The name is left empty on purpose; the class must then be called untitled.grd.
        answerNew(*w, QString(), false, sorted);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory for untitled.grd"));
        QCOMPARE(w->session().documentFileName, QStringLiteral("untitled.grd"));
        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("listform"));
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lbldisplay"))->text(), QStringLiteral("0"));
        // File item 5 stays off while the names are being typed and is expected on once the grid
        // is open, whereas item 2 is usable from the start.
        QVERIFY(!w->fileItem(5)->isEnabled());
        QVERIFY(w->fileItem(2)->isEnabled());
        QVERIFY(!w->gradeTabs().caption(GradeTabStrip::GradeEntry)->isEnabled());
        // The screen has a separate list widget for each order, and list() returns the one in use.
        // The object name shows that the choice made in the New dialog picked the right one.
        QVERIFY(screen->list()->isVisible());
        QCOMPARE(screen->list()->objectName(),
                 sorted ? QStringLiteral("lstclient_1") : QStringLiteral("lstclient_0"));
        // Named for a screen reader by what they hold, not by their frames; the name box has the focus.
        auto* nameBox = child<QLineEdit>(screen, QStringLiteral("txtname"));
        QCOMPARE(QAccessible::queryAccessibleInterface(nameBox)->text(QAccessible::Name),
                 QStringLiteral("Student Name"));
        QCOMPARE(QAccessible::queryAccessibleInterface(screen->list())->text(QAccessible::Name),
                 QStringLiteral("Student List"));
        QCOMPARE(QApplication::focusWidget(), nameBox);

        // An empty list is no class: the screen stays.
        QTest::mouseClick(button(screen, "cmdendenter"), Qt::LeftButton);
        QCOMPARE(w->screens().active(), screen);

        // The typing order differs from the sorted order, and the quote inside the second name
        // must be dropped, because the class file puts names between quotes.
        for (const QString& name :
             {QStringLiteral("Zeta"), QStringLiteral("al\"pha"), QStringLiteral("Beta")})
            typeName(screen, name);
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lbldisplay"))->text(), QStringLiteral("3"));
        // The last Return emptied the box, so there is no name left to add.
        QVERIFY(!button(screen, "cmdadd")->isEnabled());
        QTest::mouseClick(button(screen, "cmdendenter"), Qt::LeftButton);
        // Lets pending events run before the screens are looked up, so that the change from Name
        // Entry to the grid is complete.
        QTest::qWait(0);
        QVERIFY(!w->screens().find<NameEntryScreen>());
        auto* grid = w->screens().find<EditGridScreen>();
        QVERIFY(grid);
        QCOMPARE(grid->studentList()->currentIndex(), 0);
        QCOMPARE(grid->studentList()->currentText(), stored[0]);
        QVERIFY(w->session().hasUnsavedChanges());
        QVERIFY(w->fileItem(5)->isEnabled());

        w->commandSave();
        QVERIFY(!w->session().hasUnsavedChanges());
        // The whole file is compared byte for byte: one 0,0 line per category, the student count,
        // then each name in quotes on a line of its own, all ended by CR LF. The separator closes
        // one name's quote and opens the next, so the sorted row ends with "alpha", "Beta" and
        // "Zeta" on three lines.
        const QByteArray expected = QByteArray("0,0\r\n").repeated(Gradebook::CategoryCount) + "3\r\n\"" +
                                    stored.join(QStringLiteral("\"\r\n\"")).toUtf8() + "\"\r\n";
        QFile saved(dir.filePath(QStringLiteral("untitled.grd")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), expected);
    }

    // Fills a class to its limit and then takes one name out, to show that the box closes at 45
    // names and opens again at 44.
    void fortyFifthNameClosesTheBox() {
        auto w = startedWindow();
        QVERIFY(w);
        // The typed order matters for the checks below: sorted as text, Name 10 would come before
        // Name 2, and removing the first row would not leave Name 2 on top.
        answerNew(*w, QStringLiteral("big"), false, false);
        auto* screen = w->screens().find<NameEntryScreen>();
        auto* box = child<QLineEdit>(screen, QStringLiteral("txtname"));
        for (int i = 1; i <= Gradebook::MaxStudents; ++i)
            typeName(screen, QStringLiteral("Name %1").arg(i));
        QVERIFY(!box->isEnabled());
        // The disabled box cannot keep the keyboard focus, so it must pass to the button that ends
        // the entry.
        QVERIFY(button(screen, "cmdendenter")->hasFocus());
        QCOMPARE(screen->list()->count(), Gradebook::MaxStudents);

        // Remove answered Cancel removes nothing; OK removes the chosen name and opens the box again.
        QListWidget* list = screen->list();
        // An item view receives mouse events in its viewport, so the click goes there, at the
        // centre of the first row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(button(screen, "Command3")->isEnabled());
        // The answer has to be arranged before the click. The message box is modal, so the click
        // returns only after the box is closed, and what was seen is read afterwards.
        auto cancel = answerMessageBox(QMessageBox::Cancel);
        QTest::mouseClick(button(screen, "Command3"), Qt::LeftButton);
        QVERIFY(cancel->seen);
        QCOMPARE(cancel->title, QStringLiteral("Student Removal"));
        QCOMPARE(cancel->text, QStringLiteral("Do you wish to remove this student PERMANENTLY?"));
        QCOMPARE(cancel->defaultButton, QMessageBox::Ok);
        QCOMPARE(list->count(), Gradebook::MaxStudents);
        // Cancel clears the selection as well, which turns the remove button off. That is why the
        // row is clicked a second time before the next attempt.
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(!button(screen, "Command3")->isEnabled());

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        auto ok = answerMessageBox(QMessageBox::Ok);
        QTest::mouseClick(button(screen, "Command3"), Qt::LeftButton);
        QVERIFY(ok->seen);
        QCOMPARE(list->count(), Gradebook::MaxStudents - 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Name 2"));
        QVERIFY(box->isEnabled());
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lbldisplay"))->text(), QStringLiteral("44"));
    }

    // The source class has 30 students with four grades in category 1 and two in category 7. The
    // names must arrive in the new class and the grades must not.
    void duplicateTakesOnlyTheNames() {
        const QString other = dir.filePath(QStringLiteral("thirty.grd"));
        QVERIFY(ClassFiles::writeClass(other, 30, {{1, 4}, {7, 2}}));
        auto w = startedWindow();
        QVERIFY(w);
        // The chooser opens while Ok in the New dialog is still being handled, so its answer is
        // arranged first.
        auto seen = answerFileDialog(other);
        answerNew(*w, QStringLiteral("copy"), true, true);
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Open to extract student list"));
        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        QCOMPARE(screen->list()->count(), 30);
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lbldisplay"))->text(), QStringLiteral("30"));
        QCOMPARE(w->session().documentFileName, QStringLiteral("copy.grd"));
        QTest::mouseClick(button(screen, "cmdendenter"), Qt::LeftButton);
        QTest::qWait(0);
        w->commandSave();
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(dir.filePath(QStringLiteral("copy.grd")), saved));
        QCOMPARE(saved.studentCount, 30);
        // Student names are counted from 0, so index 29 holds the thirtieth.
        QCOMPARE(saved.studentNames[29], QStringLiteral("Student 30"));
        // Categories are counted from 1, hence the bounds of the loop. The source had counts of 4
        // and 2 in categories 1 and 7, so zeros throughout show that nothing but the names was
        // taken.
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            QCOMPARE(saved.weights[c].numericValue(), 0.0);
            QCOMPARE(saved.gradeCounts[c].numericValue(), 0.0);
        }
    }

    void failedDuplicateBringsTheDialogBack_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("error");
        // An empty path makes the answerer cancel the chooser; the other row chooses a file that
        // exists but does not read as a class.
        QTest::newRow("cancel") << QString() << false;
        QTest::newRow("unreadable") << QStringLiteral("broken.grd") << true;
    }
    void failedDuplicateBringsTheDialogBack() {
        QFETCH(QString, chosen);
        QFETCH(bool, error);
        QString path;
        // The file object lives only in this block, so it is closed and its text written out
        // before the program opens the same path.
        if (!chosen.isEmpty()) {
            path = dir.filePath(chosen);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a class\r\n");
        }
        auto w = startedWindow();
        QVERIFY(w);
        answerFileDialog(path);
        std::shared_ptr<SeenBox> box;
        // An answer is arranged only where a message is expected, since one left over would take
        // the message box of a later test.
        if (error)
            box = answerMessageBox(QMessageBox::Ok);
        answerNew(*w, QStringLiteral("again"), true, true);
        QVERIFY(!w->screens().active());
        if (error) {
            QVERIFY(box->seen);
            QVERIFY(box->text.startsWith(QStringLiteral("Unable to OPEN this file. ")));
        }
        // The dialog must come back with the typed name and the chosen option still in place, so
        // the teacher can try again without filling it in anew.
        NewClassDialog* dialog = newDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->nameBox()->text(), QStringLiteral("again"));
        QVERIFY(dialog->duplicateOption()->isChecked());
        QVERIFY(w->fileItem(0)->isEnabled());
        dialog->reject();
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory"));
    }

    void unusableNamesAreRefused_data() {
        QTest::addColumn<QString>("name");
        // The name becomes a file name in the current folder. With a separator it would point into
        // another folder, two dots mean the parent folder, and a colon is not allowed in a Windows
        // file name.
        QTest::newRow("separator") << "a/b";
        QTest::newRow("parent") << "..";
        QTest::newRow("colon") << "a:b";
    }
    void unusableNamesAreRefused() {
        QFETCH(QString, name);
        auto w = startedWindow();
        QVERIFY(w);
        auto seen = answerMessageBox(QMessageBox::Ok);
        answerNew(*w, name, false, true);
        QVERIFY(seen->seen);
        // The wording is left open here; what counts is that some reason is given, the dialog
        // stays and no class opens.
        QVERIFY(!seen->text.isEmpty());
        NewClassDialog* dialog = newDialog();
        QVERIFY(dialog);
        QVERIFY(!w->screens().active());
        dialog->reject();
    }

    // The two rows sit on either side of the limit: 44 students leave one place free, 45 leave
    // none.
    void addStudentToAStoredClass_data() {
        QTest::addColumn<int>("students");
        QTest::addColumn<bool>("added");
        QTest::newRow("44") << 44 << true;
        QTest::newRow("45") << 45 << false;
    }
    void addStudentToAStoredClass() {
        QFETCH(int, students);
        QFETCH(bool, added);
        // The count is part of the name, giving late44.grd and late45.grd, so the rows do not
        // touch each other's file.
        const QString path = dir.filePath(QStringLiteral("late%1.grd").arg(students));
        // Each pair is a category and its number of grades: three in category 2 and one in
        // category 9. The marks read back at the end follow from these.
        QVERIFY(ClassFiles::writeClass(path, students, {{2, 3}, {9, 1}}));
        const QByteArray before = Fixtures::fileBytes(path);
        auto w = startedWindow();
        QVERIFY(w);
        QAction* item = w->findChild<QAction*>(QStringLiteral("addstud"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        auto* dialog = w->findChild<AddStudentDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("addstudent"));
        // An empty name does nothing.
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        // The quotes are typed but must not reach the box, as in the Name Entry screen.
        QTest::keyClicks(dialog->nameBox(), QStringLiteral("Late \"Kid\""));
        QCOMPARE(dialog->nameBox()->text(), QStringLiteral("Late Kid"));
        auto chooser = answerFileDialog(path);
        // Only the refusal is answered: an answerer left waiting would take the next test's message box.
        auto seen = added ? std::make_shared<SeenBox>() : answerMessageBox(QMessageBox::Ok);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QVERIFY(chooser->seen);
        QCOMPARE(chooser->title, QStringLiteral("Open to Add a Student"));
        // In the row with 44 students, seen is a fresh record that no answerer fills, so it stays
        // false and the same comparison serves both rows.
        QCOMPARE(seen->seen, !added);
        // The file is the teacher's until Save: adding changes only the open class.
        QCOMPARE(Fixtures::fileBytes(path), before);
        if (!added) {
            QCOMPARE(seen->title, QStringLiteral("45 Students"));
            QCOMPARE(seen->text, QStringLiteral("Number of students is already at the maximum of 45!!"));
            QVERIFY(!w->screens().active());
            QCOMPARE(w->windowTitle(), QStringLiteral("Quillory"));
            // No class opened, so the file is not kept locked.
            QVERIFY(!QFile::exists(DocumentLock::lockPathOf(path)));
            QVERIFY(!w->session().hasDocumentLock());
            return;
        }
        auto* grid = w->screens().find<EditGridScreen>();
        QVERIFY(grid);
        // The added student is the forty-fifth entry, at index 44, behind those already in the
        // class.
        QCOMPARE(grid->studentList()->count(), 45);
        QCOMPARE(grid->studentList()->itemText(44), QStringLiteral("Late Kid"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory for late44.grd"));
        QVERIFY(w->session().hasUnsavedChanges());
        QVERIFY(w->fileItem(2)->isEnabled());

        // Close asks as for any edit; Cancel keeps the class open and the file as it was.
        auto close = answerMessageBox(QMessageBox::Cancel);
        w->commandClose();
        QVERIFY(close->seen);
        QCOMPARE(close->text, QStringLiteral("late44.grd has changed.\n\nSave current changes?"));
        QCOMPARE(w->screens().active(), grid);
        QCOMPARE(Fixtures::fileBytes(path), before);

        // Save writes the student into the class's own file, without asking.
        w->commandSave();
        QVERIFY(!w->session().hasUnsavedChanges());
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(path, saved));
        QCOMPARE(saved.studentCount, 45);
        QCOMPARE(saved.studentNames[44], QStringLiteral("Late Kid"));
        // The arguments are grade and category, counted from 1, and student, counted from 0. The
        // newcomer gets an x for each grade that already exists, three in category 2 and one in
        // category 9, while the student before, at index 43, keeps the stored 80.
        for (int g = 1; g <= 3; ++g)
            QCOMPARE(saved.grades(g, 2, 44).display(), QStringLiteral("x"));
        QCOMPARE(saved.grades(1, 9, 44).display(), QStringLiteral("x"));
        QCOMPARE(saved.grades(1, 2, 43).display(), QStringLiteral("80"));
    }

    // A class file that may not be written opens with the student added, and Save As keeps the work.
    void addStudentToAReadOnlyClassThenSaveAs() {
        const QString path = dir.filePath(QStringLiteral("locked.grd"));
        QVERIFY(ClassFiles::writeClass(path, 3, {{1, 2}}));
        // The file can be read but not written. Adding a student must still work, because it only
        // reads the file and changes the class in memory.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        const QByteArray before = Fixtures::fileBytes(path);
        auto w = startedWindow();
        QVERIFY(w);
        w->findChild<QAction*>(QStringLiteral("addstud"))->trigger();
        auto* dialog = w->findChild<AddStudentDialog*>();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->nameBox(), QStringLiteral("Newcomer"));
        answerFileDialog(path);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QVERIFY(w->screens().find<EditGridScreen>());
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory for locked.grd"));
        QVERIFY(w->session().hasUnsavedChanges());
        QCOMPARE(Fixtures::fileBytes(path), before);

        const QString copy = dir.filePath(QStringLiteral("unlocked.grd"));
        // This answers the Save As chooser with a path that does not exist yet, so no question
        // about replacing a file comes up.
        answerFileDialog(copy);
        w->commandSaveAs();
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(copy, saved));
        QCOMPARE(saved.studentCount, 4);
        QCOMPARE(saved.studentNames[3], QStringLiteral("Newcomer"));
        // The second grade of category 1 for the fourth student: the class had two grades there,
        // so the newcomer has an x for both.
        QCOMPARE(saved.grades(2, 1, 3).display(), QStringLiteral("x"));
        QCOMPARE(Fixtures::fileBytes(path), before);
        w->session().markSaved();
    }

    // The class with the added student does not fit on the disk: Save says so, and the class stays open
    // with its new student and unsaved, its file as it was.
    void failedSaveAfterAddKeepsTheClassOpen() {
        const QString path = dir.filePath(QStringLiteral("full.grd"));
        QVERIFY(ClassFiles::writeClass(path, 3, {{1, 1}}));
        const QByteArray before = Fixtures::fileBytes(path);
        auto w = startedWindow();
        QVERIFY(w);
        w->findChild<QAction*>(QStringLiteral("addstud"))->trigger();
        auto* dialog = w->findChild<AddStudentDialog*>();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->nameBox(), QStringLiteral("Late"));
        answerFileDialog(path);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QVERIFY(w->screens().find<EditGridScreen>());
        // The limit is exactly the size of the present file. The class with a fourth student needs
        // more bytes than that, so writing it must fail partway.
        FileSizeLimit full(static_cast<rlim_t>(before.size()));
        QVERIFY(full.isActive());
        // The limit is lifted as soon as the message is up, so that it hinders no other writing.
        // The second lift after commandSave covers the case where no message came.
        auto seen = answerMessageBox(QMessageBox::Ok, [&full] { full.lift(); });
        w->commandSave();
        full.lift();
        QVERIFY(seen->seen);
        QVERIFY(seen->text.startsWith(QStringLiteral("Unable to SAVE this file. ")));
        QVERIFY(w->screens().find<EditGridScreen>());
        QVERIFY(w->session().hasUnsavedChanges());
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory for full.grd"));
        // The open class has four students while its file still holds the three it had, so the
        // failed Save lost nothing on either side.
        QCOMPARE(w->session().book().studentCount, 4);
        QCOMPARE(Fixtures::fileBytes(path), before);
        // Clears the unsaved state that was just checked, before the window goes out of scope.
        w->session().markSaved();
    }

    // A new class named like a file in the folder of its first Save: the first Save asks, No keeps the
    // file and the class unsaved (and points to Save As), Yes replaces the file. A Duplicate of that very
    // file is the same case.
    void firstSaveAsksBeforeReplacingAFile_data() {
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("New, No") << false << QMessageBox::No;
        QTest::newRow("New, Yes") << false << QMessageBox::Yes;
        QTest::newRow("Duplicate of itself, No") << true << QMessageBox::No;
        QTest::newRow("Duplicate of itself, Yes") << true << QMessageBox::Yes;
    }
    void firstSaveAsksBeforeReplacingAFile() {
        QFETCH(bool, duplicate);
        QFETCH(QMessageBox::StandardButton, answer);
        // The first Save writes into the current folder and its question names that folder, but an
        // earlier file chooser may have changed it.
        QDir::setCurrent(dir.path());
        const QString path = dir.filePath(QStringLiteral("period3.grd"));
        // Written afresh for each row, because a row answered Yes leaves another class under this
        // name. The 26 students and four grades tell the old content from the new.
        QVERIFY(ClassFiles::writeClass(path, 26, {{1, 4}}));
        const QByteArray before = Fixtures::fileBytes(path);
        auto w = startedWindow();
        QVERIFY(w);
        if (duplicate)
            answerFileDialog(path);
        answerNew(*w, QStringLiteral("period3"), duplicate, false);
        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        QTest::mouseClick(button(screen, "cmdendenter"), Qt::LeftButton); // a duplicate's names suffice
        // A new class has an empty list, so the click above left the screen as it was and it can
        // still take a name. A duplicate has its names already and has moved on.
        if (!duplicate) {
            typeName(screen, QStringLiteral("Only One"));
            QTest::mouseClick(button(screen, "cmdendenter"), Qt::LeftButton);
        }
        QTest::qWait(0);
        QVERIFY(w->screens().find<EditGridScreen>());
        QVERIFY(w->session().hasUnsavedChanges());

        // After No a second box points to Save As.
        std::shared_ptr<SeenBox> hint;
        // The hint comes up inside the same commandSave call, so its answer is arranged from
        // within the first one. After Yes there is no hint, and an answer arranged for it would
        // stay waiting.
        auto question = answerMessageBox(answer, [&hint, answer] {
            if (answer == QMessageBox::No)
                hint = answerMessageBox(QMessageBox::Ok);
        });
        w->commandSave();
        QVERIFY(question->seen);
        QCOMPARE(question->title, QStringLiteral("Save"));
        QCOMPARE(question->text, QStringLiteral("period3.grd already exists in %1. Replace it?")
                                     .arg(QDir::toNativeSeparators(QDir::currentPath())));
        QCOMPARE(question->buttons, QMessageBox::Yes | QMessageBox::No);
        // With No as the default, pressing Return without reading does not replace the file.
        QCOMPARE(question->defaultButton, QMessageBox::No);
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(path, saved));
        if (answer == QMessageBox::No) {
            QVERIFY(hint && hint->seen);
            QCOMPARE(
                hint->text,
                QStringLiteral("period3.grd was not saved.\nUse Save As to save it under another name."));
            QCOMPARE(Fixtures::fileBytes(path), before);
            QVERIFY(w->session().hasUnsavedChanges());
            QVERIFY(w->screens().find<EditGridScreen>());
            QCOMPARE(w->windowTitle(), QStringLiteral("Quillory for period3.grd"));
            // The save that Close offers asks the same; No there keeps the class open, the file unchanged.
            std::shared_ptr<SeenBox> again;
            std::shared_ptr<SeenBox> hintAgain;
            // One commandClose brings up three boxes in turn: save the changes, Yes; replace the
            // file, No; the hint about Save As, Ok. Each answer arranges the next, which keeps
            // them in that order.
            auto prompt = answerMessageBox(QMessageBox::Yes, [&again, &hintAgain] {
                again = answerMessageBox(QMessageBox::No,
                                         [&hintAgain] { hintAgain = answerMessageBox(QMessageBox::Ok); });
            });
            w->commandClose();
            QVERIFY(prompt->seen);
            QVERIFY(again && again->seen);
            QCOMPARE(again->text, question->text);
            QVERIFY(hintAgain && hintAgain->seen);
            QVERIFY(w->screens().find<EditGridScreen>());
            QVERIFY(w->session().hasUnsavedChanges());
            QCOMPARE(Fixtures::fileBytes(path), before);
            w->session().markSaved();
            return;
        }
        QVERIFY(!w->session().hasUnsavedChanges());
        QCOMPARE(saved.studentCount, duplicate ? 26 : 1);
        // The old file had four grades in category 1. The zero proves that the file was replaced
        // even for the duplicate, whose 26 students alone would not show it.
        QCOMPARE(saved.gradeCounts[1].numericValue(), 0.0);
        // From now on the file is the class's own: Save replaces it without a word.
        markEdited(w->session());
        w->commandSave();
        QVERIFY(!w->session().hasUnsavedChanges());
    }

    // Typed names are the teacher's work at once: Close and Exit ask, and a Save in the middle of Name
    // Entry writes the names so far in the list's order, a name still in the box included, and keeps
    // them in the list.
    void nameEntryKeepsTypedNames() {
        QFile::remove(dir.filePath(QStringLiteral("typed.grd")));
        QDir::setCurrent(dir.path());
        auto w = startedWindow();
        QVERIFY(w);
        answerNew(*w, QStringLiteral("typed"), false, true);
        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        // A new class with no names yet holds no work, so there is nothing to save.
        QVERIFY(!w->session().hasUnsavedChanges());
        auto* box = child<QLineEdit>(screen, QStringLiteral("txtname"));
        QTest::keyClicks(box, QStringLiteral("Zoe"));
        // The name is still in the box and not in the list, and it already counts as unsaved work.
        QVERIFY(w->session().hasUnsavedChanges());

        auto close = answerMessageBox(QMessageBox::Cancel);
        w->commandClose();
        QVERIFY(close->seen);
        QCOMPARE(close->text, QStringLiteral("typed.grd has changed.\n\nSave current changes?"));
        QCOMPARE(w->screens().active(), screen);
        auto exit = answerMessageBox(QMessageBox::Cancel);
        w->commandExit();
        QVERIFY(exit->seen);
        QCOMPARE(exit->title, QStringLiteral("Exit?"));
        QVERIFY(w->isVisible());

        // Zoe must have survived the two cancelled questions in the box, as Return now enters it.
        // Mia is then left in the box on purpose, to be picked up by Save.
        QTest::keyClick(box, Qt::Key_Return);
        typeName(screen, QStringLiteral("adam"));
        QTest::keyClicks(box, QStringLiteral("Mia"));
        w->commandSave();
        QVERIFY(!w->session().hasUnsavedChanges());
        // The list sorts without regard to case, so adam comes first, and Mia, taken from the box,
        // lands in the middle instead of at the end.
        const QStringList names{"adam", "Mia", "Zoe"};
        QCOMPARE(screen->names(), names);
        QCOMPARE(w->screens().active(), screen);
        QVERIFY(box->text().isEmpty());
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(dir.filePath(QStringLiteral("typed.grd")), saved));
        QCOMPARE(saved.studentCount, 3);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(saved.studentNames[i], names[i]);

        // Removing a name is a change too, and the next Save leaves it out.
        QListWidget* list = screen->list();
        // Row 1 is Mia, so adam and Zoe remain and Zoe moves up to index 1 in the saved class.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        auto remove = answerMessageBox(QMessageBox::Ok);
        QTest::mouseClick(button(screen, "Command3"), Qt::LeftButton);
        QVERIFY(remove->seen);
        QVERIFY(w->session().hasUnsavedChanges());
        // The file became the class's own with the first Save, so this one replaces it without a
        // question and needs no answer arranged.
        w->commandSave();
        QVERIFY(ClassFiles::readClass(dir.filePath(QStringLiteral("typed.grd")), saved));
        QCOMPARE(saved.studentCount, 2);
        QCOMPARE(saved.studentNames[1], QStringLiteral("Zoe"));

        // Close after Save asks nothing and the class is gone.
        w->commandClose();
        QVERIFY(!w->screens().active());
    }
};

// The test class with Q_OBJECT is defined in a source file and not in a header, so its moc output
// has to be included here, after the class.
QTEST_MAIN(TestNewClass)
#include "tst_newclass.moc"
