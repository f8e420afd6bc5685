/*
 * Binds the grade record reader and writer to the shared open and save routines through callbacks
 * that convert between the main window's gradebook and bytes.
 */
#include "grades/gradefilecommands.h"

#include "app/documentfiles.h"
#include "app/mdi1.h"
#include "grades/editgrid.h"
#include "grades/gradefile.h"

namespace {

const QString GradeFilter = QStringLiteral("grade files (*.grd)|*.grd");

} // namespace

void OpenGradeFile(MDI1& main) {
    Gradebook& book = main.book();
    book.GiveFullShape();
    const auto outcome = OpenDocumentFile(
        main, QStringLiteral("Open"), GradeFilter, true,
        [&book](const QByteArray& bytes, QString& error) { return ReadGradeRecords(bytes, book, error); });
    // The reader fills the live book, not a copy, so any outcome other than Read ends with an
    // emptied book and skips the caption and open-state steps.
    if (outcome != OpenOutcome::Read) {
        book.Empty();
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
