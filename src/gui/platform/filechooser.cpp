/*
 * Runs the file dialog for opening and saving and turns its result into a FileChoice. Both kinds
 * of choice go through run(), which sets the dialog up from the request and fills in the path or
 * the failure. A successful choice is remembered and its folder becomes the program's current
 * folder, so it affects where the next dialog starts. confirmReplace() comes after that, when the
 * path to be written is settled.
 */
#include "gui/platform/filechooser.h"

#include "gui/platform/chooserdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

FileChooser::FileChooser(QWidget* owner) : QObject(owner), owner_(owner) {
    setObjectName(QStringLiteral("CMDialog2"));
}

FileChoice FileChooser::chooseToOpen(const FileRequest& request) {
    return run(false, request);
}

FileChoice FileChooser::chooseToSave(const FileRequest& request) {
    return run(true, request);
}

FileChoice FileChooser::run(bool save, const FileRequest& request) {
    ChooserDialog dialog(owner_, request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open choice needs only an existing folder: a missing file fails when the caller opens it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeReplacing);

    // "Plans|*.pln" becomes "Plans (*.pln)", while "Plans (*.pln)|*.pln" keeps just its left part.
    // Without a bar no filter is set.
    const qsizetype bar = request.filter.indexOf(u'|');
    if (bar >= 0) {
        const QString description = request.filter.left(bar);
        const QString pattern = request.filter.mid(bar + 1);
        // The description already names the pattern; Qt reads the pattern from the parentheses.
        dialog.setNameFilter(
            description.contains(u'(') ? description : description + QStringLiteral(" (") + pattern + u')');
    }

    // The initial name: a pattern such as "*.grd", a bare name, or the full path of the last choice.
    const QString startName = request.startName.isEmpty() ? lastName_ : request.startName;
    const QFileInfo initial(startName);
    // A full path opens its own folder if that still exists. "*.grd" is relative, so it takes the
    // other branch and starts in the current folder.
    if (!startName.isEmpty() && !initial.isRelative() && initial.dir().exists()) {
        dialog.setDirectory(initial.dir());
        dialog.selectFile(initial.fileName());
    } else {
        dialog.setDirectory(QDir::current());
        if (!startName.isEmpty())
            dialog.selectFile(startName);
    }

    FileChoice choice;
    // Leaving here keeps lastName_ and the current folder as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    if (request.folderMustExist && !chosen.dir().exists()) {
        choice.outcome = FileChoice::Outcome::Failed;
        choice.failure =
            QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(chosen.path()));
        return choice;
    }
    choice.outcome = FileChoice::Outcome::Chosen;
    choice.path = chosen.absoluteFilePath();
    choice.fileName = chosen.fileName();
    lastName_ = choice.path;
    QDir::setCurrent(chosen.absolutePath());
    return choice;
}

bool FileChooser::confirmReplace(const QString& finalPath, const FileChoice& choice,
                                 const FileRequest& request) {
    // A final path equal to the chosen one was the save dialog's to ask about, so it is not asked
    // twice. If "marks" was chosen and the final path ends in "marks.pln", an existing "marks.pln"
    // is asked about here.
    const QFileInfo target(finalPath);
    if (!request.askBeforeReplacing || !target.exists() ||
        target.absoluteFilePath() == QFileInfo(choice.path).absoluteFilePath())
        return true;
    QMessageBox box(QMessageBox::Warning, request.title,
                    QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    // Pressing Enter at once keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
