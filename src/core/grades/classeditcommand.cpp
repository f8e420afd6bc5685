/*
 * Records value pairs for one edit of a class and writes either side of them through the document.
 * Each change call reads the value before from the current book, so it has to run before the
 * command is applied. redo() and undo() share apply(), and only the direction and the chosen side
 * of each pair differ.
 */
#include "core/grades/classeditcommand.h"

#include "core/grades/classdocument.h"

ClassEditCommand::ClassEditCommand(ClassDocument& document, const QString& text)
    : QUndoCommand(text), document_(document) {}

void ClassEditCommand::changeGrade(int gradeNumber, int category, int student, const ValueCell& after) {
    // Nothing is written here, so a second change of the same cell in this command records the
    // same value before as the first.
    grades_.push_back(
        {gradeNumber, category, student, document_.book().grades(gradeNumber, category, student), after});
}

void ClassEditCommand::changeWeight(int category, const ValueCell& after) {
    weights_.push_back({category, document_.book().weights.at(category), after});
}

void ClassEditCommand::changeGradeCount(int category, const ValueCell& after) {
    counts_.push_back({category, document_.book().gradeCounts.at(category), after});
}

void ClassEditCommand::changeStudents(std::int16_t count, const QStringList& names) {
    const Gradebook& book = document_.book();
    // A command holds one student change at most: a second call replaces the first, while the
    // other lists grow.
    students_ = StudentsChange{book.studentCount, count, book.studentNames, names};
}

bool ClassEditCommand::changesAnything() const {
    for (const GradeChange& change : grades_)
        if (!(change.before == change.after))
            return true;
    for (const auto* list : {&weights_, &counts_})
        for (const CategoryChange& change : *list)
            if (!(change.before == change.after))
                return true;
    // The names are compared too, because a renamed student leaves the count equal.
    return students_ && (students_->countBefore != students_->countAfter ||
                         students_->namesBefore != students_->namesAfter);
}

// QUndoStack::push() calls redo(), so this makes the first write as well as later repeats.
void ClassEditCommand::redo() {
    apply(true);
}

void ClassEditCommand::undo() {
    apply(false);
}

// Forward: the student list first, so that a new student's grades belong to a student of the class;
// backward in the reverse order.
void ClassEditCommand::apply(bool forward) {
    const auto students = [&] {
        if (students_)
            document_.writeStudents(forward ? students_->countAfter : students_->countBefore,
                                    forward ? students_->namesAfter : students_->namesBefore);
    };
    const auto categories = [&](const std::vector<CategoryChange>& changes, bool weights) {
        for (std::size_t i = 0; i < changes.size(); ++i) {
            // Backward, three changes are taken as indexes 2, 1, 0.
            const CategoryChange& change = changes[forward ? i : changes.size() - 1 - i];
            const ValueCell& value = forward ? change.after : change.before;
            if (weights)
                document_.writeWeight(change.category, value);
            else
                document_.writeGradeCount(change.category, value);
        }
    };
    const auto grades = [&] {
        for (std::size_t i = 0; i < grades_.size(); ++i) {
            const GradeChange& change = grades_[forward ? i : grades_.size() - 1 - i];
            document_.writeGrade(change.gradeNumber, change.category, change.student,
                                 forward ? change.after : change.before);
        }
    };
    if (forward) {
        students();
        // Counts precede grades, so that a grade added by the same step lies within its category's
        // count when it is written and announced.
        categories(counts_, false);
        categories(weights_, true);
        grades();
    } else {
        // Grades go back while the counts and student list of the later state still stand.
        grades();
        categories(weights_, true);
        categories(counts_, false);
        students();
    }
}
