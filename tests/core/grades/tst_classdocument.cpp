/*
 * Exercises ClassDocument, which wraps a Gradebook and lets it change through operations that
 * check their input, record undo steps and emit signals. Most tests load a fixture class, run
 * operations and compare either single cells or the complete bytes that writeGradeRecords
 * produces. Comparing bytes before a step, after it, after undo and after redo shows that a step
 * restores the written file exactly, including whether a cell is a text or a number. Further tests
 * follow the modified state around markSaved, the bundling of changes between beginGradeEntry and
 * endGradeEntry, and the signals.
 */
#include "core/grades/classdocument.h"
#include "core/grades/gradefile.h"

#include "fixtures.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace Fixtures;

namespace {

using Operation = std::function<bool(ClassDocument&)>;

// Stops the whole run when a fixture cannot be read. The QTest macros leave the function with a
// plain return, so they cannot be used in a helper that returns a value.
Gradebook readClass(const QString& name) {
    Gradebook book;
    QString error;
    if (!readGradeRecords(readFixture(name), book, error))
        qFatal("fixture %s does not read: %s", qPrintable(name), qPrintable(error));
    return book;
}

// What Save would write for the document as it stands.
QByteArray saved(const ClassDocument& document) {
    QByteArray bytes;
    QString error;
    if (!writeGradeRecords(document.book(), bytes, error))
        qFatal("class does not write: %s", qPrintable(error));
    return bytes;
}

// Numbers are padded to two digits: "Student 01" up to "Student 46" for the list that is one too
// long.
QStringList names(int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list += QStringLiteral("Student %1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

// editgrid-class.grd: Homework weight "40" with 3 grades, Quiz "30" with 2, Weekly Test 0 with 1, Midterm
// "30" with 1; students Adams, Amy (Quiz 2 "x"), Baker, Bob and Cole, Cy (Homework 2 "x", Weekly Test 1
// never given).
const QString EditGridClass = QStringLiteral("editgrid-class.grd");
// largest-class.grd: 45 students and 45 grades in every category.
const QString LargestClass = QStringLiteral("largest-class.grd");
// Classes that are no file: a new class of three students, and the largest class without its last student.
const QString NewClassOfThree = QStringLiteral("new class of three");
const QString LargestLessOne = QStringLiteral("largest class less one");

// Brings the document to its starting state by name, so that a test row can ask for a class that
// exists in no file just as it asks for a fixture.
void prepare(ClassDocument& document, const QString& fixture) {
    if (fixture == NewClassOfThree) {
        document.newClass(names(3));
    } else if (fixture == LargestLessOne) {
        Gradebook book = readClass(LargestClass);
        // Only the count goes down. The name and grades of the 45th student are still in the
        // arrays handed to reset, so a student appended there takes a place that was in use
        // before.
        book.studentCount = Gradebook::MaxStudents - 1;
        document.reset(book);
    } else {
        document.reset(readClass(fixture));
    }
}

} // namespace

// Stands outside the unnamed namespace because the macro specializes a Qt template, which has to
// happen at global scope. It makes Operation usable as a test column.
Q_DECLARE_METATYPE(Operation)

class TestClassDocument : public QObject {
    Q_OBJECT
private slots:
    // ---- The rules --------------------------------------------------------------------------------------

    void weightAtOrBelowZeroBecomesTheNumberZero_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<ValueCell>("stored");
        // Quiz, category 2, starts with the text "30". An accepted weight above 0 keeps the typed
        // text; 0 or less is replaced by the number 0, so "0.0" and "-5" end up as the same cell.
        QTest::newRow("above 0 kept as typed") << 2 << "50" << true << ValueCell("50");
        QTest::newRow("fraction kept as typed") << 2 << "12.5" << true << ValueCell("12.5");
        QTest::newRow("0") << 2 << "0" << true << ValueCell(0);
        QTest::newRow("0.0") << 2 << "0.0" << true << ValueCell(0);
        QTest::newRow("negative") << 2 << "-5" << true << ValueCell(0);
        QTest::newRow("unweighted category weighted") << 4 << "20" << true << ValueCell("20");
        QTest::newRow("not a number refused") << 2 << "x" << false << ValueCell("30");
        QTest::newRow("empty refused") << 2 << "" << false << ValueCell("30");
        // Categories run from 1 to CategoryCount. For these two rows the stored column is only a
        // filler, and the test does not look at the weight.
        QTest::newRow("category 0 refused") << 0 << "10" << false << ValueCell();
        QTest::newRow("category 12 refused") << 12 << "10" << false << ValueCell();
    }
    void weightAtOrBelowZeroBecomesTheNumberZero() {
        QFETCH(int, category);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(ValueCell, stored);
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        QCOMPARE(document.setWeight(category, typed), accepted);
        if (category >= 1 && category <= Gradebook::CategoryCount)
            QCOMPARE(document.book().weights[category], stored);
        // Each accepted row differs from what the fixture holds, so acceptance and a recorded step
        // go together here. Setting a weight that is already there would be accepted without a
        // step.
        QCOMPARE(document.canUndo(), accepted);
    }

    void gradeIsStoredOnlyWhereOneExists_data() {
        QTest::addColumn<int>("gradeNumber");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("student");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<ValueCell>("stored");
        QTest::newRow("number") << 1 << 1 << 0 << "75" << true << ValueCell("75");
        QTest::newRow("x") << 3 << 1 << 1 << "x" << true << ValueCell("x");
        QTest::newRow("d") << 1 << 7 << 2 << "d" << true << ValueCell("d");
        QTest::newRow("over a mark") << 2 << 2 << 0 << "80" << true << ValueCell("80");
        // The cell is empty, but Weekly Test has a grade count of 1, and it is the count that
        // decides whether a grade exists.
        QTest::newRow("grade never given") << 1 << 3 << 2 << "77" << true << ValueCell("77");
        QTest::newRow("capital X refused") << 1 << 1 << 0 << "X" << false << ValueCell("90");
        QTest::newRow("7a refused") << 1 << 1 << 0 << "7a" << false << ValueCell("90");
        QTest::newRow("empty refused") << 1 << 1 << 0 << "" << false << ValueCell("90");
        // Quiz has two grades, so grade 3 is refused although the book has a cell for it.
        QTest::newRow("past the count refused") << 3 << 2 << 0 << "70" << false << ValueCell();
        QTest::newRow("category without grades refused") << 1 << 4 << 0 << "70" << false << ValueCell();
        // Students count from 0, so index 3 is the first one past a class of three.
        QTest::newRow("no such student refused") << 1 << 1 << 3 << "70" << false << ValueCell();
        QTest::newRow("grade number 0 refused") << 0 << 1 << 0 << "70" << false << ValueCell();
    }
    void gradeIsStoredOnlyWhereOneExists() {
        QFETCH(int, gradeNumber);
        QFETCH(int, category);
        QFETCH(int, student);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(ValueCell, stored);
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        // The bytes are taken before the attempt, so a refused grade is shown to leave the entire
        // class unchanged and not just the cell that was addressed.
        const QByteArray before = saved(document);
        QCOMPARE(document.setGrade(gradeNumber, category, student, typed), accepted);
        QCOMPARE(document.book().grades(gradeNumber, category, student), stored);
        QCOMPARE(document.isModified(), accepted);
        if (!accepted)
            QCOMPARE(saved(document), before);
    }

    // Dropping a grade writes "d" for the whole class, whatever each student had there: a grade,
    // an "x" or nothing. The grade has to exist by the category's count, as with a single grade.
    void dropGivesEveryStudentD_data() {
        QTest::addColumn<int>("gradeNumber");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("over a grade and an x") << 2 << 2 << true;
        QTest::newRow("over an x in the middle") << 2 << 1 << true;
        QTest::newRow("over a grade never given") << 1 << 3 << true;
        QTest::newRow("past the count refused") << 3 << 2 << false;
        QTest::newRow("category without grades refused") << 1 << 9 << false;
    }
    void dropGivesEveryStudentD() {
        QFETCH(int, gradeNumber);
        QFETCH(int, category);
        QFETCH(bool, accepted);
        ClassDocument document;
        // This copy supplies the expected cells for refused drops, where every student must keep
        // the old value.
        const Gradebook original = readClass(EditGridClass);
        document.reset(original);
        QCOMPARE(document.dropGrade(gradeNumber, category), accepted);
        for (int s = 0; s < 3; ++s) {
            const ValueCell expected =
                accepted ? ValueCell(QStringLiteral("d")) : original.grades(gradeNumber, category, s);
            QCOMPARE(document.book().grades(gradeNumber, category, s), expected);
            // The other grades of the category stay as they were.
            QCOMPARE(document.book().grades(1, 1, s).isMark(u"d"),
                     accepted && gradeNumber == 1 && category == 1);
        }
        if (accepted)
            QCOMPARE(document.undoText(),
                     QStringLiteral("Drop Grade %1 of %2")
                         .arg(QString::number(gradeNumber), ClassDocument::categoryName(category)));
    }

    // Homework already has 3 grades, so 42 more make exactly 45 and 43 would make 46. A refused
    // quantity leaves the count as it was instead of filling the category up.
    void categoryTakesAtMost45Grades_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("countAfter");
        QTest::addColumn<double>("leftBefore");
        QTest::newRow("up to exactly 45") << EditGridClass << 1 << 42 << true << 45.0 << 42.0;
        QTest::newRow("one past 45 refused") << EditGridClass << 1 << 43 << false << 3.0 << 42.0;
        QTest::newRow("empty category") << EditGridClass << 9 << 45 << true << 45.0 << 45.0;
        // Adding 0 is a valid request and leaves the count at 2, stored as a number.
        QTest::newRow("none added is kept as a number") << EditGridClass << 2 << 0 << true << 2.0 << 43.0;
        QTest::newRow("negative refused") << EditGridClass << 2 << -1 << false << 2.0 << 43.0;
        QTest::newRow("full category takes none") << LargestClass << 5 << 0 << true << 45.0 << 0.0;
        QTest::newRow("full category refuses one") << LargestClass << 5 << 1 << false << 45.0 << 0.0;
    }
    void categoryTakesAtMost45Grades() {
        QFETCH(QString, fixture);
        QFETCH(int, category);
        QFETCH(int, quantity);
        QFETCH(bool, accepted);
        QFETCH(double, countAfter);
        QFETCH(double, leftBefore);
        ClassDocument document;
        document.reset(readClass(fixture));
        // The room left has to be read before addGrades, which changes it.
        QCOMPARE(document.gradesLeft(category), leftBefore);
        QCOMPARE(document.isCategoryFull(category), leftBefore == 0);
        QCOMPARE(document.addGrades(category, quantity), accepted);
        QCOMPARE(document.book().gradeCounts[category].numericValue(), countAfter);
        if (accepted)
            QVERIFY(document.book().gradeCounts[category].isNumber());
    }

