/*
 * Drives the Print dialog of a lesson plan window from end to end and checks the proposed date,
 * the messages, the printed lines and the PDF file. Each test gets a new window and plan from
 * init(), opens the dialog through the main window's print command, types or keeps a date, and
 * answers the message boxes that follow. Results are then read from the window's printer, page by
 * page, and from the editor's last print request. The answer to a message box has to be arranged
 * before the click that opens it. The temporary folder is shared by the whole run, so init()
 * removes the PDF file of the test before.
 */
#include "core/printing/printer.h"
#include "gui/lessons/lessonprintdialog.h"
#include "gui/lessons/plantextbox.h"
#include "gui/platform/textboxlines.h"
#include "lessontesthelp.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace TestUtil;
using namespace LessonTest;

namespace {

// Long enough to wrap onto a second line in a plan box.
const QString WrappedText = QStringLiteral(
    "Fractions: halves and quarters with paper strips. Worksheet page 12, problems 1 to 10, then homework.");

// The day every test runs on, whatever the machine's clock says: a Wednesday.
const QDate Today(2026, 12, 16);

// Returns the text as the box breaks it, wrapped lines counted separately, so that a printout can
// be compared with what the screen shows.
QStringList displayedLines(PlanTextBox* box) {
    QStringList lines;
    for (int n = 0; n < textBoxLineCount(box); ++n)
        lines << textBoxLine(box, n);
    return lines;
}

} // namespace

