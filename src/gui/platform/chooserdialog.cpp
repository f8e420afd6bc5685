/*
 * A Qt file dialog that looks at the folder of the first selected name when the user accepts, and
 * hands over to QFileDialog only when that folder exists or nothing is selected.
 */
#include "gui/platform/chooserdialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

ChooserDialog::ChooserDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {
    setObjectName(QStringLiteral("FileChooser"));
    // Set before the lookups below, which need the child widgets of Qt's own dialog.
    setOption(QFileDialog::DontUseNativeDialog, true);
    // The folder and file type boxes are named by their labels, not by the folder or type they show.
    labelFor(QStringLiteral("lookInLabel"), QStringLiteral("lookInCombo"));
    labelFor(QStringLiteral("fileTypeLabel"), QStringLiteral("fileTypeCombo"));
}

void ChooserDialog::labelFor(const QString& label, const QString& box) {
    auto* text = findChild<QLabel*>(label);
    auto* control = findChild<QWidget*>(box);
    // A label that already has a buddy is left as it is, and a name that is not found is passed
    // over.
    if (text && control && !text->buddy())
        text->setBuddy(control);
}

void ChooserDialog::accept() {
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty()) {
        const QFileInfo file(chosen.constFirst());
        if (!file.dir().exists()) {
            QMessageBox box(QMessageBox::Warning, windowTitle(),
                            QStringLiteral("The folder %1 does not exist.\nCheck the name and try again.")
                                .arg(QDir::toNativeSeparators(file.path())),
                            QMessageBox::Ok, this);
            box.exec();
            // Returning without the base accept() is what keeps the dialog open.
            return;
        }
    }
    QFileDialog::accept();
}
