// Every window of the program, opened as a teacher opens it, on the light, the dark and the high-contrast
// desktop palette: each control the keyboard reaches has a name of its own and a fitting role, Tab walks
// every control once in reading order and Shift+Tab walks back, the window opens on its first control, and
// every text reads at 4.5 : 1 or better. A failure lists every problem of the window. With the environment
// variable QUILLORY_A11Y_FINDINGS set to a file, the problems of every window are also written there.

#include "core/grades/gradebook.h"
#include "fixtures.h"
#include "gui/accessibilityaudit.h"
#include "gui/app/mainwindow.h"
#include "gui/app/quillorystyle.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/printpreviewwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/classoverviewwindow.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/exportoptionsdialog.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/grades/spreadsheetnamesdialog.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/palettes.h"
#include "testutil.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using AccessibilityAudit::Options;

namespace {

// Every window the test opens, by the name the rows use.
const char* const AllWindows[] = {
    "main window",   "Edit Grid",           "Grade Entry",    "Grade Entry, entering grades",
    "Name Entry",    "Grade Report",        "New class",      "Add a Student",
    "Class report",  "Class Overview",      "Export options", "Names from a spreadsheet",
    "Lesson editor", "Lesson print dialog", "Custom periods", "New plan",
    "File Deletion", "Help viewer",         "About",          "Profile",
    "Print preview", "Message box",         "Input box"};

// Finds an open window by object name alone, so callers need no pointer to it. Hidden windows are
// passed over, since a dialog that was closed but not deleted would still be among the top-level
// widgets. Null means the window did not come up.
QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Runs the audit on window (with options) and keeps its problems.
struct Audit {
    QString title; // the row: window and palette
    // Set only by run(), so it tells a window without problems from one that never opened: both
    // leave problems empty.
    bool done = false;
    QString opened; // the object name of the window audited
    QStringList problems;

