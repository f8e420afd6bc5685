#include "gui/common/documentfiles.h"

#include "core/records/datafile.h"
#include "core/records/documentkind.h"
#include "core/session/documentlock.h"
#include "core/session/prefetcheddocument.h"
#include "core/session/session.h"
#include "gui/common/screencontext.h"
#include "gui/common/windowhost.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <utility>

namespace {

// What the teacher chose for a document that another Quillory holds.
enum class HeldAnswer { OpenReadOnly, OpenAnyway, Cancel };

HeldAnswer askAboutHeld(const ScreenContext& context, const DocumentLock& lock, bool offerOpenAnyway) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Open"), lock.heldMessage(), QMessageBox::NoButton,
                    context.host.dialogParent());
    QPushButton* readOnly = box.addButton(QStringLiteral("Open &Read-Only"), QMessageBox::AcceptRole);
    readOnly->setObjectName(QStringLiteral("cmdreadonly"));
    QPushButton* anyway = nullptr;
    if (offerOpenAnyway) {
        anyway = box.addButton(QStringLiteral("Open &Anyway"), QMessageBox::DestructiveRole);
        anyway->setObjectName(QStringLiteral("cmdanyway"));
    }
    QPushButton* cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdcancel"));
    box.setDefaultButton(readOnly);
    box.setEscapeButton(cancel);
    const bool wasBusy = context.host.isBusy();
    context.host.setBusy(false);
    box.exec();
    context.host.setBusy(wasBusy);
    if (box.clickedButton() == readOnly)
        return HeldAnswer::OpenReadOnly;
    if (anyway && box.clickedButton() == anyway)
        return HeldAnswer::OpenAnyway;
    return HeldAnswer::Cancel;
}

// Takes the lock of the document at path for the session. Another live Quillory holding it is asked about:
// read-only (readOnlyBecause names the holder), "Open Anyway" for a lock left on another host more than a
// day ago, or Cancel (false). A folder without locks opens the document without one.
bool lockDocument(const ScreenContext& context, const QString& path, std::unique_ptr<DocumentLock>& lock,
                  QString& readOnlyBecause, PrefetchedDocument* ready) {
    if (ready && (lock = ready->takeLock(path)))
        return true;
    lock = std::make_unique<DocumentLock>(path);
    switch (lock->tryLock()) {
    case DocumentLock::Taken:
        return true;
    case DocumentLock::NoLock:
        lock.reset();
        return true;
    case DocumentLock::Held:
    case DocumentLock::HeldLongAgo:
        break;
    }
    const bool longAgo =
        !lock->holder().onThisHost && lock->holder().since.isValid() &&
        lock->holder().since.secsTo(QDateTime::currentDateTimeUtc()) > DocumentLock::OtherHostAgeSeconds;
    switch (askAboutHeld(context, *lock, longAgo)) {
    case HeldAnswer::Cancel:
        lock.reset();
        return false;
    case HeldAnswer::OpenAnyway:
        if (lock->takeOver() == DocumentLock::Taken)
            return true;
        [[fallthrough]];
    case HeldAnswer::OpenReadOnly:
        readOnlyBecause = lock->heldMessage();
        lock.reset();
        return true;
    }
    return false;
}

bool writeTo(const ScreenContext& context, const QString& path, const DocumentWriter& write) {
    context.host.setBusy(true);
    QByteArray bytes;
    QString error;
    const bool saved = write(bytes, error) && DataFile::write(path, bytes, error);
    context.host.setBusy(false);
    if (saved)
        context.host.announceSaved(path);
    else
        Messages::fileError(context.host.dialogParent(), Messages::SaveFailed, error);
    return saved;
}

} // namespace

OpenOutcome openDocumentFile(const ScreenContext& context, const QString& title, const QString& filter,
                             bool nameDocument, const DocumentReader& read) {
    FileRequest request;
    request.title = title;
    request.filter = filter;
    request.startName = filter.mid(filter.indexOf(u'|') + 1);
    request.folderMustExist = true;
    const FileChoice choice = context.chooser.chooseToOpen(request);
    if (choice.isCancelled())
        return OpenOutcome::Cancelled;
    if (!choice.isChosen()) {
        Messages::fileError(context.host.dialogParent(), Messages::OpenFailed, choice.failure);
        return OpenOutcome::Failed;
    }
    return readDocumentFile(context, choice.path, choice.fileName, nameDocument, read);
}

