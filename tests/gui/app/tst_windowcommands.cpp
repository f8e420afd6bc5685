// The main window's Help menu and Delete command, driven as a user drives them: each menu item and toolbar
// button opens its window, contents and search share one help viewer, F1 opens it on the page of the screen
// or dialog in front, the About box opens centred on the screen, and every window they open closes with the
// main window.

#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/files/filedeletiondialog.h"
#include "gui/help/aboutdialog.h"
#include "gui/help/helpviewer.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <memory>

using namespace TestUtil;

namespace {

// The shown top-level windows with that object name.
QList<QWidget*> shownWindows(const QString& name) {
    QList<QWidget*> found;
    // topLevelWidgets() also lists windows that are hidden but not yet destroyed, so the
    // visibility check keeps a closed dialog from counting as open. Names are compared
    // case-sensitively: "form3" and "Form1" have to be spelled just so.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found << w;
    return found;
}

// The menu item or toolbar button: a toolbar position ("Toolbar1_9") or a menu item's object name.
QAction* control(MainWindow& w, const QString& name) {
    // The search goes through the window's whole child tree and gives nullptr when no action has
    // the name. eachCommandOpensItsWindow checks for that; the tests that name a fixed item use
    // the result directly.
    return w.findChild<QAction*>(name);
}

// The shown top-level window with that object name, or nullptr.
QWidget* shownWindow(const QString& name) {
    const QList<QWidget*> found = shownWindows(name);
    // With several matches the first is returned without complaint, so a test that must rule out a
    // second window counts shownWindows() instead.
    return found.isEmpty() ? nullptr : found.constFirst();
}

} // namespace

