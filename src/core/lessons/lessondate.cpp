/*
 * Reads typed dates, writes them out in the printout's formats, and maps a date to the days 0 to 4
 * of its school week; wrongWeekdayMessage() is put together from the other functions, so its
 * wording follows their formats.
 */
#include "core/lessons/lessondate.h"

#include <QLocale>
#include <QRegularExpression>

namespace LessonDate {

std::optional<QDate> parse(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{1,2})[/.-](\d{1,2})[/.-](\d{4}|\d{2})\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int month = m.captured(1).toInt();
    const int day = m.captured(2).toInt();
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) == 2)
        year += year < 30 ? 2000 : 1900;
    const QDate date(year, month, day);
    // A year typed as 0045 has four digits, so no century is added, and QDate would accept the
    // year 45; the second test refuses it.
    if (!date.isValid() || year < 100)
        return std::nullopt;
    return date;
}

QString shortDate(QDate date) {
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QString heading(QDate date) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("dddd MM/dd/yyyy"));
}

QString weekdayName(QDate date) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("dddd"));
}

QDate dayInWeekOf(QDate date, int day) {
    // dayOfWeek() counts Monday 1 to Sunday 7; a weekend looks ahead to the coming school week.
    const int weekday = date.dayOfWeek();
    // Wednesday (3) moves by 1 - 3 = -2 days, back to its Monday; Saturday (6) moves by 8 - 6 = 2
    // and Sunday (7) by 1, on to the next one.
    const QDate monday =
        weekday <= Qt::Friday ? date.addDays(Qt::Monday - weekday) : date.addDays(8 - weekday);
    return monday.addDays(day);
}

bool fallsOn(QDate date, int day) {
    return date.dayOfWeek() == Qt::Monday + day;
}

QString wrongWeekdayMessage(QDate date, int day) {
    return QStringLiteral("%1 is a %2. Type the date of a %3.")
        .arg(shortDate(date), weekdayName(date), weekdayName(dayInWeekOf(date, day)));
}

} // namespace LessonDate
