#pragma once

#include <QByteArray>
#include <QString>

class Gradebook;

// A class as a spreadsheet table: UTF-8 CSV with CRLF line ends, fields quoted when they hold a comma,
// a double quote or a line break (quotes doubled). A heading row, then one row per student in list
// order: the name, every grade of every category that has grades (headed "<category> <n>"), each such
// category's average and the grand average, the averages in the given style (see averages.h). Marks
// "x" and "d" are written as they stand; an empty grade cell stays empty. A spreadsheet takes a cell that
// starts with "=", "+", "-", "@", a tab or a carriage return for a formula, so a text cell (a name, say
// "=1+1") that starts so is written with a leading apostrophe, which shows it as the text it is; numbers,
// negative ones included, are written as numbers.
namespace CsvExport {

QByteArray classTable(const Gradebook& book, int averageStyle);

// One field in CSV form.
QString field(const QString& text);

// A text cell: a leading apostrophe when the text would start a formula.
QString textCell(const QString& text);

// A grade or average: a number as it is, anything else (a mark) as a text cell.
QString valueCell(const QString& shown);

} // namespace CsvExport
