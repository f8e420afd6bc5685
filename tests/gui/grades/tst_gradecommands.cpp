/*
 * Drives the file commands of grades mode (Open, Save, Save As, Close and Print) through a real
 * MainWindow and checks what the user sees against what is on disk. A command blocks while its
 * dialog is up, so each test sets its answerers first, then runs the command, then reads from the
 * returned object what the dialog showed. Test files are copies made in temporary folders, and
 * their bytes are compared before and after. A refused Open must leave the window empty and the
 * file as it was; a failed Save must leave the old file whole and the edit unsaved.
 */
#include "core/grades/gradefile.h"
#include "filesizelimit.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/documentfixture.h"
#include "gui/platform/filechooser.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Fixtures;
using namespace TestUtil;

// The copies made by copyFixture() share the one folder dir for the whole run, while each test
// builds its own MainWindow. Tests that list a folder or save to a second one use a QTemporaryDir
// of their own.
class TestGradeCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Puts a fixture into dir under the name given in as, or under its own name if that is empty,
    // and returns the new path. The old target goes first because QFile::copy() refuses to
    // overwrite, and several tests copy two-students.grd. Since copy() carries the permissions
    // over, they are set afterwards, so that a read-only source still gives a file that can be
    // saved.
    QString copyFixture(const QString& name, const QString& as = QString()) {
        const QString target = dir.filePath(as.isEmpty() ? name : as);
        QFile::remove(target);
        QFile::copy(fixture(name), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    // Opens path through the real chooser in grades mode.
    static void open(MainWindow& w, const QString& path) {
        w.commandGradesMode();
        // The answerer has to be waiting before commandOpen(), which returns only after the
        // chooser has closed.
        auto seen = answerFileDialog(path);
        w.commandOpen();
        QVERIFY(seen->seen);
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        // When initTestCase() fails, QtTest runs none of the tests, so without a folder nothing
        // goes on to fail in a confusing way.
        QVERIFY(dir.isValid());
    }

    // Opens from the toolbar rather than through commandOpen(), and looks at the chooser as well
    // as the result. Once a class is open the Open button goes off and file item 2 comes on, the
    // reverse of the state after a refusal.
    void openShowsTheClass() {
        const QString path = copyFixture(QStringLiteral("two-students.grd"));
        MainWindow w;
        w.commandGradesMode();
        auto seen = answerFileDialog(path);
        w.toolbarButton(3)->trigger();
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Open"));
        QCOMPARE(seen->nameFilters, QStringList{QStringLiteral("grade files (*.grd)")});
        QCOMPARE(seen->typedName, QStringLiteral("*.grd"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for two-students.grd"));
        QCOMPARE(w.session().documentFileName, QStringLiteral("two-students.grd"));
        QCOMPARE(w.session().book().studentCount, 2);
        QCOMPARE(w.session().book().studentNames[0], QStringLiteral("Student A"));
        QVERIFY(w.fileItem(2)->isEnabled());
        QVERIFY(!w.toolbarButton(3)->isEnabled());
        QVERIFY(!w.isBusy());
        QVERIFY(!w.session().hasUnsavedChanges());
        // Opening a class makes its folder the current one. saveWritesTheOpenFileInItsOwnFolder()
        // checks that Save does not depend on this.
        QCOMPARE(QDir::currentPath(), QFileInfo(path).absolutePath());
    }

    // Each row gives a file name and a piece of the message that must be shown for it. The pipe
    // and the link to /dev/zero are made by the test itself.
    void brokenFilesFailCleanly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("last grade missing")
            << QStringLiteral("broken-short.grd") << QStringLiteral("ends too early");
        QTest::newRow("46 students") << QStringLiteral("broken-46-students.grd")
                                     << QStringLiteral("student count");
        QTest::newRow("file does not exist")
            << QStringLiteral("no-such-class.grd") << QStringLiteral("no-such-class.grd");
        // 1e400 lies beyond the largest double, about 1.8e308, so it is reported as no number at
        // all. Compare weight 1e308 in unreadableClassesSayWhy_data(), which a double can hold and
        // which is refused by a limit instead.
        QTest::newRow("grade count 1e400")
            << QStringLiteral("broken-count-1e400.grd") << QStringLiteral("\"1e400\", which is not a number");
        QTest::newRow("lesson plan") << QStringLiteral("week-multiline.pln")
                                     << QStringLiteral("is a lesson plan file; it opens in lessons mode");
        QTest::newRow("pipe") << QStringLiteral("pipe.grd") << QStringLiteral("is a pipe, not a file");
        QTest::newRow("link to /dev/zero")
            << QStringLiteral("zero.grd") << QStringLiteral("is a device, not a file");
    }
    void brokenFilesFailCleanly() {
        QFETCH(QString, name);
        QFETCH(QString, mentions);
        // A name without a fixture stays a plain path in dir: either nothing is there, or it is
        // the pipe or link made just below.
        const QString path = QFile::exists(fixture(name)) ? copyFixture(name) : dir.filePath(name);
        // Both calls run for every row. From the second row on the names are taken, the calls
        // fail, and the first pipe and link go on being used.
        mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.grd"))).constData(), 0600);
        QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.grd")));
        // QFileInfo follows the link, so zero.grd counts as a device and not as a file; reading
        // /dev/zero would never come to an end.
        const bool isFile = QFileInfo(path).isFile(); // reading the pipe here would wait for ever
        const QByteArray before = isFile ? fileBytes(path) : QByteArray();
        MainWindow w;
        w.commandGradesMode();
        auto chooser = answerFileDialog(path);
        // Two answerers wait together: the chooser's is used first, then the box's when reading
        // the chosen file fails, all within the one commandOpen() call.
        auto box = answerMessageBox(QMessageBox::Ok);
        w.commandOpen();
        QVERIFY(chooser->seen);
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("Error!"));
        QVERIFY2(box->text.startsWith(QStringLiteral("Unable to OPEN this file. ")), qPrintable(box->text));
        QVERIFY2(box->text.contains(mentions), qPrintable(box->text));
        QCOMPARE(box->icon, QMessageBox::NoIcon);
        QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // A refused file leaves nothing half loaded: no class, no students, the plain title, and
        // Open still usable for another try.
        QVERIFY(!w.session().book().isFullShape());
        QCOMPARE(w.session().book().studentCount, 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        QVERIFY(w.toolbarButton(3)->isEnabled());
        QVERIFY(!w.fileItem(2)->isEnabled());
        QVERIFY(!w.isBusy());
        QCOMPARE(w.session().documentFileName, name); // the chosen name is kept
        if (isFile)
            QCOMPARE(fileBytes(path), before);
    }

    // A plan is known by its content, not only its name: in grades mode it is refused with the mode that
    // opens it, whatever it is called, and the file is left as it was.
    void plansAreRefusedWhateverTheirName_data() {
        // The source is the fixture to copy, savedAs the name it gets in dir. None of the names
        // ends in .pln, so only the content can give the plan away.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("savedAs");
        // True opens with openFromCommandLine(), false through the chooser; both ways must give
        // the same refusal.
        QTest::addColumn<bool>("commandLine");
        QTest::newRow("week, Open") << "week-multiline.pln"
                                    << "week" << false;
        QTest::newRow("week.txt, quillory FILE") << "week-multiline.pln"
                                                 << "week.txt" << true;
        QTest::newRow("plan backup renamed .bup, Open") << "week-with-extra.pln"
                                                        << "week.bup" << false;
    }
    void plansAreRefusedWhateverTheirName() {
        QFETCH(QString, source);
        QFETCH(QString, savedAs);
        QFETCH(bool, commandLine);
        const QString path = copyFixture(source, savedAs);
        const QByteArray before = fileBytes(path);
        MainWindow w;
        w.commandGradesMode();
        // Only the box is awaited at this point, because the command-line way shows no chooser. A
        // chooser answerer set here would be left waiting in that case.
        auto box = answerMessageBox(QMessageBox::Ok);
        if (commandLine) {
            w.openFromCommandLine(path);
        } else {
            auto chooser = answerFileDialog(path);
            w.commandOpen();
            QVERIFY(chooser->seen);
        }
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("Error!"));
        QCOMPARE(box->text, QStringLiteral("Unable to OPEN this file. %1 is a lesson plan file; it opens in "
                                           "lessons mode, not as a class.")
                                .arg(savedAs));
        // The message names lessons mode, but the program does not switch to it by itself.
        QCOMPARE(int(w.session().activeMode), int(Session::Grades));
        QVERIFY(!w.session().book().isFullShape());
        QVERIFY(!w.fileItem(2)->isEnabled());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        QCOMPARE(fileBytes(path), before);
    }

    // Classes a text editor saved in another encoding, or with a number the file cannot keep, are refused
    // with a message that says what is wrong, and left as they were.
    void unreadableClassesSayWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-16 with its mark")
            << "utf16le-mark.grd"
            << "Unable to OPEN this file. The file is saved as UTF-16 (little-endian, with a byte-order "
               "mark); save it as plain text (Windows-1252, or UTF-8 with a byte-order mark) in the program "
               "that wrote it, then open it again.";
        QTest::newRow("half a UTF-8 mark")
            << "half-utf8-mark.grd"
            << "Unable to OPEN this file. The file begins with the bytes EF BB, two of the three bytes that "
               "mark UTF-8 text (EF BB BF); it is damaged or half converted. Save it as plain text "
               "(Windows-1252, or UTF-8 with a byte-order mark) in a text editor, then open it again.";
        // 1e308 is a valid double but far above the limit of 1000000000000000 (1e15) named in the
        // message, so the text gives the line, the category and the number.
        QTest::newRow("weight 1e308")
            << "weight-1e308.grd"
            << "Unable to OPEN this file. Line 1: the weight of category 1 (Homework) is 1e308, a number too "
               "large to keep: a number in this file must be smaller than 1000000000000000.";
    }
    // Compares the whole message, where brokenFilesFailCleanly() looks only for a part of it, so
    // any change of wording has to be made in the data rows too.
    void unreadableClassesSayWhy() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QString path = copyFixture(name);
        const QByteArray before = fileBytes(path);
        MainWindow w;
        // Set before open(), which brings its own answerer for the chooser but none for the error
        // box that follows.
        auto box = answerMessageBox(QMessageBox::Ok);
        open(w, path);
        QVERIFY(box->seen);
        QCOMPARE(box->text, text);
        QVERIFY(!w.session().book().isFullShape());
        QVERIFY(!w.fileItem(2)->isEnabled());
        QCOMPARE(fileBytes(path), before);
    }

    // With a limit of 0 not even the first byte can be written. With 20000 the larger class gets
    // part of its data out before the write fails, so a half-written file must not take the old
    // one's place.
    void saveOnAFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("nothing written at all") << QStringLiteral("two-students.grd") << qint64(0);
        QTest::newRow("failure after the first buffer")
            << QStringLiteral("largest-class.grd") << qint64(20000);
    }
    void saveOnAFullDiskKeepsTheOldFile() {
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        // A folder of its own, because the list of files compared further down would otherwise
        // include what other tests left in dir.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("full.grd"));
        QVERIFY(QFile::copy(fixture(name), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = fileBytes(path);
        MainWindow w;
        open(w, path);
        replaceClass(w.session(), [](Gradebook& b) { b.studentNames[0] = QStringLiteral("Student Alpha"); });
        markEdited(w.session());

        // Set only after the class is open and edited, so that Save alone meets the limit. The
        // check of isActive() keeps the test from going on without one.
        FileSizeLimit full(static_cast<rlim_t>(limit));
        QVERIFY(full.isActive());
        // A file-size limit holds for the whole process, so it could also cut off a test log that
        // goes to a file. It is therefore lifted by the box's answerer, and again after Save in
        // case no box came.
        auto box = answerMessageBox(QMessageBox::Ok, [&full] { full.lift(); });
        w.commandSave();
        full.lift();
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("Error!"));
        // The limit stands in for a full disk, so the reason shown is the system's text for EFBIG,
        // followed by the path in brackets.
        QCOMPARE(box->text, QStringLiteral("Unable to SAVE this file. ") +
                                QString::fromLocal8Bit(strerror(EFBIG)) + QStringLiteral(" (") +
                                QDir::toNativeSeparators(path) + u')');
        QVERIFY(w.session().hasUnsavedChanges());
        QCOMPARE(fileBytes(path), before);
        // No temporary file is left; beside the class only its lock, while it is open.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{".full.grd.lock", "full.grd"}));
        QVERIFY(!w.isBusy());

        // With room again the same Save succeeds.
        w.commandSave();
        // Nothing was edited again since the failure, so the new name in the file shows that the
        // failed Save kept the edit in memory.
        QVERIFY(!w.session().hasUnsavedChanges());
        QVERIFY(fileBytes(path).contains("\"Student Alpha\""));
    }

    // The mark comes directly before the first weight. Were it read as part of that field,
    // weights[1] would not be 40. After Save the file must match two-students.grd byte for byte.
    void utf8MarkedClassKeepsItsFirstWeightThroughASave() {
        const QString path = copyFixture(QStringLiteral("utf8-mark.grd"), QStringLiteral("edited.grd"));
        MainWindow w;
        open(w, path);
        QCOMPARE(w.session().book().weights[1], ValueCell(QStringLiteral("40")));
        w.commandSave();
        QCOMPARE(fileBytes(path), fileBytes(fixture(QStringLiteral("two-students.grd"))));
    }

    // An empty path makes the answerer cancel the chooser. No answerer is set for a message box,
    // since cancelling must not bring one up.
    void cancelledOpenShowsNothing() {
        MainWindow w;
        w.commandGradesMode();
        auto chooser = answerFileDialog(QString());
        w.commandOpen();
        QVERIFY(chooser->seen);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!w.session().book().isFullShape());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
    }

    // Tells the open file's folder apart from the current folder. Save As to another place moves
    // the current folder there, and the Save after it must still go to the class that was opened.
    void saveWritesTheOpenFileInItsOwnFolder() {
        const QString path = copyFixture(QStringLiteral("two-students.grd"), QStringLiteral("class.grd"));
        MainWindow w;
        open(w, path);
        replaceClass(w.session(), [](Gradebook& b) { b.studentNames[1] = QStringLiteral("Student Beta"); });
        markEdited(w.session());
        // Save As elsewhere makes another folder the current one; Save still writes the open file.
        QTemporaryDir other;
        auto seen = answerFileDialog(other.filePath(QStringLiteral("copy")));
        w.commandSaveAs();
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Save As"));
        QVERIFY(QFile::exists(other.filePath(QStringLiteral("copy.grd"))));
        QCOMPARE(QDir::currentPath(), QFileInfo(other.path()).absoluteFilePath());
        // Save As has written only a copy; the open file still lacks the edit, so it stays unsaved
        // until the Save below.
        QVERIFY(w.session().hasUnsavedChanges());
        w.toolbarButton(4)->trigger();
        QVERIFY(!w.session().hasUnsavedChanges());
        QVERIFY(fileBytes(path).contains("\"Student Beta\""));
        // Had Save used the current folder, class.grd would have turned up here.
        QVERIFY(!QFile::exists(other.filePath(QStringLiteral("class.grd"))));
    }

    // An ending of three letters is kept, even one other than grd, and any other name gets .grd
    // added: plain becomes plain.grd, notes.txt stays, and my.grade becomes my.grade.grd.
    void saveAsExtensionRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << QStringLiteral("plain") << QStringLiteral("plain.grd");
        QTest::newRow("grd") << QStringLiteral("given.grd") << QStringLiteral("given.grd");
        QTest::newRow("other three letters") << QStringLiteral("notes.txt") << QStringLiteral("notes.txt");
        QTest::newRow("four letters") << QStringLiteral("my.grade") << QStringLiteral("my.grade.grd");
    }
    void saveAsExtensionRule() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const QString path = copyFixture(QStringLiteral("two-students.grd"), QStringLiteral("orig.grd"));
        QTemporaryDir target;
        MainWindow w;
        open(w, path);
        // Sets the unsaved state without changing the class, so the written file can be compared
        // with the fixture byte for byte while the check at the end shows that Save As leaves that
        // state alone.
        markEdited(w.session());
        auto seen = answerFileDialog(target.filePath(typed));
        w.fileItem(3)->trigger();
        QVERIFY(seen->seen);
        QCOMPARE(fileBytes(target.filePath(written)), fileBytes(fixture(QStringLiteral("two-students.grd"))));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for orig.grd"));
        QCOMPARE(w.session().documentFileName, QStringLiteral("orig.grd"));
        QVERIFY(w.session().hasUnsavedChanges());
    }

    // The typed name other does not exist, so a check of that name alone would find nothing to ask
    // about. The question must be about other.grd, the name after the extension is added, and No
    // must leave that file as it was.
    void saveAsDoesNotSilentlyReplaceTheExtendedName() {
        const QString path = copyFixture(QStringLiteral("two-students.grd"), QStringLiteral("orig.grd"));
        QTemporaryDir target;
        QFile keep(target.filePath(QStringLiteral("other.grd")));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("precious");
        keep.close();
        MainWindow w;
        open(w, path);
        answerFileDialog(target.filePath(QStringLiteral("other")));
        // A blank SeenBox to begin with, so that the check below fails plainly, and not on a null
        // pointer, if the timer never fires.
        auto question = std::make_shared<SeenBox>();
        // The timer fires once an event loop runs, which is the chooser's inside commandSaveAs().
        // The answer to the question is thus set while the chooser is up and is ready when the
        // question follows.
        QTimer::singleShot(0, [&] { question = answerMessageBox(QMessageBox::No); });
        w.commandSaveAs();
        QVERIFY(question->seen);
        QVERIFY(question->text.contains(QStringLiteral("other.grd already exists")));
        QCOMPARE(fileBytes(target.filePath(QStringLiteral("other.grd"))), QByteArray("precious"));
    }

    // Here the text is the obstacle and not the disk: a name that the file's character set lacks
    // must stop the save before the old file is touched, and not be written with a substitute
    // letter.
    void failedSaveKeepsTheOldFile() {
        const QString path = copyFixture(QStringLiteral("two-students.grd"), QStringLiteral("keep.grd"));
        MainWindow w;
        open(w, path);
        replaceClass(w.session(), [](Gradebook& b) {
            b.studentNames[0] = QStringLiteral("\u0141ukasz");
        }); // not in the file's 8-bit set
        markEdited(w.session());
        auto box = answerMessageBox(QMessageBox::Ok);
        w.commandSave();
        QVERIFY(box->seen);
        QVERIFY(box->text.startsWith(QStringLiteral("Unable to SAVE this file. ")));
        QVERIFY(box->text.contains(QStringLiteral("cannot be stored")));
        QVERIFY(w.session().hasUnsavedChanges());
        QCOMPARE(fileBytes(path), fileBytes(fixture(QStringLiteral("two-students.grd"))));
        QVERIFY(!w.isBusy());
    }

    void saveIntoAFolderThatCannotBeWrittenReports() {
        const QString path = copyFixture(QStringLiteral("two-students.grd"), QStringLiteral("ro.grd"));
        MainWindow w;
        open(w, path);
        // Points the open document at a folder that was never made. Unlike a folder without write
        // permission, this stops the save for root as well.
        w.session().documentFolder = dir.filePath(QStringLiteral("missing-folder"));
        auto box = answerMessageBox(QMessageBox::Ok);
        markEdited(w.session());
        w.commandSave();
        QVERIFY(box->seen);
        QVERIFY(box->text.startsWith(QStringLiteral("Unable to SAVE this file. ")));
        QVERIFY(w.session().hasUnsavedChanges());
    }

    // Yes must save first and only then drop the class: the edit is on disk and the session is
    // empty. Opening the file again in the same window reads the edit back.
    void closeYesSavesThenCloses() {
        const QString path = copyFixture(QStringLiteral("two-students.grd"), QStringLiteral("yes.grd"));
        MainWindow w;
        open(w, path);
        replaceClass(w.session(), [](Gradebook& b) { b.studentNames[0] = QStringLiteral("Student Alpha"); });
        markEdited(w.session());
        auto box = answerMessageBox(QMessageBox::Yes);
        w.commandClose();
        QVERIFY(box->seen);
        QVERIFY(fileBytes(path).contains("\"Student Alpha\""));
        QVERIFY(!w.session().book().isFullShape());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        QVERIFY(!w.gradeTabs().isVisible());
        // The next Open works in the mode that was active before Close.
        QCOMPARE(w.session().activeMode, Session::Grades);
        open(w, path);
        QCOMPARE(w.session().book().studentNames[0], QStringLiteral("Student Alpha"));
    }

    // Print must work the averages out itself. For the second student that is 75 × 0.4 + 100 × 0.6
    // = 30 + 60 = 90.
    void printInGradesModeRecomputesTheAverages() {
        const QString path = copyFixture(QStringLiteral("two-students.grd"));
        MainWindow w;
        open(w, path);
        // Empties the stored averages first; otherwise the values checked below could simply be
        // those read from the file.
        for (int student = 0; student < w.session().book().studentCount; ++student)
            w.session().classDocument().storeAverage(student, ValueCell());
        w.session().averageStyle = 1;
        w.toolbarButton(6)->trigger();
        QCOMPARE(w.session().book().averages[0], ValueCell(QStringLiteral("87")));
        // Student B: homework 75 at 40%, every quiz grade dropped (100) at 60%.
        QCOMPARE(w.session().book().averages[1], ValueCell(QStringLiteral("90")));
    }

    void exampleClassOpens() {
        const QString example = Fixtures::ownCopy(QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd"));
        // Stops here if the copy is missing. Otherwise the error box from Open would come up with
        // no answerer waiting for it.
        QVERIFY(QFile::exists(example));
        MainWindow w;
        open(w, example);
        QCOMPARE(w.session().book().studentCount, 25);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for Period 3 Science.grd"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots in
// order, once for each data row where there are any. The moc file is included below because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestGradeCommands)
#include "tst_gradecommands.moc"
