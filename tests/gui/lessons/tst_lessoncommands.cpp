/*
 * Runs the New, Open, Save and Save As commands of a real MainWindow in lessons mode and checks
 * what they leave behind in the session, in the shown windows and in the files on disk. A typical
 * test makes an empty folder, copies a fixture plan into it, issues the command and then compares.
 * Answers to file choosers and message boxes are set up before the command that raises them, and
 * the record they return is checked once the command is back. The current folder is shared by the
 * whole process and decides where a new plan is first saved, so the order of the folder calls
 * within a test matters.
 */
#include "filesizelimit.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/lessons/customperiodsdialog.h"
#include "gui/lessons/plantextbox.h"
#include "gui/platform/filechooser.h"
#include "lessontesthelp.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

using namespace TestUtil;
using namespace LessonTest;

// Each test builds its own MainWindow, while dir_ lasts for the whole run, so files outlive the
// test that made them. Qt Test calls the private slots as tests, once per row where a slot of the
// same name ending in _data supplies rows; the helpers above the slots section are not run as
// tests.
class TestLessonCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A fresh folder inside the temporary folder, made the current folder.
    QString freshFolder(const QString& name) {
        // The folder is emptied before it is made, because a test with several rows asks for the
        // same name once per row. The Yes row of "existing", for example, must not find the
        // untitled.pln left by the No row. A caller needing two folders makes the one that should
        // be current last.
        const QString path = dir_.filePath(name);
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        QDir::setCurrent(path);
        return path;
    }

    // Returns the path of the copy, which keeps the fixture's own name; tests that need another
    // name rename it afterwards.
    QString copyFixture(const QString& name, const QString& folder) {
        const QString target = QDir(folder).filePath(name);
        // QFile::copy does not overwrite, so a leftover target would make the copy fail and keep
        // its old content.
        QFile::remove(target);
        QFile::copy(fixture(name), target);
        // QFile::copy carries the permissions over too. A fixture from a read-only source tree
        // would give a read-only plan, and tests that save over it would then fail for the wrong
        // reason.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    // A failing QVERIFY returns from this helper only: the test is marked as failed, but the
    // caller goes on with its next line. That is why tests that use the editor pointer often check
    // it again themselves.
    static void verifyDocumentOpen(MainWindow& w) {
        QVERIFY(editor(w));
        QVERIFY(w.fileItem(2)->isEnabled());
        QVERIFY(!w.toolbarButton(2)->isEnabled());
        QVERIFY(!w.toolbarButton(3)->isEnabled());
        QVERIFY(!w.isBusy());
    }

    // Serves cancelled and failed commands alike. The busy check matters most after a failure,
    // where the command leaves by another path than a successful open.
    static void verifyNoDocument(MainWindow& w) {
        QVERIFY(!editor(w));
        QVERIFY(w.toolbarButton(2)->isEnabled());
        QVERIFY(!w.fileItem(2)->isEnabled());
        QVERIFY(!w.isBusy());
        QVERIFY(!w.session().plan().isBlankShape());
    }

private slots:
    // Qt Test runs this once before the other slots, and a failure here skips them. The profile is
    // therefore stored before the first MainWindow is made.
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
    }

    // Goes from New through Ok straight to Save, with no text typed. The folder is empty, so no
    // file of that name exists and Save has no replace question to ask.
    void defaultPlanSavedAtOnceIsNamesAndEmptyTexts() {
        const QString folder = freshFolder(QStringLiteral("default"));
        MainWindow w;
        QVERIFY(newPlan(w, QStringLiteral("week")));
        verifyDocumentOpen(w);
        QCOMPARE(w.session().documentFileName, QStringLiteral("week.pln"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for week.pln"));
        QVERIFY(!w.session().hasUnsavedChanges());
        // Retries while events are processed, because the dialog need not be gone at the moment
        // the Ok click returns.
        QTRY_VERIFY(!shownWindow(QStringLiteral("Form1")));
        for (int p = 0; p < 7; ++p)
            QCOMPARE(editor(w)->periodButton(p)->text(), QStringLiteral("Period %1").arg(p + 1));

        // No folder was chosen anywhere, so the plan goes to the current folder, the one
        // freshFolder set.
        w.commandSave();
        QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("week.pln"))), defaultPlanBytes());
        QCOMPARE(w.session().documentFolder, folder);
    }

    // A new plan named like a plan in the folder of its first Save: that Save asks before replacing it;
    // No leaves the file as it was and the plan open and unsaved, Yes replaces it. Later Saves ask nothing.
    void firstSaveOfANewPlanAsksBeforeReplacing_data() {
        // The answer is the only thing that differs between the rows; the test body branches on it
        // after the checks both share.
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("No") << QMessageBox::No;
        QTest::newRow("Yes") << QMessageBox::Yes;
    }
    void firstSaveOfANewPlanAsksBeforeReplacing() {
        QFETCH(QMessageBox::StandardButton, answer);
        const QString folder = freshFolder(QStringLiteral("existing"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), folder);
        // A New plan with an empty name is called untitled.pln, so the fixture takes that name to
        // stand in the way of the first Save.
        QVERIFY(QFile::rename(path, QDir(folder).filePath(QStringLiteral("untitled.pln"))));
        const QString target = QDir(folder).filePath(QStringLiteral("untitled.pln"));
        const QByteArray before = fileBytes(target);
        // Makes sure the file in the way can be told from a freshly made plan; otherwise unchanged
        // bytes would prove little.
        QVERIFY(before != defaultPlanBytes());
        MainWindow w;
        QVERIFY(newPlan(w, QString()));
        QVERIFY(editor(w));
        // The typed word makes the plan unsaved and later serves as the mark that shows whose
        // content the file holds.
        QTest::keyClicks(editor(w)->findChild<PlanTextBox*>(), QStringLiteral("Fractions"));
        QVERIFY(w.session().hasUnsavedChanges());

        // Stays null in the Yes row, where no second box is expected. In the No row it is filled
        // from inside the question's callback, so the answer to the hint is set up only once the
        // question has come.
        std::shared_ptr<SeenBox> hint;
        auto question = answerMessageBox(answer, [&hint, answer] {
            if (answer == QMessageBox::No)
                hint = answerMessageBox(QMessageBox::Ok);
        });
        w.commandSave();
        QVERIFY(question->seen);
        QCOMPARE(question->text, QStringLiteral("untitled.pln already exists in %1. Replace it?")
                                     .arg(QDir::toNativeSeparators(folder)));
        // No as the default button means that pressing Enter without reading keeps the existing
        // file.
        QCOMPARE(question->defaultButton, QMessageBox::No);
        // After No, the file on disk and the edits in the editor must both survive, and the hint
        // has to name Save As as the way out.
        if (answer == QMessageBox::No) {
            QVERIFY(hint && hint->seen);
            QVERIFY(hint->text.contains(QStringLiteral("Save As")));
            QCOMPARE(fileBytes(target), before);
            QVERIFY(w.session().hasUnsavedChanges());
            QVERIFY(editor(w));
            w.session().markSaved();
            return;
        }
        QVERIFY(!w.session().hasUnsavedChanges());
        QVERIFY(fileBytes(target).contains("Fractions"));
        // Marked edited again so that the second Save has something to write. No answer is set up
        // for it, because the plan's own file may now be replaced without a question.
        markEdited(w.session());
        w.commandSave();
        QVERIFY(!w.session().hasUnsavedChanges());
    }

    void newNamesThePlanFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("empty") << ""
                               << "untitled.pln";
        // An extension that was typed counts as part of the name, so .pln is added even when it is
        // there already.
        QTest::newRow("extension always added") << "week1.pln"
                                                << "week1.pln.pln";
        // The limit applies to the typed name before the extension: 17 letters, a to q, are cut
        // after the 15th, o, and .pln follows.
        QTest::newRow("15 characters at most") << "abcdefghijklmnopq"
                                               << "abcdefghijklmno.pln";
    }
    // Drives the dialog by key clicks instead of through newPlan, so the name passes through the
    // box as typing does. The empty row types nothing at all.
    void newNamesThePlanFile() {
        QFETCH(QString, typed);
        QFETCH(QString, fileName);
        MainWindow w;
        w.commandNew();
        auto* dialog = shownWindow<NewPlanDialog>(QStringLiteral("Form1"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New"));
        QVERIFY(dialog->defaultOption()->isChecked());
        QTest::keyClicks(dialog->nameBox(), typed);
        dialog->okButton()->click();
        QCOMPARE(w.session().documentFileName, fileName);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for ") + fileName);
        verifyDocumentOpen(w);
    }

    // The file name is set by hand first, so the test can tell a cancelled New that leaves the
    // session alone from one that clears or replaces the name.
    void newCancelLeavesNoPlan() {
        MainWindow w;
        w.session().documentFileName = QStringLiteral("before.pln");
        w.commandNew();
        auto* dialog = shownWindow<NewPlanDialog>(QStringLiteral("Form1"));
        QVERIFY(dialog);
        // The key is sent to the name box, where the focus of someone typing a name would be, and
        // has to reach the dialog from there.
        QTest::keyClick(dialog->nameBox(), Qt::Key_Escape);
        QVERIFY(!shownWindow(QStringLiteral("Form1")));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        QCOMPARE(w.session().documentFileName, QStringLiteral("before.pln"));
        verifyNoDocument(w);
    }

    // Choosing custom replaces the New dialog with one that asks for the seven names in turn.
    // Leaving each box empty must give the very bytes of a default plan.
    void customWithEmptyBoxesEqualsDefault() {
        const QString folder = freshFolder(QStringLiteral("custom-empty"));
        MainWindow w;
        QVERIFY(newPlan(w, QStringLiteral("custom"), QStringLiteral("optcustom")));
        auto* custom = shownWindow<CustomPeriodsDialog>(QStringLiteral("form12"));
        QVERIFY(custom);
        QCOMPARE(custom->windowTitle(), QStringLiteral("Custom"));
        QVERIFY(!shownWindow(QStringLiteral("Form1")));
        // The dialog shows the period it is asking for, while namesTaken counts the ones already
        // given, so it runs one behind: Period 3 is shown with 2 names taken. The editor may
        // appear only after the seventh Ok.
        for (int p = 1; p <= 7; ++p) {
            QCOMPARE(custom->periodLabel()->text(), QStringLiteral("Period %1").arg(p));
            QCOMPARE(custom->namesTaken, p - 1);
            QVERIFY(!editor(w));
            custom->okButton()->click();
        }
        verifyDocumentOpen(w);
        QTRY_VERIFY(!shownWindow(QStringLiteral("form12")));
        w.commandSave();
        QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("custom.pln"))), defaultPlanBytes());
    }

    // Return works as Ok for each name. The test does not clear the box between names, so the
    // result also shows that each period starts with an empty one.
    void customTakesTypedNames() {
        MainWindow w;
        QVERIFY(newPlan(w, QStringLiteral("typed"), QStringLiteral("optcustom")));
        auto* custom = shownWindow<CustomPeriodsDialog>(QStringLiteral("form12"));
        QVERIFY(custom);
        // Three of the seven are changed on the way: the quotation marks are dropped from the
        // second, the third is cut to ten characters, "Science an", and the empty fourth becomes
        // Period 4.
        const QStringList typed{"Math", "Read \"B\"", "Science and more", "", "Art", "Music", "Gym"};
        for (const QString& name : typed) {
            QTest::keyClicks(custom->nameBox(), name);
            QTest::keyClick(custom->nameBox(), Qt::Key_Return);
        }
        verifyDocumentOpen(w);
        QCOMPARE(w.session().plan().periodNames,
                 QStringList({"Math", "Read B", "Science an", "Period 4", "Art", "Music", "Gym"}));
        QCOMPARE(editor(w)->periodButton(2)->text(), QStringLiteral("Science an"));
    }

    // Cancel after three names goes back one step, to the New dialog with its name and option as
    // they were, and not out of New altogether.
    void customCancelDiscardsTheNames() {
        MainWindow w;
        QVERIFY(newPlan(w, QStringLiteral("again"), QStringLiteral("optcustom")));
        auto* custom = shownWindow<CustomPeriodsDialog>(QStringLiteral("form12"));
        QVERIFY(custom);
        for (const char* name : {"One", "Two", "Three"}) {
            QTest::keyClicks(custom->nameBox(), QString::fromLatin1(name));
            custom->okButton()->click();
        }
        custom->cancelButton()->click();
        auto* dialog = shownWindow<NewPlanDialog>(QStringLiteral("Form1"));
        QVERIFY(dialog);
        QCOMPARE(dialog->nameBox()->text(), QStringLiteral("again"));
        QVERIFY(dialog->customOption()->isChecked());
        // The names typed so far live in the dialog and reach the plan only after the seventh, so
        // there is nothing to undo here.
        QVERIFY(!w.session().plan().periodNames.contains(QStringLiteral("One")));
        QVERIFY(!editor(w));

        // Ok again starts the names over.
        dialog->okButton()->click();
        custom = shownWindow<CustomPeriodsDialog>(QStringLiteral("form12"));
        QVERIFY(custom);
        QCOMPARE(custom->namesTaken, 0);
        QCOMPARE(custom->periodLabel()->text(), QStringLiteral("Period 1"));
        for (int p = 0; p < 7; ++p)
            custom->okButton()->click();
        // These two periods were named One and Three in the abandoned round; default names here
        // show that nothing was carried over into the second.
        QCOMPARE(w.session().plan().periodNames.at(0), QStringLiteral("Period 1"));
        QCOMPARE(w.session().plan().periodNames.at(2), QStringLiteral("Period 3"));
    }

    // The current folder is moved away from the source folder before the command. Without that,
    // the Save at the end would land in the same place whichever of the two folders it used.
    void duplicateTakesOnlyThePeriodNames() {
        const QString source = freshFolder(QStringLiteral("duplicate-source"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), source);
        freshFolder(QStringLiteral("duplicate-elsewhere"));
        MainWindow w;
        // Set up before newPlan, because the chooser opens from within the Ok click that newPlan
        // makes.
        auto seen = answerFileDialog(path);
        QVERIFY(newPlan(w, QStringLiteral("copy"), QStringLiteral("optduplicate")));
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Open to extract period list"));
        QCOMPARE(seen->nameFilters, QStringList{QStringLiteral("lesson files (*.pln)")});
        QCOMPARE(seen->typedName, QStringLiteral("*.pln"));
        verifyDocumentOpen(w);
        QCOMPARE(w.session().plan().periodNames.at(0), QStringLiteral("Math"));
        QCOMPARE(editor(w)->periodButton(6)->text(), QStringLiteral("P.E."));
        // A list of 35 empty texts: the source plan holds texts, and none of them may come along
        // with the period names.
        QCOMPARE(w.session().plan().planTexts, QStringList(35));
        QCOMPARE(w.session().documentFileName, QStringLiteral("copy.pln"));

        // The first Save writes into the folder the periods came from.
        w.commandSave();
        QVERIFY(QFile::exists(QDir(source).filePath(QStringLiteral("copy.pln"))));
    }

    // An empty path answers the chooser with Cancel. The dialog newPlan returns must be the very
    // one shown again, with its option still chosen.
    void duplicateCancelShowsTheNewDialogAgain() {
        MainWindow w;
        auto seen = answerFileDialog(QString());
        auto* dialog = newPlan(w, QString(), QStringLiteral("optduplicate"));
        QVERIFY(seen->seen);
        QCOMPARE(shownWindow<NewPlanDialog>(QStringLiteral("Form1")), dialog);
        QCOMPARE(dialog->nameBox()->text(), QStringLiteral("untitled"));
        QVERIFY(dialog->duplicateOption()->isChecked());
        QCOMPARE(dialog->duplicateOutcome(), OpenOutcome::Cancelled);
        // The new name stays in the caption while the New dialog is open, although there is no
        // document yet; Escape in that dialog is what puts the plain caption back.
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for untitled.pln"));
        verifyNoDocument(w);
    }

    // Both answers have to be ready before newPlan, since the chooser and the error message come
    // up one after the other during the same Ok click. The outcome Failed sets this apart from a
    // cancelled chooser, which returns to the dialog without a message.
    void duplicateOfAnUnreadableFileReportsAndShowsTheNewDialogAgain() {
        const QString folder = freshFolder(QStringLiteral("duplicate-short"));
        const QString path = copyFixture(QStringLiteral("short-6-records.pln"), folder);
        MainWindow w;
        auto chooser = answerFileDialog(path);
        auto message = answerMessageBox(QMessageBox::Ok);
        auto* dialog = newPlan(w, QStringLiteral("x"), QStringLiteral("optduplicate"));
        QVERIFY(chooser->seen);
        QVERIFY(message->seen);
        QCOMPARE(message->title, QStringLiteral("Error!"));
        QVERIFY2(
            message->text.startsWith(QStringLiteral("Unable to OPEN this file. The file ends too early")),
            qPrintable(message->text));
        QCOMPARE(message->icon, QMessageBox::NoIcon);
        QCOMPARE(shownWindow<NewPlanDialog>(QStringLiteral("Form1")), dialog);
        QCOMPARE(dialog->duplicateOutcome(), OpenOutcome::Failed);
        verifyNoDocument(w);
    }

    // The file is opened from a folder that is not the current one, so the Save at the end shows
    // that an opened plan remembers where it came from.
    void openShowsThePlanWithItsLineBreaks() {
        const QString folder = freshFolder(QStringLiteral("open"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), folder);
        freshFolder(QStringLiteral("open-elsewhere"));
        MainWindow w;
        auto seen = openPlan(w, path);
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Open"));
        QCOMPARE(seen->typedName, QStringLiteral("*.pln"));
        verifyDocumentOpen(w);
        QVERIFY(!w.gradeTabs().isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for week-multiline.pln"));
        QCOMPARE(w.session().documentFileName, QStringLiteral("week-multiline.pln"));
        QVERIFY(!w.session().hasUnsavedChanges());
        LessonEditorScreen* e = editor(w);
        // The text box separates lines with a bare line feed, while the plan keeps the carriage
        // return and line feed pairs of the file. The same text 23 is checked on both sides of
        // that conversion.
        QCOMPARE(e->textBox(23)->toPlainText(),
                 QStringLiteral("Lab: plant growth\nMeasure, record\nGraph results"));
        QCOMPARE(e->periodCaption(5), QStringLiteral("Art & Music"));
        QCOMPARE(w.session().plan().planTexts.at(23),
                 QStringLiteral("Lab: plant growth\r\nMeasure, record\r\nGraph results"));

        // Saved back unchanged, into the folder it came from.
        QFile::remove(path);
        w.commandSave();
        // The file was removed before the Save, so equal bytes can only come from writing it anew,
        // not from a Save that did nothing.
        QCOMPARE(fileBytes(path), fileBytes(fixture(QStringLiteral("week-multiline.pln"))));
    }

    // The columns are the fixture to copy, the name to give it (empty keeps its own) and how the
    // message must begin. An empty fixture name stands for a file that does not exist.
    void openFailsCleanly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("41 records") << "short-41-records.pln"
                                    << ""
                                    << "Unable to OPEN this file. The file ends too early";
        QTest::newRow("6 records") << "short-6-records.pln"
                                   << ""
                                   << "Unable to OPEN this file. The file ends too early";
        QTest::newRow("missing file") << ""
                                      << ""
                                      << "Unable to OPEN this file. ";
        QTest::newRow("class file")
            << "largest-class.grd"
            << ""
            << "Unable to OPEN this file. largest-class.grd is a class grade file; it "
               "opens in grades mode, not as a lesson plan.";
        QTest::newRow("class backup, capitals")
            << "two-students.grd"
            << "CLASS.BUP"
            << "Unable to OPEN this file. CLASS.BUP is a class grade file";
        QTest::newRow("picture renamed .pln") << "picture.pln"
                                              << ""
                                              << "Unable to OPEN this file. Line 3 holds a NUL byte";
    }
    // However the open fails, there must be one message, no document and an untouched file.
    void openFailsCleanly() {
        QFETCH(QString, name);
        QFETCH(QString, savedAs);
        QFETCH(QString, mentions);
        const QString folder = freshFolder(QStringLiteral("broken"));
        QString path =
            name.isEmpty() ? QDir(folder).filePath(QStringLiteral("nowhere.pln")) : copyFixture(name, folder);
        if (!savedAs.isEmpty()) {
            QVERIFY(QFile::rename(path, QDir(folder).filePath(savedAs)));
            path = QDir(folder).filePath(savedAs);
        }
        const QByteArray before = fileBytes(path);
        MainWindow w;
        auto message = answerMessageBox(QMessageBox::Ok);
        openPlan(w, path);
        QVERIFY(message->seen);
        QCOMPARE(message->title, QStringLiteral("Error!"));
        QVERIFY2(message->text.startsWith(mentions), qPrintable(message->text));
        verifyNoDocument(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
        // The session takes the name of the file that failed to open, although the caption stays
        // plain and there is no document. Code reading documentFileName cannot take it as proof
        // that a plan is open.
        QCOMPARE(w.session().documentFileName, QFileInfo(path).fileName());
        QCOMPARE(fileBytes(path), before);
    }

    // A class is known by its content, not only its name: whatever it is called, and however it reaches
    // lessons mode, it is refused with the mode that opens it, and the file is left as it was.
    void classFilesAreRefusedWhateverTheirName_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("way");
        // QUILLORY_EXAMPLES is a string literal defined outside this source, which lets the
        // compiler join it to the file name.
        const QString science = QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd");
        QTest::newRow("sciclass, Open") << science << "sciclass"
                                        << "open";
        QTest::newRow("sciclass, quillory FILE") << science << "sciclass"
                                                 << "command line";
        QTest::newRow(".txt, Open") << fixture("two-students.grd") << ".txt"
                                    << "open";
        QTest::newRow("science.txt, quillory FILE") << science << "science.txt"
                                                    << "command line";
        QTest::newRow("class backup renamed .lbk, Open") << fixture("largest-class.grd") << "class.lbk"
                                                         << "open";
        QTest::newRow("sciclass, periods of a New plan") << science << "sciclass"
                                                         << "duplicate";
    }
    // The column way picks the route into lessons mode: the Open command, a file named on the
    // command line, or the period names of a New plan. The three have to end in the same message.
    void classFilesAreRefusedWhateverTheirName() {
        QFETCH(QString, source);
        QFETCH(QString, savedAs);
        QFETCH(QString, way);
        const QString folder = freshFolder(QStringLiteral("class-as-plan"));
        const QString path = QDir(folder).filePath(savedAs);
        // Copies directly instead of through copyFixture, because one source is an example outside
        // the fixtures and the copy gets a new name at once.
        QVERIFY(QFile::copy(source, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = fileBytes(path);
        MainWindow w;
        QCOMPARE(int(w.session().activeMode), int(Session::Lessons));
        auto message = answerMessageBox(QMessageBox::Ok);
        if (way == QLatin1String("open")) {
            QVERIFY(openPlan(w, path)->seen);
        } else if (way == QLatin1String("command line")) {
            w.openFromCommandLine(savedAs); // relative to the current folder, as a shell hands it over
        } else {
            auto chooser = answerFileDialog(path);
            auto* dialog = newPlan(w, QStringLiteral("week"), QStringLiteral("optduplicate"));
            QVERIFY(chooser->seen);
            QCOMPARE(dialog->duplicateOutcome(), OpenOutcome::Failed);
        }
        QVERIFY(message->seen);
        QCOMPARE(message->title, QStringLiteral("Error!"));
        QCOMPARE(message->text,
                 QStringLiteral("Unable to OPEN this file. %1 is a class grade file; it opens in "
                                "grades mode, not as a lesson plan.")
                     .arg(savedAs));
        verifyNoDocument(w);
        QCOMPARE(int(w.session().activeMode), int(Session::Lessons));
        // Joining the names gives an empty string only if every one of them is empty, so no part
        // of the class was taken for period names.
        QVERIFY(w.session().plan().periodNames.join(QString()).isEmpty());
        // Nothing was opened that a Save could write back over the class.
        QVERIFY(!w.fileItem(3)->isEnabled());
        QCOMPARE(fileBytes(path), before);
    }

    // A plan file saved in another text encoding is refused with what it is, and left as it was.
    void plansInAnotherEncodingAreRefusedSayingWhatTheyAre_data() {
        // The column what holds only the start of the explanation, so the advice that follows it
        // may be reworded without breaking the test.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("what");
        const QByteArray week = fileBytes(fixture(QStringLiteral("week-multiline.pln")));
        QTest::newRow("UTF-16 BE, no mark")
            << fileBytes(fixture(QStringLiteral("utf16be.pln")))
            << "The file is saved as UTF-16 (big-endian, without a byte-order mark); save it as plain text";
        // Each byte of the week is widened to one character and encoded as two bytes, low byte
        // first. The mark FF FE is put in front by hand.
        QTest::newRow("UTF-16 LE, with its mark")
            << "\xFF\xFE" + QStringEncoder(QStringEncoder::Utf16LE).encode(QString::fromLatin1(week))
            << "The file is saved as UTF-16 (little-endian, with a byte-order mark); save it as plain text";
        // The whole UTF-8 mark is EF BB BF. With the third byte missing, the file is neither a
        // marked plan nor a plain one.
        QTest::newRow("half a UTF-8 mark")
            << "\xEF\xBB" + week << "The file begins with the bytes EF BB, two of the three bytes";
    }
    void plansInAnotherEncodingAreRefusedSayingWhatTheyAre() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, what);
        const QString folder = freshFolder(QStringLiteral("encoding"));
        const QString path = QDir(folder).filePath(QStringLiteral("week.pln"));
        QVERIFY(writeFile(path, bytes));
        MainWindow w;
        auto message = answerMessageBox(QMessageBox::Ok);
        QVERIFY(openPlan(w, path)->seen);
        QVERIFY(message->seen);
        QVERIFY2(message->text.startsWith(QStringLiteral("Unable to OPEN this file. ") + what),
                 qPrintable(message->text));
        verifyNoDocument(w);
        QCOMPARE(fileBytes(path), bytes);
    }

    // The mark is accepted on reading but not written back: the saved file equals
    // week-multiline.pln, not the utf8-mark.pln it was opened from.
    void utf8MarkedPlanOpensAndSavesInItsOwnForm() {
        const QString folder = freshFolder(QStringLiteral("utf8"));
        const QString path = copyFixture(QStringLiteral("utf8-mark.pln"), folder);
        MainWindow w;
        openPlan(w, path);
        QVERIFY(editor(w));
        QCOMPARE(editor(w)->periodCaption(0), QStringLiteral("Math"));
        w.commandSave();
        QCOMPARE(fileBytes(path), fileBytes(fixture(QStringLiteral("week-multiline.pln"))));
    }

    // With limit 0 the first byte already fails, and 35 texts of 10 characters keep the plan
    // small. In the second row 35 texts of 1000 characters make at least 35000 bytes, so a limit
    // of 20000 lets the writing begin and stops it midway.
    void saveOnAFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("textLength");
        QTest::newRow("nothing written at all") << qint64(0) << 10;
        QTest::newRow("failure after the first buffer") << qint64(20000) << 1000;
    }
    void saveOnAFullDiskKeepsTheOldFile() {
        QFETCH(qint64, limit);
        QFETCH(int, textLength);
        const QString folder = freshFolder(QStringLiteral("full-disk"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), folder);
        MainWindow w;
        openPlan(w, path);
        QVERIFY(editor(w));
        // Texts read from a file may be long; 35 of 1000 characters make a file of several write buffers.
        replacePlan(w.session(), [textLength](LessonPlan& plan) {
            for (QString& text : plan.planTexts)
                text = QString(textLength, u'w');
        });
        markEdited(w.session());

        // Caps the size of the files this process can write, which makes a Save fail without
        // filling a disk. The cap covers everything the process writes, so it is in force only
        // around the Save.
        FileSizeLimit full(static_cast<rlim_t>(limit));
        // Without a working limit the Save would succeed, and the checks below would say nothing
        // about failure.
        QVERIFY(full.isActive());
        // The limit is lifted as soon as the message has come, and once more after the command in
        // case no message came.
        auto message = answerMessageBox(QMessageBox::Ok, [&full] { full.lift(); });
        w.commandSave();
        full.lift();
        QVERIFY(message->seen);
        // A write past the limit fails with EFBIG, so the message must carry the system's own text
        // for that error and the path in the platform's notation.
        QCOMPARE(message->text, QStringLiteral("Unable to SAVE this file. ") +
                                    QString::fromLocal8Bit(strerror(EFBIG)) + QStringLiteral(" (") +
                                    QDir::toNativeSeparators(path) + u')');
        QVERIFY(w.session().hasUnsavedChanges());
        QCOMPARE(fileBytes(path), fileBytes(fixture(QStringLiteral("week-multiline.pln"))));
        // No temporary file is left; beside the plan only its lock, while it is open.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{".week-multiline.pln.lock", "week-multiline.pln"}));
        QVERIFY(!w.isBusy());
    }

    void openCancelShowsNothing() {
        MainWindow w;
        // A message would be answered here; the watch ends before the next test can meet it.
        bool messageShown = false;
        whenModal<QMessageBox>(
            [&messageShown](QMessageBox* box) {
                messageShown = true;
                box->reject();
            },
            100);
        auto seen = openPlan(w, QString());
        QVERIFY(seen->seen);
        // Keeps events running after the command has returned, so that a message raised late is
        // noticed too. It also lets the watch end while messageShown, which it refers to, still
        // exists.
        QTest::qWait(200);
        QVERIFY(!messageShown);
        verifyNoDocument(w);
    }

    // Only an extension of exactly three letters is kept in these rows: plan.txt stays as it is,
    // while the four letters of my.plan are taken as part of the name and .pln is added.
    void saveAsWritesACopyAndKeepsThePlansIdentity_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "plan"
                                      << "plan.pln";
        QTest::newRow("three-letter extension kept") << "plan.txt"
                                                     << "plan.txt";
        QTest::newRow("longer extension") << "my.plan"
                                          << "my.plan.pln";
    }
    // Save As writes a copy elsewhere and changes nothing about the open plan: its name, caption,
    // folder and unsaved state stay.
    void saveAsWritesACopyAndKeepsThePlansIdentity() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const QString home = freshFolder(QStringLiteral("saveas-home"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), home);
        const QString other = freshFolder(QStringLiteral("saveas-other"));
        MainWindow w;
        openPlan(w, path);
        QVERIFY(editor(w));
        QTest::keyClicks(editor(w)->textBox(1), QStringLiteral("New text"));
        QVERIFY(w.session().hasUnsavedChanges());

        auto seen = answerFileDialog(QDir(other).filePath(typed));
        w.commandSaveAs();
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Save As"));
        QCOMPARE(seen->acceptMode, QFileDialog::AcceptSave);
        const QByteArray copy = fileBytes(QDir(other).filePath(written));
        // In the file a text stands in quotation marks, and its line ends with a carriage return
        // and a line feed.
        QVERIFY(copy.contains("\"New text\"\r\n"));
        QCOMPARE(w.session().documentFileName, QStringLiteral("week-multiline.pln"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for week-multiline.pln"));
        // The edit is only in the copy so far, so the plan still counts as unsaved with respect to
        // its own file.
        QVERIFY(w.session().hasUnsavedChanges());
        QCOMPARE(QDir::currentPath(), other);

        // Save still writes the plan's own file in its own folder.
        w.commandSave();
        // Equal to the copy, because nothing was edited between the two saves.
        QCOMPARE(fileBytes(path), copy);
        QVERIFY(!w.session().hasUnsavedChanges());
        QVERIFY(!QFile::exists(QDir(other).filePath(QStringLiteral("week-multiline.pln"))));
    }

    // The character is put straight into the plan, past the text boxes, so that it is the Save
    // that meets it. The failure must come before the old file is touched.
    void failedSaveReportsAndKeepsTheOldFile() {
        const QString folder = freshFolder(QStringLiteral("save-fails"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), folder);
        MainWindow w;
        openPlan(w, path);
        QVERIFY(editor(w));
        markEdited(w.session());
        replacePlan(w.session(), [](LessonPlan& p) {
            p.planTexts[4] = QStringLiteral("\u4e2d");
        }); // only a damaged plan could hold it
        auto message = answerMessageBox(QMessageBox::Ok);
        w.commandSave();
        QVERIFY(message->seen);
        QVERIFY2(message->text.startsWith(QStringLiteral("Unable to SAVE this file. ")),
                 qPrintable(message->text));
        QVERIFY(w.session().hasUnsavedChanges());
        QCOMPARE(fileBytes(path), fileBytes(fixture(QStringLiteral("week-multiline.pln"))));
        QVERIFY(!w.isBusy());
    }

    void aSecondNewBringsTheOpenDialogForward() {
        MainWindow w;
        w.commandNew();
        auto* first = shownWindow<NewPlanDialog>(QStringLiteral("Form1"));
        QVERIFY(first);
        w.commandNew();
        int shown = 0;
        // Hidden dialogs may still be among the top-level widgets, so only visible ones are
        // counted; each match adds 1.
        for (QWidget* t : QApplication::topLevelWidgets())
            shown += t->objectName() == u"Form1" && t->isVisible();
        QCOMPARE(shown, 1);
    }

    // New returns while its dialog is still shown, so another command can open a plan behind it.
    // The Ok that follows must then leave that plan alone instead of putting a new one in its
    // place.
    void newDialogLeftOpenCannotReplaceAnOpenedPlan() {
        const QString folder = freshFolder(QStringLiteral("stale-new"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), folder);
        MainWindow w;
        w.commandNew();
        auto* dialog = shownWindow<NewPlanDialog>(QStringLiteral("Form1"));
        QVERIFY(dialog);
        openPlan(w, path);
        QVERIFY(editor(w));
        dialog->okButton()->click();
        QCOMPARE(w.session().documentFileName, QStringLiteral("week-multiline.pln"));
        QCOMPARE(w.session().plan().periodNames.at(0), QStringLiteral("Math"));
        // A second editor would mean the late Ok had built a screen of its own beside the one of
        // the opened plan.
        QCOMPARE(w.findChildren<LessonEditorScreen*>().size(), 1);
    }

    // A Custom dialog left open while a plan is opened only closes: none of its buttons renames a period
    // of the opened plan, and the next Save writes the plan as it was read.
    void customDialogLeftOpenNeverChangesAnOpenedPlan_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Ok") << false;
        QTest::newRow("Cancel") << true;
    }
    void customDialogLeftOpenNeverChangesAnOpenedPlan() {
        QFETCH(bool, cancel);
        const QString folder = freshFolder(QStringLiteral("stale-custom"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), folder);
        MainWindow w;
        newPlan(w, QStringLiteral("fresh"), QStringLiteral("optcustom"));
        // The dialog may be deleted while its buttons are being pressed. QPointer turns null at
        // that moment, where a plain pointer would dangle.
        QPointer<CustomPeriodsDialog> custom = shownWindow<CustomPeriodsDialog>(QStringLiteral("form12"));
        QVERIFY(custom);
        openPlan(w, path);
        QVERIFY(editor(w));
        // Seven presses would be enough to complete a set of names, so the loop gives a dialog
        // that still collects them every chance to do so. It stops as soon as the dialog is hidden
        // or gone.
        for (int p = 0; p < 7 && custom && custom->isVisible(); ++p) {
            custom->nameBox()->setText(QStringLiteral("Stale %1").arg(p));
            if (cancel)
                custom->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            else
                custom->okButton()->click();
        }
        // Waits for the dialog to be destroyed, not merely hidden.
        QTRY_VERIFY(!custom);
        // Cancel normally leads back to the New dialog; with a plan opened in the meantime it must
        // not.
        QVERIFY(!shownWindow<NewPlanDialog>(QStringLiteral("Form1")));
        QCOMPARE(w.session().documentFileName, QStringLiteral("week-multiline.pln"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for week-multiline.pln"));
        QCOMPARE(w.findChildren<LessonEditorScreen*>().size(), 1);
        // Marked edited so that the Save has a reason to write. The bytes then show that no
        // "Stale" name got into the plan.
        markEdited(w.session());
        w.commandSave();
        QVERIFY(!w.session().hasUnsavedChanges());
        QCOMPARE(fileBytes(path), fileBytes(fixture(QStringLiteral("week-multiline.pln"))));
    }

    // Cancelling New normally puts the plain caption back, as newCancelLeavesNoPlan shows. Here
    // the caption belongs to the plan opened in the meantime and has to stay.
    void newDialogCancelKeepsTheCaptionOfAnOpenedPlan() {
        const QString folder = freshFolder(QStringLiteral("stale-new-cancel"));
        const QString path = copyFixture(QStringLiteral("week-multiline.pln"), folder);
        MainWindow w;
        w.commandNew();
        auto* dialog = shownWindow<NewPlanDialog>(QStringLiteral("Form1"));
        QVERIFY(dialog);
        openPlan(w, path);
        QVERIFY(editor(w));
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory for week-multiline.pln"));
    }

    // A new plan's name stays in its folder: the dialog refuses the name and stays for another one.
    void newRefusesANameThatLeavesTheFolder_data() {
        // The rows cover both kinds of slash, a colon and a control character.
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("../evil");
        QTest::newRow("slash") << QStringLiteral("sub/plan");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("control character") << QStringLiteral("a\tb");
        QTest::newRow("colon") << QStringLiteral("a:b");
    }
    void newRefusesANameThatLeavesTheFolder() {
        QFETCH(QString, name);
        const QString folder = freshFolder(QStringLiteral("refused-new"));
        MainWindow w;
        auto refusal = answerMessageBox(QMessageBox::Ok);
        NewPlanDialog* dialog = newPlan(w, name);
        QVERIFY(refusal->seen);
        QVERIFY(!refusal->text.isEmpty());
        // newPlan returns the dialog as it stood before Ok. It has to be still visible and usable,
        // since the test goes on to type another name into it.
        QVERIFY(dialog->isVisible());
        QVERIFY(!editor(w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));

        dialog->nameBox()->setText(QStringLiteral("good"));
        dialog->okButton()->click();
        QVERIFY(editor(w));
        QCOMPARE(w.session().documentFileName, QStringLiteral("good.pln"));
        w.commandSave();
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("good.pln"))));
        // Lists only what is not hidden, so a lock file whose name begins with a dot does not
        // count. The refused name must have left nothing beside good.pln.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"good.pln"});
    }

    // A period name takes only what a file can store; a paste keeps the rest and the status bar says why.
    void periodNamesKeepOutWhatAFileCannotHold() {
        freshFolder(QStringLiteral("period-charset"));
        MainWindow w;
        newPlan(w, QStringLiteral("names"), QStringLiteral("optcustom"));
        auto* custom = shownWindow<CustomPeriodsDialog>(QStringLiteral("form12"));
        QVERIFY(custom);
        QLineEdit* box = custom->nameBox();
        QTest::keyClicks(box, QStringLiteral("Art"));
        // keyClicks works with Latin-1 characters only, so a Greek letter is sent as an unknown
        // key carrying its text.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("\u03c0"), Qt::NoModifier);
        QCOMPARE(box->text(), QStringLiteral("Art"));
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("\u03c0 cannot be stored in a Quillory file"));
        box->clear();
        QApplication::clipboard()->setText(QStringLiteral("caf\u00e9 \u0394"));
        box->paste();
        // The accented e can be stored and stays; only the delta is dropped. The blank before it
        // remains at the end and is still there in the plan's period name below.
        QCOMPARE(box->text(), QStringLiteral("caf\u00e9 "));
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("\u0394 cannot be stored in a Quillory file"));
        // The names become the plan's when the seventh is given; the others take their default names.
        for (int period = 1; period <= LessonPlan::PeriodCount; ++period)
            custom->okButton()->click();
        QCOMPARE(w.session().plan().periodNames.at(0), QStringLiteral("caf\u00e9 "));
        QCOMPARE(w.session().plan().periodNames.at(6), QStringLiteral("Period 7"));
    }

    // The chooser refuses a name in a folder that does not exist and stays open for another name.
    void chooserRefusesAMissingFolder() {
        const QString folder = freshFolder(QStringLiteral("chooser-missing"));
        MainWindow w;
        // Both start as blank records, so cancelled can be checked below even if the callback that
        // replaces it was never run.
        auto refusal = std::make_shared<SeenBox>();
        auto cancelled = std::make_shared<SeenChooser>();
        answerFileDialog(QDir(folder).filePath(QStringLiteral("gone/week.pln")));
        // The first answer is used up by the refused name. The Cancel for the chooser that stays
        // open is therefore set up while the refusal is being answered; without it the command
        // would not return.
        refusal = answerMessageBox(QMessageBox::Ok, [&] { cancelled = answerFileDialog(QString()); });
        w.commandOpen();
        QVERIFY(refusal->seen);
        QVERIFY2(refusal->text.contains(QStringLiteral("does not exist")), qPrintable(refusal->text));
        QVERIFY(cancelled->seen); // still open after the refusal, then cancelled
        QVERIFY(!editor(w));
        QVERIFY(w.toolbarButton(3)->isEnabled());
    }
};

// Supplies main with a QApplication and runs the slots. The moc file has to be included after the
// class, since the class is declared in this source and not in a header.
QTEST_MAIN(TestLessonCommands)
#include "tst_lessoncommands.moc"
