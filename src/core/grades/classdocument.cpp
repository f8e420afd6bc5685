/*
 * Holds the open class in book_ and guards the changes made to it. An edit first checks its
 * arguments, then collects its cell changes in one ClassEditCommand and hands that to the history,
 * through record() or straight to push(). The write methods at the end store a value and emit the
 * matching signal. Replacing the whole class ends in startHistory(), which clears the history and
 * emits documentReset(). Averages are stored directly, with neither a history step nor a signal.
 */
#include "core/grades/classdocument.h"

#include "core/grades/averages.h"
#include "core/grades/classeditcommand.h"
#include "core/records/numbertext.h"

#include <algorithm>
#include <memory>
#include <utility>

ClassDocument::ClassDocument(QObject* parent) : EditableDocument(parent) {}

QString ClassDocument::categoryName(int category) {
    return Gradebook::fixedCategoryNames().value(category);
}

// ---- Whole documents ----------------------------------------------------------------------------------

void ClassDocument::startHistory() {
    // The fixed names replace whatever category names the book arrived with. A book without the
    // full shape is left alone.
    if (book_.isFullShape())
        for (int c = 1; c <= Gradebook::CategoryCount; ++c)
            book_.categoryNames[c] = categoryName(c);
    clearHistory();
    emit documentReset();
}

// An open batch, such as Grade Entry, is closed while the class it belongs to is still in place.
void ClassDocument::resetTo(Gradebook&& book) {
    endBatch();
    book_ = std::move(book);
    startHistory();
}

void ClassDocument::reset(Gradebook book) {
    resetTo(std::move(book));
}

// Reads straight into book_, so the class before is lost even when reading fails. A failure leaves
// an empty book rather than a half-read one, and listeners still get documentReset().
bool ClassDocument::load(const std::function<bool(Gradebook&)>& read) {
    endBatch();
    clearHistory(); // the commands of the class before refer to cells about to be refilled
    const bool ok = read(book_);
    if (!ok)
        book_.makeEmpty();
    startHistory();
    return ok;
}

void ClassDocument::clear() {
    resetTo(Gradebook());
}

void ClassDocument::newClass(const QStringList& names) {
    Gradebook book;
    book.giveFullShape();
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        book.weights[c] = ValueCell(0);
        book.gradeCounts[c] = ValueCell(0);
    }
    // Names beyond the limit are dropped here without a word, whereas setStudentNames() refuses
    // such a list.
    const auto count = std::min<qsizetype>(names.size(), Gradebook::MaxStudents);
    for (qsizetype s = 0; s < count; ++s)
        book.studentNames[s] = names[s];
    book.studentCount = static_cast<std::int16_t>(count);
    resetTo(std::move(book));
}

// ---- Rules ------------------------------------------------------------------------------------------

bool ClassDocument::gradeNumberExists(int gradeNumber, int category) const {
    // Grade numbers and categories count from 1, while students count from 0.
    return book_.isFullShape() && category >= 1 && category <= Gradebook::CategoryCount && gradeNumber >= 1 &&
           gradeNumber <= book_.gradeCountBound(category);
}

bool ClassDocument::gradeExists(int gradeNumber, int category, int student) const {
    return gradeNumberExists(gradeNumber, category) && student >= 0 && student < book_.studentCount &&
           student < Gradebook::MaxStudents;
}

// The marks are matched exactly and in lower case.
bool ClassDocument::isGradeText(const QString& text) {
    return isNumericText(text) || text == u"x" || text == u"d";
}

// A name is stored between double quotes in the file, so it can never hold one.
bool ClassDocument::isNameAllowed(const QString& name) {
    return !name.contains(u'"');
}

// Takes ownership of the command. One that changes nothing is deleted and leaves no history step,
// yet the calling edit still returns true because its input was valid.
void ClassDocument::record(ClassEditCommand* command) {
    std::unique_ptr<ClassEditCommand> owned(command);
    if (owned->changesAnything())
        push(owned.release());
}

// ---- Edit Grid --------------------------------------------------------------------------------------

bool ClassDocument::setGrade(int gradeNumber, int category, int student, const QString& text) {
    if (!gradeExists(gradeNumber, category, student) || !isGradeText(text))
        return false;
    auto* command = new ClassEditCommand(*this, QStringLiteral("Grade %1 of %2 for %3")
                                                    .arg(QString::number(gradeNumber), categoryName(category),
                                                         book_.studentNames.value(student)));
    command->changeGrade(gradeNumber, category, student, ValueCell(text));
    record(command);
    return true;
}

bool ClassDocument::setWeight(int category, const QString& text) {
    if (!book_.isFullShape() || category < 1 || category > Gradebook::CategoryCount || !isNumericText(text))
        return false;
    ValueCell weight(text);
    // A negative weight is stored as the number 0, so "-5" becomes 0. A weight above 0 such as
    // "20" keeps the text as typed.
    if (!(weight.numericValue() > 0))
        weight = ValueCell(0);
    auto* command = new ClassEditCommand(*this, QStringLiteral("Weight of %1").arg(categoryName(category)));
    command->changeWeight(category, weight);
    record(command);
    return true;
}

