#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The dates of the lesson plan printout: typed month/day/year, shown as "mm/dd/yyyy", printed in headings
// as "dddd mm/dd/yyyy" with the weekday's English name.
namespace LessonDate {

// The date a typed text names: month, day and year separated by "/", "-" or "."; month and day of one or
// two digits; a four-digit year, or a two-digit one (00 to 29 in the 2000s, 30 to 99 in the 1900s).
// Blanks around the text are ignored. Nothing for any other text or an impossible date.
std::optional<QDate> parse(const QString& text);

// "mm/dd/yyyy", for example 03/02/1998.
QString shortDate(QDate date);

// "dddd mm/dd/yyyy", for example Monday 03/02/1998.
QString heading(QDate date);

} // namespace LessonDate
