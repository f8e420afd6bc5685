// Guards the names of the windows and their controls: every window the program has so far is opened as a
// user opens it, and the window and each named control must carry its name as objectName. Renaming a
// member is free; renaming one of these objects is a visible change that this test catches.

#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/exportoptionsdialog.h"
#include "gui/grades/gradeentryscreen.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/grades/spreadsheetnamesdialog.h"
#include "gui/reports/classreportdialog.h"
#include "gui/reports/gradereportscreen.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

// Checks object names one window at a time: openWindow brings a MainWindow into the state a window
// needs and opens it, and the test compares the names on the result. The string in the window
// column does two jobs, choosing the branch in openWindow and giving the expected objectName, so a
// new row needs a branch that handles it. Dialogs are mostly found again by shownWindow among the
// application's top-level widgets, while screens shown through screens() are handed back by
// pointer. The mode, and where needed an open class or plan, must be set up before the window is
// opened.
QStringList numbered(const QString& stem, int first, int last) {
    QStringList names;
    // Both ends are included: stem "Image" with 16 and 19 gives Image16, Image17, Image18 and
    // Image19. A first greater than last gives an empty list.
    for (int i = first; i <= last; ++i)
        names << stem + QString::number(i);
    return names;
}

// The shown top-level window with that object name.
QWidget* shownWindow(const QString& name) {
    // Qt lists hidden top-level widgets here too, so a matching name is not enough and the window
    // must also be visible. The first match wins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// New in lessons mode with the given period type, Ok pressed; the New dialog when it stays up.
QWidget* newPlan(MainWindow& w, const QString& periodType) {
    // Relies on w still being in lessons mode, since after commandGradesMode the same command is
    // used to reach form3. It must return while the dialog is still up, because the dialog is
    // filled in afterwards.
    w.commandNew();
    QWidget* dialog = shownWindow(QStringLiteral("Form1"));
    if (!dialog)
        return nullptr;
    // The name and the period type go in before Command1 is clicked, as the click submits them.
    // The lookups use object names that the Form1 row checks as well, so renaming one of them also
    // affects the rows that go through this helper.
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("names"));
    dialog->findChild<QRadioButton*>(periodType)->click();
    dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return dialog;
}

// Opens the window called name in w as the user gets to it; returns it, or nullptr.
QWidget* openWindow(MainWindow& w, const QString& name) {
    // The main window is returned directly, because shownWindow would require it to be visible and
    // the test itself never calls show() on it.
    if (name == u"MDI1")
        return &w;
    if (name == u"form7") {
        w.commandStartupForm();
        return shownWindow(name);
    }
    if (name == u"frmlistbox") {
        w.commandGradesMode();
        auto* screen = new EditGridScreen(w.context());
        // The screen is returned by its own pointer, as shownWindow looks at top-level widgets
        // only and a screen shown through screens() need not be one.
        w.screens().show(screen);
        return screen;
    }
    if (name == u"frmdelete") {
        // trigger() runs the connected code before it returns, so the search on the next line
        // finds the window only if it is up by then. A disabled action would do nothing and the
        // result would be nullptr.
        w.toolbarButton(9)->trigger();
        return shownWindow(name);
    }
    if (name == u"Form8") {
        w.findChild<QAction*>(QStringLiteral("about"))->trigger();
        return shownWindow(name);
    }
    if (name == u"frmgradentry" || name == u"listform") {
        w.commandGradesMode();
        w.session().classDocument().newClass(); // both screens work on an open class
        // Both branches of the conditional need one common type; the cast makes it ChildScreen*,
        // to which the second pointer converts by itself.
        ChildScreen* screen = name == u"listform"
                                  ? static_cast<ChildScreen*>(new NameEntryScreen(w.context(), true))
                                  : new GradeEntryScreen(w.context());
        w.screens().show(screen);
        return screen;
    }
    if (name == u"form3" || name == u"addstudent") {
        w.commandGradesMode();
        // In grades mode commandNew leads to form3; without the mode switch above it would lead to
        // Form1, as in the branch for that name further down.
        if (name == u"form3")
            w.commandNew();
        else
            w.commandAddStudent();
        return shownWindow(name);
    }
    if (name == u"frmimportnames") {
        // Shown on a small table as New shows it once a spreadsheet file was read.
        w.commandGradesMode();
        // Created on the heap because the caller inspects the dialog after this function has
        // returned. The text gives the reader two lines of two values, a heading and one student.
        auto* dialog = new SpreadsheetNamesDialog(w.context(), SpreadsheetReader("Last,First\nAdams,Ann\n"),
                                                  QStringLiteral("list.csv"));
        // No parent is passed here, so the dialog is set to delete itself when it is closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        return dialog;
    }
    if (name == u"Form4" || name == u"Reportfrm") {
        w.commandGradesMode();
        w.screens().show(new EditGridScreen(w.context()));
        if (name == u"Reportfrm") {
            w.screens().show(new GradeReportScreen(w.context()));
            // Asking for the active screen also checks that the report took over from the Edit
            // Grid shown just before. If the grid were still active, its name frmlistbox would
            // fail the comparison with Reportfrm.
            return w.screens().active();
        }
        (new ClassReportDialog(w.context(), 0))->show();
        return shownWindow(name);
    }
    if (name == u"Form1") {
        // Ok is not pressed here, unlike in newPlan, so the dialog stays up to be examined.
        w.commandNew();
        return shownWindow(name);
    }
    if (name == u"frmexport") {
        // Export runs it modally before its chooser; shown here on its own, with the choices it starts from.
        (new ExportOptionsDialog(w.context(), ExportOptions::forSpreadsheets()))->show();
        return shownWindow(name);
    }
    if (name == u"form12") {
        // Pressing Ok with optcustom chosen leads to the form12 window, which is looked up afresh;
        // the pointer newPlan returns is not used.
        newPlan(w, QStringLiteral("optcustom"));
        return shownWindow(name);
    }
    // Any name not handled above gets here, so branches that must not start a plan belong before
    // this line. form2 and Form5 both need the plan; an unknown name ends in nullptr, which the
    // test reports as a failure.
    newPlan(w, QStringLiteral("optdefault"));
    if (name == u"form2")
        return w.screens().active();
    if (name == u"Form5") {
        w.commandPrint();
        return shownWindow(name);
    }
    return nullptr;
}

} // namespace