bool ClassDocument::dropGrade(int gradeNumber, int category) {
    if (!gradeNumberExists(gradeNumber, category))
        return false;
    auto* command = new ClassEditCommand(
        *this,
        QStringLiteral("Drop Grade %1 of %2").arg(QString::number(gradeNumber), categoryName(category)));
    // One command covers the whole class, so the drop is a single history step. The grades it
    // replaces are overwritten with "d", which categoryAverage() leaves out.
    for (int s = 0; s < book_.studentCount && s < Gradebook::MaxStudents; ++s)
        command->changeGrade(gradeNumber, category, s, ValueCell(QStringLiteral("d")));
    record(command);
    return true;
}

// Splits pasted text into one value per line. "85\r\n x \r\n" splits into "85\r", " x \r" and an
// empty piece, and ends as "85" and "x".
QStringList ClassDocument::columnValues(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Trimming would strip a tab at the end, and "85\t" would pass for a single cell. Lines
        // with a tab stay whole so that gradeColumnProblem() can refuse them.
        if (!line.contains(u'\t'))
            line = line.trimmed();
    }
    // A spreadsheet ends the last line with a line break too.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Only one empty line at the end is removed. Empty lines further up stay, so the values after
    // them keep their place against the student list.
    return lines;
}

// Returns a description of the first problem found, or an empty string when the column can be
// pasted.
QString ClassDocument::gradeColumnProblem(const QStringList& values) const {
    const int students = std::min<int>(book_.studentCount, Gradebook::MaxStudents);
    if (values.isEmpty())
        return QStringLiteral("The clipboard holds no grades.");
    // Fewer lines than students is allowed.
    if (values.size() > students)
        return QStringLiteral("The clipboard holds %1 lines; the class has %2 students.")
            .arg(values.size())
            .arg(students);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString& value = values[i];
        if (value.contains(u'\t'))
            return QStringLiteral("Line %1 holds more than one cell.").arg(i + 1);
        const QString line = QStringLiteral("Line %1: ").arg(i + 1);
        if (!isGradeText(value))
            return line + QStringLiteral("\"%1\" is not a grade, \"x\" or \"d\".").arg(value);
        // The file could not keep such a number as it was typed.
        const auto number = parseNumericText(value);
        if (number && isTooLargeForFiles(*number))
            return line + QStringLiteral("\"%1\" is too large a grade (%2 and above).")
                              .arg(value, tooLargeLimitText());
    }
    return {};
}

bool ClassDocument::setGradeColumn(int gradeNumber, int category, const QStringList& values) {
    // The whole column is checked before a command is made, so one bad line means nothing is
    // pasted.
    if (!gradeNumberExists(gradeNumber, category) || !gradeColumnProblem(values).isEmpty())
        return false;
    auto* command = new ClassEditCommand(
        *this,
        QStringLiteral("Paste Grade %1 of %2").arg(QString::number(gradeNumber), categoryName(category)));
    // Values go to students in list order. Three values in a class of 25 change students 0 to 2
    // and leave the other 22 as they were.
    for (qsizetype s = 0; s < values.size(); ++s)
        command->changeGrade(gradeNumber, category, static_cast<int>(s), ValueCell(values[s]));
    record(command);
    return true;
}

// Turns weights that are not above 0, such as the text "-5", into the number 0. It calls
// writeWeight() directly, so there is a signal for each changed weight but no history step.
void ClassDocument::normalizeWeights() {
    if (!book_.isFullShape())
        return;
    for (int c = 1; c <= Gradebook::CategoryCount; ++c)
        if (!(book_.weights[c].numericValue() > 0) && !(book_.weights[c] == ValueCell(0)))
            writeWeight(c, ValueCell(0));
}

// ---- Grade Entry ------------------------------------------------------------------------------------

void ClassDocument::beginGradeEntry() {
    // Opens a batch that endGradeEntry() closes. Loading or replacing the class closes it as well.
    beginBatch(QStringLiteral("Grade Entry"));
}

void ClassDocument::endGradeEntry() {
    endBatch();
}

double ClassDocument::gradesLeft(int category) const {
    if (!book_.isFullShape() || category < 1 || category > Gradebook::CategoryCount)
        return 0;
    // The result is a double because the count is read from a cell, which need not hold a whole
    // number.
    return Gradebook::MaxGrades - book_.gradeCounts[category].numericValue();
}

