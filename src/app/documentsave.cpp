/*
 * Turns the open document into bytes with the caller's writer and writes them to a path, either
 * the document's own or a chosen one. Both commands go through writeTo(), which reports a failure
 * itself.
 */
#include "app/documentsave.h"

#include "app/mdi1.h"
#include "platform/datafile.h"
#include "platform/filechooser.h"
#include "platform/messages.h"

namespace {

bool writeTo(MDI1& main, const QString& path, const DocumentWriter& write) {
    main.SetHourglass(true);
    QByteArray bytes;
    QString error;
    // A writer that fails stops here, before DataFile::Write() is called.
    const bool saved = write(bytes, error) && DataFile::Write(path, bytes, error);
    main.SetHourglass(false);
    if (!saved)
        Messages::FileError(&main, Messages::SaveFailed, error);
    return saved;
}

} // namespace

void SaveDocument(MDI1& main, const DocumentWriter& write) {
    if (writeTo(main, main.DocumentSavePath(), write))
        main.state().UnsavedChanges = 0;
}

void SaveDocumentAs(MDI1& main, const QString& filter, const QString& extension,
                    const DocumentWriter& write) {
    FileChooser& chooser = main.chooser();
    chooser.DialogTitle = QStringLiteral("Save As");
    chooser.Flags = FileChooser::OverwritePrompt;
    chooser.Filter = filter;
    chooser.FilterIndex = 2;

    QString error;
    if (!chooser.ShowSave(error))
        return; // a cancel ends Save As quietly
    // The extension can change the name the chooser returned, so the final path goes through
    // ConfirmReplace().
    const QString path = DataFile::WithExtension(chooser.FileName, extension);
    if (!chooser.ConfirmReplace(path))
        return;
    writeTo(main, path, write);
}
