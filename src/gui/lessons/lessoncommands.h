#pragma once

#include "gui/common/documentcommands.h"
#include "gui/common/documentfiles.h"
#include "gui/common/screencontext.h"

#include <functional>

// The lessons-mode document commands: New, Open, Save, Save As and Print of a lesson plan, and the steps
// that the New dialogs share. Each command reports its own failures.
class LessonCommands : public DocumentCommands {
public:
    explicit LessonCommands(const ScreenContext& context) : context_(context) {}

    // Shows the New dialog, or brings forward the New or Custom dialog that is still up.
    void newPlan();
    void newDocument() override { newPlan(); }
    // Lets the user choose a plan file, reads it and shows the editor on it.
    void open() override;
    // Reads the plan file at path as Open does after its choice (for a file named on the command line).
    void openFile(const QString& path, PrefetchedDocument* ready) override;
    // True when the plan file was written; a failure has been reported.
    bool save() override;
    void saveAs() override;
    bool openBytes(const QByteArray& bytes, QString& error) override;
    // Shows the Print dialog for the plan in the editor (nothing without the editor).
    void showPrintDialog();

    // For the New dialogs. Reads the seven period names of a plan file that the user chooses into a blank
    // plan. A failure other than a cancel has been reported; on any outcome but Read the plan is emptied.
    OpenOutcome extractPeriodList();
    // Whether a new plan may still be made: lessons mode and no document open (a New dialog is modeless,
    // so a plan may have been opened or the mode changed while it waited).
    bool documentMayStart() const;
    // Ends a New: the document-open state and the editor on the new plan, whose texts are all empty.
    void finishNewPlan();

private:
    // Obtains the file's bytes through obtain (the chooser or a given path) and shows the editor on it.
    void load(const std::function<OpenOutcome(const DocumentReader&)>& obtain);

    ScreenContext context_;
};
