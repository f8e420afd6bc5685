#pragma once

#include "gui/common/screencontext.h"

// The grades-mode file commands: Open, Save and Save As of a class file. Each reports its own failures.
class GradeFileCommands {
public:
    explicit GradeFileCommands(const ScreenContext& context) : context_(context) {}

    // Lets the user choose a class file, reads it and shows the Edit Grid on its first student.
    void open();
    // True when the class file was written; a failure has been reported.
    bool save();
    void saveAs();

private:
    ScreenContext context_;
};
