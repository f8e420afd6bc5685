#pragma once

#include "core/grades/gradebook.h"
#include "core/records/valuecell.h"

#include <QList>
#include <QString>
#include <array>

// Figures about the whole open class for the class overview, worked out once from the gradebook as a plain
// value. Every figure comes from the same functions as the grid: category averages from categoryAverage(),
// each student's average styled by applyAverageStyle() and judged by isFailing(), so a student the grid
// shows as failing is failing here too, and the histogram bins a student by the leading number of the
// styled average's text (69.99 is "70" in the Rounded style but "69.99" in the Decimal style). Only
// categories with a weight above 0 are described; a book that is not in full shape gives empty figures.

// One weighted category over the whole class.
struct CategoryStatistics {
    int category = 0;     // 1..CategoryCount
    double weight = 0;    // in percent, above 0
    int students = 0;     // students with a category average: all of them, or none when there are no grades
    double mean = 0;      // of the students' category averages; 0 when there are none
    double median = 0;    // the middle value, or the mean of the two middle values of an even count
    double lowest = 0;    // the lowest category average; 0 when there are none
    double highest = 0;   // the highest category average; 0 when there are none
    int markedGrades = 0; // grades marked "x" or "d", over all students
};

// One bar of the histogram of styled averages: 0-9, 10-19, ..., 90-99 and "100 and above". A negative
// average falls into the first bar.
struct HistogramBin {
    int low = 0;         // 0, 10, ..., 90, and 100 for the last bar
    QList<int> students; // student indexes, in list order
    int failing = 0;     // how many of them are below the failing limit
};

// A student below the failing limit and the category that cost the most points.
struct FailingStudent {
    int student = 0;
    ValueCell average;         // styled, as the grid shows it
    int costliestCategory = 0; // 0 when no weighted category lost any points
    double pointsLost = 0;     // weight * (100 - category average) / 100 of that category
};

class ClassStatistics {
public:
    static constexpr int BinWidth = 10;
    static constexpr int BinCount = 100 / BinWidth + 1; // ten bars of ten, then "100 and above"

    // Empty figures: no students, no categories, every bar empty with its low set.
    ClassStatistics();

    static ClassStatistics of(const Gradebook& book, int averageStyle, const ValueCell& failLimit);

    // The bar a styled average falls into (0..BinCount - 1), and a bar's label: "0-9", ..., "90-99", "100+".
    static int binOf(const ValueCell& styledAverage);
    static QString binLabel(int bin);

    int studentCount = 0;
    QList<ValueCell> averages;            // each student's styled average, in list order
    QList<CategoryStatistics> categories; // categories with a weight above 0, in category order
    std::array<HistogramBin, BinCount> bins{};
    QList<FailingStudent> failing; // lowest average first; equal averages in list order
};
