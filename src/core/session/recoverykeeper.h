#pragma once

#include "core/records/documentkind.h"
#include "core/session/recoverystore.h"
#include "core/session/recoverywriter.h"

#include <QObject>
#include <QString>

class EditableDocument;
class RecoveryScheduler;
class Session;

// Keeps a recovery copy of the session's open document while it has unsaved changes: written through the
// store's safe writer on the writer's thread, a couple of seconds after the last change (at least every
// 30 s while changes keep coming), and removed once the document is saved, taken back to its saved state,
// closed or replaced. A copy left behind by a crash is offered at the next start (RecoveryStore::abandoned).
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    explicit RecoveryKeeper(Session& session, const RecoveryStore& store = RecoveryStore(),
                            QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Shorter waits (tests).
    void setIntervals(int quietMs, int longestMs, int retryMs);

    // The document of kind now open was recovered from copy id: its copy goes on under that id, which
    // makes the copy this program's.
    void adopt(DocumentKind::Kind kind, const QString& id);
    // Removes the copies of the open documents and waits until that is done (Exit that drops the changes).
    void discardCopies();
    // Returns once every write and removal given so far is done.
    void waitForDone();

    // The id of the copy of the open document of kind (it may not be written yet).
    QString copyId(DocumentKind::Kind kind) const;

signals:
    // A copy could not be written (a full disk); it is tried again later.
    void writeFailed(const QString& error);

private:
    struct Kept {
        RecoveryScheduler* scheduler = nullptr;
        QString id;
        bool written = false;
    };

    Kept& kept(DocumentKind::Kind kind) { return kind == DocumentKind::Class ? class_ : plan_; }
    bool write(DocumentKind::Kind kind);
    void removeCopy(DocumentKind::Kind kind);
    void startOver(DocumentKind::Kind kind);

    Session& session_;
    RecoveryWriter writer_;
    Kept class_;
    Kept plan_;
};
