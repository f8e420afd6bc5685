/*
 * A mutex-guarded queue feeds one worker thread that carries out the store's writes and removals.
 * write() and remove() only edit the queue and wake the worker; run() takes one job at a time and
 * does the disk work with the mutex released. The destructor and waitForDone() block until the
 * queue has been worked off.
 */
#include "core/session/recoverywriter.h"

#include <algorithm>

// The worker starts inside this initializer and may lock mutex_ at once. That works because
// thread_ is declared last in the class, so every member run() uses is already constructed.
RecoveryWriter::RecoveryWriter(const RecoveryStore& store, QObject* parent)
    : QObject(parent), store_(store), thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// Needs mutex_ held by the caller. Removals stay queued, so a remove followed by a write of the
// same id runs as both, in that order.
void RecoveryWriter::dropWaitingWrites(const QString& id) {
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(),
                               [&](const Job& job) { return !job.remove && job.id == id; }),
                jobs_.end());
}

void RecoveryWriter::write(const QString& id, const QString& documentPath, DocumentKind::Kind kind,
                           const QDateTime& changed, const QByteArray& bytes) {
    {
        std::lock_guard lock(mutex_);
        dropWaitingWrites(id);
        jobs_.push_back({false, id, documentPath, kind, changed, bytes});
    }
    wake_.notify_one();
}

void RecoveryWriter::remove(const QString& id) {
    {
        std::lock_guard lock(mutex_);
        dropWaitingWrites(id);
        jobs_.push_back({true, id, {}, DocumentKind::Class, {}, {}});
    }
    wake_.notify_one();
}

void RecoveryWriter::waitForDone() {
    std::unique_lock lock(mutex_);
    // A running job has already left jobs_, so an empty queue alone does not mean done.
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RecoveryWriter::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            done_.notify_all();
            wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            if (jobs_.empty())
                return; // ending, with nothing left to do
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        if (job.remove) {
            store_.remove(job.id);
            continue;
        }
        QString error;
        const bool ok = store_.write(job.id, job.documentPath, job.kind, job.changed, job.bytes, error);
        // Delivered on the writer's own thread; dropped if the writer is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, ok, id = job.id, error] {
                if (ok)
                    emit written(id);
                else
                    emit writeFailed(id, error);
            },
            Qt::QueuedConnection);
    }
}
