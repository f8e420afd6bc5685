/*
 * Holds the values before and after a change and writes either side back through the document. The
 * changes must be added before the command is pushed, because the old values are read from the
 * plan as it stands at that moment. For typing, the run number switches on the id that lets
 * QUndoStack offer the next command to mergeWith().
 */
#include "core/lessons/planeditcommand.h"

#include "core/lessons/plandocument.h"

namespace {
constexpr int TypingId = 1;
} // namespace

PlanEditCommand::PlanEditCommand(PlanDocument& document, const QString& text)
    : QUndoCommand(text), document_(document) {}

void PlanEditCommand::changeText(int index, const QString& after) {
    texts_.push_back({index, document_.plan().planTexts.value(index), after});
}

void PlanEditCommand::changePeriodNames(const QStringList& after) {
    names_ = NamesChange{document_.plan().periodNames, after};
}

bool PlanEditCommand::changesAnything() const {
    for (const TextChange& change : texts_)
        if (change.before != change.after)
            return true;
    return names_ && names_->before != names_->after;
}

int PlanEditCommand::id() const {
    // An id of -1 tells QUndoStack not to try a merge, so Clear Week and Custom Periods stay steps
    // of their own.
    return run_ >= 0 ? TypingId : -1;
}

bool PlanEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const PlanEditCommand*>(other);
    if (next->run_ != run_ || texts_.size() != 1 || next->texts_.size() != 1 ||
        next->texts_.front().index != texts_.front().index)
        return false;
    // The first before is kept: "a" to "ab" followed by "ab" to "abc" becomes "a" to "abc".
    texts_.front().after = next->texts_.front().after;
    // QUndoStack removes a command marked obsolete, so typing a letter and deleting it again
    // leaves no step.
    setObsolete(!changesAnything());
    return true;
}

void PlanEditCommand::redo() {
    apply(true);
}

void PlanEditCommand::undo() {
    apply(false);
}

void PlanEditCommand::apply(bool forward) {
    if (names_)
        document_.writePeriodNames(forward ? names_->after : names_->before);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        // Undo goes through the changes in reverse, so a box changed twice in one command would
        // end at its oldest text.
        const TextChange& change = texts_[forward ? i : texts_.size() - 1 - i];
        document_.writeText(change.index, forward ? change.after : change.before);
    }
}
