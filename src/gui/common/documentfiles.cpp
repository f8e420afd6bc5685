#include "gui/common/documentfiles.h"

#include "core/records/datafile.h"
#include "core/records/documentkind.h"
#include "gui/app/mainwindow.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

namespace {

bool writeTo(MainWindow& main, const QString& path, const DocumentWriter& write) {
    main.setHourglass(true);
    QByteArray bytes;
    QString error;
    const bool saved = write(bytes, error) && DataFile::write(path, bytes, error);
    main.setHourglass(false);
    if (!saved)
        Messages::fileError(&main, Messages::SaveFailed, error);
    return saved;
}

} // namespace

OpenOutcome openDocumentFile(MainWindow& main, const QString& title, const QString& filter, bool nameDocument,
                             const DocumentReader& read) {
    FileChooser& chooser = main.chooser();
    chooser.dialogTitle = title;
    chooser.flags = FileChooser::PathMustExist;
    chooser.fileName = filter.mid(filter.indexOf(u'|') + 1);
    chooser.filter = filter;
    chooser.filterIndex = 2;

    QString error;
    if (!chooser.showOpen(error)) {
        if (error == FileChooser::CancelText)
            return OpenOutcome::Cancelled;
        Messages::fileError(&main, Messages::OpenFailed, error);
        return OpenOutcome::Failed;
    }
    if (nameDocument)
        main.setDocumentFromChosenFile(chooser.fileName, chooser.fileTitle);
    main.setHourglass(true);
    // A class is never read as a plan nor a plan as a class: the next Save would replace one by the other.
    const auto kind = main.state().activeMode == AppState::Lessons ? DocumentKind::Plan : DocumentKind::Class;
    error = DocumentKind::wrongKindError(chooser.fileName, kind);
    QByteArray bytes;
    if (error.isEmpty() && DataFile::read(chooser.fileName, bytes, error) && read(bytes, error))
        return OpenOutcome::Read;
    main.setHourglass(false);
    Messages::fileError(&main, Messages::OpenFailed, error);
    return OpenOutcome::Failed;
}

void saveDocument(MainWindow& main, const DocumentWriter& write) {
    if (writeTo(main, main.documentSavePath(), write))
        main.state().unsavedChanges = 0;
}

void saveDocumentAs(MainWindow& main, const QString& filter, const QString& extension,
                    const DocumentWriter& write) {
    FileChooser& chooser = main.chooser();
    chooser.dialogTitle = QStringLiteral("Save As");
    chooser.flags = FileChooser::OverwritePrompt;
    chooser.filter = filter;
    chooser.filterIndex = 2;

    QString error;
    if (!chooser.showSave(error))
        return; // a cancel ends Save As quietly
    const QString path = DataFile::withExtension(chooser.fileName, extension);
    if (!chooser.confirmReplace(path))
        return;
    writeTo(main, path, write);
}
