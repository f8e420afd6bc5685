/*
 * Explains a student's grand average in two steps. averageBreakdown() works out the figures for
 * each category and sums them, and breakdownLines() turns the result into sentences. The breakdown
 * keeps only grade numbers, so the marks are read from the book when the text is made; both steps
 * need the same, unchanged book.
 */
#include "core/grades/averagebreakdown.h"

#include "core/grades/averages.h"
#include "core/records/numbertext.h"

namespace {

// "grade 3" or "grades 1, 2, 4"; each marked grade followed by its mark: "grades 3 (x), 5 (d)".
QString gradeList(const QList<int>& grades, const Gradebook& book, int c, int s, bool withMarks) {
    QStringList items;
    for (const int g : grades) {
        QString item = QString::number(g);
        if (withMarks)
            item += QStringLiteral(" (%1)").arg(book.grades(g, c, s).text());
        items << item;
    }
    return (grades.size() == 1 ? QStringLiteral("grade ") : QStringLiteral("grades ")) +
           items.join(QStringLiteral(", "));
}

QString categoryLine(const CategoryBreakdown& category, const Gradebook& book, int s) {
    QStringList parts;
    if (!category.hasGrades) {
        parts << QStringLiteral("no grades yet");
    } else {
        if (!category.counted.isEmpty())
            parts << gradeList(category.counted, book, category.category, s, false) +
                         (category.counted.size() == 1 ? QStringLiteral(" counts")
                                                       : QStringLiteral(" count"));
        if (!category.leftOut.isEmpty())
            parts << gradeList(category.leftOut, book, category.category, s, true) +
                         QStringLiteral(" left out");
        if (category.allMarked)
            parts << QStringLiteral("all marked, so the category counts as 100");
        else
            parts << QStringLiteral("average ") + figureText(category.average);
    }
    parts << QStringLiteral("adds ") + figureText(category.adds);
    return QStringLiteral("%1 (weight %2%): %3")
        .arg(Gradebook::fixedCategoryNames().value(category.category), figureText(category.weight),
             parts.join(QStringLiteral("; ")));
}

} // namespace

AverageBreakdown averageBreakdown(const Gradebook& book, int student, int averageStyle) {
    AverageBreakdown result;
    result.student = student;
    if (book.isFullShape() && student >= 0 && student < Gradebook::MaxStudents) {
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            CategoryBreakdown category;
            category.category = c;
            category.weight = book.weights[c].numericValue();
            // This call also sets hasGrades, which the test below and the rest of the loop rely
            // on.
            category.average = categoryAverage(book, c, student, &category.hasGrades);
            // A category with grades but weight 0 is still listed and adds 0. Writing the test as
            // "not above 0" also catches a weight that is not a number.
            if (!(category.weight > 0) && !category.hasGrades)
                continue;
            // An empty grade is no mark, so it counts. With 80, an empty grade and "x", grades 1
            // and 2 count, grade 3 is left out and the average is 40.
            for (int g = 1; g <= book.gradeCountBound(c); ++g)
                (book.grades(g, c, student).isGradeMark() ? category.leftOut : category.counted) << g;
            // categoryAverage() gives 100 in this case, so a weight of 20 adds the full 20 points.
            category.allMarked = category.hasGrades && category.counted.isEmpty();
            if (category.hasGrades) {
                // The same expression, in the same order, as studentAverage() adds.
                category.adds = (category.average * category.weight) * 0.01;
                result.sum += category.adds;
            }
            result.categories << category;
        }
    }
    // The style is applied once, to the sum and not to the parts: 87.456 shows as 87 when rounded
    // and as 87.45 in the decimal style.
    result.shown = applyAverageStyle(result.sum, averageStyle);
    return result;
}

QStringList breakdownLines(const AverageBreakdown& breakdown, const Gradebook& book) {
    QStringList lines;
    for (const CategoryBreakdown& category : breakdown.categories)
        lines << categoryLine(category, book, breakdown.student);
    lines << QStringLiteral("Grand average: ") + breakdown.shown.display();
    return lines;
}
