#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The dates of the lesson plan printout: typed month/day/year, shown as "mm/dd/yyyy", printed in headings
// as "dddd mm/dd/yyyy" with the weekday's English name. A plan's days are counted from 0 (Monday) to 4
// (Friday); the school week of a Saturday or a Sunday is the week that follows it.
namespace LessonDate {

// The date a typed text names: month, day and year separated by "/", "-" or "."; month and day of one or
// two digits; a four-digit year, or a two-digit one (00 to 29 in the 2000s, 30 to 99 in the 1900s).
// Blanks around the text are ignored. Nothing for any other text or an impossible date.
std::optional<QDate> parse(const QString& text);

// "mm/dd/yyyy", for example 03/02/1998.
QString shortDate(QDate date);

// "dddd mm/dd/yyyy", for example Monday 03/02/1998.
QString heading(QDate date);

// The weekday's English name, for example Wednesday.
QString weekdayName(QDate date);

// The date of plan day day (0 Monday to 4 Friday) in the school week of date.
QDate dayInWeekOf(QDate date, int day);

// Whether date falls on plan day day (0 Monday to 4 Friday).
bool fallsOn(QDate date, int day);

// Why date cannot head plan day day: "12/16/2026 is a Wednesday. Type the date of a Monday."
QString wrongWeekdayMessage(QDate date, int day);

} // namespace LessonDate
