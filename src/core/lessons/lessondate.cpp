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

} // namespace LessonDate
