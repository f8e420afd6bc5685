/*
 * Drives the Edit Grid screen through a real main window with clicks, typing, keys and answered
 * message boxes, then compares what the screen shows with what the session's gradebook holds. A
 * test builds an OpenClass, which copies a class file into a temporary directory and opens it by
 * command, so edits and saves touch only the copy. Its helpers turn a grid name, row and column
 * into mouse and key events. The failing limit is the state that outlives a window: it is kept in
 * the application settings, so it must be set before the window is made. Row c of a grid is
 * category c and column g - 1 is grade g, while students count from 0.
 */
#include "core/grades/averagebreakdown.h"
#include "core/grades/averages.h"
#include "core/records/numbertext.h"
#include "gui/app/mainwindow.h"
#include "gui/common/breakdownpanel.h"
#include "gui/common/childscreen.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/readablecolour.h"
#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/grades/editgrid.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/gradegrid.h"
#include "gui/grades/spinbutton.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>
#include <utility>

#include "fixtures.h"
#include "testutil.h"

namespace {

// The colours asked for, before readable() adapts them to the background. Navy, red and green
// belong to the grand average: ordinary, failing and top mark. Blue and black belong to the
// category labels: with a weight and without one.
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

// Stores the failing limit as the text a session starts from. Call it before open(), since a
// window that is already up has its own limit in the session. sync() writes the value out at once
// instead of at some later turn of the event loop.
void setStoredFailLimit(const QString& limit) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    settings.setValue(QStringLiteral("fail limit"), limit);
    settings.sync();
}

// Takes the colour from the palette instead of from pixels, so font smoothing cannot disturb a
// comparison.
QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// The colour the screen gives a text meant to be wanted: wanted itself where it reads well on the
// widget's background, else the nearest of its hue that does.
QColor readable(const QColor& wanted, const QWidget* widget) {
    // The expected colour goes through the same function and background role for every check, so
    // the tests compare meanings such as "failing" and keep working under a light or a dark
    // palette.
    return ReadableColour::on(wanted, widget->palette().color(QPalette::Window));
}

// A screen put over the Edit Grid and closed again, so that the Edit Grid is activated once more.
class CoverScreen : public ChildScreen {
public:
    using ChildScreen::ChildScreen;
};

// The main window with a copy of a fixture class opened through the Open command.
struct OpenClass {
    // Declared before the window on purpose: members are destroyed in reverse order, so the window
    // is gone before the directory and the class file in it are removed.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> w;
    // Null until open() succeeds. It is not owned here and belongs to one opened class, so a test
    // that closes the class and opens it again has to look the screen up anew before it uses the
    // helpers below.
    EditGridScreen* screen = nullptr;
    QString path;

    // Returns false when the copy fails or when no Edit Grid came up. QFile::copy does not
    // overwrite, so a second call with the same name on the same object also returns false. The
    // answer to the file chooser is arranged before the command, because the command does not
    // return until the chooser is answered.
    bool open(const QString& name = QStringLiteral("editgrid-class.grd")) {
        path = dir.filePath(name);
        if (!QFile::copy(Fixtures::fixture(name), path))
            return false;
        w = std::make_unique<MainWindow>();
        w->commandGradesMode();
        TestUtil::answerFileDialog(path);
        w->commandOpen();
        screen = w->screens().find<EditGridScreen>();
        return screen != nullptr;
    }

    // Needed before a test looks at the focus widget or sends keys to it, since a window that is
    // not active has no focus widget. Tests that address a control directly do without it.
    bool activate() {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }

    // Searches below the current screen, so it may be used only once screen is set, by open() or
    // by hand as in largestClass().
    template <class T> T* get(const QString& name) const { return TestUtil::child<T>(screen, name); }
    GradeGrid* grid(const QString& name) const { return get<GradeGrid>(name); }
    QLineEdit* box() const { return get<QLineEdit>(QStringLiteral("txtweight")); }
    QPushButton* button(const QString& name) const { return get<QPushButton>(name); }
    QLabel* label(const QString& name) const { return get<QLabel>(name); }
    const Gradebook& book() const { return w->session().book(); }

    // Scrolls first, because the rectangle of a cell that is scrolled away lies outside the
    // viewport and the click would miss it. Row 0 is the heading, so (1, 0) in "grdscores" is the
    // first Homework grade. A click on a single filled cell below the heading begins an edit and
    // disables "Next" until that edit ends.
    void clickCell(const QString& gridName, int row, int column) const {
        GradeGrid* g = grid(gridName);
        g->scrollToItem(g->item(row, column));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualItemRect(g->item(row, column)).center());
    }

    // Selects a range by pressing in one cell and releasing in another. Unlike clickCell() it does
    // not scroll, as scrolling between the two points would spoil the positions, so both cells
    // must already be visible.
    void dragCells(const QString& gridName, int row1, int column1, int row2, int column2) const {
        GradeGrid* g = grid(gridName);
        const QPoint from = g->visualItemRect(g->item(row1, column1)).center();
        const QPoint to = g->visualItemRect(g->item(row2, column2)).center();
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(g->viewport(), to);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, to);
    }

    // Clicks a grid cell, types into the Edit Box and presses the Enter key there.
    void edit(const QString& gridName, int row, int column, const QString& typed) const {
        // The click puts the old value into the Edit Box with its text selected, so the typing
        // replaces it and is not added to it. The box takes three characters and empties itself
        // when the text is refused; Enter then leaves the cell as it was.
        clickCell(gridName, row, column);
        QTest::keyClicks(box(), typed);
        QTest::keyClick(box(), Qt::Key_Return);
    }

    // Clicks "Next" the given number of times, 0 meaning none, which lets a data row stay on the
    // first student. Past the last student it starts over at the first. The button is disabled
    // during an edit, so finish the edit before calling this.
    void next(int times = 1) const {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button(QStringLiteral("cmdnextstudent")), Qt::LeftButton);
    }

    // Makes the Edit Grid go through its activation again, which is when it takes in a class
    // changed behind it and when a failing limit of 0 turns back into 70.
    void reactivate() const {
        auto* cover = new CoverScreen(w->context());
        w->screens().show(cover);
        w->screens().close(cover);
    }

    // The panel exists while it is hidden too, so tests can ask it for isVisible() before it was
    // ever opened.
    BreakdownPanel* breakdown() const { return get<BreakdownPanel>(QStringLiteral("lblbreakdown")); }
    // The breakdown's last line names the grand average the screen shows.
    bool breakdownEndsOnTheShownAverage() const {
        // The test for an empty list has to come first, because constLast() must not be called on
        // an empty list. For the first student the last line reads "Grand average: 86.96",
        // compared as text, so the panel must cut or round exactly as the label does.
        return !breakdown()->lines().isEmpty() &&
               breakdown()->lines().constLast() ==
                   QStringLiteral("Grand average: ") + label(QStringLiteral("lblgrandave"))->text();
    }

    // True when no edit is going on: the Edit Box is empty and disabled, "Enter" is disabled, and
    // "Next" and both grids can be used. "Drop" is not part of it, so tests that care about that
    // button check it separately.
    bool browsing() const {
        return !box()->isEnabled() && box()->text().isEmpty() &&
               !button(QStringLiteral("cmdweight"))->isEnabled() &&
               button(QStringLiteral("cmdnextstudent"))->isEnabled() &&
               grid(QStringLiteral("grdweight"))->isEnabled() &&
               grid(QStringLiteral("grdscores"))->isEnabled();
    }
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot named like a test with "_data"
// added supplies its rows, so the two names must be changed together. Each test makes its own
// OpenClass, which leaves the stored settings as the only thing one test could hand to the next.
class TestEditGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void openShowsTheFirstStudent();
    void controlsAtCreation();
    void studentsShownInTurn_data();
    void studentsShownInTurn();
    void styleOptionsRestyleAndRecolour();
    void editGrade_data();
    void editGrade();
    void editWeight_data();
    void editWeight();
    void clicksThatStartNoEdit_data();
    void clicksThatStartNoEdit();
    void dropAnsweredOk();
    void dropAnsweredCancel();
    void spinStepsTheLimit_data();
    void spinStepsTheLimit();
    void zeroLimitBecomes70AtNextActivation();
    void topMarkWinsOverFailing();
    void activationShowsNewGrades();
    void saveWritesExactlyTheEdits();
    void keyboardAlone();
    void gridsAndLabelsLineUp();
    void largestClass();
    void anEditBelongsToTheStudentItBeganOn_data();
    void anEditBelongsToTheStudentItBeganOn();
    void closeYesWhoseSaveFailsKeepsTheClassOpen();
    void decimalAveragesKeepTheirWholePart();
    void numbersTooLargeToKeepAreNotStored_data();
    void numbersTooLargeToKeepAreNotStored();
    void breakdownEndsOnTheGrandAverage_data();
    void breakdownEndsOnTheGrandAverage();
    void breakdownFollowsEveryChange();
};

