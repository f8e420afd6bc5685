// The Grade Report screen driven as a user drives it: opened from the grade tab strip, its rules for the
// student, the colours, the copies, the below value, attendance, conduct and Clear Form, the profile boxes,
// and Print and Close from the main window.

#include "core/grades/averagebreakdown.h"
#include "core/printing/printer.h"
#include "gui/common/breakdownpanel.h"
#include "gui/common/readablecolour.h"
#include "gui/documentfixture.h"
#include "gui/platform/textboxlines.h"
#include "reporttesthelp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

using namespace ReportTest;
using namespace TestUtil;

namespace {

// Reads the colour from the widget's own palette, so a label counts as coloured when its
// WindowText role is set, whatever is drawn on screen.
QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// The designed colour as the screen shows it: made readable on the screen's background where it is not.
QColor shown(const QColor& designed, const QWidget* screen) {
    // The expected colour goes through the same adjustment against the screen's Window colour. The
    // tests therefore check which designed colour was chosen and do not depend on the theme's
    // background.
    return ReadableColour::on(designed, screen->palette().color(QPalette::Window));
}

// The class open with the Grade Report screen opened from its tab.
struct ReportScreen : OpenClass {
    // Not owned here. It is null until the tab is clicked and stale once commandClose has run, so
    // a test that reopens the report must assign it again from clickReportTab.
    GradeReportScreen* screen = nullptr;

    // False when the fixture copy, the Edit Grid or the report screen is not there. The class is
    // opened with the defaults, so the tests that use this work on period3.grd.
    bool openReport() {
        if (!open())
            return false;
        screen = clickReportTab();
        return screen != nullptr;
    }
    // Without a type argument it finds a check box, the most frequent control here; other controls
    // need their type named. The screen must already be open.
    template <class T = QCheckBox> T* get(const QString& name) const { return child<T>(screen, name); }
    QLineEdit* box(const QString& name) const { return get<QLineEdit>(name); }
    // Looks the control up as QAbstractButton so that one helper serves check boxes, radio buttons
    // and push buttons. A real mouse click is sent, so the screen's own click handling runs, which
    // setChecked alone might not trigger.
    void click(const QString& name) const { QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton); }

    // Print from the main window, "Printer On?" answered OK.
    std::shared_ptr<SeenBox> print() const {
        // The answer has to be arranged before commandPrint, because the question is modal and
        // nobody else would answer it. Callers check seen on the returned record to be sure the
        // question really came up.
        auto question = answerMessageBox(QMessageBox::Ok);
        w->commandPrint();
        return question;
    }
};

} // namespace

