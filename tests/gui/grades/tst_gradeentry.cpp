// The Grade Entry screen driven as a teacher uses it: quantities per category, then the grades one by one
// or for the whole class, and the class saved afterwards.
#include "classfiles.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/gradeentryscreen.h"
#include "gui/grades/gradegrid.h"
#include "testutil.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace TestUtil;

namespace {

// Drives one window with the Grade Entry screen open, by mouse and keyboard. start() must have
// returned true before the other members are used, since they all go through w and most of them
// through the screen. The window goes away with the Entry.
struct Entry {
    std::unique_ptr<MainWindow> w;
    QString path;

    // Opens a class file and the Grade Entry screen from its tab.
    bool start(const QString& file) {
        // Shows the window, opens the class, then clicks the tab. False means that the window
        // never became active or the screen did not open.
        path = file;
        w = std::make_unique<MainWindow>();
        w->show();
        // Key events and changes of focus work as for a real user only in an active window, so the
        // window has to be active before going on.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return false;
        w->commandGradesMode();
        answerFileDialog(path);
        w->commandOpen();
        // The chooser took the activation while it was open, so it is fetched back before the tab
        // is clicked.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return false;
        QTest::mouseClick(w->gradeTabs().caption(GradeTabStrip::GradeEntry), Qt::LeftButton);
        return screen() != nullptr;
    }
    // Looked up anew on each call, so it gives null once the screen has closed; a pointer kept
    // from before would dangle.
    GradeEntryScreen* screen() const { return w->screens().find<GradeEntryScreen>(); }
    template <class T> T* get(const QString& name) const { return child<T>(screen(), name); }
    // The quantity boxes are named by category, counted from 1: Text_1 up to
    // Gradebook::CategoryCount.
    QLineEdit* quantity(int c) const { return get<QLineEdit>(QStringLiteral("Text_%1").arg(c)); }
    QLineEdit* gradeBox() const { return get<QLineEdit>(QStringLiteral("txtgrade")); }
    QPushButton* button(const char* name) const { return get<QPushButton>(QString::fromLatin1(name)); }
    // Needs a label of that name on the screen, as the pointer is used without a check.
    QString label(const char* name) const { return get<QLabel>(QString::fromLatin1(name))->text(); }
    // A reference to the session's own class, which shows later changes; take a copy to compare
    // with an earlier state.
    const Gradebook& book() const { return w->session().book(); }

    // Clicks the quantity box of category c, types text and leaves the box with Tab.
    void typeQuantity(int c, const QString& text) const {
        // The click alone can already bring up a message box, when the category is full, so an
        // answerer has to be set before this is called.
        QTest::mouseClick(quantity(c), Qt::LeftButton);
        QTest::keyClicks(quantity(c), text);
        // A message box may have taken the window's activation; the box is left once it is back.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Takes the focus away directly, with no key sent, which leaves the box without putting
        // the focus on a particular next one.
        quantity(c)->clearFocus();
    }
    // Types a grade and presses the Enter key in the grade box.
    void typeGrade(const QString& text) const {
        // Emptied first so that the typed text stands alone. Return is sent whether or not the
        // text is an acceptable grade.
        gradeBox()->clear();
        QTest::keyClicks(gradeBox(), text);
        QTest::keyClick(gradeBox(), Qt::Key_Return);
    }
};

} // namespace

