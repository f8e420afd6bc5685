/*
 * Turns a stream of edits into occasional calls of the write function. Every edit marks a write as
 * pending and restarts the quiet timer, while the longest timer keeps running from the first
 * unwritten edit. Whichever fires first leads to writeNow(), which clears the pending mark on
 * success and arms the timers again on failure.
 */
#include "core/session/recoveryscheduler.h"

#include "core/grades/classdocument.h"
#include "core/lessons/plandocument.h"
#include "core/records/editabledocument.h"

#include <utility>

RecoveryScheduler::RecoveryScheduler(std::function<bool()> write, QObject* parent)
    : QObject(parent), write_(std::move(write)) {
    quiet_.setSingleShot(true);
    longest_.setSingleShot(true);
    longest_.setInterval(LongestMs);
    connect(&quiet_, &QTimer::timeout, this, &RecoveryScheduler::writeNow);
    connect(&longest_, &QTimer::timeout, this, &RecoveryScheduler::writeNow);
}

// New quiet and retry waits count from the next start of quiet_; a running longest_ restarts with
// its new interval.
void RecoveryScheduler::setIntervals(int quietMs, int longestMs, int retryMs) {
    quietMs_ = quietMs;
    longest_.setInterval(longestMs);
    retryMs_ = retryMs;
}

void RecoveryScheduler::noteChange() {
    lastChange_ = QDateTime::currentDateTimeUtc();
    // Not restarted while active: with an edit every second from 0 s, quiet_ never runs out, and
    // longest_ still forces a write at 30 s.
    if (!longest_.isActive())
        longest_.start();
    pending_ = true;
    quiet_.start(quietMs_);
}

void RecoveryScheduler::stop() {
    quiet_.stop();
    longest_.stop();
    pending_ = false;
}

void RecoveryScheduler::writeNow() {
    // Both are stopped, whichever fired, so that the other does not ask for a second write.
    quiet_.stop();
    longest_.stop();
    if (!pending_)
        return;
    // With no document followed, or once it is destroyed and the QPointer is null, the write goes
    // ahead.
    if (document_ && !document_->isModified()) {
        pending_ = false; // a change that leaves the document as saved needs no copy
        return;
    }
    if (write_()) {
        pending_ = false;
        emit written();
        return;
    }
    // Before the signal, so that its receivers already see isPending() as true.
    retryLater();
    emit writeFailed();
}

void RecoveryScheduler::retryLater() {
    // Pending again: tried after a while, and no later than LongestMs if changes keep coming.
    pending_ = true;
    // The retry shares quiet_ with the edits: after a failure at 0 s it is due at 5 s, but an edit
    // at 1 s moves it to 3 s.
    quiet_.start(retryMs_);
    if (!longest_.isActive())
        longest_.start();
}

void RecoveryScheduler::followModified(EditableDocument& document) {
    document_ = &document;
    connect(&document, &EditableDocument::modifiedChanged, this, [this](bool modified) {
        if (modified) {
            noteChange();
            return;
        }
        stop();
        emit backToSaved();
    });
}

void RecoveryScheduler::follow(ClassDocument& document) {
    followModified(document);
    // An edit may arrive here and through modifiedChanged too; noting it twice only restarts
    // quiet_.
    connect(&document, &ClassDocument::gradeChanged, this, &RecoveryScheduler::noteChange);
    connect(&document, &ClassDocument::weightChanged, this, &RecoveryScheduler::noteChange);
    connect(&document, &ClassDocument::gradeCountChanged, this, &RecoveryScheduler::noteChange);
    connect(&document, &ClassDocument::studentsChanged, this, &RecoveryScheduler::noteChange);
}

void RecoveryScheduler::follow(PlanDocument& document) {
    followModified(document);
    connect(&document, &PlanDocument::planTextChanged, this, &RecoveryScheduler::noteChange);
    connect(&document, &PlanDocument::periodNamesChanged, this, &RecoveryScheduler::noteChange);
}
