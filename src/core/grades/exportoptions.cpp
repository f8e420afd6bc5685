/*
 * Translates the separator and column choices of a table export into words and back, and derives
 * the separator character and file extension. Two constant tables pair the enum values with their
 * words, and three templates look up or list those pairs, so both directions draw on the same rows
 * and cannot disagree. The public functions mostly just pick the table. Nothing here changes after
 * start-up.
 */
#include "core/grades/exportoptions.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<ExportOptions::Separator, const char*>, 3> SeparatorWords = {{
    {ExportOptions::Separator::Comma, "comma"},
    {ExportOptions::Separator::Semicolon, "semicolon"},
    {ExportOptions::Separator::Tab, "tab"},
}};

const std::array<std::pair<ExportOptions::Columns, const char*>, 3> ColumnsWords = {{
    {ExportOptions::Columns::Names, "names"},
    {ExportOptions::Columns::Averages, "averages"},
    {ExportOptions::Columns::Grades, "grades"},
}};

// A value without a row in the table gives a null text, so a new enumerator needs its row as well.
template <class Value, std::size_t Size>
QString wordOf(const std::array<std::pair<Value, const char*>, Size>& words, Value value) {
    for (const auto& [known, word] : words)
        if (known == value)
            return QString::fromLatin1(word);
    return {};
}

// The match is exact, including letter case: "tab" gives Separator::Tab, while "Tab" and " tab"
// give nullopt.
template <class Value, std::size_t Size>
std::optional<Value> valueNamed(const std::array<std::pair<Value, const char*>, Size>& words,
                                const QString& word) {
    for (const auto& [known, name] : words)
        if (word == QLatin1String(name))
            return known;
    return std::nullopt;
}

// The words come out in table order, so reordering the rows reorders the lists handed to callers.
template <class Value, std::size_t Size>
QStringList allWords(const std::array<std::pair<Value, const char*>, Size>& words) {
    QStringList all;
    for (const auto& entry : words)
        all.append(QString::fromLatin1(entry.second));
    return all;
}

} // namespace

ExportOptions ExportOptions::forSpreadsheets() {
    ExportOptions options;
    options.byteOrderMark = true;
    return options;
}

QChar ExportOptions::separatorChar() const {
    switch (separator) {
    case Separator::Semicolon:
        return u';';
    case Separator::Tab:
        return u'\t';
    case Separator::Comma:
        // Comma leaves the switch instead of returning, so the final return serves it and also
        // gives the function a result for a value outside the enum.
        break;
    }
    return u',';
}

QString ExportOptions::extension() const {
    return separator == Separator::Tab ? QStringLiteral(".tsv") : QStringLiteral(".csv");
}

QString ExportOptions::separatorWord(Separator separator) {
    return wordOf(SeparatorWords, separator);
}

std::optional<ExportOptions::Separator> ExportOptions::separatorNamed(const QString& word) {
    return valueNamed(SeparatorWords, word);
}

QStringList ExportOptions::separatorWords() {
    return allWords(SeparatorWords);
}

QString ExportOptions::columnsWord(Columns columns) {
    return wordOf(ColumnsWords, columns);
}

std::optional<ExportOptions::Columns> ExportOptions::columnsNamed(const QString& word) {
    return valueNamed(ColumnsWords, word);
}

QStringList ExportOptions::columnsWords() {
    return allWords(ColumnsWords);
}