// Each test writes a small class, opens it through Entry and then checks three places as needed:
// the screen, the class in the session and the saved file.
class TestGradeEntry : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Writes a class with the given number of students; each pair in counts is a category and how
    // many grades it already has, so {{3, 3}} gives category 3 three grades. Removing the old file
    // gives every data row a fresh start under the same name. The path comes back empty if writing
    // fails.
    QString classFile(const QString& name, int students, std::initializer_list<std::pair<int, int>> counts) {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        return ClassFiles::writeClass(path, students, counts) ? path : QString();
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir.isValid());
    }

    // While the screen is open, commands that could get in its way are off: some file items,
    // toolbar buttons and the Grade Report tab. Leaving by the exit button must bring back the
    // file items and the tab, and lead to the Edit Grid.
    void openingTakesCommandsAway() {
        Entry s;
        QVERIFY(s.start(classFile(QStringLiteral("open.grd"), 2, {})));
        QCOMPARE(s.screen()->objectName(), QStringLiteral("frmgradentry"));
        QVERIFY(s.screen()->tag.isEmpty());
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            QVERIFY(s.quantity(c)->isEnabled());
            QCOMPARE(s.quantity(c)->text(), QStringLiteral("0"));
        }
        // Continue stays off until a quantity has been typed; the zeros shown at the start do not
        // count. See continueWithNothingEndsAtOnce() for a typed zero.
        QVERIFY(!s.button("cmdselectready")->isEnabled());
        QVERIFY(!s.gradeBox()->isEnabled());
        QVERIFY(s.button("cmdexitgradentry")->isEnabled());
        QCOMPARE(s.get<QCheckBox>(QStringLiteral("Check1"))->text(), QStringLiteral("  ClassGrade"));
        for (int item : {2, 3, 5, 10})
            QVERIFY(!s.w->fileItem(item)->isEnabled());
        for (int button : {4, 5, 6, 7})
            QVERIFY(!s.w->toolbarButton(button)->isEnabled());
        QVERIFY(!s.w->gradeTabs().caption(GradeTabStrip::GradeReport)->isEnabled());
        // A second click on the tab opens no second screen.
        QTest::mouseClick(s.w->gradeTabs().caption(GradeTabStrip::GradeEntry), Qt::LeftButton);
        QCOMPARE(s.w->screens().active(), s.screen());

        QTest::mouseClick(s.button("cmdexitgradentry"), Qt::LeftButton);
        // Lets waiting events run, so that the closing screen is gone before it is looked up.
        QTest::qWait(0);
        QVERIFY(!s.screen());
        QVERIFY(s.w->screens().active() == s.w->screens().find<EditGridScreen>());
        for (int item : {2, 3, 5, 10})
            QVERIFY(s.w->fileItem(item)->isEnabled());
        QVERIFY(s.w->gradeTabs().caption(GradeTabStrip::GradeReport)->isEnabled());
        QVERIFY(s.w->gradeTabs().isCaptionBold(GradeTabStrip::EditGrid));
    }

    // The columns are the grades category 4 already has, the keys typed, what the box then shows,
    // and the message, which is empty where no box may come.
    void quantitiesStayWithin45_data() {
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("40 take 5") << 40 << "5"
                                   << "5"
                                   << "";
        // 40 + 6 = 46 is over the limit, so the box goes back to 0 and the message offers the room
        // left, 45 - 40 = 5.
        QTest::newRow("40 refuse 6")
            << 40 << "6"
            << "0"
            << "Total grades exceeds the allowable maximum of 45!\n\nPlease enter 5 or less.";
        // The limit itself is still allowed: 0 + 45 = 45.
        QTest::newRow("0 take 45") << 0 << "45"
                                   << "45"
                                   << "";
        QTest::newRow("letter") << 0 << "a"
                                << "0"
                                << "";
        // The wrong letter costs the whole entry, including the 3 typed before it.
        QTest::newRow("digit then letter") << 0 << "3a"
                                           << "0"
                                           << "";
        QTest::newRow("fraction") << 0 << "1."
                                  << "0"
                                  << "";
        // The sign is dropped, but the digit typed after it stays. In the row with 3a the digit
        // came first and was lost.
        QTest::newRow("sign") << 0 << "-1"
                              << "1"
                              << "";
    }
    void quantitiesStayWithin45() {
        QFETCH(int, existing);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        Entry s;
        QVERIFY(s.start(classFile(QStringLiteral("q.grd"), 2, {{4, existing}})));
        // Only a refusal is answered: an answerer left waiting would take the next test's message box.
        auto seen = message.isEmpty() ? std::make_shared<SeenBox>() : answerMessageBox(QMessageBox::Ok);
        // The limit is checked against what the category holds plus what is typed, so the outcome
        // depends on existing as well as on the keys.
        s.typeQuantity(4, typed);
        QCOMPARE(s.quantity(4)->text(), kept);
        if (!message.isEmpty()) {
            QVERIFY(seen->seen);
            QCOMPARE(seen->text, message);
            QCOMPARE(seen->title, QStringLiteral("Over 45..."));
            QCOMPARE(seen->icon, QMessageBox::Critical);
        }
    }

    // With 45 grades there is no room at all. Clicking the box already warns, and typing 1 anyway
    // gives the other message with 45 - 45 = 0 as the most allowed. The class keeps its 45.
    void aFullCategoryTakesNoMore() {
        Entry s;
        QVERIFY(s.start(classFile(QStringLiteral("full.grd"), 2, {{2, 45}})));
        auto seen = answerMessageBox(QMessageBox::Ok);
        QTest::mouseClick(s.quantity(2), Qt::LeftButton);
        // Retries for a while, since the box may come up only after the click has returned.
        QTRY_VERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Already 45..."));
        QCOMPARE(seen->text,
                 QStringLiteral("This grade type has reached the maximum\nallowable totalgrades of "
                                "45!\n\nNo more grades can be entered."));
        QCOMPARE(s.quantity(2)->text(), QStringLiteral("0"));
        // The first answerer was used up by the box above, so the second box needs its own.
        auto over = answerMessageBox(QMessageBox::Ok);
        QTest::keyClicks(s.quantity(2), QStringLiteral("1"));
        QTRY_VERIFY(over->seen);
        QVERIFY(over->text.endsWith(QStringLiteral("Please enter 0 or less.")));
        QCOMPARE(s.book().gradeCounts[2].numericValue(), 45.0);
    }

    // Follows a whole run with 2 students: two new grades in category 1 and one in category 3 make
    // 2 × 3 = 6 prompts. Then it checks the grid on the Edit Grid screen and the saved file.
    void gradesComeInOrderAndAreSaved() {
        Entry s;
        QVERIFY(s.start(classFile(QStringLiteral("order.grd"), 2, {{3, 3}})));
        s.typeQuantity(1, QStringLiteral("2"));
        s.typeQuantity(3, QStringLiteral("1"));
        QTest::mouseClick(s.button("cmdselectready"), Qt::LeftButton);
        // Continue alone already makes the class unsaved, before the first grade, and locks the
        // exit, the quantities and the other tab until the run is over.
        QVERIFY(s.w->session().hasUnsavedChanges());
        QVERIFY(!s.button("cmdexitgradentry")->isEnabled());
        QVERIFY(!s.quantity(1)->isEnabled());
        QVERIFY(!s.w->gradeTabs().caption(GradeTabStrip::EditGrid)->isEnabled());
        // The label of the category being entered turns blue for the run and is black again after
        // it.
        QCOMPARE(s.get<QLabel>(QStringLiteral("Label_1"))->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255));

        // Every student gets grade 1 before anyone gets grade 2; category 3 continues after its 3 grades.
        const QStringList asked = {"1 Student 01 1", "2 Student 02 1", "1 Student 01 2",
                                   "2 Student 02 2", "1 Student 01 4", "2 Student 02 4"};
        const QStringList typed = {"91", "92", "x", "94", "95", "96"};
        // The prompt is checked before each grade is typed, because Return stores the grade for
        // the student shown and moves on to the next.
        for (int i = 0; i < asked.size(); ++i) {
            QCOMPARE(s.label("lblstudentnumber") + u' ' + s.label("lblstudname") + u' ' +
                         s.label("lblgradetotal"),
                     asked[i]);
            s.typeGrade(typed[i]);
        }
        QCOMPARE(s.gradeBox()->text(), QStringLiteral("end"));
        QVERIFY(s.button("cmdexitgradentry")->isEnabled());
        QCOMPARE(s.get<QLabel>(QStringLiteral("Label_1"))->palette().color(QPalette::WindowText),
                 QColor(0, 0, 0));

        QTest::mouseClick(s.button("cmdexitgradentry"), Qt::LeftButton);
        QTest::qWait(0);
        auto* grid =
            s.w->screens().find<EditGridScreen>()->findChild<GradeGrid*>(QStringLiteral("grdscores"));
        // The x was the third grade typed, grade 2 of the first student, and 95 the fifth, grade 4
        // of category 3 for the same student. Both must be in the grid before anything is saved.
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("x"));
        QCOMPARE(grid->cellText(3, 3), QStringLiteral("95"));

        s.w->commandSave();
        QVERIFY(!s.w->session().hasUnsavedChanges());
        // Read back from disk into a separate Gradebook, so the checks below do not lean on what
        // the window holds in memory.
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(s.path, saved));
        QCOMPARE(saved.gradeCounts[1].numericValue(), 2.0);
        QCOMPARE(saved.gradeCounts[3].numericValue(), 4.0);
        // The arguments are the grade number, the category and the student, with grades and
        // categories counted from 1 but students from 0. So grades(4, 3, 1) is the fourth grade in
        // category 3 of the second student.
        QCOMPARE(saved.grades(1, 1, 0).display(), QStringLiteral("91"));
        QCOMPARE(saved.grades(1, 1, 1).display(), QStringLiteral("92"));
        QCOMPARE(saved.grades(2, 1, 0).display(), QStringLiteral("x"));
        QCOMPARE(saved.grades(2, 1, 1).display(), QStringLiteral("94"));
        // The third grade was there before the run and must not be overwritten; the new one goes
        // in as the fourth.
        QCOMPARE(saved.grades(3, 3, 0).display(), QStringLiteral("80"));
        QCOMPARE(saved.grades(4, 3, 0).display(), QStringLiteral("95"));
        QCOMPARE(saved.grades(4, 3, 1).display(), QStringLiteral("96"));
    }

    // A number, with or without a fraction, and x are taken; d and other words are not.
    void gradeBoxAcceptsOnlyGrades_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("number") << "87" << true;
        QTest::newRow("fraction") << "8.5" << true;
        QTest::newRow("not applying") << "x" << true;
        QTest::newRow("dropped") << "d" << false;
        QTest::newRow("word") << "abc" << false;
    }
    void gradeBoxAcceptsOnlyGrades() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Entry s;
        QVERIFY(s.start(classFile(QStringLiteral("box.grd"), 2, {})));
        s.typeQuantity(5, QStringLiteral("1"));
        QTest::mouseClick(s.button("cmdselectready"), Qt::LeftButton);
        // Typed without typeGrade(), which would press Return at once and leave no chance to look
        // at the button first.
        QTest::keyClicks(s.gradeBox(), typed);
        QCOMPARE(s.button("cmdentergrade")->isEnabled(), accepted);
        // The enter button is the default one only while the text is acceptable. For refused text,
        // Return must store nothing and stay with student 1.
        QCOMPARE(s.button("cmdentergrade")->isDefault(), accepted);
        QTest::keyClick(s.gradeBox(), Qt::Key_Return);
        QCOMPARE(s.book().grades(1, 5, 0).display(), accepted ? typed : QString());
        QCOMPARE(s.label("lblstudentnumber"), accepted ? QStringLiteral("2") : QStringLiteral("1"));
    }

    // With the box checked one grade serves all 3 students, so two grades in category 2 and one in
    // category 6 take three entries instead of nine.
    void classGradeGoesToEveryone() {
        Entry s;
        QVERIFY(s.start(classFile(QStringLiteral("class.grd"), 3, {})));
        s.typeQuantity(2, QStringLiteral("2"));
        s.typeQuantity(6, QStringLiteral("1"));
        QTest::mouseClick(s.button("cmdselectready"), Qt::LeftButton);
        s.get<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
        s.typeGrade(QStringLiteral("77"));
        // After 77 the prompt goes straight to grade 2 and back to student 1, without asking for
        // students 2 and 3.
        QCOMPARE(s.label("lblgradetotal"), QStringLiteral("2"));
        QCOMPARE(s.label("lblstudentnumber"), QStringLiteral("1"));
        s.typeGrade(QStringLiteral("x"));
        QCOMPARE(s.label("lblgradetotal"), QStringLiteral("1")); // category 6 now
        s.typeGrade(QStringLiteral("60"));
        QCOMPARE(s.gradeBox()->text(), QStringLiteral("end"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(s.book().grades(1, 2, i).display(), QStringLiteral("77"));
            QCOMPARE(s.book().grades(2, 2, i).display(), QStringLiteral("x"));
            QCOMPARE(s.book().grades(1, 6, i).display(), QStringLiteral("60"));
        }
    }

    // The whole run, from Continue to its end, is one step: nothing can be undone while it runs, and its
    // Undo takes back every grade and count, leaving the class as its file has it.
    void aRunIsUndoneInOneStep() {
        Entry s;
        QVERIFY(s.start(classFile(QStringLiteral("undo.grd"), 2, {{1, 1}})));
        // A copy on purpose: book() returns a reference, which would change along with the run and
        // make the comparison below empty.
        const Gradebook before = s.book();
        auto* undo = s.w->findChild<QAction*>(QStringLiteral("mnuundo"));
        QVERIFY(undo);
        s.typeQuantity(1, QStringLiteral("1"));
        QTest::mouseClick(s.button("cmdselectready"), Qt::LeftButton);
        // The category has one grade and gets one more, so the run asks for grade 2 of both
        // students. This first entry leaves it half done, and Undo must still be off.
        s.typeGrade(QStringLiteral("70"));
        QVERIFY(!undo->isEnabled());
        s.typeGrade(QStringLiteral("75"));
        QCOMPARE(s.gradeBox()->text(), QStringLiteral("end"));
        QCOMPARE(s.book().grades(2, 1, 1).display(), QStringLiteral("75"));
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("&Undo Grade Entry"));
        undo->trigger();
        QCOMPARE(s.book().gradeCounts[1], before.gradeCounts[1]);
        QVERIFY(s.book().grades(2, 1, 0).isEmpty());
        QVERIFY(s.book().grades(2, 1, 1).isEmpty());
        // The class is back as it was opened, so nothing counts as unsaved any more.
        QVERIFY(!s.w->session().hasUnsavedChanges());
    }

    // A typed 0 allows Continue but leaves no grade to ask for, so the run is over as soon as it
    // starts: the labels show 0, the grade box stays off, and the exit and the Edit Grid tab are
    // usable.
    void continueWithNothingEndsAtOnce() {
        Entry s;
        QVERIFY(s.start(classFile(QStringLiteral("zero.grd"), 2, {})));
        // "0" typed into a box is a quantity and makes "C&ontinue" usable.
        s.typeQuantity(1, QStringLiteral("0"));
        QVERIFY(s.button("cmdselectready")->isEnabled());
        QTest::mouseClick(s.button("cmdselectready"), Qt::LeftButton);
        QCOMPARE(s.gradeBox()->text(), QStringLiteral("end"));
        QVERIFY(!s.gradeBox()->isEnabled());
        QCOMPARE(s.label("lblstudentnumber"), QStringLiteral("0"));
        QCOMPARE(s.label("lblstudname"), QStringLiteral("0"));
        QCOMPARE(s.label("lblgradetotal"), QStringLiteral("0"));
        QVERIFY(s.button("cmdexitgradentry")->isEnabled());
        QVERIFY(s.w->gradeTabs().caption(GradeTabStrip::EditGrid)->isEnabled());
        // Starting the run marks the class as edited even though no grade was added.
        QVERIFY(s.w->session().hasUnsavedChanges());
    }
};

// The platform has to be able to activate windows, since Entry::start() returns false if its
// window does not become active.
QTEST_MAIN(TestGradeEntry)
#include "tst_gradeentry.moc"
