/*
 * Checks what ClassStatistics::of() derives from a gradebook: figures per category, the histogram
 * of averages and the list of failing students. The classes come from short texts given to
 * makeClass(), in which a semicolon parts the categories and a comma the grades inside one. Qt
 * Test fills a table from each slot ending in _data and then runs the slot of the same name once
 * per row, where QFETCH picks the columns by name. Two tests also run computeAverages() on the
 * same book, so the statistics have to agree with the averages stored there.
 */
#include "core/grades/averages.h"
#include "core/grades/classstatistics.h"
#include "core/grades/gradebook.h"

#include "classtext.h"

#include <QTest>

Q_DECLARE_METATYPE(ValueCell)

namespace {

using ClassText::cell;
using ClassText::makeClass;

// Returns a pointer into the statistics passed in, so that object must outlive its use; a
// temporary would leave the pointer dangling. A category that is not listed gives nullptr, so
// callers check before dereferencing.
const CategoryStatistics* findCategory(const ClassStatistics& statistics, int category) {
    for (const CategoryStatistics& entry : statistics.categories)
        if (entry.category == category)
            return &entry;
    return nullptr;
}

} // namespace

// Qt Test finds its test functions among the private slots. A _data slot renamed without its
// partner would leave the QFETCH calls there without columns.
class TestClassStatistics : public QObject {
    Q_OBJECT
private slots:
    void categoryFigures_data();
    void categoryFigures();
    void weightedCategoriesOnly_data();
    void weightedCategoriesOnly();
    void histogramFollowsStyledAverage_data();
    void histogramFollowsStyledAverage();
    void failingStudents_data();
    void failingStudents();
    void emptiedBookGivesEmptyFigures();
};

// The figures are taken over one average per student, not over single grades: "90,x,70" enters
// once, as 80.
void TestClassStatistics::categoryFigures_data() {
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QStringList>("students");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("counted");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("marked");
    // clang-format off
    QTest::newRow("odd count")
        << "100" << QStringList{"90", "70", "80"} << 1 << 3 << 80.0 << 80.0 << 70.0 << 90.0 << 0;
    QTest::newRow("even count: median between the middle two")
        << "100" << QStringList{"100", "60", "70", "95"} << 1 << 4 << 81.25 << 82.5 << 60.0 << 100.0 << 0;
    // Marks drop out of a student's average, so the first two students get 80 and 60, while the
    // one with nothing but marks gets 100. The mean is 240 / 3 = 80, and five marks are counted.
    QTest::newRow("x and d left out, all marked counts 100")
        << "100" << QStringList{"90,x,70", "d,60,60", "x,x,d"} << 1 << 3 << 80.0 << 80.0 << 60.0 << 100.0 << 5;
    // An empty grade stays in the divisor: (100 + 0) / 2 = 50 and (80 + 40) / 2 = 60, hence a mean
    // of 55.
    QTest::newRow("empty grade counts 0")
        << "100" << QStringList{"100,_", "80,#40"} << 1 << 2 << 55.0 << 55.0 << 50.0 << 60.0 << 0;
    QTest::newRow("second category")
        << "40;60" << QStringList{"10;90,80", "20;x,70"} << 2 << 2 << 77.5 << 77.5 << 70.0 << 85.0 << 1;
    // The weight of 40 keeps the category in the list although nobody has a grade in it; its
    // figures are then 0.
    QTest::newRow("category without grades")
        << "40;60" << QStringList{";90", ";80"} << 1 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 0;
    // Grades are not clamped to 0-100: (-20 + 130 + 50) / 3 = 53.33, and the lowest stays
    // negative.
    QTest::newRow("negative and over 100")
        << "100" << QStringList{"-20", "130", "50"} << 1 << 3 << 160.0 / 3 << 50.0 << -20.0 << 130.0 << 0;
    // clang-format on
}

void TestClassStatistics::categoryFigures() {
    QFETCH(QString, weights);
    QFETCH(QStringList, students);
    QFETCH(int, category);
    QFETCH(int, counted);
    QFETCH(double, mean);
    QFETCH(double, median);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(int, marked);
    const ClassStatistics statistics = ClassStatistics::of(makeClass(weights, students), DecimalStyle, 70);
    const CategoryStatistics* figures = findCategory(statistics, category);
    // Ends the row when the category is not listed; the comparisons below would otherwise go
    // through a null pointer.
    QVERIFY(figures);
    QCOMPARE(figures->students, counted);
    QCOMPARE(figures->mean, mean);
    QCOMPARE(figures->median, median);
    QCOMPARE(figures->lowest, lowest);
    QCOMPARE(figures->highest, highest);
    QCOMPARE(figures->markedGrades, marked);
}

