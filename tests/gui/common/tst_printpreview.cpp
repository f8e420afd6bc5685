// The print preview opened from the windows that offer it, as a teacher opens it: the pages it shows are
// the pages Print then puts out, Save as PDF writes them to a file, its Print hands over to the window's own
// Print path, and the page keys move through the pages.

#include "core/printing/printer.h"
#include "gui/common/printpreviewwindow.h"
#include "gui/lessons/lessonprintdialog.h"
#include "gui/lessons/lessontesthelp.h"
#include "gui/lessons/plantextbox.h"
#include "gui/reports/reporttesthelp.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>

using namespace TestUtil;

// The printouts a preview is offered for, each with the window that offers it.
enum class Printout {
    GrandAverages,       // class report Print dialog
    GrandAveragesSorted, // class report Print dialog
    AllInformation,      // class report Print dialog
    CurrentStudent,      // class report Print dialog
    ProgressReport,      // Grade Report screen
    FullWeek,            // lesson plan Print dialog
    CurrentDay,          // lesson plan Print dialog
};
Q_DECLARE_METATYPE(Printout)

namespace {

// The day the lesson plan tests run on, whatever the machine's clock says: a Wednesday.
const QDate Today(2026, 12, 16);

// Long enough to wrap in a plan box.
const QString WrappedText = QStringLiteral(
    "Fractions: halves and quarters with paper strips. Worksheet page 12, problems 1 to 10, then homework.");

// What a preview window showed while it was up.
struct SeenPreview {
    bool seen = false;
    int pageCount = 0;       // the window's count
    int widgetPageCount = 0; // the page widget's own count
    int printerPageCount = 0;
    QList<QStringList> pages; // the preview printer's lines, page by page
    QString pageLabel;
};

// Reads the next preview window, runs first on it (when given) and closes it with the button named.
std::shared_ptr<SeenPreview> answerPreview(const QString& button = QStringLiteral("cmdclose"),
                                           std::function<void(PrintPreviewWindow*)> first = {}) {
    auto seen = std::make_shared<SeenPreview>();
    whenModal<PrintPreviewWindow>([seen, button, first](PrintPreviewWindow* window) {
        seen->seen = true;
        seen->pageCount = window->pageCount();
        seen->widgetPageCount = window->pages()->pageCount();
        seen->printerPageCount = window->previewPrinter().pageCount();
        for (int page = 1; page <= seen->printerPageCount; ++page)
            seen->pages << window->previewPrinter().pageLines(page);
        seen->pageLabel = child<QLabel>(window, QStringLiteral("lblpage"))->text();
        if (first)
            first(window);
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    });
    return seen;
}

// What the next modal window was, whichever it is: a message box is answered OK, any other window is
// closed.
struct SeenModal {
    bool seen = false;
    QString objectName;
    SeenBox box;
};

std::shared_ptr<SeenModal> answerNextModal() {
    auto seen = std::make_shared<SeenModal>();
    whenModal<QDialog>([seen](QDialog* dialog) {
        seen->seen = true;
        seen->objectName = dialog->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            seen->box.seen = true;
            seen->box.title = box->windowTitle();
            seen->box.text = box->text();
            box->button(QMessageBox::Ok)->click();
        } else {
            dialog->reject();
        }
    });
    return seen;
}

bool previewIsUp() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<PrintPreviewWindow*>(top) && top->isVisible())
            return true;
    return false;
}

// The text pdftotext reads from a PDF, page by page; empty when it could not be read.
QStringList pdfPages(const QString& pdftotext, const QString& path) {
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    pages.removeLast(); // what follows the last page's form feed
    return pages;
}

// The lines of a page that hold text, each with its blanks made single.
QStringList textLines(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        const QString simple = line.simplified();
        if (!simple.isEmpty() && simple != u"----")
            result << simple;
    }
    return result;
}

// The main window with the printout's class or plan open and the window that offers the printout's
// Preview and Print up, set to that printout.
struct PrintoutWindow : ReportTest::OpenClass {
    Printout printout = Printout::GrandAverages;
    QPointer<QWidget> window; // the Print dialog, or the Grade Report screen

    bool open(Printout chosen) {
        printout = chosen;
        switch (printout) {
        case Printout::GrandAverages:
        case Printout::GrandAveragesSorted:
        case Printout::AllInformation:
        case Printout::CurrentStudent:
            return openClassReport();
        case Printout::ProgressReport:
            return openProgressReport();
        case Printout::FullWeek:
        case Printout::CurrentDay:
            return openLessonPlan();
        }
        return false;
    }

