#include "core/grades/averages.h"

#include "core/grades/gradebook.h"
#include "core/records/numbertext.h"

#include <cmath>

double categoryAverage(const Gradebook& book, int c, int s, bool* hasGrades) {
    const int count = book.gradeCountBound(c);
    if (hasGrades)
        *hasGrades = count > 0;
    if (count == 0)
        return 0;
    int marked = 0;
    double sum = 0;
    for (int g = 1; g <= count; ++g) {
        const ValueCell& grade = book.grades(g, c, s);
        if (grade.isGradeMark())
            ++marked;
        else
            // An empty grade adds 0 but still counts as a grade. A text that is neither numeric nor a mark
            // (only a hand-edited file can hold one) also adds 0.
            sum += grade.numericValue();
    }
    if (marked == count)
        return 100;
    return sum / (count - marked);
}

StudentAverageResult studentAverage(const Gradebook& book, int s) {
    StudentAverageResult result;
    if (!book.isFullShape() || s < 0 || s >= Gradebook::MaxStudents)
        return result;
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        bool hasGrades = false;
        const double average = categoryAverage(book, c, s, &hasGrades);
        if (!hasGrades)
            continue;
        result.categoryAverages[c] = average;
        // A weight text that is not numeric (hand-edited file) weighs 0.
        result.average += (average * book.weights[c].numericValue()) * 0.01;
    }
    return result;
}

QString decimalAverage(double average) {
    // Five characters at most, but never fewer than the whole part, and never a trailing point.
    const QString text = numberText(average);
    const qsizetype point = text.indexOf(u'.');
    const qsizetype wholeLength = point < 0 ? text.size() : point;
    if (wholeLength >= 5)
        return text.left(wholeLength);
    QString cut = text.left(5);
    if (cut.endsWith(u'.'))
        cut.chop(1);
    return cut;
}

double roundedAverage(double average) {
    const double whole = std::floor(average);
    if (average + 0.5 >= whole + 1)
        return std::floor(average + 1);
    return whole;
}

ValueCell applyAverageStyle(double average, int averageStyle) {
    if (averageStyle == RoundedStyle)
        return ValueCell(roundedAverage(average));
    return ValueCell(decimalAverage(average));
}

bool isFailing(const ValueCell& average, const ValueCell& failLimit) {
    return leadingNumber(failLimit.display()) > leadingNumber(average.display());
}

bool isTopMark(const ValueCell& average) {
    return leadingNumber(average.display()) >= 100;
}

void computeAverages(Gradebook& book, int averageStyle) {
    if (!book.isFullShape())
        return;
    for (int s = 0; s < book.studentCount && s < Gradebook::MaxStudents; ++s)
        book.averages[s] = applyAverageStyle(studentAverage(book, s).average, averageStyle);
}
