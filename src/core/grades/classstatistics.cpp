/*
 * Computes the class figures from a gradebook it only reads, first by category and then by
 * student. of() gathers the category averages for describe(), then styles each student's average,
 * places it in a bar with binOf() and, if it fails, lets findCostliest() pick the category to
 * name. The failing students are sorted at the end, once all are known.
 */
#include "core/grades/classstatistics.h"

#include "core/grades/averages.h"
#include "core/records/numbertext.h"

#include <algorithm>
#include <cmath>

namespace {

// Mean, median and range of one category's averages; count and marks are filled in by the caller.
void describe(CategoryStatistics& statistics, QList<double> values) {
    statistics.students = static_cast<int>(values.size());
    // Without values the figures keep their zeros; going on would divide by zero and read the ends
    // of an empty list.
    if (values.isEmpty())
        return;
    double sum = 0;
    for (const double value : values)
        sum += value;
    statistics.mean = sum / static_cast<double>(values.size());
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // Of 60, 70, 80, 90 the middle index is 2, so the median is (70 + 80) / 2 = 75; of three
    // values it is index 1 alone.
    statistics.median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    statistics.lowest = values.first();
    statistics.highest = values.last();
}

// The weighted category with grades whose average cost student s the most points; the first one on ties.
// A category that lost nothing (an average of 100 or above) is never named.
void findCostliest(const Gradebook& book, FailingStudent& entry) {
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        const double weight = book.weights[c].numericValue();
        bool hasGrades = false;
        const double average = categoryAverage(book, c, entry.student, &hasGrades);
        if (!(weight > 0) || !hasGrades)
            continue;
        // A weight of 25 with an average of 80 loses 5 points and so outranks a weight of 40 with
        // an average of 90, which loses 4.
        const double lost = weight * (100 - average) / 100;
        if (lost > entry.pointsLost) {
            entry.costliestCategory = c;
            entry.pointsLost = lost;
        }
    }
}

} // namespace

ClassStatistics::ClassStatistics() {
    for (int bin = 0; bin < BinCount; ++bin)
        bins[bin].low = bin * BinWidth;
}

int ClassStatistics::binOf(const ValueCell& styledAverage) {
    const double value = leadingNumber(styledAverage.display());
    // The negated test sends a value that is not a number to the first bar along with the negative
    // ones.
    if (!(value >= 0))
        return 0;
    // Handled before the division, so that 250 lands in the last bar instead of giving an index
    // past the array.
    if (value >= (BinCount - 1) * BinWidth)
        return BinCount - 1;
    // 69.99 gives 6 and 70 gives 7.
    return static_cast<int>(std::floor(value / BinWidth));
}

QString ClassStatistics::binLabel(int bin) {
    // A bar number out of range takes the nearest label: -1 reads "0-9" and 12 reads "100+".
    const int low = std::clamp(bin, 0, BinCount - 1) * BinWidth;
    if (bin >= BinCount - 1)
        return QStringLiteral("%1+").arg(low);
    return QStringLiteral("%1-%2").arg(low).arg(low + BinWidth - 1);
}

ClassStatistics ClassStatistics::of(const Gradebook& book, int averageStyle, const ValueCell& failLimit) {
    ClassStatistics result;
    if (!book.isFullShape())
        return result;
    // Bounds every student loop below: a negative count means no students, and one above the
    // maximum is cut to it.
    result.studentCount = std::clamp(static_cast<int>(book.studentCount), 0, Gradebook::MaxStudents);

    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        CategoryStatistics category;
        category.category = c;
        category.weight = book.weights[c].numericValue();
        if (!(category.weight > 0))
            continue;
        QList<double> values;
        // A weighted category without grades is still listed, with its weight and zeros for the
        // rest.
        if (book.gradeCountBound(c) > 0) {
            for (int s = 0; s < result.studentCount; ++s) {
                values << categoryAverage(book, c, s);
                for (int g = 1; g <= book.gradeCountBound(c); ++g)
                    if (book.grades(g, c, s).isGradeMark())
                        ++category.markedGrades;
            }
        }
        describe(category, values);
        result.categories << category;
    }

    for (int s = 0; s < result.studentCount; ++s) {
        const ValueCell average = applyAverageStyle(studentAverage(book, s).average, averageStyle);
        result.averages << average;
        const bool fails = isFailing(average, failLimit);
        // A reference, so that the student and the failing count reach the bar in result.
        HistogramBin& bin = result.bins[binOf(average)];
        bin.students << s;
        if (!fails)
            continue;
        ++bin.failing;
        FailingStudent entry;
        entry.student = s;
        entry.average = average;
        // Needs entry.student set first, since it reads the averages of that student.
        findCostliest(book, entry);
        result.failing << entry;
    }
    // Lowest first by the same reading the failing test uses; a stable sort keeps list order on ties.
    std::stable_sort(result.failing.begin(), result.failing.end(),
                     [](const FailingStudent& a, const FailingStudent& b) {
                         return leadingNumber(a.average.display()) < leadingNumber(b.average.display());
                     });
    return result;
}