// Runs once before all tests and stores the complete profile that the windows made later start
// from.
void TestEditGrid::initTestCase() {
    TestUtil::storeCompleteProfile();
}

// Runs before every test and every data row, so that a limit stored by one of them does not leak
// into the next. A test that wants its own limit stores it afterwards, in its body and ahead of
// open().
void TestEditGrid::init() {
    setStoredFailLimit(QString());
}

void TestEditGrid::openShowsTheFirstStudent() {
    OpenClass s;
    QVERIFY(s.open());
    QCOMPARE(s.w->screens().active(), s.screen);
    QVERIFY(s.w->gradeTabs().isVisible());
    QVERIFY(s.w->gradeTabs().isEnabled());
    QVERIFY(s.w->gradeTabs().isCaptionBold(GradeTabStrip::EditGrid));
    QVERIFY(s.w->gradeTabs().isPictureRaised(GradeTabStrip::EditGrid));
    QVERIFY(!s.w->gradeTabs().caption(GradeTabStrip::NameEntry)->isEnabled());

    auto* combo = s.get<QComboBox>(QStringLiteral("Combo1"));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(1), QStringLiteral("Baker, Bob"));
    QCOMPARE(combo->currentIndex(), 0);

    GradeGrid* weights = s.grid(QStringLiteral("grdweight"));
    QCOMPARE(weights->cellText(0, 0), QStringLiteral("%"));
    const QStringList shownWeights{"40", "30", "0", "0", "0", "0", "30", "0", "0", "0", "0"};
    // The grid row counts from 1, the list and the label names from 0: Quiz is category 2, so it
    // is row 2, shownWeights[1] and "Label20_1". The weights 40, 30 and 30 make the total of 100
    // checked after the loop.
    for (int c = 1; c <= 11; ++c) {
        QCOMPARE(weights->cellText(c, 0), shownWeights[c - 1]);
        QLabel* label = s.label(QStringLiteral("Label20_%1").arg(c - 1));
        QCOMPARE(label->text(), Gradebook::fixedCategoryNames().at(c));
        const bool weighted = shownWeights[c - 1] != u"0";
        QCOMPARE(label->font().bold(), weighted);
        QCOMPARE(textColour(label), readable(weighted ? Blue : Black, label));
    }
    QCOMPARE(s.label(QStringLiteral("lblweighttotal"))->text(), QStringLiteral("100"));

    GradeGrid* scores = s.grid(QStringLiteral("grdscores"));
    QCOMPARE(scores->columnCount(), 45);
    QCOMPARE(scores->cellText(0, 0), QStringLiteral("1"));
    QCOMPARE(scores->cellText(0, 44), QStringLiteral("45"));
    QCOMPARE(scores->cellText(1, 0), QStringLiteral("90"));
    QCOMPARE(scores->cellText(1, 2), QStringLiteral("93"));
    QCOMPARE(scores->cellText(2, 1), QStringLiteral("x"));
    QCOMPARE(scores->cellText(1, 3), QString()); // beyond the category's count

    GradeGrid* averages = s.grid(QStringLiteral("grdaverage"));
    // The average is cut to five characters and not rounded. The three grades add up to 263, and
    // 263 / 3 = 87.666..., which shows as 87.66.
    QCOMPARE(averages->cellText(1, 0), QStringLiteral("87.66"));
    // The second Quiz grade is "x" and is left out of the division, so the single 85 is the
    // average.
    QCOMPARE(averages->cellText(2, 0), QStringLiteral("85"));
    QCOMPARE(averages->cellText(4, 0), QStringLiteral("0")); // no grades

    // The sum of average times weight: 87.666 at 40 % gives 35.06, 85 at 30 % gives 25.5, and
    // category 7 adds about 26.4. That makes 86.966, cut to 86.96. The 0 shown for a category
    // without grades does not pull it down, because its weight is 0.
    QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), QStringLiteral("86.96"));
    QCOMPARE(textColour(s.label(QStringLiteral("lblgrandave"))),
             readable(Navy, s.label(QStringLiteral("lblgrandave"))));
    // In the Decimal style the average is expected in the book as text, in the Rounded style as a
    // number; styleOptionsRestyleAndRecolour() checks the second form.
    QCOMPARE(s.book().averages[0], ValueCell(QStringLiteral("86.96")));
    QCOMPARE(s.label(QStringLiteral("lblfail"))->text(), QStringLiteral("70"));
    QCOMPARE(s.w->session().failLimit, ValueCell(QStringLiteral("70")));
    QCOMPARE(s.w->session().averageStyle, std::int16_t(1));
    QCOMPARE(s.book().categoryNames[11], QStringLiteral("Special Project"));
    // Showing a student writes the computed average into the book. That must not count as an edit,
    // or closing an untouched class would ask about saving it.
    QVERIFY(!s.w->session().hasUnsavedChanges());
}

void TestEditGrid::controlsAtCreation() {
    OpenClass s;
    QVERIFY(s.open());
    QCOMPARE(s.button(QStringLiteral("cmdnextstudent"))->text(), QStringLiteral("&Next"));
    QCOMPARE(s.button(QStringLiteral("cmdweight"))->text(), QStringLiteral("&Enter"));
    QCOMPARE(s.button(QStringLiteral("cmddrop"))->text(), QStringLiteral("&Drop"));
    QVERIFY(!s.button(QStringLiteral("cmddrop"))->isEnabled());
    QVERIFY(s.browsing());
    // Three characters hold any weight up to 999, which decimalAveragesKeepTheirWholePart() relies
    // on to push an average beyond 1000.
    QCOMPARE(s.box()->maxLength(), 3);
    QVERIFY(s.button(QStringLiteral("cmdrefresh"))->isHidden());
    QVERIFY(s.get<SpinButton>(QStringLiteral("spnfail"))->isEnabled());
    auto* frame = s.screen->findChild<QGroupBox*>();
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Average"));
    QVERIFY(s.get<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    QCOMPARE(s.get<QRadioButton>(QStringLiteral("Option1"))->text(), QStringLiteral("Decimal"));
    QCOMPARE(s.get<QRadioButton>(QStringLiteral("Option2"))->text(), QStringLiteral("Rounded"));
    QStringList captions;
    // Collects the text of every label on the screen, because these captions are looked up by
    // their wording alone. Only their presence is checked, not their position.
    for (QLabel* label : s.screen->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"Student List", "Grand Average", "Edit Box", "Failing Below",
                                "(also used in printing)", "Grade Category", "avg."})
        QVERIFY2(captions.contains(QString::fromLatin1(caption)), caption);
    QCOMPARE(s.grid(QStringLiteral("grdweight"))->rowCount(), 12);
    QCOMPARE(s.grid(QStringLiteral("grdaverage"))->columnCount(), 2);
    // The whole screen fits the main window's inner area.
    QVERIFY(s.w->screens().rect().contains(s.screen->geometry()));
}