    // An added student takes the first index behind the class and gets "x" for grades that were
    // given earlier. An "x" does not count in an average, so the newcomer is not marked down for
    // them.
    void newStudentGetsXForEveryExistingGrade_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("comes last") << EditGridClass << "Abel, Ada" << true;
        QTest::newRow("class of 45 refused") << LargestClass << "Late, Lou" << false;
        QTest::newRow("double quote refused") << EditGridClass << "Dee \"DD\" Dan" << false;
        QTest::newRow("empty name refused") << EditGridClass << "" << false;
    }
    void newStudentGetsXForEveryExistingGrade() {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        ClassDocument document;
        const Gradebook original = readClass(fixture);
        document.reset(original);
        // The old count is also the index of the new student: with three students at 0 to 2, the
        // fourth goes to 3.
        const int s = original.studentCount;
        QCOMPARE(document.appendStudent(name), accepted);
        QCOMPARE(document.isModified(), accepted);
        if (!accepted) {
            QCOMPARE(document.book().studentCount, original.studentCount);
            return;
        }
        const Gradebook& book = document.book();
        QCOMPARE(book.studentCount, std::int16_t(s + 1));
        QCOMPARE(book.studentNames.at(s), name);
        QCOMPARE(book.studentNames.mid(0, s), original.studentNames.mid(0, s));
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            for (int g = 1; g <= book.gradeCountBound(c); ++g)
                QCOMPARE(book.grades(g, c, s), ValueCell(QStringLiteral("x")));
            // The cell right after the last existing grade must stay empty, so the "x" marks stop
            // at the count. The accepted row has at most 3 grades in a category, which keeps this
            // index inside the array.
            QVERIFY(book.grades(book.gradeCountBound(c) + 1, c, s).isEmpty());
        }
    }

    // A list is taken as a whole or refused as a whole. An empty list is accepted and leaves a
    // class of no students, while 46 names are refused and not cut to 45.
    void studentListBecomesTheClass_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three") << QStringList{"alpha", "Beta", "Zeta"} << true;
        QTest::newRow("45") << names(45) << true;
        QTest::newRow("46 refused") << names(46) << false;
        QTest::newRow("none") << QStringList() << true;
        QTest::newRow("double quote refused") << QStringList{"a", "b\"c"} << false;
    }
    void studentListBecomesTheClass() {
        QFETCH(QStringList, list);
        QFETCH(bool, accepted);
        ClassDocument document;
        // The class starts with one student, so a refused list shows as a count of 1 and a shorter
        // list would show a name left behind.
        document.newClass({QStringLiteral("Taken, Over")});
        QCOMPARE(document.setStudentNames(list), accepted);
        const Gradebook& book = document.book();
        QCOMPARE(book.studentCount, std::int16_t(accepted ? list.size() : 1));
        if (accepted) {
            QCOMPARE(book.studentNames.mid(0, list.size()), list);
            // Nothing of the list before stays behind the new count.
            for (qsizetype s = list.size(); s < book.studentNames.size(); ++s)
                QVERIFY(book.studentNames.at(s).isEmpty());
        }
        // Replacing the students must not touch the weights and grade counts, which newClass set
        // to the number 0.
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            QCOMPARE(book.weights[c], ValueCell(0));
            QCOMPARE(book.gradeCounts[c], ValueCell(0));
        }
        QCOMPARE(document.isModified(), accepted);
    }

    // Storing the same names is still recorded, unlike a grade or weight that equals the one
    // already there. Code that skips steps without an effect must leave this operation out.
    void takenOverListUnchangedIsStillAStep() {
        ClassDocument document;
        const QStringList list{QStringLiteral("Adams, Amy"), QStringLiteral("Baker, Bob")};
        document.newClass(list);
        QVERIFY(!document.isModified());
        QVERIFY(document.setStudentNames(list));
        QVERIFY(document.isModified());
        QCOMPARE(document.undoText(), QStringLiteral("Student List"));
    }

    void classGradeGoesToEveryStudent() {
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        // Quiz has two grades, so grade 3 exists only after this call; grade 4 is still refused
        // below.
        QVERIFY(document.addGrades(2, 1));
        QVERIFY(document.setClassGrade(3, 2, QStringLiteral("95")));
        for (int s = 0; s < 3; ++s)
            QCOMPARE(document.book().grades(3, 2, s), ValueCell(QStringLiteral("95")));
        QVERIFY(!document.setClassGrade(4, 2, QStringLiteral("95")));
        QVERIFY(!document.setClassGrade(3, 2, QStringLiteral("X")));
    }

    // ---- Undo and redo ----------------------------------------------------------------------------------

    // Paste Column: every line is checked before anything is stored; a good column is one step that
    // announces each student's grade, and Undo and Redo give back the bytes Save wrote before and after.
    void pastedColumnIsOneStepOrNothing_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("gradeNumber");
        QTest::addColumn<QStringList>("stored"); // Homework grade gradeNumber of each student after the paste
        QTest::addColumn<QString>("problem");

        // The Homework 1 grades of the fixture, expected wherever the paste is refused.
        const QStringList homeworkOne{"90", "60", "100"};
        QTest::newRow("all good") << "91\n82.5\n70\n" << 1 << QStringList{"91", "82.5", "70"} << "";
        QTest::newRow("CRLF, blanks trimmed") << "91\r\n 82.5 \r\n70\r\n"
                                              << 1 << QStringList{"91", "82.5", "70"} << "";
        QTest::newRow("no last line break") << "91\n82.5\n70" << 1 << QStringList{"91", "82.5", "70"} << "";
        // The tab counts although only a blank follows it: the line is seen as two cells and is
        // not trimmed down to 82.5.
        QTest::newRow("a line of several cells")
            << "91\r\n82.5\t \r\n70" << 1 << homeworkOne << "Line 2 holds more than one cell.";
        QTest::newRow("x and d") << "x\nd\n88\n" << 2 << QStringList{"x", "d", "88"} << "";
        // The third student keeps 100 because the column is shorter than the class.
        QTest::newRow("fewer lines fill the first students") << "55\n66\n"
                                                             << 1 << QStringList{"55", "66", "100"} << "";
        QTest::newRow("one bad value")
            << "91\nabc\n70\n"
            << 1 << homeworkOne << "Line 2: \"abc\" is not a grade, \"x\" or \"d\".";
        // Skipping the blank line would move 70 up to the wrong student, so it is reported like
        // any other bad value. Only the line break at the very end adds no line.
        QTest::newRow("blank line inside")
            << "91\n\n70\n"
            << 1 << homeworkOne << "Line 2: \"\" is not a grade, \"x\" or \"d\".";
        QTest::newRow("too large for the file") << "91\n82\n1e16\n"
                                                << 1 << homeworkOne
                                                << "Line 3: \"1e16\" is too large a grade "
                                                   "(1000000000000000 and above).";
        // All four values are valid grades; the paste is refused for their number alone.
        QTest::newRow("too many lines")
            << "1\n2\n3\n4\n"
            << 1 << homeworkOne << "The clipboard holds 4 lines; the class has 3 students.";
        QTest::newRow("nothing") << "" << 1 << homeworkOne << "The clipboard holds no grades.";
        // The values are fine, so no problem is reported, yet Homework has only 3 grades and the
        // paste into grade 4 must still fail.
        QTest::newRow("grade not given yet") << "91\n82\n70\n" << 4 << QStringList{"", "", ""} << "";
    }

    void pastedColumnIsOneStepOrNothing() {
        QFETCH(QString, clipboard);
        QFETCH(int, gradeNumber);
        QFETCH(QStringList, stored);
        QFETCH(QString, problem);
        ClassDocument document;
        prepare(document, EditGridClass);
        const QByteArray before = saved(document);
        const QStringList values = ClassDocument::columnValues(clipboard);
        QCOMPARE(document.gradeColumnProblem(values), problem);
        // gradeColumnProblem looks at the values only and knows nothing of the grade number, so
        // the test works out separately whether the grade exists.
        const bool exists = gradeNumber <= document.book().gradeCountBound(1);
        // Created after prepare, so that the count holds nothing but the signals of the paste.
        QSignalSpy announced(&document, &ClassDocument::gradeChanged);

        QCOMPARE(document.setGradeColumn(gradeNumber, 1, values), problem.isEmpty() && exists);
        // A refused paste must leave no trace: same bytes, no step and no signal. The stored
        // column is compared only for accepted pastes.
        if (!problem.isEmpty() || !exists) {
            QCOMPARE(saved(document), before);
            QVERIFY(!document.canUndo());
            QCOMPARE(announced.count(), 0);
            return;
        }
        for (int s = 0; s < stored.size(); ++s)
            QCOMPARE(document.book().grades(gradeNumber, 1, s).display(), stored[s]);
        // One signal for each pasted line, so a paste of two lines into a class of three announces
        // two grades.
        QCOMPARE(announced.count(), values.size());
        QCOMPARE(document.undoStack().count(), 1);
        QCOMPARE(document.undoText(),
                 QStringLiteral("Paste Grade %1 of %2").arg(gradeNumber).arg(ClassDocument::categoryName(1)));
        const QByteArray after = saved(document);
        document.undo();
        QCOMPARE(saved(document), before);
        document.redo();
        QCOMPARE(saved(document), after);
    }

    // Each row names a starting class, an operation and the text its undo step must show. The
    // operations cover single cells, whole rows of students, counts and a bundled grade entry, and
    // each must give exactly one step.
    void undoAndRedoGiveTheBytesSaveWrites_data() {
        QTest::addColumn<QString>("fixture"); // a file, NewClassOfThree or LargestLessOne
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("step");
        // The Operation parameter turns each lambda into the std::function type declared for the
        // column; a row does not accept the lambda's own type.
        const auto row = [](const char* name, const QString& fixture, const QString& step, Operation op) {
            QTest::newRow(name) << fixture << op << step;
        };
        row("grade", EditGridClass, "Grade 3 of Homework for Adams, Amy",
            [](ClassDocument& d) { return d.setGrade(3, 1, 0, QStringLiteral("75")); });
        row("x over a grade never given", EditGridClass, "Grade 1 of Weekly Test for Cole, Cy",
            [](ClassDocument& d) { return d.setGrade(1, 3, 2, QStringLiteral("x")); });
        // The typed "-5" becomes the number 0, so undo has to bring back the text "30" and redo
        // the number.
        row("weight", EditGridClass, "Weight of Quiz",
            [](ClassDocument& d) { return d.setWeight(2, QStringLiteral("-5")); });
        row("weight of an unweighted category", EditGridClass, "Weight of Essay",
            [](ClassDocument& d) { return d.setWeight(9, QStringLiteral("15")); });
        row("drop", EditGridClass, "Drop Grade 2 of Quiz",
            [](ClassDocument& d) { return d.dropGrade(2, 2); });
        row("class grade", EditGridClass, "Class Grade 1 of Weekly Test",
            [](ClassDocument& d) { return d.setClassGrade(1, 3, QStringLiteral("88")); });
        row("a grade added", EditGridClass, "Add 1 Grade to Final Exam",
            [](ClassDocument& d) { return d.addGrades(8, 1); });
        row("grades added", EditGridClass, "Add 2 Grades to 3 Week Test",
            [](ClassDocument& d) { return d.addGrades(4, 2); });
        row("student added", EditGridClass, "Add Student Dee, Dan",
            [](ClassDocument& d) { return d.appendStudent(QStringLiteral("Dee, Dan")); });
        // This takes the class from 44 to 45 students, the largest number allowed.
        row("student added to the largest class less one", LargestLessOne, "Add Student Last, Lee",
            [](ClassDocument& d) { return d.appendStudent(QStringLiteral("Last, Lee")); });
        row("student list", NewClassOfThree, "Student List", [](ClassDocument& d) {
            return d.setStudentNames({QStringLiteral("Zeta"), QStringLiteral("alpha")});
        });
        row("grade entry", EditGridClass, "Grade Entry", [](ClassDocument& d) {
            d.beginGradeEntry();
            // Homework gets a fourth grade, Quiz stays at 2 and Essay goes from none to 2. The &&
            // stops at the first refusal, but endGradeEntry still runs below, so the document is
            // not left inside an entry.
            bool ok = d.addGrades(1, 1) && d.addGrades(2, 0) && d.addGrades(9, 2);
            for (int s = 0; s < 3; ++s)
                ok = ok && d.setGrade(4, 1, s, QString::number(70 + s));
            // Essay 2 is written twice for the first two students, 81 and 82 and then 90 for all.
            // Undo must lead back to the empty cells and not to the values in between.
            ok = ok && d.setClassGrade(1, 9, QStringLiteral("x")) &&
                 d.setGrade(2, 9, 0, QStringLiteral("81")) && d.setGrade(2, 9, 1, QStringLiteral("82")) &&
                 d.setClassGrade(2, 9, QStringLiteral("90"));
            d.endGradeEntry();
            return ok;
        });
        // The entry itself is the change: even when no category gets a grade, it leaves one step
        // and a modified document.
        row("grade entry with no grades", EditGridClass, "Grade Entry", [](ClassDocument& d) {
            d.beginGradeEntry();
            for (int c = 1; c <= Gradebook::CategoryCount; ++c)
                d.addGrades(c, 0);
            d.endGradeEntry();
            return true;
        });
    }
    void undoAndRedoGiveTheBytesSaveWrites() {
        QFETCH(QString, fixture);
        QFETCH(Operation, operation);
        QFETCH(QString, step);
        ClassDocument document;
        prepare(document, fixture);
        const QByteArray before = saved(document);
        QVERIFY(!document.isModified());
        QVERIFY(operation(document));
        const QByteArray after = saved(document);
        QVERIFY(document.isModified());
        // An operation that touches many cells, such as a drop or a complete grade entry, must
        // still be taken back by a single undo.
        QCOMPARE(document.undoStack().count(), 1);
        QCOMPARE(document.undoText(), step);
        QVERIFY(!document.canRedo());

        document.undo();
        QCOMPARE(saved(document), before);
        // Undoing back to the state the document was loaded in makes it unmodified again.
        QVERIFY(!document.isModified());
        QCOMPARE(document.redoText(), step);
        QVERIFY(!document.canUndo());

        document.redo();
        QCOMPARE(saved(document), after);
        QVERIFY(document.isModified());
        QCOMPARE(document.undoText(), step);
    }

    // These operations succeed but must leave no step, no signal of a modified document and no
    // changed byte.
    void changeToWhatIsThereRecordsNoStep_data() {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("same grade") << Operation(
            [](ClassDocument& d) { return d.setGrade(1, 1, 0, QStringLiteral("90")); });
        QTest::newRow("same weight") << Operation(
            [](ClassDocument& d) { return d.setWeight(1, QStringLiteral("40")); });
        // Weekly Test already weighs 0, and "-1" is turned into 0 before the comparison.
        QTest::newRow("0 over 0") << Operation(
            [](ClassDocument& d) { return d.setWeight(3, QStringLiteral("-1")); });
        QTest::newRow("no grades added to a count already a number")
            << Operation([](ClassDocument& d) { return d.addGrades(1, 0); });
        // Averages are derived from the grades, so working them out or storing one by hand is no
        // change to the class, and the written bytes stay the same.
        QTest::newRow("averages") << Operation([](ClassDocument& d) {
            d.computeAverages(1);
            d.storeAverage(0, ValueCell(QStringLiteral("88.5")));
            return true;
        });
        QTest::newRow("weights already above 0 or 0") << Operation([](ClassDocument& d) {
            d.normalizeWeights();
            return true;
        });
    }
    void changeToWhatIsThereRecordsNoStep() {
        QFETCH(Operation, operation);
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        QSignalSpy modified(&document, &ClassDocument::modifiedChanged);
        QVERIFY(operation(document));
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
        QCOMPARE(modified.count(), 0);
        // Comparing with the fixture itself also shows that reading and writing this class gives
        // back the same bytes.
        QCOMPARE(saved(document), readFixture(EditGridClass));
    }

    // Turning weights that are empty or below 0 into the number 0 changes the book without an undo
    // step and without marking it modified. Views still have to hear of it, so each changed weight
    // is announced.
    void normalizingWeightsIsNoStep() {
        Gradebook book = readClass(EditGridClass);
        book.weights[3] = ValueCell(QStringLiteral("-5"));
        book.weights[4] = ValueCell();
        ClassDocument document;
        document.reset(book);
        QSignalSpy weights(&document, &ClassDocument::weightChanged);
        document.normalizeWeights();
        QCOMPARE(document.book().weights[3], ValueCell(0));
        QCOMPARE(document.book().weights[4], ValueCell(0));
        QCOMPARE(document.book().weights[1], ValueCell(QStringLiteral("40")));
        // Only categories 3 and 4 were altered above; the others already hold a usable weight and
        // stay silent.
        QCOMPARE(weights.count(), 2);
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
    }

    // ---- The modified state -----------------------------------------------------------------------------

    void modifiedFollowsTheSavedState() {
        // The saved state is a position in the undo history. modifiedChanged is emitted only when
        // the answer changes: two edits give one signal, the save gives the second, leaving the
        // saved position the third and coming back to it the fourth.
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        QSignalSpy modified(&document, &ClassDocument::modifiedChanged);
        QVERIFY(document.setGrade(1, 1, 0, QStringLiteral("70")));
        QVERIFY(document.setWeight(1, QStringLiteral("50")));
        QCOMPARE(modified.count(), 1);
        document.markSaved();
        const QByteArray atSave = saved(document);
        QVERIFY(!document.isModified());
        QCOMPARE(modified.count(), 2);

        document.undo();
        QVERIFY(document.isModified());
        // This returns to the grades as they were loaded, but the last save holds the later state,
        // so the document is still modified.
        document.undo();
        QVERIFY(document.isModified());
        QCOMPARE(saved(document), readFixture(EditGridClass));
        document.redo();
        document.redo();
        QVERIFY(!document.isModified());
        QCOMPARE(saved(document), atSave);
        QCOMPARE(modified.count(), 4);
        QCOMPARE(modified.last().at(0).toBool(), false);

        // A new change after an undo leaves the saved state out of reach.
        document.undo();
        // The new grade replaces the undone weight step, which led to the saved state. From here
        // no undo or redo can reach that state, so the document stays modified.
        QVERIFY(document.setGrade(2, 1, 0, QStringLiteral("71")));
        document.undo();
        QVERIFY(document.isModified());
        QVERIFY(!document.canRedo() || document.redoText() != QStringLiteral("Weight of Homework"));
    }

    // Each way of replacing the class, whether reset, clear or newClass, drops the steps and the
    // modified state and emits documentReset.
    void openingAndClosingStartAnEmptyHistory() {
        ClassDocument document;
        QSignalSpy reset(&document, &ClassDocument::documentReset);
        document.reset(readClass(EditGridClass));
        QCOMPARE(document.book().categoryNames.at(2), QStringLiteral("Quiz"));
        QVERIFY(document.setGrade(1, 1, 0, QStringLiteral("70")));
        document.reset(readClass(EditGridClass));
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
        QCOMPARE(document.book().grades(1, 1, 0), ValueCell(QStringLiteral("90")));

        // Gives clear a step to throw away.
        QVERIFY(document.dropGrade(1, 1));
        document.clear();
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
        QVERIFY(!document.book().isFullShape());
        QCOMPARE(document.book().studentCount, std::int16_t(0));

        // newClass cuts a list of 46 names to the first 45, whereas setStudentNames refuses such a
        // list.
        document.newClass(names(46));
        QVERIFY(document.book().isFullShape());
        QCOMPARE(document.book().studentCount, std::int16_t(45));
        QCOMPARE(document.book().weights[11], ValueCell(0));
        QCOMPARE(document.book().gradeCounts[11], ValueCell(0));
        // Two calls to reset, one to clear and one to newClass.
        QCOMPARE(reset.count(), 4);
    }

    // load hands a Gradebook to the callback, which fills it and returns whether that worked. A
    // failed read leaves an empty document and not the previous class.
    void loadReadsIntoTheDocument_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("read");
        QTest::newRow("a class") << EditGridClass << true;
        QTest::newRow("a file that ends early") << "broken-short.grd" << false;
        QTest::newRow("46 students") << "broken-46-students.grd" << false;
    }
    void loadReadsIntoTheDocument() {
        QFETCH(QString, file);
        QFETCH(bool, read);
        ClassDocument document;
        // A large class edited before: none of its cells may show through the class read after it.
        QVERIFY(document.load([](Gradebook& book) {
            QString error;
            return readGradeRecords(readFixture(LargestClass), book, error);
        }));
        // Refused because the class already has 45 students; the next two edits leave steps that
        // the second load has to discard.
        QVERIFY(document.appendStudent(QStringLiteral("Never")) == false);
        // Grade 45 of category 11 for the last student, a cell that the smaller class read next
        // does not fill. It is checked below to be empty.
        QVERIFY(document.setGrade(45, 11, 44, QStringLiteral("1")));
        QVERIFY(document.dropGrade(2, 2));
        QSignalSpy reset(&document, &ClassDocument::documentReset);
        QCOMPARE(document.load([&file](Gradebook& book) {
            QString error;
            return readGradeRecords(readFixture(file), book, error);
        }),
                 read);
        // A failed load is announced too, since the former class is gone and views must stop
        // showing it.
        QCOMPARE(reset.count(), 1);
        QVERIFY(!document.canUndo());
        QVERIFY(!document.isModified());
        QCOMPARE(document.book().isFullShape(), read);
        if (read) {
            QCOMPARE(saved(document), readFixture(file));
            QCOMPARE(document.book().categoryNames.at(11), QStringLiteral("Special Project"));
            QVERIFY(document.book().grades(45, 11, 44).isEmpty());
        } else {
            QCOMPARE(document.book().studentCount, std::int16_t(0));
        }
    }

    // ---- Grade Entry ------------------------------------------------------------------------------------

    void gradeEntryIsOneStepThatCountsAtOnce() {
        // During an entry, changes reach the book at once, but undo is held back until
        // endGradeEntry closes them into one step.
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        document.beginGradeEntry();
        QVERIFY(document.isEnteringGrades());
        QVERIFY(document.isModified()); // Continue is a change, even before the first grade
        QVERIFY(!document.canUndo());   // nothing is taken back in the middle of the entry
        QVERIFY(document.addGrades(1, 1));
        QVERIFY(document.setGrade(4, 1, 0, QStringLiteral("55")));
        document.undo(); // refused while entering
        QCOMPARE(document.book().grades(4, 1, 0), ValueCell(QStringLiteral("55")));
        document.endGradeEntry();
        QVERIFY(!document.isEnteringGrades());
        QCOMPARE(document.undoStack().count(), 1);
        QCOMPARE(document.undoText(), QStringLiteral("Grade Entry"));
        // One undo takes back both the added grade and its value.
        document.undo();
        QVERIFY(!document.isModified());
        QCOMPARE(saved(document), readFixture(EditGridClass));
    }

    // Saving splits a running entry into two steps: what came before the save and what follows
    // until endGradeEntry. This gives undo a place to stop at the saved state, while the entry
    // itself goes on.
    void saveInTheMiddleOfGradeEntryEndsTheStepThere() {
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        document.beginGradeEntry();
        QVERIFY(document.addGrades(2, 1));
        QVERIFY(document.setGrade(3, 2, 0, QStringLiteral("61")));
        document.markSaved();
        const QByteArray atSave = saved(document);
        QVERIFY(!document.isModified());
        QVERIFY(document.setGrade(3, 2, 1, QStringLiteral("62")));
        QVERIFY(document.isModified());
        QVERIFY(document.setGrade(3, 2, 2, QStringLiteral("63")));
        document.endGradeEntry();
        QCOMPARE(document.undoStack().count(), 2);
        QCOMPARE(document.undoText(), QStringLiteral("Grade Entry"));
        // Takes back 62 and 63, both entered after the save, and so lands on the saved bytes; the
        // next undo removes the rest of the entry.
        document.undo();
        QVERIFY(!document.isModified());
        QCOMPARE(saved(document), atSave);
        document.undo();
        QCOMPARE(saved(document), readFixture(EditGridClass));
    }

    // Replacing the class ends a running entry without endGradeEntry. If the entry lived on, the
    // weight set below could not be undone, because undo is unavailable during an entry.
    void openingEndsAGradeEntry() {
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        document.beginGradeEntry();
        QVERIFY(document.addGrades(1, 1));
        document.reset(readClass(EditGridClass));
        QVERIFY(!document.isEnteringGrades());
        QVERIFY(!document.isModified());
        QVERIFY(document.setWeight(1, QStringLiteral("10")));
        QVERIFY(document.canUndo());
    }

    // ---- Signals ----------------------------------------------------------------------------------------

    void changesAreAnnouncedAlsoOnUndoAndRedo() {
        // Views rely on these signals to refresh, so undo and redo must announce the same cells as
        // the original change. The spies start after reset and see only the edits.
        ClassDocument document;
        document.reset(readClass(EditGridClass));
        QSignalSpy grades(&document, &ClassDocument::gradeChanged);
        QSignalSpy weights(&document, &ClassDocument::weightChanged);
        QSignalSpy counts(&document, &ClassDocument::gradeCountChanged);
        QSignalSpy students(&document, &ClassDocument::studentsChanged);

        QVERIFY(document.setGrade(3, 1, 2, QStringLiteral("70")));
        QCOMPARE(grades.count(), 1);
        // The arguments are grade number, category and student, in that order; takeFirst also
        // empties the spy for the next check.
        QCOMPARE(grades.takeFirst(), (QList<QVariant>{3, 1, 2}));
        document.undo();
        QCOMPARE(grades.takeFirst(), (QList<QVariant>{3, 1, 2}));
        document.redo();
        QCOMPARE(grades.takeFirst(), (QList<QVariant>{3, 1, 2}));

        QVERIFY(document.setWeight(7, QStringLiteral("0")));
        QCOMPARE(weights.takeFirst(), QList<QVariant>{7});
        document.undo();
        QCOMPARE(weights.takeFirst(), QList<QVariant>{7});

        QVERIFY(document.dropGrade(1, 2));
        // A drop announces the cell of each student, three in this class.
        QCOMPARE(grades.count(), 3);
        grades.clear();

        QVERIFY(document.appendStudent(QStringLiteral("Dee, Dan")));
        QCOMPARE(students.count(), 1);
        // Homework has 3 grades, Quiz 2, Weekly Test 1 and Midterm 1. The undo below announces the
        // same seven cells once more as they are cleared.
        QCOMPARE(grades.count(), 7); // an "x" for each of the class's seven grades
        QCOMPARE(grades.first(), (QList<QVariant>{1, 1, 3}));
        document.undo();
        QCOMPARE(students.count(), 2);
        QCOMPARE(grades.count(), 14);

        QVERIFY(document.addGrades(5, 3));
        QCOMPARE(counts.takeFirst(), QList<QVariant>{5});
        // Neither the drop, the new student nor the added grades may announce a weight.
        QVERIFY(weights.isEmpty());
    }
};

// Starts the tests with a QCoreApplication, so they run without a display.
QTEST_GUILESS_MAIN(TestClassDocument)
#include "tst_classdocument.moc"