    void run(QWidget* window, Options options = {}) {
        done = true;
        // For a working screen, window is the main window every time, so the scope's name is the
        // one that tells which screen was audited.
        opened = options.scope ? options.scope->objectName() : window->objectName();
        problems = AccessibilityAudit::audit(window, options);
        // With QUILLORY_A11Y_SHOTS set to a folder, the window as audited is kept there as a picture.
        if (const QString shots = qEnvironmentVariable("QUILLORY_A11Y_SHOTS"); !shots.isEmpty())
            window->grab().save(shots + u'/' + title + QStringLiteral(".png"));
    }
};

// Audits the next modal window of type T when it comes up, then lets answer close it.
template <class T> void auditModal(const std::shared_ptr<Audit>& audit, std::function<void(T*)> answer) {
    // Has to be called before the step that opens the window, because a modal window may keep that
    // step from returning until it is closed. The handler holds the shared pointer by value, so
    // the Audit outlives the test row if the window comes up late.
    TestUtil::whenModal<T>(
        [audit, answer](T* window) {
            // The audit comes first: answer closes the window, and the checks need it on screen.
            audit->run(window);
            answer(window);
        },
        20000);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Only ever counted up, and shared by copied files and typed names alike, so no two rows use
    // the same one.
    int copies_ = 0;
    // Collected over the rows of the window test and written out once, in cleanupTestCase().
    QStringList findings_;

    // A copy of a fixture of its own, so that no lock of an earlier window stands in the way.
    QString copyOf(const QString& fixture) {
        // Keeps only the extension of the fixture: with copies_ at 4,
        // "spreadsheets/last-first.csv" becomes "c5.csv" directly in the temporary folder, so no
        // subfolder has to exist there.
        const QString path =
            dir_.filePath(QStringLiteral("c%1.%2").arg(++copies_).arg(fixture.section(u'.', -1)));
        QFile::copy(Fixtures::fixture(fixture), path);
        // QFile::copy also copies the permissions, so a copy of a read-only fixture could not be
        // written to without this.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // The Edit Grid's grade cells speak category, grade number and student.
    static QStringList gradeCellProblems(MainWindow& w) {
        auto* screen = w.screens().find<EditGridScreen>();
        auto* grid = screen ? screen->findChild<QTableWidget*>(QStringLiteral("grdscores")) : nullptr;
        if (!grid)
            return {QStringLiteral("no grade grid grdscores")};
        const Gradebook& book = w.session().book();
        const QString student = book.studentNames.value(screen->currentStudent);
        return AccessibilityAudit::cellNameProblems(grid, [&](int row, int column) -> QStringList {
            // Row 0 holds no category, and only the first three columns are asked for. The empty
            // list makes cellNameProblems() skip a cell.
            if (row < 1 || row > Gradebook::CategoryCount || column > 2)
                return {};
            // Categories are indexed by grid row, starting at 1. One without a name of its own is
            // expected under its fixed name instead, so a blank name never turns into an empty
            // text that any cell would contain.
            QString category = book.categoryNames.value(row);
            if (category.trimmed().isEmpty())
                category = Gradebook::fixedCategoryNames().at(row);
            // Columns count from 0 but are spoken from 1: row 2, column 0 must name category 2,
            // "grade 1" and the student.
            QStringList parts{category.trimmed(), QStringLiteral("grade %1").arg(column + 1),
                              student.trimmed()};
            // A table cell that was never filled has no item at all, hence the null check.
            const QString value =
                grid->item(row, column) ? grid->item(row, column)->text().trimmed() : QString();
            // An empty cell is checked for category, grade number and student only.
            if (!value.isEmpty())
                parts << value;
            return parts;
        });
    }

    // Opens the window called name as a teacher does and audits it (a modal window while it is up).
    void openAndAudit(MainWindow& w, const QString& name, const std::shared_ptr<Audit>& audit) {
        // Each branch drives the program until its window is up and audits it there. When a window
        // or screen is not found, the branch ends without an audit, done stays false and the row
        // fails as "could not be opened".
        if (name == u"main window") {
            audit->run(&w);
            return;
        }
        if (name == u"Profile") {
            // This command returns with the window still open, so the window is looked up
            // afterwards. The modal ones further down need their handler set up before the
            // command.
            w.commandStartupForm();
            // The board opens on the first box still to fill in (here the subject), not on its first box.
            if (QWidget* dialog = shownWindow(QStringLiteral("form7")))
                audit->run(dialog,
                           Options{nullptr, dialog->findChild<QWidget*>(QStringLiteral("Text4")), {}});
            return;
        }
        if (name == u"About") {
            w.commandAbout();
            if (QWidget* dialog = shownWindow(QStringLiteral("Form8")))
                audit->run(dialog);
            return;
        }
        if (name == u"Help viewer") {
            w.commandHelpContents();
            if (QWidget* viewer = shownWindow(QStringLiteral("HelpViewer")))
                audit->run(viewer);
            return;
        }
        if (name == u"File Deletion") {
            // The current folder belongs to the whole process and is not set back, so later rows
            // run in the temporary folder too.
            QDir::setCurrent(dir_.path());
            w.commandDelete();
            if (QWidget* dialog = shownWindow(QStringLiteral("frmdelete")))
                audit->run(dialog);
            return;
        }
        // All three start from the New class dialog, form3, and part ways at the option chosen in
        // it.
        if (name == u"New class" || name == u"Name Entry" || name == u"Names from a spreadsheet") {
            w.commandGradesMode();
            if (name == u"Names from a spreadsheet") {
                QDir::setCurrent(dir_.path());
                // Both answers are prepared before the dialog is even opened, since the click on
                // Command1 below sets off the file dialog and then this window.
                auditModal<SpreadsheetNamesDialog>(audit, [](SpreadsheetNamesDialog* d) { d->reject(); });
                TestUtil::answerFileDialog(copyOf(QStringLiteral("spreadsheets/last-first.csv")));
            } else if (name == u"Name Entry") {
                // Only a path is made up here, no file is copied: the name is one not yet taken in
                // the temporary folder.
                TestUtil::answerFileDialog(dir_.filePath(QStringLiteral("n%1.grd").arg(++copies_)));
            }
            w.commandNew();
            QWidget* dialog = shownWindow(QStringLiteral("form3"));
            // A missing dialog ends all three cases here. Only "New class" audits form3 itself;
            // the other two go on to fill it in.
            if (!dialog || name == u"New class") {
                if (dialog)
                    audit->run(dialog);
                return;
            }
            // Takes a number of its own: with copies_ at 0, Name Entry answers the file dialog
            // with n1.grd and types n2 here.
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("Text1")),
                             QStringLiteral("n%1").arg(++copies_));
            dialog
                ->findChild<QRadioButton*>(name == u"Name Entry" ? QStringLiteral("Option1")
                                                                 : QStringLiteral("Option3"))
                ->setChecked(true);
            // For the spreadsheet names the audit is done by the handler set up above, so nothing
            // more follows for that case.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            // Name Entry is a screen inside the main window, so the main window is audited with
            // the screen as scope.
            if (name == u"Name Entry")
                if (auto* screen = w.screens().find<NameEntryScreen>())
                    // The name box takes the focus: the list is empty when the screen opens, and typing
                    // names is what the screen is for.
                    audit->run(&w,
                               Options{screen, screen->findChild<QWidget*>(QStringLiteral("txtname")), {}});
            return;
        }
        // Custom periods is reached through the New plan dialog, Form1, so both share the way
        // there.
        if (name == u"New plan" || name == u"Custom periods") {
            w.commandLessonsMode();
            w.commandNew();
            QWidget* dialog = shownWindow(QStringLiteral("Form1"));
            if (dialog && name == u"New plan") {
                audit->run(dialog);
                return;
            }
            // Reached by either name when Form1 did not come up.
            if (!dialog)
                return;
            QDir::setCurrent(dir_.path());
            dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))
                ->setText(QStringLiteral("p%1").arg(++copies_));
            // click() emits clicked() as a user's click would, which setChecked() does not.
            dialog->findChild<QRadioButton*>(QStringLiteral("optcustom"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            if (QWidget* custom = shownWindow(QStringLiteral("form12")))
                audit->run(custom);
            return;
        }
        // The message box and the input box are questions the lesson editor asks, so these four
        // all begin with the same plan opened.
        if (name == u"Lesson editor" || name == u"Lesson print dialog" || name == u"Message box" ||
            name == u"Input box") {
            w.commandLessonsMode();
            w.openFromCommandLine(copyOf(QStringLiteral("week-multiline.pln")));
            auto* editor = w.screens().find<LessonEditorScreen>();
            // Null when the plan did not open in the editor; the row then fails as not opened.
            if (!editor)
                return;
            if (name == u"Lesson editor") {
                // The plan of the first period takes the focus, ready for typing; Clear, before it in
                // reading order, is one Shift+Tab away.
                audit->run(&w, Options{editor, editor->findChild<QWidget*>(QStringLiteral("Text_0")), {}});
            } else if (name == u"Lesson print dialog") {
                w.commandPrint();
                if (QWidget* dialog = shownWindow(QStringLiteral("Form5")))
                    audit->run(dialog);
            } else if (name == u"Message box") {
                // Clear asks whether to save first.
                auditModal<QMessageBox>(audit,
                                        [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
                // The handler above must already be waiting: this click brings up the box that
                // Cancel then closes.
                QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("Command2")),
                                  Qt::LeftButton);
            } else {
                // Clear without saving asks for the emptied week's new name.
                TestUtil::whenModal<QMessageBox>(
                    [audit](QMessageBox* box) {
                        // The input box appears only once No is pressed, so its handler is set up
                        // inside the message box's handler, just before that press. The message
                        // box itself is not audited here; it has a row of its own.
                        auditModal<QInputDialog>(audit, [](QInputDialog* input) { input->reject(); });
                        box->button(QMessageBox::No)->click();
                    },
                    20000);
                QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("Command2")),
                                  Qt::LeftButton);
            }
            return;
        }

        // The rest work on an open class.
        w.commandGradesMode();
        w.openFromCommandLine(copyOf(QStringLiteral("report-class.grd")));
        auto* grid = w.screens().find<EditGridScreen>();
        if (!grid)
            return;
        if (name == u"Edit Grid") {
            // With no first control given, the audit expects the focus on the first control of the
            // screen in reading order.
            audit->run(&w, Options{grid, nullptr, {}});
            // Must follow run(), which assigns problems and would discard anything added earlier.
            audit->problems << gradeCellProblems(w);
        } else if (name.startsWith(u"Grade Entry") || name == u"Grade Report") {
            // The prefix test lets both Grade Entry rows in, so only the exact name "Grade Report"
            // picks the other tab.
            QTest::mouseClick(w.gradeTabs().caption(name == u"Grade Report" ? GradeTabStrip::GradeReport
                                                                            : GradeTabStrip::GradeEntry),
                              Qt::LeftButton);
            QWidget* screen = w.screens().active();
            // If the click did not change the screen, the Edit Grid is still the active one.
            // Stopping here keeps it from being audited under another screen's name.
            if (!screen || screen == grid)
                return;
            if (name == u"Grade Entry, entering grades") {
                // One grade of the first category chosen, then the grades are asked for student by student.
                auto* quantity = screen->findChild<QLineEdit*>(QStringLiteral("Text_1"));
                quantity->setFocus();
                // With the old text selected, the typed 1 replaces it; otherwise a field showing 0
                // could end up as 01 or 10.
                quantity->selectAll();
                QTest::keyClicks(quantity, QStringLiteral("1"));
                QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdselectready")),
                                  Qt::LeftButton);
            }
            // Shared by Grade Report and both Grade Entry rows; for the second of these the screen
            // is by now in its entering state.
            audit->run(&w, Options{screen, nullptr, {}});
        } else if (name == u"Add a Student") {
            w.commandAddStudent();
            if (QWidget* dialog = shownWindow(QStringLiteral("addstudent")))
                audit->run(dialog);
        } else if (name == u"Class report" || name == u"Print preview") {
            w.commandPrint();
            // The print preview is opened from the Class report dialog, Form4, so both rows need
            // it.
            QWidget* dialog = shownWindow(QStringLiteral("Form4"));
            if (!dialog)
                return;
            if (name == u"Class report") {
                audit->run(dialog);
                return;
            }
            // Set up before the click on cmdpreview, which opens the preview.
            auditModal<PrintPreviewWindow>(audit, [](PrintPreviewWindow* preview) { preview->reject(); });
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdpreview")), Qt::LeftButton);
        } else if (name == u"Class Overview") {
            w.commandOverview();
            if (QWidget* overview = w.overviewWindow())
                audit->run(overview);
        } else if (name == u"Export options") {
            // The handler has to be in place before commandExport(), which brings up the dialog.
            auditModal<ExportOptionsDialog>(audit, [](ExportOptionsDialog* dialog) { dialog->reject(); });
            w.commandExport();
        }
    }

    // A dialog with a problem of every kind the audit looks for, and controls without any.
    static std::unique_ptr<QDialog> flawedDialog() {
        // Controls are placed by hand instead of by a layout, so that the reading order is fixed.
        // The dialog is the parent of them all, directly or through the group box, and deletes
        // them with itself.
        auto dialog = std::make_unique<QDialog>();
        dialog->setObjectName(QStringLiteral("flawed"));
        dialog->resize(400, 300);
        auto place = [&](QWidget* w, const char* name, int x, int y, int width = 100) {
            w->setObjectName(QLatin1String(name));
            w->setGeometry(x, y, width, 24);
        };
        auto* label = new QLabel(QStringLiteral("&Name"), dialog.get());
        place(label, "namelabel", 10, 10, 60);
        auto* named = new QLineEdit(dialog.get());
        place(named, "good", 80, 10);
        // The buddy link is what gives the field its name, "Name", and makes it the sound
        // counterpart of the unnamed field beside it.
        label->setBuddy(named);
        place(new QLineEdit(dialog.get()), "unnamed", 200, 10);
        auto* box = new QGroupBox(QStringLiteral("&Options"), dialog.get());
        box->setGeometry(10, 40, 380, 60);
        // Without a label, the field is left with the title of its group box. Its position counts
        // from the box: 10, 25 inside a box at 10, 40 is 20, 65 in the dialog.
        place(new QLineEdit(box), "grouped", 10, 25);
        auto* combo = new QComboBox(dialog.get());
        // The first item added becomes the current one, so "Adams, Ann" is the value the combo box
        // is named by.
        combo->addItems({QStringLiteral("Adams, Ann"), QStringLiteral("Baker, Bob")});
        place(combo, "valued", 10, 110);
        auto* pale = new QLabel(QStringLiteral("Pale words"), dialog.get());
        place(pale, "pale", 200, 110);
        QPalette palette = pale->palette();
        // The text takes the background colour made 4 percent brighter, which leaves a contrast
        // close to 1 : 1, far under the 4.5 : 1 required.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Window).lighter(104));
        pale->setPalette(palette);
        auto* left = new QPushButton(QStringLiteral("Left"), dialog.get());
        place(left, "left", 10, 150);
        auto* right = new QPushButton(QStringLiteral("Right"), dialog.get());
        place(right, "right", 200, 150);
        auto* table = new QTableWidget(2, 2, dialog.get());
        table->setObjectName(QStringLiteral("cells"));
        // The table itself gets a proper name, so the problem planted in it lies in its cell
        // alone.
        table->setAccessibleName(QStringLiteral("Cells"));
        table->setGeometry(10, 190, 300, 90);
        table->setItem(1, 1, new QTableWidgetItem(QStringLiteral("85")));
        table->setTabKeyNavigation(false);  // Tab leaves the grid; the arrows walk it
        // The two calls chain good, right, left. Tab therefore moves from x 200 to x 10 on the
        // same line, which is the step back left the test expects.
        QWidget::setTabOrder(named, right); // Right before Left: against reading order
        QWidget::setTabOrder(right, left);
        return dialog;
    }

