#pragma once

#include "gui/common/documentcommands.h"
#include "gui/common/documentfiles.h"
#include "gui/common/screencontext.h"

#include <functional>

// The grades-mode file commands: Open, Save and Save As of a class file, opening a named file without the
// chooser, Export of the class as a CSV table, New and Add a Student, and the Grade Entry tab. Each reports
// its own failures.
class GradeFileCommands : public DocumentCommands {
public:
    explicit GradeFileCommands(const ScreenContext& context) : context_(context) {}

    // Lets the user choose a class file, reads it and shows the Edit Grid on its first student.
    void open() override;
    // Reads the class file at path as Open does after its choice (for a file named on the command line).
    void openFile(const QString& path, PrefetchedDocument* ready) override;
    // True when the class file was written; a failure has been reported. During Name Entry the names
    // typed so far are written.
    bool save() override;
    void saveAs() override;
    bool openBytes(const QByteArray& bytes, QString& error) override;
    // Asks for the table's separator, byte-order mark and columns (remembered for the next time), lets the
    // user choose a ".csv" file (".tsv" for tab) and writes the class's table to it, averages in the
    // session's style.
    void exportTable();

    // Shows the New dialog for a new class.
    void newClass();
    void newDocument() override { newClass(); }
    // Shows the Add New Student dialog.
    void addStudent();
    // Shows the Grade Entry screen when the class has students and the screen is not open yet.
    void openGradeEntry();

    // Lets the user choose a class file and opens it with a student named name added at its end, with "x"
    // for every grade already given. The class is unsaved: its file is unchanged until the teacher saves.
    // A class of 45 is refused; a failed read leaves no class open.
    void addStudentFromFile(const QString& name);

private:
    // Obtains the file's bytes through obtain (the chooser or a given path) and shows the class; a class
    // read from the same bytes may be ready in ready.
    void load(const std::function<OpenOutcome(const DocumentReader&)>& obtain,
              PrefetchedDocument* ready = nullptr);

    ScreenContext context_;
};
