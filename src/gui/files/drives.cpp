/*
 * Builds the list of starting points for browsing, finds which of them contains a folder, and
 * tests whether a folder can be listed. driveOf works on the list its caller passes in and
 * compares paths as text, so the drives and the folder must be written in the same form.
 */
#include "gui/files/drives.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#endif

namespace Drives {

namespace {

// A mounted volume worth browsing: removable media and extra disks, not the system's own file systems.
bool isUserVolume(const QStorageInfo& volume) {
    if (!volume.isValid() || !volume.isReady())
        return false;
    const QString path = volume.rootPath();
    static const QStringList places{QStringLiteral("/media/"), QStringLiteral("/mnt/"),
                                    QStringLiteral("/run/media/"), QStringLiteral("/Volumes/")};
    for (const QString& place : places) {
        if (path.startsWith(place))
            return true;
    }
    // A drive letter root such as C:/.
    return path.size() == 3 && path[1] == QLatin1Char(':');
}

bool holds(const QString& drive, const QString& folder) {
    if (folder == drive)
        return true;
    // The closing slash keeps "/mnt/a" from holding "/mnt/ab"; the root "/" already ends in one.
    const QString prefix = drive.endsWith(QLatin1Char('/')) ? drive : drive + QLatin1Char('/');
    return folder.startsWith(prefix);
}

} // namespace

QStringList mounted() {
    QStringList drives{QDir::rootPath(), QDir::homePath()};
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (isUserVolume(volume))
            volumes << volume.rootPath();
    }
    volumes.sort();
    drives << volumes;
    // The first of equal entries stays, so root and home keep their places in front.
    drives.removeDuplicates();
    return drives;
}

QString driveOf(const QStringList& drives, const QString& folder) {
    QString best;
    for (const QString& drive : drives) {
        // With "/" and "/home/u" both holding "/home/u/work", the length rises from 1 to 7 and
        // "/home/u" wins.
        if (holds(drive, folder) && drive.size() > best.size())
            best = drive;
    }
    return best;
}

QString openFailure(const QString& folder) {
#ifdef Q_OS_UNIX
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return qt_error_string(errno);
    ::closedir(dir);
    return {};
#else
    const QDir dir(folder);
    if (!dir.exists())
        return QStringLiteral("The folder does not exist.");
    if (!dir.isReadable())
        return QStringLiteral("Access is denied.");
    return {};
#endif
}

} // namespace Drives
