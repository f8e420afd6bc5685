/*
 * Checks that the explanation of a student's average agrees with the average itself. Classes
 * written as short texts go through averageBreakdown; its sum is compared with studentAverage, its
 * shown value with what computeAverages stores in the book, and its categories and text lines with
 * results worked out by hand. The last test tries a book whose arrays were never given their
 * shape.
 */
#include "core/grades/averagebreakdown.h"
#include "core/grades/averages.h"
#include "core/grades/gradebook.h"

#include "classtext.h"

#include <QTest>

namespace {

using ClassText::cell;
using ClassText::makeClass;

} // namespace

class TestAverageBreakdown : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its rows by name: the slot ending in _data fills the table first.
    // Renaming one needs the other renamed, and each QFETCH variable must match a column name.
    void agreesWithTheGrid_data();
    void agreesWithTheGrid();
    void describedCategories_data();
    void describedCategories();
    void lines_data();
    void lines();
    void emptiedBookGivesZero();
};

void TestAverageBreakdown::agreesWithTheGrid_data() {
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QStringList>("students");
    // clang-format off
    QTest::newRow("weighted mix with marks")
        << "40;30;0;30" << QStringList{"90,80,93;85,x;50;88", "d,70,_;x,x;10;60", "100,100,100;90,d;_;#77.7"};
    // No student has a grade in the second category, so makeClass never raises its count. The
    // third student's lists are blank, but the others give the first and third categories a count
    // of 1, which leaves that student an empty grade in each.
    QTest::newRow("empty categories")
        << "20;30;50" << QStringList{"90;;71", "65.5;;x", ";;"};
    QTest::newRow("an all-x student")
        << "40;30;30" << QStringList{"x,x;x;x", "90,80;70;60"};
    // The first weight is a text cell and the last a number cell, so zero is tried in both forms.
    QTest::newRow("weight-0 category with grades")
        << "0;100;#0" << QStringList{"10,20;87.5;99", "x;69.99;1"};
    QTest::newRow("thirds in the weights")
        << "33.3;33.3;33.4" << QStringList{"90,80,93;77,78;71", "1,2,3;4,5;6", "99.99;99.9;99.999"};
    QTest::newRow("eleven categories of a ninth of a weight")
        << QStringList(Gradebook::CategoryCount, QStringLiteral("9.0909")).join(u';')
        << QStringList{QStringList(Gradebook::CategoryCount, QStringLiteral("87.3,x,69.99")).join(u';'),
                       QStringList(Gradebook::CategoryCount, QStringLiteral("d,33.33,1")).join(u';')};
    QTest::newRow("text, negative and oversized weights")
        << "abc;-10;150" << QStringList{"90;80;70", "-5;x;100"};
    // 88.87000000000002 only when each category adds (average * weight) * 0.01 in category order.
    QTest::newRow("rounding noise shows the order of the sum")
        << "35;20;30;15" << QStringList{"95.6;93.3;83.3;78.4"};
    QTest::newRow("no grades at all") << "50;50" << QStringList{";", ";"};
    // clang-format on
}

void TestAverageBreakdown::agreesWithTheGrid() {
    QFETCH(QString, weights);
    QFETCH(QStringList, students);
    for (const int style : {RoundedStyle, DecimalStyle}) {
        Gradebook book = makeClass(weights, students);
        computeAverages(book, style);
        for (int s = 0; s < book.studentCount; ++s) {
            // sum is the average before the style is applied and shown the one after it. QCOMPARE
            // lets doubles differ slightly, so the sum is tested with == instead.
            const AverageBreakdown breakdown = averageBreakdown(book, s, style);
            // Exactly, not within a tolerance: the grid and the breakdown must never disagree.
            QVERIFY2(breakdown.sum == studentAverage(book, s).average,
                     qPrintable(QStringLiteral("student %1, style %2").arg(s).arg(style)));
            QCOMPARE(breakdown.shown, book.averages[s]);
            QCOMPARE(breakdownLines(breakdown, book).last(), "Grand average: " + book.averages[s].display());
        }
    }
}

void TestAverageBreakdown::describedCategories_data() {
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QString>("grades");
    // A category is described when it has a weight other than 0 or has grades. In the first row
    // the second has only a grade, the third only a weight and the fourth neither, so 1, 2 and 3
    // are expected. The first averages 90, an empty grade taken as 0, and 60 to 50, and 40% of
    // that adds 20.
    QTest::addColumn<QList<int>>("categories");
    QTest::addColumn<QList<int>>("counted"); // of the first described category
    QTest::addColumn<QList<int>>("leftOut"); // of the first described category
    QTest::addColumn<bool>("allMarked");     // of the first described category
    QTest::addColumn<double>("firstAdds");
    // clang-format off
    QTest::newRow("marks left out, empty grade counted")
        << "40;0;30;0" << "90,x,_,d,60;50;;" << QList<int>{1, 2, 3}
        << QList<int>{1, 3, 5} << QList<int>{2, 4} << false << 20.0;
    QTest::newRow("all marked counts as 100")
        << "25;75" << "x,d;80" << QList<int>{1, 2} << QList<int>() << QList<int>{1, 2} << true << 25.0;
    QTest::newRow("weighted without grades")
        << "0;60;40" << ";;70" << QList<int>{2, 3} << QList<int>() << QList<int>() << false << 0.0;
    QTest::newRow("negative weight with grades")
        << "-10;110" << "50;50" << QList<int>{1, 2} << QList<int>{1} << QList<int>() << false << -5.0;
    // clang-format on
}