// The window tests for F1, the Help menu and Delete. Each test builds its own MainWindow, so no
// open document or dialog carries over from one to the next; the temporary directory is shared by
// the whole run. A function ending in _data supplies the rows for the test of the same name, which
// runs once per row.
class TestWindowCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A private copy of a fixture, so that nothing a test does reaches tests/data.
    QString copy(const QString& fixture, const QString& as) {
        return Fixtures::copyAs(Fixtures::fixture(fixture), dir_.path(), as);
    }

    // Brings up what the teacher sees in a situation of the F1 table, as the teacher gets there, and
    // returns the window in front; nullptr when it did not come up.
    QWidget* bringUp(MainWindow& w, const QString& situation) {
        // Opening a class already lands on Edit Grid, so only the other tabs need a click on their
        // caption. The window in front is the main window for all of them, as the tabs are part of
        // it.
        const auto classScreen = [&](GradeTabStrip::Tab tab) -> QWidget* {
            w.openFromCommandLine(copy(QStringLiteral("two-students.grd"), QStringLiteral("class.grd")));
            if (tab != GradeTabStrip::EditGrid)
                QTest::mouseClick(w.gradeTabs().caption(tab), Qt::LeftButton);
            return &w;
        };
        const auto plan = [&] {
            w.openFromCommandLine(copy(QStringLiteral("week-multiline.pln"), QStringLiteral("week.pln")));
        };
        if (situation == u"lessons mode, no document")
            return &w;
        if (situation == u"grades mode, no document") {
            w.commandGradesMode();
            return &w;
        }
        if (situation == u"Edit Grid")
            return classScreen(GradeTabStrip::EditGrid);
        if (situation == u"Grade Entry")
            return classScreen(GradeTabStrip::GradeEntry);
        if (situation == u"Grade Report")
            return classScreen(GradeTabStrip::GradeReport);
        if (situation == u"lesson editor") {
            plan();
            return &w;
        }
        if (situation == u"Name Entry" || situation == u"New class") {
            // The mode decides what New opens: form3 for a class in grades mode, Form1 for a plan
            // in the lessons mode a fresh window starts in. Without this line the search for form3
            // would find nothing.
            w.commandGradesMode();
            w.commandNew();
            QWidget* dialog = shownWindow(QStringLiteral("form3"));
            if (!dialog || situation == u"New class")
                return dialog;
            dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("period3"));
            // "New class" has already returned with the dialog in front. "Name Entry" goes one
            // step further: accepting the named class leads to a screen of the main window, hence
            // &w.
            dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            return &w;
        }
        if (situation == u"New plan" || situation == u"Custom period names") {
            w.commandNew();
            QWidget* dialog = shownWindow(QStringLiteral("Form1"));
            if (!dialog || situation == u"New plan")
                return dialog;
            // The custom option has to be chosen before Command1 is clicked, since it is what
            // makes the button lead on to form12.
            dialog->findChild<QRadioButton*>(QStringLiteral("optcustom"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            return shownWindow(QStringLiteral("form12"));
        }
        if (situation == u"class report") {
            // Called only to open the class; its return value is not needed. The open document
            // decides which window Print brings up: Form4 for a class, Form5 for a plan.
            classScreen(GradeTabStrip::EditGrid);
            w.commandPrint();
            return shownWindow(QStringLiteral("Form4"));
        }
        if (situation == u"lesson Print") {
            plan();
            w.commandPrint();
            return shownWindow(QStringLiteral("Form5"));
        }
        if (situation == u"Add a Student") {
            w.commandGradesMode();
            w.commandAddStudent();
            return shownWindow(QStringLiteral("addstudent"));
        }
        if (situation == u"File Deletion") {
            w.commandDelete();
            return shownWindow(QStringLiteral("frmdelete"));
        }
        if (situation == u"Start-up Form") {
            w.commandStartupForm();
            return shownWindow(QStringLiteral("form7"));
        }
        if (situation == u"About") {
            w.commandAbout();
            return shownWindow(QStringLiteral("Form8"));
        }
        if (situation == u"help window") {
            // Here the help window is itself the one in front, so F1 has to move it from the
            // contents page, index.html, to help.html without opening another viewer.
            w.commandHelpContents();
            return w.helpViewer();
        }
        // A situation that matches none of the texts above ends here and fails the caller's
        // QVERIFY(front), so a new row in the F1 table needs its branch in this function, spelled
        // the same.
        return nullptr;
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        // A failure in initTestCase stops the run before any test, so copy() is never used without
        // a directory to write to.
        QVERIFY(dir_.isValid());
    }

    void f1OpensHelpAtThePageOfTheWindowInFront_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("place");
        // Each row holds the situation, the help page and the place within it, which is the URL's
        // fragment. The first two rows share modes.html and differ only in place:
        // modes.html#lessons against modes.html#grades.
        const char* const rows[][3] = {
            {"lessons mode, no document", "modes.html", "lessons"},
            {"grades mode, no document", "modes.html", "grades"},
            {"Edit Grid", "editgrid.html", ""},
            {"Grade Entry", "gradeentry.html", ""},
            {"Name Entry", "nameentry.html", ""},
            {"Grade Report", "gradereport.html", ""},
            {"lesson editor", "lessoneditor.html", ""},
            {"New class", "newclass.html", ""},
            {"New plan", "newplan.html", ""},
            {"Custom period names", "newplan.html", ""},
            {"class report", "classreports.html", ""},
            {"lesson Print", "lessonprint.html", ""},
            {"Add a Student", "addstudent.html", ""},
            {"File Deletion", "deletion.html", ""},
            {"Start-up Form", "profile.html", ""},
            {"About", "about.html", ""},
            {"help window", "help.html", ""},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                                  << QString::fromLatin1(row[2]);
    }
    void f1OpensHelpAtThePageOfTheWindowInFront() {
        QFETCH(QString, situation);
        QFETCH(QString, page);
        QFETCH(QString, place);
        MainWindow w;
        QWidget* front = bringUp(w, situation);
        QVERIFY(front);
        front->activateWindow();
        // An application-wide shortcut fires only while one of the application's windows is
        // active, and activation arrives through the event loop, so the key must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(front));
        QTest::keyClick(front, Qt::Key_F1);

        HelpViewer* viewer = w.helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->currentPage(), page);
        // The viewer's own idea of its page and the address the browser really loaded are checked
        // separately, so the two cannot drift apart. fileName() leaves out the fragment, which is
        // compared on its own.
        const QUrl shown = viewer->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"))->source();
        QCOMPARE(shown.fileName(), page);
        QCOMPARE(shown.fragment(), place);
        QCOMPARE(shownWindows(QStringLiteral("HelpViewer")).size(), 1);
        // The window that was in front is still there, as it was.
        QVERIFY(front->isVisible());
    }

    void f1IsOneKeyForEveryWindow() {
        MainWindow w;
        const QList<QAction*> keys = w.findChildren<QAction*>(QStringLiteral("helpOnScreen"));
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.constFirst()->shortcut(), QKeySequence(Qt::Key_F1));
        // Application scope lets the main window's one action answer F1 while a separate dialog is
        // active. A second enabled action with the same key and scope would make the key
        // ambiguous, and Qt would then trigger neither.
        QCOMPARE(keys.constFirst()->shortcutContext(), Qt::ApplicationShortcut);
        // F1 asked again on another screen moves the one viewer there.
        w.commandHelpOnScreen();
        HelpViewer* viewer = w.helpViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->currentPage(), QStringLiteral("modes.html"));
        w.openFromCommandLine(copy(QStringLiteral("two-students.grd"), QStringLiteral("again.grd")));
        w.commandHelpOnScreen();
        // The same pointer shows that the viewer was reused and not replaced; its page then goes
        // from modes.html to editgrid.html.
        QCOMPARE(w.helpViewer(), viewer);
        QCOMPARE(viewer->currentPage(), QStringLiteral("editgrid.html"));
        QCOMPARE(shownWindows(QStringLiteral("HelpViewer")).size(), 1);
    }

    // Pairs an action's object name with that of the window it opens. Menu item and toolbar button
    // for Delete are separate rows because both must reach frmdelete.
    void eachCommandOpensItsWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::newRow("Help Contents") << "contents"
                                       << "HelpViewer";
        QTest::newRow("Help Search for") << "Search"
                                         << "HelpViewer";
        QTest::newRow("Help About") << "about"
                                    << "Form8";
        QTest::newRow("Options Delete") << "odelete"
                                        << "frmdelete";
        QTest::newRow("Delete button") << "Toolbar1_9"
                                       << "frmdelete";
    }
    void eachCommandOpensItsWindow() {
        QFETCH(QString, control);
        QFETCH(QString, window);
        auto w = std::make_unique<MainWindow>();
        // The leading :: is needed because the fetched variable control hides the helper function
        // of that name.
        QAction* action = ::control(*w, control);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(shownWindows(window).size(), 1);
        // Asked for again, the open window comes forward rather than a second one.
        action->trigger();
        QCOMPARE(shownWindows(window).size(), 1);
        QWidget* opened = shownWindows(window).constFirst();
        QVERIFY(opened->isWindow());
        // Not modal, so the main window stays usable meanwhile and several of these windows can be
        // open at once.
        QVERIFY(!opened->isModal());
    }

    void contentsAndSearchShareOneViewer() {
        MainWindow w;
        control(w, QStringLiteral("contents"))->trigger();
        HelpViewer* viewer = w.helpViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->currentPage(), QStringLiteral("index.html"));
        auto* keyword = viewer->findChild<QLineEdit*>(QStringLiteral("keywordEdit"));
        // Leaves a word in the field so that the empty check at the end proves Search cleared it.
        keyword->setText(QStringLiteral("grade"));

        control(w, QStringLiteral("Search"))->trigger();
        QCOMPARE(w.helpViewer(), viewer);
        QCOMPARE(shownWindows(QStringLiteral("HelpViewer")).size(), 1);
        // The search opens with nothing typed.
        QVERIFY(keyword->text().isEmpty());
    }

    // Two places for the main window show that the box follows the screen and not its parent.
    void aboutOpensCentredOnTheScreen_data() {
        QTest::addColumn<QPoint>("mainPosition");
        QTest::newRow("main window at the top left") << QPoint(0, 0);
        QTest::newRow("main window moved") << QPoint(300, 200);
    }
    void aboutOpensCentredOnTheScreen() {
        QFETCH(QPoint, mainPosition);
        MainWindow w;
        w.move(mainPosition);
        w.commandAbout();
        AboutDialog* about = w.aboutBox();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QRect screen = about->screen()->geometry();
        const QRect frame = about->frameGeometry();
        // Whole-number halves drop the remainder: on a screen 1920 wide, a frame 401 wide starts
        // at 1519 / 2 = 759. Adding the screen's own corner keeps this right on a screen that does
        // not start at (0, 0). The frame includes the title bar, which is why the box must be
        // exposed before it is measured.
        QCOMPARE(frame.topLeft(), screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                                            (screen.height() - frame.height()) / 2));
    }

    void disclaimerIsOneParagraph() {
        MainWindow w;
        // The answer is arranged first because the box comes up during the trigger; box is read
        // straight afterwards, with no wait.
        auto box = answerMessageBox(QMessageBox::Ok);
        control(w, QStringLiteral("disclaimer"))->trigger();
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("Disclaimer"));
        QVERIFY(!box->text.contains(u'\n'));
        QVERIFY(box->text.contains(QStringLiteral("Quillory")));
    }

    void openWindowsCloseWithTheMainWindow() {
        auto w = std::make_unique<MainWindow>();
        w->commandHelpSearch();
        w->commandDelete();
        w->commandAbout();
        // QPointer turns null when its object is destroyed, so these can be read after the windows
        // are gone.
        QPointer<HelpViewer> viewer = w->helpViewer();
        QPointer<FileDeletionDialog> deletion = w->deletionDialog();
        QPointer<AboutDialog> about = w->aboutBox();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(deletion && deletion->isVisible());
        QVERIFY(about && about->isVisible());

        w->commandExit(); // nothing unsaved: no prompt
        QVERIFY(!w->isVisible());
        // Closed may mean hidden or already deleted; either will do at this point.
        QVERIFY(!viewer || !viewer->isVisible());
        QVERIFY(!deletion || !deletion->isVisible());
        QVERIFY(!about || !about->isVisible());
        w.reset();
        QVERIFY(!viewer);
        // The viewer must be gone as soon as the main window is destroyed. The two dialogs may be
        // deleted later from the event loop, which QTRY_VERIFY keeps running until the pointer
        // clears or its time runs out.
        QTRY_VERIFY(!deletion);
        QTRY_VERIFY(!about);
    }

    void closingWithNoHelpOpenShowsNothing() {
        MainWindow w;
        // The viewer is made on first request, so there is none yet, and closing must not create
        // one.
        QVERIFY(!w.helpViewer());
        QVERIFY(w.close());
        QVERIFY(!w.helpViewer());
        QVERIFY(shownWindows(QStringLiteral("HelpViewer")).isEmpty());
    }
};

// The .moc include below belongs with this: a Q_OBJECT class defined in a .cpp file needs its
// generated code included there.
QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
