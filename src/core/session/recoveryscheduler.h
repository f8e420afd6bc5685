#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class ClassDocument;
class EditableDocument;
class PlanDocument;

// When the recovery copy of an open document is written. Each change asks for a write a short while after
// it (QuietMs, so a run of typing is written once it pauses) and, while changes keep coming, no later than
// LongestMs after the first change not yet written. A write that fails (a full disk) is tried again after
// RetryMs and at every later change. stop() ends the waiting when the document is saved, closed or taken
// back to its saved state. The write itself is the function given: it writes the copy (RecoveryStore) or
// hands it to a RecoveryWriter, and says whether that succeeded; a handed-over write that fails later
// comes back through retryLater().
class RecoveryScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = 2000;
    static constexpr int LongestMs = 30000;
    static constexpr int RetryMs = 5000;

    explicit RecoveryScheduler(std::function<bool()> write, QObject* parent = nullptr);

    // Shorter waits (tests).
    void setIntervals(int quietMs, int longestMs, int retryMs);

    // A change was made now.
    void noteChange();
    // Nothing to write any more: the document was saved, closed or is back at its saved state.
    void stop();
    // A write handed to a RecoveryWriter failed later: the copy is written again after RetryMs (or at the
    // next change).
    void retryLater();

    // A change waits to be written (or its write failed and waits to be tried again).
    bool isPending() const { return pending_; }
    // The time of the last change noted, for the copy's record.
    QDateTime lastChange() const { return lastChange_; }

    // Follows document: every change is noted, and a write is made only while the document is modified;
    // going back to its saved state (a save, an undo to it, Close, another document) stops and announces
    // backToSaved(), on which the caller removes the copy.
    void follow(ClassDocument& document);
    void follow(PlanDocument& document);

signals:
    void written();
    void writeFailed();
    void backToSaved();

private:
    void writeNow();
    void followModified(EditableDocument& document);

    std::function<bool()> write_;
    QTimer quiet_;   // restarted by every change
    QTimer longest_; // started by the first change not yet written
    int quietMs_ = QuietMs;
    int retryMs_ = RetryMs;
    bool pending_ = false;
    QDateTime lastChange_;
    QPointer<EditableDocument> document_; // the document followed, if any
};
