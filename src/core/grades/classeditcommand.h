#pragma once

#include "core/records/valuecell.h"

#include <QStringList>
#include <QUndoCommand>
#include <cstdint>
#include <optional>
#include <vector>

class ClassDocument;

// One step in the history of a class: the grades, weights, grade counts and student list it changes,
// each with its value before and after. Redo writes the values after, Undo the values before, in reverse
// order, through the document, which announces each change. A ClassDocument operation builds the command
// with the change(...) calls, which read the value before from the document, and pushes it.
class ClassEditCommand : public QUndoCommand {
public:
    ClassEditCommand(ClassDocument& document, const QString& text);

    void changeGrade(int gradeNumber, int category, int student, const ValueCell& after);
    void changeWeight(int category, const ValueCell& after);
    void changeGradeCount(int category, const ValueCell& after);
    void changeStudents(std::int16_t count, const QStringList& names);

    // Whether any value differs from the one before.
    bool changesAnything() const;

    void redo() override;
    void undo() override;

private:
    struct GradeChange {
        int gradeNumber;
        int category;
        int student;
        ValueCell before;
        ValueCell after;
    };
    struct CategoryChange {
        int category;
        ValueCell before;
        ValueCell after;
    };
    struct StudentsChange {
        std::int16_t countBefore;
        std::int16_t countAfter;
        QStringList namesBefore;
        QStringList namesAfter;
    };

    void apply(bool forward);

    ClassDocument& document_;
    std::vector<GradeChange> grades_;
    std::vector<CategoryChange> weights_;
    std::vector<CategoryChange> counts_;
    std::optional<StudentsChange> students_;
};
