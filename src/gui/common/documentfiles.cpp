#include "gui/common/documentfiles.h"

#include "core/records/datafile.h"
#include "core/records/documentkind.h"
#include "core/session/session.h"
#include "gui/common/screencontext.h"
#include "gui/common/windowhost.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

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
                             bool nameDocument, const DocumentReader& read) {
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
        if (read(bytes, error))
            return OpenOutcome::Read;
        if (QString other = DocumentKind::otherKindError(path, bytes, kind); !other.isEmpty())
            error = std::move(other);
    }
    context.host.setBusy(false);
    Messages::fileError(context.host.dialogParent(), Messages::OpenFailed, error);
    return OpenOutcome::Failed;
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
