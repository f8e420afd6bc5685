#pragma once

#include "core/records/documentkind.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The recovery copies of documents with unsaved changes, kept in the per-user data folder (never beside
// the teacher's file) so that a crash, a power cut or a killed program loses nothing. Each copy is the
// document's bytes in its own file layout ("ID.grd", "ID.pln") with a small record beside it ("ID.json")
// naming the document's path, its kind, the time of its last change and the process that owns the copy
// (process id, host, machine and boot id, start time). Both are written through the same safe writer as
// Save: a failed write leaves the copy there before, if any, and no partial file. The folder is open to
// its owner only. A copy is offered again
// only when its owner is gone: on this host, its process no longer runs (or the machine was restarted
// since); a copy written on another host, whose process cannot be asked, only once its last write is
// older than OtherHostAge. A copy whose owner is gone but that does not read is moved into the "damaged"
// subfolder and reported, never deleted.
class RecoveryStore {
public:
    // A copy whose owner is gone, as its record names it.
    struct Copy {
        QString id;
        QString documentPath; // empty for a document never saved
        DocumentKind::Kind kind = DocumentKind::Class;
        QDateTime changed; // the document's last change, UTC
        qint64 pid = 0;
        QString host;
        QString copyPath; // the document's bytes
    };
    // A copy that was set aside because it does not read.
    struct Damaged {
        QString id;
        QString documentPath; // as far as the record could be read
        QString reason;
        QString keptIn; // the folder it was moved to
    };

    // How long a copy written on another host stays its own before it is offered here.
    static constexpr qint64 OtherHostAgeSeconds = 24 * 60 * 60;

    // The store in folder; by default the "recovery" folder of the program's per-user data folder.
    explicit RecoveryStore(const QString& folder = defaultFolder());

    // The program's per-user data folder ($XDG_DATA_HOME/quillory) + "/recovery". It does not follow the
    // running program's name, so that every program that works on the teacher's documents (tests and
    // helpers included) uses one store.
    static QString defaultFolder();
    QString folder() const { return folder_; }
    QString damagedFolder() const;

    // A new name for the copy of one open document; it stays the same for every write of that document.
    static QString newId();

    // Writes bytes as copy id of the document at documentPath of kind, last changed at changed, owned by
    // this process. False, with error set, when anything failed (the folder cannot be made, the disk is
    // full): the caller tries again later.
    bool write(const QString& id, const QString& documentPath, DocumentKind::Kind kind,
               const QDateTime& changed, const QByteArray& bytes, QString& error) const;
    // Removes copy id and its record (Save, Close without saving, Exit, back to the saved state). True
    // when nothing of it is left.
    bool remove(const QString& id) const;

    // Every copy whose owner is gone and that reads as a document of its kind, oldest change first. Those
    // that do not read are moved into damagedFolder() and listed in damaged. A record whose copy is
    // missing holds nothing to recover and is removed. A program that recovers a copy goes on writing it
    // under the same id, which makes the copy its own; Discard removes it, Later leaves it.
    QList<Copy> abandoned(QList<Damaged>* damaged = nullptr) const;
    // Whether any copy is kept, whoever owns it; looks at nothing but the names in the folder.
    bool holdsCopies() const;
    // The bytes of copy, for opening it as the document.
    static bool read(const Copy& copy, QByteArray& bytes, QString& error);
    // Moves copy id into damagedFolder() (a copy that failed to open later); true when it is there.
    bool setAside(const QString& id) const;

private:
    QString recordPath(const QString& id) const;
    QString copyPath(const QString& id, DocumentKind::Kind kind) const;

    QString folder_;
};
