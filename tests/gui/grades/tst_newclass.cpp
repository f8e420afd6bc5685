// Building a class: the New dialog, the Name Entry screen and Add a Student, each ending with a save
// whose file is read back.
#include "classfiles.h"
#include "filesizelimit.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/grades/addstudentdialog.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/grades/newclassdialog.h"
#include "testutil.h"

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

std::unique_ptr<MainWindow> startedWindow() {
    auto w = std::make_unique<MainWindow>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    w->commandGradesMode();
    return w;
}

NewClassDialog* newDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<NewClassDialog*>(top); d && d->isVisible())
            return d;
    return nullptr;
}

// Fills in the New dialog and presses Ok.
void answerNew(MainWindow& w, const QString& name, bool duplicate, bool sorted) {
    w.commandNew();
    NewClassDialog* dialog = newDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("form3"));
    QTest::keyClicks(dialog->nameBox(), name);
    (duplicate ? dialog->duplicateOption() : dialog->newOption())->setChecked(true);
    dialog->sortedCheck()->setChecked(sorted);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

void typeName(NameEntryScreen* screen, const QString& name) {
    auto* box = screen->findChild<QLineEdit*>(QStringLiteral("txtname"));
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
}

QPushButton* button(QWidget* screen, const char* name) {
    return child<QPushButton>(screen, QString::fromLatin1(name));
}

} // namespace

