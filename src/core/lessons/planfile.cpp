#include "core/lessons/planfile.h"

#include "core/records/delimitedreader.h"
#include "core/records/delimitedwriter.h"
#include "core/lessons/lessonplan.h"

namespace {

const char* const DayNames[LessonPlan::DayCount] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

// Reads the first count records into the plan's names and texts.
bool readRecords(const QByteArray& bytes, LessonPlan& plan, int count, QString& error) {
    plan.makeBlank();
    DelimitedReader reader(bytes);
    for (int record = 1; record <= count; ++record) {
        const int line = reader.line();
        const auto item = reader.next();
        if (!item) {
            error = QStringLiteral("The file ends too early: record %1 of %2, %3, is missing (line %4).")
                        .arg(record)
                        .arg(LessonPlan::RecordCount)
                        .arg(lessonRecordName(record))
                        .arg(line);
            return false;
        }
        if (record <= LessonPlan::PeriodCount)
            plan.periodNames[record - 1] = item->text;
        else
            plan.planTexts[record - 1 - LessonPlan::PeriodCount] = item->text;
    }
    return true;
}

} // namespace

QString lessonRecordName(int record) {
    if (record <= LessonPlan::PeriodCount)
        return QStringLiteral("the name of period %1").arg(record);
    const int index = record - 1 - LessonPlan::PeriodCount;
    return QStringLiteral("the %1 plan of period %2")
        .arg(QLatin1String(DayNames[index / LessonPlan::PeriodCount]))
        .arg(index % LessonPlan::PeriodCount + 1);
}

bool readLessonRecords(const QByteArray& bytes, LessonPlan& plan, QString& error) {
    return readRecords(bytes, plan, LessonPlan::RecordCount, error);
}

bool readPeriodNames(const QByteArray& bytes, LessonPlan& plan, QString& error) {
    return readRecords(bytes, plan, LessonPlan::PeriodCount, error);
}

bool writeLessonRecords(const LessonPlan& plan, QByteArray& bytes, QString& error) {
    DelimitedWriter out;
    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        out.text(plan.periodNames.value(p));
        out.endRecord();
    }
    for (int i = 0; i < LessonPlan::TextCount; ++i) {
        out.text(plan.planTexts.value(i));
        out.endRecord();
    }
    if (!out.ok()) {
        error = out.error();
        return false;
    }
    bytes = out.bytes();
    return true;
}
