/*
 * Turns the program's arguments into one CommandLine value and carries out the actions that need
 * no window. parseRaw drops the arguments QApplication keeps for itself and hands the rest to
 * parse, which picks the action from the first one left and leaves an export to parseExport.
 * runConsole then acts on the stored action, files and options and returns the exit code. Both
 * forms of exportClassCsv read the class first, then ask whether the target may be written, and
 * write last, so a refusal leaves the output untouched.
 */
#include "core/session/commandline.h"

#include "core/grades/averages.h"
#include "core/grades/csvexport.h"
#include "core/grades/exporttarget.h"
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/records/datafile.h"

#include <QIODevice>
#include <QTextStream>

namespace {

const QString ExportOption = QStringLiteral("--export-csv");
const QString SeparatorOption = QStringLiteral("--separator");
const QString ColumnsOption = QStringLiteral("--columns");
const QString MarkOption = QStringLiteral("--bom");
const QString NoMarkOption = QStringLiteral("--no-bom");

// Whether arg is one of the export's own options, with its value or without.
bool isExportOption(const QString& arg) {
    // The equals sign belongs to the prefix compared, so "--separator=tab" matches but
    // "--separators" does not.
    for (const QString& option : {SeparatorOption, ColumnsOption})
        if (arg == option || arg.startsWith(option + u'='))
            return true;
    return arg == MarkOption || arg == NoMarkOption;
}

// "comma, semicolon or tab".
QString choiceList(const QStringList& words) {
    // The list must not be empty, because last() needs an element.
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + words.last();
}

} // namespace

// Expects at least one argument, which parse ensures by calling it only after looking at the
// first.
CommandLine CommandLine::parseExport(const QStringList& rest) {
    CommandLine line;
    // The action stays Error until every check has passed, so an early return only has to set the
    // message.
    line.action_ = Action::Error;
    bool exportGiven = false;
    bool optionsEnded = false;
    QStringList files;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString& arg = rest.at(i);
        // Only two dashes make an option here, so a lone "-" is kept as a file name and can stand
        // for standard output. After "--" even "--bom" is a file name.
        if (optionsEnded || !arg.startsWith(u"--")) {
            files.append(arg);
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        // The option may come anywhere in the list, because parse also comes here when another
        // export option is first.
        if (arg == ExportOption) {
            exportGiven = true;
            continue;
        }
        if (arg == MarkOption || arg == NoMarkOption) {
            // Each occurrence overwrites the one before: "--bom --no-bom" ends without the mark.
            line.exportOptions_.byteOrderMark = arg == MarkOption;
            continue;
        }
        // The two mark options are already dealt with, so what passes this test is the separator
        // or the columns option, and the code below needs to tell only those two apart.
        if (!isExportOption(arg)) {
            line.error_ = QStringLiteral("Unknown option %1.").arg(arg);
            return line;
        }
        // "--separator tab" or "--separator=tab", the same for --columns.
        const qsizetype equals = arg.indexOf(u'=');
        // In "--separator=tab" the equals sign is at index 11: left(11) gives the option and
        // mid(12), below, gives "tab".
        const QString option = equals < 0 ? arg : arg.left(equals);
        const bool separator = option == SeparatorOption;
        const QStringList words = separator ? ExportOptions::separatorWords() : ExportOptions::columnsWords();
        // Only the two-argument form can run out of arguments. "--separator=" has a value, an
        // empty one, which is left to the word check below.
        if (equals < 0 && i + 1 >= rest.size()) {
            line.error_ = QStringLiteral("%1 needs a value: %2.").arg(option, choiceList(words));
            return line;
        }
        // Advancing i consumes the value, so the loop does not also count it as a file. The next
        // argument is taken whatever it looks like: in "--separator --bom" the value is "--bom".
        const QString value = equals < 0 ? rest.at(++i) : arg.mid(equals + 1);
        if (!words.contains(value)) {
            line.error_ =
                QStringLiteral("%1 does not take \"%2\"; use %3.").arg(option, value, choiceList(words));
            return line;
        }
        // The dereferences depend on the word check above: each word that separatorWords or
        // columnsWords lists must also be known to separatorNamed or columnsNamed.
        if (separator)
            line.exportOptions_.separator = *ExportOptions::separatorNamed(value);
        else
            line.exportOptions_.columns = *ExportOptions::columnsNamed(value);
    }
    // Without --export-csv the first argument is one of the other export options, since nothing
    // else leads here. The message names it without its value: "--columns=names" is shown as
    // "--columns".
    if (!exportGiven) {
        line.error_ = QStringLiteral("%1 is an option of --export-csv CLASS.grd OUT.csv.")
                          .arg(rest.first().section(u'=', 0, 0));
        return line;
    }
    // Files are counted after the loop because options may stand between them.
    if (files.size() != 2) {
        line.error_ = QStringLiteral("--export-csv needs a class file and a CSV file name.");
        return line;
    }
    line.action_ = Action::ExportCsv;
    line.file_ = files.at(0);
    line.output_ = files.at(1);
    return line;
}

