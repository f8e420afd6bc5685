#include "core/session/commandline.h"

#include "core/grades/averages.h"
#include "core/grades/csvexport.h"
#include "core/grades/exporttarget.h"
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/records/datafile.h"

#include <QIODevice>
#include <QTextStream>

CommandLine CommandLine::parse(const QStringList& args) {
    CommandLine line;
    const QStringList rest = args.mid(1);
    if (rest.isEmpty())
        return line;
    const QString& first = rest.first();
    if (first == u"--help" || first == u"-h") {
        line.action_ = Action::Help;
    } else if (first == u"--version" || first == u"-v") {
        line.action_ = Action::Version;
    } else if (first == u"--export-csv") {
        if (rest.size() != 3) {
            line.action_ = Action::Error;
            line.error_ = QStringLiteral("--export-csv needs a class file and a CSV file name.");
        } else {
            line.action_ = Action::ExportCsv;
            line.file_ = rest.at(1);
            line.output_ = rest.at(2);
        }
        return line;
    } else if (first == u"--") {
        if (rest.size() == 2)
            line.file_ = rest.at(1);
    } else if (first.startsWith(u'-')) {
        line.action_ = Action::Error;
        line.error_ = QStringLiteral("Unknown option %1.").arg(first);
        return line;
    } else {
        line.file_ = first;
    }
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
const QStringList WindowSystemFlags = {QStringLiteral("-reverse"),     QStringLiteral("-testability"),
                                       QStringLiteral("-widgetcount"), QStringLiteral("-qdevel"),
                                       QStringLiteral("-qdebug"),      QStringLiteral("-dograb"),
                                       QStringLiteral("-nograb")};

// The arguments as the program sees them once QApplication has taken its own.
QStringList withoutWindowSystemOptions(const QStringList& args) {
    QStringList kept = args.mid(0, 1);
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"--") {
            kept += args.mid(i);
            break;
        }
        const QString single = arg.startsWith(u"--") ? arg.mid(1) : arg;
        if (WindowSystemFlags.contains(single) || single.startsWith(u"-style=") ||
            single.startsWith(u"-stylesheet="))
            continue;
        if (WindowSystemOptionsWithValue.contains(single)) {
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

QString CommandLine::usage(const QString& program) {
    return QStringLiteral("Usage: %1 [FILE]\n"
                          "       %1 --export-csv CLASS.grd OUT.csv\n"
                          "\n"
                          "Keeps a class gradebook and a weekly lesson plan.\n"
                          "\n"
                          "  FILE                 a class (.grd, .bup) or lesson plan (.pln, .lbk) to open\n"
                          "  --export-csv IN OUT  write the class file IN as a UTF-8 CSV table to OUT\n"
                          "                       (- for standard output)\n"
                          "  -h, --help           show this help and exit\n"
                          "  -v, --version        show the version and exit\n")
        .arg(program);
}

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
        const bool written =
            output_ == u"-" ? exportClassCsv(file_, out, error) : exportClassCsv(file_, output_, error);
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

bool exportClassCsv(const QString& classPath, const QString& csvPath, QString& error) {
    Gradebook book;
    if (!readClass(classPath, book, error))
        return false;
    QString why = ExportTarget::refusal(classPath, csvPath);
    if (!why.isEmpty()) {
        error = why;
        return false;
    }
    if (!DataFile::write(csvPath, CsvExport::classTable(book, DecimalStyle), why)) {
        error = QStringLiteral("cannot write %1: %2").arg(csvPath, why);
        return false;
    }
    return true;
}

bool exportClassCsv(const QString& classPath, QTextStream& out, QString& error) {
    Gradebook book;
    if (!readClass(classPath, book, error))
        return false;
    const QString why = ExportTarget::standardOutputRefusal(classPath);
    if (!why.isEmpty()) {
        error = why;
        return false;
    }
    out << QString::fromUtf8(CsvExport::classTable(book, DecimalStyle));
    out.flush();
    if (out.status() != QTextStream::Ok) {
        const QString why = out.device() ? out.device()->errorString() : QString();
        error = why.isEmpty() ? QStringLiteral("cannot write the table to the standard output")
                              : QStringLiteral("cannot write the table to the standard output: %1").arg(why);
        return false;
    }
    return true;
}
