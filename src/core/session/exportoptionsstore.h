#pragma once

#include "core/grades/exportoptions.h"

// The choices of the last File "Export..." in the per-user settings store (application "Quilly", group
// "Export"): "separator" (comma, semicolon or tab), "byte order mark" (true or false) and "columns" (names,
// averages or grades), all as text. A key that is missing or holds a word not known reads as the choice for
// spreadsheets (comma, with the mark, every column), so a damaged store never stops an export.
namespace ExportOptionsStore {

ExportOptions read();

// Writes the three keys; a key that already holds its value is not written again.
void write(const ExportOptions& options);

} // namespace ExportOptionsStore
