#pragma once

#include <QString>

// Which mode opens a data file, told by its name: classes (".grd") and their backups (".bup") open in
// grades mode, lesson plans (".pln") and their backups (".lbk") in lessons mode, letter case ignored. The
// two layouts are both delimited text, so a file of the other kind would often read without complaint and
// the next Save would replace it by a document of the wrong kind; Open and Restore refuse it instead. The
// name is not enough (a class saved as "sciclass" or "week.txt", a class backup renamed ".lbk"), so a file
// that fails to read as the kind wanted is also tried as the other kind, and one that reads as it is named
// so, whatever its name.
namespace DocumentKind {

enum Kind { Class, Plan };

// Why path cannot be opened as a document of kind, or an empty text when nothing speaks against it (a
// name with another extension is left to the reader).
QString wrongKindError(const QString& path, Kind kind);

// Why bytes, the content of path that did not read as a document of kind, are refused as a document of
// the other kind, or an empty text when they do not read as one either.
QString otherKindError(const QString& path, const QByteArray& bytes, Kind kind);

} // namespace DocumentKind
