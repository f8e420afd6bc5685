/*
 * Ties each of the session's two documents, class and plan, to a scheduler, a copy id and a flag
 * for whether a copy was handed over. A scheduler decides when to write and calls write(), which
 * encodes the document and passes the bytes to the shared writer. Going back to the saved state
 * removes the copy, and a document reset also draws a new id. Failures in the writer come back by
 * id and put the matching scheduler on retry.
 */
#include "core/session/recoverykeeper.h"

#include "core/grades/gradefile.h"
#include "core/lessons/planfile.h"
#include "core/session/recoveryscheduler.h"
#include "core/session/session.h"

#include <QDir>

RecoveryKeeper::RecoveryKeeper(Session& session, const RecoveryStore& store, QObject* parent)
    : QObject(parent), session_(session), writer_(store) {
    // The schedulers are children of this object, which frees them; the pointers in Kept do not
    // own them.
    class_.scheduler = new RecoveryScheduler([this] { return write(DocumentKind::Class); }, this);
    plan_.scheduler = new RecoveryScheduler([this] { return write(DocumentKind::Plan); }, this);
    class_.scheduler->follow(session.classDocument());
    plan_.scheduler->follow(session.planDocument());
    class_.id = RecoveryStore::newId();
    plan_.id = RecoveryStore::newId();
    connect(class_.scheduler, &RecoveryScheduler::backToSaved, this,
            [this] { removeCopy(DocumentKind::Class); });
    connect(plan_.scheduler, &RecoveryScheduler::backToSaved, this,
            [this] { removeCopy(DocumentKind::Plan); });
    // Another document in its place (Open, New, Close): the copy of the one before goes, and the new one
    // gets a copy of its own.
    connect(&session.classDocument(), &ClassDocument::documentReset, this,
            [this] { startOver(DocumentKind::Class); });
    connect(&session.planDocument(), &PlanDocument::documentReset, this,
            [this] { startOver(DocumentKind::Plan); });
    connect(&writer_, &RecoveryWriter::writeFailed, this, [this](const QString& id, const QString& error) {
        // After startOver() neither document has the old id, so a late failure for a replaced
        // document retries nothing, though the error is still announced.
        for (Kept* k : {&class_, &plan_})
            if (k->id == id)
                k->scheduler->retryLater();
        emit writeFailed(error);
    });
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::setIntervals(int quietMs, int longestMs, int retryMs) {
    class_.scheduler->setIntervals(quietMs, longestMs, retryMs);
    plan_.scheduler->setIntervals(quietMs, longestMs, retryMs);
}

QString RecoveryKeeper::copyId(DocumentKind::Kind kind) const {
    return kind == DocumentKind::Class ? class_.id : plan_.id;
}

// Encodes at once, so the writer gets finished bytes and not the live document. True means handed
// over, not yet on disk; false makes the scheduler try again.
bool RecoveryKeeper::write(DocumentKind::Kind kind) {
    QByteArray bytes;
    QString error;
    const bool encoded = kind == DocumentKind::Class ? writeGradeRecords(session_.book(), bytes, error)
                                                     : writeLessonRecords(session_.plan(), bytes, error);
    if (!encoded) {
        emit writeFailed(error);
        return false;
    }
    // A document never saved has no folder yet: the record keeps its name alone.
    const QString path = session_.documentFolder.isEmpty()
                             ? session_.documentFileName
                             : QDir(session_.documentFolder).filePath(session_.documentFileName);
    Kept& k = kept(kind);
    // The time is that of the last edit, so a retry does not make the copy look newer than its
    // content.
    writer_.write(k.id, path, kind, k.scheduler->lastChange(), bytes);
    // Set before the outcome is known, so that removeCopy() also asks for the removal of a copy
    // whose write is unfinished.
    k.written = true;
    return true;
}

void RecoveryKeeper::removeCopy(DocumentKind::Kind kind) {
    Kept& k = kept(kind);
    if (k.written)
        writer_.remove(k.id);
    k.written = false;
}

void RecoveryKeeper::startOver(DocumentKind::Kind kind) {
    // Has to run before the new id is drawn, since it removes the copy by the current one.
    removeCopy(kind);
    Kept& k = kept(kind);
    // A change still waiting belongs to the document before and must not be written under the new
    // id.
    k.scheduler->stop();
    k.id = RecoveryStore::newId();
}

// Call this after the documentReset of the opening: startOver() running later would remove the
// adopted copy.
void RecoveryKeeper::adopt(DocumentKind::Kind kind, const QString& id) {
    Kept& k = kept(kind);
    k.id = id;
    k.written = true; // the copy is there: Save or Close removes it
}

void RecoveryKeeper::discardCopies() {
    for (DocumentKind::Kind kind : {DocumentKind::Class, DocumentKind::Plan}) {
        // Stopped first, so that no waiting timer writes the copy again after its removal.
        kept(kind).scheduler->stop();
        removeCopy(kind);
    }
    writer_.waitForDone();
}

void RecoveryKeeper::waitForDone() {
    writer_.waitForDone();
}