void TestEditGrid::studentsShownInTurn_data() {
    QTest::addColumn<int>("nexts");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("homework");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<QColor>("colour");
    // clang-format off
    QTest::newRow("first")                            << 0 << 0 << "87.66" << "86.96" << Navy;
    // The limit is 70 here, and 69.65 is below it, so this average is the failing one.
    QTest::newRow("second, failing")                  << 1 << 1 << "65"    << "69.65" << Red;
    QTest::newRow("third, top mark")                  << 2 << 2 << "100"   << "100"   << Green;
    QTest::newRow("next on the last shows the first") << 3 << 0 << "87.66" << "86.96" << Navy;
    // clang-format on
}

void TestEditGrid::studentsShownInTurn() {
    QFETCH(int, nexts);
    QFETCH(int, position);
    QFETCH(QString, homework);
    QFETCH(QString, grand);
    QFETCH(QColor, colour);
    OpenClass s;
    QVERIFY(s.open());
    s.next(nexts);
    QCOMPARE(s.get<QComboBox>(QStringLiteral("Combo1"))->currentIndex(), position);
    QCOMPARE(s.screen->currentStudent, position);
    QCOMPARE(s.grid(QStringLiteral("grdaverage"))->cellText(1, 0), homework);
    QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), grand);
    QCOMPARE(textColour(s.label(QStringLiteral("lblgrandave"))),
             readable(colour, s.label(QStringLiteral("lblgrandave"))));
    // The scores shown are the student's own.
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(1, 0), s.book().grades(1, 1, position).display());

    // Choosing in the list shows that student as well.
    s.get<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    // Cole is student 2. In the row that pressed "Next" twice, Cole is already the current entry,
    // so choosing it again changes nothing and the figures simply have to stay; in the other rows
    // the choice has to switch the screen.
    QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), QStringLiteral("100"));
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(3, 0), QString()); // Cole's empty weekly test
}

void TestEditGrid::styleOptionsRestyleAndRecolour() {
    OpenClass s;
    QVERIFY(s.open());
    s.next();
    QLabel* grand = s.label(QStringLiteral("lblgrandave"));
    QCOMPARE(grand->text(), QStringLiteral("69.65"));
    QCOMPARE(textColour(grand), readable(Red, grand));

    QTest::mouseClick(s.get<QRadioButton>(QStringLiteral("Option2")), Qt::LeftButton);
    QCOMPARE(s.w->session().averageStyle, std::int16_t(0));
    QCOMPARE(grand->text(), QStringLiteral("70"));
    // The colour follows the average as shown. Rounding lifts 69.65 to 70, and 70 is not below the
    // limit of 70, so the same student stops being marked as failing until the Decimal style is
    // chosen again.
    QCOMPARE(textColour(grand), readable(Navy, grand));
    QCOMPARE(s.book().averages[1], ValueCell(70.0));
    // Category averages show five characters in either style.
    QCOMPARE(s.grid(QStringLiteral("grdaverage"))->cellText(2, 0), QStringLiteral("72.5"));

    QTest::mouseClick(s.get<QRadioButton>(QStringLiteral("Option1")), Qt::LeftButton);
    QCOMPARE(s.w->session().averageStyle, std::int16_t(1));
    QCOMPARE(grand->text(), QStringLiteral("69.65"));
    QCOMPARE(textColour(grand), readable(Red, grand));
}

void TestEditGrid::editGrade_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the cell after Enter
    QTest::addColumn<ValueCell>("stored");
    QTest::addColumn<QString>("homework"); // the category average after Enter
    QTest::addColumn<int>("unsaved");
    // clang-format off
    QTest::newRow("number")                           << "75" << "75" << ValueCell("75") << "82.66" << 1;
    // "x" takes the grade out of the average. The other two add up to 173, and 173 / 2 = 86.5; a
    // "d" in the next row has the same effect on the average but is stored as its own letter.
    QTest::newRow("does not apply")                   << "x"  << "x"  << ValueCell("x")  << "86.5"  << 1;
    QTest::newRow("dropped")                          << "d"  << "d"  << ValueCell("d")  << "86.5"  << 1;
    // Only the small letter means "does not apply". The capital is refused, the box empties, and
    // Enter on an empty box puts the stored 90 back without marking the class as changed.
    QTest::newRow("capital X clears, Enter restores") << "X"  << "90" << ValueCell("90") << "87.66" << 0;
    // The 7 is accepted when typed, but with the "a" the whole text is no number any more and the
    // box loses the 7 as well. A leftover 7 would otherwise be stored as the grade.
    QTest::newRow("7a clears, Enter restores")        << "7a" << "90" << ValueCell("90") << "87.66" << 0;
    // clang-format on
}

void TestEditGrid::editGrade() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(ValueCell, stored);
    QFETCH(QString, homework);
    QFETCH(int, unsaved);
    OpenClass s;
    QVERIFY(s.open());
    // Homework grade 1 of Adams. The click has to open the edit with the stored value selected and
    // lock "Next" and the weights grid, so that nothing else can be started before this edit ends.
    s.clickCell(QStringLiteral("grdscores"), 1, 0);
    QVERIFY(s.box()->isEnabled());
    QCOMPARE(s.box()->text(), QStringLiteral("90"));
    QCOMPARE(s.box()->selectedText(), QStringLiteral("90"));
    QVERIFY(s.button(QStringLiteral("cmdweight"))->isEnabled());
    QVERIFY(s.button(QStringLiteral("cmddrop"))->isEnabled());
    QVERIFY(!s.button(QStringLiteral("cmdnextstudent"))->isEnabled());
    QVERIFY(!s.grid(QStringLiteral("grdweight"))->isEnabled());

    QTest::keyClicks(s.box(), typed);
    // What is typed shows in the cell at once; nothing is stored yet.
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(1, 0), s.box()->text());
    // The cell is only a preview while typing. The book must still hold the 90, because leaving
    // the edit by choosing another student drops the typed text.
    QCOMPARE(s.book().grades(1, 1, 0), ValueCell(QStringLiteral("90")));
    // The rows that end with nothing unsaved are the ones whose text was refused, and for those
    // the box must be empty at this point, before Enter is pressed.
    if (unsaved == 0)
        QCOMPARE(s.box()->text(), QString());

    QTest::keyClick(s.box(), Qt::Key_Return);
    QVERIFY(s.browsing());
    QVERIFY(!s.button(QStringLiteral("cmddrop"))->isEnabled());
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(1, 0), shown);
    QCOMPARE(s.book().grades(1, 1, 0), stored);
    QCOMPARE(s.grid(QStringLiteral("grdaverage"))->cellText(1, 0), homework);
    QCOMPARE(s.w->session().hasUnsavedChanges(), unsaved == 1);
    QCOMPARE(s.book().grades(1, 1, 1), ValueCell(QStringLiteral("60"))); // other students untouched
}

