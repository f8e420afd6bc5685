/*
 * Drives a PlanDocument through edits, saves, undo and redo, and checks the undo steps, the
 * modified state, the signals and the bytes that would be written to a file. Documents start from
 * newPlan() or from a fixture passed to reset(). Edits come from play() scripts or direct calls,
 * and saved() turns the resulting plan into bytes, so a state reached by undo can be compared with
 * the one before the edit. Typing in one box is gathered into a single step until something ends
 * the run, and many of the expected counts rest on that.
 */
#include "core/lessons/plandocument.h"
#include "core/lessons/planfile.h"

#include "fixtures.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace Fixtures;

namespace {

using Operation = std::function<bool(PlanDocument&)>;

// Stops the whole program when a fixture does not read, since later comparisons would mean
// nothing. Each call reads the file again, so the result can serve as the expected value after a
// document made from it has been edited.
LessonPlan readPlan(const QString& name) {
    LessonPlan plan;
    QString error;
    if (!readLessonRecords(readFixture(name), plan, error))
        qFatal("fixture %s does not read: %s", qPrintable(name), qPrintable(error));
    return plan;
}

// What Save would write for the document as it stands.
QByteArray saved(const PlanDocument& document) {
    // Works on a const document and does not mark it saved, so a test can call it between edits
    // without moving the saved state.
    QByteArray bytes;
    QString error;
    if (!writeLessonRecords(document.plan(), bytes, error))
        qFatal("plan does not write: %s", qPrintable(error));
    return bytes;
}

// Runs a script of edits: "i:text" types text into box i (the box's whole text afterwards), "|" is the
// focus leaving the box, "undo" and "redo" take a step back or forward, "save" marks the plan saved.
void play(PlanDocument& document, const QStringList& script) {
    // The text is everything after the first colon, so it may hold colons itself, and "0:" empties
    // box 0. A failed QVERIFY in here leaves only this function: the test is marked as failed, but
    // the caller carries on.
    for (const QString& action : script) {
        if (action == u"|")
            document.endTextRun();
        else if (action == u"undo")
            document.undo();
        else if (action == u"redo")
            document.redo();
        else if (action == u"save")
            document.markSaved();
        else
            QVERIFY(document.setPlanText(action.section(u':', 0, 0).toInt(), action.section(u':', 1)));
    }
}

// week-multiline.pln: periods "Math", "Reading", "Science", "Lunch", "History", "Art & Music", "P.E.";
// several texts filled, box 1 empty.
const QString Week = QStringLiteral("week-multiline.pln");

} // namespace

// Lets an Operation be stored in a QVariant, which is how Qt Test keeps the values of a data
// column.
Q_DECLARE_METATYPE(Operation)

class TestPlanDocument : public QObject {
    Q_OBJECT
private slots:
    // ---- Typing -----------------------------------------------------------------------------------------

    void typingMergesPerBox_data() {
        // Boxes are numbered by day and then period, seven to a day, both from 0. Box 8 is 1 * 7 +
        // 1, Tuesday Period 2, and box 34 is 4 * 7 + 6, Friday Period 7.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("steps"); // the undo texts, last step first
        QTest::newRow("one box") << QStringList{"0:a", "0:ab", "0:abc"}
                                 << QStringList{"Typing in Monday Period 1"};
        QTest::newRow("two boxes") << QStringList{"0:a", "0:ab", "8:x", "8:xy"}
                                   << QStringList{"Typing in Tuesday Period 2", "Typing in Monday Period 1"};
        // Going to another box ends the run for good: coming back to box 0 starts a new step
        // instead of growing the old one, which would undo the edits out of order.
        QTest::newRow("back to the first box")
            << QStringList{"0:a", "8:x", "0:ab"}
            << QStringList{"Typing in Monday Period 1", "Typing in Tuesday Period 2",
                           "Typing in Monday Period 1"};
        QTest::newRow("focus left in between")
            << QStringList{"0:a", "|", "0:ab"}
            << QStringList{"Typing in Monday Period 1", "Typing in Monday Period 1"};
        // The run ends at the empty text it began with, so no step is left; otherwise the user
        // would have an undo that changes nothing.
        QTest::newRow("typed back to where it started")
            << QStringList{"0:a", "0:ab", "0:a", "0:"} << QStringList();
        // Saving ends the run. If "ab" were merged into the step for "a", undo would jump past the
        // saved text and never stop at it.
        QTest::newRow("save in between")
            << QStringList{"34:a", "save", "34:ab"}
            << QStringList{"Typing in Friday Period 7", "Typing in Friday Period 7"};
        QTest::newRow("undo and redo end the run")
            << QStringList{"6:a", "6:ab", "undo", "redo", "6:abc"}
            << QStringList{"Typing in Monday Period 7", "Typing in Monday Period 7"};
        // The undo takes back "ab", and typing "ax" then replaces that undone step, so two steps
        // remain: "a" and "ax". If the undo did not end the run, "ax" could be merged into the
        // step for "a".
        QTest::newRow("undo then type")
            << QStringList{"6:a", "|", "6:ab", "undo", "6:ax"}
            << QStringList{"Typing in Monday Period 7", "Typing in Monday Period 7"};
    }
    void typingMergesPerBox() {
        QFETCH(QStringList, script);
        QFETCH(QStringList, steps);
        PlanDocument document;
        document.newPlan();
        const QByteArray before = saved(document);
        play(document, script);
        const QByteArray after = saved(document);
        QCOMPARE(document.undoStack().count(), steps.size());
        // The index equals the count when nothing is left to redo, so the script has ended at the
        // newest step.
        QCOMPARE(document.undoStack().index(), steps.size());
        for (const QString& step : steps) {
            QCOMPARE(document.undoText(), step);
            document.undo();
        }
        QCOMPARE(saved(document), before);
        // With every step undone, a plan that was never saved is back at its unmodified start.
        // After a script with "save", the saved state lies further up the stack, so the same empty
        // plan counts as modified.
        QCOMPARE(document.isModified(), script.contains(QStringLiteral("save"))); // the saved text is gone
        while (document.canRedo())
            document.redo();
        QCOMPARE(saved(document), after);
    }

