#include "gui/platform/chooserdialog.h"

#include <QFileInfo>
#include <QMessageBox>

ChooserDialog::ChooserDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {
    setObjectName(QStringLiteral("FileChooser"));
    setOption(QFileDialog::DontUseNativeDialog, true);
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
            return;
        }
    }
    QFileDialog::accept();
}