void TestEditGrid::editWeight_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<ValueCell>("stored");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<int>("unsaved");
    QTest::addColumn<bool>("paste"); // put in at once, as pasting does, rather than typed key by key
    // clang-format off
    QTest::newRow("new weight")         << "50" << "50" << ValueCell("50") << true
                                        << "120" << "103.9" << 1 << false;
    // The weighted sum is not scaled to the total of the weights. Without the 25.5 from Quiz the
    // average falls from 86.96 to 61.46, although the remaining weights make only 70. For the same
    // reason the weight of 50 above gives 103.9, over 100.
    QTest::newRow("0 is the number 0")  << "0"  << "0"  << ValueCell(0)    << false
                                        << "70"  << "61.46" << 1 << false;
    // Pasting puts in the whole "-5" in one change. That is a number, so it is not refused, but a
    // weight cannot be negative and 0 is stored.
    QTest::newRow("pasted negative")    << "-5" << "0"  << ValueCell(0)    << false
                                        << "70"  << "61.46" << 1 << true;
    // Typed key by key, the "-" stands alone for a moment, is no number and is cleared; then the 5
    // arrives in an empty box. Quiz counts 85 at 5 % = 4.25, which makes 65.71 in all.
    QTest::newRow("typed minus clears") << "-5" << "5"  << ValueCell("5")  << true
                                        << "75"  << "65.71" << 1 << false;
    QTest::newRow("x clears, restored") << "x"  << "30" << ValueCell("30") << true
                                        << "100" << "86.96" << 0 << false;
    // clang-format on
}

// Changes the Quiz weight, which starts at 30, and checks everything that hangs on a weight: the
// cell, the book, the bold blue label, the total and the grand average.
void TestEditGrid::editWeight() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(ValueCell, stored);
    QFETCH(bool, bold);
    QFETCH(QString, total);
    QFETCH(QString, grand);
    QFETCH(int, unsaved);
    QFETCH(bool, paste);
    OpenClass s;
    QVERIFY(s.open());
    s.clickCell(QStringLiteral("grdweight"), 2, 0);
    QCOMPARE(s.screen->editTarget, EditGridScreen::WeightEdited);
    QCOMPARE(s.box()->text(), QStringLiteral("30"));
    QVERIFY(!s.button(QStringLiteral("cmddrop"))->isEnabled()); // weights cannot be dropped
    if (paste)
        s.box()->insert(typed);
    else
        QTest::keyClicks(s.box(), typed);
    QTest::keyClick(s.box(), Qt::Key_Return);
    QVERIFY(s.browsing());
    QCOMPARE(s.grid(QStringLiteral("grdweight"))->cellText(2, 0), shown);
    QCOMPARE(s.book().weights[2], stored);
    QCOMPARE(s.label(QStringLiteral("Label20_1"))->font().bold(), bold);
    QCOMPARE(textColour(s.label(QStringLiteral("Label20_1"))),
             readable(bold ? Blue : Black, s.label(QStringLiteral("Label20_1"))));
    QCOMPARE(s.label(QStringLiteral("lblweighttotal"))->text(), total);
    QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), grand);
    QCOMPARE(s.w->session().hasUnsavedChanges(), unsaved == 1);
}

// The reasons a click must be ignored: row 0 only holds headings, column 3 lies beyond the three
// Homework grades, Cole (student 2) has no grade in row 3, and a selection of several cells does
// not say which one to edit.
void TestEditGrid::clicksThatStartNoEdit_data() {
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to"); // a drag when different from "from"
    QTest::addColumn<int>("student");
    QTest::newRow("weights heading") << "grdweight" << QPoint(0, 0) << QPoint(0, 0) << 0;
    QTest::newRow("scores heading") << "grdscores" << QPoint(0, 3) << QPoint(0, 3) << 0;
    QTest::newRow("grade number not given") << "grdscores" << QPoint(1, 3) << QPoint(1, 3) << 0;
    QTest::newRow("empty grade") << "grdscores" << QPoint(3, 0) << QPoint(3, 0) << 2;
    QTest::newRow("several scores") << "grdscores" << QPoint(1, 0) << QPoint(1, 1) << 0;
    QTest::newRow("several weights") << "grdweight" << QPoint(1, 0) << QPoint(2, 0) << 0;
}

void TestEditGrid::clicksThatStartNoEdit() {
    QFETCH(QString, gridName);
    QFETCH(QPoint, from); // (row, column)
    QFETCH(QPoint, to);
    QFETCH(int, student);
    OpenClass s;
    QVERIFY(s.open());
    s.next(student);
    if (from == to)
        s.clickCell(gridName, from.x(), from.y());
    else
        s.dragCells(gridName, from.x(), from.y(), to.x(), to.y());
    QVERIFY(s.browsing());
    // The highlight marks a cell as chosen for editing, so it must not stay behind after a click
    // that was turned down.
    QVERIFY(!s.grid(gridName)->isHighlightOn());
    QCOMPARE(s.book().grades(1, 1, 0), ValueCell(QStringLiteral("90")));
}

void TestEditGrid::dropAnsweredOk() {
    OpenClass s;
    QVERIFY(s.open());
    s.clickCell(QStringLiteral("grdscores"), 2, 0); // Quiz grade 1 of Adams
    QTest::keyClicks(s.box(), QStringLiteral("95"));
    // The answer is arranged before the click, because the click does not return while the message
    // box is up. The returned record is filled in when the box appears, hence the check of seen
    // first.
    const auto seen = TestUtil::answerMessageBox(QMessageBox::Ok);
    QTest::mouseClick(s.button(QStringLiteral("cmddrop")), Qt::LeftButton);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text,
             QStringLiteral("Quiz grade # 1 will be dropped\nfor all students in editgrid-class.grd.\n"
                            "Permanantly when file is saved."));
    QCOMPARE(seen->title, QStringLiteral("Drop a Grade"));
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // "Cancel" is the default, so an Enter pressed without reading does not drop a grade for the
    // whole class.
    QCOMPARE(seen->defaultButton, QMessageBox::Cancel);
    // The drop overwrites the grade for all three students, including the 95 just typed for Adams,
    // which is not stored first. Quiz grade 2 keeps its "x".
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s.book().grades(1, 2, i), ValueCell(QStringLiteral("d")));
    QCOMPARE(s.book().grades(2, 2, 0), ValueCell(QStringLiteral("x")));
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(2, 0), QStringLiteral("d"));
    // With one "d" and one "x" no grade is left to average, and such a category counts as 100.
    QCOMPARE(s.grid(QStringLiteral("grdaverage"))->cellText(2, 0), QStringLiteral("100")); // d and x only
    QVERIFY(s.browsing());
    QVERIFY(!s.button(QStringLiteral("cmddrop"))->isEnabled());
    QVERIFY(s.w->session().hasUnsavedChanges());
}

