/*
 * Drives a real main window through start-up, mode switching, closing, exiting, printing and the
 * tab strip, and checks what it shows, what its session holds and what reaches the settings store
 * or the disk. Before each test the store is refilled with a complete profile; tests that need
 * another one overwrite it before they build their window, because the window takes its profile
 * from there. Changes are made through actions, commands or simulated keys and mouse. Answers to
 * message boxes are lined up before the step that raises the box, since a modal box holds up the
 * calling code until it is answered.
 */
#include "core/printing/printer.h"
#include "core/session/documentlock.h"
#include "core/session/prefetcheddocument.h"
#include "core/session/recoverystore.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/app/profiledialog.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/grades/editgridscreen.h"
#include "gui/reports/classreportdialog.h"
#include "testutil.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

using namespace TestUtil;

namespace {

// Replaces the whole store with the given four values. A null string leaves its key out, as on a
// first run, while an empty string writes the key with an empty value, so a test can ask for
// either state.
void storeProfile(const QString& school, const QString& teacher, const QString& grade,
                  const QString& subject) {
    // The same organisation and application name as in stored(), so both work on one store.
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    // Clearing first also drops keys that this helper never writes, such as the fail limit, so one
    // test's value can't leak into the next.
    settings.clear();
    settings.beginGroup(QStringLiteral("User"));
    auto put = [&](const char* key, const QString& value) {
        if (!value.isNull())
            settings.setValue(QString::fromLatin1(key), value);
    };
    put("school", school);
    put("teacher", teacher);
    put("grade level", grade);
    put("subject", subject);
    // Puts the values in the store before the caller goes on to build a window that reads them.
    settings.sync();
}

// Reads a key of the User group as text. A missing key comes back as an empty string, so comparing
// the result with QString() can't tell an absent key from an empty one.
QString stored(const char* key) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    return settings.value(QStringLiteral("User/") + QString::fromLatin1(key)).toString();
}

// Looks among the window's children, hidden ones included, and gives null when there is no board.
// Callers that care about what is on the screen must check isVisible() as well.
ProfileDialog* profileDialog(MainWindow& w) {
    return w.findChild<ProfileDialog*>(QStringLiteral("form7"));
}

