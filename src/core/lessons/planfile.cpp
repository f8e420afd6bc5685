/*
 * Reads and writes a plan as a flat row of records, numbered from 1 in messages and mapped to list
 * indexes from 0. Both read functions share readRecords(), which first checks the bytes as a
 * whole, then takes record after record and stops at the first failure with a message that names
 * the place. Records read before a failure stay in the plan. The writer goes through all records
 * even after a failure and hands over the bytes only when every text could be written.
 */
#include "core/lessons/planfile.h"

#include "core/lessons/lessonplan.h"
#include "core/records/delimitedreader.h"
#include "core/records/delimitedwriter.h"
#include "core/records/messagetext.h"
#include "core/records/numbertext.h"

namespace {

const char* const DayNames[LessonPlan::DayCount] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

// The line of the first NUL byte, or 0 when there is none. No text file holds one; pictures and other
// binary files almost always do.
int nulLine(const QByteArray& bytes) {
    // Lines count from 1, which leaves 0 free to mean that no NUL was found.
    const qsizetype at = bytes.indexOf('\0');
    if (at < 0)
        return 0;
    const QByteArrayView before = QByteArrayView(bytes).first(at);
    const qsizetype crlf = before.count("\r\n");
    return static_cast<int>(before.count('\n') + before.count('\r') - crlf + 1);
}

QString notText(int line) {
    return QStringLiteral(
               "Line %1 holds a control character outside the quoted texts, so this is not a lesson "
               "plan file: a plan file is text.")
        .arg(line);
}

// Reads the first count records into the plan's names and texts.
bool readRecords(const QByteArray& bytes, LessonPlan& plan, int count, QString& error) {
    // Gives both lists their full size, so the assignments by record number below always find
    // their element.
    plan.makeBlank();
    // A file saved as UTF-16 is full of NUL bytes: say what it is before calling it no text at all.
    DelimitedReader reader(bytes);
    if (!reader.decodeError().isEmpty()) {
        error = reader.decodeError();
        return false;
    }
    if (const int line = nulLine(bytes)) {
        error = QStringLiteral("Line %1 holds a NUL byte, so this is not a lesson plan file: a plan file is "
                               "text.")
                    .arg(line);
        return false;
    }
    for (int record = 1; record <= count; ++record) {
        // Noted before next(), because a missing record brings no item that could tell its line.
        const int line = reader.line();
        const auto item = reader.next();
        if (!item) {
            // The total named is 42 even when only the period names are read, since it describes
            // the file and not the request.
            error = QStringLiteral("The file ends too early: record %1 of %2, %3, is missing (line %4).")
                        .arg(record)
                        .arg(LessonPlan::RecordCount)
                        .arg(lessonRecordName(record))
                        .arg(line);
            return false;
        }
        // Asked before the item's own checks, so a file that is not text is reported as such and
        // not as an unclosed quote or an overlong record.
        if (reader.strayControlLine() != 0) {
            error = notText(reader.strayControlLine());
            return false;
        }
        if (item->unclosed) {
            error =
                QStringLiteral("Line %1: the double quote that opens record %2 of %3, %4, is never closed; "
                               "the file ends inside it.")
                    .arg(item->line)
                    .arg(record)
                    .arg(LessonPlan::RecordCount)
                    .arg(lessonRecordName(record));
            return false;
        }
        // A text of exactly MaxTextLength still passes; a longer one refuses the whole file, so
        // nothing is cut silently.
        if (item->text.size() > DelimitedReader::MaxTextLength) {
            error =
                QStringLiteral("Line %1: record %2 of %3, %4, is a text of %5 characters; no screen of this "
                               "program can show more than %6, so the file is refused.")
                    .arg(item->line)
                    .arg(record)
                    .arg(LessonPlan::RecordCount)
                    .arg(lessonRecordName(record))
                    .arg(item->text.size())
                    .arg(DelimitedReader::MaxTextLength);
            return false;
        }
        // Every record is a text, written in double quotes; a bare number is a record of another layout
        // (the counts of a class file), never a period name or a plan.
        if (!item->quoted && isNumericText(item->text)) {
            error = QStringLiteral("Line %1: record %2 of %3, %4, is the number %5 where a lesson plan file "
                                   "holds a text in double quotes.")
                        .arg(item->line)
                        .arg(record)
                        .arg(LessonPlan::RecordCount)
                        .arg(lessonRecordName(record), shortenedForMessage(item->text));
            return false;
        }
        // Record 7 is the last period name; record 8 becomes plan text 8 - 1 - 7 = 0, Monday
        // period 1, and record 42 plan text 34, Friday period 7.
        if (record <= LessonPlan::PeriodCount)
            plan.periodNames[record - 1] = item->text;
        else
            plan.planTexts[record - 1 - LessonPlan::PeriodCount] = item->text;
    }
    return true;
}

} // namespace

// The record must be 1 to 42: the day is looked up in the table without a range check.
QString lessonRecordName(int record) {
    if (record <= LessonPlan::PeriodCount)
        return QStringLiteral("the name of period %1").arg(record);
    // Record 30 gives index 30 - 1 - 7 = 22; 22 / 7 = 3 is Thursday and 22 % 7 + 1 = 2 is the
    // period.
    const int index = record - 1 - LessonPlan::PeriodCount;
    return QStringLiteral("the %1 plan of period %2")
        .arg(QLatin1String(DayNames[index / LessonPlan::PeriodCount]))
        .arg(index % LessonPlan::PeriodCount + 1);
}

bool readLessonRecords(const QByteArray& bytes, LessonPlan& plan, QString& error) {
    return readRecords(bytes, plan, LessonPlan::RecordCount, error);
}

bool readPeriodNames(const QByteArray& bytes, LessonPlan& plan, QString& error) {
    // Only the number of records is smaller: a NUL byte anywhere in the file still refuses it, and
    // the plan texts stay empty.
    return readRecords(bytes, plan, LessonPlan::PeriodCount, error);
}

bool writeLessonRecords(const LessonPlan& plan, QByteArray& bytes, QString& error) {
    static const char* const dayNames[LessonPlan::DayCount] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                               "Friday"};
    DelimitedWriter out;
    QString place; // where the first text that cannot be written lies, for the teacher to find it
    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        // value() gives an empty text for a missing element, so even a plan with short lists
        // yields all 42 records.
        out.text(plan.periodNames.value(p));
        out.endRecord();
        // The place is set once, so it names the first text that failed and not a later one.
        if (!out.ok() && place.isEmpty())
            place = QStringLiteral("the name of period %1").arg(p + 1);
    }
    for (int i = 0; i < LessonPlan::TextCount; ++i) {
        out.text(plan.planTexts.value(i));
        out.endRecord();
        if (!out.ok() && place.isEmpty()) {
            const int p = i % LessonPlan::PeriodCount;
            // The period name goes in last, so a "%1" typed in it is not taken for a placeholder.
            place = QStringLiteral("%1, period %2 (%3)")
                        .arg(QString::fromLatin1(dayNames[i / LessonPlan::PeriodCount]))
                        .arg(p + 1)
                        .arg(plan.periodNames.value(p));
        }
    }
    if (!out.ok()) {
        error = out.error();
        if (!place.isEmpty())
            error += QStringLiteral(" It is in ") + place + u'.';
        return false;
    }
    // Assigned only here, so a failed write leaves the caller's bytes as they were.
    bytes = out.bytes();
    return true;
}