CommandLine CommandLine::parse(const QStringList& args) {
    CommandLine line;
    // The program's name is dropped; with nothing after it the default action, the window without
    // a file, stands.
    const QStringList rest = args.mid(1);
    if (rest.isEmpty())
        return line;
    const QString& first = rest.first();
    if (first == u"--help" || first == u"-h") {
        line.action_ = Action::Help;
    } else if (first == u"--version" || first == u"-v") {
        line.action_ = Action::Version;
    } else if (first == ExportOption || isExportOption(first)) {
        // The whole list is passed on, first argument included, as parseExport has to see that
        // option too.
        return parseExport(rest);
    } else if (first == u"--") {
        // A file name after "--" may begin with a dash. "--" alone opens the window without a
        // file, and more than one name is caught by the count below.
        if (rest.size() == 2)
            line.file_ = rest.at(1);
    } else if (first.startsWith(u'-')) {
        line.action_ = Action::Error;
        line.error_ = QStringLiteral("Unknown option %1.").arg(first);
        return line;
    } else {
        line.file_ = first;
    }
    // "a.grd b.grd" is 2 arguments where 1 is allowed, and "-- a.grd b.grd" is 3 where 2 are. Help
    // and version are not counted, so what follows them is ignored.
    if (line.action_ == Action::Window && rest.size() > (first == u"--" ? 2 : 1)) {
        line.action_ = Action::Error;
        line.error_ = QStringLiteral("Only one file can be opened at a time.");
    }
    return line;
}

namespace {

// The options that QApplication takes out of the arguments for itself, with or without a value, each also
// written with two dashes.
const QStringList WindowSystemOptionsWithValue = {QStringLiteral("-platform"),
                                                  QStringLiteral("-platformpluginpath"),
                                                  QStringLiteral("-platformtheme"),
                                                  QStringLiteral("-plugin"),
                                                  QStringLiteral("-qwindowgeometry"),
                                                  QStringLiteral("-geometry"),
                                                  QStringLiteral("-qwindowtitle"),
                                                  QStringLiteral("-title"),
                                                  QStringLiteral("-qwindowicon"),
                                                  QStringLiteral("-icon"),
                                                  QStringLiteral("-session"),
                                                  QStringLiteral("-style"),
                                                  QStringLiteral("-stylesheet"),
                                                  QStringLiteral("-display"),
                                                  QStringLiteral("-name"),
                                                  QStringLiteral("-visual")};
// These stand alone: dropping one must not drop the argument after it, which may be the file.
const QStringList WindowSystemFlags = {QStringLiteral("-reverse"),     QStringLiteral("-testability"),
                                       QStringLiteral("-widgetcount"), QStringLiteral("-qdevel"),
                                       QStringLiteral("-qdebug"),      QStringLiteral("-dograb"),
                                       QStringLiteral("-nograb")};

// The arguments as the program sees them once QApplication has taken its own. platform, when given, is
// set to the window system named by the last -platform option, the one Qt takes.
QStringList withoutWindowSystemOptions(const QStringList& args, QString* platform = nullptr) {
    // The program's name stays in front, because parse skips the first element.
    QStringList kept = args.mid(0, 1);
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // "--" and all that follows are kept as they are, so a file named "-style" after it is not
        // mistaken for an option.
        if (arg == u"--") {
            kept += args.mid(i);
            break;
        }
        // One dash is removed for the comparison only, so "--platform" matches "-platform" while
        // "--help" is kept below with both dashes.
        const QString single = arg.startsWith(u"--") ? arg.mid(1) : arg;
        // "-style=fusion" carries its value in the same argument, so nothing more is skipped.
        if (WindowSystemFlags.contains(single) || single.startsWith(u"-style=") ||
            single.startsWith(u"-stylesheet="))
            continue;
        if (WindowSystemOptionsWithValue.contains(single)) {
            // A later -platform overwrites an earlier one; one without a value at the end changes
            // nothing.
            if (platform && single == u"-platform" && i + 1 < args.size())
                *platform = args.at(i + 1);
            ++i; // and its value
            continue;
        }
        kept.append(arg);
    }
    return kept;
}

} // namespace

CommandLine CommandLine::parseRaw(const QStringList& rawArgs) {
    return parse(withoutWindowSystemOptions(rawArgs));
}

