#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reading and writing of the data files; every data file of the program is read and written
// here. Reading takes only a regular file (links followed), never blocks on a pipe or device and never
// holds more than MaxSize bytes. Writing goes to a temporary file that replaces the target only when every
// write, the flush and the commit succeeded, so a failed save (a full disk, say) leaves the existing file
// as it was and reports the system's description of the failure.
namespace DataFile {

// Far above any class or plan file; a larger file is refused rather than read into memory.
constexpr qint64 MaxSize = 64 * 1024 * 1024;

bool read(const QString& path, QByteArray& bytes, QString& error);
bool write(const QString& path, const QByteArray& bytes, QString& error);

// The extension rule of Save As: when the fourth character from the end of path is not ".", extension
// (".grd", ".pln") is appended.
QString withExtension(const QString& path, const QString& extension);

} // namespace DataFile
