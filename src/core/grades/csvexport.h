#pragma once

#include <QByteArray>
#include <QString>

class Gradebook;

// A class as a spreadsheet table: UTF-8 CSV with CRLF line ends, fields quoted when they hold a comma,
// a double quote or a line break (quotes doubled). A heading row, then one row per student in list
// order: the name, every grade of every category that has grades (headed "<category> <n>"), each such
// category's average and the grand average, the averages in the given style (see averages.h). Marks
// "x" and "d" are written as they stand; an empty grade cell stays empty.
namespace CsvExport {

QByteArray classTable(const Gradebook& book, int averageStyle);

// One field in CSV form.
QString field(const QString& text);

} // namespace CsvExport