    void pressPreview() const { QTest::mouseClick(child<QPushButton>(window, "cmdpreview"), Qt::LeftButton); }

    // Print as the window offers it: the dialog's "&Print", or the main window's Print command in front of
    // the Grade Report screen.
    void pressPrint() const {
        if (printout == Printout::ProgressReport)
            w->commandPrint();
        else
            QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
    }

    // A print dialog discards itself after printing; the screen stays.
    bool windowIsGone() const {
        return QTest::qWaitFor([this] { return window.isNull() || !window->isVisible(); });
    }

private:
    bool openClassReport() {
        if (!OpenClass::open(QStringLiteral("largest.grd"), QStringLiteral("largest-class.grd")))
            return false;
        if (printout == Printout::CurrentStudent)
            grid->selectStudent(7);
        auto* dialog = printDialog();
        if (!dialog)
            return false;
        window = dialog;
        const char* option = printout == Printout::AllInformation   ? "optall"
                             : printout == Printout::CurrentStudent ? "optstudent"
                                                                    : "optgrand";
        dialog->findChild<QRadioButton*>(QLatin1String(option))->click();
        if (dialog->sortedBox()->isEnabled())
            dialog->sortedBox()->setChecked(printout == Printout::GrandAveragesSorted);
        return true;
    }

    bool openProgressReport() {
        if (!OpenClass::open())
            return false;
        auto* screen = clickReportTab();
        if (!screen)
            return false;
        window = screen;
        // Two more copies: the third one goes onto a second page.
        for (const char* copy : {"Check26", "Check27"})
            QTest::mouseClick(child<QCheckBox>(screen, QLatin1String(copy)), Qt::LeftButton);
        return true;
    }

    bool openLessonPlan() {
        w = std::make_unique<MainWindow>();
        w->printer().setPdfPath(pdfPath());
        if (!LessonTest::newPlan(*w, QStringLiteral("printed")))
            return false;
        LessonEditorScreen* editor = LessonTest::editor(*w);
        if (!editor)
            return false;
        w->session().today = [] { return Today; };
        editor->textBox(0)->setPlainText(WrappedText);
        editor->textBox(1)->setPlainText(QStringLiteral("Spelling list 4"));
        editor->textBox(23)->setPlainText(QStringLiteral("Lab: plant growth\nMeasure, record\n") +
                                          WrappedText);
        editor->textBox(27)->setPlainText(QStringLiteral("Thursday gym"));
        editor->dayTabs()->setCurrentIndex(3);
        w->commandPrint();
        auto* dialog = LessonTest::shownWindow<LessonPrintDialog>(QStringLiteral("Form5"));
        if (!dialog)
            return false;
        window = dialog;
        if (printout == Printout::CurrentDay)
            dialog->dayOption()->click();
        return true;
    }
};

} // namespace