// Cancel turns down only the drop. The edit itself ends as Enter would end it: Baker's typed 95 is
// stored and the class counts as changed, while the other two students keep their Quiz grades.
void TestEditGrid::dropAnsweredCancel() {
    OpenClass s;
    QVERIFY(s.open());
    s.next(); // Baker
    s.clickCell(QStringLiteral("grdscores"), 2, 0);
    QTest::keyClicks(s.box(), QStringLiteral("95"));
    const auto seen = TestUtil::answerMessageBox(QMessageBox::Cancel);
    QTest::mouseClick(s.button(QStringLiteral("cmddrop")), Qt::LeftButton);
    QVERIFY(seen->seen);
    QCOMPARE(s.book().grades(1, 2, 1), ValueCell(QStringLiteral("95")));
    QCOMPARE(s.book().grades(1, 2, 0), ValueCell(QStringLiteral("85")));
    QCOMPARE(s.book().grades(1, 2, 2), ValueCell(QStringLiteral("100")));
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(2, 0), QStringLiteral("95"));
    QVERIFY(s.browsing());
    QVERIFY(!s.button(QStringLiteral("cmddrop"))->isEnabled());
    QVERIFY(s.w->session().hasUnsavedChanges());
}

void TestEditGrid::spinStepsTheLimit_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("clicks"); // u up, d down
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("one down from 70")         << "70"   << "d"   << "69.9";
    QTest::newRow("three down from 70")       << "70"   << "ddd" << "69.7";
    QTest::newRow("up from 70")               << "70"   << "u"   << "70.1";
    QTest::newRow("no change up at 100")      << "100"  << "u"   << "100";
    // A click moves the limit by 0.1 and it stays between 0 and 100: the first click reaches 100
    // and the second changes nothing.
    QTest::newRow("up to 100 and no further") << "99.9" << "uu"  << "100";
    QTest::newRow("down to 0 and no further") << "0.1"  << "dd"  << "0";
    QTest::newRow("empty limit starts at 70") << ""     << "d"   << "69.9";
    // A step down from 0.05 would go below zero, so the limit lands on 0 even though it was not on
    // a multiple of 0.1.
    QTest::newRow("odd limit stops at 0")     << "0.05" << "dd"  << "0";
    // clang-format on
}

void TestEditGrid::spinStepsTheLimit() {
    QFETCH(QString, stored);
    QFETCH(QString, clicks);
    QFETCH(QString, shown);
    setStoredFailLimit(stored);
    OpenClass s;
    QVERIFY(s.open());
    auto* spin = s.get<SpinButton>(QStringLiteral("spnfail"));
    for (QChar click : clicks)
        QTest::mouseClick(click == u'u' ? spin->upButton() : spin->downButton(), Qt::LeftButton);
    QCOMPARE(s.label(QStringLiteral("lblfail"))->text(), shown);
    QCOMPARE(s.w->session().failLimit.display(), shown);
}

// A limit of 0 may be reached with the spin control and is shown as 0, but it lasts only until the
// screen is activated again. Then it becomes 70 and the colours follow: Baker's 69.65 passes
// against 0.1 and fails against 70.
void TestEditGrid::zeroLimitBecomes70AtNextActivation() {
    setStoredFailLimit(QStringLiteral("0.1"));
    OpenClass s;
    QVERIFY(s.open());
    s.next(); // Baker, 69.65: not failing against 0.1
    QCOMPARE(textColour(s.label(QStringLiteral("lblgrandave"))),
             readable(Navy, s.label(QStringLiteral("lblgrandave"))));
    QTest::mouseClick(s.get<SpinButton>(QStringLiteral("spnfail"))->downButton(), Qt::LeftButton);
    QCOMPARE(s.label(QStringLiteral("lblfail"))->text(), QStringLiteral("0"));
    s.reactivate();
    QCOMPARE(s.label(QStringLiteral("lblfail"))->text(), QStringLiteral("70"));
    QCOMPARE(s.w->session().failLimit, ValueCell(QStringLiteral("70")));
    QCOMPARE(textColour(s.label(QStringLiteral("lblgrandave"))),
             readable(Red, s.label(QStringLiteral("lblgrandave"))));
}

// A stored limit of 150, which the spin control could not reach, puts every average below it. The
// first student's 86.96 turns red, yet the average of 100 stays green, so the top mark has to be
// tested before failing.
void TestEditGrid::topMarkWinsOverFailing() {
    setStoredFailLimit(QStringLiteral("150"));
    OpenClass s;
    QVERIFY(s.open());
    QCOMPARE(textColour(s.label(QStringLiteral("lblgrandave"))),
             readable(Red, s.label(QStringLiteral("lblgrandave"))));
    s.next(2);
    QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), QStringLiteral("100"));
    QCOMPARE(textColour(s.label(QStringLiteral("lblgrandave"))),
             readable(Green, s.label(QStringLiteral("lblgrandave"))));
}

void TestEditGrid::activationShowsNewGrades() {
    OpenClass s;
    QVERIFY(s.open());
    // As Grade Entry leaves the class: a first grade in "3 Week Test", which also gets a weight.
    replaceClass(s.w->session(), [](Gradebook& book) {
        // The class changes behind the open screen here, without any edit made in it, so only the
        // activation that follows can bring the new figures into the grids.
        book.gradeCounts[4] = ValueCell(1);
        book.weights[4] = ValueCell(QStringLiteral("10"));
        for (int i = 0; i < 3; ++i)
            book.grades(1, 4, i) = ValueCell(QStringLiteral("77"));
    });
    s.reactivate();
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(4, 0), QStringLiteral("77"));
    QCOMPARE(s.grid(QStringLiteral("grdaverage"))->cellText(4, 0), QStringLiteral("77"));
    QCOMPARE(s.grid(QStringLiteral("grdweight"))->cellText(4, 0), QStringLiteral("10"));
    QVERIFY(s.label(QStringLiteral("Label20_3"))->font().bold());
    QCOMPARE(s.label(QStringLiteral("lblweighttotal"))->text(), QStringLiteral("110"));
    // The new category adds 77 at 10 % = 7.7 to the earlier 86.966, which makes 94.666, cut to
    // 94.66. The weights now total 110 and are still not scaled back.
    QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), QStringLiteral("94.66"));
}

void TestEditGrid::saveWritesExactlyTheEdits() {
    OpenClass s;
    QVERIFY(s.open());
    s.edit(QStringLiteral("grdscores"), 1, 0, QStringLiteral("95"));
    s.edit(QStringLiteral("grdweight"), 2, 0, QStringLiteral("25"));
    // Category 3, grade 1: the third change after a grade and a weight, made by dropping it for
    // the whole class.
    s.clickCell(QStringLiteral("grdscores"), 3, 0);
    TestUtil::answerMessageBox(QMessageBox::Ok);
    QTest::mouseClick(s.button(QStringLiteral("cmddrop")), Qt::LeftButton);
    QVERIFY(s.w->session().hasUnsavedChanges());
    s.w->commandSave();
    QVERIFY(!s.w->session().hasUnsavedChanges());
    // Compared byte by byte, so the file has to contain the three changes and nothing else. Any
    // other value that saving altered, or a difference in how values are written, fails here.
    QCOMPARE(Fixtures::fileBytes(s.path), Fixtures::readFixture(QStringLiteral("editgrid-class-edited.grd")));
}

