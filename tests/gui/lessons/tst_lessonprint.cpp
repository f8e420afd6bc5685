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

QString today() {
    return QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
}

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
    std::unique_ptr<MainWindow> w_;
    LessonEditorScreen* e_ = nullptr;

    QString pdfPath() const { return dir_.filePath(QStringLiteral("plan.pdf")); }

    LessonPrintDialog* openPrintDialog() {
        w_->commandPrint();
        return shownWindow<LessonPrintDialog>(QStringLiteral("Form5"));
    }

    // Types date into the dialog, presses "&Print" and answers "Printer On?" with answer.
    std::shared_ptr<SeenBox> print(LessonPrintDialog* dialog, const QString& date,
                                   QMessageBox::StandardButton answer = QMessageBox::Ok) {
        dialog->dateBox()->selectAll();
        QTest::keyClicks(dialog->dateBox(), date);
        auto question = answerMessageBox(answer);
        dialog->printButton()->click();
        return question;
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }

    // Every test starts on a new default plan with texts on Monday and Thursday.
    void init() {
        w_ = std::make_unique<MainWindow>();
        QVERIFY(newPlan(*w_, QStringLiteral("printed")));
        e_ = editor(*w_);
        QVERIFY(e_);
        e_->textBox(0)->setPlainText(WrappedText);
        e_->textBox(1)->setPlainText(QStringLiteral("Spelling list 4"));
        e_->textBox(23)->setPlainText(QStringLiteral("Lab: plant growth\nMeasure, record\n") + WrappedText);
        e_->textBox(27)->setPlainText(QStringLiteral("Thursday gym"));
        QFile::remove(pdfPath());
        w_->printer().setPdfPath(pdfPath());
    }
    void cleanup() {
        e_ = nullptr;
        w_.reset();
    }

    void printDialogStartsWithTodaysWeek() {
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print"));
        QVERIFY(dialog->weekOption()->isChecked());
        QCOMPARE(dialog->weekOption()->text(), QStringLiteral("Full Week"));
        QCOMPARE(dialog->dayOption()->text(), QStringLiteral("Current Day"));
        QCOMPARE(dialog->dateLabel()->text(), QStringLiteral("Week of : (Monday)"));
        QCOMPARE(dialog->dateBox()->text(), today());
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("mm/dd/yyyy"));
        QCOMPARE(dialog->dateBox()->maxLength(), 10);
        QVERIFY(dialog->dateBox()->font().bold());

        e_->dayTabs()->setCurrentIndex(1);
        dialog->dayOption()->click();
        QCOMPARE(dialog->dateLabel()->text(), QStringLiteral("&Tuesday's Date :"));
        dialog->weekOption()->click();
        QCOMPARE(dialog->dateLabel()->text(), QStringLiteral("Week of : (Monday)"));

        QTest::keyClick(dialog->dateBox(), Qt::Key_Escape);
        QVERIFY(!shownWindow(QStringLiteral("Form5")));
        QCOMPARE(w_->printer().pageCount(), 0);
    }

    void fullWeekPrintsFiveDatedPages() {
        auto question = print(openPrintDialog(), QStringLiteral("03/02/1998"));
        QVERIFY(question->seen);
        QCOMPARE(question->title, QStringLiteral("Printer On?"));
        QCOMPARE(question->text, QStringLiteral("Insure that your printer is on."));
        QCOMPARE(question->icon, QMessageBox::Question);
        QCOMPARE(question->buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(!shownWindow(QStringLiteral("Form5")));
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
            QCOMPARE(lines.mid(0, 5),
                     QStringList({QString(), QString(), "Lesson Plan for " + headings.at(page - 1), QString(),
                                  QStringLiteral("Period 1")}));
        }
        QCOMPARE(e_->lastPrintRequest().choice, LessonPrintout::FullWeek);
        QCOMPARE(e_->lastPrintRequest().date, QStringLiteral("03/06/1998"));
    }

    void planTextsPrintInTheLinesTheirBoxesShow() {
        const QStringList monday = displayedLines(e_->textBox(0));
        QCOMPARE(monday.size(), 2); // the text wraps in its box
        print(openPrintDialog(), QStringLiteral("03/02/1998"));
        const Printer& printer = w_->printer();
        const QStringList expected = monday + QStringList{QString(), QStringLiteral("Period 2")};
        QCOMPARE(printer.pageLines(1).mid(5, 4), expected);

        // A box on a day page that was not shown wraps as it does when shown.
        const QStringList thursdayPage = printer.pageLines(4);
        const qsizetype at = thursdayPage.indexOf(QStringLiteral("Lab: plant growth"));
        QVERIFY(at > 0);
        QCOMPARE(thursdayPage.at(at - 1), QStringLiteral("Period 3"));
        const QStringList printedThursday = thursdayPage.mid(at, 4);
        e_->dayTabs()->setCurrentIndex(3);
        QCOMPARE(printedThursday, displayedLines(e_->textBox(23)));
        QCOMPARE(printedThursday.size(), 4);

        // An empty box prints one empty line under its period name.
        const qsizetype period4 = printer.pageLines(1).indexOf(QStringLiteral("Period 4"));
        QCOMPARE(printer.pageLines(1).mid(period4, 3),
                 QStringList({QStringLiteral("Period 4"), QString(), QString()}));

        // Read back from the printed file once.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-layout"), pdfPath(), QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        QStringList text;
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
            if (!line.trimmed().isEmpty())
                text << line.trimmed();
        const qsizetype heading = text.indexOf(QStringLiteral("Lesson Plan for Monday 03/02/1998"));
        QVERIFY2(heading >= 0, qPrintable(text.join(u'\n')));
        QCOMPARE(text.mid(heading + 1, 4), QStringList({QStringLiteral("Period 1"), monday.at(0).trimmed(),
                                                        monday.at(1).trimmed(), QStringLiteral("Period 2")}));
        QVERIFY(text.contains(QStringLiteral("Lesson Plan for Friday 03/06/1998")));
    }

    void currentDayPrintsTheShownDayOnly() {
        e_->dayTabs()->setCurrentIndex(3);
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        dialog->dayOption()->click();
        QCOMPARE(dialog->dateLabel()->text(), QStringLiteral("T&hursday's Date :"));
        print(dialog, QStringLiteral("3/4/1998"));
        const Printer& printer = w_->printer();
        QCOMPARE(printer.pageCount(), 1);
        const QStringList lines = printer.pageLines(1);
        QCOMPARE(lines.at(2), QStringLiteral("Lesson Plan for Wednesday 03/04/1998"));
        QVERIFY(lines.contains(QStringLiteral("Thursday gym")));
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
                box->reject();
            },
            100);
        dialog->printButton()->click();
        QTest::qWait(200);
        QVERIFY(!*asked);
        QCOMPARE(shownWindow<LessonPrintDialog>(QStringLiteral("Form5")), dialog);
        QCOMPARE(dialog->dateBox()->text(), today());
        QCOMPARE(w_->printer().pageCount(), 0);
    }

    void cancelAtPrinterOnPrintsNothing() {
        auto question = print(openPrintDialog(), QStringLiteral("03/02/1998"), QMessageBox::Cancel);
        QVERIFY(question->seen);
        QCOMPARE(w_->printer().pageCount(), 0);
        QCOMPARE(e_->lastPrintRequest().choice, LessonPrintout::FullWeek);
        QCOMPARE(e_->lastPrintRequest().date, QStringLiteral("03/02/1998"));
        QVERIFY(!QFile::exists(pdfPath()));
    }

    void printerFailureIsReported() {
        w_->printer().setPdfPath(dir_.filePath(QStringLiteral("no/such/folder/plan.pdf")));
        LessonPrintDialog* dialog = openPrintDialog();
        QVERIFY(dialog);
        dialog->dateBox()->selectAll();
        QTest::keyClicks(dialog->dateBox(), QStringLiteral("03/02/1998"));
        // The failure message follows the printer question, so its answer is set up once the question is.
        auto failure = std::make_shared<std::shared_ptr<SeenBox>>();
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
        QVERIFY((*failure)->text.size() > QStringLiteral("Unable to PRINT this file. ").size());
        QVERIFY(!w_->isBusy());
    }
};

QTEST_MAIN(TestLessonPrint)
#include "tst_lessonprint.moc"
