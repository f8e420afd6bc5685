#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The program's command line: "quillory [FILE]" starts the window (opening FILE as the Open command
// would), "--help" and "--version" print and end, and "--export-csv CLASS.grd OUT.csv" writes a class
// as CSV without opening a window.
class CommandLine {
public:
    enum class Action { Window, Help, Version, ExportCsv, Error };

    // args as QCoreApplication::arguments() gives them, the program's name first.
    static CommandLine parse(const QStringList& args);

    // Whether the raw arguments ask for console work only (no window needs to be created).
    static bool isConsoleOnly(int argc, char* argv[]);

    Action action() const { return action_; }
    QString file() const { return file_; }     // the document to open, or the class to export
    QString output() const { return output_; } // the CSV file to write
    QString error() const { return error_; }

    static QString usage(const QString& program);

    // Runs a console action; prints to out (results) and err (failures). Returns the exit code.
    int runConsole(const QString& program, const QString& version, QTextStream& out, QTextStream& err) const;

private:
    Action action_ = Action::Window;
    QString file_;
    QString output_;
    QString error_;
};

// Reads the class file at classPath and writes it as CSV (averages in "Decimal" style, as the Edit Grid
// first shows them) to csvPath; false with error set when either fails.
bool exportClassCsv(const QString& classPath, const QString& csvPath, QString& error);
