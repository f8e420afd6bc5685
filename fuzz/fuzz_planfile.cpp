// Feeds arbitrary bytes to the lesson plan reader. A file that reads is text (no NUL byte) and never reads as
// a class too, and written and read again gives the same plan; a failure always says what was wrong. The
// documents live for the whole run, so an input costs no set-up.
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/lessons/lessonplan.h"
#include "core/lessons/planfile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LessonPlan periods;
    static LessonPlan plan;
    static LessonPlan again;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    static Gradebook book;
    if (readPeriodNames(bytes, periods, error)) {
        QString ignored;
        if (readGradeRecords(bytes, book, ignored))
            std::abort(); // the periods of a plan are never taken from a class
    } else if (error.isEmpty()) {
        std::abort();
    }
    if (!readLessonRecords(bytes, plan, error)) {
        if (error.isEmpty())
            std::abort(); // a failure always says what was wrong
        return 0;
    }
    if (bytes.contains('\0'))
        std::abort(); // a plan file is text
    QByteArray written;
    if (!writeLessonRecords(plan, written, error))
        return 0; // an unquoted item may hold a double quote, which can be read but never written
    QByteArray rewritten;
    if (!readLessonRecords(written, again, error) || again.periodNames != plan.periodNames ||
        again.planTexts != plan.planTexts || !writeLessonRecords(again, rewritten, error) ||
        rewritten != written)
        std::abort();
    return 0;
}