void TestEditGrid::keyboardAlone() {
    OpenClass s;
    QVERIFY(s.open());
    QVERIFY(s.activate());
    auto* combo = s.get<QComboBox>(QStringLiteral("Combo1"));
    QPushButton* next = s.button(QStringLiteral("cmdnextstudent"));
    // The screen opens on its first control, the student list.
    QCOMPARE(QApplication::focusWidget(), combo);

    // Tab runs through the controls that take input in this state in reading order, back to the list.
    const QStringList order{"cmdnextstudent", "spnfail",   "Option1", "cmdbreakdown",
                            "grdweight",      "grdscores", "Combo1",  "cmdnextstudent"};
    // Seven stops and then the first again, which proves that the order is a closed ring. The Edit
    // Box, "Enter" and "Drop" are missing because they are disabled without an edit, and of the
    // two style options only the checked one takes Tab.
    for (const QString& name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // Shift+Tab from the list goes back to the grid before it; Tab from it lands on "Next".
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("grdscores"));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    // Enter on the focused "Next" shows the next student; the list follows.
    QTest::keyClick(next, Qt::Key_Return);
    QCOMPARE(combo->currentIndex(), 1);

    // Into the scores grid, down to Baker's second homework grade, and edit it.
    GradeGrid* scores = s.grid(QStringLiteral("grdscores"));
    scores->setFocus();
    // Starts on the heading cell so that one step down and one to the right end on (1, 1), which
    // is Homework grade 2.
    scores->setCurrentCell(0, 0);
    QTest::keyClick(scores, Qt::Key_Down);
    QTest::keyClick(scores, Qt::Key_Right);
    QVERIFY(scores->isHighlightOn());
    QTest::keyClick(scores, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.box());
    QCOMPARE(s.box()->text(), QStringLiteral("70"));
    QTest::keyClicks(s.box(), QStringLiteral("80"));
    QTest::keyClick(s.box(), Qt::Key_Return); // the default button
    QCOMPARE(s.book().grades(2, 1, 1), ValueCell(QStringLiteral("80")));
    // Enter disables the box that had the focus, so the focus must be handed on; with "Next"
    // focused, a further Enter moves to the next student.
    QCOMPARE(QApplication::focusWidget(), next);

    // Several cells chosen with Shift start nothing.
    scores->setFocus();
    scores->setCurrentCell(1, 0);
    QTest::keyClick(scores, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(scores, Qt::Key_Return);
    QVERIFY(s.browsing());
    QCOMPARE(QApplication::focusWidget(), next);

    // The spin control answers the arrow keys; the access key works on "Next".
    s.get<SpinButton>(QStringLiteral("spnfail"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(s.label(QStringLiteral("lblfail"))->text(), QStringLiteral("69.9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(combo->currentIndex(), 2); // an access key presses its button with a short animation
}

// The grids and labels are separate widgets, so their middles are mapped to the screen's
// coordinates before they are compared. The cell is mapped from the viewport, since its rectangle
// is relative to that and not to the grid's frame. One pixel of difference is allowed because
// centres are rounded to whole pixels.
void TestEditGrid::gridsAndLabelsLineUp() {
    OpenClass s;
    QVERIFY(s.open());
    const QStringList grids{"grdweight", "grdscores", "grdaverage"};
    for (int r = 1; r <= 11; ++r) {
        QLabel* label = s.label(QStringLiteral("Label20_%1").arg(r - 1));
        const int labelMiddle = label->mapTo(s.screen, label->rect().center()).y();
        for (const QString& name : grids) {
            GradeGrid* g = s.grid(name);
            const QRect cell = g->visualItemRect(g->item(r, 0));
            const int cellMiddle = g->viewport()->mapTo(s.screen, cell.center()).y();
            QVERIFY2(qAbs(cellMiddle - labelMiddle) <= 1,
                     qPrintable(QStringLiteral("%1 row %2").arg(name).arg(r)));
        }
    }
}

// Fills a class to 45 students with 45 grades in each of 11 categories and puts it into the
// session directly, with no file behind it. That is why the window and the screen pointer are set
// here and open() is not used.
void TestEditGrid::largestClass() {
    OpenClass s;
    s.w = std::make_unique<MainWindow>();
    s.w->commandGradesMode();
    Gradebook largest;
    largest.giveFullShape();
    largest.studentCount = 45;
    for (int c = 1; c <= 11; ++c) {
        largest.weights[c] = ValueCell(QString::number(c));
        largest.gradeCounts[c] = ValueCell(45);
    }
    // The formula gives grades from 50 to 100 that differ between students, categories and grade
    // numbers, so a swapped index shows up. For student 0, category 11, grade 45 it gives 50 + (33
    // + 45) % 51 = 77.
    for (int i = 0; i < 45; ++i) {
        largest.studentNames[i] = QStringLiteral("Student %1").arg(i + 1);
        for (int c = 1; c <= 11; ++c)
            for (int g = 1; g <= 45; ++g)
                largest.grades(g, c, i) = ValueCell(QString::number(50 + (i * 7 + c * 3 + g) % 51));
    }
    // The gradebook is moved into the document, so largest must not be read after this; the test
    // reads the session's book instead.
    s.w->session().classDocument().reset(std::move(largest));
    const Gradebook& book = s.w->session().book();
    s.w->session().documentFileName = QStringLiteral("big.grd");
    s.w->enterDocumentOpenState();
    showEditGrid(s.w->context());
    s.screen = s.w->screens().find<EditGridScreen>();
    QVERIFY(s.screen);
    QCOMPARE(s.get<QComboBox>(QStringLiteral("Combo1"))->count(), 45);

    // Every student the Edit Grid shows averages as the class computation does.
    Gradebook reference = book;
    // Works on a copy, because the computation writes the averages into the book it is given. The
    // screen's own results stay untouched and can be compared with it student by student.
    computeAverages(reference, DecimalStyle);
    for (int i = 0; i < 45; ++i) {
        QCOMPARE(s.screen->currentStudent, i);
        QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), reference.averages[i].display());
        QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(11, 44), book.grades(45, 11, i).display());
        s.next();
    }
    // The 45th press of "Next" was made on the last student and must have come round to the first.
    QCOMPARE(s.screen->currentStudent, 0);

    // The scroll bar reaches grade 45, which can then be edited.
    GradeGrid* scores = s.grid(QStringLiteral("grdscores"));
    // Without scrolling, column 44 would lie outside the viewport and could not be clicked.
    // editColumn counts from 0, so 44 stands for grade 45.
    scores->horizontalScrollBar()->setValue(scores->horizontalScrollBar()->maximum());
    const QRect last = scores->visualItemRect(scores->item(11, 44));
    QVERIFY(scores->viewport()->rect().contains(last));
    QTest::mouseClick(scores->viewport(), Qt::LeftButton, {}, last.center());
    QCOMPARE(s.screen->editColumn, 44);
    QCOMPARE(s.box()->text(), book.grades(45, 11, 0).display());
}

void TestEditGrid::anEditBelongsToTheStudentItBeganOn_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("typed grade, student picked") << QStringLiteral("77") << false;
    QTest::newRow("emptied box, student picked") << QString() << false;
    QTest::newRow("typed grade, arrow key in the list") << QStringLiteral("77") << true;
    QTest::newRow("emptied box, arrow key in the list") << QString() << true;
}

// Choosing another student while a grade of student A is being edited ends that edit storing nothing:
// student B's row never shows or receives A's grade, and the file proves it.
void TestEditGrid::anEditBelongsToTheStudentItBeganOn() {
    // Starts an edit of Adams's 90, switches to Baker halfway, and then tries to finish the old
    // edit, which must have no effect on either student.
    QFETCH(QString, typed);
    QFETCH(bool, byKey);
    OpenClass s;
    QVERIFY(s.open());
    s.clickCell(QStringLiteral("grdscores"), 1, 0); // Adams, homework 1: 90
    QVERIFY(s.box()->isEnabled());
    // The box opens with its text selected, so one Backspace empties it. In the rows with no typed
    // text it stays empty, the case in which a cell is normally restored to its old value, here
    // possibly under the wrong student.
    QTest::keyClick(s.box(), Qt::Key_Backspace);
    QTest::keyClicks(s.box(), typed);
    QCOMPARE(s.box()->text(), typed);

    auto* list = s.get<QComboBox>(QStringLiteral("Combo1"));
    if (byKey)
        QTest::keyClick(list, Qt::Key_Down);
    else
        list->setCurrentIndex(1);
    QCOMPARE(list->currentIndex(), 1);
    QVERIFY(s.browsing());
    QVERIFY(!s.button(QStringLiteral("cmddrop"))->isEnabled());
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(1, 0), QStringLiteral("60")); // Baker's own
    // Both ways of entering a value are tried after the switch. They must do nothing, because the
    // edit ended when the student changed and the box and button are disabled.
    QTest::keyClick(s.box(), Qt::Key_Return);
    QTest::mouseClick(s.button(QStringLiteral("cmdweight")), Qt::LeftButton);
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(1, 0), QStringLiteral("60"));
    QCOMPARE(s.book().grades(1, 1, 0), ValueCell(QStringLiteral("90")));
    QCOMPARE(s.book().grades(1, 1, 1), ValueCell(QStringLiteral("60")));
    QVERIFY(!s.w->session().hasUnsavedChanges());

    // Saved, closed and opened again, the class is as it was.
    markEdited(s.w->session());
    // The abandoned edit left nothing unsaved, so the class was marked as edited just before, to
    // have it written. The bytes then come from the book, where a stray grade would show.
    s.w->commandSave();
    s.w->commandClose();
    QCOMPARE(Fixtures::fileBytes(s.path), Fixtures::readFixture(QStringLiteral("editgrid-class.grd")));
    TestUtil::answerFileDialog(s.path);
    s.w->commandOpen();
    // Closing the class ended the earlier screen, so the pointer is looked up again before any
    // helper uses it.
    s.screen = s.w->screens().find<EditGridScreen>();
    QVERIFY(s.screen);
    s.get<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(1);
    QCOMPARE(s.grid(QStringLiteral("grdscores"))->cellText(1, 0), QStringLiteral("60"));
}

