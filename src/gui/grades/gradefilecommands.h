#pragma once

#include "gui/common/screencontext.h"

class QString;

// The grades-mode file commands: Open, Save and Save As of a class file, New and Add a Student, and the
// Grade Entry tab. Each reports its own failures.
class GradeFileCommands {
public:
    explicit GradeFileCommands(const ScreenContext& context) : context_(context) {}

    // Lets the user choose a class file, reads it and shows the Edit Grid on its first student.
    void open();
    void save();
    void saveAs();

    // Shows the New dialog for a new class.
    void newClass();
    // Shows the Add New Student dialog.
    void addStudent();
    // Shows the Grade Entry screen when the class has students and the screen is not open yet.
    void openGradeEntry();

    // Lets the user choose a class file and adds a student named name at its end, with "x" for every
    // grade already given, and saves the file at once (atomically). A class of 45 is refused; a failed
    // read or save leaves no class open.
    void addStudentFromFile(const QString& name);

private:
    ScreenContext context_;
};
