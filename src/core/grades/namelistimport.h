#pragma once

#include "core/records/spreadsheetreader.h"

#include <QList>
#include <QString>
#include <QStringList>

// The student names of a new class taken from the rows of a spreadsheet, by the rules of a typed name. A
// name is one cell, or a last-name and a first-name cell joined "Last, First" (either alone when the other
// is empty). Line breaks and tabs in a cell become spaces, double quotes are dropped (the class file stores
// names between them) and blanks at the ends are trimmed; a row whose name is then empty is skipped, and so
// is the first row when it is a heading. A name that the class file cannot store — a character outside its
// character set, a control character, or more characters than a stored text keeps — is never cut or
// changed: it is named with its row in refusal(), and the names are not taken. More names than a class
// holds are never cut silently either: overflowQuestion() names the ones that would be left out.
class NameListImport {
public:
    // Which cells make the name (column numbers from 0) and whether the first row is a heading.
    struct Columns {
        bool joined = false;
        int name = 0;
        int last = 0;
        int first = 1;
        bool heading = false;
    };

    struct Name {
        int row = 0; // the row's number in the spreadsheet
        QString text;
    };

    NameListImport(const QList<SpreadsheetReader::Row>& rows, const Columns& columns);

    // The columns a first look suggests: a last-name and a first-name column when the first row heads two
    // such, else the first column whose heading speaks of a name, else the first column; heading as
    // looksLikeHeading() finds it.
    static Columns guessColumns(const QList<SpreadsheetReader::Row>& rows);
    // True when the first row's cells in the chosen columns read as headings ("Name", "Last Name", "First").
    static bool looksLikeHeading(const QList<SpreadsheetReader::Row>& rows, const Columns& columns);

    // Every name the rows give, in file order.
    const QList<Name>& names() const { return names_; }
    // Why the names cannot be taken (each name that cannot be stored, with its row), or an empty text.
    QString refusal() const;
    // True when there are more names than a class holds.
    bool isOverFull() const;
    // The question before taking only the first names a class holds, naming the others; empty when all fit.
    QString overflowQuestion() const;
    // The names to hand to Name Entry: all of them, or the first Gradebook::MaxStudents.
    QStringList firstNames() const;

    // The cleaned text of one cell as a name part.
    static QString cleaned(const QString& cell);

private:
    QList<Name> names_;
    QStringList problems_;
};
