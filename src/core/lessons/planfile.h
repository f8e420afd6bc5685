#pragma once

#include <QByteArray>
#include <QString>

class LessonPlan;

// The lesson plan file (and its backup): 42 records of one quoted text each, the seven period names
// followed by the plan texts of Monday to Friday, periods 1 to 7 each. A text holding line breaks is still
// one record. Nothing after the 42nd item is read. A plan file is text: a file holding a NUL byte, or a
// control character other than tab, CR and LF outside the quoted texts, is refused, and so is a record that
// is a bare number (a class file has them where a plan has texts).

// Reads all 42 records into plan, which is made blank first. On failure returns false with error set to
// a readable description (the end of the file reached early names the missing record, a quote never closed
// the line where it opens); plan then holds what was read and the caller empties it.
bool readLessonRecords(const QByteArray& bytes, LessonPlan& plan, QString& error);

// Reads only the seven period names (records 1 to 7) into a blank plan, for taking the periods of
// another plan. Fails like ReadLessonRecords when the file has fewer than seven items.
bool readPeriodNames(const QByteArray& bytes, LessonPlan& plan, QString& error);

// Writes the 42 records of plan. Fails, with error set, when a text cannot be stored in the file (a
// double quote, or a character outside the file's character set).
bool writeLessonRecords(const LessonPlan& plan, QByteArray& bytes, QString& error);

// What record n (1 to 42) of a plan file holds, for messages: "the name of period 3",
// "the Thursday plan of period 2".
QString lessonRecordName(int record);
