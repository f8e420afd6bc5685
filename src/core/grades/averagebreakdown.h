#pragma once

#include "core/grades/gradebook.h"
#include "core/records/valuecell.h"

#include <QList>
#include <QStringList>

// How one student's grand average is made, category by category, for a tooltip, a panel or a printout.
// The breakdown walks the categories in the same order and with the same arithmetic as studentAverage(),
// so its sum is exactly the student's unstyled average and its shown value is exactly what the grid shows.
// A category is described when it has a weight above 0 or has grades; a category without grades adds
// nothing, and one whose grades are all marked "x" or "d" counts as 100.

struct CategoryBreakdown {
    int category = 0;
    double weight = 0;  // in percent, as the average reads it (a non-numeric weight is 0)
    QList<int> counted; // grade numbers that count, an empty grade as 0
    QList<int> leftOut; // grade numbers marked "x" or "d"
    bool hasGrades = false;
    bool allMarked = false; // grades given and every one marked: the category counts as 100
    double average = 0;     // categoryAverage(); 0 without grades
    double adds = 0;        // what the category adds to the grand average; 0 without grades
};

struct AverageBreakdown {
    int student = 0;
    QList<CategoryBreakdown> categories; // weight above 0 or grades given, in category order
    double sum = 0;                      // the unstyled grand average
    ValueCell shown;                     // the grand average in the average style, as the grid shows it
};

// The breakdown of student s's average. A book not in full shape or a student outside the class slots
// gives no categories and an average of 0, as studentAverage() does.
AverageBreakdown averageBreakdown(const Gradebook& book, int student, int averageStyle);

// One line per described category, then the grand average line, e.g.
// "Quiz (weight 20%): grades 1, 2, 4 count; grade 3 (x) left out; average 85.5; adds 17.1",
// "Weekly Test (weight 30%): no grades yet; adds 0" and "Grand average: 84.3". Averages and amounts are
// shown to at most two decimals; the grand average is the shown value itself. Categories go by their fixed
// names, and the book gives the mark of each grade left out.
QStringList breakdownLines(const AverageBreakdown& breakdown, const Gradebook& book);