private slots:
    // The checks themselves: every planted problem is found, and the sound controls pass.
    void auditFindsEveryPlantedProblem_data() {
        // The rows repeat the same audit of the same dialog, each looking for one text. Some texts
        // are only the beginning of a problem line, which is enough because the test searches for
        // them.
        QTest::addColumn<QString>("expected");
        QTest::newRow("no name") << "QLineEdit unnamed: no accessible name";
        QTest::newRow("group box name") << "QLineEdit grouped: named by its group box \"Options\"";
        QTest::newRow("value name") << "QComboBox valued: named by its value \"Adams, Ann\"";
        QTest::newRow("contrast") << "QLabel pale: text";
        QTest::newRow("reading order") << "Tab goes back left from QPushButton right";
        QTest::newRow("first control")
            << "opens with the focus on QPushButton right, not on its first control QLineEdit good";
        QTest::newRow("cell name") << "QTableWidget cells: cell 1,1 is named \"85\", without \"Quiz\"";
    }
    void auditFindsEveryPlantedProblem() {
        QFETCH(QString, expected);
        // Sets the colours the contrast check works on, whatever palette the desktop has.
        QApplication::setPalette(Palettes::light());
        auto dialog = flawedDialog();
        dialog->show();
        // Plants the wrong opening focus: good is the first control in reading order, yet right
        // has the focus.
        dialog->findChild<QWidget*>(QStringLiteral("right"))->setFocus();
        QStringList problems = AccessibilityAudit::audit(dialog.get());
        // audit() does not look into grid cells, so their check is run separately and its lines
        // are added. Only cell 1,1 is asked for; it holds "85", and "Quiz" is missing from its
        // name.
        problems << AccessibilityAudit::cellNameProblems(
            dialog->findChild<QTableWidget*>(QStringLiteral("cells")), [](int row, int column) {
                return row == 1 && column == 1 ? QStringList{QStringLiteral("Quiz")} : QStringList();
            });
        const QString all = problems.join(u'\n');
        QVERIFY2(all.contains(expected), qPrintable(all));
        // The colon matters: a problem of the control itself reads "QLineEdit good: ...", while
        // the line about the opening focus ends in "QLineEdit good" and must not count. In the
        // same way "back left from" does not match " left:".
        QVERIFY2(!all.contains(QStringLiteral(" good:")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral(" left:")), qPrintable(all));
    }

    // A multi-line box that keeps Tab and Ctrl+Tab is a keyboard trap.
    void auditFindsAKeyboardTrap() {
        QDialog dialog;
        // A plain text edit takes Tab as a character to type unless told otherwise, so the box is
        // a trap as created.
        auto* box = new QPlainTextEdit(&dialog);
        box->setObjectName(QStringLiteral("trap"));
        box->setAccessibleName(QStringLiteral("Notes"));
        box->setGeometry(10, 10, 200, 80);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setGeometry(10, 100, 80, 24);
        dialog.show();
        box->setFocus();
        const QString all = AccessibilityAudit::audit(&dialog).join(u'\n');
        QVERIFY2(all.contains(QStringLiteral("QPlainTextEdit trap: neither Tab nor Ctrl+Tab leaves it")),
                 qPrintable(all));
        // The same dialog with this one setting changed must pass, which shows that the trap was
        // its only problem.
        box->setTabChangesFocus(true);
        // The Tab walk moves the focus, so it is put back on the box, the dialog's first control,
        // before the second audit.
        box->setFocus();
        QCOMPARE(AccessibilityAudit::audit(&dialog), QStringList());
    }

    // Runs once before the first test, so style and stored profile are in place before any main
    // window is built. The application takes ownership of the style.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QApplication::setStyle(new QuilloryStyle);
        TestUtil::storeCompleteProfile();
    }

    // An answer set up for a dialog that a row's steps did not bring up goes with the row.
    void cleanup() { TestUtil::cancelPendingAnswers(); }

    // Runs once after the last test. An existing file is overwritten; with no findings it ends up
    // holding a single line break.
    void cleanupTestCase() {
        const QString path = qEnvironmentVariable("QUILLORY_A11Y_FINDINGS");
        if (path.isEmpty())
            return;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            file.write(findings_.join(u'\n').toUtf8() + '\n');
    }

    void windowServesKeyboardScreenReaderAndPalette_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("palette");
        // A name added to AllWindows needs a branch in openAndAudit(). Without one it falls
        // through to the open class, nothing is audited, and its rows fail for every palette.
        for (const char* name : AllWindows)
            for (const QString& palette : Palettes::names())
                QTest::addRow("%s / %s", name, qPrintable(palette)) << QString::fromLatin1(name) << palette;
    }
    void windowServesKeyboardScreenReaderAndPalette() {
        QFETCH(QString, window);
        QFETCH(QString, palette);
        // Set before the main window is built, so that window and everything opened from it start
        // out in these colours.
        QApplication::setPalette(Palettes::byName(palette));
        auto w = std::make_unique<MainWindow>();
        w->show();
        w->activateWindow();
        // Keyboard focus exists only in the active window, so the focus and Tab checks would mean
        // nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto audit = std::make_shared<Audit>();
        // Joined by a dash, not the slash used for the messages below, because this title becomes
        // part of a picture's file name, where a slash would mean a folder.
        audit->title = window + QStringLiteral(" - ") + palette;
        // A modal window may be audited during this call or only in the wait that follows, which
        // is why the result is shared with the handler and read after the wait.
        openAndAudit(*w, window, audit);
        (void)QTest::qWaitFor([&] { return audit->done; }, 20000); // checked below

        // Some rows type names or grades; the session is marked as saved before any window is
        // closed.
        w->session().markSaved();
        // A dialog left open would be found by shownWindow() in a later row and audited in place
        // of the new one. The main window is left out here because the reset below destroys it.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible() && !top->isModal() && top->isWindow())
                top->close();
        w.reset();
        QApplication::processEvents();

        const QString title = window + QStringLiteral(" / ") + palette;
        // Findings are noted before the QVERIFY2 lines, since a failing QVERIFY2 leaves the
        // function at once and the row would be missing from the file.
        if (!audit->done)
            findings_ << QStringLiteral("== %1: the window could not be opened").arg(title);
        else if (!audit->problems.isEmpty())
            findings_ << QStringLiteral("== %1 (%2): %3 problems")
                             .arg(title, audit->opened)
                             .arg(audit->problems.size())
                      << audit->problems;
        // Checked first, because an empty problem list proves nothing if the audit never ran.
        QVERIFY2(audit->done, qPrintable(title + QStringLiteral(": the window could not be opened")));
        QVERIFY2(audit->problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 (%2):\n  ").arg(title, audit->opened) +
                            audit->problems.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
