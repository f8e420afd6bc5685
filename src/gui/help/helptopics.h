#pragma once

#include <QString>

class QWidget;

// Which page of the manual describes a window, for the F1 key: the working screens and dialogs of the
// program are known by their object names, and any window can name its page itself through the dynamic
// property "helpPage". With no document open the main window shows nothing of its own; its page is then
// the part of the modes page about the current mode.
namespace HelpTopics {

// The name of the dynamic property by which a window names its page.
inline constexpr char PageProperty[] = "helpPage";

// The page for window (a working screen, a dialog or another top-level window), empty for none or an
// unknown one.
QString pageFor(const QWidget* window);

// The page for the main window with no document open, in lessons or in grades mode.
QString noDocumentPage(bool lessonsMode);

} // namespace HelpTopics
