#include "core/grades/averages.h"

#include "core/grades/gradebook.h"
#include "core/records/numbertext.h"

#include <cmath>

double CategoryAverage(const Gradebook& book, int c, int s, bool* hasGrades) {
    const int count = book.GradeCountBound(c);
    if (hasGrades)
        *hasGrades = count > 0;
    if (count == 0)
        return 0;
    int marked = 0;
    double sum = 0;
    for (int g = 1; g <= count; ++g) {
        const ValueCell& grade = book.Grades(g, c, s);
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

StudentAverageResult StudentAverage(const Gradebook& book, int s) {
    StudentAverageResult result;
    if (!book.IsFullShape() || s < 0 || s >= Gradebook::MaxStudents)
        return result;
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        bool hasGrades = false;
        const double average = CategoryAverage(book, c, s, &hasGrades);
        if (!hasGrades)
            continue;
        result.CategoryAverages[c] = average;
        // A weight text that is not numeric (hand-edited file) weighs 0.
        result.Average += (average * book.Weights[c].numericValue()) * 0.01;
    }
    return result;
}

QString DecimalAverage(double average) {
    return NumberText(average).left(5);
}

double RoundedAverage(double average) {
    const double whole = std::floor(average);
    if (average + 0.5 >= whole + 1)
        return std::floor(average + 1);
    return whole;
}

ValueCell ApplyAverageStyle(double average, int averageStyle) {
    if (averageStyle == RoundedStyle)
        return ValueCell(RoundedAverage(average));
    return ValueCell(DecimalAverage(average));
}

bool IsFailing(const ValueCell& average, const ValueCell& failLimit) {
    return LeadingNumber(failLimit.display()) > LeadingNumber(average.display());
}

bool IsTopMark(const ValueCell& average) {
    return LeadingNumber(average.display()) >= 100;
}

void ComputeAverages(Gradebook& book, int averageStyle) {
    if (!book.IsFullShape())
        return;
    for (int s = 0; s < book.StudentCount && s < Gradebook::MaxStudents; ++s)
        book.Averages[s] = ApplyAverageStyle(StudentAverage(book, s).Average, averageStyle);
}
