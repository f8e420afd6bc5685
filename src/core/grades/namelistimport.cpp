/*
 * Turns spreadsheet rows into student names for a class. guessColumns() proposes the name columns
 * from the first row, and the constructor, given those or other columns, gathers the names and
 * notes the ones a class file cannot store. The remaining methods answer from these two lists.
 * firstNames() does not look at the problems, so a caller has to ask refusal() first, and
 * overflowQuestion() before names are dropped.
 */
#include "core/grades/namelistimport.h"

#include "core/grades/gradebook.h"
#include "core/records/charset.h"
#include "core/records/delimitedreader.h"
#include "core/records/messagetext.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The most problems or left-out names a message lists; the rest are counted.
constexpr int MostListed = 10;

// Rows may be of unequal length, so a column beyond the end of a row, or a negative one, reads as
// an empty cell.
QString cellAt(const SpreadsheetReader::Row& row, int column) {
    return column >= 0 && column < row.cells.size() ? row.cells[column] : QString();
}

// The words of a cell, in lower case, split at everything that is not a letter.
QStringList wordsOf(const QString& cell) {
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    return cell.toLower().split(notLetters, Qt::SkipEmptyParts);
}

bool hasAnyWord(const QStringList& words, std::initializer_list<const char16_t*> wanted) {
    for (const char16_t* w : wanted)
        if (words.contains(QStringView(w)))
            return true;
    return false;
}

// A heading of a column of names: a word such as "Name" or "Surname" in it, or a heading of one word
// ("Student", "Last", "First"). A cell with a digit ("Student 01") is data.
bool isHeadingText(const QString& cell) {
    if (std::any_of(cell.begin(), cell.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    const QStringList words = wordsOf(cell);
    if (hasAnyWord(words, {u"name", u"names", u"surname", u"surnames", u"lastname", u"firstname", u"forename",
                           u"forenames", u"fullname", u"givenname", u"familyname"}))
        return true;
    // These words count only when they stand alone, since they can also be part of ordinary data:
    // "Student" is a heading, "First Period" is not.
    return words.size() == 1 && hasAnyWord(words, {u"student", u"students", u"pupil", u"pupils", u"learner",
                                                   u"learners", u"last", u"first", u"given", u"family"});
}

// The word "last" is not enough by itself in a longer cell: "Last Name" passes because "name"
// makes it a heading, "Last Smith" does not.
bool isLastNameHeading(const QString& cell) {
    return isHeadingText(cell) && hasAnyWord(wordsOf(cell), {u"last", u"lastname", u"surname", u"surnames",
                                                             u"family", u"familyname"});
}

bool isFirstNameHeading(const QString& cell) {
    return isHeadingText(cell) && hasAnyWord(wordsOf(cell), {u"first", u"firstname", u"given", u"givenname",
                                                             u"forename", u"forenames"});
}

// A character named in a message: itself and its code, or the code alone when it shows nothing.
QString describe(char32_t code) {
    // The code is padded to four hexadecimal digits, so é is shown as "é (U+00E9)".
    const QString number =
        QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    return QChar::isPrint(code) ? QString::fromUcs4(&code, 1) + QStringLiteral(" (") + number + u')' : number;
}

// Whether a class file can store the character as a typed name holds it: one character of its 8-bit set,
// and no control character (a typed name holds none).
bool isStorable(char32_t code) {
    // The range test must come first: the cast to 16 bits would turn U+1F600 into U+F600 and ask
    // about a different character.
    return code <= 0xFFFF && Charset::canEncode(QChar(static_cast<char16_t>(code))) &&
           QChar::category(code) != QChar::Other_Control;
}

// Why name cannot be stored, or an empty text.
QString problemOf(const NameListImport::Name& name) {
    // The name is filled in last, so a "%1" inside it is not taken for a placeholder.
    const QString shown =
        QStringLiteral("Row %1, \"%2\": ").arg(name.row).arg(shortenedForMessage(name.text));
    QStringList refused;
    // Going by code points keeps a surrogate pair together as one character, and a character that
    // occurs several times is reported once.
    for (const char32_t code : name.text.toUcs4())
        if (!isStorable(code) && !refused.contains(describe(code)))
            refused << describe(code);
    if (!refused.isEmpty())
        return shown + refused.join(QStringLiteral(", ")) +
               QStringLiteral(" cannot be stored in a Quillory file");
    // Characters above U+FFFF were refused just before, so size() equals the number of characters
    // here.
    if (name.text.size() > DelimitedReader::MaxTextLength) {
        // A fixed locale keeps the digit grouping in step with the English message, whatever the
        // system's settings.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        return shown +
               QStringLiteral("%1 characters, more than the %2 a class file keeps in a name")
                   .arg(english.toString(name.text.size()), english.toString(DelimitedReader::MaxTextLength));
    }
    return {};
}

// The first lines of a list, the rest counted.
QString listed(const QStringList& lines) {
    // With 13 lines, ten are shown, followed by "... and 3 more".
    QString text = lines.mid(0, MostListed).join(u'\n');
    if (lines.size() > MostListed)
        text += QStringLiteral("\n... and %1 more").arg(lines.size() - MostListed);
    return text;
}

} // namespace

NameListImport::NameListImport(const QList<SpreadsheetReader::Row>& rows, const Columns& columns) {
    for (qsizetype r = columns.heading ? 1 : 0; r < rows.size(); ++r) {
        const SpreadsheetReader::Row& row = rows[r];
        QString text;
        if (columns.joined) {
            const QString last = cleaned(cellAt(row, columns.last));
            const QString first = cleaned(cellAt(row, columns.first));
            // The comma appears only between two parts: "Smith" and "Anna" give "Smith, Anna",
            // while a row with one part gives that part alone.
            text = last.isEmpty() || first.isEmpty() ? last + first : last + QStringLiteral(", ") + first;
        } else {
            text = cleaned(cellAt(row, columns.name));
        }
        // A blank row takes no place in the class. The names after it keep their own row numbers,
        // so messages still point at the right row of the file.
        if (text.isEmpty())
            continue;
        // A name with a problem stays in the list, and so do names beyond the class limit, which
        // overflowQuestion() needs in order to list them.
        names_ << Name{row.number, text};
        if (QString problem = problemOf(names_.last()); !problem.isEmpty())
            problems_ << problem;
    }
}

// Line breaks and tabs, with the blanks around them, become one space; left in, they would be
// refused as control characters. Double quotes go because the class file uses them to enclose its
// texts. Trimming comes last, since removing a quote can bare a blank: "\" Anna \"" ends as
// "Anna".
QString NameListImport::cleaned(const QString& cell) {
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\\r\\n\\t]+\\s*"));
    QString text = cell;
    text.replace(lineBreaks, QStringLiteral(" "));
    text.remove(u'"');
    return text.trimmed();
}

