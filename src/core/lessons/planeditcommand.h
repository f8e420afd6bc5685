#pragma once

#include <QString>
#include <QStringList>
#include <QUndoCommand>
#include <optional>
#include <vector>

class PlanDocument;

// One step in the history of a lesson plan: the plan texts and period names it changes, each with its
// value before and after. Redo writes the values after, Undo the values before, through the document,
// which announces each change. Typing in one box is a run of commands for the same box with the same run
// number; each merges into the step before it, and a run that brings the box back to the text it started
// from leaves no step at all.
class PlanEditCommand : public QUndoCommand {
public:
    PlanEditCommand(PlanDocument& document, const QString& text);

    void changeText(int index, const QString& after);
    void changePeriodNames(const QStringList& after);
    // Makes this command one of typing run in its single box.
    void setRun(int run) { run_ = run; }

    bool changesAnything() const;

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

private:
    struct TextChange {
        int index;
        QString before;
        QString after;
    };
    struct NamesChange {
        QStringList before;
        QStringList after;
    };

    void apply(bool forward);

    PlanDocument& document_;
    std::vector<TextChange> texts_;
    std::optional<NamesChange> names_;
    int run_ = -1; // -1: not part of a typing run
};
