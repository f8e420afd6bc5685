// Feeds arbitrary bytes to the grade file reader. Whatever reads holds only numbers below 1e15 in size, never
// reads as a lesson plan too, and written and read again gives the same class (numbers to the 15 digits the
// file keeps); a failure always says what was wrong. The documents live for the whole run, so an input costs
// no set-up.
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/lessons/lessonplan.h"
#include "core/lessons/planfile.h"
#include "core/records/numbertext.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool finite(const ValueCell& cell) {
    return (!cell.isNumber() || std::isfinite(cell.number())) && !isTooLargeForFiles(cell.numericValue());
}

// Equal as the file holds them: same kind, same text, numbers with the same written form.
bool same(const ValueCell& a, const ValueCell& b) {
    if (a.kind() != b.kind())
        return false;
    return a.isNumber() ? numberText(a.number()) == numberText(b.number()) : a == b;
}

bool onlyFiniteNumbers(const Gradebook& book) {
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        if (!finite(book.weights[c]) || !finite(book.gradeCounts[c]))
            return false;
        for (int s = 0; s < book.studentCount; ++s)
            for (int g = 1; g <= book.gradeCountBound(c); ++g)
                if (!finite(book.grades(g, c, s)))
                    return false;
    }
    return true;
}

bool sameClass(const Gradebook& a, const Gradebook& b) {
    if (a.studentCount != b.studentCount)
        return false;
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        if (!same(a.weights[c], b.weights[c]) || !same(a.gradeCounts[c], b.gradeCounts[c]))
            return false;
        for (int s = 0; s < a.studentCount; ++s)
            for (int g = 1; g <= a.gradeCountBound(c); ++g)
                if (!same(a.grades(g, c, s), b.grades(g, c, s)))
                    return false;
    }
    for (int s = 0; s < a.studentCount; ++s)
        if (a.studentNames[s] != b.studentNames[s])
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Gradebook book;
    static Gradebook again;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    if (!readGradeRecords(bytes, book, error)) {
        if (error.isEmpty())
            std::abort(); // a failure always says what was wrong
        return 0;
    }
    if (!onlyFiniteNumbers(book))
        std::abort();
    static LessonPlan plan;
    if (readLessonRecords(bytes, plan, error))
        std::abort(); // a class is never also a plan: the kind of a file is told by its content
    QByteArray written;
    if (!writeGradeRecords(book, written, error))
        return 0; // a text holding a double quote or a character outside the set can be read, never written
    QByteArray rewritten;
    if (!readGradeRecords(written, again, error) || !sameClass(book, again) ||
        !writeGradeRecords(again, rewritten, error) || rewritten != written)
        std::abort();
    return 0;
}
