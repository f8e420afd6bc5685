// Feeds arbitrary bytes to the spreadsheet reader and takes names from what it reads. A refusal always says
// what was wrong and keeps no rows; a table that reads stays within the reader's limits, its rows have text
// and increasing numbers; the names taken from its first columns, guessed or joined, never exceed a class,
// and every name the class file could not store is named in a refusal.
#include "core/grades/gradebook.h"
#include "core/grades/namelistimport.h"
#include "core/records/charset.h"
#include "core/records/delimitedreader.h"
#include "core/records/spreadsheetreader.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkNames(const QList<SpreadsheetReader::Row>& rows, const NameListImport::Columns& columns) {
    const NameListImport import(rows, columns);
    check(import.firstNames().size() <= Gradebook::MaxStudents);
    check(import.isOverFull() == !import.overflowQuestion().isEmpty());
    bool anyUnstorable = false;
    for (const NameListImport::Name& name : import.names()) {
        check(!name.text.isEmpty() && !name.text.contains(u'"') && name.text == name.text.trimmed());
        anyUnstorable = anyUnstorable || !Charset::canEncode(name.text) ||
                        name.text.size() > DelimitedReader::MaxTextLength;
    }
    if (anyUnstorable)
        check(!import.refusal().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SpreadsheetReader reader(bytes);
    if (!reader.isRead()) {
        check(!reader.error().isEmpty() && reader.rows().isEmpty());
        return 0;
    }
    const auto& rows = reader.rows();
    check(!rows.isEmpty() && rows.size() <= SpreadsheetReader::MaxRows);
    check(reader.columnCount() >= 1 && reader.columnCount() <= SpreadsheetReader::MaxColumns);
    int previous = 0;
    for (const SpreadsheetReader::Row& row : rows) {
        check(row.number > previous && !row.cells.isEmpty() && row.cells.size() <= reader.columnCount());
        check(!row.cells.last().trimmed().isEmpty());
        previous = row.number;
    }
    const NameListImport::Columns guessed = NameListImport::guessColumns(rows);
    check(guessed.name >= 0 && guessed.name < reader.columnCount());
    checkNames(rows, guessed);
    NameListImport::Columns joined;
    joined.joined = true;
    joined.heading = true;
    checkNames(rows, joined);
    return 0;
}