void TestClassStatistics::weightedCategoriesOnly_data() {
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QList<int>>("categories");
    QTest::addColumn<QList<double>>("categoryWeights");
    // Every category has a grade of 50 for the one student, so only the weight decides.
    QTest::newRow("weight 0 left out") << "40;0;60" << QList<int>{1, 3} << QList<double>{40, 60};
    // Categories count from 1 and keep their numbers when earlier ones are left out, so 25 and 75
    // belong to categories 4 and 5.
    QTest::newRow("empty, text and negative weights left out")
        << "_;abc;-10;#25;75" << QList<int>{4, 5} << QList<double>{25, 75};
    QTest::newRow("numeric text with blanks counts")
        << " 30 ;70" << QList<int>{1, 2} << QList<double>{30, 70};
    QTest::newRow("fractional weight") << "0.5;#0" << QList<int>{1} << QList<double>{0.5};
}

void TestClassStatistics::weightedCategoriesOnly() {
    QFETCH(QString, weights);
    QFETCH(QList<int>, categories);
    QFETCH(QList<double>, categoryWeights);
    const QString grades = QStringList(Gradebook::CategoryCount, QStringLiteral("50")).join(u';');
    const ClassStatistics statistics = ClassStatistics::of(makeClass(weights, {grades}), DecimalStyle, 70);
    QList<int> listed;
    QList<double> listedWeights;
    for (const CategoryStatistics& entry : statistics.categories) {
        listed << entry.category;
        listedWeights << entry.weight;
    }
    QCOMPARE(listed, categories);
    QCOMPARE(listedWeights, categoryWeights);
}

// The style is applied before the bin and the pass are decided: rounding takes 69.99 to 70 and
// into bin 7, while Decimal leaves it failing in bin 6.
void TestClassStatistics::histogramFollowsStyledAverage_data() {
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QString>("grades");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("bin");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("failing");
    // clang-format off
    QTest::newRow("69.99 Rounded is 70")        << "100" << "69.99"     << 0 << 7  << "70-79" << false;
    QTest::newRow("69.99 Decimal stays 69.99")  << "100" << "69.99"     << 1 << 6  << "60-69" << true;
    QTest::newRow("70 Decimal")                 << "100" << "70"        << 1 << 7  << "70-79" << false;
    QTest::newRow("69.5 Rounded up to 70")      << "100" << "69,70"     << 0 << 7  << "70-79" << false;
    QTest::newRow("0")                          << "100" << "0"         << 1 << 0  << "0-9"   << true;
    QTest::newRow("9.99")                       << "100" << "9.99"      << 1 << 0  << "0-9"   << true;
    // Decimal cuts after two places. Rounding there would give 100.00 and move the student to the
    // last bin.
    QTest::newRow("99.99999 Decimal is 99.99")  << "100" << "99.99999"  << 1 << 9  << "90-99" << false;
    QTest::newRow("99.99999 Rounded is 100")    << "100" << "99.99999"  << 0 << 10 << "100+"  << false;
    QTest::newRow("over 100")                   << "100" << "104"       << 1 << 10 << "100+"  << false;
    // The last bin is open upwards, so the index must be capped; 1234567 / 10 would lie far beyond
    // the bins.
    QTest::newRow("far over 100")               << "100" << "1234567"   << 1 << 10 << "100+"  << false;
    QTest::newRow("negative")                   << "100" << "-5"        << 1 << 0  << "0-9"   << true;
    QTest::newRow("-0.5 Rounded to 0")          << "100" << "-0.5"      << 0 << 0  << "0-9"   << true;
    // The text weight adds nothing and the rest is not scaled up: 50 % of 80 is 40, which is bin
    // 4.
    QTest::newRow("text weight weighs 0")       << "abc;50" << "90;80"  << 1 << 4  << "40-49" << true;
    QTest::newRow("weight over 100")            << "150" << "90"        << 1 << 10 << "100+"  << false;
    // clang-format on
}

void TestClassStatistics::histogramFollowsStyledAverage() {
    QFETCH(QString, weights);
    QFETCH(QString, grades);
    QFETCH(int, style);
    QFETCH(int, bin);
    QFETCH(QString, label);
    QFETCH(bool, failing);
    const ValueCell limit(QStringLiteral("70"));
    Gradebook book = makeClass(weights, {grades});
    const ClassStatistics statistics = ClassStatistics::of(book, style, limit);

    // The grid's own figures for the same student.
    computeAverages(book, style);
    QCOMPARE(statistics.averages, QList<ValueCell>{book.averages[0]});
    QCOMPARE(isFailing(book.averages[0], limit), failing);

    for (int b = 0; b < ClassStatistics::BinCount; ++b) {
        QCOMPARE(statistics.bins[b].low, b * ClassStatistics::BinWidth);
        // Bins hold student indexes. The class has one student, so index 0 must appear in the
        // expected bin and nowhere else.
        QCOMPARE(statistics.bins[b].students, b == bin ? QList<int>{0} : QList<int>());
        QCOMPARE(statistics.bins[b].failing, b == bin && failing ? 1 : 0);
    }
    QCOMPARE(ClassStatistics::binLabel(bin), label);
    QCOMPARE(statistics.failing.isEmpty(), !failing);
}

