#include "gui/grades/gradefilecommands.h"

#include "gui/common/documentfiles.h"
#include "gui/app/mainwindow.h"
#include "gui/grades/editgrid.h"
#include "core/grades/gradefile.h"

namespace {

const QString GradeFilter = QStringLiteral("grade files (*.grd)|*.grd");

} // namespace

void OpenGradeFile(MainWindow& main) {
    Gradebook& book = main.book();
    book.GiveFullShape();
    const auto outcome = OpenDocumentFile(
        main, QStringLiteral("Open"), GradeFilter, true,
        [&book](const QByteArray& bytes, QString& error) { return ReadGradeRecords(bytes, book, error); });
    if (outcome != OpenOutcome::Read) {
        book.Empty();
        return;
    }
    main.SetDocumentCaption();
    main.EnterDocumentOpenState();
    ShowEditGrid(main);
    main.SetHourglass(false);
}

void SaveGradeFile(MainWindow& main) {
    SaveDocument(main, [&main](QByteArray& bytes, QString& error) {
        return WriteGradeRecords(main.book(), bytes, error);
    });
}

void SaveGradeFileAs(MainWindow& main) {
    SaveDocumentAs(main, GradeFilter, QStringLiteral(".grd"), [&main](QByteArray& bytes, QString& error) {
        return WriteGradeRecords(main.book(), bytes, error);
    });
}