// Each test builds its own ReportScreen, with its own temporary folder, class copy and main
// window. What carries over from one test to the next is the stored profile, which init puts back.
class TestGradeReport : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from the same profile, whatever the one before typed into the screen.
    void init() {
        // Qt Test calls init before each test function and again for each data row. The complete
        // profile goes in first and the subject and failing limit are blanked on top of it; the
        // other order would bring them back. The sync writes the values out before the test
        // creates a main window that reads them.
        storeCompleteProfile();
        QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
        settings.beginGroup(QStringLiteral("User"));
        settings.setValue(QStringLiteral("subject"), QString());
        settings.setValue(QStringLiteral("fail limit"), QString());
        settings.sync();
    }

    void openingFromTheTab() {
        ReportScreen r;
        QVERIFY(r.openReport());
        QCOMPARE(r.w->screens().active(), r.screen);
        QCOMPARE(r.w->session().activeMode, Session::Grades); // the report is a screen of the open class
        QVERIFY(r.screen->tag.isEmpty());
        // These buttons and file items are locked while the report is open.
        // closeReturnsToGradesMode checks that the buttons and item 2 come back, so a change to
        // this set belongs in both tests.
        for (int button : {4, 5, 7})
            QVERIFY(!r.w->toolbarButton(button)->isEnabled());
        for (int item : {2, 3})
            QVERIFY(!r.w->fileItem(item)->isEnabled());
        QVERIFY(r.w->toolbarButton(6)->isEnabled());
        QVERIFY(r.w->fileItem(10)->isEnabled());
        QVERIFY(!r.w->gradeTabs().caption(GradeTabStrip::GradeEntry)->isEnabled());
        QVERIFY(!r.w->isBusy());

        auto* students = r.get<QComboBox>(QStringLiteral("stucombo"));
        // The list keeps the stored order carter, adams, Baker, and the first student is chosen on
        // opening. Many tests below count presses of Next from this starting point.
        QCOMPARE(students->count(), 3);
        QCOMPARE(students->currentText(), QStringLiteral("carter"));
        QCOMPARE(r.get<QLabel>(QStringLiteral("Label10"))->text(), QStringLiteral("82"));
        QCOMPARE(r.get<QLabel>(QStringLiteral("Label12"))->text(),
                 QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
        QCOMPARE(r.box(QStringLiteral("txtschool"))->text(), QStringLiteral("Lincoln School"));
        QCOMPARE(r.box(QStringLiteral("txtteacher"))->text(), QStringLiteral("Ms. Hall"));
        QCOMPARE(r.box(QStringLiteral("Text2"))->text(), QStringLiteral("5"));
        // The parent copy is ticked from the start. copiesRule and commentAndCopies both build on
        // this.
        QVERIFY(r.get(QStringLiteral("Check25"))->isChecked());
        QCOMPARE(r.get<QPlainTextEdit>(QStringLiteral("txtcomment"))->toPlainText(),
                 QStringLiteral("comments"));
        // The conduct frame starts hidden; cmdconduct shows it in place of Frame1.
        QVERIFY(!r.get<QGroupBox>(QStringLiteral("Frame7"))->isVisible());
        // Asking the screen for its focusWidget works even when the window is not active, whereas
        // hasFocus on the box would need an active window.
        QCOMPARE(r.screen->focusWidget(), r.box(QStringLiteral("txtschool"))); // the first control

        // A second click on the tab leaves the open screen alone.
        r.get<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
        // An equal pointer alone proves little, since a rebuilt screen could land at the same
        // address. The tick set just before survives only if the screen was really kept.
        QCOMPARE(r.clickReportTab(), r.screen);
        QVERIFY(r.get(QStringLiteral("Check2"))->isChecked());
    }

    // "&Next" shows each student in turn, the average coloured against the failing limit of 70.
    void nextColoursTheAverage_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QColor>("colour");
        // The three students cover the three colours: 82 is at or above the limit of 70 but not
        // the top mark, 60 is below it, and 100 is the top mark.
        QTest::newRow("first, dark blue") << 0 << "carter"
                                          << "82" << QColor(0, 0, 128);
        QTest::newRow("below the limit, red") << 1 << "adams"
                                              << "60" << QColor(255, 0, 0);
        QTest::newRow("top mark, dark green") << 2 << "Baker"
                                              << "100" << QColor(0, 128, 0);
        // Three presses in a class of three go through indexes 1 and 2 and wrap round to 0.
        QTest::newRow("after the last, the first") << 3 << "carter"
                                                   << "82" << QColor(0, 0, 128);
    }
    void nextColoursTheAverage() {
        QFETCH(int, presses);
        QFETCH(QString, name);
        QFETCH(QString, average);
        QFETCH(QColor, colour);
        ReportScreen r;
        QVERIFY(r.openReport());
        // Every row opens a fresh screen on carter, so the number of presses alone decides which
        // student is reached.
        for (int i = 0; i < presses; ++i)
            r.click(QStringLiteral("Command1"));
        QCOMPARE(r.get<QComboBox>(QStringLiteral("stucombo"))->currentText(), name);
        auto* label = r.get<QLabel>(QStringLiteral("Label10"));
        QCOMPARE(label->text(), average);
        QCOMPARE(textColour(label), shown(colour, r.screen));
    }

    // The panel and the average's tooltip tell how the chosen student's average is made, ending on the
    // average shown, whichever way the student was chosen.
    void breakdownOfTheChosenStudent_data() {
        QTest::addColumn<QString>("choice"); // "next" presses Next, "list" picks in the list
        QTest::addColumn<int>("student");
        QTest::addColumn<QString>("average");
        QTest::newRow("on opening") << "" << 0 << "82";
        QTest::newRow("next") << "next" << 1 << "60";
        QTest::newRow("picked in the list") << "list" << 2 << "100";
    }
    void breakdownOfTheChosenStudent() {
        QFETCH(QString, choice);
        QFETCH(int, student);
        QFETCH(QString, average);
        ReportScreen r;
        QVERIFY(r.openReport());
        auto* students = r.get<QComboBox>(QStringLiteral("stucombo"));
        // The row with no choice falls through both branches and checks the student shown on
        // opening.
        if (choice == u"next") {
            r.click(QStringLiteral("Command1"));
        } else if (choice == u"list") {
            students->setCurrentIndex(student);
            // Setting the index in code does not emit activated, which Qt sends only for a choice
            // made by the user. It is emitted by hand here to stand for a pick in the list.
            emit students->activated(student);
        }
        QCOMPARE(students->currentIndex(), student);
        auto* panel = r.get<BreakdownPanel>(QStringLiteral("lblbreakdown"));
        QVERIFY(panel->isVisible());
        QVERIFY(r.screen->rect().contains(panel->geometry()));
        auto* label = r.get<QLabel>(QStringLiteral("Label10"));
        QCOMPARE(label->text(), average);
        const QStringList lines = panel->lines();
        // The expected lines are worked out afresh from the open book with the session's averaging
        // style, so the test follows the fixture's grades and fails if the panel still shows the
        // previous student.
        QCOMPARE(lines,
                 breakdownLines(averageBreakdown(r.w->session().book(), student, r.w->session().averageStyle),
                                r.w->session().book()));
        // Ties the panel to the label: the last line must end on the very average shown in
        // Label10, for example "Grand average: 60" for adams.
        QCOMPARE(lines.constLast(), QStringLiteral("Grand average: ") + average);
        // A failing average's tooltip first says so.
        const QString failing =
            average == u"60" ? QStringLiteral("below the failing limit of 70\n") : QString();
        // The tooltip is the panel's lines joined by line breaks. For adams, with 60, the warning
        // line comes before them; carter and Baker get the lines alone.
        QCOMPARE(label->toolTip(), failing + lines.join(u'\n'));
    }

    // With a limit of 120 even a 100 is below it and would turn red if the limit were looked at
    // first. Green here means the top mark takes precedence.
    void topMarkIsGreenAboveAnyLimit() {
        ReportScreen r;
        QVERIFY(r.open());
        // The limit is changed between opening the class and clicking the tab, so that it is in
        // place when the screen is built. That is why openReport is not used here.
        r.w->session().failLimit = ValueCell(QStringLiteral("120"));
        r.screen = r.clickReportTab();
        QVERIFY(r.screen);
        r.click(QStringLiteral("Command1"));
        r.click(QStringLiteral("Command1"));
        QCOMPARE(textColour(r.get<QLabel>(QStringLiteral("Label10"))), shown(QColor(0, 128, 0), r.screen));
    }

    // Parent, Teacher and Office: one of them stays checked.
    void copiesRule() {
        ReportScreen r;
        QVERIFY(r.openReport());
        // One character for each box in the order Check25, Check26, Check27, Check3, with x for
        // ticked. "x---" is the state on opening.
        auto checked = [&] {
            QString marks;
            for (const char* name : {"Check25", "Check26", "Check27", "Check3"})
                marks += r.get(QString::fromLatin1(name))->isChecked() ? u'x' : u'-';
            return marks;
        };
        // Unticking the last copy ticks another in its place: Check25 hands over to Check27,
        // Check27 to Check26, and Check26 back to Check25.
        r.click(QStringLiteral("Check25"));
        QCOMPARE(checked(), QStringLiteral("--x-"));
        r.click(QStringLiteral("Check27"));
        QCOMPARE(checked(), QStringLiteral("-x--"));
        r.click(QStringLiteral("Check26"));
        QCOMPARE(checked(), QStringLiteral("x---"));
        // Check3 lies outside the rule. Ticking it leaves the copies as they are, and Check26 can
        // then be added beside Check25, giving "xx-x".
        r.click(QStringLiteral("Check3"));
        r.click(QStringLiteral("Check26"));
        QCOMPARE(checked(), QStringLiteral("xx-x"));
    }

    void belowValueAttendanceConductAndClearForm() {
        ReportScreen r;
        QVERIFY(r.openReport());
        QLineEdit* below = r.box(QStringLiteral("Text1"));
        // Ticking Check1 fills in the failing limit, and unticking empties the box even after the
        // user has typed another value, here 65.
        r.click(QStringLiteral("Check1"));
        QCOMPARE(below->text(), QStringLiteral("70"));
        below->setText(QStringLiteral("65"));
        r.click(QStringLiteral("Check1"));
        QCOMPARE(below->text(), QString());

        // Ticking attendance moves the focus to the absences box, ready for typing; unticking
        // moves it on to the Next button.
        r.click(QStringLiteral("Check4"));
        QCOMPARE(r.screen->focusWidget(), r.box(QStringLiteral("txtabsences")));
        r.click(QStringLiteral("Check4"));
        QCOMPARE(r.screen->focusWidget(), r.screen->nextButton());

        // The conduct frame and Frame1 take turns: one is hidden while the other shows. The choice
        // of Option3 must outlast the return to Frame1.
        r.click(QStringLiteral("cmdconduct"));
        QVERIFY(r.get<QGroupBox>(QStringLiteral("Frame7"))->isVisible());
        QVERIFY(!r.get<QGroupBox>(QStringLiteral("Frame1"))->isVisible());
        r.click(QStringLiteral("Option3"));
        r.click(QStringLiteral("Command2"));
        QVERIFY(r.get<QGroupBox>(QStringLiteral("Frame1"))->isVisible());
        QVERIFY(r.get<QRadioButton>(QStringLiteral("Option3"))->isChecked());

        // Everything ticked, then Clear Form: the form empties, copies and student stay.
        r.click(QStringLiteral("Check1"));
        // Check1 and Check4 were each clicked twice above and are off again, so one click ticks
        // them here.
        r.click(QStringLiteral("Check4"));
        r.box(QStringLiteral("txtabsences"))->setText(QStringLiteral("2"));
        for (int n = 5; n <= 24; ++n)
            r.get(QStringLiteral("Check%1").arg(n))->setChecked(true);
        // A second copy and a move to adams put both in a state that differs from the opening one.
        // Otherwise the last checks could not tell "left alone" from "reset".
        r.click(QStringLiteral("Check26"));
        r.click(QStringLiteral("Command1"));
        r.click(QStringLiteral("cmdclear"));
        for (int n : {1, 2, 4})
            QVERIFY(!r.get(QStringLiteral("Check%1").arg(n))->isChecked());
        for (int n = 5; n <= 24; ++n)
            QVERIFY(!r.get(QStringLiteral("Check%1").arg(n))->isChecked());
        // Auto-exclusive radio buttons keep one marked once one has been chosen, so Clear Form has
        // to lift the mark of Option3 by special means; a plain setChecked(false) is not enough.
        for (int n = 1; n <= 5; ++n)
            QVERIFY(!r.get<QRadioButton>(QStringLiteral("Option%1").arg(n))->isChecked());
        QCOMPARE(below->text(), QString());
        QCOMPARE(r.box(QStringLiteral("txtabsences"))->text(), QString());
        QCOMPARE(r.get<QPlainTextEdit>(QStringLiteral("txtcomment"))->toPlainText(), QString());
        QVERIFY(r.get(QStringLiteral("Check25"))->isChecked() &&
                r.get(QStringLiteral("Check26"))->isChecked());
        QCOMPARE(r.get<QComboBox>(QStringLiteral("stucombo"))->currentText(), QStringLiteral("adams"));
    }

    void commentHoldsAtMost180Characters() {
        ReportScreen r;
        QVERIFY(r.openReport());
        auto* comment = r.get<QPlainTextEdit>(QStringLiteral("txtcomment"));
        // Focus events reach a widget only in an active window, and the selection of the untouched
        // text depends on the box being entered.
        r.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.w.get()));
        comment->setFocus();
        QCOMPARE(comment->textCursor().selectedText(), QStringLiteral("comments"));
        // The text is set in code, not typed, so the limit must hold for any change of the text:
        // of 200 characters the last 20 are dropped.
        comment->setPlainText(QString(200, u'a'));
        QCOMPARE(comment->toPlainText().size(), 180);
    }

    // However the untouched "comments" is entered, typing replaces it, and the printout holds only the
    // typed comment. Once edited, the box is entered as any other.
    void typingReplacesTheUntouchedComment_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("click after the text") << "click end";
        QTest::newRow("click inside the text") << "click middle";
        QTest::newRow("double click") << "double click";
        QTest::newRow("Tab after a click") << "tab";
        QTest::newRow("Shift+Tab after a click") << "backtab";
    }
    void typingReplacesTheUntouchedComment() {
        QFETCH(QString, entry);
        ReportScreen r;
        QVERIFY(r.openReport());
        r.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.w.get()));
        auto* comment = r.get<QPlainTextEdit>(QStringLiteral("txtcomment"));
        QWidget* area = comment->viewport();
        // A new cursor on the document stands at position 0, and cursorRect answers in viewport
        // coordinates. The clicks are therefore sent to the viewport and not to the text box
        // itself.
        const QRect first = comment->cursorRect(QTextCursor(comment->document())); // the caret at the start
        // Twenty pixels in from the right edge lies well past the short word on the first line,
        // while twenty pixels right of the caret falls inside it.
        const QPoint endOfText(area->width() - 20, first.center().y());
        const QPoint insideText(first.left() + 20, first.center().y());
        if (entry == u"click end") {
            QTest::mouseClick(area, Qt::LeftButton, {}, endOfText);
        } else if (entry == u"click middle") {
            QTest::mouseClick(area, Qt::LeftButton, {}, insideText);
        } else if (entry == u"double click") {
            QTest::mouseDClick(area, Qt::LeftButton, {}, insideText);
        } else {
            // After a visit by mouse that typed nothing, from the control before the box in the focus chain,
            // or the one after it.
            QTest::mouseClick(area, Qt::LeftButton, {}, insideText);
            // The click takes the focus away and moves on to the next student. The comment must
            // still count as untouched afterwards.
            QTest::mouseClick(r.get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(!comment->hasFocus());
            // For Tab the start is the control before the box, for Shift+Tab the one after it, so
            // that a single key press lands in the box.
            QWidget* neighbour =
                entry == u"tab" ? comment->previousInFocusChain() : comment->nextInFocusChain();
            // The raw focus chain also holds labels, frames and hidden widgets, which Tab passes
            // over. The loop skips them to find the control a user would really be on.
            while (neighbour && (!(neighbour->focusPolicy() & Qt::TabFocus) || !neighbour->isVisible()))
                neighbour =
                    entry == u"tab" ? neighbour->previousInFocusChain() : neighbour->nextInFocusChain();
            QVERIFY(neighbour);
            neighbour->setFocus(Qt::OtherFocusReason);
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
            QTest::keyClick(neighbour, entry == u"tab" ? Qt::Key_Tab : Qt::Key_Backtab,
                            entry == u"tab" ? Qt::NoModifier : Qt::ShiftModifier);
        }
        QVERIFY(comment->hasFocus());
        QCOMPARE(comment->textCursor().selectedText(), QStringLiteral("comments"));
        QTest::keyClicks(comment, QStringLiteral("Tran works hard"));
        QCOMPARE(comment->toPlainText(), QStringLiteral("Tran works hard"));

        // An edited comment is no longer selected whole: a click puts the caret where it lands.
        QTest::mouseClick(r.get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        // The click lands in the same spot that selected the whole word before. Now that the text
        // has been edited, less than all of it may be selected.
        QTest::mouseClick(area, Qt::LeftButton, {}, insideText);
        QVERIFY(comment->textCursor().selectedText().size() < comment->toPlainText().size());

        QVERIFY(r.print()->seen);
        const QStringList lines = r.lines();
        // indexOf gives -1 when the heading is missing. The line right after it must equal the
        // typed text exactly, so any remainder of "comments" would fail the test.
        const qsizetype heading = lines.indexOf(QStringLiteral("TEACHER COMMENTS:"));
        QVERIFY2(heading > 0, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.at(heading + 1), QStringLiteral("Tran works hard"));
    }

    // The profile boxes write the profile at once.
    void profileBoxesWriteTheProfile() {
        ReportScreen r;
        QVERIFY(r.openReport());
        QLineEdit* subject = r.box(QStringLiteral("txtsubject"));
        subject->clear();
        // Typed key by key here, while the school and grade level below are changed with setText.
        // That emits textChanged but not textEdited, so the screen has to follow every change and
        // not just typing.
        QTest::keyClicks(subject, QStringLiteral("Science"));
        QCOMPARE(r.w->session().subject, QStringLiteral("Science"));
        r.box(QStringLiteral("txtschool"))->setText(QStringLiteral("Oak Hill"));
        QCOMPARE(r.w->session().school, QStringLiteral("Oak Hill"));
        r.box(QStringLiteral("Text2"))->setText(QStringLiteral("6"));
        QCOMPARE(r.w->session().gradeLevel, QStringLiteral("6"));
        // The next opening shows them again.
        r.w->commandClose();
        // commandClose has ended the old screen, so the pointer is taken anew before any box is
        // read.
        r.screen = r.clickReportTab();
        QVERIFY(r.screen);
        QCOMPARE(r.box(QStringLiteral("txtsubject"))->text(), QStringLiteral("Science"));
        QCOMPARE(r.box(QStringLiteral("txtschool"))->text(), QStringLiteral("Oak Hill"));
    }

    // Print from the main window prints the chosen student's report and leaves the fills on screen.
    void printFillsTheEmptyBoxes() {
        ReportScreen r;
        QVERIFY(r.openReport());
        r.click(QStringLiteral("Command1"));
        // Ticking fills the box with the limit, so it is cleared again to reach the case of a
        // ticked option without a value.
        r.click(QStringLiteral("Check1"));
        r.box(QStringLiteral("Text1"))->clear();
        r.click(QStringLiteral("Check4"));
        r.box(QStringLiteral("txttardies"))->setText(QStringLiteral("4"));
        r.get<QPlainTextEdit>(QStringLiteral("txtcomment"))->clear();
        auto question = r.print();
        QVERIFY(question->seen);
        QCOMPARE(question->title, QStringLiteral("Printer On?"));
        // Printing puts blanks to be filled in by hand into the empty boxes, four underscores for
        // the average and three for the absences. The tardies already hold 4 and stay.
        QCOMPARE(r.box(QStringLiteral("Text1"))->text(), QStringLiteral("____"));
        QCOMPARE(r.box(QStringLiteral("txtabsences"))->text(), QStringLiteral("___"));
        QCOMPARE(r.box(QStringLiteral("txttardies"))->text(), QStringLiteral("4"));

        const QStringList lines = r.lines();
        QVERIFY2(lines.contains(QStringLiteral("Lincoln School--GRADE REPORT")),
                 qPrintable(lines.join(u'\n')));
        // The subject was blanked by init and lines() trims each line, so this one ends at the
        // colon.
        QVERIFY(lines.contains(QStringLiteral("AVERAGE:  60     SUBJECT:")));
        QVERIFY(lines.contains(
            QStringLiteral("Failing Grade Average Below  ____% Attendance: Absences-___  Tardies-4")));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("STUDENT: adams")));
        // An empty comment leaves out its heading as well.
        QVERIFY(!lines.contains(QStringLiteral("TEACHER COMMENTS:")));
        // The copy's name may stand at the end of the last line or share a line with the closing
        // sentence; either layout passes.
        QVERIFY(
            lines.last().endsWith(QStringLiteral("Parent Copy")) ||
            lines.contains(QStringLiteral("We Appreciate Your Cooperation And Suggestions. Parent Copy")));
        QCOMPARE(r.w->printer().pageCount(), 1);
        QVERIFY(!r.w->isBusy());
        QCOMPARE(r.w->screens().active(), r.screen);
    }

    // The comment prints in the lines its box shows; copies share the first page, a third one moves on.
    void commentAndCopies() {
        ReportScreen r;
        QVERIFY(r.openReport());
        // With the parent copy already ticked, these two clicks make three copies.
        r.click(QStringLiteral("Check26"));
        r.click(QStringLiteral("Check27"));
        auto* comment = r.get<QPlainTextEdit>(QStringLiteral("txtcomment"));
        comment->setPlainText(QStringLiteral("Works hard in class and always helps the others with their "
                                             "reading; needs to bring the homework folder every day."));
        // This list hides the colour helper of the same name within this test. It takes the lines
        // as the box wraps them, trimmed because lines() trims the printed ones.
        QStringList shown;
        for (int n = 0; n < textBoxLineCount(comment); ++n)
            shown << textBoxLine(comment, n).trimmed();
        // Guards the test itself: a comment that fitted on one line would not show whether the
        // printout follows the box's line breaks.
        QVERIFY(shown.size() > 1);
        QVERIFY(r.print()->seen);
        QCOMPARE(r.w->printer().pageCount(), 2);
        const QStringList page1 = r.lines(1);
        const qsizetype heading = page1.indexOf(QStringLiteral("TEACHER COMMENTS:"));
        QVERIFY(heading > 0);
        QCOMPARE(page1.mid(heading + 1, shown.size()), shown);
        QCOMPARE(page1.filter(QStringLiteral("Parent Copy")).size(), 1);
        QCOMPARE(page1.filter(QStringLiteral("Teacher Copy")).size(), 1);
        QCOMPARE(r.lines(2).filter(QStringLiteral("Office Copy")).size(), 1);
    }

    void printAnsweredCancelPrintsNothing() {
        ReportScreen r;
        QVERIFY(r.openReport());
        // Same empty box as in printFillsTheEmptyBoxes. It must stay empty here, so the
        // underscores may be filled in only after the question is answered OK.
        r.click(QStringLiteral("Check1"));
        r.box(QStringLiteral("Text1"))->clear();
        auto question = answerMessageBox(QMessageBox::Cancel);
        r.w->commandPrint();
        QVERIFY(question->seen);
        QCOMPARE(r.w->printer().pageCount(), 0);
        QCOMPARE(r.box(QStringLiteral("Text1"))->text(), QString());
    }

    // Close from the main window returns to the Edit Grid in grades mode with the commands given back.
    void closeReturnsToGradesMode() {
        ReportScreen r;
        QVERIFY(r.openReport());
        // Gives the class unsaved changes, so that a save prompt would have a reason to appear. No
        // answer is arranged for one.
        markEdited(r.w->session());
        r.w->commandClose(); // no save prompt: the class stays open
        QVERIFY(r.w->screens().find<GradeReportScreen>() == nullptr);
        QCOMPARE(r.w->screens().active(), r.grid);
        QCOMPARE(r.w->session().activeMode, Session::Grades);
        QCOMPARE(r.w->session().book().studentCount, 3);
        for (int button : {4, 5, 7})
            QVERIFY(r.w->toolbarButton(button)->isEnabled());
        QVERIFY(r.w->fileItem(2)->isEnabled());
        QVERIFY(r.w->gradeTabs().caption(GradeTabStrip::GradeEntry)->isEnabled());
        // The bold caption moves back to Edit Grid, and the report tab loses both its bold caption
        // and its raised picture.
        QVERIFY(r.w->gradeTabs().isCaptionBold(GradeTabStrip::EditGrid));
        QVERIFY(!r.w->gradeTabs().isCaptionBold(GradeTabStrip::GradeReport));
        QVERIFY(!r.w->gradeTabs().isPictureRaised(GradeTabStrip::GradeReport));

        // The next click opens a fresh screen.
        GradeReportScreen* fresh = r.clickReportTab();
        QVERIFY(fresh);
        QVERIFY(!child<QCheckBox>(fresh, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(child<QPlainTextEdit>(fresh, QStringLiteral("txtcomment"))->toPlainText(),
                 QStringLiteral("comments"));
        // Takes back markEdited before the window is destroyed along with r, so that it does not
        // go down with unsaved changes.
        r.w->session().markSaved();
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGradeReport)
#include "tst_gradereport.moc"