// Null when no action has that object name, so tests check the result before using it where the
// name comes from a data table.
QAction* action(MainWindow& w, const QString& name) {
    return w.findChild<QAction*>(name);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again before every data row. The complete
    // profile keeps the start-up board away, which would otherwise come up in tests that have
    // nothing to do with it.
    void init() {
        storeProfile(QStringLiteral("Lincoln High"), QStringLiteral("Ms. Reyes"), QStringLiteral("9"),
                     QStringLiteral("Biology"));
    }

    void startsInLessonsModeWithNoDocument() {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        QVERIFY(w.isVisible());
        QCOMPARE(w.session().activeMode, Session::Lessons);
        QVERIFY(!w.session().hasUnsavedChanges());
        QVERIFY(w.toolbarButton(12)->isChecked());
        QVERIFY(!w.toolbarButton(13)->isChecked());
        QVERIFY(!w.gradeTabs().isVisible());
        QVERIFY(!w.gradeTabs().isEnabled());
        QVERIFY(!profileDialog(w));

        // The locale is fixed to English so that the expected text doesn't depend on the language
        // of the machine that runs the test.
        const QString expected = QLocale(QLocale::English).toString(QDate::currentDate(), u"dddd,MM-dd-yyyy");
        auto* date = w.findChild<QLabel*>(QStringLiteral("lbldate"));
        QVERIFY(date);
        QCOMPARE(date->text(), expected);
        // The pattern checks the shape apart from the computed text: a capitalised day name, a
        // comma, then two-digit month and day and a four-digit year.
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z][a-z]+day,\\d\\d-\\d\\d-\\d{4}$"))
                    .match(date->text())
                    .hasMatch());
        // White on black.
        const QImage shot = date->grab().toImage();
        // A pixel just inside the corner lies clear of the text and so shows the background.
        QCOMPARE(QColor(shot.pixel(1, 1)), QColor(Qt::black));
        // Smoothed letters have many grey pixels, so one pure white pixel anywhere is enough, and
        // both loops stop as soon as it is found.
        bool whiteText = false;
        for (int y = 0; y < shot.height() && !whiteText; ++y)
            for (int x = 0; x < shot.width() && !whiteText; ++x)
                whiteText = QColor(shot.pixel(x, y)) == QColor(Qt::white);
        QVERIFY(whiteText);
    }

    void toolbarAndMenusCarryTheirNames_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("tooltip");
        // The spaces belong to the tooltips and are compared exactly. The Grades row further down
        // has a leading space only.
        const char* tips[] = {" New ",    " Open ",    " Save ",   " Save As ", " Print ",
                              " Backup ", " Restore ", " Delete ", " Leave "};
        // The first entry goes with position 2, as position 1 is a separator: " New " (i = 0) is
        // Toolbar1_2 and " Leave " (i = 8) is Toolbar1_10.
        for (int i = 0; i < 9; ++i)
            QTest::newRow(tips[i]) << i + 2 << QString::fromLatin1(tips[i]);
        QTest::newRow("Lessons") << 12 << QStringLiteral(" Lessons ");
        QTest::newRow("Grades") << 13 << QStringLiteral(" Grades");
    }
    void toolbarAndMenusCarryTheirNames() {
        QFETCH(int, position);
        QFETCH(QString, tooltip);
        MainWindow w;
        QAction* button = action(w, QStringLiteral("Toolbar1_%1").arg(position));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), tooltip);
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->icon().pixmap(22, 22).isNull());
        QVERIFY(action(w, QStringLiteral("Toolbar1_1"))->isSeparator());
    }

    // Each row: the object name, enabled with a document open, enabled with no document (lessons mode).
    void enablingTables_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("none");
        // The order in a row is name, open, none. For example, Toolbar1_2 with false, true is off
        // while a document is open and on without one. The addstud row is off in both because the
        // test stays in lessons mode; modeSwitches() covers grades mode.
        const std::tuple<const char*, bool, bool> rows[] = {
            {"Toolbar1_2", false, true},    {"Toolbar1_3", false, true},     {"Toolbar1_4", true, false},
            {"Toolbar1_5", true, false},    {"Toolbar1_6", true, false},     {"Toolbar1_7", true, false},
            {"Toolbar1_8", false, true},    {"Toolbar1_9", false, true},     {"Toolbar1_10", true, true},
            {"Toolbar1_12", false, true},   {"Toolbar1_13", false, true},    {"mnufileitem_0", false, true},
            {"mnufileitem_1", false, true}, {"mnufileitem_2", true, false},  {"mnufileitem_3", true, false},
            {"mnufileitem_5", true, false}, {"mnufileitem_10", true, false}, {"mnufileitem_11", true, true},
            {"addstud", false, false},      {"obackup", true, false},        {"orestore", false, true},
            {"odelete", false, true},       {"contents", true, true},        {"about", true, true}};
        for (const auto& [name, open, none] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << open << none;
    }
    void enablingTables() {
        QFETCH(QString, name);
        QFETCH(bool, open);
        QFETCH(bool, none);
        MainWindow w;
        QAction* a = action(w, name);
        QVERIFY(a);
        // A new window has no document, so the "none" value must hold before any state is entered.
        // Going to the open state and back then shows that each table undoes the other completely.
        QCOMPARE(a->isEnabled(), none);
        w.enterDocumentOpenState();
        QCOMPARE(a->isEnabled(), open);
        w.enterNoDocumentState();
        QCOMPARE(a->isEnabled(), none);
    }

    // Add a Student depends on two things at once: grades mode and no open document. The test
    // changes one of them at a time.
    void modeSwitches() {
        MainWindow w;
        QAction* addStudent = action(w, QStringLiteral("addstud"));
        w.toolbarButton(13)->trigger();
        QCOMPARE(w.session().activeMode, Session::Grades);
        QVERIFY(w.toolbarButton(13)->isChecked());
        QVERIFY(!w.toolbarButton(12)->isChecked());
        QVERIFY(addStudent->isEnabled());
        // With a document open the no-document table is left, and with it Add a Student.
        w.enterDocumentOpenState();
        QVERIFY(!addStudent->isEnabled());
        w.enterNoDocumentState();
        QVERIFY(addStudent->isEnabled());
        w.toolbarButton(12)->trigger();
        QCOMPARE(w.session().activeMode, Session::Lessons);
        QVERIFY(!addStudent->isEnabled());
        // Entering the no-document state again in lessons mode must not switch the action on, so
        // that state has to look at the mode and not just apply a fixed table.
        w.enterNoDocumentState();
        QVERIFY(!addStudent->isEnabled());
    }

    // No message box answer is lined up, so this relies on Close asking nothing for a new class
    // and a new plan that were not edited.
    void closeEmptiesTheDocuments() {
        MainWindow w;
        w.commandGradesMode();
        w.session().classDocument().newClass({QStringLiteral("Adams, Amy")});
        w.session().documentFileName = QStringLiteral("math.grd");
        w.enterDocumentOpenState();
        w.commandClose();
        QVERIFY(!w.session().book().isFullShape());
        QCOMPARE(w.session().book().studentCount, 0);
        QVERIFY(!w.session().classDocument().canUndo());
        w.session().planDocument().newPlan();
        w.commandLessonsMode();
        w.enterDocumentOpenState();
        w.commandClose();
        // An emptied plan still holds one text, unlike the emptied class, whose student count goes
        // to 0.
        QCOMPARE(w.session().plan().planTexts.size(), 1);
    }

    void profileDialogAtStartUp_data() {
        QTest::addColumn<QStringList>("profile"); // school, teacher, grade, subject; "-" for none
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("focus");
        QTest::newRow("first run") << QStringList{"-", "-", "-", "-"} << true << QStringLiteral("Text1");
        QTest::newRow("grade missing")
            << QStringList{"Lincoln", "Reyes", "", "Bio"} << true << QStringLiteral("Text3");
        // The subject is empty here too, but the focus goes to the teacher's box, the first empty
        // one in order.
        QTest::newRow("teacher missing")
            << QStringList{"Lincoln", "", "9", ""} << true << QStringLiteral("Text2");
        // An empty subject by itself doesn't bring the board up at start-up, although the board
        // opened from the menu does put the focus on it.
        QTest::newRow("subject alone missing")
            << QStringList{"Lincoln", "Reyes", "9", ""} << false << QString();
    }
    void profileDialogAtStartUp() {
        QFETCH(QStringList, profile);
        QFETCH(bool, shown);
        QFETCH(QString, focus);
        // Turns "-" into a null string, which storeProfile() leaves out of the store; an empty
        // entry stays empty and is written.
        auto value = [&](int i) { return profile[i] == u"-" ? QString() : profile[i]; };
        storeProfile(value(0), value(1), value(2), value(3));
        MainWindow w;
        ProfileDialog* dialog = profileDialog(w);
        // The pointer is tested first because no board need exist at all when none is expected.
        QCOMPARE(dialog != nullptr && dialog->isVisible(), shown);
        // The main window is usable meanwhile: the dialog does not block it.
        QVERIFY(!QApplication::activeModalWidget());
        // The store has no fail limit in these rows, so the session must fall back to a numeric 0.
        QCOMPARE(w.session().failLimit, ValueCell(0));
        if (!shown)
            return;
        // Boxes are counted from 1 and the profile list from 0, so box 3 goes with value 2. A null
        // value compares equal to the empty text of its box.
        QCOMPARE(dialog->box(1)->text(), value(0));
        QCOMPARE(dialog->box(3)->text(), value(2));
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
    }

    void profileDialogFromTheHelpMenu_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("focus");
        QTest::newRow("subject empty") << QString() << QStringLiteral("Text4");
        QTest::newRow("all filled") << QStringLiteral("Biology") << QStringLiteral("Text1");
    }
    // The profile has no gap that would open the board at start-up, so the board found after the
    // menu action must come from that action. Its focus goes to the empty subject, or to the first
    // box when nothing is empty.
    void profileDialogFromTheHelpMenu() {
        QFETCH(QString, subject);
        QFETCH(QString, focus);
        storeProfile(QStringLiteral("Lincoln"), QStringLiteral("Reyes"), QStringLiteral("9"), subject);
        MainWindow w;
        QVERIFY(!profileDialog(w));
        action(w, QStringLiteral("startup"))->trigger();
        ProfileDialog* dialog = profileDialog(w);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
    }

    // The session must follow each keystroke without waiting for Ok, while the store is read only
    // after the window has closed and its scope has ended.
    void profileTypingTakesEffectAtOnceAndIsStoredAtShutdown() {
        storeProfile(QString(), QString(), QString(), QString());
        {
            MainWindow w;
            ProfileDialog* dialog = profileDialog(w);
            QVERIFY(dialog);
            QTest::keyClicks(dialog->box(1), QStringLiteral("Oak Ridge"));
            QCOMPARE(w.session().school, QStringLiteral("Oak Ridge"));
            QTest::keyClicks(dialog->box(2), QStringLiteral("Mr. Hale"));
            QTest::keyClicks(dialog->box(3), QStringLiteral("7"));
            QCOMPARE(w.session().gradeLevel, QStringLiteral("7"));
            // The board is deleted some time after the click and not during it, so a guarded
            // pointer is polled until it turns null. The raw pointer must not be used from here
            // on.
            QPointer<ProfileDialog> guard(dialog);
            dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            QTRY_VERIFY(!guard);
            w.close();
        }
        QCOMPARE(stored("school"), QStringLiteral("Oak Ridge"));
        QCOMPARE(stored("teacher"), QStringLiteral("Mr. Hale"));
        QCOMPARE(stored("grade level"), QStringLiteral("7"));
        QCOMPARE(stored("subject"), QString());
        // Shutdown writes the numeric default out as the text "0", even though the key was absent
        // at the start.
        QCOMPARE(stored("fail limit"), QStringLiteral("0")); // never set during the run
    }

    // Pressing Ok is not remembered as an answer: the empty boxes alone decide, so the second
    // window brings the board up again.
    void okWithEmptyBoxesShowsTheDialogAgainNextTime() {
        storeProfile(QString(), QString(), QString(), QString());
        {
            MainWindow w;
            profileDialog(w)->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            w.close();
        }
        MainWindow again;
        QVERIFY(profileDialog(again));
    }

    // The limit must survive a round trip as text: "69.9" comes back as the same text cell and
    // isn't turned into a floating-point number that might print differently.
    void failLimitIsWrittenAsText() {
        {
            MainWindow w;
            w.session().failLimit = ValueCell(QStringLiteral("69.9"));
            w.close();
        }
        QCOMPARE(stored("fail limit"), QStringLiteral("69.9"));
        MainWindow w;
        QCOMPARE(w.session().failLimit, ValueCell(QStringLiteral("69.9")));
    }

    // An unchanged profile is not written back: the file keeps its bytes, hand-made comment included.
    void unchangedProfileLeavesTheStoreAsItWas() {
        // A temporary settings object is used just to learn where the store's file lies.
        const QString path = QSettings(QStringLiteral("Quilly"), QStringLiteral("Quilly")).fileName();
        // These bytes are written by hand because QSettings drops comments when it rewrites an INI
        // file, so the comment line gives away any write. A space in a key is written as %20 in
        // that format.
        const QByteArray bytes = "[User]\n; typed by hand\nschool=Lincoln High\nteacher=Ms. Reyes\n"
                                 "grade%20level=9\nsubject=Biology\nfail%20limit=70\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The inner scope closes the file, and so flushes it, before the window reads it.
            QCOMPARE(file.write(bytes), bytes.size());
        }
        {
            MainWindow w;
            QCOMPARE(w.session().school, QStringLiteral("Lincoln High"));
            w.close();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void exitWithoutChangesAsksNothing() {
        MainWindow w;
        w.commandExit();
        QVERIFY(!w.isVisible());
    }

    // With both flags false the row goes through the File menu's item; otherwise the Leave button
    // or the window's own close is used. All three must lead to the same question.
    void exitWithChangesAsks_data() {
        QTest::addColumn<bool>("byLeaveButton");
        QTest::addColumn<bool>("byCloseControl");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Exit, Cancel") << false << false << QMessageBox::Cancel;
        QTest::newRow("Exit, OK") << false << false << QMessageBox::Ok;
        QTest::newRow("Leave, Cancel") << true << false << QMessageBox::Cancel;
        QTest::newRow("close control, Cancel") << false << true << QMessageBox::Cancel;
        QTest::newRow("close control, OK") << false << true << QMessageBox::Ok;
    }
    void exitWithChangesAsks() {
        QFETCH(bool, byLeaveButton);
        QFETCH(bool, byCloseControl);
        QFETCH(QMessageBox::StandardButton, answer);
        {
            MainWindow w;
            markEdited(w.session());
            // Serves as a marker: it reaches the store only if the window really closes, which the
            // comparison at the end looks for.
            w.session().school = QStringLiteral("Changed School");
            auto seen = answerMessageBox(answer);
            if (byCloseControl)
                w.close();
            else if (byLeaveButton)
                w.toolbarButton(10)->trigger();
            else
                w.fileItem(11)->trigger();
            // The triggering call returns only after the box has been answered, so the record can
            // be checked at once without waiting.
            QVERIFY(seen->seen);
            QCOMPARE(seen->title, QStringLiteral("Exit?"));
            QCOMPARE(seen->text,
                     QStringLiteral("WARNING: Exiting at this time \nwill cause all changes to be lost!"));
            QCOMPARE(seen->icon, QMessageBox::Critical);
            QCOMPARE(seen->defaultButton, QMessageBox::Cancel);
            QCOMPARE(w.isVisible(), answer == QMessageBox::Cancel);
            // After Cancel the window still holds the edit, so it is marked saved before the
            // window is destroyed at the end of the scope.
            if (answer == QMessageBox::Cancel)
                w.session().markSaved();
        }
        // The profile is stored whenever the main window really closes.
        QCOMPARE(stored("school"), answer == QMessageBox::Ok ? QStringLiteral("Changed School")
                                                             : QStringLiteral("Lincoln High"));
    }

    void closeAsksBeforeDroppingChanges_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Cancel") << QMessageBox::Cancel;
        QTest::newRow("No") << QMessageBox::No;
    }
    void closeAsksBeforeDroppingChanges() {
        QFETCH(QMessageBox::StandardButton, answer);
        MainWindow w;
        w.commandGradesMode();
        // A full shape and 3 students give Cancel something to keep and No something to throw
        // away; an empty class would look the same after both.
        replaceClass(w.session(), [](Gradebook& b) {
            b.giveFullShape();
            b.studentCount = 3;
        });
        w.session().documentFileName = QStringLiteral("math.grd");
        w.setDocumentCaption();
        w.enterDocumentOpenState();
        markEdited(w.session());
        auto seen = answerMessageBox(answer);
        w.fileItem(10)->trigger();
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Edit Grid"));
        QCOMPARE(seen->text, QStringLiteral("math.grd has changed.\n\nSave current changes?"));
        QCOMPARE(seen->defaultButton, QMessageBox::Yes);
        QCOMPARE(seen->icon, QMessageBox::Question);
        // Cancel must leave caption, class, enabled items and the unsaved mark just as they were,
        // as if Close had not been chosen.
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for math.grd"));
            QVERIFY(w.session().book().isFullShape());
            QCOMPARE(w.session().book().studentCount, 3);
            QVERIFY(w.fileItem(10)->isEnabled());
            QVERIFY(w.session().hasUnsavedChanges());
        } else {
            QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
            QVERIFY(!w.session().book().isFullShape());
            QCOMPARE(w.session().book().studentCount, 0);
            QVERIFY(!w.fileItem(10)->isEnabled());
            QVERIFY(w.toolbarButton(13)->isEnabled());
            QVERIFY(!w.session().hasUnsavedChanges());
            // Mode and name survive Close.
            QCOMPARE(w.session().activeMode, Session::Grades);
            QCOMPARE(w.session().documentFileName, QStringLiteral("math.grd"));
        }
    }

    // The title of the question follows the mode: "Plans" here, "Edit Grid" for a class. The
    // window is still in its starting lessons mode, so no switch is needed.
    void closeInLessonsModeTitlesThePromptPlans() {
        MainWindow w;
        w.session().planDocument().newPlan();
        w.session().documentFileName = QStringLiteral("week.pln");
        w.enterDocumentOpenState();
        markEdited(w.session());
        auto seen = answerMessageBox(QMessageBox::No);
        w.commandClose();
        QCOMPARE(seen->title, QStringLiteral("Plans"));
        QCOMPARE(w.session().plan().planTexts.size(), 1);
    }

    // The status bar's notes speak of the document they followed and go when it closes, also when Close
    // saves it first. A printout's PDF is named after the class and the printout.
    void statusNotesGoWithTheirDocument_data() {
        QTest::addColumn<bool>("saveAtPrompt");
        QTest::newRow("Close") << false;
        QTest::newRow("Close, saving at its prompt") << true;
    }
    void statusNotesGoWithTheirDocument() {
        QFETCH(bool, saveAtPrompt);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Period 3 Sci.grd"));
        QVERIFY(QFile::copy(QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd"), path));
        // QFile::copy takes the source's permissions along, so a read-only example would give a
        // read-only copy. The save later in the test needs a file it can write.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        MainWindow w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.openFromCommandLine(path);
        QVERIFY(w.screens().active());
        QStatusBar* bar = w.statusBar();

        w.commandPrint();
        auto* dialog = w.findChild<ClassReportDialog*>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->classNameBox()->text(), QStringLiteral("Period 3 Sci"));
        // Must come before the click, because the printer question is modal and click() doesn't
        // return until it is answered.
        auto printerOn = answerMessageBox(QMessageBox::Ok);
        dialog->printButton()->click();
        QVERIFY(printerOn->seen);
        const QString pdf = w.printer().outputFile();
        // The name is made of the class, the printout, a date and a time with a dot in place of
        // the colon, which Windows forbids in file names. The optional group allows a number in
        // brackets, such as "(2)", before the extension.
        static const QRegularExpression name(
            QStringLiteral(R"(^Period 3 Sci - Grand Averages \d{4}-\d\d-\d\d \d\d\.\d\d( \(\d+\))?\.pdf$)"));
        QVERIFY2(name.match(QFileInfo(pdf).fileName()).hasMatch(), qPrintable(pdf));
        QVERIFY(QFileInfo(pdf).size() > 0);
        // The message shows the path with the platform's own separators, while outputFile() may
        // use forward slashes, so the path is converted before the search.
        QVERIFY2(bar->currentMessage().contains(QDir::toNativeSeparators(pdf)),
                 qPrintable(bar->currentMessage()));

        // Both branches end with a saved and closed class. In the first the save happens inside
        // Close, so a "Saved" note may arrive late in the closing, and it must not outlast the
        // document either.
        if (saveAtPrompt) {
            markEdited(w.session());
            auto prompt = answerMessageBox(QMessageBox::Yes);
            w.commandClose();
            QVERIFY(prompt->seen);
            QVERIFY(!w.session().hasUnsavedChanges());
        } else {
            w.commandSave();
            QVERIFY(bar->currentMessage().startsWith(QStringLiteral("Saved to ")));
            w.commandClose();
        }
        QVERIFY(!w.screens().active());
        QCOMPARE(bar->currentMessage(), QString());
        QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor); // no PDF left to open by a click

        // The next document starts with a clean status bar too.
        w.showStatusMessage(QStringLiteral("Zoom 100 %"));
        w.openFromCommandLine(path);
        // The zoom note was set while no document was open, so opening one must leave it alone;
        // only notes about a document are cleared.
        QCOMPARE(bar->currentMessage(), QStringLiteral("Zoom 100 %")); // not a note of a document
        w.session().markSaved();
    }

    // A class named on the command line is locked and read while the window is built; it opens as any
    // other, and a file written again meanwhile opens as it is now.
    void aClassPreparedAtStartUpOpensAsAnyOther_data() {
        QTest::addColumn<bool>("writtenAgain");
        QTest::newRow("as prepared") << false;
        QTest::newRow("written again meanwhile") << true;
    }
    void aClassPreparedAtStartUpOpensAsAnyOther() {
        QFETCH(bool, writtenAgain);
        QTemporaryDir dir;
        QTemporaryDir storeFolder;
        const QString path = Fixtures::copyAs(Fixtures::fixture(QStringLiteral("largest-class.grd")),
                                              dir.path(), QStringLiteral("Period 3.grd"));
        // Started before the window exists, as at a real start-up. The recovery store gets a
        // temporary folder of its own, so the test doesn't touch the user's.
        std::unique_ptr<PrefetchedDocument> ready =
            PrefetchedDocument::start(path, RecoveryStore(storeFolder.path()));
        QVERIFY(ready);
        MainWindow w;
        if (writtenAgain) {
            // Rewrites the file after the preparation has started and before the window opens it.
            // A window that trusted the prepared contents would then show 45 students where the
            // file now has 2.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.write(Fixtures::readFixture(QStringLiteral("two-students.grd"))) > 0);
        }
        w.openFromCommandLine(path, ready.get());
        // The prepared document is dropped before the checks, so the lock found below can't be one
        // that it still holds itself.
        ready.reset();

        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for Period 3.grd"));
        auto* grid = qobject_cast<EditGridScreen*>(w.screens().active());
        QVERIFY(grid);
        QCOMPARE(w.session().book().studentCount, std::int16_t(writtenAgain ? 2 : 45));
        QCOMPARE(grid->studentList()->count(), writtenAgain ? 2 : 45);
        QVERIFY(!w.session().hasUnsavedChanges());
        QVERIFY(w.session().book().isFullShape());
        // The lock went to the open class, and Close gives it back.
        QVERIFY(w.session().hasDocumentLock());
        QVERIFY(!w.session().isReadOnly());
        QVERIFY(QFileInfo::exists(DocumentLock::lockPathOf(path)));
        w.commandClose();
        // The lock file must be gone once the class is closed, or it would go on marking the class
        // as in use.
        QVERIFY(!QFileInfo::exists(DocumentLock::lockPathOf(path)));
    }

    void tabStripLooks() {
        MainWindow w;
        GradeTabStrip& strip = w.gradeTabs();
        // Without a document the strip is hidden and disabled, so it is switched on by hand here
        // and no class has to be opened.
        strip.show();
        strip.setEnabled(true);
        strip.setSelected(GradeTabStrip::EditGrid, true);
        QVERIFY(strip.isCaptionBold(GradeTabStrip::EditGrid));
        QVERIFY(strip.isPictureRaised(GradeTabStrip::EditGrid));
        QVERIFY(!strip.isPictureRaised(GradeTabStrip::GradeEntry));
        // A lowered picture sits at the offset itself. The check after it that the offset is above
        // 0 makes sure that raised and lowered really differ on the screen.
        QCOMPARE(strip.picture(GradeTabStrip::GradeEntry)->y(), GradeTabStrip::loweredOffset());
        QVERIFY(GradeTabStrip::loweredOffset() > 0);

        QLabel* gradeEntry = strip.caption(GradeTabStrip::GradeEntry);
        QCOMPARE(gradeEntry->objectName(), QStringLiteral("Label9"));
        // A press already moves the bold caption from Edit Grid to Grade Entry and draws the
        // border, but the picture rises only on release. Press and release are therefore sent and
        // checked separately.
        QTest::mousePress(gradeEntry, Qt::LeftButton);
        QVERIFY(!strip.isCaptionBold(GradeTabStrip::EditGrid));
        QVERIFY(!strip.isPictureRaised(GradeTabStrip::EditGrid));
        QVERIFY(strip.isCaptionBold(GradeTabStrip::GradeEntry));
        QCOMPARE(gradeEntry->frameShape(), QFrame::Box);
        QVERIFY(!strip.isPictureRaised(GradeTabStrip::GradeEntry));
        QTest::mouseRelease(gradeEntry, Qt::LeftButton);
        QCOMPARE(gradeEntry->frameShape(), QFrame::NoFrame);
        QVERIFY(strip.isPictureRaised(GradeTabStrip::GradeEntry));

        // Edit Grid and Name Entry only show the border while pressed.
        QLabel* nameEntry = strip.caption(GradeTabStrip::NameEntry);
        QTest::mousePress(nameEntry, Qt::LeftButton);
        QCOMPARE(nameEntry->frameShape(), QFrame::Box);
        QVERIFY(!strip.isCaptionBold(GradeTabStrip::NameEntry));
        QTest::mouseRelease(nameEntry, Qt::LeftButton);
        QCOMPARE(nameEntry->frameShape(), QFrame::NoFrame);

        // A disabled caption reacts to nothing.
        strip.setCaptionEnabled(GradeTabStrip::NameEntry, false);
        QTest::mousePress(nameEntry, Qt::LeftButton);
        QCOMPARE(nameEntry->frameShape(), QFrame::NoFrame);
    }

    // A second "S&tart-up Form" brings the open profile board forward instead of opening another.
    void aSecondStartupFormBringsTheOpenBoardForward() {
        MainWindow w;
        auto* startup = w.findChild<QAction*>(QStringLiteral("startup"));
        QVERIFY(startup);
        startup->trigger();
        startup->trigger();
        int shown = 0;
        // The condition adds 1 for each visible top-level window of that name, whoever its parent
        // is.
        for (QWidget* t : QApplication::topLevelWidgets())
            shown += t->objectName() == u"form7" && t->isVisible();
        QCOMPARE(shown, 1);
        // Counts hidden boards as well, so a second one that was created but never shown would be
        // noticed too.
        QCOMPARE(w.findChildren<ProfileDialog*>(QStringLiteral("form7")).size(), 1);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
