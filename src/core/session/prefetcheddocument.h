#pragma once

#include "core/grades/gradebook.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <thread>

class DocumentLock;
class RecoveryStore;

// The document named on the command line, locked and read on a worker thread while the window is being
// built, so that opening it waits neither for the disk to keep the new lock file nor for the reading. The
// opening itself stays the ordinary one: it asks this object for the lock, and for the class read from the
// very bytes it read again; anything not prepared here (a lock another program holds, a plan, changed
// bytes) is done as for any other document. A lock not taken over is given back when the object goes.
class PrefetchedDocument {
public:
    // Starts on the file named (relative to the current folder, or absolute); none for no name. Nothing is
    // prepared while copies of documents with unsaved changes are kept in store: they are offered first,
    // and one of them may be this very document.
    static std::unique_ptr<PrefetchedDocument> start(const QString& named, const RecoveryStore& store);
    // Whether to start before the application object is made, beside the program's other early workers:
    // with four cores or more the window then no longer waits for the lock's sync to disk; on two, where
    // the work takes processor time from the application being made, it was no faster (side by side).
    static bool startsEarly();
    // Starts on path, absolute as the opening names it.
    explicit PrefetchedDocument(const QString& path);
    ~PrefetchedDocument();
    PrefetchedDocument(const PrefetchedDocument&) = delete;
    PrefetchedDocument& operator=(const PrefetchedDocument&) = delete;

    // The lock taken on the document at path, handed over once; none when path is another document or no
    // lock was taken (held elsewhere, or none can be made in the folder).
    std::unique_ptr<DocumentLock> takeLock(const QString& path);
    // When bytes are what was read and read as a class: whether it read, with book (and error) as
    // readGradeRecords gives them; handed over once. Nothing otherwise.
    std::optional<bool> takeClass(const QByteArray& bytes, Gradebook& book, QString& error);

private:
    void prepare();
    void waitUntilPrepared();

    QString path_;
    std::unique_ptr<DocumentLock> lock_;
    QByteArray bytes_;
    std::optional<bool> classRead_;
    Gradebook book_;
    QString error_;
    std::thread worker_; // started once every member above is in place
};