NameListImport::Columns NameListImport::guessColumns(const QList<SpreadsheetReader::Row>& rows) {
    Columns columns;
    if (rows.isEmpty())
        return columns;
    int last = -1;
    int first = -1;
    int name = -1;
    const QStringList& head = rows.first().cells;
    for (int c = 0; c < head.size(); ++c) {
        // The general test comes last because "Last Name" and "First Name" pass it too. Headings
        // "No", "Last Name", "First Name" give last = 1 and first = 2, hence a joined name.
        if (last < 0 && isLastNameHeading(head[c]))
            last = c;
        else if (first < 0 && isFirstNameHeading(head[c]))
            first = c;
        else if (name < 0 && isHeadingText(head[c]))
            name = c;
    }
    if (last >= 0 && first >= 0) {
        columns.joined = true;
        columns.last = last;
        columns.first = first;
    } else {
        // A general heading such as "Name" wins, then a surname column without a partner, and
        // failing both the first column.
        columns.name = name >= 0 ? name : std::max(last, 0);
    }
    // This has to follow the choice of columns, because only the chosen cells of the first row are
    // judged.
    columns.heading = looksLikeHeading(rows, columns);
    return columns;
}

// Empty cells are passed over, but one filled cell that is no heading makes the row data. "Last"
// beside an empty cell is a heading, "Last" beside "Anna" is not, and a row with both cells empty
// is not either.
bool NameListImport::looksLikeHeading(const QList<SpreadsheetReader::Row>& rows, const Columns& columns) {
    if (rows.isEmpty())
        return false;
    QStringList cells;
    if (columns.joined)
        cells << cellAt(rows.first(), columns.last) << cellAt(rows.first(), columns.first);
    else
        cells << cellAt(rows.first(), columns.name);
    bool any = false;
    for (const QString& cell : cells) {
        if (cleaned(cell).isEmpty())
            continue;
        if (!isHeadingText(cell))
            return false;
        any = true;
    }
    return any;
}

QString NameListImport::refusal() const {
    if (problems_.isEmpty())
        return {};
    return QStringLiteral("These names cannot be stored in a class file:\n\n") + listed(problems_) +
           QStringLiteral("\n\nChange them in the spreadsheet and choose the file again, or choose other "
                          "columns.");
}

bool NameListImport::isOverFull() const {
    return names_.size() > Gradebook::MaxStudents;
}

QString NameListImport::overflowQuestion() const {
    if (!isOverFull())
        return {};
    QStringList left;
    // Index 45 is the 46th name, so a file of 48 names lists three as left out.
    for (qsizetype i = Gradebook::MaxStudents; i < names_.size(); ++i)
        left << QStringLiteral("Row %1: %2").arg(names_[i].row).arg(shortenedForMessage(names_[i].text));
    // The single argument for %2 fills both of its places. The list of names is joined on after
    // the arguments, so a percent sign in a name cannot disturb them.
    return QStringLiteral(
               "The file gives %1 names; a class holds at most %2. Taking the first %2, in the file's "
               "order, leaves out these %3:\n\n")
               .arg(names_.size())
               .arg(Gradebook::MaxStudents)
               .arg(left.size()) +
           listed(left) + QStringLiteral("\n\nTake the first %1 names?").arg(Gradebook::MaxStudents);
}

// Takes names in file order up to the class limit; a shorter list is returned whole.
QStringList NameListImport::firstNames() const {
    QStringList taken;
    for (qsizetype i = 0; i < names_.size() && i < Gradebook::MaxStudents; ++i)
        taken << names_[i].text;
    return taken;
}
