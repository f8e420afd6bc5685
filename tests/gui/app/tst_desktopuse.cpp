// What makes the window feel at home on a desktop: a file named on the command line opens in the mode its
// kind needs, the standard keys act exactly as their menu items, File "Export..." writes the class as a CSV
// table, and the status bar tells where files went (a PDF's note opens the file when clicked).
#include "core/grades/gradebook.h"
#include "core/printing/printer.h"
#include "filesizelimit.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/exporttesthelp.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/reports/gradereportscreen.h"
#include "testutil.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>
#include <sys/stat.h>

using namespace Fixtures;
using namespace TestUtil;

// Receives the URLs that the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Collected in order of arrival, so a test can tell from the size alone whether a further
    // click opened anything.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// Each test builds its own MainWindow, but dir is shared by the whole run, so names such as
// class.grd turn up in several tests. A test whose result depends on exactly which files lie
// beside the class makes a QTemporaryDir of its own instead.
class TestDesktopUse : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Puts a fixture into the shared folder under the name the test needs and returns its path
    // there. Tests work on these copies, so saving never touches the fixture itself.
    QString copy(const QString& source, const QString& as) {
        return Fixtures::copyAs(source, dir.path(), as);
    }

    // Closes the windows a test left up besides the main window.
    static void closeOthers(const QWidget* main) {
        // topLevelWidgets() returns a list by value, so closing windows inside the loop does not
        // disturb the iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main && w->isVisible())
                w->close();
    }

