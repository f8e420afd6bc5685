#pragma once

#include "core/grades/gradebook.h"
#include "core/records/valuecell.h"

#include <array>

// How a student's grand average is computed, styled and judged. A category average is the plain mean of
// the category's grades with the marks "x" and "d" left out (100 when every grade is marked); the grand
// average adds each category average times the category's weight in percent.

// The two styles in which an average is stored and shown (Session::averageStyle).
enum AverageStyleCode : int { RoundedStyle = 0, DecimalStyle = 1 };

struct StudentAverageResult {
    std::array<double, Gradebook::CategoryCount + 1>
        categoryAverages{}; // categories 1 to 11; 0 for a category without grades
    double average = 0;     // the weighted sum, before the style is applied
};

// The category average of category c (1..11) for student s, and whether the category has grades at all.
// A category without grades averages 0 and counts nothing.
double categoryAverage(const Gradebook& book, int c, int s, bool* hasGrades = nullptr);

// The category averages and the unstyled weighted average of student s.
StudentAverageResult studentAverage(const Gradebook& book, int s);

// "Decimal": the first five characters of the number's text form, cut off, never rounded (a text). The
// cut never shortens the whole part (1234567 stays "1234567") and never leaves a trailing point.
QString decimalAverage(double average);
// "Rounded": halves up, also for negatives (87.5 -> 88, -2.5 -> -2) (a whole number).
double roundedAverage(double average);
// The stored form of an average in the given style: a text for "Decimal", a number for "Rounded".
ValueCell applyAverageStyle(double average, int averageStyle);

// The failing test and the top mark, read from the stored (styled) average. Both the limit and the average
// are read through their text form by their leading number, so the style decides borderline cases.
bool isFailing(const ValueCell& average, const ValueCell& failLimit);
bool isTopMark(const ValueCell& average);

// Stores the styled average of every student of the class in Averages; touches nothing else.
void computeAverages(Gradebook& book, int averageStyle);