bool ClassDocument::addGrades(int category, int quantity) {
    if (!book_.isFullShape() || category < 1 || category > Gradebook::CategoryCount || quantity < 0)
        return false;
    const double existing = book_.gradeCounts[category].numericValue();
    // Adding is all or nothing: a quantity that would pass the limit is refused, not cut down to
    // what still fits.
    if (existing + quantity > Gradebook::MaxGrades)
        return false;
    // The count is kept as a number, also when nothing is added.
    const QString grades =
        quantity == 1 ? QStringLiteral("1 Grade") : QStringLiteral("%1 Grades").arg(quantity);
    auto* command =
        new ClassEditCommand(*this, QStringLiteral("Add %1 to %2").arg(grades, categoryName(category)));
    // Only the count changes here; the new grades are filled in separately, for instance with
    // setClassGrade(), which accepts a grade number only once it exists.
    command->changeGradeCount(category, ValueCell(existing + quantity));
    record(command);
    return true;
}

bool ClassDocument::setClassGrade(int gradeNumber, int category, const QString& text) {
    if (!gradeNumberExists(gradeNumber, category) || !isGradeText(text))
        return false;
    auto* command = new ClassEditCommand(
        *this,
        QStringLiteral("Class Grade %1 of %2").arg(QString::number(gradeNumber), categoryName(category)));
    // Every student gets the same text, replacing any grade already there.
    for (int s = 0; s < book_.studentCount && s < Gradebook::MaxStudents; ++s)
        command->changeGrade(gradeNumber, category, s, ValueCell(text));
    record(command);
    return true;
}

// ---- Students ---------------------------------------------------------------------------------------

bool ClassDocument::setStudentNames(const QStringList& names) {
    if (!book_.isFullShape() || names.size() > Gradebook::MaxStudents ||
        !std::all_of(names.begin(), names.end(), isNameAllowed))
        return false;
    auto* command = new ClassEditCommand(*this, QStringLiteral("Student List"));
    // A name taken off the list leaves no trace behind the new count.
    QStringList all(book_.studentNames.size());
    for (qsizetype s = 0; s < names.size(); ++s)
        all[s] = names[s];
    command->changeStudents(static_cast<std::int16_t>(names.size()), all);
    // Weights and counts go to 0 in the same command as the names, so the new list and the emptied
    // categories form one history step. The command is given no change to the grade cells.
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        command->changeWeight(c, ValueCell(0));
        command->changeGradeCount(c, ValueCell(0));
    }
    // Always a step: a class whose list was taken over unchanged still becomes a class to be saved.
    push(command);
    return true;
}

// Adds the student behind the last one: in a class of 24 the new index is 24 and the count becomes
// 25. The new student's existing grades are all "x", so a category with grades and weight 20
// counts as 100 and adds 20.
bool ClassDocument::appendStudent(const QString& name) {
    const int s = book_.studentCount;
    if (!book_.isFullShape() || s < 0 || s >= Gradebook::MaxStudents || name.isEmpty() ||
        !isNameAllowed(name))
        return false;
    auto* command = new ClassEditCommand(*this, QStringLiteral("Add Student %1").arg(name));
    // The edit works on a copy of the full list, since the command needs every name and book_ must
    // not change ahead of it.
    QStringList names = book_.studentNames;
    names[s] = name;
    command->changeStudents(static_cast<std::int16_t>(s + 1), names);
    // Every grade already given is marked as not applying to the new student.
    for (int c = 1; c <= Gradebook::CategoryCount; ++c)
        for (int g = 1; g <= book_.gradeCountBound(c); ++g)
            command->changeGrade(g, c, s, ValueCell(QStringLiteral("x")));
    // Pushed without the check in record(), as the student count always changes.
    push(command);
    return true;
}

// ---- Averages ---------------------------------------------------------------------------------------

void ClassDocument::storeAverage(int student, const ValueCell& average) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // index out of range is ignored.
    if (student >= 0 && static_cast<std::size_t>(student) < book_.averages.size())
        book_.averages[student] = average;
}

// The leading :: picks the free function, which this method's own name would otherwise hide.
void ClassDocument::computeAverages(int averageStyle) {
    ::computeAverages(book_, averageStyle);
}

// ---- Writers ----------------------------------------------------------------------------------------

void ClassDocument::writeGrade(int gradeNumber, int category, int student, const ValueCell& value) {
    // The write methods check no range, so callers must pass indexes that exist. The value is
    // stored before the signal, so a listener that reads the book sees the new one.
    book_.grades(gradeNumber, category, student) = value;
    emit gradeChanged(gradeNumber, category, student);
}

void ClassDocument::writeWeight(int category, const ValueCell& value) {
    book_.weights[category] = value;
    emit weightChanged(category);
}

void ClassDocument::writeGradeCount(int category, const ValueCell& value) {
    book_.gradeCounts[category] = value;
    emit gradeCountChanged(category);
}

// Count and names are both in place before the one signal, so listeners never see them disagree.
// The list replaces the old one whole and must keep its full length, with empty names in the
// unused slots.
void ClassDocument::writeStudents(std::int16_t count, const QStringList& names) {
    book_.studentCount = count;
    book_.studentNames = names;
    emit studentsChanged();
}
