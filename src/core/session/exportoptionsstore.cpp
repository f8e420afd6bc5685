/*
 * Loads and saves the export choices through QSettings, with both functions opening the same group
 * and sharing the key constants. read() starts from the spreadsheet choices and replaces a field
 * only when its stored word is recognised, so one bad key leaves the other two in force. write()
 * turns the options into words and touches the store only where a word differs.
 */
#include "core/session/exportoptionsstore.h"

#include <QSettings>
#include <utility>

namespace ExportOptionsStore {

namespace {

const QString Group = QStringLiteral("Export");
const QString SeparatorKey = QStringLiteral("separator");
const QString MarkKey = QStringLiteral("byte order mark");
const QString ColumnsKey = QStringLiteral("columns");

// These are the only two spellings read() accepts; "True" or "1" leaves the default.
QString markWord(bool mark) {
    return mark ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

ExportOptions read() {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(Group);
    ExportOptions options = ExportOptions::forSpreadsheets();
    if (const auto separator = ExportOptions::separatorNamed(settings.value(SeparatorKey).toString()))
        options.separator = *separator;
    // Kept as text because QVariant::toBool() would turn a missing key into false instead of
    // leaving the default.
    const QString mark = settings.value(MarkKey).toString();
    if (mark == markWord(true) || mark == markWord(false))
        options.byteOrderMark = mark == markWord(true);
    if (const auto columns = ExportOptions::columnsNamed(settings.value(ColumnsKey).toString()))
        options.columns = *columns;
    return options;
}

void write(const ExportOptions& options) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(Group);
    const std::pair<QString, QString> values[] = {
        {SeparatorKey, ExportOptions::separatorWord(options.separator)},
        {MarkKey, markWord(options.byteOrderMark)},
        {ColumnsKey, ExportOptions::columnsWord(options.columns)}};
    // Changing only the separator gives one setValue() and one sync(); the same options again give
    // neither.
    bool changed = false;
    for (const auto& [key, value] : values) {
        if (settings.value(key) == QVariant(value))
            continue;
        settings.setValue(key, value);
        changed = true;
    }
    if (changed)
        settings.sync();
}

} // namespace ExportOptionsStore