// Points lost are the weight times the share missing from 100. In the first row student 3 has 90
// and 40, losing 40 x 0.10 = 4 and 60 x 0.60 = 36, so category 2 is named with 36.
void TestClassStatistics::failingStudents_data() {
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QStringList>("students");
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("costliest");
    QTest::addColumn<QList<double>>("pointsLost");
    // Averages: 100, 68, 62, 60, 68, 40. Student 5 loses 30 in both categories: the first one is named.
    QTest::newRow("lowest first, ties in list order")
        << "40;60" << QStringList{"100;100", "50;80", "80;50", "90;40", "50;80", "25;50"} << 1
        << QList<int>{5, 3, 2, 1, 4} << QList<int>{1, 2, 2, 1, 1} << QList<double>{30, 36, 30, 20, 20};
    QTest::newRow("Rounded style passes 69.5")
        << "100" << QStringList{"69,70", "60,70"} << 0 << QList<int>{1} << QList<int>{1} << QList<double>{35};
    QTest::newRow("Decimal style fails 69.5")
        << "100" << QStringList{"69,70", "60,70"} << 1 << QList<int>{1, 0} << QList<int>{1, 1}
        << QList<double>{35, 30.5};
    // Full grades still average 50 because the weights add up to 50. The student fails without
    // losing points, and category 0 stands for none.
    QTest::newRow("weights short of 100: nothing lost")
        << "30;20" << QStringList{"100;100"} << 1 << QList<int>{0} << QList<int>{0} << QList<double>{0};
    QTest::newRow("a category without grades is never the costliest")
        << "50;50" << QStringList{";60"} << 1 << QList<int>{0} << QList<int>{2} << QList<double>{20};
    QTest::newRow("a weight-0 category is never the costliest")
        << "0;100" << QStringList{"0;60"} << 1 << QList<int>{0} << QList<int>{2} << QList<double>{40};
    // "x,x" counts as 100 and loses nothing; "20,d" counts as 20 and loses 50 x 0.80 = 40.
    QTest::newRow("marks count as in the average")
        << "50;50" << QStringList{"x,x;20,d"} << 1 << QList<int>{0} << QList<int>{2} << QList<double>{40};
    QTest::newRow("nobody failing") << "100" << QStringList{"70", "95"} << 1 << QList<int>() << QList<int>()
                                    << QList<double>();
}

void TestClassStatistics::failingStudents() {
    QFETCH(QString, weights);
    QFETCH(QStringList, students);
    QFETCH(int, style);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, costliest);
    QFETCH(QList<double>, pointsLost);
    const ValueCell limit(QStringLiteral("70"));
    Gradebook book = makeClass(weights, students);
    const ClassStatistics statistics = ClassStatistics::of(book, style, limit);
    computeAverages(book, style);

    QList<int> listed;
    QList<int> listedCostliest;
    QList<double> listedLost;
    for (const FailingStudent& entry : statistics.failing) {
        listed << entry.student;
        listedCostliest << entry.costliestCategory;
        listedLost << entry.pointsLost;
        QCOMPARE(entry.average, book.averages[entry.student]);
    }
    QCOMPARE(listed, order);
    QCOMPARE(listedCostliest, costliest);
    QCOMPARE(listedLost, pointsLost);
    QCOMPARE(statistics.studentCount, int(students.size()));
}

void TestClassStatistics::emptiedBookGivesEmptyFigures() {
    // The statistics must go by the arrays and not by studentCount, since trusting the 3 would
    // index empty lists. The bins keep their lower bounds even so.
    Gradebook book;
    book.studentCount = 3; // a count left over while the arrays are emptied
    const ClassStatistics statistics = ClassStatistics::of(book, DecimalStyle, 70);
    QCOMPARE(statistics.studentCount, 0);
    QVERIFY(statistics.averages.isEmpty());
    QVERIFY(statistics.categories.isEmpty());
    QVERIFY(statistics.failing.isEmpty());
    for (int b = 0; b < ClassStatistics::BinCount; ++b) {
        QCOMPARE(statistics.bins[b].low, b * ClassStatistics::BinWidth);
        QVERIFY(statistics.bins[b].students.isEmpty());
    }
}

// Makes a main() with a QCoreApplication, so no display is needed. The .moc include has to follow
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestClassStatistics)
#include "tst_classstatistics.moc"