private slots:
    // QtTest runs this once before the first test and runs none of the tests if it fails, so they
    // can all rely on the profile and the folder.
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir.isValid());
    }

    // QtTest calls this first, then runs the function of the same name without _data once per row.
    // The first four rows start in the mode the file does not belong to, so they pass only if
    // opening switches the mode. The mode is stored as an int because QFETCH must name exactly the
    // type of the column.
    void commandLineOpensInTheModeOfTheKind_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("as");
        QTest::addColumn<bool>("startInGrades");
        QTest::addColumn<int>("mode");
        QTest::newRow("class from lessons mode")
            << fixture("two-students.grd") << "class.grd" << false << int(Session::Grades);
        QTest::newRow("class backup, upper case")
            << fixture("two-students.grd") << "CLASS.BUP" << false << int(Session::Grades);
        QTest::newRow("plan from grades mode")
            << fixture("week-multiline.pln") << "week.pln" << true << int(Session::Lessons);
        QTest::newRow("plan backup") << fixture("week-multiline.pln") << "week.lbk" << true
                                     << int(Session::Lessons);
        // The extension .txt does not tell the kind, so the window stays in lessons mode and the
        // file has to be read as a plan.
        QTest::newRow("other extension: the current mode's kind")
            << fixture("week-multiline.pln") << "week.txt" << false << int(Session::Lessons);
    }
    void commandLineOpensInTheModeOfTheKind() {
        QFETCH(QString, source);
        QFETCH(QString, as);
        QFETCH(bool, startInGrades);
        QFETCH(int, mode);
        const QString path = copy(source, as);
        MainWindow w;
        if (startInGrades)
            w.commandGradesMode();
        // Relative to the current folder, as a shell hands it over.
        QDir::setCurrent(dir.path());
        // Passes the bare name and not path, so the window itself has to resolve it against the
        // current folder. That folder belongs to the whole process and stays changed for later
        // tests.
        w.openFromCommandLine(as);
        QCOMPARE(int(w.session().activeMode), mode);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for ") + as);
        // The title shows the name as given, but the save path must be absolute: a relative one
        // would point elsewhere as soon as the current folder changed.
        QCOMPARE(w.session().documentSavePath(), QFileInfo(path).absoluteFilePath());
        QVERIFY(!w.isBusy());
        // File items are addressed by their position in the menu: 2 is Save and 1 is Open. Open is
        // disabled while a document is open, so both together show that the window entered its
        // document-open state.
        QVERIFY(w.fileItem(2)->isEnabled());
        QVERIFY(!w.fileItem(1)->isEnabled());
        QVERIFY(!w.session().hasUnsavedChanges());
        // Looks at the content as well as the mode: two students, or some plan text, shows that
        // the file was really read as its kind and not merely that the mode changed.
        if (mode == Session::Grades) {
            QVERIFY(w.screens().find<EditGridScreen>());
            QCOMPARE(w.session().book().studentCount, 2);
            QVERIFY(w.toolbarButton(13)->isChecked());
        } else {
            QVERIFY(w.screens().find<LessonEditorScreen>());
            QVERIFY(!w.session().plan().planTexts.join(QString()).isEmpty());
            QVERIFY(w.toolbarButton(12)->isChecked());
        }
    }

    // "mentions" is a part of the message that names the cause. Rows that give QString() check
    // only the fixed beginning, since every string contains the null string.
    void commandLineFailureLeavesAUsableWindow_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("as");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("class ends early") << fixture("broken-short.grd") << "broken.grd"
                                          << "ends too early";
        QTest::newRow("missing file") << QString() << "missing.grd"
                                      << "missing.grd";
        QTest::newRow("plan named as a class") << fixture("week-multiline.pln") << "plan.grd" << QString();
        QTest::newRow("class under another extension")
            << fixture("two-students.grd") << "class.txt" << QString();
    }
    void commandLineFailureLeavesAUsableWindow() {
        QFETCH(QString, source);
        QFETCH(QString, as);
        QFETCH(QString, mentions);
        // A row without a source copies nothing, so the path names a file that does not exist.
        const QString path = source.isEmpty() ? dir.filePath(as) : copy(source, as);
        MainWindow w;
        // The answer is arranged before the open because a modal box holds up the call that shows
        // it; afterwards there would be no chance to press Ok.
        auto box = answerMessageBox(QMessageBox::Ok);
        w.openFromCommandLine(path);
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("Error!"));
        QVERIFY2(box->text.startsWith(QStringLiteral("Unable to OPEN this file. ")), qPrintable(box->text));
        QVERIFY2(box->text.contains(mentions), qPrintable(box->text));
        // A failed open must leave nothing half open: the plain title, Save disabled, no active
        // screen and the busy state ended.
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        QVERIFY(!w.isBusy());
        QVERIFY(!w.fileItem(2)->isEnabled());
        QVERIFY(w.screens().active() == nullptr);

        // The window goes on as after a failed Open: the next file opens.
        w.openFromCommandLine(copy(fixture("two-students.grd"), "good.grd"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for good.grd"));
        QCOMPARE(w.session().book().studentCount, 2);
    }

    void exportWritesTheClassTable() {
        const QString path = copy(QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd"), "science.grd");
        MainWindow w;
        // The menu item exists from the start and is merely disabled until a class is open.
        QVERIFY(w.exportItem());
        QVERIFY(!w.exportItem()->isEnabled());
        w.openFromCommandLine(path);
        QVERIFY(w.exportItem()->isEnabled());
        // Typed without an extension, so the export has to add it: "science" must become
        // science.csv.
        const QString out = dir.filePath(QStringLiteral("science"));
        // An earlier table would bring up the "Replace?" question, for which no answer is arranged
        // here, and could also be mistaken for the new one.
        QFile::remove(out + QStringLiteral(".csv"));
        auto chooser = answerFileDialog(out);
        auto options = ExportTestHelp::answerExportOptions(ExportOptions()); // the table as before
        w.exportItem()->trigger();
        QVERIFY(options->seen);
        QVERIFY(chooser->seen);
        QCOMPARE(chooser->title, QStringLiteral("Export"));
        QCOMPARE(chooser->nameFilters, QStringList{QStringLiteral("CSV files (*.csv)")});
        QCOMPARE(chooser->acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("Saved to ") + QDir::toNativeSeparators(out + QStringLiteral(".csv")));

        // Read back field by field: the names, every grade under its heading, an average per student.
        const Gradebook& book = w.session().book();
        const QList<QStringList> rows = readCsv(QString::fromUtf8(fileBytes(out + QStringLiteral(".csv"))));
        // One heading row and one row per student, so student s, counted from 0, is found in
        // rows[s + 1].
        QCOMPARE(rows.size(), book.studentCount + 1);
        const QStringList heading = rows[0];
        QCOMPARE(heading.first(), QStringLiteral("Student"));
        QCOMPARE(heading.last(), QStringLiteral("Grand average"));
        int gradesCompared = 0;
        for (int s = 0; s < book.studentCount; ++s) {
            QCOMPARE(rows[s + 1].size(), heading.size());
            QCOMPARE(rows[s + 1][0], book.studentNames[s]);
            QVERIFY(!rows[s + 1].last().isEmpty());
            // Categories and grade numbers count from 1 while students count from 0, and grades()
            // takes the grade number first, then the category, then the student.
            for (int c = 1; c <= Gradebook::CategoryCount; ++c)
                for (int g = 1; g <= book.gradeCountBound(c); ++g) {
                    // The column is looked up by its heading and not by a computed position. The
                    // heading is the category's fixed name, a space and the grade number, so grade
                    // 2 of a category ends in " 2".
                    const QString head =
                        QStringLiteral("%1 %2").arg(Gradebook::fixedCategoryNames().value(c)).arg(g);
                    const qsizetype column = heading.indexOf(head);
                    // indexOf gives -1 for a heading that is not there, and column 0 holds the
                    // student names, so only a result above 0 is a grade column.
                    QVERIFY2(column > 0, qPrintable(head));
                    QCOMPARE(rows[s + 1][column], book.grades(g, c, s).display());
                    ++gradesCompared;
                }
        }
        // Without this, a class with no grades would skip the inner loops and the comparison would
        // pass having compared nothing.
        QVERIFY(gradesCompared > 0);
        QVERIFY(!w.session().hasUnsavedChanges());
    }

    // Export belongs to the open class and not to the Edit Grid, so it must work the same after a
    // click on another tab.
    void exportWorksOnTheGradeReportScreen() {
        MainWindow w;
        w.openFromCommandLine(copy(fixture("two-students.grd"), "report.grd"));
        QTest::mouseClick(w.gradeTabs().caption(GradeTabStrip::GradeReport), Qt::LeftButton);
        QVERIFY(w.screens().find<GradeReportScreen>());
        QVERIFY(w.exportItem()->isEnabled());
        const QString out = dir.filePath(QStringLiteral("from-report.csv"));
        QFile::remove(out);
        auto chooser = answerFileDialog(out);
        auto options = ExportTestHelp::answerExportOptions(ExportOptions()); // the table as before
        w.exportItem()->trigger();
        QVERIFY(options->seen);
        QVERIFY(chooser->seen);
        // The name already ended in .csv here, so the file must exist under exactly that name,
        // with no second extension added.
        QVERIFY(QFile::exists(out));
        QVERIFY(fileBytes(out).startsWith("Student,"));
    }

    // Walks one window through its states: grades mode with nothing open, an open plan, an open
    // class, and closed again. Only the open class enables the item. The plan is closed before the
    // class is opened, as one window holds one document at a time.
    void exportIsOfferedOnlyForAnOpenClass() {
        MainWindow w;
        w.commandGradesMode();
        QVERIFY(!w.exportItem()->isEnabled());
        w.commandLessonsMode();
        w.openFromCommandLine(copy(fixture("week-multiline.pln"), "week.pln"));
        QVERIFY(!w.exportItem()->isEnabled());
        w.commandClose();
        w.openFromCommandLine(copy(fixture("two-students.grd"), "class.grd"));
        QVERIFY(w.exportItem()->isEnabled());
        w.commandClose();
        QVERIFY(!w.exportItem()->isEnabled());
    }

    void exportFailureIsReported() {
        MainWindow w;
        w.openFromCommandLine(copy(fixture("two-students.grd"), "class.grd"));
        const QString out = dir.filePath(QStringLiteral("out.csv"));
        auto chooser = answerFileDialog(out);
        auto box = answerMessageBox(QMessageBox::Ok);
        {
            // The inner block keeps the limit's lifetime to the export alone, so the checks after
            // it run once the object is gone.
            FileSizeLimit full(0); // a full disk: nothing can be written
            // If the limit could not be put in place, the test stops here instead of blaming the
            // export for succeeding.
            QVERIFY(full.isActive());
            auto options = ExportTestHelp::answerExportOptions(ExportOptions()); // the table as before
            w.exportItem()->trigger();
            QVERIFY(options->seen);
        }
        QVERIFY(chooser->seen);
        QVERIFY(box->seen);
        QVERIFY2(box->text.startsWith(QStringLiteral("Unable to SAVE this file. File too large")),
                 qPrintable(box->text));
        // A failed export must not leave an empty or partial table under the chosen name.
        QVERIFY(!QFile::exists(out));
        QVERIFY(!w.isBusy());
    }

    // The rows cover different grounds for refusal: the same file as the open class, also when
    // reached through a link; a name that belongs to a document; a neutral name whose content is a
    // class; and a target that is not a regular file.
    void exportRefusesTheClassOtherDocumentsAndPipes_data() {
        QTest::addColumn<QString>("typed"); // the name typed into the chooser
        QTest::addColumn<QString>("reason");
        QTest::newRow("the open class's own file") << "class.grd"
                                                   << "is the class being exported";
        QTest::newRow("a link to the open class") << "link.csv"
                                                  << "is the class being exported";
        QTest::newRow("a lesson plan") << "week.pln"
                                       << "is named as a class, lesson plan or backup";
        QTest::newRow("a class backup") << "class.bup"
                                        << "is named as a class, lesson plan or backup";
        QTest::newRow("a class under another name") << "copy.txt"
                                                    << "holds a class";
        QTest::newRow("a pipe") << "pipe.csv"
                                << "is a pipe, not a file";
    }
    // Refused with the reason before "Replace?" is asked; the class on disk, the target and the unsaved
    // edit stay as they were, so Close still asks.
    void exportRefusesTheClassOtherDocumentsAndPipes() {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("class.grd"));
        QVERIFY(QFile::copy(fixture("two-students.grd"), path));
        // QFile::copy carries the source's permissions over, so a read-only fixture would give a
        // read-only class. Making it writable ensures that the file's own permissions cannot be
        // what protects it from the export.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::link(path, folder.filePath(QStringLiteral("link.csv"))));
        QVERIFY(QFile::copy(fixture("week-multiline.pln"), folder.filePath(QStringLiteral("week.pln"))));
        QVERIFY(QFile::copy(fixture("two-students.grd"), folder.filePath(QStringLiteral("class.bup"))));
        QVERIFY(QFile::copy(fixture("two-students.grd"), folder.filePath(QStringLiteral("copy.txt"))));
        // mkfifo is a plain C call that needs the path in the file system's encoding, and it
        // returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.csv"))).constData(), 0600),
                 0);
        const QString target = folder.filePath(typed);
        const QByteArray classBefore = fileBytes(path);
        // Only regular files are read: reading a pipe that nobody writes to would block the test.
        // isFile() follows links, so link.csv yields the bytes of the class. Of all the targets,
        // just the pipe gets an empty array, which the checks below use to tell it apart.
        const QByteArray targetBefore = QFileInfo(target).isFile() ? fileBytes(target) : QByteArray();

        MainWindow w;
        w.openFromCommandLine(path);
        // The edit exists only in memory, so the session and the disk differ. If the export saved
        // the class by mistake, the byte comparison with classBefore would show it.
        replaceClass(w.session(), [](Gradebook& b) { b.studentNames[0] = QStringLiteral("Edited, Name"); });
        markEdited(w.session());
        auto chooser = answerFileDialog(target);
        // Yes is arranged so that a wrongly asked "Replace?" would not be what stops the export.
        // That the box offers only Ok then shows it was the refusal and not the question.
        auto box = answerMessageBox(QMessageBox::Yes);
        auto options = ExportTestHelp::answerExportOptions(ExportOptions()); // the table as before
        w.exportItem()->trigger();
        QVERIFY(options->seen);
        QVERIFY(chooser->seen);
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("Error!"));
        QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(box->text.startsWith(QStringLiteral("Unable to SAVE this file. ") +
                                      QDir::toNativeSeparators(target) + u' ' + reason),
                 qPrintable(box->text));
        QCOMPARE(fileBytes(path), classBefore);
        // Files must still be regular files, and the pipe must still not be one; a replaced pipe
        // would turn isFile() true while targetBefore is empty.
        QCOMPARE(QFileInfo(target).isFile(), !targetBefore.isEmpty());
        if (!targetBefore.isEmpty())
            QCOMPARE(fileBytes(target), targetBefore);
        // The bytes read through the link would look the same if a regular file with equal content
        // had taken its place, so the link itself is checked too.
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("link.csv"))).isSymLink());
        QVERIFY(w.session().hasUnsavedChanges());
        QVERIFY(!w.isBusy());
        auto closeBox = answerMessageBox(QMessageBox::Cancel);
        w.commandClose();
        QVERIFY(closeBox->seen); // the edit is still there to be saved
        // Clears the unsaved state so that nothing is left to ask about when the window goes away.
        w.session().markSaved();
    }

    void exportAsksBeforeReplacingAnEarlierTable() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("class.grd"));
        QVERIFY(QFile::copy(fixture("two-students.grd"), path));
        const QString out = folder.filePath(QStringLiteral("class.csv"));
        {
            // The block ends the QFile's life, which flushes and closes it before the window looks
            // at the file.
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier\r\n");
        }
        MainWindow w;
        w.openFromCommandLine(path);
        // No has to come first: it must leave "earlier" in place, which the second round then
        // replaces. After a Yes the file would already start with "Student," and a No could no
        // longer be told from it.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            auto chooser = answerFileDialog(out);
            auto box = answerMessageBox(answer);
            auto options = ExportTestHelp::answerExportOptions(ExportOptions()); // the table as before
            w.exportItem()->trigger();
            QVERIFY(options->seen);
            QVERIFY(chooser->seen);
            QVERIFY(box->seen);
            QCOMPARE(box->title, QStringLiteral("Export"));
            QCOMPARE(box->text, QStringLiteral("class.csv already exists.\nDo you want to replace it?"));
            // With No as the default, pressing Enter without reading keeps the earlier table.
            QCOMPARE(box->defaultButton, QMessageBox::No);
            QCOMPARE(fileBytes(out).startsWith("Student,"), answer == QMessageBox::Yes);
        }
    }

    void savesNameTheFullPath() {
        const QString path = copy(fixture("two-students.grd"), "class.grd");
        MainWindow w;
        w.openFromCommandLine(path);
        w.commandSave();
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("Saved to ") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        // The chooser returns "copy" without an extension, and the message must show the name
        // actually written, copy.grd.
        auto chooser = answerFileDialog(dir.filePath(QStringLiteral("copy")));
        w.commandSaveAs();
        QVERIFY(chooser->seen);
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("Saved to ") +
                     QDir::toNativeSeparators(dir.filePath(QStringLiteral("copy.grd"))));
        // Calls the announcement directly, so only the wording is tested; this test writes no
        // class.bup.
        w.announceSaved(dir.filePath(QStringLiteral("class.bup")));
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("Saved to ") +
                     QDir::toNativeSeparators(dir.filePath(QStringLiteral("class.bup"))));
    }

    void aPdfPrintoutOpensWhenItsNoteIsClicked() {
        const QString pdf = dir.filePath(QStringLiteral("week.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();
        UrlCatcher catcher;
        // Sends file URLs to the catcher instead of the desktop, so the click starts no real
        // viewer and can be checked.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        MainWindow w;
        QStatusBar* bar = w.statusBar();

        // The signal is emitted by hand, so nothing is printed. Its one argument is either a
        // printer's name or the path of a PDF, and the window has to tell them apart: a printer's
        // name gives a note that does nothing when clicked.
        emit w.printer().documentFinished(QStringLiteral("Office Printer"));
        QCOMPARE(bar->currentMessage(), QStringLiteral("Printout sent to Office Printer"));
        QTest::mouseClick(bar, Qt::LeftButton);
        QVERIFY(catcher.urls.isEmpty());

        emit w.printer().documentFinished(pdf);
        QVERIFY2(bar->currentMessage().contains(QDir::toNativeSeparators(pdf)),
                 qPrintable(bar->currentMessage()));
        QTest::mouseClick(bar, Qt::LeftButton);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});

        // Another note takes the click away.
        w.announceSaved(dir.filePath(QStringLiteral("class.grd")));
        QTest::mouseClick(bar, Qt::LeftButton);
        // Still the one URL from the click before, so the new note has dropped the link to the
        // PDF.
        QCOMPARE(catcher.urls.size(), 1);
        // The handler is removed while catcher still exists; it is a local object, and a later
        // file URL must not be sent to it once it is gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void standardKeysActAsTheirMenuItems_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("common");
        QTest::addColumn<bool>("documentOpen");
        QTest::addColumn<bool>("enabled");
        // The number is the item's position in the File menu, and the last entry is the key
        // expected on every platform, whatever the platform's own binding is.
        const std::tuple<const char*, int, QKeySequence::StandardKey, const char*> items[] = {
            {"New", 0, QKeySequence::New, "Ctrl+N"},     {"Open", 1, QKeySequence::Open, "Ctrl+O"},
            {"Save", 2, QKeySequence::Save, "Ctrl+S"},   {"Save As", 3, QKeySequence::SaveAs, "Ctrl+Shift+S"},
            {"Print", 5, QKeySequence::Print, "Ctrl+P"}, {"Close", 10, QKeySequence::Close, "Ctrl+W"},
            {"Exit", 11, QKeySequence::Quit, "Ctrl+Q"}};
        for (const auto& [name, item, key, common] : items) {
            // Save, Save As, Print and Close need a document, New and Open need there to be none,
            // and Exit works in both cases. Seven items in two states give 14 rows.
            const bool withDocument = item == 2 || item == 3 || item == 5 || item == 10 || item == 11;
            const bool withoutDocument = item == 0 || item == 1 || item == 11;
            QTest::addRow("%s, no document", name) << item << int(key) << common << false << withoutDocument;
            QTest::addRow("%s, plan open", name) << item << int(key) << common << true << withDocument;
        }
    }
    void standardKeysActAsTheirMenuItems() {
        QFETCH(int, item);
        QFETCH(int, key);
        QFETCH(QString, common);
        QFETCH(bool, documentOpen);
        QFETCH(bool, enabled);
        const auto standard = static_cast<QKeySequence::StandardKey>(key);
        MainWindow w;
        if (documentOpen)
            w.openFromCommandLine(copy(fixture("week-multiline.pln"), "keys.pln"));
        QAction* action = w.fileItem(item);
        // The platform's own keys, and the common one wherever the platform has none (as in the menu).
        for (const QKeySequence& binding : QKeySequence::keyBindings(standard))
            QVERIFY2(action->shortcuts().contains(binding), qPrintable(binding.toString()));
        QVERIFY2(action->shortcuts().contains(QKeySequence(common)), qPrintable(common));
        QCOMPARE(action->isEnabled(), enabled);

        // Counts how often the key reaches the action. A disabled action ignores its shortcut, so
        // those rows expect 0.
        QSignalSpy triggered(action, &QAction::triggered);
        std::shared_ptr<SeenChooser> chooser;
        // A chooser is awaited only where one will appear; for the other rows the pointer stays
        // null and the check below is skipped.
        if (enabled && (item == 1 || item == 3))
            chooser = answerFileDialog(QString()); // Open and Save As: cancel the chooser
        w.activateWindow();
        // Shortcuts act only in the active window, so a key sent too early would be lost and the
        // count would be 0.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keySequence(&w, QKeySequence(common));
        QCOMPARE(triggered.count(), enabled ? 1 : 0);
        if (chooser)
            QVERIFY(chooser->seen);
        if (enabled && item == 10)
            QCOMPARE(w.windowTitle(), QStringLiteral("Quillory")); // Close closed the plan
        if (enabled && item == 11)
            QVERIFY(!w.isVisible()); // Exit closed the window
        // Windows that the command brought up would otherwise stay open into the next row and
        // could take the activation from its main window.
        closeOthers(&w);
    }
};

QTEST_MAIN(TestDesktopUse)
#include "tst_desktopuse.moc"