    void eachBoxIsUndoneOnItsOwn() {
        PlanDocument document;
        document.reset(readPlan(Week));
        // Gives three steps: both texts for box 1 as one, then box 23, then box 1 again. The first
        // undo therefore goes back to "Hello there", and the third goes from there to the empty
        // text without stopping at "Hello".
        play(document, {"1:Hello", "1:Hello there", "23:Lab", "|", "1:Hello there."});
        QCOMPARE(document.undoStack().count(), 3);
        document.undo();
        QCOMPARE(document.plan().planTexts.at(1), QStringLiteral("Hello there"));
        QCOMPARE(document.plan().planTexts.at(23), QStringLiteral("Lab"));
        document.undo();
        QCOMPARE(document.plan().planTexts.at(23), readPlan(Week).planTexts.at(23));
        QCOMPARE(document.plan().planTexts.at(1), QStringLiteral("Hello there"));
        document.undo();
        QCOMPARE(document.plan().planTexts.at(1), QString());
        // Byte equality also shows that reading and writing the fixture loses nothing, which the
        // other comparisons with readFixture() rely on.
        QCOMPARE(saved(document), readFixture(Week));
        QVERIFY(!document.isModified());
    }

    void storedTextNeverHoldsADoubleQuote_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("quote") << "say \"hi\""
                               << "say 'hi'";
        QTest::newRow("line feed") << "one\ntwo"
                                   << "one\r\ntwo";
        // U+2029 is the mark Qt's text classes use between paragraphs, so it can arrive in place
        // of a line feed.
        QTest::newRow("paragraph separator") << QStringLiteral("one\u2029two") << "one\r\ntwo";
        // Guards against replacing each line feed blindly, which would turn CR LF into CR CR LF.
        QTest::newRow("CR LF kept") << "one\r\ntwo"
                                    << "one\r\ntwo";
    }
    void storedTextNeverHoldsADoubleQuote() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        PlanDocument document;
        document.newPlan();
        QVERIFY(document.setPlanText(3, typed));
        QCOMPARE(document.plan().planTexts.at(3), stored);
    }

    void textOutsideThePlanIsRefused_data() {
        QTest::addColumn<int>("index");
        // Valid boxes run from 0 to 34, so -1 and 35 are the nearest values outside. Index 0 is
        // refused only because a new PlanDocument has no plan yet.
        QTest::addColumn<bool>("open");
        QTest::newRow("index -1") << -1 << true;
        QTest::newRow("index 35") << 35 << true;
        QTest::newRow("no plan open") << 0 << false;
    }
    void textOutsideThePlanIsRefused() {
        QFETCH(int, index);
        QFETCH(bool, open);
        PlanDocument document;
        if (open)
            document.newPlan();
        QVERIFY(!document.setPlanText(index, QStringLiteral("a")));
        // A refusal must leave no trace: a step or a modified mark here would offer to undo or
        // save something that never happened.
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
    }

    // ---- Undo and redo give the bytes Save writes ---------------------------------------------------------

    void undoAndRedoGiveTheBytesSaveWrites_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("step");
        // Two calls for the same box, which have to end up as one step. Box 23 is 3 * 7 + 2, so
        // the step is named after Thursday and the plan's own period name, Science.
        QTest::newRow("typing over a text of several lines") << Operation([](PlanDocument& d) {
            return d.setPlanText(23, QStringLiteral("Lab: plant growth\r\nMeasure")) &&
                   d.setPlanText(23, QStringLiteral("Lab: plant growth\r\nMeasure, \"draw\""));
        }) << "Typing in Thursday Science";
        // The ampersand in the period name has to reach the undo text unchanged. Box 12 is 1 * 7 +
        // 5, Tuesday's sixth period.
        QTest::newRow("typing into an empty box")
            << Operation([](PlanDocument& d) { return d.setPlanText(12, QStringLiteral("Art & more")); })
            << "Typing in Tuesday Art & Music";
        QTest::newRow("clear week") << Operation([](PlanDocument& d) { return d.clearWeek(); })
                                    << "Clear Week";
        // Includes an empty name and one with a double quote, so redo has to bring back the names
        // as stored and not as passed in.
        QTest::newRow("period names") << Operation([](PlanDocument& d) {
            return d.setPeriodNames({"Maths", "", "Sci\"ence", "Lunch", "History", "Art", "Gym"});
        }) << "Custom Periods";
    }
    void undoAndRedoGiveTheBytesSaveWrites() {
        QFETCH(Operation, operation);
        QFETCH(QString, step);
        PlanDocument document;
        document.reset(readPlan(Week));
        document.markSaved(); // a saved plan: clearing it keeps it unmodified, see below
        QVERIFY(operation(document));
        const QByteArray after = saved(document);
        // Without a real change in the bytes, the comparison after undo would pass even if undo
        // did nothing.
        QVERIFY(after != readFixture(Week));
        QCOMPARE(document.undoStack().count(), 1);
        QCOMPARE(document.undoText(), step);
        document.undo();
        QCOMPARE(saved(document), readFixture(Week));
        // The step keeps its text when it moves from undo to redo, so both menu entries name the
        // same edit.
        QCOMPARE(document.redoText(), step);
        document.redo();
        QCOMPARE(saved(document), after);
        QCOMPARE(document.undoText(), step);
    }

    // ---- Clear Week -------------------------------------------------------------------------------------

    void clearWeekLeavesTheModifiedStateAsItWas_data() {
        QTest::addColumn<bool>("typedBefore");
        QTest::newRow("saved plan") << false;
        QTest::newRow("plan with typing") << true;
    }
    void clearWeekLeavesTheModifiedStateAsItWas() {
        QFETCH(bool, typedBefore);
        PlanDocument document;
        document.reset(readPlan(Week));
        if (typedBefore)
            QVERIFY(document.setPlanText(1, QStringLiteral("typed")));
        // Created after the typing, so it counts only the signals that come from clearing.
        QSignalSpy texts(&document, &PlanDocument::planTextChanged);
        QVERIFY(document.clearWeek());
        // Each box is announced, also one that was already empty, such as box 1 in the plan
        // without typing.
        QCOMPARE(texts.count(), LessonPlan::TextCount);
        QCOMPARE(document.isModified(), typedBefore);
        for (const QString& text : document.plan().planTexts)
            QVERIFY(text.isEmpty());
        // Clear Week empties the texts only; the period names stay.
        QCOMPARE(document.plan().periodNames, readPlan(Week).periodNames);

        // Taking the clearing back gives texts that were never saved under the plan's new name.
        document.undo();
        QVERIFY(document.isModified());
        QCOMPARE(document.plan().planTexts.at(1), typedBefore ? QStringLiteral("typed") : QString());
        QCOMPARE(document.plan().planTexts.at(0), readPlan(Week).planTexts.at(0));
        document.redo();
        // Redo has to bring back the modified state that clearing left, not just the empty texts:
        // unmodified for the saved plan, modified for the one with typing.
        QCOMPARE(document.isModified(), typedBefore);
    }

    void clearingAnEmptyWeekIsNoStep() {
        PlanDocument document;
        document.newPlan();
        // The call still reports success, since the week is empty as asked, but it adds no step.
        QVERIFY(document.clearWeek());
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
    }

    // ---- Period names -----------------------------------------------------------------------------------

    void periodNamesFollowTheCustomRules_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("stored");
        // These are the names newPlan() gives, so a refused list has to leave exactly these in
        // place.
        const QStringList defaults{"Period 1", "Period 2", "Period 3", "Period 4",
                                   "Period 5", "Period 6", "Period 7"};
        QTest::newRow("seven names") << QStringList{"a", "b", "c", "d", "e", "f", "g"} << true
                                     << QStringList{"a", "b", "c", "d", "e", "f", "g"};
        QTest::newRow("empty ones get the default")
            << QStringList{"", "b", "", "d", "e", "f", ""} << true
            << QStringList{"Period 1", "b", "Period 3", "d", "e", "f", "Period 7"};
        // Unlike in a plan text, where a double quote becomes a single one, it is removed from a
        // name. The last name is nothing but a quote, so it ends up empty and gets its default.
        QTest::newRow("double quote dropped") << QStringList{"\"a\"", "b", "c", "d", "e", "f", "\""} << true
                                              << QStringList{"a", "b", "c", "d", "e", "f", "Period 7"};
        // A list of the wrong length is refused whole; it is neither filled up nor cut to seven.
        QTest::newRow("six refused") << QStringList{"a", "b", "c", "d", "e", "f"} << false << defaults;
        QTest::newRow("eight refused")
            << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"} << false << defaults;
    }
    void periodNamesFollowTheCustomRules() {
        QFETCH(QStringList, names);
        QFETCH(bool, accepted);
        QFETCH(QStringList, stored);
        PlanDocument document;
        document.newPlan();
        QSignalSpy changed(&document, &PlanDocument::periodNamesChanged);
        QCOMPARE(document.setPeriodNames(names), accepted);
        QCOMPARE(document.plan().periodNames, stored);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        QCOMPARE(document.isModified(), accepted);
        if (accepted) {
            document.undo();
            // Undo announces the names once more, so a view that shows them can follow without
            // knowing about undo.
            QCOMPARE(changed.count(), 2);
            QCOMPARE(saved(document), defaultPlanBytes());
        }
    }

    // ---- Whole documents and the modified state ---------------------------------------------------------

    void newOpenAndCloseStartAnEmptyHistory() {
        PlanDocument document;
        QSignalSpy reset(&document, &PlanDocument::documentReset);
        document.newPlan();
        QCOMPARE(saved(document), defaultPlanBytes());
        QVERIFY(document.setPlanText(0, QStringLiteral("x")));
        // Opening replaces the plan and drops the step for "x" together with the modified mark.
        document.reset(readPlan(Week));
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
        QCOMPARE(saved(document), readFixture(Week));
        // A run of typing does not reach across an open.
        QVERIFY(document.setPlanText(0, QStringLiteral("y")));
        // Box 0 was also the last box typed in before the open. A run still going on would have no
        // step left to grow, so "y" has to start its own.
        QCOMPARE(document.undoStack().count(), 1);

        // Names given to a new plan are part of its starting state, so they leave it unmodified.
        document.newPlan({"A", "B", "C", "D", "E", "F", "G"});
        QCOMPARE(document.plan().periodNames.at(6), QStringLiteral("G"));
        QVERIFY(document.plan().planTexts.at(0).isEmpty());
        QVERIFY(!document.isModified());
        document.clear();
        QVERIFY(!document.plan().isBlankShape());
        QVERIFY(!document.canUndo());
        // One signal for each replacement of the whole plan: newPlan(), reset(), newPlan() with
        // names, and clear(). The typing in between adds none.
        QCOMPARE(reset.count(), 4);
    }

    void modifiedFollowsTheSavedState() {
        PlanDocument document;
        document.reset(readPlan(Week));
        QSignalSpy modified(&document, &PlanDocument::modifiedChanged);
        play(document, {"1:a", "|", "2:b", "save"});
        QVERIFY(!document.isModified());
        // The signal is sent only when the state flips: at the first edit and at the save. The
        // second edit finds the plan already modified and adds nothing.
        QCOMPARE(modified.count(), 2);
        document.undo();
        QVERIFY(document.isModified());
        document.redo();
        QVERIFY(!document.isModified());
        document.undo();
        document.undo();
        QCOMPARE(saved(document), readFixture(Week));
        QVERIFY(document.isModified()); // the file on disk now holds both texts
        // Three more flips: undo leaves the saved state, redo returns to it and the next undo
        // leaves it again. The last undo only moves further away.
        QCOMPARE(modified.count(), 5);
    }

    void changesAreAnnouncedAlsoOnUndoAndRedo() {
        PlanDocument document;
        document.newPlan();
        QSignalSpy texts(&document, &PlanDocument::planTextChanged);
        play(document, {"9:a", "9:ab", "undo", "redo"});
        // Four signals though the typing is a single step: one for each text typed, one for the
        // undo that goes from "ab" straight to empty, and one for the redo.
        QCOMPARE(texts.count(), 4);
        for (const QList<QVariant>& args : texts)
            QCOMPARE(args, QList<QVariant>{9});
    }
};

// Starts the tests with a QCoreApplication, so they run without a display. The moc file has to be
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestPlanDocument)
#include "tst_plandocument.moc"