class TestObjectNames : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first row, so each MainWindow built later starts with the
    // stored profile.
    void initTestCase() { TestUtil::storeCompleteProfile(); }

    void windowsAndControlsKeepTheirNames_data() {
        // Column names and types must match the QFETCH lines in the test, and each row supplies
        // its values in this order. Names are compared with case, so form7 and Form8 have to be
        // spelled exactly so.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("controls");

        QTest::newRow("main window") << "MDI1"
                                     << QStringList{"Toolbar1",       "lbldate",
                                                    "Picture4",       "Label8",
                                                    "Label9",         "Label10",
                                                    "Label2",         "mnufile",
                                                    "mnufileitem_0",  "mnufileitem_1",
                                                    "mnufileitem_2",  "mnufileitem_3",
                                                    "mnufileitem_4",  "mnufileitem_5",
                                                    "mnufileitem_6",  "mnufileitem_10",
                                                    "mnufileitem_11", "opt",
                                                    "addstud",        "obackup",
                                                    "orestore",       "odelete",
                                                    "help",           "contents",
                                                    "Search",         "startup",
                                                    "disclaimer",     "b7",
                                                    "about",          "mnuexport",
                                                    "mnupastecolumn", "mnugo",
                                                    "mnulessons",     "mnugrades",
                                                    "mnueditgrid",    "mnugradeentry",
                                                    "mnunameentry",   "mnugradereport",
                                                    "mnunexttab",     "mnuprevioustab"} +
                                            numbered(QStringLiteral("Toolbar1_"), 1, 13) +
                                            numbered(QStringLiteral("Image"), 16, 19);
        QTest::newRow("profile dialog")
            << "form7" << numbered(QStringLiteral("Text"), 1, 4) + QStringList{"Command1"};
        QTest::newRow("Edit Grid") << "frmlistbox"
                                   << QStringList{"Combo1",       "cmdnextstudent",   "lblgrandave",
                                                  "txtweight",    "cmdweight",        "cmddrop",
                                                  "lblfail",      "spnfail",          "Option1",
                                                  "Option2",      "grdweight",        "grdscores",
                                                  "grdaverage",   "lblweighttotal",   "cmdrefresh",
                                                  "cmdbreakdown", "lblbreakdownhead", "lblbreakdown",
                                                  "lblfailmark"} +
                                          numbered(QStringLiteral("Label20_"), 0, 10);
        QTest::newRow("File Deletion")
            << "frmdelete" << QStringList{"Drive1", "Dir1", "File1", "cmddelete", "cmdcancel"};
        QTest::newRow("About") << "Form8" << QStringList{"Label1", "Label2", "Label3", "Command1"};
        QTest::newRow("Grade Entry") << "frmgradentry"
                                     << numbered(QStringLiteral("Label_"), 1, 11) +
                                            numbered(QStringLiteral("Text_"), 1, 11) +
                                            QStringList{"Label2",           "cmdselectready",
                                                        "lblstudentnumber", "lblstudname",
                                                        "lblgradetotal",    "txtgrade",
                                                        "cmdentergrade",    "cmdexitgradentry",
                                                        "Check1",           "Label4"};
        QTest::newRow("Name Entry") << "listform"
                                    << QStringList{"lstclient_0", "lstclient_1", "txtname",    "lbldisplay",
                                                   "cmdadd",      "Command3",    "cmdendenter"};
        QTest::newRow("New class") << "form3" << QStringList{"Text1",  "Option1",  "Option2", "Option3",
                                                             "Check1", "Command1", "Command2"};
        QTest::newRow("names from a spreadsheet")
            << "frmimportnames"
            << QStringList{"lblfile",  "grdpreview", "optname",  "cboname", "optjoin",  "cbolast",
                           "cbofirst", "chkheading", "lblcount", "cmdok",   "cmdcancel"};
        QTest::newRow("Add New Student") << "addstudent" << QStringList{"Text1", "Command1", "Command2"};
        QTest::newRow("class report dialog")
            << "Form4" << QStringList{"Label1",     "Text1",  "Frame1", "optgrand", "optall",
                                      "optstudent", "Check1", "List1",  "Command1", "Command2"};
        // Check1 stands in the written list and again in the numbered range 1 to 27; it is simply
        // looked up twice.
        QTest::newRow("Grade Report")
            << "Reportfrm"
            << QStringList{"txtschool", "txtteacher",  "stucombo",     "Text2",      "txtsubject", "Label10",
                           "Command1",  "Label12",     "Frame6",       "Frame1",     "Check1",     "Label3",
                           "Text1",     "cmdconduct",  "Frame7",       "Command2",   "Command3",   "Frame4",
                           "Label2",    "txtabsences", "txttardies",   "Frame5",     "txtcomment", "cmdclear",
                           "cmdexit",   "cmdprint",    "lblbreakdown", "lblfailmark"} +
                   numbered(QStringLiteral("Option"), 1, 5) + numbered(QStringLiteral("Check"), 1, 27);
        QTest::newRow("New plan") << "Form1"
                                  << QStringList{"Label1",    "Text1",        "Frame2",   "optdefault",
                                                 "optcustom", "optduplicate", "Command1", "Command2"};
        QTest::newRow("Custom periods")
            << "form12" << QStringList{"Label2", "Text1", "Label1", "Command1", "Command2"};
        QTest::newRow("lesson editor")
            << "form2"
            << QStringList{"Command2", "SSTab1", "Command1"} + numbered(QStringLiteral("command_"), 0, 6) +
                   numbered(QStringLiteral("Text_"), 0, 34);
        QTest::newRow("export options")
            << "frmexport"
            << QStringList{"fraseparator", "optcomma",    "optsemicolon", "opttab", "chkbom",   "fracolumns",
                           "optnames",     "optaverages", "optgrades",    "cmdok",  "cmdcancel"};
        QTest::newRow("lesson print dialog")
            << "Form5" << QStringList{"Frame1", "optweek", "optday",   "Label1",
                                      "Text1",  "Label2",  "Command1", "Command2"};
    }
    void windowsAndControlsKeepTheirNames() {
        QFETCH(QString, window);
        QFETCH(QStringList, controls);
        // Each row gets its own main window, so the mode, class or plan set up for one row is not
        // carried in w to the next. The unique_ptr frees it even when a failed check returns
        // early.
        auto w = std::make_unique<MainWindow>();
        QWidget* opened = openWindow(*w, window);
        // Must come before the name comparison, which dereferences the pointer.
        QVERIFY2(opened, qPrintable(window));
        // Needed even after shownWindow has matched a name, because several branches return a
        // pointer without looking at its name.
        QCOMPARE(opened->objectName(), window);
        // The search covers all descendants, and asks for QObject so that actions such as about
        // are found as well as widgets. The first missing name ends the row with a message like
        // MDI1.about.
        for (const QString& name : controls)
            QVERIFY2(opened->findChild<QObject*>(name), qPrintable(window + u'.' + name));
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc include after it is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestObjectNames)
#include "tst_objectnames.moc"