class TestLessonPrint : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Owned here and replaced for each test; e_ is a plain pointer fetched from this window, valid
    // only between init() and cleanup().
    std::unique_ptr<MainWindow> w_;
    LessonEditorScreen* e_ = nullptr;

    QString pdfPath() const { return dir_.filePath(QStringLiteral("plan.pdf")); }

    // The print command returns while the dialog is still open, so the dialog is looked up among
    // the shown windows and the test goes on working with it. Tests that use the pointer directly
    // check it for null first.
    LessonPrintDialog* openPrintDialog() {
        w_->commandPrint();
        return shownWindow<LessonPrintDialog>(QStringLiteral("Form5"));
    }

    // Types date into the dialog, presses "&Print" and answers "Printer On?" with answer.
    std::shared_ptr<SeenBox> print(LessonPrintDialog* dialog, const QString& date,
                                   QMessageBox::StandardButton answer = QMessageBox::Ok) {
        // The selection makes the typing replace the proposed date. The box takes ten characters
        // and a proposal such as 12/14/2026 already fills it, so without the selection there would
        // be no room for the new date.
        dialog->dateBox()->selectAll();
        QTest::keyClicks(dialog->dateBox(), date);
        // Set up before the click, because the click brings up the question and callers read the
        // returned box as soon as this method returns.
        auto question = answerMessageBox(answer);
        dialog->printButton()->click();
        return question;
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
        // Files written under a relative name now land in the temporary folder.
        QDir::setCurrent(dir_.path());
    }

    // Every test starts on a new default plan with texts on Monday and Thursday.
    void init() {
        w_ = std::make_unique<MainWindow>();
        QVERIFY(newPlan(*w_, QStringLiteral("printed")));
        e_ = editor(*w_);
        QVERIFY(e_);
        // Must be replaced before a dialog opens, since the proposed date is worked out from it:
        // Wednesday 12/16/2026 gives Monday 12/14/2026.
        w_->session().today = [] { return Today; };
        // Boxes are numbered day * 7 + period, both from 0. Boxes 0 and 1 are Monday's periods 1
        // and 2; 23 = 3 * 7 + 2 is Thursday's period 3, and 27 = 3 * 7 + 6 is Thursday's period 7.
        e_->textBox(0)->setPlainText(WrappedText);
        e_->textBox(1)->setPlainText(QStringLiteral("Spelling list 4"));
        // Two lines ended by line breaks and a text that wraps into two make four displayed lines,
        // the number the wrapping test counts on.
        e_->textBox(23)->setPlainText(QStringLiteral("Lab: plant growth\nMeasure, record\n") + WrappedText);
        e_->textBox(27)->setPlainText(QStringLiteral("Thursday gym"));
        // A file left by an earlier test would satisfy the check that printing made one, and would
        // fail the check that cancelling made none.
        QFile::remove(pdfPath());
        w_->printer().setPdfPath(pdfPath());
    }
    void cleanup() {
        // Cleared first, so that it does not outlive the window it was fetched from.
        e_ = nullptr;
        w_.reset();
    }

    // Also covers how the proposal follows the two options, and that Escape closes the dialog with
    // nothing printed.
    void printDialogStartsWithThisWeeksMonday() {
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print"));
        QVERIFY(dialog->weekOption()->isChecked());
        QCOMPARE(dialog->weekOption()->text(), QStringLiteral("Full Week"));
        QCOMPARE(dialog->dayOption()->text(), QStringLiteral("Current Day"));
        QCOMPARE(dialog->dateLabel()->text(), QStringLiteral("Week of : (Monday)"));
        QCOMPARE(dialog->dateBox()->text(), QStringLiteral("12/14/2026"));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("mm/dd/yyyy"));
        QCOMPARE(dialog->dateBox()->maxLength(), 10);
        QVERIFY(dialog->dateBox()->font().bold());

        // Each option proposes its day of the week in the box.
        e_->dayTabs()->setCurrentIndex(1);
        // Tab 1 is Tuesday, so the proposal becomes Monday 12/14 plus one day, 12/15. The "&" in
        // the label's text marks its shortcut letter and is part of what text() returns.
        dialog->dayOption()->click();
        QCOMPARE(dialog->dateLabel()->text(), QStringLiteral("&Tuesday's Date :"));
        QCOMPARE(dialog->dateBox()->text(), QStringLiteral("12/15/2026"));
        dialog->weekOption()->click();
        QCOMPARE(dialog->dateLabel()->text(), QStringLiteral("Week of : (Monday)"));
        QCOMPARE(dialog->dateBox()->text(), QStringLiteral("12/14/2026"));
        // A week the teacher typed is kept when the option changes.
        dialog->dateBox()->selectAll();
        QTest::keyClicks(dialog->dateBox(), QStringLiteral("3/2/1998"));
        // The typed Monday 3/2/1998 sets the week, and the shown Tuesday is one day on. The box
        // then shows the date with leading zeros, 03/03/1998.
        dialog->dayOption()->click();
        QCOMPARE(dialog->dateBox()->text(), QStringLiteral("03/03/1998"));

        QTest::keyClick(dialog->dateBox(), Qt::Key_Escape);
        QVERIFY(!shownWindow(QStringLiteral("Form5")));
        QCOMPARE(w_->printer().pageCount(), 0);
    }

    // Printed as proposed, the week is headed Monday to Friday whatever day of the week it is today; on a
    // Saturday or a Sunday the coming week is proposed.
    void theProposedWeekIsHeadedMondayToFriday_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("monday");
        const QDate monday(2026, 12, 14);
        const char* const names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};
        // Rows 0 to 4, Monday to Friday, expect 12/14/2026; rows 5 and 6, Saturday and Sunday,
        // expect 12/21/2026.
        for (int d = 0; d < 7; ++d)
            QTest::newRow(names[d]) << monday.addDays(d) << (d < 5 ? monday : monday.addDays(7));
        // Thursday 12/31/2026 belongs to the week of Monday 12/28/2026, whose fifth page must be
        // headed Friday 01/01/2027.
        QTest::newRow("a week over the new year") << QDate(2026, 12, 31) << QDate(2026, 12, 28);
    }
    void theProposedWeekIsHeadedMondayToFriday() {
        QFETCH(QDate, today);
        QFETCH(QDate, monday);
        // Captured by value: the session keeps this function after the test method has returned,
        // until cleanup() destroys the window.
        w_->session().today = [today] { return today; };
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->dateBox()->text(), monday.toString(QStringLiteral("MM/dd/yyyy")));
        // print() is not used here because it types a date, and this test must print the proposal
        // untouched.
        auto question = answerMessageBox(QMessageBox::Ok);
        dialog->printButton()->click();
        QVERIFY(question->seen);
        const Printer& printer = w_->printer();
        QCOMPARE(printer.pageCount(), 5);
        const QStringList days{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
        // Pages count from 1, so page 1 is Monday plus 0 days and page 5 Monday plus 4. The
        // heading is at index 2, below two empty lines.
        for (int page = 1; page <= 5; ++page)
            QCOMPARE(printer.pageLines(page).at(2),
                     QStringLiteral("Lesson Plan for ") + days.at(page - 1) + u' ' +
                         monday.addDays(page - 1).toString(QStringLiteral("MM/dd/yyyy")));
    }

    // A date of another weekday than the printout needs keeps the dialog open and says which day it needs;
    // the typed date stays in the box, and the corrected date prints.
    void aDateOfAnotherWeekdayIsRefused_data() {
        QTest::addColumn<bool>("fullWeek");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QString>("heading");
        QTest::newRow("full week, a Wednesday") << true << "12/16/2026"
                                                << "12/16/2026 is a Wednesday. Type the date of a Monday."
                                                << "12/14/2026"
                                                << "Lesson Plan for Monday 12/14/2026";
        // Typed without leading zeros on purpose: the message writes the date as 03/01/1998, while
        // the box must keep 3/1/1998 as typed.
        QTest::newRow("full week, a Sunday") << true << "3/1/1998"
                                             << "03/01/1998 is a Sunday. Type the date of a Monday."
                                             << "03/02/1998"
                                             << "Lesson Plan for Monday 03/02/1998";
        QTest::newRow("Thursday shown, a Wednesday")
            << false << "3/4/1998"
            << "03/04/1998 is a Wednesday. Type the date of a Thursday."
            << "03/05/1998"
            << "Lesson Plan for Thursday 03/05/1998";
    }
    void aDateOfAnotherWeekdayIsRefused() {
        QFETCH(bool, fullWeek);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, corrected);
        QFETCH(QString, heading);
        // Tab 3 is Thursday, the day the single-day row needs. The full-week rows must ask for a
        // Monday all the same.
        e_->dayTabs()->setCurrentIndex(3);
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        if (!fullWeek)
            dialog->dayOption()->click();
        dialog->dateBox()->selectAll();
        QTest::keyClicks(dialog->dateBox(), typed);
        // This answers the refusal, which comes in place of the printer question. The later call
        // of print() arranges a new answer for that question.
        auto refusal = answerMessageBox(QMessageBox::Ok);
        dialog->printButton()->click();
        QVERIFY(refusal->seen);
        QCOMPARE(refusal->text, message);
        QCOMPARE(refusal->title, QStringLiteral("Print"));
        QCOMPARE(refusal->buttons, QMessageBox::Ok);
        // The same pointer shows that the dialog stayed open and was not closed and opened again.
        QCOMPARE(shownWindow<LessonPrintDialog>(QStringLiteral("Form5")), dialog);
        QCOMPARE(dialog->dateBox()->text(), typed);
        // With the whole text selected, the next typing replaces the refused date.
        QCOMPARE(dialog->dateBox()->selectedText(), typed);
        QCOMPARE(w_->printer().pageCount(), 0);

        print(dialog, corrected);
        QVERIFY(!shownWindow(QStringLiteral("Form5")));
        QCOMPARE(w_->printer().pageCount(), fullWeek ? 5 : 1);
        QCOMPARE(w_->printer().pageLines(1).at(2), heading);
    }

    void fullWeekPrintsFiveDatedPages() {
        auto question = print(openPrintDialog(), QStringLiteral("03/02/1998"));
        QVERIFY(question->seen);
        QCOMPARE(question->title, QStringLiteral("Printer On?"));
        QCOMPARE(question->text, QStringLiteral("Insure that your printer is on."));
        QCOMPARE(question->icon, QMessageBox::Question);
        QCOMPARE(question->buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(!shownWindow(QStringLiteral("Form5")));
        // The printer's own error text becomes the failure message of the test.
        QVERIFY2(w_->printer().ok(), qPrintable(w_->printer().error()));
        QVERIFY(!w_->isBusy());
        // Without a system printer the printout is a PDF file, which the status bar names.
        QVERIFY(QFile::exists(pdfPath()));
        QVERIFY2(w_->statusBar()->currentMessage().contains(pdfPath()),
                 qPrintable(w_->statusBar()->currentMessage()));

        const Printer& printer = w_->printer();
        QCOMPARE(printer.pageCount(), 5);
        const QStringList headings{"Monday 03/02/1998", "Tuesday 03/03/1998", "Wednesday 03/04/1998",
                                   "Thursday 03/05/1998", "Friday 03/06/1998"};
        for (int page = 1; page <= 5; ++page) {
            const QStringList lines = printer.pageLines(page);
            // Two empty lines, the heading, an empty line and the first period name fill indexes 0
            // to 4, so the first plan text starts at index 5.
            QCOMPARE(lines.mid(0, 5),
                     QStringList({QString(), QString(), "Lesson Plan for " + headings.at(page - 1), QString(),
                                  QStringLiteral("Period 1")}));
        }
        QCOMPARE(e_->lastPrintRequest().choice, LessonPrintout::FullWeek);
        // The request's date ends on the day of the last page: Monday 03/02 plus four days is
        // Friday 03/06. After a cancelled print it is still the Monday.
        QCOMPARE(e_->lastPrintRequest().date, QStringLiteral("03/06/1998"));
    }

    void planTextsPrintInTheLinesTheirBoxesShow() {
        const QStringList monday = displayedLines(e_->textBox(0));
        QCOMPARE(monday.size(), 2); // the text wraps in its box
        print(openPrintDialog(), QStringLiteral("03/02/1998"));
        const Printer& printer = w_->printer();
        // Monday's two lines, the empty line after a period and the next period name are the four
        // lines at indexes 5 to 8.
        const QStringList expected = monday + QStringList{QString(), QStringLiteral("Period 2")};
        QCOMPARE(printer.pageLines(1).mid(5, 4), expected);

        // A box on a day page that was not shown wraps as it does when shown.
        const QStringList thursdayPage = printer.pageLines(4);
        const qsizetype at = thursdayPage.indexOf(QStringLiteral("Lab: plant growth"));
        // Must be above 0, not just found, because the line before it is read next.
        QVERIFY(at > 0);
        QCOMPARE(thursdayPage.at(at - 1), QStringLiteral("Period 3"));
        const QStringList printedThursday = thursdayPage.mid(at, 4);
        // Thursday is shown only now, after its lines were printed, so the comparison covers a
        // page laid out without having been on screen.
        e_->dayTabs()->setCurrentIndex(3);
        QCOMPARE(printedThursday, displayedLines(e_->textBox(23)));
        QCOMPARE(printedThursday.size(), 4);

        // An empty box prints one empty line under its period name.
        const qsizetype period4 = printer.pageLines(1).indexOf(QStringLiteral("Period 4"));
        // The first empty string is the line of the empty box, the second the empty line that
        // follows each period.
        QCOMPARE(printer.pageLines(1).mid(period4, 3),
                 QStringList({QStringLiteral("Period 4"), QString(), QString()}));

        // Read back from the printed file once.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The checks above have already run by then; only reading the PDF back is skipped.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess process;
        // The last argument "-" makes the tool write the text to standard output instead of a
        // file.
        process.start(pdftotext, {QStringLiteral("-layout"), pdfPath(), QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        QStringList text;
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
            if (!line.trimmed().isEmpty())
                text << line.trimmed();
        const qsizetype heading = text.indexOf(QStringLiteral("Lesson Plan for Monday 03/02/1998"));
        QVERIFY2(heading >= 0, qPrintable(text.join(u'\n')));
        // Empty lines were dropped and the others trimmed on reading, so the two periods follow
        // each other directly and the expected lines are trimmed too.
        QCOMPARE(text.mid(heading + 1, 4), QStringList({QStringLiteral("Period 1"), monday.at(0).trimmed(),
                                                        monday.at(1).trimmed(), QStringLiteral("Period 2")}));
        QVERIFY(text.contains(QStringLiteral("Lesson Plan for Friday 03/06/1998")));
    }

    void currentDayPrintsTheShownDayOnly() {
        e_->dayTabs()->setCurrentIndex(3);
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        dialog->dayOption()->click();
        // The shortcut letter is the "h" here, while Tuesday's label uses its "T".
        QCOMPARE(dialog->dateLabel()->text(), QStringLiteral("T&hursday's Date :"));
        QCOMPARE(dialog->dateBox()->text(), QStringLiteral("12/17/2026"));
        print(dialog, QStringLiteral("3/5/1998"));
        const Printer& printer = w_->printer();
        QCOMPARE(printer.pageCount(), 1);
        const QStringList lines = printer.pageLines(1);
        QCOMPARE(lines.at(2), QStringLiteral("Lesson Plan for Thursday 03/05/1998"));
        QVERIFY(lines.contains(QStringLiteral("Thursday gym")));
        // A text from Monday's second box, which shows that the other days are left out.
        QVERIFY(!lines.contains(QStringLiteral("Spelling list 4")));
        QCOMPARE(e_->lastPrintRequest().choice, LessonPrintout::CurrentDay);
    }

    void aDateThatIsNoDateKeepsTheDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("impossible date") << "13/45/1998";
        QTest::newRow("words") << "hello";
    }
    void aDateThatIsNoDateKeepsTheDialog() {
        QFETCH(QString, typed);
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        dialog->dateBox()->selectAll();
        QTest::keyClicks(dialog->dateBox(), typed);
        // Shared, not on this stack frame: a late answer must not write into the next test's frame.
        auto asked = std::make_shared<bool>(false);
        whenModal<QMessageBox>(
            [asked](QMessageBox* box) {
                *asked = true;
                // Closes an unexpected box, so that the test can go on and fail at the check below
                // instead of waiting on it.
                box->reject();
            },
            100);
        dialog->printButton()->click();
        // Keeps events running for a moment, so that a box opening late would still be noticed.
        QTest::qWait(200);
        QVERIFY(!*asked);
        QCOMPARE(shownWindow<LessonPrintDialog>(QStringLiteral("Form5")), dialog);
        // Unlike a real date of the wrong weekday, which stays in the box with a message, text
        // that is no date is replaced without one.
        QCOMPARE(dialog->dateBox()->text(), QStringLiteral("12/14/2026")); // the proposal again
        QCOMPARE(w_->printer().pageCount(), 0);
    }

    void cancelAtPrinterOnPrintsNothing() {
        auto question = print(openPrintDialog(), QStringLiteral("03/02/1998"), QMessageBox::Cancel);
        QVERIFY(question->seen);
        QCOMPARE(w_->printer().pageCount(), 0);
        // The request is already recorded when the question is cancelled, and its date is still
        // the typed Monday.
        QCOMPARE(e_->lastPrintRequest().choice, LessonPrintout::FullWeek);
        QCOMPARE(e_->lastPrintRequest().date, QStringLiteral("03/02/1998"));
        QVERIFY(!QFile::exists(pdfPath()));
    }

    void printerFailureIsReported() {
        // Replaces the path set by init() with one whose folders do not exist, so the PDF file
        // cannot be created.
        w_->printer().setPdfPath(dir_.filePath(QStringLiteral("no/such/folder/plan.pdf")));
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        dialog->dateBox()->selectAll();
        QTest::keyClicks(dialog->dateBox(), QStringLiteral("03/02/1998"));
        // The failure message follows the printer question, so its answer is set up once the question is.
        auto failure = std::make_shared<std::shared_ptr<SeenBox>>();
        // print() arranges an answer for one box only, and two come here. The outer pointer is
        // shared with this function so that it can store the second box's record; it holds null
        // until the first question has appeared, which is why it is checked before use.
        whenModal<QMessageBox>([failure](QMessageBox* question) {
            *failure = answerMessageBox(QMessageBox::Ok);
            question->button(QMessageBox::Ok)->click();
        });
        dialog->printButton()->click();
        QVERIFY(*failure);
        QVERIFY((*failure)->seen);
        QCOMPARE((*failure)->title, QStringLiteral("Error!"));
        QVERIFY2((*failure)->text.startsWith(QStringLiteral("Unable to PRINT this file. ")),
                 qPrintable((*failure)->text));
        // Longer than the fixed opening, so a reason must follow it.
        QVERIFY((*failure)->text.size() > QStringLiteral("Unable to PRINT this file. ").size());
        QVERIFY(!w_->isBusy());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc file is
// included below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestLessonPrint)
#include "tst_lessonprint.moc"
