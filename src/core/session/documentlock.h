#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>

// The lock that tells other Quillory programs, on this machine or on another one sharing the folder, that a
// document is open for writing. It is a QLockFile beside the document under a hidden name (".NAME.lock",
// which neither the file chooser's patterns nor the File Deletion list shows), holding the owner's process
// id, program, host, machine and boot id; the user and the time are those of the file itself. A lock whose
// process is gone on this host (or that was taken before the machine last started) is taken over without
// asking. A lock held on another host cannot be checked; once it is older than OtherHostAgeSeconds the
// caller may offer to open the document anyway (takeOver()). A folder where no lock can be made (read-only,
// a medium without locks, a full disk, or one where a lock left by a process that is gone cannot be
// removed) gives NoLock: the document opens without one.
class DocumentLock {
public:
    enum Outcome {
        Taken,       // the lock is ours
        NoLock,      // no lock can be made here; noLockReason() says why
        Held,        // another live program holds it; holder() names it
        HeldLongAgo, // held on another host for more than a day: "Open Anyway" may be offered
    };
    // Who holds the lock, as far as its file tells.
    struct Holder {
        QString user;
        QString host;
        qint64 pid = 0;
        QDateTime since;
        bool onThisHost = false;
        bool isThisProcess = false; // this very program has the document open already
    };

    static constexpr qint64 OtherHostAgeSeconds = 24 * 60 * 60;

    explicit DocumentLock(const QString& documentPath);
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    // The lock file of the document at documentPath: ".NAME.lock" in the document's folder, links to the
    // document followed.
    static QString lockPathOf(const QString& documentPath);

    QString documentPath() const { return documentPath_; }
    QString lockPath() const { return lock_.fileName(); }

    // Tries to take the lock without waiting.
    Outcome tryLock();
    // "Open Anyway": removes the lock of the holder (one from another host) and takes it.
    Outcome takeOver();
    // Gives the lock back (Close, Exit); nothing happens when it is not ours.
    void release();
    bool isLocked() const { return lock_.isLocked(); }

    // The holder found by the last tryLock() that gave Held or HeldLongAgo.
    const Holder& holder() const { return holder_; }
    QString noLockReason() const { return noLockReason_; }

    // "NAME is open in Quillory by USER on HOST since TIME." for the document's file name and the holder.
    QString heldMessage() const;
    static QString heldMessage(const QString& name, const Holder& holder);
    // A time as the program shows it in messages: "12/14/2026 7:30 AM", local time.
    static QString timeText(const QDateTime& time);

private:
    bool readHolder();

    QString documentPath_;
    QLockFile lock_;
    Holder holder_;
    QString noLockReason_;
};
