#include "grades/gradefilecommands.h"

#include "app/mdi1.h"
#include "grades/editgrid.h"
#include "grades/gradefile.h"
#include "platform/datafile.h"
#include "platform/filechooser.h"
#include "platform/messages.h"

namespace {

const QString GradeFilter = QStringLiteral("grade files (*.grd)|*.grd");

bool writeClass(MDI1& main, const QString& path, QString& error) {
    QByteArray bytes;
    return WriteGradeRecords(main.book(), bytes, error) && DataFile::Write(path, bytes, error);
}

} // namespace

void OpenGradeFile(MDI1& main) {
    Gradebook& book = main.book();
    book.GiveFullShape();

    FileChooser& chooser = main.chooser();
    chooser.DialogTitle = QStringLiteral("Open");
    chooser.Flags = FileChooser::PathMustExist;
    chooser.FileName = QStringLiteral("*.grd");
    chooser.Filter = GradeFilter;
    chooser.FilterIndex = 2;

    QString error;
    bool opened = chooser.ShowOpen(error);
    if (opened) {
        main.SetDocumentFromChosenFile(chooser.FileName, chooser.FileTitle);
        main.SetHourglass(true);
        QByteArray bytes;
        opened = DataFile::Read(chooser.FileName, bytes, error) && ReadGradeRecords(bytes, book, error);
    }
    if (!opened) {
        book.Empty();
        main.SetHourglass(false);
        if (error != FileChooser::CancelText)
            Messages::FileError(&main, Messages::OpenFailed, error);
        return;
    }
    main.SetDocumentCaption();
    main.EnterDocumentOpenState();
    ShowEditGrid(main);
    main.SetHourglass(false);
}

void SaveGradeFile(MDI1& main) {
    main.SetHourglass(true);
    QString error;
    const bool saved = writeClass(main, main.DocumentSavePath(), error);
    main.SetHourglass(false);
    if (!saved) {
        Messages::FileError(&main, Messages::SaveFailed, error);
        return;
    }
    main.state().UnsavedChanges = 0;
}

void SaveGradeFileAs(MDI1& main) {
    FileChooser& chooser = main.chooser();
    chooser.DialogTitle = QStringLiteral("Save As");
    chooser.Flags = FileChooser::OverwritePrompt;
    chooser.Filter = GradeFilter;
    chooser.FilterIndex = 2;

    QString error;
    if (!chooser.ShowSave(error))
        return; // a cancel ends Save As quietly
    const QString path = DataFile::WithExtension(chooser.FileName, QStringLiteral(".grd"));
    if (!chooser.ConfirmReplace(path))
        return;
    main.SetHourglass(true);
    const bool saved = writeClass(main, path, error);
    main.SetHourglass(false);
    if (!saved)
        Messages::FileError(&main, Messages::SaveFailed, error);
}
