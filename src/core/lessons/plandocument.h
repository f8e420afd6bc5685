#pragma once

#include "core/lessons/lessonplan.h"
#include "core/records/editabledocument.h"

#include <QString>
#include <QStringList>

class PlanEditCommand;

// The open lesson plan as a document. It owns the LessonPlan: windows read it through plan() and change
// it only through the operations below, each of which applies the plan's rule, records one undo step
// named for what it did ("Clear Week") and announces what it changed, also when the step is undone or
// redone. Typing in one box is one step until endTextRun() (the box loses the focus), another box is
// typed in, or a step is undone or redone; a save also starts a new step. An operation that breaks its
// rule changes nothing and returns false; one that would store what is already there records no step.
// Reading and writing the file stay with readLessonRecords() and writeLessonRecords().
class PlanDocument : public EditableDocument {
    Q_OBJECT
public:
    explicit PlanDocument(QObject* parent = nullptr);

    const LessonPlan& plan() const { return plan_; }

    // ---- Whole documents: each starts an empty history with the document unmodified.
    // A plan read from its file (Open, Restore).
    void reset(LessonPlan plan);
    // No plan: the emptied shape (Close, a failed open).
    void clear();
    // A new plan (New): every text empty, the seven period names given (Default, Custom, Duplicate),
    // "Period 1" to "Period 7" when none are given.
    void newPlan(const QStringList& periodNames = {});

    // ---- Editor
    // Stores text as plan text index (0 to 34): a double quote becomes an apostrophe and every line break
    // CR LF. Consecutive calls for the same box merge into one step.
    bool setPlanText(int index, const QString& text);
    // The typing in the current box is over: the next change is a step of its own.
    void endTextRun();
    // Clear: empties all 35 texts as one step, the period names stay. The modified state stays as it was:
    // a plan saved just before is not marked changed by its clearing.
    bool clearWeek();
    // The seven period names as one step: a double quote is dropped, and an empty name becomes the
    // period's default name ("Period 3").
    bool setPeriodNames(const QStringList& names);

signals:
    void planTextChanged(int index);
    void periodNamesChanged();
    // The whole plan was replaced (reset(), clear(), newPlan()).
    void documentReset();

private:
    friend class PlanEditCommand;

    // Writers for the commands: each stores one value and announces it.
    void writeText(int index, const QString& text);
    void writePeriodNames(const QStringList& names);

    void resetTo(LessonPlan&& plan);
    QString periodName(int period) const;

    LessonPlan plan_;
    int run_ = 0;       // the number of the current typing run
    int runIndex_ = -1; // the box it types in, or -1
};
