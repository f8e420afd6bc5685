/*
 * Copies the open document to a backup file and reads a backup back in as the document, for a
 * lesson plan or a class by the session's active mode. A backup runs in stages, and each may end
 * it: the read-only check, the proposed name, the file chooser, the question about replacing, then
 * the write. A restore reads through openDocumentFile first, and only a completed read goes on to
 * the caption, the enabled commands and the working screen. The screens and Save As are reached
 * through the functions in screens_.
 */
#include "gui/files/backupcommands.h"

#include "core/grades/gradefile.h"
#include "core/lessons/planfile.h"
#include "core/records/datafile.h"
#include "core/session/session.h"
#include "gui/common/documentfiles.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/windowhost.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

namespace {

const QString PlanBackupFilter = QStringLiteral("lesson files (*.lbk)|*.lbk");
const QString ClassBackupFilter = QStringLiteral("grade files (*.bup)|*.bup");
const QString PlanBackupExtension = QStringLiteral(".lbk");
const QString ClassBackupExtension = QStringLiteral(".bup");

} // namespace

// Cuts four characters whatever they are, so a dot and three letters are replaced: "Algebra.pln"
// (11 characters) keeps 7 and becomes "Algebra.lbk". A name of exactly four characters leaves only
// the new extension.
QString BackupCommands::proposedName(const QString& name, const QString& extension) {
    if (name.size() < 4)
        return {};
    return name.left(name.size() - 4) + extension;
}

void BackupCommands::backup() {
    if (refusedAsReadOnly(context_, QStringLiteral("BackUp (floppy recommended)"), screens_.saveAs))
        return;
    const Session& session = context_.session;
    const bool lessons = session.activeMode == Session::Lessons;
    const QString extension = lessons ? PlanBackupExtension : ClassBackupExtension;
    FileChooser& chooser = context_.chooser;
    QWidget* parent = context_.host.dialogParent();
    // A class backup hands the chooser back with the class file's name, whatever the outcome.
    const auto restoreChooserName = [&] {
        if (!lessons)
            chooser.setLastName(session.documentFileName);
    };

    const QString proposed = proposedName(session.documentFileName, extension);
    if (proposed.isEmpty()) {
        Messages::fileError(parent, Messages::SaveFailed,
                            QStringLiteral("The name \"%1\" is too short to form a backup name.")
                                .arg(session.documentFileName));
        return;
    }
    FileRequest request;
    request.title = QStringLiteral("BackUp (floppy recommended)");
    request.filter = lessons ? PlanBackupFilter : ClassBackupFilter;
    request.startName = proposed;
    request.askBeforeReplacing = true;
    const FileChoice choice = chooser.chooseToSave(request);
    // A cancelled choice ends quietly, while a failed one is reported with the chooser's reason.
    if (!choice.isChosen()) {
        restoreChooserName();
        if (!choice.isCancelled())
            Messages::fileError(parent, Messages::SaveFailed, choice.failure);
        return;
    }
    // The extension is settled before confirmReplace, so the question about replacing concerns the
    // same path that is written below.
    const QString path = DataFile::withExtension(choice.path, extension);
    QString error;
    if (!chooser.confirmReplace(path, choice, request)) {
        restoreChooserName();
        return;
    }

    context_.host.setBusy(true);
    QByteArray bytes;
    // The records are built in memory first, and && skips the file write if that fails, so the
    // chosen file is not touched; either step gives its reason in error.
    const bool written = (lessons ? writeLessonRecords(session.plan(), bytes, error)
                                  : writeGradeRecords(session.book(), bytes, error)) &&
                         DataFile::write(path, bytes, error);
    restoreChooserName();
    context_.host.setBusy(false);
    if (written)
        context_.host.announceSaved(path);
    else
        Messages::fileError(parent, Messages::SaveFailed, error);
}

void BackupCommands::restore() {
    Session& session = context_.session;
    const bool lessons = session.activeMode == Session::Lessons;
    OpenOutcome outcome = OpenOutcome::Cancelled;
    if (lessons) {
        LessonPlan plan;
        plan.makeBlank();
        outcome = openDocumentFile(context_, QStringLiteral("Restore"), PlanBackupFilter, true,
                                   [&plan](const QByteArray& bytes, QString& error) {
                                       return readLessonRecords(bytes, plan, error);
                                   });
        if (outcome == OpenOutcome::Read)
            session.planDocument().reset(std::move(plan));
        else
            session.planDocument().clear();
    } else {
        // The callback sets outcome by reference for the shared check below, and returns true to
        // load only for a completed read.
        session.classDocument().load([&](Gradebook& book) {
            outcome = openDocumentFile(context_, QStringLiteral("Restore"), ClassBackupFilter, true,
                                       [&book](const QByteArray& bytes, QString& error) {
                                           return readGradeRecords(bytes, book, error);
                                       });
            return outcome == OpenOutcome::Read;
        });
    }
    if (outcome != OpenOutcome::Read)
        return;
    context_.host.setDocumentCaption();
    context_.host.enterDocumentOpenState();
    if (lessons) {
        context_.host.gradeTabs().hide();
        screens_.showLessonEditor();
    } else {
        screens_.showEditGrid();
    }
    context_.host.setBusy(false);
}
