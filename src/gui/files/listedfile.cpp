/*
 * Joins folder and file names into paths, and deletes a file only after checks on its name, folder
 * and directory entry.
 */
#include "gui/files/listedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ListedFile {

QString pathOf(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool remove(const QString& folder, const QString& name, const QStringList& patterns) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    if (!QDir::match(patterns, name))
        return false;
    if (QFileInfo(folder).canonicalFilePath() != folder)
        return false;
    const QString path = pathOf(folder, name);
    const QFileInfo entry(path);
    // isFile follows a link to its target, so isSymLink is asked as well to refuse a link to an
    // ordinary file.
    if (entry.isSymLink() || !entry.isFile())
        return false;
    return QFile::remove(path);
}

} // namespace ListedFile
