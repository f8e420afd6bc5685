/*
 * Builds the table as text and encodes it at the end. classTable() makes the heading and every
 * student row from the same category list and options, which keeps the columns aligned. Cells pass
 * through textCell() or valueCell() first and only then through row() and field(), so an added
 * apostrophe ends up inside the quotes.
 */
#include "core/grades/csvexport.h"

#include "core/grades/averages.h"
#include "core/grades/gradebook.h"
#include "core/records/numbertext.h"

#include <QStringList>

namespace CsvExport {

QString field(const QString& text, QChar separator) {
    // The separator in use decides: "Adams, Ann" is quoted in a comma table but not in a semicolon
    // table.
    const bool needsQuotes =
        text.contains(separator) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too.
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString textCell(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The empty test comes first because front() needs at least one character.
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return u'\'' + text;
    return text;
}

QString valueCell(const QString& shown) {
    // A number starts with a digit, a point or its sign; a spreadsheet reads "-5" as minus five.
    const bool number = !shown.isEmpty() && (shown.front().isDigit() || shown.front() == u'.' ||
                                             shown.front() == u'-' || shown.front() == u'+');
    // The first character alone does not settle it: a text that starts with a minus but is not
    // numeric goes on to textCell() and gets the apostrophe.
    if (number && isNumericText(shown))
        return shown;
    return textCell(shown);
}

namespace {

QString row(const QStringList& fields, QChar separator) {
    // A row of one empty field is written "" so that it does not read as a blank line, which some readers
    // pass over.
    if (fields.size() == 1 && fields.first().isEmpty())
        return QStringLiteral("\"\"\r\n");
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out.append(field(f, separator));
    return out.join(separator) + QStringLiteral("\r\n");
}

} // namespace

QByteArray classTable(const Gradebook& book, int averageStyle, const ExportOptions& options) {
    using Columns = ExportOptions::Columns;
    const bool withGrades = options.columns == Columns::Grades;
    const bool withAverages = options.columns != Columns::Names;
    QList<int> used; // categories that have grades, in category order; the file stores no names, so the fixed
                     // ones head them
    for (int c = 1; c <= Gradebook::CategoryCount; ++c)
        if (book.gradeCountBound(c) > 0)
            used.append(c);

    // The order of titles here must match the order of fields in the student loop: name, grades by
    // category, category averages, grand average.
    QStringList heading{QStringLiteral("Student")};
    if (withGrades)
        for (int c : used)
            for (int g = 1; g <= book.gradeCountBound(c); ++g)
                heading.append(QStringLiteral("%1 %2").arg(Gradebook::fixedCategoryNames().value(c)).arg(g));
    if (withAverages) {
        for (int c : used)
            heading.append(QStringLiteral("%1 average").arg(Gradebook::fixedCategoryNames().value(c)));
        heading.append(QStringLiteral("Grand average"));
    }
    for (QString& title : heading)
        title = textCell(title);

    const QChar separator = options.separatorChar();
    QString text = row(heading, separator);
    const int students = qBound(0, int(book.studentCount), Gradebook::MaxStudents);
    for (int s = 0; s < students; ++s) {
        // value() gives an empty name when the list is shorter than the count, so the student
        // still gets a row; in a table of names only, row() writes it as a pair of quotes.
        QStringList fields{textCell(book.studentNames.value(s))};
        if (withGrades)
            for (int c : used)
                for (int g = 1; g <= book.gradeCountBound(c); ++g)
                    fields.append(valueCell(book.grades(g, c, s).display()));
        if (withAverages) {
            const StudentAverageResult result = studentAverage(book, s);
            for (int c : used)
                fields.append(valueCell(
                    applyAverageStyle(result.categoryAverages[std::size_t(c)], averageStyle).display()));
            // The style is applied to the grand average as studentAverage() returns it, not to a
            // mean of the styled category averages.
            fields.append(valueCell(applyAverageStyle(result.average, averageStyle).display()));
        }
        text += row(fields, separator);
    }
    // The mark is joined as raw bytes ahead of the encoded text, since it must be the first thing
    // in the output.
    QByteArray bytes = options.byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

} // namespace CsvExport
