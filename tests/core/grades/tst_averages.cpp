/*
 * Checks the arithmetic that turns a student's grades and category weights into an average, and
 * the two styles in which that average is stored. Test rows are written as compact text;
 * fillStudent and gradeCell turn them into cells of a Gradebook, and the calculation then runs on
 * that book. Categories and grade numbers count from 1, students from 0. The later tests go the
 * whole way through computeAverages and judge the stored cell instead of the exact average,
 * because the style can decide whether a student passes.
 */
#include "core/grades/averages.h"
#include "core/grades/gradebook.h"
#include "core/records/numbertext.h"

#include <QTest>

// Lets a ValueCell travel inside a QVariant, which QTest::addColumn and QFETCH need for the limit
// column.
Q_DECLARE_METATYPE(ValueCell)

namespace {

// A grade as a file would hold it: "_" an empty grade, "#85" the number 85, anything else a text.
ValueCell gradeCell(const QString& item) {
    // Only a lone underscore makes an empty cell; an item without any characters falls through to
    // the last line and becomes a text cell.
    if (item == u"_")
        return ValueCell();
    if (item.startsWith(u'#'))
        return ValueCell(item.mid(1).toDouble());
    return ValueCell(item);
}

// Fills the categories of student s from "weight:grade,grade;weight:grade;..." in category order. A weight
// of "0" is the number 0, any other weight the typed text; "weight:" is a category without grades.
void fillStudent(Gradebook& book, int s, const QString& gradesText) {
    const QStringList categories = gradesText.split(u';');
    for (int c = 1; c <= categories.size(); ++c) {
        // "60:90,80" gives the weight "60" and the grades "90,80". The book counts categories from
        // 1 but the list from 0, hence c - 1.
        const QString weight = categories[c - 1].section(u':', 0, 0);
        const QString grades = categories[c - 1].section(u':', 1);
        book.weights[c] = weight == u"0" ? ValueCell(0) : ValueCell(weight);
        // Splitting an empty string yields one empty item, which would give "50:" a grade count of
        // 1 instead of 0.
        const QStringList items = grades.isEmpty() ? QStringList() : grades.split(u',');
        book.gradeCounts[c] = ValueCell(static_cast<int>(items.size()));
        for (int g = 1; g <= items.size(); ++g)
            book.grades(g, c, s) = gradeCell(items[g - 1]);
    }
}

// The full shape has to come before the cells: fillStudent writes by index, and a Gradebook as
// constructed has room for just one average.
Gradebook oneStudent(const QString& gradesText) {
    Gradebook book;
    book.giveFullShape();
    book.studentCount = 1;
    book.studentNames[0] = QStringLiteral("Student A");
    fillStudent(book, 0, gradesText);
    return book;
}

} // namespace

// QTest runs each test slot once for every row that the slot of the same name ending in _data has
// added; the two tests without such a slot run once.
class TestAverages : public QObject {
    Q_OBJECT
private slots:
    void textForm_data();
    void textForm();
    void decimalStyle_data();
    void decimalStyle();
    void roundedStyle_data();
    void roundedStyle();
    void studentAverage_data();
    void studentAverage();
    void styledAndJudged_data();
    void styledAndJudged();
    void computeAveragesFillsEveryStudentOnly();
    void computeAveragesOnEmptiedBookDoesNothing();
};

// The expected texts carry at most 15 significant digits, so 87 and two thirds ends in a rounded
// 7, and rounding noise beyond the 15th digit does not show.
void TestAverages::textForm_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("87 and two thirds") << 87.0 + 2.0 / 3.0 << "87.6666666666667";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative quarter") << -0.25 << "-0.25";
    QTest::newRow("whole") << 92.0 << "92";
    QTest::newRow("a third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("noise of a subtraction") << 70.0 - 0.1 << "69.9";
}

void TestAverages::textForm() {
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(numberText(number), text);
}

