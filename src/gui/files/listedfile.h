#pragma once

#include <QString>
#include <QStringList>

// Deleting one file that a file list showed, and nothing else: the name must be a plain name in the
// folder (no separators, no "." or ".."), the folder must still be the folder that was listed (no link
// in its path), the entry must still be an ordinary file matching the list's patterns, and a link that
// took its place is refused rather than followed. The removal unlinks that one directory entry.
namespace ListedFile {

// The full path of name in folder, with one separator between them (none added after a root folder).
QString pathOf(const QString& folder, const QString& name);

// Deletes name from folder (a canonical folder path) when it is still the listed file; false otherwise.
bool remove(const QString& folder, const QString& name, const QStringList& patterns);

} // namespace ListedFile