class TestPrintPreview : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }

    // Each printout previews the pages that Print then puts out, page by page and line by line.
    void previewShowsThePagesPrintPutsOut_data() {
        QTest::addColumn<Printout>("printout");
        QTest::addColumn<QString>("firstPageText");
        QTest::addColumn<int>("minimumPages");
        QTest::newRow("grand averages") << Printout::GrandAverages << "Student Averages for largest" << 2;
        QTest::newRow("grand averages, name order")
            << Printout::GrandAveragesSorted << "Student Averages for largest" << 2;
        QTest::newRow("all information") << Printout::AllInformation << "Student Grades for largest" << 3;
        QTest::newRow("current student") << Printout::CurrentStudent << "Student 08" << 1;
        QTest::newRow("progress report, three copies")
            << Printout::ProgressReport << "Lincoln School--GRADE REPORT" << 2;
        QTest::newRow("lesson plan, full week")
            << Printout::FullWeek << "Lesson Plan for Monday 12/14/2026" << 5;
        QTest::newRow("lesson plan, current day")
            << Printout::CurrentDay << "Lesson Plan for Thursday 12/17/2026" << 1;
    }
    void previewShowsThePagesPrintPutsOut() {
        QFETCH(Printout, printout);
        QFETCH(QString, firstPageText);
        QFETCH(int, minimumPages);
        PrintoutWindow p;
        QVERIFY(p.open(printout));

        auto preview = answerPreview();
        p.pressPreview();
        QVERIFY(preview->seen);
        QVERIFY(!previewIsUp());
        QVERIFY2(preview->printerPageCount >= minimumPages,
                 qPrintable(QString::number(preview->printerPageCount)));
        QCOMPARE(preview->pageCount, preview->printerPageCount);
        QCOMPARE(preview->widgetPageCount, preview->printerPageCount);
        QCOMPARE(preview->pageLabel, QStringLiteral("Page 1 of %1").arg(preview->printerPageCount));
        const QString firstPage = textLines(preview->pages.constFirst()).join(u'\n');
        QVERIFY2(firstPage.contains(firstPageText), qPrintable(firstPage));
        // The preview is no printout: nothing reached the printer.
        QVERIFY(!QFile::exists(p.pdfPath()));
        QCOMPARE(p.w->printer().pageCount(), 0);
        QVERIFY(!p.w->isBusy());

        auto question = answerMessageBox(QMessageBox::Ok);
        p.pressPrint();
        QVERIFY(question->seen);
        QCOMPARE(question->title, QStringLiteral("Printer On?"));
        QVERIFY(QFile::exists(p.pdfPath()));
        const Printer& printer = p.w->printer();
        QVERIFY2(printer.ok(), qPrintable(printer.error()));
        QCOMPARE(printer.pageCount(), preview->printerPageCount);
        for (int page = 1; page <= printer.pageCount(); ++page)
            QCOMPARE(printer.pageLines(page), preview->pages.at(page - 1));
    }

    // Save as PDF writes the pages shown to the file the teacher names, and only there.
    void saveAsPdfWritesThePagesShown() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        PrintoutWindow p;
        QVERIFY(p.open(Printout::AllInformation));
        const QString path = p.dir.filePath(QStringLiteral("saved/all information.pdf"));
        QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("saved")));

        auto chooser = std::make_shared<std::shared_ptr<SeenChooser>>();
        auto status = std::make_shared<QString>();
        auto preview =
            answerPreview(QStringLiteral("cmdclose"), [chooser, status, path](PrintPreviewWindow* window) {
                *chooser = answerFileDialog(path);
                QTest::mouseClick(child<QPushButton>(window, "cmdpdf"), Qt::LeftButton);
                *status = child<QLabel>(window, "lblstatus")->text();
            });
        p.pressPreview();
        QVERIFY(preview->seen);
        QVERIFY(*chooser && (*chooser)->seen);
        QCOMPARE((*chooser)->title, QStringLiteral("Save as PDF"));
        QCOMPARE((*chooser)->acceptMode, QFileDialog::AcceptSave);
        QVERIFY2((*chooser)->typedName.startsWith(QStringLiteral("largest - All Information ")) &&
                     (*chooser)->typedName.endsWith(QStringLiteral(".pdf")),
                 qPrintable((*chooser)->typedName));
        QCOMPARE(*status, QStringLiteral("Saved as %1.").arg(QDir::toNativeSeparators(path)));
        // Saving is not printing.
        QVERIFY(!QFile::exists(p.pdfPath()));
        QCOMPARE(p.w->printer().pageCount(), 0);

        const QStringList pages = pdfPages(pdftotext, path);
        QCOMPARE(pages.size(), preview->printerPageCount);
        const QString heading = QStringLiteral("Student Grades for largest as of %1")
                                    .arg(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
        for (int page = 1; page <= pages.size(); ++page) {
            const QStringList read = textLines(pages.at(page - 1).split(u'\n'));
            QVERIFY2(!read.isEmpty() && read.constFirst().startsWith(heading), qPrintable(read.join(u'\n')));
            QCOMPARE(read, textLines(preview->pages.at(page - 1)));
        }
        QVERIFY(pages.constFirst().contains(QStringLiteral("Student 01")));
        QVERIFY(pages.constLast().contains(QStringLiteral("Student 45")));
    }

    // Print in the preview closes it and goes on as the window's own Print: "Printer On?", then the
    // printout, or nothing when it is answered Cancel.
    void printFromThePreviewAsksPrinterOn_data() {
        QTest::addColumn<Printout>("printout");
        QTest::addColumn<bool>("printerOn");
        QTest::newRow("class report, OK") << Printout::GrandAveragesSorted << true;
        QTest::newRow("class report, Cancel") << Printout::GrandAveragesSorted << false;
        QTest::newRow("lesson plan, OK") << Printout::FullWeek << true;
        QTest::newRow("lesson plan, Cancel") << Printout::FullWeek << false;
        QTest::newRow("progress report, OK") << Printout::ProgressReport << true;
        QTest::newRow("progress report, Cancel") << Printout::ProgressReport << false;
    }
    void printFromThePreviewAsksPrinterOn() {
        QFETCH(Printout, printout);
        QFETCH(bool, printerOn);
        PrintoutWindow p;
        QVERIFY(p.open(printout));
        auto preview = answerPreview(QStringLiteral("cmdprint"));
        auto question = answerMessageBox(printerOn ? QMessageBox::Ok : QMessageBox::Cancel);
        p.pressPreview();
        QVERIFY(preview->seen);
        QVERIFY(!previewIsUp());
        // An answer left waiting for a question never asked would answer the next test's question.
        const bool asked = question->seen || QTest::qWaitFor([&] { return question->seen; }, 6000);
        QVERIFY(asked);
        QCOMPARE(question->title, QStringLiteral("Printer On?"));
        if (printout != Printout::ProgressReport)
            QVERIFY(p.windowIsGone());

        const Printer& printer = p.w->printer();
        if (!printerOn) {
            QVERIFY(!QFile::exists(p.pdfPath()));
            QCOMPARE(printer.pageCount(), 0);
            return;
        }
        QVERIFY(QFile::exists(p.pdfPath()));
        QCOMPARE(printer.pageCount(), preview->printerPageCount);
        for (int page = 1; page <= printer.pageCount(); ++page)
            QCOMPARE(printer.pageLines(page), preview->pages.at(page - 1));
        QVERIFY(!p.w->isBusy());
    }

    // A printout that cannot be drawn is reported the way a failed Print is, and no preview comes up.
    void currentStudentWithoutAStudentIsReported() {
        PrintoutWindow p;
        QVERIFY(p.open(Printout::CurrentStudent));
        p.grid->studentList()->setCurrentIndex(-1);
        auto modal = answerNextModal();
        p.pressPreview();
        QVERIFY(modal->seen);
        QVERIFY2(modal->box.seen, qPrintable(modal->objectName));
        QCOMPARE(modal->box.title, QStringLiteral("Error!"));
        QVERIFY2(modal->box.text.startsWith(QStringLiteral("Unable to PRINT this file. ")) &&
                     modal->box.text.size() > QStringLiteral("Unable to PRINT this file. ").size(),
                 qPrintable(modal->box.text));
        QVERIFY(!previewIsUp());
        QVERIFY(!QFile::exists(p.pdfPath()));
        // The Print dialog stays for another choice.
        QVERIFY(p.window && p.window->isVisible());
    }

    // A name in a folder that does not exist is refused by the chooser, and nothing is written.
    void saveAsPdfIntoAMissingFolderWritesNothing() {
        PrintoutWindow p;
        QVERIFY(p.open(Printout::GrandAverages));
        const QString missing = p.dir.filePath(QStringLiteral("no-such-folder"));
        const QString path = missing + QStringLiteral("/averages.pdf");

        auto refusal = std::make_shared<SeenBox>();
        auto status = std::make_shared<QString>();
        auto stillUp = std::make_shared<bool>(false);
        auto preview = answerPreview(QStringLiteral("cmdclose"), [=](PrintPreviewWindow* window) {
            answerFileDialog(path);
            // The refusal comes up over the chooser, which then stays for another name: cancelled here.
            whenModal<QMessageBox>([refusal](QMessageBox* box) {
                refusal->seen = true;
                refusal->title = box->windowTitle();
                refusal->text = box->text();
                whenModal<QFileDialog>([](QFileDialog* chooser) { chooser->reject(); });
                box->button(QMessageBox::Ok)->click();
            });
            QTest::mouseClick(child<QPushButton>(window, "cmdpdf"), Qt::LeftButton);
            *status = child<QLabel>(window, "lblstatus")->text();
            *stillUp = window->isVisible();
        });
        p.pressPreview();
        QVERIFY(preview->seen);
        QVERIFY(refusal->seen);
        QVERIFY2(refusal->text.startsWith(
                     QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(missing))),
                 qPrintable(refusal->text));
        QVERIFY(*stillUp);
        QVERIFY(status->isEmpty());
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(QDir(p.dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // The page keys and buttons move through the pages, never past the first or the last; the label and
    // the buttons follow.
    void pageKeysMoveThroughThePages_data() {
        QTest::addColumn<QStringList>("steps"); // keys, or the object names of buttons clicked
        QTest::addColumn<int>("page");          // counted from the end when negative: -1 is the last
        QTest::newRow("opens on page 1") << QStringList{} << 1;
        QTest::newRow("Page Down") << QStringList{"PageDown"} << 2;
        QTest::newRow("Next") << QStringList{"cmdnext"} << 2;
        QTest::newRow("Page Up on page 1") << QStringList{"PageUp"} << 1;
        QTest::newRow("Page Down twice, Previous") << QStringList{"PageDown", "PageDown", "cmdprevious"} << 2;
        QTest::newRow("End") << QStringList{"End"} << -1;
        QTest::newRow("End, Page Down") << QStringList{"End", "PageDown"} << -1;
        QTest::newRow("End, Previous") << QStringList{"End", "cmdprevious"} << -2;
        QTest::newRow("End, Home") << QStringList{"End", "Home"} << 1;
    }
    void pageKeysMoveThroughThePages() {
        QFETCH(QStringList, steps);
        QFETCH(int, page);
        PrintoutWindow p;
        QVERIFY(p.open(Printout::AllInformation));

        struct Shown {
            bool active = false;
            int page = 0;
            int count = 0;
            int widgetPage = 0;
            QString label;
            bool previous = false;
            bool next = false;
        };
        auto shown = std::make_shared<Shown>();
        auto preview = answerPreview(QStringLiteral("cmdclose"), [shown, steps](PrintPreviewWindow* window) {
            window->activateWindow();
            shown->active = QTest::qWaitFor([window] { return window->isActiveWindow(); });
            const QHash<QString, Qt::Key> keys{{"PageDown", Qt::Key_PageDown},
                                               {"PageUp", Qt::Key_PageUp},
                                               {"Home", Qt::Key_Home},
                                               {"End", Qt::Key_End}};
            for (const QString& step : steps) {
                if (keys.contains(step))
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                                    keys.value(step));
                else
                    QTest::mouseClick(child<QPushButton>(window, step), Qt::LeftButton);
            }
            shown->page = window->currentPage();
            shown->count = window->pageCount();
            shown->widgetPage = window->pages()->currentPage();
            shown->label = child<QLabel>(window, "lblpage")->text();
            shown->previous = child<QPushButton>(window, "cmdprevious")->isEnabled();
            shown->next = child<QPushButton>(window, "cmdnext")->isEnabled();
        });
        p.pressPreview();
        QVERIFY(preview->seen);
        QVERIFY(shown->active);
        QVERIFY(shown->count >= 3);
        const int expected = page > 0 ? page : shown->count + 1 + page;
        QCOMPARE(shown->page, expected);
        QCOMPARE(shown->widgetPage, expected);
        QCOMPARE(shown->label, QStringLiteral("Page %1 of %2").arg(expected).arg(shown->count));
        QCOMPARE(shown->previous, expected > 1);
        QCOMPARE(shown->next, expected < shown->count);
    }

    // The preview opens on its first control that takes the focus (Previous is off on page 1); Tab walks
    // the bar from the left, then the pages, which are named for screen readers.
    void keyboardWalksTheBarThenThePages() {
        PrintoutWindow p;
        QVERIFY(p.open(Printout::AllInformation));
        auto stops = std::make_shared<QStringList>();
        auto pagesName = std::make_shared<QString>();
        auto preview = answerPreview(QStringLiteral("cmdclose"), [stops,
                                                                  pagesName](PrintPreviewWindow* window) {
            // The pages take the focus in the view inside them.
            const auto stop = [window] {
                QWidget* focus = window->focusWidget();
                return window->pages()->isAncestorOf(focus) ? window->pages()->objectName()
                                                            : focus->objectName();
            };
            *stops << stop();
            for (int i = 0; i < 8; ++i) {
                QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
                *stops << stop();
                if (window->pages()->isAncestorOf(window->focusWidget()))
                    *pagesName =
                        QAccessible::queryAccessibleInterface(window->focusWidget())->text(QAccessible::Name);
            }
        });
        p.pressPreview();
        QVERIFY(preview->seen);
        QCOMPARE(*stops, QStringList({"cmdnext", "cmdzoomout", "cmdzoomin", "cmdwholepage", "cmdprint",
                                      "cmdpdf", "cmdclose", "previewpages", "cmdnext"}));
        QCOMPARE(*pagesName, QStringLiteral("Pages"));
    }
};

QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