void TestAverages::decimalStyle_data() {
    QTest::addColumn<double>("average");
    QTest::addColumn<QString>("stored");
    QTest::newRow("cut, not rounded") << 87.0 + 2.0 / 3.0 << "87.66";
    QTest::newRow("99.99999 never 100") << 99.99999 << "99.99";
    QTest::newRow("five characters kept") << 9.875 << "9.875";
    QTest::newRow("whole number") << 92.0 << "92";
    QTest::newRow("hundred") << 100.0 << "100";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("fraction") << 0.25 << "0.25";
    // The whole part stays complete even when it is longer than five characters.
    QTest::newRow("large") << 1234567.0 << "1234567";
    // Five characters of "1234.5" would be "1234.", so the point left at the end has to go as
    // well.
    QTest::newRow("thousands keep the whole part, no trailing point") << 1234.5 << "1234";
    QTest::newRow("ten thousands") << 12345.678 << "12345";
    QTest::newRow("below a thousand as before") << 999.25 << "999.2";
}

void TestAverages::decimalStyle() {
    QFETCH(double, average);
    QFETCH(QString, stored);
    QCOMPARE(decimalAverage(average), stored);
    // The decimal style stores a text and the rounded style a number; code that reads an average
    // back must cope with both.
    const ValueCell cell = applyAverageStyle(average, DecimalStyle);
    QVERIFY(cell.isText());
    QCOMPARE(cell.text(), stored);
}

// The expected values equal the floor of average + 0.5, so halves go up for negative averages too:
// -2.5 gives -2, where std::round would give -3.
void TestAverages::roundedStyle_data() {
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("stored");
    QTest::newRow("half up") << 87.5 << 88.0;
    QTest::newRow("below half") << 87.49 << 87.0;
    QTest::newRow("99.5 to 100") << 99.5 << 100.0;
    QTest::newRow("negative half up") << -2.5 << -2.0;
    QTest::newRow("negative below half") << -2.6 << -3.0;
    QTest::newRow("negative half to zero") << -0.5 << 0.0;
    QTest::newRow("whole") << 92.0 << 92.0;
    QTest::newRow("two thirds") << 87.0 + 2.0 / 3.0 << 88.0;
}

void TestAverages::roundedStyle() {
    QFETCH(double, average);
    QFETCH(double, stored);
    QCOMPARE(roundedAverage(average), stored);
    const ValueCell cell = applyAverageStyle(average, RoundedStyle);
    QVERIFY(cell.isNumber());
    QCOMPARE(cell.number(), stored);
}

// A category average is the sum of its grades divided by the grades that are neither "x" nor "d";
// if grades exist but none of them counts, it is 100. The student's average adds up category
// average times weight / 100, without scaling the weights to a total of 100.
void TestAverages::studentAverage_data() {
    QTest::addColumn<QString>("gradesText");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("firstCategory");
    // clang-format off
    QTest::newRow("dropped grade left out")             << "100:90,80,d"   << "85"  << "85";
    QTest::newRow("all x gives 100")                    << "100:x,x,x"     << "100" << "100";
    QTest::newRow("all d gives 100")                    << "100:d,d"       << "100" << "100";
    QTest::newRow("d and x out of the divisor")         << "100:90,x,d,70" << "80"  << "80";
    // A capital "X" is no mark but a text without a number, so it adds 0 and still counts in the
    // divisor: 90 / 2 = 45.
    QTest::newRow("marks are lower case only")          << "100:90,X"      << "45"  << "45";
    QTest::newRow("empty grade counts as 0")            << "100:90,_,60"   << "50"  << "50";
    QTest::newRow("number grades")                      << "100:#90,#81"   << "85.5" << "85.5";
    QTest::newRow("two thirds")                         << "100:90,80,93"  << "87.6666666666667"
                                                        << "87.6666666666667";
    // 20% of 100 plus 30% of 100 gives 50; the missing half of the weights is not made up for.
    QTest::newRow("weights totalling 50")               << "20:100,100;30:100;0:" << "50" << "100";
    QTest::newRow("weight 0 with grades adds 0")        << "100:80;0:10,20" << "80" << "80";
    QTest::newRow("weight without grades adds nothing") << "50:80;50:"      << "40" << "80";
    // The two categories with only "x" count as 100 and give 40 + 30; the third has no grades and
    // adds nothing, so the result is 70.
    QTest::newRow("new student, every grade x")         << "40:x,x;30:x;30:" << "70" << "100";
    // 40% of 87.6667 is 35.0667, 30% of 85 is 25.5 and 30% of 88 is 26.4, together 86.9667.
    QTest::newRow("weighted mix")                       << "40:90,80,93;30:85,x;0:50;30:88"
                                                        << "86.9666666666667" << "87.6666666666667";
    QTest::newRow("negative grade")                     << "100:-5"        << "-5" << "-5";
    QTest::newRow("hand-edited grade text counts 0")    << "100:90,abc"    << "45" << "45";
    // The unreadable weight removes the category from the total, yet its own average is still
    // worked out as 90.
    QTest::newRow("hand-edited weight text weighs 0")   << "abc:90;100:80" << "80" << "90";
    QTest::newRow("no categories at all")               << "0:"            << "0"  << "0";
    // clang-format on
}