QString CommandLine::namedPlatform(const QStringList& rawArgs) {
    QString platform;
    // Only the platform is wanted here, so the remaining arguments are discarded.
    withoutWindowSystemOptions(rawArgs, &platform);
    return platform;
}

QString CommandLine::usage(const QString& program) {
    // A single arg call fills both places marked %1.
    return QStringLiteral(
               "Usage: %1 [FILE]\n"
               "       %1 --export-csv [EXPORT OPTIONS] CLASS.grd OUT.csv\n"
               "\n"
               "Keeps a class gradebook and a weekly lesson plan.\n"
               "\n"
               "  FILE                 a class (.grd, .bup) or lesson plan (.pln, .lbk) to open\n"
               "  --export-csv IN OUT  write the class file IN as a UTF-8 CSV table to OUT\n"
               "                       (- for standard output)\n"
               "  -h, --help           show this help and exit\n"
               "  -v, --version        show the version and exit\n"
               "\n"
               "Export options:\n"
               "  --separator SEP      comma (the default), semicolon or tab between the fields\n"
               "  --bom, --no-bom      start the table with a UTF-8 byte-order mark, which some\n"
               "                       spreadsheets need to read accented names (default: none)\n"
               "  --columns COLS       names (the names only), averages (names and averages) or\n"
               "                       grades (names, every grade and the averages; the default)\n")
        .arg(program);
}

// The exit code is 0 on success, 1 when an export fails and 2 for a wrong command line.
int CommandLine::runConsole(const QString& program, const QString& version, QTextStream& out,
                            QTextStream& err) const {
    switch (action_) {
    case Action::Help:
        out << usage(program);
        return 0;
    case Action::Version:
        out << QStringLiteral("Quillory %1\n").arg(version);
        return 0;
    case Action::ExportCsv: {
        QString error;
        // The type of the second argument picks the overload: the stream for "-", otherwise the
        // path.
        const bool written = output_ == u"-" ? exportClassCsv(file_, out, error, exportOptions_)
                                             : exportClassCsv(file_, output_, error, exportOptions_);
        if (!written) {
            err << program << ": " << error << '\n';
            return 1;
        }
        return 0;
    }
    case Action::Error:
        err << program << ": " << error_ << "\n" << QStringLiteral("Try '%1 --help'.\n").arg(program);
        return 2;
    case Action::Window:
        break;
    }
    return 0;
}

namespace {

// The message tells a file that cannot be read from one whose contents are not a class, with the
// reason from the failing step after the path.
bool readClass(const QString& classPath, Gradebook& book, QString& error) {
    QByteArray bytes;
    QString why;
    if (!DataFile::read(classPath, bytes, why)) {
        error = QStringLiteral("cannot read %1: %2").arg(classPath, why);
        return false;
    }
    if (!readGradeRecords(bytes, book, why)) {
        error = QStringLiteral("%1 is not a class file: %2").arg(classPath, why);
        return false;
    }
    return true;
}

} // namespace

bool exportClassCsv(const QString& classPath, const QString& csvPath, QString& error,
                    const ExportOptions& options) {
    Gradebook book;
    if (!readClass(classPath, book, error))
        return false;
    QString why = ExportTarget::refusal(classPath, csvPath);
    if (!why.isEmpty()) {
        error = why;
        return false;
    }
    // The reason text is empty at this point, so it can be reused for a failed write.
    if (!DataFile::write(csvPath, CsvExport::classTable(book, DecimalStyle, options), why)) {
        error = QStringLiteral("cannot write %1: %2").arg(csvPath, why);
        return false;
    }
    return true;
}

bool exportClassCsv(const QString& classPath, QTextStream& out, QString& error,
                    const ExportOptions& options) {
    Gradebook book;
    if (!readClass(classPath, book, error))
        return false;
    const QString why = ExportTarget::standardOutputRefusal(classPath);
    if (!why.isEmpty()) {
        error = why;
        return false;
    }
    // The stream writes UTF-8; the mark goes through it as the character it encodes.
    const QByteArray table = CsvExport::classTable(book, DecimalStyle, options);
    // With the mark asked for, the table has to begin with its 3 bytes, which are cut off here so
    // that the mark is not written twice.
    const qsizetype mark = options.byteOrderMark ? 3 : 0;
    if (mark > 0)
        out << QChar(0xFEFF);
    out << QString::fromUtf8(QByteArrayView(table).sliced(mark));
    // The stream buffers its output, so a failed write may show in the status only after the
    // flush.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        // A stream may have no device, for example when it writes into a string; the message then
        // goes without a reason.
        const QString why = out.device() ? out.device()->errorString() : QString();
        error = why.isEmpty() ? QStringLiteral("cannot write the table to the standard output")
                              : QStringLiteral("cannot write the table to the standard output: %1").arg(why);
        return false;
    }
    return true;
}
