#pragma once

#include <QString>
#include <QStringList>

// The machine's "drives" as the File Deletion dialog offers them. On this platform a drive is a folder
// to start browsing from: the root folder, the user's home folder and the mounted removable or extra
// volumes (under /media, /mnt, /run/media or /Volumes, or a drive letter elsewhere).
namespace Drives {

// The drives of this machine, root first, then home, then the mounted volumes by path.
QStringList mounted();

// The drive among drives that holds folder (the one with the longest matching path), or an empty text.
QString driveOf(const QStringList& drives, const QString& folder);

// Why folder cannot be opened for listing, in the system's words; an empty text when it can.
QString openFailure(const QString& folder);

} // namespace Drives
