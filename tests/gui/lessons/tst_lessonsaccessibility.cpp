// The lesson plan windows used by keyboard alone and with a screen reader: Tab leaves every plan box, the
// editor is walked period button then its box, row by row, each box is named for its period and day, and
// the dialogs open on their first control with their boxes named by their labels.

#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/lessons/customperiodsdialog.h"
#include "gui/lessons/lessonprintdialog.h"
#include "gui/lessons/plantextbox.h"
#include "lessontesthelp.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace TestUtil;
using namespace LessonTest;

namespace {

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The focus widget of window, or of the application.
QWidget* focused(QWidget* window = nullptr) {
    return window ? window->focusWidget() : QApplication::focusWidget();
}

QString focusName(QWidget* window = nullptr) {
    return focused(window) ? focused(window)->objectName() : QString();
}

// The names of the next count widgets that Tab (or Shift+Tab) reaches from the focus widget (of window).
QStringList tabStops(int count, bool backwards = false, QWidget* window = nullptr) {
    QStringList names;
    for (int i = 0; i < count && focused(window); ++i) {
        QTest::keyClick(focused(window), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        names << focusName(window);
    }
    return names;
}

bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class TestLessonsAccessibility : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;
    LessonEditorScreen* e_ = nullptr;

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }

    // Every test starts on a new default plan in an active main window.
    void init() {
        w_ = std::make_unique<MainWindow>();
        QVERIFY(activate(w_.get()));
        QVERIFY(newPlan(*w_, QStringLiteral("week")));
        e_ = editor(*w_);
        QVERIFY(e_);
    }
    void cleanup() {
        e_ = nullptr;
        w_.reset();
    }

    void editorOpensOnTheFirstPlanBox() { QCOMPARE(QApplication::focusWidget(), e_->textBox(0)); }

    // From Clear: the day tabs, then each period button and its box on the shown day, row by row; and back.
    void editorTabOrderIsReadingOrder_data() {
        QTest::addColumn<int>("day");
        QTest::newRow("Monday") << 0;
        QTest::newRow("Thursday") << 3;
    }
    void editorTabOrderIsReadingOrder() {
        QFETCH(int, day);
        e_->dayTabs()->setCurrentIndex(day);
        QStringList expected{e_->clearButton()->objectName(), e_->dayTabs()->tabBar()->objectName()};
        for (int p = 0; p < LessonPlan::PeriodCount; ++p)
            expected << QStringLiteral("command_%1").arg(p) << QStringLiteral("Text_%1").arg(day * 7 + p);
        e_->clearButton()->setFocus(Qt::OtherFocusReason);
        QStringList forward{focusName()};
        forward += tabStops(int(expected.size()) - 1);
        QCOMPARE(forward, expected);

        // Round again from the last box: Clear comes before the tabs.
        e_->textBox(day * 7 + 6)->setFocus(Qt::OtherFocusReason);
        QStringList round;
        for (int i = 0; i < 40 && round.size() < 2; ++i) {
            tabStops(1);
            if (e_->isAncestorOf(QApplication::focusWidget()))
                round << focusName();
        }
        QCOMPARE(round, expected.mid(0, 2));

        e_->textBox(day * 7 + 6)->setFocus(Qt::OtherFocusReason);
        QStringList backwards{focusName()};
        backwards += tabStops(int(expected.size()) - 1, true);
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(backwards, expected);
    }