OpenOutcome readDocumentFile(const ScreenContext& context, const QString& path, const QString& fileTitle,
                             bool nameDocument, const DocumentReader& read, PrefetchedDocument* ready) {
    // The document the session will name is locked first: a file another Quillory has open is asked about.
    std::unique_ptr<DocumentLock> lock;
    QString readOnlyBecause;
    if (nameDocument && !lockDocument(context, path, lock, readOnlyBecause, ready)) {
        context.host.setBusy(false);
        return OpenOutcome::Cancelled;
    }
    if (nameDocument)
        context.session.setDocumentFromChosenFile(path, fileTitle);
    context.host.setBusy(true);
    // A class is never read as a plan nor a plan as a class: the next Save would replace one by the other.
    // The name tells most files apart; a file that fails to read is also tried as the other kind, so that
    // the message names the mode that opens it, whatever its name.
    const auto kind =
        context.session.activeMode == Session::Lessons ? DocumentKind::Plan : DocumentKind::Class;
    QString error = DocumentKind::wrongKindError(path, kind);
    QByteArray bytes;
    if (error.isEmpty() && DataFile::read(path, bytes, error)) {
        if (read(bytes, error)) {
            if (nameDocument)
                context.session.setDocumentLock(std::move(lock), readOnlyBecause);
            return OpenOutcome::Read;
        }
        if (QString other = DocumentKind::otherKindError(path, bytes, kind); !other.isEmpty())
            error = std::move(other);
    }
    context.host.setBusy(false);
    Messages::fileError(context.host.dialogParent(), Messages::OpenFailed, error);
    return OpenOutcome::Failed;
}

bool refusedAsReadOnly(const ScreenContext& context, const QString& title,
                       const std::function<void()>& saveAs) {
    const Session& session = context.session;
    if (!session.isReadOnly())
        return false;
    QMessageBox box(QMessageBox::Warning, title,
                    session.readOnlyBecause() +
                        QStringLiteral("\nIt was opened read-only: save your changes under another name with "
                                       "Save As."),
                    QMessageBox::NoButton, context.host.dialogParent());
    QPushButton* saveAsButton = box.addButton(QStringLiteral("Save &As..."), QMessageBox::AcceptRole);
    saveAsButton->setObjectName(QStringLiteral("cmdsaveas"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveAsButton);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == saveAsButton && saveAs)
        saveAs();
    return true;
}

bool saveDocument(const ScreenContext& context, const DocumentWriter& write) {
    Session& session = context.session;
    if (session.documentFolder.isEmpty()) {
        // A new document's first Save: its name was typed, not chosen, so a file of that name in the
        // current folder is another document. It is replaced only when the teacher says so.
        const QString folder = QDir::currentPath();
        const QFileInfo target(QDir(folder).filePath(session.documentFileName));
        if (target.exists() || target.isSymLink()) {
            QWidget* parent = context.host.dialogParent();
            const auto answer =
                Messages::ask(parent,
                              QStringLiteral("%1 already exists in %2. Replace it?")
                                  .arg(session.documentFileName, QDir::toNativeSeparators(folder)),
                              QStringLiteral("Save"), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Warning, QMessageBox::No);
            if (answer != QMessageBox::Yes) {
                Messages::ask(parent,
                              QStringLiteral("%1 was not saved.\nUse Save As to save it under another name.")
                                  .arg(session.documentFileName),
                              QStringLiteral("Save"), QMessageBox::Ok, QMessageBox::Information,
                              QMessageBox::Ok);
                return false;
            }
        }
    }
    if (!writeTo(context, session.documentSavePath(), write))
        return false;
    session.markSaved();
    // A new document's first Save gives it a file, which is locked from then on.
    if (!session.hasDocumentLock() && !session.isReadOnly()) {
        std::unique_ptr<DocumentLock> lock = std::make_unique<DocumentLock>(session.documentSavePath());
        if (lock->tryLock() == DocumentLock::Taken)
            session.setDocumentLock(std::move(lock));
    }
    return true;
}

void saveDocumentAs(const ScreenContext& context, const QString& filter, const QString& extension,
                    const DocumentWriter& write) {
    FileRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = filter;
    request.askBeforeReplacing = true;
    const FileChoice choice = context.chooser.chooseToSave(request);
    if (!choice.isChosen())
        return; // a cancel ends Save As quietly
    const QString path = DataFile::withExtension(choice.path, extension);
    if (!context.chooser.confirmReplace(path, choice, request))
        return;
    writeTo(context, path, write);
}
