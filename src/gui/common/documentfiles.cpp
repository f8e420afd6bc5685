#include "gui/common/documentfiles.h"

#include "gui/app/mainwindow.h"
#include "core/records/datafile.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

namespace {

bool writeTo(MainWindow& main, const QString& path, const DocumentWriter& write) {
    main.SetHourglass(true);
    QByteArray bytes;
    QString error;
    const bool saved = write(bytes, error) && DataFile::Write(path, bytes, error);
    main.SetHourglass(false);
    if (!saved)
        Messages::FileError(&main, Messages::SaveFailed, error);
    return saved;
}

} // namespace

OpenOutcome OpenDocumentFile(MainWindow& main, const QString& title, const QString& filter, bool nameDocument,
                             const DocumentReader& read) {
    FileChooser& chooser = main.chooser();
    chooser.DialogTitle = title;
    chooser.Flags = FileChooser::PathMustExist;
    chooser.FileName = filter.mid(filter.indexOf(u'|') + 1);
    chooser.Filter = filter;
    chooser.FilterIndex = 2;

    QString error;
    if (!chooser.ShowOpen(error)) {
        if (error == FileChooser::CancelText)
            return OpenOutcome::Cancelled;
        Messages::FileError(&main, Messages::OpenFailed, error);
        return OpenOutcome::Failed;
    }
    if (nameDocument)
        main.SetDocumentFromChosenFile(chooser.FileName, chooser.FileTitle);
    main.SetHourglass(true);
    QByteArray bytes;
    if (DataFile::Read(chooser.FileName, bytes, error) && read(bytes, error))
        return OpenOutcome::Read;
    main.SetHourglass(false);
    Messages::FileError(&main, Messages::OpenFailed, error);
    return OpenOutcome::Failed;
}

void SaveDocument(MainWindow& main, const DocumentWriter& write) {
    if (writeTo(main, main.DocumentSavePath(), write))
        main.state().UnsavedChanges = 0;
}

void SaveDocumentAs(MainWindow& main, const QString& filter, const QString& extension,
                    const DocumentWriter& write) {
    FileChooser& chooser = main.chooser();
    chooser.DialogTitle = QStringLiteral("Save As");
    chooser.Flags = FileChooser::OverwritePrompt;
    chooser.Filter = filter;
    chooser.FilterIndex = 2;

    QString error;
    if (!chooser.ShowSave(error))
        return; // a cancel ends Save As quietly
    const QString path = DataFile::WithExtension(chooser.FileName, extension);
    if (!chooser.ConfirmReplace(path))
        return;
    writeTo(main, path, write);
}
