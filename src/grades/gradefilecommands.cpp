#include "grades/gradefilecommands.h"

#include "app/documentsave.h"
#include "app/mdi1.h"
#include "grades/editgrid.h"
#include "grades/gradefile.h"
#include "platform/datafile.h"
#include "platform/filechooser.h"
#include "platform/messages.h"

namespace {

const QString GradeFilter = QStringLiteral("grade files (*.grd)|*.grd");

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
    SaveDocument(main, [&main](QByteArray& bytes, QString& error) {
        return WriteGradeRecords(main.book(), bytes, error);
    });
}

void SaveGradeFileAs(MDI1& main) {
    SaveDocumentAs(main, GradeFilter, QStringLiteral(".grd"), [&main](QByteArray& bytes, QString& error) {
        return WriteGradeRecords(main.book(), bytes, error);
    });
}
