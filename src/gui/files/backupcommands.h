#pragma once

#include "gui/common/screencontext.h"

#include <QString>
#include <functional>
#include <utility>

// Backup and Restore of the open document, a lesson plan (".lbk") or a class (".bup") by the active mode.
// Backup writes a copy in the document's own layout to a file the user chooses, proposing the document's
// name with the backup extension; the open document keeps its name, folder, caption and unsaved-changes
// flag. Restore opens a backup as the document, named after the backup file, and shows its working screen
// through the function the main window gives for the mode. Each command reports its own failures.
class BackupCommands {
public:
    // The working screens that Restore shows once a backup has been read into the session, and the Save
    // As that a refused Backup of a read-only document offers.
    struct Screens {
        std::function<void()> showLessonEditor; // the editor, filled from the plan
        std::function<void()> showEditGrid;     // the Edit Grid with the student list
        std::function<void()> saveAs;           // the open document's Save As
    };

    BackupCommands(const ScreenContext& context, Screens screens)
        : context_(context), screens_(std::move(screens)) {}

    void backup();
    void restore();

    // The name Backup proposes for the document named name: name less its last four characters, then
    // extension; empty when name is too short to form it.
    static QString proposedName(const QString& name, const QString& extension);

private:
    ScreenContext context_;
    Screens screens_;
};
