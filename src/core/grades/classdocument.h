#pragma once

#include "core/grades/gradebook.h"
#include "core/records/editabledocument.h"

#include <QString>
#include <QStringList>
#include <functional>

class ClassEditCommand;

// The open class as a document. It owns the Gradebook: windows read it through book() and change it only
// through the operations below, each of which applies the class's rule, records one undo step named for
// what it did ("Grade 3 of Quiz for Adams, Ann") and announces every value it changed, also when the step
// is undone or redone. An operation that breaks its rule changes nothing and returns false; one that
// would store what is already there records no step (a stored student list or an added student always
// does: the class is then one to be saved). Grade Entry's whole run, from its Continue to its
// end, is one step. Reading and writing the file stay with readGradeRecords() and writeGradeRecords().
class ClassDocument : public EditableDocument {
    Q_OBJECT
public:
    explicit ClassDocument(QObject* parent = nullptr);

    const Gradebook& book() const { return book_; }

    // ---- Whole documents: each starts an empty history with the document unmodified.
    // A class read from its file (Open, Restore, Add a Student before the student is added). A class in
    // full shape gets the fixed category names.
    void reset(Gradebook book);
    // Reads a class into the document's own Gradebook (read is readGradeRecords over the file's bytes,
    // which gives the book its full shape first, or hands over a class read so). On failure the document
    // is emptied. Reuses the cells of the class open before, which a large class reads faster.
    bool load(const std::function<bool(Gradebook&)>& read);
    // No class: the emptied shape (Close, a failed open).
    void clear();
    // A new class: full shape, every weight and grade count the number 0, no grades, and the names taken
    // over from another class (the first 45), or none.
    void newClass(const QStringList& names = {});

    // ---- Edit Grid
    // Stores text as grade gradeNumber of category for student. The grade must exist (a grade number
    // within the category's count, a student of the class) and text be a numeric text or a mark ("x",
    // "d").
    bool setGrade(int gradeNumber, int category, int student, const QString& text);
    // Stores text, a numeric text, as the weight of category; a weight of 0 or below becomes the number 0.
    bool setWeight(int category, const QString& text);
    // Gives grade gradeNumber of category the mark "d" for every student, whatever each had.
    bool dropGrade(int gradeNumber, int category);
    // Paste Column: a column copied from a spreadsheet, one value per line in the order of the student list.
    // The values are the lines of text (LF or CRLF, a last empty line ignored), each trimmed; a line
    // holding a tab (several cells) is kept as it is, so that it is refused.
    static QStringList columnValues(const QString& text);
    // Why values cannot be pasted as one grade of every student: none at all, more values than students,
    // or the first line that is not a grade text (or a number too large for the file); empty when they can.
    QString gradeColumnProblem(const QStringList& values) const;
    // Stores values[i] as grade gradeNumber of category for student i, for the first values.size()
    // students, as one step. The grade must exist and values have no problem; otherwise nothing is stored.
    bool setGradeColumn(int gradeNumber, int category, const QStringList& values);
    // What the Edit Grid does to the weights it shows: every weight that is not above 0 becomes the
    // number 0. Not a step and no change to the modified state.
    void normalizeWeights();

    // ---- Grade Entry
    // Continue: the grades entered until endGradeEntry() are one step, "Grade Entry", which counts as a
    // change at once, also when no grade follows.
    void beginGradeEntry();
    void endGradeEntry();
    bool isEnteringGrades() const { return isInBatch(); }
    // Adds quantity new grades to category: its count becomes the number count + quantity. Refused when
    // that would take the category over Gradebook::MaxGrades.
    bool addGrades(int category, int quantity);
    // How many more grades category can take, and whether it can take none.
    double gradesLeft(int category) const;
    bool isCategoryFull(int category) const { return !(gradesLeft(category) > 0); }
    // "Class Grade": stores text as grade gradeNumber of category for every student, as one change.
    bool setClassGrade(int gradeNumber, int category, const QString& text);

    // ---- Students
    // Name Entry's stored list: names become the class's students in list order, every weight and grade
    // count the number 0; an empty list leaves a class without students. Refused for more than
    // Gradebook::MaxStudents or a name holding a double quote.
    bool setStudentNames(const QStringList& names);
    // Add a Student: name comes last, with the mark "x" for every grade the class already has. Refused
    // for a class that already has Gradebook::MaxStudents, an empty name or one holding a double quote.
    bool appendStudent(const QString& name);

    // ---- Averages: worked out from the grades, never stored in the file, so not a change of the class.
    void storeAverage(int student, const ValueCell& average);
    void computeAverages(int averageStyle);

    // The name of a category for step texts and messages: "Quiz".
    static QString categoryName(int category);

signals:
    void gradeChanged(int gradeNumber, int category, int student);
    void weightChanged(int category);
    void gradeCountChanged(int category);
    // The student count or names changed.
    void studentsChanged();
    // The whole class was replaced (reset(), clear(), newClass()).
    void documentReset();

private:
    friend class ClassEditCommand;

    // Writers for the commands: each stores one value and announces it.
    void writeGrade(int gradeNumber, int category, int student, const ValueCell& value);
    void writeWeight(int category, const ValueCell& value);
    void writeGradeCount(int category, const ValueCell& value);
    void writeStudents(std::int16_t count, const QStringList& names);

    bool gradeExists(int gradeNumber, int category, int student) const;
    bool gradeNumberExists(int gradeNumber, int category) const;
    static bool isGradeText(const QString& text);
    static bool isNameAllowed(const QString& name);
    // Pushes command when it changes anything; otherwise drops it.
    void record(ClassEditCommand* command);
    void resetTo(Gradebook&& book);
    // The new history and announcement of a class now in book_.
    void startHistory();

    Gradebook book_;
};
