#include "gui/grades/gradefilecommands.h"

#include "gui/common/documentfiles.h"
#include "gui/app/mainwindow.h"
#include "gui/grades/editgrid.h"
#include "core/grades/gradefile.h"

namespace {

const QString GradeFilter = QStringLiteral("grade files (*.grd)|*.grd");

} // namespace

void openGradeFile(MainWindow& main) {
    Gradebook& book = main.book();
    book.giveFullShape();
    const auto outcome = openDocumentFile(
        main, QStringLiteral("Open"), GradeFilter, true,
        [&book](const QByteArray& bytes, QString& error) { return readGradeRecords(bytes, book, error); });
    if (outcome != OpenOutcome::Read) {
        book.empty();
        return;
    }
    main.setDocumentCaption();
    main.enterDocumentOpenState();
    showEditGrid(main);
    main.setHourglass(false);
}

void saveGradeFile(MainWindow& main) {
    saveDocument(main, [&main](QByteArray& bytes, QString& error) {
        return writeGradeRecords(main.book(), bytes, error);
    });
}

void saveGradeFileAs(MainWindow& main) {
    saveDocumentAs(main, GradeFilter, QStringLiteral(".grd"), [&main](QByteArray& bytes, QString& error) {
        return writeGradeRecords(main.book(), bytes, error);
    });
}
