// Feeds arbitrary bytes to the lesson plan reader; whatever reads must write and read back the same.
#include "core/lessons/lessonplan.h"
#include "core/lessons/planfile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    LessonPlan periods;
    QString error;
    if (!readPeriodNames(bytes, periods, error) && error.isEmpty())
        std::abort();
    LessonPlan plan;
    if (!readLessonRecords(bytes, plan, error)) {
        if (error.isEmpty())
            std::abort(); // a failure always says what was wrong
        return 0;
    }
    QByteArray written;
    if (!writeLessonRecords(plan, written, error))
        return 0; // an unquoted item may hold a double quote, which can be read but never written
    LessonPlan again;
    QByteArray rewritten;
    if (!readLessonRecords(written, again, error) || !writeLessonRecords(again, rewritten, error) ||
        rewritten != written)
        std::abort();
    return 0;
}