    // Tab and Shift+Tab leave a plan box for its neighbours; nothing is typed into it.
    void tabLeavesThePlanBoxes_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("neighbour"); // empty: out of the editor
        QTest::newRow("Monday 1, Tab") << 0 << 0 << false << "command_1";
        QTest::newRow("Monday 1, Shift+Tab") << 0 << 0 << true << "command_0";
        QTest::newRow("Wednesday 4, Tab") << 2 << 3 << false << "command_4";
        QTest::newRow("Wednesday 4, Shift+Tab") << 2 << 3 << true << "command_3";
        QTest::newRow("Friday 7, Tab") << 4 << 6 << false << ""; // on to the next control
    }
    void tabLeavesThePlanBoxes() {
        QFETCH(int, day);
        QFETCH(int, period);
        QFETCH(bool, backwards);
        QFETCH(QString, neighbour);
        e_->dayTabs()->setCurrentIndex(day);
        PlanTextBox* box = e_->textBox(day * 7 + period);
        box->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), box);
        tabStops(1, backwards);
        QVERIFY(QApplication::focusWidget() != box);
        if (neighbour.isEmpty())
            QVERIFY(!qobject_cast<PlanTextBox*>(QApplication::focusWidget()));
        else
            QCOMPARE(focusName(), neighbour);
        QCOMPARE(box->toPlainText(), QString());
        QVERIFY(!w_->session().hasUnsavedChanges());
    }

    // Each box is named for its period and its day, each period button by its whole period name.
    void planBoxesAreNamedByPeriodAndDay_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("Monday, period 1") << 0 << "Period 1 plan for Monday";
        QTest::newRow("Tuesday, period 3") << 9 << "Period 3 plan for Tuesday";
        QTest::newRow("Thursday, period 5") << 25 << "Period 5 plan for Thursday";
        QTest::newRow("Friday, period 7") << 34 << "Period 7 plan for Friday";
    }
    void planBoxesAreNamedByPeriodAndDay() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(accessibleName(e_->textBox(index)), name);
        const int period = index % 7;
        QCOMPARE(accessibleName(e_->periodButton(period)), QStringLiteral("Period %1").arg(period + 1));
        QCOMPARE(QAccessible::queryAccessibleInterface(e_->textBox(index))->role(),
                 QAccessible::EditableText);
    }

    // A period's own name, "&" and all, names its button and its boxes.
    void namesFollowThePeriodNames() {
        w_->screens().closeAll();
        replacePlan(w_->session(), [](LessonPlan& p) { p.periodNames[1] = QStringLiteral("Art & Music"); });
        e_ = showLessonEditor(w_->context());
        QCOMPARE(accessibleName(e_->periodButton(1)), QStringLiteral("Art & Music"));
        QCOMPARE(accessibleName(e_->textBox(8)), QStringLiteral("Art & Music plan for Tuesday"));
    }

    // The Print dialog opens on "Full Week"; Tab goes on to the date and the buttons from the left; the date
    // box is named by the label above it, whichever it shows.
    void printDialogKeysAndNames() {
        w_->commandPrint();
        auto* dialog = shownWindow<LessonPrintDialog>(QStringLiteral("Form5"));
        QVERIFY(dialog);
        QCOMPARE(dialog->focusWidget(), dialog->weekOption());
        QCOMPARE(tabStops(4, false, dialog), QStringList({"Text1", "cmdpreview", "Command1", "Command2"}));
        QCOMPARE(accessibleName(dialog->dateBox()), QStringLiteral("Week of : (Monday)"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog->dateBox())->text(QAccessible::Description),
                 QStringLiteral("mm/dd/yyyy"));
        dialog->dayOption()->click();
        QCOMPARE(accessibleName(dialog->dateBox()), QStringLiteral("Monday's Date :"));
        dialog->reject();
    }

    // The New dialog opens on the name box, named by its label; Tab goes row by row.
    void newPlanDialogKeysAndNames() {
        w_->commandNew();
        auto* dialog = shownWindow<NewPlanDialog>(QStringLiteral("Form1"));
        QVERIFY(dialog);
        QCOMPARE(dialog->focusWidget(), dialog->nameBox());
        QCOMPARE(accessibleName(dialog->nameBox()), QStringLiteral("FileName:"));
        QCOMPARE(tabStops(5, false, dialog),
                 QStringList({"Command1", "optdefault", "optcustom", "optduplicate", "Command2"}));
        dialog->reject();
    }

    // The Custom dialog's box is named by the period it asks for.
    void customPeriodsBoxNamesThePeriod() {
        w_ = std::make_unique<MainWindow>(); // no plan yet
        newPlan(*w_, QStringLiteral("custom"), QStringLiteral("optcustom"));
        auto* dialog = shownWindow<CustomPeriodsDialog>(QStringLiteral("form12"));
        QVERIFY(dialog);
        QCOMPARE(dialog->focusWidget(), dialog->nameBox());
        QCOMPARE(accessibleName(dialog->nameBox()), QStringLiteral("Period 1"));
        QCOMPARE(dialog->nameBox()->accessibleDescription(), QStringLiteral("(10) characters only"));
        dialog->okButton()->click();
        QCOMPARE(accessibleName(dialog->nameBox()), QStringLiteral("Period 2"));
        QCOMPARE(tabStops(2, false, dialog), QStringList({"Command1", "Command2"}));
        dialog->reject();
    }
};

QTEST_MAIN(TestLessonsAccessibility)
#include "tst_lessonsaccessibility.moc"
