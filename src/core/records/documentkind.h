#pragma once

#include <QString>

// Which mode opens a data file, told by its name: classes (".grd") and their backups (".bup") open in
// grades mode, lesson plans (".pln") and their backups (".lbk") in lessons mode, letter case ignored. The
// two layouts are both delimited text, so a file of the other kind would often read without complaint and
// the next Save would replace it by a document of the wrong kind; Open and Restore refuse it instead.
namespace DocumentKind {

enum Kind { Class, Plan };

// Why path cannot be opened as a document of kind, or an empty text when nothing speaks against it (a
// name with another extension is left to the reader).
QString wrongKindError(const QString& path, Kind kind);

} // namespace DocumentKind