// A failed save leaves the class open with its edit; a later Save writes it.
void TestEditGrid::closeYesWhoseSaveFailsKeepsTheClassOpen() {
    OpenClass s;
    QVERIFY(s.open());
    s.edit(QStringLiteral("grdscores"), 1, 0, QStringLiteral("95"));
    QVERIFY(s.w->session().hasUnsavedChanges());
    // With its directory gone the file cannot be written, so the save that follows the Yes must
    // fail.
    QVERIFY(QDir(s.dir.path()).removeRecursively());
    // Starts as an empty record, so that failure->seen can be read and is false when the second
    // message box never appears.
    auto failure = std::make_shared<TestUtil::SeenBox>();
    // The answer for the failure message is arranged from inside the first answer. Arranged
    // earlier, it could be used up by the question whether to save.
    TestUtil::answerMessageBox(QMessageBox::Yes,
                               [&] { failure = TestUtil::answerMessageBox(QMessageBox::Ok); });
    s.w->commandClose();
    QVERIFY(failure->seen);
    QVERIFY2(failure->text.startsWith(QStringLiteral("Unable to SAVE this file. ")),
             qPrintable(failure->text));
    QCOMPARE(s.w->screens().find<EditGridScreen>(), s.screen);
    QCOMPARE(s.w->windowTitle(), QStringLiteral("Quillory for editgrid-class.grd"));
    QVERIFY(s.w->session().hasUnsavedChanges());
    QCOMPARE(s.book().grades(1, 1, 0), ValueCell(QStringLiteral("95")));

    // Puts back the directory at the same path, so that a plain Save, without choosing a name
    // again, can succeed with the edit that was kept.
    QVERIFY(QDir().mkpath(s.dir.path()));
    s.w->commandSave();
    QVERIFY(!s.w->session().hasUnsavedChanges());
    QVERIFY(Fixtures::fileBytes(s.path).contains("\"95\""));
}

// A mistyped weight can take an average past 1000; the Decimal style still shows its whole part.
void TestEditGrid::decimalAveragesKeepTheirWholePart() {
    OpenClass s;
    QVERIFY(s.open());
    s.edit(QStringLiteral("grdweight"), 1, 0, QStringLiteral("999"));
    s.edit(QStringLiteral("grdweight"), 7, 0, QStringLiteral("999"));
    const QString shown = s.label(QStringLiteral("lblgrandave"))->text();
    QCOMPARE(shown, decimalAverage(studentAverage(s.book(), 0).average));
    QVERIFY2(leadingNumber(shown) >= 1000 && !shown.endsWith(u'.'), qPrintable(shown));
}

// A number of 1e15 or more is refused like text that is not a number: the box empties and Enter leaves the
// cell as it was. The box takes three characters, so no such number fits in it today; it is widened here
// so that the rule itself is tested, whichever way the number comes in.
void TestEditGrid::numbersTooLargeToKeepAreNotStored_data() {
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<ValueCell>("stored");
    QTest::addColumn<bool>("unsaved");
    // clang-format off
    QTest::newRow("grade 1e15")             << "grdscores" << "1e15"             << ValueCell("90") << false;
    QTest::newRow("grade 1000000000000000") << "grdscores" << "1000000000000000" << ValueCell("90") << false;
    QTest::newRow("grade -1e15")            << "grdscores" << "-1e15"            << ValueCell("90") << false;
    QTest::newRow("grade 1e308")            << "grdscores" << "1e308"            << ValueCell("90") << false;
    // The largest whole number below 1e15 and therefore still accepted, which pins the boundary
    // from the other side: the rows above it are refused and leave 90 in place.
    QTest::newRow("grade 999999999999999")  << "grdscores" << "999999999999999"
                                            << ValueCell("999999999999999") << true;
    QTest::newRow("weight 1e308")           << "grdweight" << "1e308"            << ValueCell("30") << false;
    QTest::newRow("weight 999999999999999") << "grdweight" << "999999999999999"
                                            << ValueCell("999999999999999") << true;
    // clang-format on
}

void TestEditGrid::numbersTooLargeToKeepAreNotStored() {
    QFETCH(QString, gridName);
    QFETCH(QString, pasted);
    QFETCH(ValueCell, stored);
    QFETCH(bool, unsaved);
    OpenClass s;
    QVERIFY(s.open());
    const bool grade = gridName == QLatin1String("grdscores");
    s.clickCell(gridName, grade ? 1 : 2, 0);
    s.box()->setMaxLength(32);
    // Selecting first makes the insertion replace the old value in a single change, so the text is
    // judged as a whole and not character by character.
    s.box()->selectAll();
    s.box()->insert(pasted);
    // Rows that end with unsaved changes are the accepted ones, so their text stays in the box;
    // refused text has to leave it empty even before Enter.
    QCOMPARE(s.box()->text(), unsaved ? pasted : QString());
    QTest::keyClick(s.box(), Qt::Key_Return);
    QVERIFY(s.browsing());
    QCOMPARE(grade ? s.book().grades(1, 1, 0) : s.book().weights[2], stored);
    QCOMPARE(s.grid(gridName)->cellText(grade ? 1 : 2, 0), stored.display());
    QCOMPARE(s.w->session().hasUnsavedChanges(), unsaved);
}

