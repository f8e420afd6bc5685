#pragma once

#include "core/records/documentkind.h"
#include "core/session/recoverystore.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Writes and removes recovery copies on a thread of its own, so that the safe writes (each one synced to
// the disk) never hold up typing. Jobs run in the order given; a write still waiting is replaced by a newer
// write of the same copy, and dropped by its removal, so a removed copy is never written again by a job
// given before. The outcome of each write comes back as a signal on the thread that owns the writer.
class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    explicit RecoveryWriter(const RecoveryStore& store, QObject* parent = nullptr);
    // Finishes the job in hand and the waiting ones (a removal at Exit must not be lost).
    ~RecoveryWriter() override;

    // Queues bytes as copy id (see RecoveryStore::write).
    void write(const QString& id, const QString& documentPath, DocumentKind::Kind kind,
               const QDateTime& changed, const QByteArray& bytes);
    // Queues the removal of copy id.
    void remove(const QString& id);
    // Returns once every job given so far is done.
    void waitForDone();

signals:
    void written(const QString& id);
    void writeFailed(const QString& id, const QString& error);

private:
    struct Job {
        bool remove = false;
        QString id;
        QString documentPath;
        DocumentKind::Kind kind = DocumentKind::Class;
        QDateTime changed;
        QByteArray bytes;
    };

    void dropWaitingWrites(const QString& id);
    void run();

    const RecoveryStore store_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread thread_;
};
