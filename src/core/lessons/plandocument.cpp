/*
 * Turns each edit of the open plan into an undo step. An edit checks the shape of the plan, cleans
 * its input, lets a PlanEditCommand note the old and new values and pushes it; the command writes
 * back through writeText() and writePeriodNames(), which emit the signals. Replacing the whole
 * plan goes through resetTo() instead and leaves no step. run_ and runIndex_ together describe the
 * current typing run, which decides whether the next typed text may merge into the last step.
 */
#include "core/lessons/plandocument.h"

#include "core/lessons/planeditcommand.h"
#include "core/lessons/plantext.h"

#include <memory>
#include <utility>

PlanDocument::PlanDocument(QObject* parent) : EditableDocument(parent) {
    // Undo and Redo, whoever asks for them, end the typing run: what is typed next is a new step.
    connect(&undoStack(), &QUndoStack::indexChanged, this, [this] {
        // A push moves the index too; ending the run there would make every keystroke a step of
        // its own.
        if (!isPushing())
            endTextRun();
    });
}

QString PlanDocument::periodName(int period) const {
    const QString name = plan_.periodNames.value(period);
    return name.isEmpty() ? LessonPlan::defaultPeriodName(period) : name;
}

// ---- Whole documents ----------------------------------------------------------------------------------

void PlanDocument::resetTo(LessonPlan&& plan) {
    plan_ = std::move(plan);
    // The old steps hold values of the replaced plan, so they are dropped before documentReset()
    // tells anyone of the new one.
    clearHistory();
    endTextRun();
    emit documentReset();
}

void PlanDocument::reset(LessonPlan plan) {
    resetTo(std::move(plan));
}

void PlanDocument::clear() {
    LessonPlan none;
    none.makeEmpty();
    resetTo(std::move(none));
}

void PlanDocument::newPlan(const QStringList& periodNames) {
    LessonPlan plan;
    plan.makeBlank();
    // A list with fewer than seven names leaves the rest empty; periodName() shows the default in
    // their place.
    if (periodNames.isEmpty())
        plan.setDefaultPeriodNames();
    else
        for (int p = 0; p < LessonPlan::PeriodCount; ++p)
            plan.periodNames[p] = periodNames.value(p);
    resetTo(std::move(plan));
}

// ---- Editor -----------------------------------------------------------------------------------------

bool PlanDocument::setPlanText(int index, const QString& text) {
    // isBlankShape() compares only the list sizes, so a plan full of text passes and the
    // one-element lists of no open plan are refused.
    if (!plan_.isBlankShape() || index < 0 || index >= LessonPlan::TextCount)
        return false;
    // The file delimits its texts with double quotes, so a plan text never holds one.
    QString stored = PlanText::fromBox(text);
    stored.replace(u'"', u'\'');
    // Returns before the run is touched, so storing the same text again neither records a step nor
    // ends the typing.
    if (stored == plan_.planTexts[index])
        return true;
    if (index != runIndex_) {
        endTextRun();
        runIndex_ = index;
    }
    // Index 16 is day 16 / 7 = 2 and period index 16 % 7 = 2, which gives "Typing in Wednesday
    // Period 3" with the default names.
    const int day = index / LessonPlan::PeriodCount;
    auto* command = new PlanEditCommand(
        *this, QStringLiteral("Typing in %1 %2")
                   .arg(LessonPlan::dayName(day), periodName(index % LessonPlan::PeriodCount)));
    command->changeText(index, stored);
    command->setRun(run_);
    push(command);
    return true;
}

void PlanDocument::endTextRun() {
    // The new number keeps later typing from merging into earlier steps, even in the same box; -1
    // matches no box, so the next setPlanText() starts a run.
    ++run_;
    runIndex_ = -1;
}

bool PlanDocument::clearWeek() {
    if (!plan_.isBlankShape())
        return false;
    endTextRun();
    auto command = std::make_unique<PlanEditCommand>(*this, QStringLiteral("Clear Week"));
    for (int i = 0; i < LessonPlan::TextCount; ++i)
        command->changeText(i, QString());
    if (!command->changesAnything())
        return true;
    // Taken before the push, which changes the modified state; an unmodified plan is marked saved
    // again afterwards.
    const bool wasModified = isModified();
    push(command.release());
    if (!wasModified)
        markSaved();
    return true;
}

bool PlanDocument::setPeriodNames(const QStringList& names) {
    if (!plan_.isBlankShape() || names.size() != LessonPlan::PeriodCount)
        return false;
    QStringList stored;
    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        QString name = names[p];
        name.remove(u'"');
        stored += name.isEmpty() ? LessonPlan::defaultPeriodName(p) : name;
    }
    endTextRun();
    auto command = std::make_unique<PlanEditCommand>(*this, QStringLiteral("Custom Periods"));
    command->changePeriodNames(stored);
    // The command still belongs to the unique_ptr when nothing changes and is deleted with it;
    // release() hands it over only for a push.
    if (command->changesAnything())
        push(command.release());
    return true;
}

// ---- Writers ----------------------------------------------------------------------------------------

void PlanDocument::writeText(int index, const QString& text) {
    plan_.planTexts[index] = text;
    emit planTextChanged(index);
}

void PlanDocument::writePeriodNames(const QStringList& names) {
    plan_.periodNames = names;
    emit periodNamesChanged();
}
