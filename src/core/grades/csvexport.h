#pragma once

#include "core/grades/exportoptions.h"

#include <QByteArray>
#include <QString>

class Gradebook;

// A class as a spreadsheet table: UTF-8 text with CRLF line ends, the fields separated as the options say
// (comma, semicolon or tab) and quoted when they hold that separator, a double quote or a line break
// (quotes doubled); a byte-order mark first when asked for. A heading row, then one row per student in list
// order: the name, then as chosen nothing more, the averages, or every grade of every category that has
// grades (headed "<category> <n>") followed by the averages. The averages are each such category's average
// ("<category> average") and the grand average, in the given style (see averages.h). Marks "x" and "d" are
// written as they stand; an empty grade cell stays empty. A spreadsheet takes a cell that starts with "=",
// "+", "-", "@", a tab or a carriage return for a formula, so a text cell in any column (a name, say "=1+1"
// or "-5") that starts so is written with a leading apostrophe, which shows it as the text it is; numbers,
// negative ones included, are written as numbers.
namespace CsvExport {

// The table; default options give the comma table without a mark and with every column.
QByteArray classTable(const Gradebook& book, int averageStyle, const ExportOptions& options = {});

// One field in CSV form for a table whose fields are separated by separator.
QString field(const QString& text, QChar separator = u',');

// A text cell: a leading apostrophe when the text would start a formula.
QString textCell(const QString& text);

// A grade or average: a number as it is, anything else (a mark) as a text cell.
QString valueCell(const QString& shown);

} // namespace CsvExport
