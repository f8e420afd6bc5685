#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// How a class's table is written: the character between the fields (comma, semicolon or tab), whether the
// UTF-8 text starts with a byte-order mark (which some spreadsheets need before they read accented names as
// UTF-8), and which columns it holds: the names only, the names and the averages, or the names, every grade
// and the averages. A default-made value is the table as it has always been written: comma, no mark, every
// column. Each choice also has a word ("comma", "tab", "averages", ...), the same on the command line and in
// the settings, and a word not known reads as nothing, so the caller decides what a bad one means.
struct ExportOptions {
    enum class Separator { Comma, Semicolon, Tab };
    enum class Columns { Names, Averages, Grades };

    Separator separator = Separator::Comma;
    bool byteOrderMark = false;
    Columns columns = Columns::Grades;

    // The choices File "Export..." starts from before any was made: for a spreadsheet, so with the mark.
    static ExportOptions forSpreadsheets();

    QChar separatorChar() const;
    // The file name extension that fits the separator: ".tsv" for tab, else ".csv".
    QString extension() const;

    static QString separatorWord(Separator separator);
    static std::optional<Separator> separatorNamed(const QString& word);
    static QStringList separatorWords();

    static QString columnsWord(Columns columns);
    static std::optional<Columns> columnsNamed(const QString& word);
    static QStringList columnsWords();

    friend bool operator==(const ExportOptions&, const ExportOptions&) = default;
};
