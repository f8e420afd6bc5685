/*
 * Holds an open class's grades in one flat vector and switches the class between its full and
 * emptied shapes. Filling by category or student number must follow giveFullShape(), because the
 * emptied shape has only slot 0. The writable grades() records how far into the vector cells were
 * handed out, and the next giveFullShape() relies on that mark to clear no more than it must.
 */
#include "core/grades/gradebook.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {
// Grades and categories count from 1, so their slot 0 is spare; students count from 0, so theirs
// is the last one. Together that makes 46 x 12 x 46 = 25,392 cells.
constexpr int GradeSlots = Gradebook::MaxGrades + 1;
constexpr int CategorySlots = Gradebook::CategoryCount + 1;
constexpr int StudentSlots = Gradebook::MaxStudents + 1;
} // namespace

const QStringList& Gradebook::fixedCategoryNames() {
    static const QStringList names{QString(),
                                   QStringLiteral("Homework"),
                                   QStringLiteral("Quiz"),
                                   QStringLiteral("Weekly Test"),
                                   QStringLiteral("3 Week Test"),
                                   QStringLiteral("6 Week Test"),
                                   QStringLiteral("9 Week Test"),
                                   QStringLiteral("Midterm Exam"),
                                   QStringLiteral("Final Exam"),
                                   QStringLiteral("Essay"),
                                   QStringLiteral("Extra Credit"),
                                   QStringLiteral("Special Project")};
    return names;
}

// The grade number varies slowest: grade 1, category 2, student 3 lies at (1 * 12 + 2) * 46 + 3 =
// 647. Low grade numbers therefore gather at the front, and a class with ten grades per category
// touches only about the first 6,000 cells.
std::size_t Gradebook::gradeIndex(int g, int c, int s) {
    return (static_cast<std::size_t>(g) * CategorySlots + static_cast<std::size_t>(c)) * StudentSlots +
           static_cast<std::size_t>(s);
}

bool Gradebook::gradeInRange(int g, int c, int s) const {
    if (!isFullShape())
        return g == 0 && c == 0 && s == 0;
    return g >= 0 && g < GradeSlots && c >= 0 && c < CategorySlots && s >= 0 && s < StudentSlots;
}

ValueCell& Gradebook::grades(int g, int c, int s) {
    if (!gradeInRange(g, c, s)) {
        Q_ASSERT_X(false, "Gradebook::Grades", "grade slot out of range");
        // The scratch cell is reset on each such call, so a value written through an earlier bad
        // index is not read back later.
        scratch_ = ValueCell();
        return scratch_;
    }
    const std::size_t index = isFullShape() ? gradeIndex(g, c, s) : 0;
    // The mark is one past the highest cell handed out. A caller that merely reads through this
    // overload moves it too, which costs some clearing but loses nothing.
    touchedEnd_ = std::max(touchedEnd_, index + 1);
    return grades_[index];
}

const ValueCell& Gradebook::grades(int g, int c, int s) const {
    static const ValueCell empty;
    if (!gradeInRange(g, c, s)) {
        Q_ASSERT_X(false, "Gradebook::Grades", "grade slot out of range");
        return empty;
    }
    return grades_[isFullShape() ? gradeIndex(g, c, s) : 0];
}

namespace {

// size empty texts, in the list's own storage when it already has that size.
void makeEmptyTexts(QStringList& list, qsizetype size) {
    if (list.size() == size)
        list.fill(QString());
    else
        list = QStringList(size);
}

} // namespace

void Gradebook::giveFullShape() {
    makeEmptyTexts(categoryNames, CategorySlots);
    weights.assign(CategorySlots, ValueCell());
    gradeCounts.assign(CategorySlots, ValueCell());
    makeEmptyTexts(studentNames, StudentSlots);
    averages.assign(StudentSlots, ValueCell());
    // Refilling a class already in full shape clears only the cells that were handed out for writing:
    // most of the 25,000 were never used.
    const std::size_t cells = static_cast<std::size_t>(GradeSlots) * CategorySlots * StudentSlots;
    if (grades_.size() == cells)
        std::fill(grades_.begin(), grades_.begin() + static_cast<std::ptrdiff_t>(touchedEnd_), ValueCell());
    else
        grades_.assign(cells, ValueCell());
    touchedEnd_ = 0;
}

// isFullShape() looks only at the size of weights, so the arrays must change shape together, or
// grades() would compute an index past the single cell left.
void Gradebook::makeEmpty() {
    studentCount = 0;
    categoryNames = QStringList(1);
    weights.assign(1, ValueCell());
    gradeCounts.assign(1, ValueCell());
    studentNames = QStringList(1);
    averages.assign(1, ValueCell());
    grades_.assign(1, ValueCell());
    touchedEnd_ = 0;
}

int Gradebook::gradeCountBound(int c) const {
    if (c < 0 || static_cast<std::size_t>(c) >= gradeCounts.size())
        return 0;
    const double value = std::round(gradeCounts[c].numericValue());
    // Written as a negation so that NaN also gives 0. The upper limit is tested while the value is
    // still a double, because converting one too large for int is undefined. A count of 2.5 gives
    // 3, 0.4 gives 0 and 60 gives 45.
    if (!(value > 0))
        return 0;
    return value > MaxGrades ? MaxGrades : static_cast<int>(value);
}

double Gradebook::weightTotal() const {
    double total = 0;
    // The size test ends the loop at once in the emptied shape, where the total is 0.
    for (int c = 1; c <= CategoryCount && static_cast<std::size_t>(c) < weights.size(); ++c)
        total += weights[c].numericValue();
    return total;
}
