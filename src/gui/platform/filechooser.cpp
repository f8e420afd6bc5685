#include "gui/platform/filechooser.h"

#include "gui/platform/chooserdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

FileChooser::FileChooser(QWidget* owner) : QObject(owner), owner_(owner) {
    setObjectName(QStringLiteral("CMDialog2"));
}

bool FileChooser::showOpen(QString& failure) {
    return run(false, failure);
}

bool FileChooser::showSave(QString& failure) {
    return run(true, failure);
}

bool FileChooser::run(bool save, QString& failure) {
    ChooserDialog dialog(owner_, dialogTitle);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open choice needs only an existing folder: a missing file fails when the caller opens it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(flags & OverwritePrompt));

    const qsizetype bar = filter.indexOf(u'|');
    if (bar >= 0) {
        const QString description = filter.left(bar);
        const QString pattern = filter.mid(bar + 1);
        // The description already names the pattern; Qt reads the pattern from the parentheses.
        dialog.setNameFilter(
            description.contains(u'(') ? description : description + QStringLiteral(" (") + pattern + u')');
    }

    // The initial name: a pattern such as "*.grd", or the full path of the last choice.
    const QFileInfo initial(fileName);
    if (!fileName.isEmpty() && !initial.isRelative() && initial.dir().exists()) {
        dialog.setDirectory(initial.dir());
        dialog.selectFile(initial.fileName());
    } else {
        dialog.setDirectory(QDir::current());
        if (!fileName.isEmpty())
            dialog.selectFile(fileName);
    }

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        failure = CancelText;
        return false;
    }
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    if (flags & PathMustExist && !chosen.dir().exists()) {
        failure =
            QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(chosen.path()));
        return false;
    }
    fileName = chosen.absoluteFilePath();
    fileTitle = chosen.fileName();
    QDir::setCurrent(chosen.absolutePath());
    failure.clear();
    return true;
}

bool FileChooser::confirmReplace(const QString& finalPath) {
    const QFileInfo target(finalPath);
    if (!(flags & OverwritePrompt) || !target.exists() ||
        target.absoluteFilePath() == QFileInfo(fileName).absoluteFilePath())
        return true;
    QMessageBox box(QMessageBox::Warning, dialogTitle,
                    QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