void TestAverageBreakdown::describedCategories() {
    QFETCH(QString, weights);
    QFETCH(QString, grades);
    QFETCH(QList<int>, categories);
    QFETCH(QList<int>, counted);
    QFETCH(QList<int>, leftOut);
    QFETCH(bool, allMarked);
    QFETCH(double, firstAdds);
    const AverageBreakdown breakdown = averageBreakdown(makeClass(weights, {grades}), 0, DecimalStyle);
    QList<int> described;
    for (const CategoryBreakdown& category : breakdown.categories)
        described << category.category;
    // A mismatch ends the test here, so first() below is not reached with an empty list: every row
    // expects at least one category.
    QCOMPARE(described, categories);
    const CategoryBreakdown& first = breakdown.categories.first();
    QCOMPARE(first.counted, counted);
    QCOMPARE(first.leftOut, leftOut);
    QCOMPARE(first.allMarked, allMarked);
    QCOMPARE(first.adds, firstAdds);
}

void TestAverageBreakdown::lines_data() {
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QString>("grades");
    // In the first two rows style 1 leaves the grand average at 17.1 and style 0 makes it 17,
    // while the Quiz line stays the same.
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("marked grade named with its mark")
        << "0;20;30"
        << ";90,81,x,85.5;" << 1
        << QStringList{
               "Quiz (weight 20%): grades 1, 2, 4 count; grade 3 (x) left out; average 85.5; adds 17.1",
               "Weekly Test (weight 30%): no grades yet; adds 0", "Grand average: 17.1"};
    QTest::newRow("Rounded grand average")
        << "0;20"
        << ";90,81,x,85.5" << 0
        << QStringList{"Quiz (weight 20%): grades 1, 2, 4 count; grade 3 (x) "
                       "left out; average 85.5; adds 17.1",
                       "Grand average: 17"};
    QTest::newRow("all marked") << "10;90"
                                << "x,d;70" << 1
                                << QStringList{
                                       "Homework (weight 10%): grades 1 (x), 2 (d) left out; all marked, "
                                       "so the category counts as 100; adds 10",
                                       "Quiz (weight 90%): grade 1 counts; average 70; adds 63",
                                       "Grand average: 73"};
    // 263 / 3 is 87.666..., which the category line rounds to 87.67 and the grand average cuts to
    // 87.66, although this one category carries the whole weight.
    QTest::newRow("two decimals, grand average cut as the grid shows it")
        << "100"
        << "90,80,93" << 1
        << QStringList{"Homework (weight 100%): grades 1, 2, 3 count; average 87.67; adds 87.67",
                       "Grand average: 87.66"};
    QTest::newRow("weight 0 with grades, empty grade counted")
        << "0;100"
        << "90,_;80" << 1
        << QStringList{"Homework (weight 0%): grades 1, 2 count; average 45; adds 0",
                       "Quiz (weight 100%): grade 1 counts; average 80; adds 80", "Grand average: 80"};
    QTest::newRow("nothing described") << "0"
                                       << "" << 0 << QStringList{"Grand average: 0"};
}

void TestAverageBreakdown::lines() {
    QFETCH(QString, weights);
    QFETCH(QString, grades);
    QFETCH(int, style);
    QFETCH(QStringList, lines);
    const Gradebook book = makeClass(weights, {grades});
    QCOMPARE(breakdownLines(averageBreakdown(book, 0, style), book), lines);
}

void TestAverageBreakdown::emptiedBookGivesZero() {
    // Without giveFullShape() student 1 is within studentCount but has no stored average, so the
    // expected shown value is made by applying the style to studentAverage's result.
    Gradebook book;
    book.studentCount = 2; // a count left over while the arrays are emptied
    const AverageBreakdown breakdown = averageBreakdown(book, 1, DecimalStyle);
    QVERIFY(breakdown.categories.isEmpty());
    QCOMPARE(breakdown.sum, 0.0);
    QCOMPARE(breakdown.shown, applyAverageStyle(studentAverage(book, 1).average, DecimalStyle));
    QCOMPARE(breakdownLines(breakdown, book), QStringList{"Grand average: 0"});
}

// This main creates a QCoreApplication, so the test needs no display. The moc file is included
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAverageBreakdown)
#include "tst_averagebreakdown.moc"
