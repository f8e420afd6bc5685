#include "gui/grades/gradefilecommands.h"

#include "core/grades/csvexport.h"
#include "core/grades/exporttarget.h"
#include "core/grades/gradefile.h"
#include "core/records/datafile.h"
#include "core/session/exportoptionsstore.h"
#include "core/session/prefetcheddocument.h"
#include "core/session/session.h"
#include "gui/common/documentfiles.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/grades/addstudentdialog.h"
#include "gui/grades/editgrid.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/exportoptionsdialog.h"
#include "gui/grades/gradeentryscreen.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/grades/newclassdialog.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString GradeFilter = QStringLiteral("grade files (*.grd)|*.grd");

} // namespace

void GradeFileCommands::open() {
    load([this](const DocumentReader& read) {
        return openDocumentFile(context_, QStringLiteral("Open"), GradeFilter, true, read);
    });
}

void GradeFileCommands::openFile(const QString& path, PrefetchedDocument* ready) {
    load(
        [this, &path, ready](const DocumentReader& read) {
            return readDocumentFile(context_, path, QString(), true, read, ready);
        },
        ready);
}

void GradeFileCommands::load(const std::function<OpenOutcome(const DocumentReader&)>& obtain,
                             PrefetchedDocument* ready) {
    ClassDocument& document = context_.session.classDocument();
    OpenOutcome outcome = OpenOutcome::Cancelled;
    // The document reads its class through the file's reader, or takes the class read from the same bytes
    // while the window was built; anything but a class read clears it.
    document.load([&](Gradebook& book) {
        outcome = obtain([&book, ready](const QByteArray& bytes, QString& error) {
            if (ready)
                if (const std::optional<bool> read = ready->takeClass(bytes, book, error))
                    return *read;
            return readGradeRecords(bytes, book, error);
        });
        return outcome == OpenOutcome::Read;
    });
    if (outcome != OpenOutcome::Read)
        return;
    context_.host.setDocumentCaption();
    context_.host.enterDocumentOpenState();
    showEditGrid(context_);
    context_.host.setBusy(false);
}

void GradeFileCommands::exportTable() {
    // The table's form first, as the last export left it; a cancel there ends Export before the chooser.
    ExportOptionsDialog optionsDialog(context_, ExportOptionsStore::read());
    if (optionsDialog.exec() != QDialog::Accepted)
        return;
    const ExportOptions options = optionsDialog.options();
    ExportOptionsStore::write(options);

    // The chooser does not ask before replacing: a name that may not take the table is refused first, and
    // only then is "Replace?" asked. A tab-separated table is offered as .tsv, the name spreadsheets open.
    FileRequest request;
    request.title = QStringLiteral("Export");
    request.filter = options.separator == ExportOptions::Separator::Tab
                         ? QStringLiteral("Tab-separated files|*.tsv")
                         : QStringLiteral("CSV files|*.csv");
    request.startName = QFileInfo(context_.session.documentFileName).completeBaseName() + options.extension();
    const FileChoice choice = context_.chooser.chooseToSave(request);
    if (!choice.isChosen())
        return; // a cancel ends Export quietly
    const QString path = DataFile::withExtension(choice.path, options.extension());
    // Never over the open class's file (where its Save writes), another document or a pipe.
    const Session& session = context_.session;
    const QString classPath =
        QDir(session.documentFolder.isEmpty() ? QDir::currentPath() : session.documentFolder)
            .filePath(session.documentFileName);
    QWidget* parent = context_.host.dialogParent();
    if (const QString refusal = ExportTarget::refusal(classPath, path); !refusal.isEmpty()) {
        Messages::fileError(parent, Messages::SaveFailed, refusal);
        return;
    }
    if (QFileInfo::exists(path) &&
        Messages::ask(
            parent,
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
            request.title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
            QMessageBox::No) != QMessageBox::Yes)
        return;
    context_.host.setBusy(true);
    QString error;
    const bool written =
        DataFile::write(path, CsvExport::classTable(session.book(), session.averageStyle, options), error);
    context_.host.setBusy(false);
    if (written)
        context_.host.announceSaved(path);
    else
        Messages::fileError(parent, Messages::SaveFailed, error);
}

bool GradeFileCommands::save() {
    if (refusedAsReadOnly(context_, QStringLiteral("Save"), [this] { saveAs(); }))
        return false;
    // During Name Entry the class is the list as typed so far, a name still in the box included.
    if (auto* names = context_.host.screens().find<NameEntryScreen>())
        names->takeTypedName();
    const Gradebook& book = context_.session.book();
    return saveDocument(context_, [&book](QByteArray& bytes, QString& error) {
        return writeGradeRecords(book, bytes, error);
    });
}

void GradeFileCommands::saveAs() {
    const Gradebook& book = context_.session.book();
    saveDocumentAs(context_, GradeFilter, QStringLiteral(".grd"), [&book](QByteArray& bytes, QString& error) {
        return writeGradeRecords(book, bytes, error);
    });
}

void GradeFileCommands::newClass() {
    (new NewClassDialog(context_))->show();
}

void GradeFileCommands::addStudent() {
    (new AddStudentDialog(context_))->show();
}

void GradeFileCommands::openGradeEntry() {
    ScreenHost& screens = context_.host.screens();
    if (context_.session.book().studentCount > 0 && !screens.find<GradeEntryScreen>() &&
        screens.find<EditGridScreen>())
        screens.show(new GradeEntryScreen(context_));
}

void GradeFileCommands::addStudentFromFile(const QString& name) {
    Session& session = context_.session;
    ClassDocument& document = session.classDocument();
    // A class opened or the mode changed while the dialog waited: no second class over the first.
    if (session.activeMode != Session::Grades || context_.host.screens().active() != nullptr)
        return;
    OpenOutcome outcome = OpenOutcome::Cancelled;
    document.load([&](Gradebook& book) {
        outcome = openDocumentFile(context_, QStringLiteral("Open to Add a Student"), GradeFilter, true,
                                   [&book](const QByteArray& bytes, QString& error) {
                                       return readGradeRecords(bytes, book, error);
                                   });
        return outcome == OpenOutcome::Read;
    });
    if (outcome != OpenOutcome::Read)
        return;
    if (session.book().studentCount >= Gradebook::MaxStudents) {
        context_.host.setBusy(false);
        Messages::ask(context_.host.dialogParent(),
                      QStringLiteral("Number of students is already at the maximum of 45!!"),
                      QStringLiteral("45 Students"), QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok);
        // No class opens: the file's lock is given back with it.
        session.closeDocuments();
        return;
    }
    // The new student comes last; every grade already given is marked as not applying to them. The
    // file keeps its students until the teacher saves the class.
    document.appendStudent(name);

    context_.host.setDocumentCaption();
    context_.host.enterDocumentOpenState();
    showEditGrid(context_);
    context_.host.setBusy(false);
}

bool GradeFileCommands::openBytes(const QByteArray& bytes, QString& error) {
    bool read = false;
    load([&](const DocumentReader& reader) {
        read = reader(bytes, error);
        return read ? OpenOutcome::Read : OpenOutcome::Failed;
    });
    return read;
}
