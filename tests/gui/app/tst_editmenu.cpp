#include "core/grades/classdocument.h"
#include "core/session/session.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/gradefilecommands.h"
#include "gui/grades/gradegrid.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/lessons/plantextbox.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "fixtures.h"
#include "gui/common/readablecolour.h"
#include "testutil.h"

using namespace TestUtil;

namespace {

const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);

QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// The colour a wanted text colour is shown in on the widget: the nearest that reads on its background.
QColor shown(const QColor& wanted, const QWidget* widget) {
    return ReadableColour::on(wanted, widget->palette().color(QPalette::Window));
}

} // namespace

// Undo and Redo through the real windows: the Edit menu, its keys, and what the screens show afterwards.
class TestEditMenu : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;
    EditGridScreen* grid_ = nullptr;
    QString path_;

    QAction* item(const char* name) const { return w_->findChild<QAction*>(QString::fromLatin1(name)); }
    template <class T> T* get(const QString& name) const { return child<T>(grid_, name); }
    GradeGrid* scores() const { return get<GradeGrid>(QStringLiteral("grdscores")); }
    QLineEdit* editBox() const { return get<QLineEdit>(QStringLiteral("txtweight")); }
    QLabel* average() const { return get<QLabel>(QStringLiteral("lblgrandave")); }

    // Opens a copy of the Edit Grid's fixture class through Open, in an active window.
    bool openClass() {
        path_ = dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".grd"));
        QFile::remove(path_);
        if (!QFile::copy(Fixtures::fixture(QStringLiteral("editgrid-class.grd")), path_))
            return false;
        w_ = std::make_unique<MainWindow>();
        w_->show();
        w_->activateWindow();
        if (!QTest::qWaitForWindowActive(w_.get()))
            return false;
        w_->commandGradesMode();
        answerFileDialog(path_);
        w_->commandOpen();
        grid_ = w_->screens().find<EditGridScreen>();
        return grid_ != nullptr;
    }

    void clickCell(int row, int column) const {
        scores()->scrollToItem(scores()->item(row, column));
        QTest::mouseClick(scores()->viewport(), Qt::LeftButton, {},
                          scores()->visualItemRect(scores()->item(row, column)).center());
    }

    void editGrade(int category, int gradeNumber, const QString& typed) const {
        clickCell(category, gradeNumber - 1);
        QTest::keyClicks(editBox(), typed);
        QTest::keyClick(editBox(), Qt::Key_Return);
    }

    // Presses key on the widget that has the focus in the active main window, as the teacher's keyboard
    // would (a dialog closed just before may leave the window to be activated again).
    void press(const QKeySequence& key) const {
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        QWidget* target = QApplication::focusWidget();
        QTest::keySequence(target ? target : w_.get(), key);
    }

    // Whether Close closes at once: the message box it would show is refused, and the test sees it.
    // The watch for the box ends before the next test can meet it.
    bool closeAsks() {
        auto seen = std::make_shared<bool>(false);
        whenModal<QMessageBox>(
            [seen](QMessageBox* box) {
                *seen = true;
                box->reject();
            },
            300);
        w_->commandClose();
        QTest::qWait(400);
        return *seen;
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
    }

    void cleanup() {
        if (w_) {
            w_->session().markSaved();
            w_.reset();
        }
    }

    void editMenuSitsBetweenFileAndOptions() {
        QVERIFY(openClass());
        QStringList titles;
        for (QAction* menu : w_->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.mid(0, 3), QStringList({"&File", "&Edit", "&Options"}));
        QVERIFY(w_->findChild<QMenu*>(QStringLiteral("mnuedit")));
        // A class just opened has nothing to undo or redo.
        QCOMPARE(item("mnuundo")->text(), QStringLiteral("&Undo"));
        QVERIFY(!item("mnuundo")->isEnabled());
        QVERIFY(!item("mnuredo")->isEnabled());
        QVERIFY(item("mnuundo")->shortcuts().contains(QKeySequence(QKeySequence::Undo)));
        QVERIFY(item("mnuredo")->shortcuts().contains(QKeySequence(QKeySequence::Redo)));
    }

    // A typed grade taken back by Ctrl+Z: the cell, the average and its colour come back, the class is
    // unchanged again so Close does not ask; the redo key brings the grade back.
    void typedGradeUndoneAndRedone() {
        QVERIFY(openClass());
        const QString before = average()->text();
        QCOMPARE(textColour(average()), shown(Navy, average()));
        editGrade(1, 1, QStringLiteral("10"));
        QCOMPARE(scores()->cellText(1, 0), QStringLiteral("10"));
        const QString lowered = average()->text();
        QVERIFY(lowered != before);
        QVERIFY(w_->session().hasUnsavedChanges());
        QCOMPARE(item("mnuundo")->text(),
                 QStringLiteral("&Undo Grade 1 of %1 for Adams, Amy").arg(ClassDocument::categoryName(1)));

        press(QKeySequence::Undo);
        QCOMPARE(scores()->cellText(1, 0), QStringLiteral("90"));
        QCOMPARE(average()->text(), before);
        QCOMPARE(textColour(average()), shown(Navy, average()));
        QVERIFY(!w_->session().hasUnsavedChanges());
        QCOMPARE(item("mnuredo")->text(),
                 QStringLiteral("&Redo Grade 1 of %1 for Adams, Amy").arg(ClassDocument::categoryName(1)));

        // The toolbar's buttons follow the items and do the same.
        QAction* undoButton = item("Toolbar1_undo");
        QAction* redoButton = item("Toolbar1_redo");
        QVERIFY(undoButton && redoButton);
        QVERIFY(!undoButton->isEnabled());
        QVERIFY(redoButton->isEnabled());
        QCOMPARE(redoButton->toolTip(),
                 QStringLiteral(" Redo Grade 1 of %1 for Adams, Amy ").arg(ClassDocument::categoryName(1)));
        QVERIFY(!redoButton->icon().isNull());
        redoButton->trigger();
        QCOMPARE(scores()->cellText(1, 0), QStringLiteral("10"));
        undoButton->trigger();
        QCOMPARE(scores()->cellText(1, 0), QStringLiteral("90"));

        press(QKeySequence::Redo);
        QCOMPARE(scores()->cellText(1, 0), QStringLiteral("10"));
        QCOMPARE(average()->text(), lowered);
        QVERIFY(w_->session().hasUnsavedChanges());

        press(QKeySequence::Undo);
        QVERIFY(!closeAsks());
        QVERIFY(!w_->screens().find<EditGridScreen>());
    }

    // Paste Column: a grade clicked in the Edit Grid chooses its column; the clipboard's lines become that
    // grade of every student in one step that Undo takes back whole.
    void pastedColumnShowsAndIsUndoneWhole() {
        QVERIFY(openClass());
        QAction* paste = item("mnupastecolumn");
        QVERIFY(paste);
        QCOMPARE(paste->text(), QStringLiteral("Paste &Column"));
        QVERIFY(w_->findChild<QMenu*>(QStringLiteral("mnuedit"))->actions().contains(paste));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("91\r\n82\r\n73\r\n"));
        QVERIFY(!paste->isEnabled()); // no column chosen yet
        clickCell(2, 0);
        QVERIFY(editBox()->isEnabled());
        QVERIFY(paste->isEnabled());
        clipboard->clear();
        QVERIFY(!paste->isEnabled());
        clipboard->setText(QStringLiteral("91\r\n82\r\n73\r\n"));
        QVERIFY(paste->isEnabled());

        paste->trigger();
        QCOMPARE(scores()->cellText(2, 0), QStringLiteral("91"));
        auto* students = get<QComboBox>(QStringLiteral("Combo1"));
        students->setCurrentIndex(2);
        QCOMPARE(scores()->cellText(2, 0), QStringLiteral("73"));
        QVERIFY(!editBox()->isEnabled()); // the open edit ended; the column is no longer chosen
        QVERIFY(!paste->isEnabled());
        QCOMPARE(item("mnuundo")->text(),
                 QStringLiteral("&Undo Paste Grade 1 of %1").arg(ClassDocument::categoryName(2)));
        QVERIFY(w_->statusBar()->currentMessage().contains(QStringLiteral("all 3 students")));

        item("mnuundo")->trigger();
        QCOMPARE(scores()->cellText(2, 0), QStringLiteral("100"));
        const Gradebook& book = w_->session().book();
        QCOMPARE(book.grades(1, 2, 0).display(), QStringLiteral("85"));
        QCOMPARE(book.grades(1, 2, 1).display(), QStringLiteral("74"));
        QVERIFY(!w_->session().hasUnsavedChanges());
        item("mnuredo")->trigger();
        QCOMPARE(scores()->cellText(2, 0), QStringLiteral("73"));
        QCOMPARE(book.grades(1, 2, 1).display(), QStringLiteral("82"));
    }

    // A paste the class cannot take is refused whole, the message naming the first bad line; a shorter
    // column fills the first students and the status bar says so.
    void badPasteStoresNothing_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a grade") << "91\nabc\nxyz\n"
                                     << "Line 2: \"abc\" is not a grade, \"x\" or \"d\".";
        QTest::newRow("too many lines") << "1\n2\n3\n4\n"
                                        << "The clipboard holds 4 lines; the class has 3 students.";
        QTest::newRow("two columns") << "1\t2\n"
                                     << "Line 1 holds more than one cell.";
        QTest::newRow("shorter column") << "x\n"
                                        << "";
    }

    void badPasteStoresNothing() {
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        QVERIFY(openClass());
        QGuiApplication::clipboard()->setText(clipboard);
        clickCell(1, 2);
        // Only a refusal shows a box: no watch for one outlives this test.
        auto seen = message.isEmpty() ? std::make_shared<SeenBox>() : answerMessageBox(QMessageBox::Ok);
        item("mnupastecolumn")->trigger();
        QCOMPARE(seen->seen, !message.isEmpty());
        QCOMPARE(seen->text, message);
        const Gradebook& book = w_->session().book();
        if (!message.isEmpty()) {
            QCOMPARE(book.grades(3, 1, 0).display(), QStringLiteral("93"));
            QVERIFY(!item("mnuundo")->isEnabled());
            QVERIFY(!w_->session().hasUnsavedChanges());
            return;
        }
        QCOMPARE(scores()->cellText(1, 2), QStringLiteral("x"));
        QCOMPARE(book.grades(3, 1, 1).display(), QStringLiteral("65"));
        QVERIFY(w_->statusBar()->currentMessage().contains(QStringLiteral("first 1 of 3 students")));
    }

    // A failing average turns red and back to navy with the undo.
    void undoneGradeGivesBackTheColour() {
        QVERIFY(openClass());
        for (int g = 1; g <= 3; ++g)
            editGrade(1, g, QStringLiteral("0"));
        editGrade(2, 1, QStringLiteral("0"));
        editGrade(7, 1, QStringLiteral("0"));
        QCOMPARE(textColour(average()), shown(Red, average()));
        for (int n = 0; n < 5; ++n)
            item("mnuundo")->trigger();
        QCOMPARE(textColour(average()), shown(Navy, average()));
        QVERIFY(!w_->session().hasUnsavedChanges());
        QVERIFY(!item("mnuundo")->isEnabled());
    }

    // An undo changing another student's grade shows that student.
    void undoShowsTheStudentItChanged() {
        QVERIFY(openClass());
        auto* students = get<QComboBox>(QStringLiteral("Combo1"));
        editGrade(1, 2, QStringLiteral("11"));
        students->setCurrentIndex(2);
        QCOMPARE(grid_->currentStudent, 2);
        item("mnuundo")->trigger();
        QCOMPARE(students->currentIndex(), 0);
        QCOMPARE(scores()->cellText(1, 1), QStringLiteral("80"));
    }

    // The edit box keeps its own typing undo; once it has none, Undo takes back the class's last step and
    // ends the open edit storing nothing.
    void editBoxUndoesItsTypingFirst() {
        QVERIFY(openClass());
        editGrade(1, 1, QStringLiteral("55"));
        clickCell(1, 1);
        QVERIFY(editBox()->isEnabled());
        QTest::keyClicks(editBox(), QStringLiteral("7"));
        QCOMPARE(editBox()->text(), QStringLiteral("7"));
        QTest::keySequence(editBox(), QKeySequence::Undo);
        QCOMPARE(editBox()->text(), QStringLiteral("80"));
        QCOMPARE(w_->session().book().grades(1, 1, 0).display(), QStringLiteral("55"));
        while (editBox()->isUndoAvailable())
            QTest::keySequence(editBox(), QKeySequence::Undo);
        press(QKeySequence::Undo);
        QCOMPARE(w_->session().book().grades(1, 1, 0).display(), QStringLiteral("90"));
        QCOMPARE(w_->session().book().grades(2, 1, 0).display(), QStringLiteral("80"));
        QVERIFY(!editBox()->isEnabled());
        QCOMPARE(scores()->cellText(1, 0), QStringLiteral("90"));
        QCOMPARE(scores()->cellText(1, 1), QStringLiteral("80"));
    }

    // Dropping a grade for the whole class is one step; its undo gives every student their grade back.
    void classDropUndoneInOneStep() {
        QVERIFY(openClass());
        const Gradebook& book = w_->session().book();
        const QStringList before = {book.grades(1, 2, 0).display(), book.grades(1, 2, 1).display(),
                                    book.grades(1, 2, 2).display()};
        clickCell(2, 0);
        QVERIFY(editBox()->isEnabled());
        QVERIFY(get<QPushButton>(QStringLiteral("cmddrop"))->isEnabled());
        const auto asked = answerMessageBox(QMessageBox::Ok);
        get<QPushButton>(QStringLiteral("cmddrop"))->click();
        QVERIFY(asked->seen);
        for (int s = 0; s < 3; ++s)
            QCOMPARE(book.grades(1, 2, s).display(), QStringLiteral("d"));
        QCOMPARE(item("mnuundo")->text(),
                 QStringLiteral("&Undo Drop Grade 1 of %1").arg(ClassDocument::categoryName(2)));
        item("mnuundo")->trigger();
        for (int s = 0; s < 3; ++s)
            QCOMPARE(book.grades(1, 2, s).display(), before.at(s));
        QCOMPARE(scores()->cellText(2, 0), before.at(0));
        QVERIFY(!w_->session().hasUnsavedChanges());
    }

    // An added student undone leaves the class as its file has it; redone, the student is back with "x".
    void addedStudentUndone() {
        w_ = std::make_unique<MainWindow>();
        w_->commandGradesMode();
        path_ = dir_.filePath(QStringLiteral("added.grd"));
        QFile::remove(path_);
        QVERIFY(QFile::copy(Fixtures::fixture(QStringLiteral("editgrid-class.grd")), path_));
        answerFileDialog(path_);
        GradeFileCommands(w_->context()).addStudentFromFile(QStringLiteral("Dunn, Dee"));
        grid_ = w_->screens().find<EditGridScreen>();
        QVERIFY(grid_);
        auto* students = get<QComboBox>(QStringLiteral("Combo1"));
        QCOMPARE(students->count(), 4);
        QVERIFY(w_->session().hasUnsavedChanges());
        QCOMPARE(item("mnuundo")->text(), QStringLiteral("&Undo Add Student Dunn, Dee"));

        item("mnuundo")->trigger();
        QCOMPARE(students->count(), 3);
        QCOMPARE(w_->session().book().studentCount, 3);
        QVERIFY(!w_->session().hasUnsavedChanges());

        item("mnuredo")->trigger();
        QCOMPARE(students->count(), 4);
        QCOMPARE(students->itemText(3), QStringLiteral("Dunn, Dee"));
        QCOMPARE(w_->session().book().grades(1, 1, 3).display(), QStringLiteral("x"));
    }

    // Typing in one plan box is one step until the focus leaves the box; the boxes show each undo.
    void planTypingUndonePerBox() {
        const QString folder = dir_.filePath(QStringLiteral("plan"));
        QDir().mkpath(folder);
        QDir::setCurrent(folder);
        w_ = std::make_unique<MainWindow>();
        w_->show();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        w_->session().documentFileName = QStringLiteral("week.pln");
        w_->session().planDocument().newPlan();
        w_->enterDocumentOpenState();
        LessonEditorScreen* editor = showLessonEditor(w_->context());
        editor->fillFromPlan();
        PlanTextBox* first = editor->textBox(0);
        PlanTextBox* second = editor->textBox(1);
        first->setFocus();
        QTest::keyClicks(first, QStringLiteral("Fractions"));
        second->setFocus();
        QTest::keyClicks(second, QStringLiteral("Reading"));
        QVERIFY(w_->session().hasUnsavedChanges());
        QCOMPARE(item("mnuundo")->text(), QStringLiteral("&Undo Typing"));

        // Away from the boxes, Undo takes back one box's typing at a time.
        editor->findChild<QTabWidget*>()->tabBar()->setFocus();
        QCOMPARE(item("mnuundo")->text(), QStringLiteral("&Undo Typing in Monday Period 2"));
        item("mnuundo")->trigger();
        QCOMPARE(second->toPlainText(), QString());
        QCOMPARE(first->toPlainText(), QStringLiteral("Fractions"));
        item("mnuundo")->trigger();
        QCOMPARE(first->toPlainText(), QString());
        QVERIFY(!w_->session().hasUnsavedChanges());
        item("mnuredo")->trigger();
        QCOMPARE(first->toPlainText(), QStringLiteral("Fractions"));
        QCOMPARE(w_->session().plan().planTexts.at(0), QStringLiteral("Fractions"));
    }
};

QTEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
