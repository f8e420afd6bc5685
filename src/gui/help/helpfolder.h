#pragma once

#include <QString>
#include <QStringList>

// Where the manual lives: next to the program when it runs from the build tree, in the program's data
// folder once installed. A folder counts only when it holds the contents page.
namespace HelpFolder {

// The file name of the contents page.
inline const QString ContentsPage = QStringLiteral("index.html");

// The folders looked at, in order.
QStringList candidates();

// The first candidate that holds the manual, or an empty text when none does.
QString find();

} // namespace HelpFolder
