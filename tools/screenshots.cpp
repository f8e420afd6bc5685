// Writes the README's pictures: screenshots OUTDIR CLASS.grd PLAN.pln (see screenshooter.h).
#include "screenshooter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The settings go to a scratch folder: the pictures must not depend on, nor change, the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err << "usage: " << args.value(0) << " OUTDIR CLASS.grd PLAN.pln\n";
        return 2;
    }
    QString error;
    const QStringList written = Screenshooter::take(args[1], args[2], args[3], error);
    if (written.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    QTextStream out(stdout);
    for (const QString& file : written)
        out << file << '\n';
    return 0;
}
