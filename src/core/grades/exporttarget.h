#pragma once

#include <QString>

// Where a class's CSV table may be written. The table must never take the place of a document: not the
// class being exported (the same file, found by device and inode, so a link or a second name of it counts
// too), not any file named as a class, plan or backup (.grd, .pln, .bup, .lbk), and not an existing file that
// reads as a class or a lesson plan whatever its name. It is written only to a regular file or to a name that
// does not exist yet: a pipe, a device or a folder is refused rather than replaced by a file. Each check
// answers with the reason in a sentence, or an empty text when the target may be written.
namespace ExportTarget {

// Why the table of the class at sourcePath (which may not exist yet, for a class never saved) cannot be
// written to targetPath.
QString refusal(const QString& sourcePath, const QString& targetPath);

// Why the table of the class at sourcePath cannot be written to the process's standard output: only when
// that is the class file itself (">> class.grd").
QString standardOutputRefusal(const QString& sourcePath);

} // namespace ExportTarget