// The breakdown panel explains the grand average shown, in either style, with categories left out of it
// and categories that count for nothing; the tooltips of the averages say the same.
void TestEditGrid::breakdownEndsOnTheGrandAverage_data() {
    QTest::addColumn<int>("student");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<QStringList>("edits"); // grid, row, column, typed
    QTest::addColumn<QString>("grand");
    // clang-format off
    QTest::newRow("Decimal")                  << 0 << false << QStringList() << "86.96";
    QTest::newRow("Rounded")                  << 1 << true  << QStringList() << "70";
    // Quiz grade 2 is already "x", so making grade 1 an "x" leaves nothing to average. The
    // category then counts as 100: 30 in place of 25.5 lifts 86.96 to 91.46.
    QTest::newRow("a category all x")         << 0 << false << QStringList{"grdscores", "2", "0", "x"}
                                              << "91.46";
    QTest::newRow("a category all x, Rounded") << 0 << true << QStringList{"grdscores", "2", "0", "x"}
                                               << "91";
    QTest::newRow("a weight-0 category")      << 0 << false << QStringList{"grdweight", "2", "0", "0"}
                                              << "61.46";
    // clang-format on
}

// Opens the panel, applies the row's style, student and edit in that order, and compares the text
// with the breakdown computed afresh from the book, so the panel has to be up to date after every
// step.
void TestEditGrid::breakdownEndsOnTheGrandAverage() {
    QFETCH(int, student);
    QFETCH(bool, rounded);
    QFETCH(QStringList, edits);
    QFETCH(QString, grand);
    OpenClass s;
    QVERIFY(s.open());
    QVERIFY(!s.breakdown()->isVisible());
    QTest::mouseClick(s.button(QStringLiteral("cmdbreakdown")), Qt::LeftButton);
    QVERIFY(s.breakdown()->isVisible());
    if (rounded)
        QTest::mouseClick(s.get<QRadioButton>(QStringLiteral("Option2")), Qt::LeftButton);
    s.next(student);
    if (!edits.isEmpty())
        s.edit(edits[0], edits[1].toInt(), edits[2].toInt(), edits[3]);

    QLabel* shown = s.label(QStringLiteral("lblgrandave"));
    QCOMPARE(shown->text(), grand);
    QVERIFY2(s.breakdownEndsOnTheShownAverage(), qPrintable(s.breakdown()->toPlainText()));
    const QStringList lines = s.breakdown()->lines();
    QCOMPARE(lines, breakdownLines(averageBreakdown(s.book(), student, rounded ? RoundedStyle : DecimalStyle),
                                   s.book()));
    QCOMPARE(s.breakdown()->toPlainText(), lines.join(u'\n'));
    // A failing average's tooltip ends by saying so.
    const QString below = shown->accessibleDescription();
    // Of these rows only the one with weight 0 for Quiz is failing, 61.46 against the limit of 70.
    // In the others the description is empty and the tooltip is just the panel's lines.
    QCOMPARE(shown->toolTip(), below.isEmpty() ? lines.join(u'\n') : lines.join(u'\n') + u'\n' + below);
    // Quiz is explained by its own line; 3 Week Test, without weight and grades, is no part of the sum.
    GradeGrid* averages = s.grid(QStringLiteral("grdaverage"));
    // Tied to the start of the line and the word after the name, so that a line merely mentioning
    // Quiz is not counted. One match is expected even when the weight is 0.
    const QStringList quiz = lines.filter(QRegularExpression(QStringLiteral("^Quiz \\(weight ")));
    QCOMPARE(quiz.size(), 1);
    QCOMPARE(averages->item(2, 0)->toolTip(), quiz.constFirst());
    QVERIFY(lines.filter(QStringLiteral("3 Week Test")).isEmpty());
    QVERIFY(averages->item(4, 0)->toolTip().startsWith(QStringLiteral("3 Week Test")));
}

// The panel, shown and hidden with F3, follows the student, a stored grade, its Undo and the style.
void TestEditGrid::breakdownFollowsEveryChange() {
    OpenClass s;
    QVERIFY(s.open());
    QVERIFY(s.activate());
    // The height with the panel hidden, kept to show that opening the panel makes the screen
    // taller and that hiding it gives back exactly this height.
    const int compact = s.screen->height();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QVERIFY(s.breakdown()->isVisible());
    QVERIFY(s.button(QStringLiteral("cmdbreakdown"))->isChecked());
    QVERIFY(s.screen->height() > compact);
    QVERIFY(s.screen->geometry().contains(s.breakdown()->geometry()));
    QVERIFY(s.breakdownEndsOnTheShownAverage());

    s.edit(QStringLiteral("grdscores"), 1, 0, QStringLiteral("75"));
    QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), QStringLiteral("84.96"));
    QVERIFY2(s.breakdownEndsOnTheShownAverage(), qPrintable(s.breakdown()->toPlainText()));
    // The panel rounds where the grid cuts: 248 / 3 = 82.666... reads 82.67 here and 82.66 in the
    // averages grid. The grand average at the end of the panel is cut like its label.
    QVERIFY(s.breakdown()->lines().constFirst().contains(QStringLiteral("average 82.67")));

    // Undo comes from the main window's menu and not from the screen, so the panel has to follow a
    // change made outside the Edit Grid's own controls.
    s.w->findChild<QAction*>(QStringLiteral("mnuundo"))->trigger();
    QCOMPARE(s.label(QStringLiteral("lblgrandave"))->text(), QStringLiteral("86.96"));
    QVERIFY2(s.breakdownEndsOnTheShownAverage(), qPrintable(s.breakdown()->toPlainText()));
    QCOMPARE(s.breakdown()->lines(), breakdownLines(averageBreakdown(s.book(), 0, DecimalStyle), s.book()));

    QTest::mouseClick(s.get<QRadioButton>(QStringLiteral("Option2")), Qt::LeftButton);
    QCOMPARE(s.breakdown()->lines().constLast(), QStringLiteral("Grand average: 87"));
    QVERIFY(s.breakdownEndsOnTheShownAverage());

    s.next();
    QCOMPARE(s.breakdown()->lines(), breakdownLines(averageBreakdown(s.book(), 1, RoundedStyle), s.book()));
    QVERIFY(s.breakdownEndsOnTheShownAverage());

    // Hidden from inside the panel, the focus goes to the button and the screen is as small as before.
    s.breakdown()->setFocus();
    // F3 must also work while the panel itself has the focus. Hiding the focused widget would
    // leave the focus without a sensible place, so the button that brings the panel back receives
    // it.
    QTest::keyClick(s.breakdown(), Qt::Key_F3);
    QVERIFY(!s.breakdown()->isVisible());
    QCOMPARE(QApplication::focusWidget(), s.button(QStringLiteral("cmdbreakdown")));
    QCOMPARE(s.screen->height(), compact);

    // A student and a style chosen while it is hidden are what it shows when it comes back.
    s.next();
    // The style changes while the panel is hidden, and so did the student just before. When F3
    // shows it again it must describe student 2 in the Decimal style and not what it last
    // displayed.
    QTest::mouseClick(s.get<QRadioButton>(QStringLiteral("Option1")), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QVERIFY(s.breakdown()->isVisible());
    const QStringList lines = breakdownLines(averageBreakdown(s.book(), 2, DecimalStyle), s.book());
    QCOMPARE(s.breakdown()->lines(), lines);
    QCOMPARE(s.breakdown()->toPlainText(), lines.join(u'\n'));
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// code moc generates for the test class, required because a class with Q_OBJECT is declared in a
// source file here.
QTEST_MAIN(TestEditGrid)
#include "tst_editgrid.moc"
