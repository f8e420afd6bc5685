/*
 * Builds an ordered list of folders and settles on the first one where the contents page exists as
 * a file. Nothing is cached: each call looks at the disk again.
 */
#include "gui/help/helpfolder.h"

#include "gui/help/buildinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace HelpFolder {

QStringList candidates() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList folders{
        programDir.filePath(QStringLiteral("help")),
        QDir::cleanPath(programDir.filePath(QString::fromUtf8(BuildInfo::HelpFromProgramDir))),
        QDir::cleanPath(QString::fromUtf8(BuildInfo::HelpInstallDir)),
    };
    for (const QString& dataDir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(dataDir).filePath(QStringLiteral("quillory/help"));
    // Keeps the first of equal paths, so the order of preference survives.
    folders.removeDuplicates();
    return folders;
}

QString find() {
    for (const QString& folder : candidates()) {
        if (QFileInfo(QDir(folder).filePath(ContentsPage)).isFile())
            return QDir(folder).absolutePath();
    }
    return {};
}

} // namespace HelpFolder
