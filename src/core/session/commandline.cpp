#include "core/session/commandline.h"

#include "core/grades/averages.h"
#include "core/grades/csvexport.h"
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/records/datafile.h"

#include <QTextStream>
#include <cstring>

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

bool CommandLine::isConsoleOnly(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (argv[i][0] == '-' && argv[i][1] == '-')
            return true;
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "-v") == 0)
            return true;
    }
    return false;
}

QString CommandLine::usage(const QString& program) {
    return QStringLiteral("Usage: %1 [FILE]\n"
                          "       %1 --export-csv CLASS.grd OUT.csv\n"
                          "\n"
                          "Keeps a class gradebook and a weekly lesson plan.\n"
                          "\n"
                          "  FILE                 a class (.grd, .bup) or lesson plan (.pln, .lbk) to open\n"
                          "  --export-csv IN OUT  write the class file IN as a UTF-8 CSV table to OUT\n"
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
        if (!exportClassCsv(file_, output_, error)) {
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

bool exportClassCsv(const QString& classPath, const QString& csvPath, QString& error) {
    QByteArray bytes;
    QString why;
    if (!DataFile::read(classPath, bytes, why)) {
        error = QStringLiteral("cannot read %1: %2").arg(classPath, why);
        return false;
    }
    Gradebook book;
    if (!readGradeRecords(bytes, book, why)) {
        error = QStringLiteral("%1 is not a class file: %2").arg(classPath, why);
        return false;
    }
    if (!DataFile::write(csvPath, CsvExport::classTable(book, DecimalStyle), why)) {
        error = QStringLiteral("cannot write %1: %2").arg(csvPath, why);
        return false;
    }
    return true;
}