void TestAverages::studentAverage() {
    QFETCH(QString, gradesText);
    QFETCH(QString, average);
    QFETCH(QString, firstCategory);
    const Gradebook book = oneStudent(gradesText);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    const StudentAverageResult result = ::studentAverage(book, 0);
    QCOMPARE(numberText(result.average), average);
    QCOMPARE(numberText(result.categoryAverages[1]), firstCategory);
    QCOMPARE(numberText(categoryAverage(book, 1, 0)), firstCategory);
}

// Style 1 is the decimal and 0 the rounded one. The same grades 69 and 70 average 69.5, which
// fails against a limit of 70 when stored as "69.5" and passes when stored as 70.
void TestAverages::styledAndJudged_data() {
    QTest::addColumn<QString>("gradesText");
    QTest::addColumn<int>("style");
    QTest::addColumn<ValueCell>("limit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<bool>("top");
    const ValueCell l70(QStringLiteral("70"));
    const ValueCell l0(0);
    // clang-format off
    QTest::newRow("69.5 Decimal fails")         << "100:69,70"    << 1 << l70 << "69.5"  << true  << false;
    QTest::newRow("69.5 Rounded passes")        << "100:69,70"    << 0 << l70 << "70"    << false << false;
    QTest::newRow("exactly the limit passes")   << "100:70"       << 1 << l70 << "70"    << false << false;
    QTest::newRow("limit as a number")          << "100:69"       << 1 << ValueCell(70)
                                                << "69" << true << false;
    // Blanks inside the limit are ignored: read as 7 or 0, the limit would let 69 pass.
    QTest::newRow("limit with blanks")          << "100:69"       << 1 << ValueCell(" 7 0")
                                                << "69" << true << false;
    QTest::newRow("99.99999 Decimal")           << "100:99.99999" << 1 << l70 << "99.99" << false << false;
    QTest::newRow("99.99999 Rounded")           << "100:99.99999" << 0 << l70 << "100"   << false << true;
    QTest::newRow("99.5 Rounded is a top mark") << "100:99.5"     << 0 << l70 << "100"   << false << true;
    QTest::newRow("99.5 Decimal is not")        << "100:99.5"     << 1 << l70 << "99.5"  << false << false;
    QTest::newRow("over 100 is a top mark")     << "100:104"      << 1 << l70 << "104"   << false << true;
    QTest::newRow("-2.5 Rounded")               << "100:-2.5"     << 0 << l0  << "-2"    << true  << false;
    QTest::newRow("-2.5 Decimal")               << "100:-2.5"     << 1 << l0  << "-2.5"  << true  << false;
    QTest::newRow("limit 0: 0 is not failing")  << "100:0"        << 1 << l0  << "0"     << false << false;
    QTest::newRow("empty limit counts 0")       << "100:10"       << 1 << ValueCell()
                                                << "10" << false << false;
    QTest::newRow("limit text without number")  << "100:10"       << 1 << ValueCell("abc")
                                                << "10" << false << false;
    QTest::newRow("two thirds Decimal")         << "100:90,80,93" << 1 << l70 << "87.66" << false << false;
    QTest::newRow("two thirds Rounded")         << "100:90,80,93" << 0 << l70 << "88"    << false << false;
    QTest::newRow("87.5 Rounded")               << "100:87.5"     << 0 << l70 << "88"    << false << false;
    QTest::newRow("87.49 Rounded")              << "100:87.49"    << 0 << l70 << "87"    << false << false;
    // clang-format on
}

void TestAverages::styledAndJudged() {
    QFETCH(QString, gradesText);
    QFETCH(int, style);
    QFETCH(ValueCell, limit);
    QFETCH(QString, shown);
    QFETCH(bool, failing);
    QFETCH(bool, top);
    Gradebook book = oneStudent(gradesText);
    // isFailing and isTopMark get the cell written here, so they see the average after cutting or
    // rounding.
    computeAverages(book, style);
    const ValueCell& stored = book.averages[0];
    QCOMPARE(stored.isText(), style == DecimalStyle);
    QCOMPARE(stored.display(), shown);
    QCOMPARE(isFailing(stored, limit), failing);
    QCOMPARE(isTopMark(stored), top);
}

void TestAverages::computeAveragesFillsEveryStudentOnly() {
    Gradebook book;
    book.giveFullShape();
    book.studentCount = 3;
    // Expected averages: 60% of 85 plus 40% of 70 is 79; 60% of 60 plus 40% of 100 for the dropped
    // grade is 76; 60% of 0 plus 40% of 100 is 40.
    fillStudent(book, 0, QStringLiteral("60:90,80;40:70"));
    fillStudent(book, 1, QStringLiteral("60:x,60;40:d"));
    fillStudent(book, 2, QStringLiteral("60:_,_;40:100"));
    // Index 3 lies just past the three students, so this text shows whether the loop stops at
    // studentCount; the stale text at index 1 has to be replaced.
    book.averages[3] = ValueCell(QStringLiteral("untouched"));
    book.averages[1] = ValueCell(QStringLiteral("stale"));

    computeAverages(book, DecimalStyle);
    QCOMPARE(book.averages[0], ValueCell(QStringLiteral("79")));
    QCOMPARE(book.averages[1], ValueCell(QStringLiteral("76")));
    QCOMPARE(book.averages[2], ValueCell(QStringLiteral("40")));
    QCOMPARE(book.averages[3], ValueCell(QStringLiteral("untouched")));

    // A second run starts from the grades again and overwrites the texts of the first run with
    // numbers.
    computeAverages(book, RoundedStyle);
    QCOMPARE(book.averages[0], ValueCell(79.0));
    QCOMPARE(book.averages[2], ValueCell(40.0));
    // The grades and weights themselves are left as they were.
    QCOMPARE(book.grades(1, 1, 1), ValueCell(QStringLiteral("x")));
    QVERIFY(book.grades(1, 1, 2).isEmpty());
    QCOMPARE(book.weights[1], ValueCell(QStringLiteral("60")));
}

void TestAverages::computeAveragesOnEmptiedBookDoesNothing() {
    Gradebook book;
    // With a count of 2 but room for one average, a loop that trusted studentCount alone would
    // write past the end of the array.
    book.studentCount = 2; // a count left over while the arrays are emptied
    computeAverages(book, DecimalStyle);
    QCOMPARE(book.averages.size(), std::size_t(1));
    QVERIFY(book.averages[0].isEmpty());
}

QTEST_GUILESS_MAIN(TestAverages)
#include "tst_averages.moc"
