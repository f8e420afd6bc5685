#include "gui/grades/gradefilecommands.h"

#include "core/grades/csvexport.h"
#include "core/grades/gradefile.h"
#include "core/records/datafile.h"
#include "core/session/session.h"
#include "gui/common/documentfiles.h"
#include "gui/common/windowhost.h"
#include "gui/grades/editgrid.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

#include <QFileInfo>

namespace {

const QString GradeFilter = QStringLiteral("grade files (*.grd)|*.grd");

} // namespace

void GradeFileCommands::open() {
    load([this](const DocumentReader& read) {
        return openDocumentFile(context_, QStringLiteral("Open"), GradeFilter, true, read);
    });
}

void GradeFileCommands::openFile(const QString& path) {
    load([this, &path](const DocumentReader& read) {
        return readDocumentFile(context_, path, QString(), true, read);
    });
}

void GradeFileCommands::load(const std::function<OpenOutcome(const DocumentReader&)>& obtain) {
    Gradebook& book = context_.session.book;
    book.giveFullShape();
    const auto outcome = obtain(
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

void GradeFileCommands::exportTable() {
    FileChooser& chooser = context_.chooser;
    chooser.dialogTitle = QStringLiteral("Export");
    chooser.flags = FileChooser::OverwritePrompt;
    chooser.filter = QStringLiteral("CSV files|*.csv");
    chooser.filterIndex = 1;
    chooser.fileName =
        QFileInfo(context_.session.currentFilePath).completeBaseName() + QStringLiteral(".csv");
    QString error;
    if (!chooser.showSave(error))
        return; // a cancel ends Export quietly
    const QString path = DataFile::withExtension(chooser.fileName, QStringLiteral(".csv"));
    if (!chooser.confirmReplace(path))
        return;
    context_.host.setBusy(true);
    const bool written = DataFile::write(
        path, CsvExport::classTable(context_.session.book, context_.session.averageStyle), error);
    context_.host.setBusy(false);
    if (written)
        context_.host.announceSaved(path);
    else
        Messages::fileError(context_.host.dialogParent(), Messages::SaveFailed, error);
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
