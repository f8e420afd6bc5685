#include "gui/grades/gradefilecommands.h"

#include "core/grades/gradefile.h"
#include "core/session/session.h"
#include "gui/common/documentfiles.h"
#include "gui/common/windowhost.h"
#include "gui/grades/editgrid.h"

namespace {

const QString GradeFilter = QStringLiteral("grade files (*.grd)|*.grd");

} // namespace

void GradeFileCommands::open() {
    Gradebook& book = context_.session.book;
    book.giveFullShape();
    const auto outcome = openDocumentFile(
        context_, QStringLiteral("Open"), GradeFilter, true,
        [&book](const QByteArray& bytes, QString& error) { return readGradeRecords(bytes, book, error); });
    if (outcome != OpenOutcome::Read) {
        book.empty();
        return;
    }
    context_.host.setDocumentCaption();
    context_.host.enterDocumentOpenState();
    showEditGrid(context_);
    context_.host.setBusy(false);
}

bool GradeFileCommands::save() {
    const Gradebook& book = context_.session.book;
    return saveDocument(context_, [&book](QByteArray& bytes, QString& error) {
        return writeGradeRecords(book, bytes, error);
    });
}

void GradeFileCommands::saveAs() {
    const Gradebook& book = context_.session.book;
    saveDocumentAs(context_, GradeFilter, QStringLiteral(".grd"), [&book](QByteArray& bytes, QString& error) {
        return writeGradeRecords(book, bytes, error);
    });
}
