#pragma once

#include "core/grades/exportoptions.h"

#include <QString>
#include <QStringList>

class QTextStream;

// The program's command line: "quillory [FILE]" starts the window (opening FILE as the Open command
// would), "--help" and "--version" print and end, and "--export-csv CLASS.grd OUT.csv" writes a class
// as CSV without opening a window ("-" as OUT writes it to standard output). The export takes its options
// before, between or after its two files: "--separator comma|semicolon|tab", "--bom" or "--no-bom" and
// "--columns names|averages|grades" (the last of a repeated option counts); left out, the table is the
// one it has always been (comma, no byte-order mark, every column). Among the export's arguments anything
// else that starts with "--" is an unknown option, and "--" makes the rest file names. Everything but the
// window, an option error included, runs without a display.
class CommandLine {
public:
    enum class Action { Window, Help, Version, ExportCsv, Error };

    // args as QCoreApplication::arguments() gives them, the program's name first.
    static CommandLine parse(const QStringList& args);

    // The raw arguments as main() receives them, before any QApplication exists, so that help, version,
    // export and option errors can be told apart from the window and run with no display at all. The window
    // system's own options ("-platform offscreen", "-style fusion", ...) are passed over, as QApplication
    // takes them for itself.
    static CommandLine parseRaw(const QStringList& rawArgs);
    // The window system the raw arguments name with "-platform NAME" (the last one, as Qt takes it), or
    // none.
    static QString namedPlatform(const QStringList& rawArgs);

    // Console work only: anything but the window.
    bool isConsoleOnly() const { return action_ != Action::Window; }

    Action action() const { return action_; }
    QString file() const { return file_; }     // the document to open, or the class to export
    QString output() const { return output_; } // the CSV file to write, "-" for standard output
    ExportOptions exportOptions() const { return exportOptions_; }
    QString error() const { return error_; }

    static QString usage(const QString& program);

    // Runs a console action; prints to out (results) and err (failures). Returns the exit code.
    int runConsole(const QString& program, const QString& version, QTextStream& out, QTextStream& err) const;

private:
    // The arguments (the program's name left out) of an export, its options among them.
    static CommandLine parseExport(const QStringList& rest);

    Action action_ = Action::Window;
    QString file_;
    QString output_;
    ExportOptions exportOptions_;
    QString error_;
};

// Reads the class file at classPath and writes it as CSV as options say (averages in "Decimal" style, as the
// Edit Grid first shows them) to csvPath; false with error set when either fails or csvPath may not take the
// table (see exporttarget.h), in which case nothing is written.
bool exportClassCsv(const QString& classPath, const QString& csvPath, QString& error,
                    const ExportOptions& options = {});

// The same table written to out (standard output); false with error set when the class cannot be read or
// out is the class file itself or fails.
bool exportClassCsv(const QString& classPath, QTextStream& out, QString& error,
                    const ExportOptions& options = {});