class TestNewClass : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir.isValid());
        QDir::setCurrent(dir.path());
    }

    void namesAreStoredInListOrder_data() {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("sorted") << true << QStringList{"alpha", "Beta", "Zeta"};
        QTest::newRow("typed order") << false << QStringList{"Zeta", "alpha", "Beta"};
    }
    void namesAreStoredInListOrder() {
        QFETCH(bool, sorted);
        QFETCH(QStringList, stored);
        auto w = startedWindow();
        QVERIFY(w);
        answerNew(*w, QString(), false, sorted);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory for untitled.grd"));
        QCOMPARE(w->session().currentFilePath, QStringLiteral("untitled.grd"));
        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("listform"));
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lbldisplay"))->text(), QStringLiteral("0"));
        QVERIFY(!w->fileItem(5)->isEnabled());
        QVERIFY(w->fileItem(2)->isEnabled());
        QVERIFY(!w->gradeTabs().caption(GradeTabStrip::GradeEntry)->isEnabled());
        QVERIFY(screen->list()->isVisible());
        QCOMPARE(screen->list()->objectName(),
                 sorted ? QStringLiteral("lstclient_1") : QStringLiteral("lstclient_0"));

        // An empty list is no class: the screen stays.
        QTest::mouseClick(button(screen, "cmdendenter"), Qt::LeftButton);
        QCOMPARE(w->screens().active(), screen);

        for (const QString& name :
             {QStringLiteral("Zeta"), QStringLiteral("al\"pha"), QStringLiteral("Beta")})
            typeName(screen, name);
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lbldisplay"))->text(), QStringLiteral("3"));
        QVERIFY(!button(screen, "cmdadd")->isEnabled());
        QTest::mouseClick(button(screen, "cmdendenter"), Qt::LeftButton);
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
        const QByteArray expected = QByteArray("0,0\r\n").repeated(Gradebook::CategoryCount) + "3\r\n\"" +
                                    stored.join(QStringLiteral("\"\r\n\"")).toUtf8() + "\"\r\n";
        QFile saved(dir.filePath(QStringLiteral("untitled.grd")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), expected);
    }

    void fortyFifthNameClosesTheBox() {
        auto w = startedWindow();
        QVERIFY(w);
        answerNew(*w, QStringLiteral("big"), false, false);
        auto* screen = w->screens().find<NameEntryScreen>();
        auto* box = child<QLineEdit>(screen, QStringLiteral("txtname"));
        for (int i = 1; i <= Gradebook::MaxStudents; ++i)
            typeName(screen, QStringLiteral("Name %1").arg(i));
        QVERIFY(!box->isEnabled());
        QVERIFY(button(screen, "cmdendenter")->hasFocus());
        QCOMPARE(screen->list()->count(), Gradebook::MaxStudents);

        // Remove answered Cancel removes nothing; OK removes the chosen name and opens the box again.
        QListWidget* list = screen->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(button(screen, "Command3")->isEnabled());
        auto cancel = answerMessageBox(QMessageBox::Cancel);
        QTest::mouseClick(button(screen, "Command3"), Qt::LeftButton);
        QVERIFY(cancel->seen);
        QCOMPARE(cancel->title, QStringLiteral("Student Removal"));
        QCOMPARE(cancel->text, QStringLiteral("Do you wish to remove this student PERMANENTLY?"));
        QCOMPARE(cancel->defaultButton, QMessageBox::Ok);
        QCOMPARE(list->count(), Gradebook::MaxStudents);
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

    void duplicateTakesOnlyTheNames() {
        const QString other = dir.filePath(QStringLiteral("thirty.grd"));
        QVERIFY(ClassFiles::writeClass(other, 30, {{1, 4}, {7, 2}}));
        auto w = startedWindow();
        QVERIFY(w);
        auto seen = answerFileDialog(other);
        answerNew(*w, QStringLiteral("copy"), true, true);
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Open to extract student list"));
        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        QCOMPARE(screen->list()->count(), 30);
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lbldisplay"))->text(), QStringLiteral("30"));
        QCOMPARE(w->session().currentFilePath, QStringLiteral("copy.grd"));
        QTest::mouseClick(button(screen, "cmdendenter"), Qt::LeftButton);
        QTest::qWait(0);
        w->commandSave();
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(dir.filePath(QStringLiteral("copy.grd")), saved));
        QCOMPARE(saved.studentCount, 30);
        QCOMPARE(saved.studentNames[29], QStringLiteral("Student 30"));
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            QCOMPARE(saved.weights[c].numericValue(), 0.0);
            QCOMPARE(saved.gradeCounts[c].numericValue(), 0.0);
        }
    }

    void failedDuplicateBringsTheDialogBack_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("error");
        QTest::newRow("cancel") << QString() << false;
        QTest::newRow("unreadable") << QStringLiteral("broken.grd") << true;
    }
    void failedDuplicateBringsTheDialogBack() {
        QFETCH(QString, chosen);
        QFETCH(bool, error);
        QString path;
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
        if (error)
            box = answerMessageBox(QMessageBox::Ok);
        answerNew(*w, QStringLiteral("again"), true, true);
        QVERIFY(!w->screens().active());
        if (error) {
            QVERIFY(box->seen);
            QVERIFY(box->text.startsWith(QStringLiteral("Unable to OPEN this file. ")));
        }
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
        QVERIFY(!seen->text.isEmpty());
        NewClassDialog* dialog = newDialog();
        QVERIFY(dialog);
        QVERIFY(!w->screens().active());
        dialog->reject();
    }

    void addStudentToAStoredClass_data() {
        QTest::addColumn<int>("students");
        QTest::addColumn<bool>("added");
        QTest::newRow("44") << 44 << true;
        QTest::newRow("45") << 45 << false;
    }
    void addStudentToAStoredClass() {
        QFETCH(int, students);
        QFETCH(bool, added);
        const QString path = dir.filePath(QStringLiteral("late%1.grd").arg(students));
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
        QTest::keyClicks(dialog->nameBox(), QStringLiteral("Late \"Kid\""));
        QCOMPARE(dialog->nameBox()->text(), QStringLiteral("Late Kid"));
        auto chooser = answerFileDialog(path);
        // Only the refusal is answered: an answerer left waiting would take the next test's message box.
        auto seen = added ? std::make_shared<SeenBox>() : answerMessageBox(QMessageBox::Ok);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QVERIFY(chooser->seen);
        QCOMPARE(chooser->title, QStringLiteral("Open to Add a Student"));
        QCOMPARE(seen->seen, !added);
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(path, saved));
        if (!added) {
            QCOMPARE(seen->title, QStringLiteral("45 Students"));
            QCOMPARE(seen->text, QStringLiteral("Number of students is already at the maximum of 45!!"));
            QVERIFY(!w->screens().active());
            QCOMPARE(w->windowTitle(), QStringLiteral("Quillory"));
            QCOMPARE(Fixtures::fileBytes(path), before);
            return;
        }
        auto* grid = w->screens().find<EditGridScreen>();
        QVERIFY(grid);
        QCOMPARE(grid->studentList()->count(), 45);
        QCOMPARE(grid->studentList()->itemText(44), QStringLiteral("Late Kid"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory for late44.grd"));
        QVERIFY(!w->session().hasUnsavedChanges());
        QCOMPARE(saved.studentCount, 45);
        QCOMPARE(saved.studentNames[44], QStringLiteral("Late Kid"));
        for (int g = 1; g <= 3; ++g)
            QCOMPARE(saved.grades(g, 2, 44).display(), QStringLiteral("x"));
        QCOMPARE(saved.grades(1, 9, 44).display(), QStringLiteral("x"));
        QCOMPARE(saved.grades(1, 2, 43).display(), QStringLiteral("80"));
    }

    void failedAddSaveLeavesNoClassOpen() {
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
        // A full disk: the class with the new student no longer fits.
        FileSizeLimit full(static_cast<rlim_t>(before.size()));
        QVERIFY(full.isActive());
        auto seen = answerMessageBox(QMessageBox::Ok, [&full] { full.lift(); });
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        full.lift();
        QVERIFY(seen->seen);
        QVERIFY(seen->text.startsWith(QStringLiteral("Unable to SAVE this file. ")));
        QVERIFY(!w->screens().active());
        QVERIFY(!w->session().hasUnsavedChanges());
        QVERIFY(w->fileItem(0)->isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory"));
        QCOMPARE(w->session().book.studentCount, 0);
        QCOMPARE(Fixtures::fileBytes(path), before);
    }
};

QTEST_MAIN(TestNewClass)
#include "tst_newclass.moc"
