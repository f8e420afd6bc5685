// Draws the toolbar's pictures: rendericons ICONDIR renders every NAME.svg in ICONDIR, as Qt's SVG icon
// engine does, to NAME-SIDE.png beside it for each side the toolbar uses (ToolbarIcons::sides()).
// Run it after changing a drawing; tests/gui/app/tst_toolbaricons checks that the two agree.
#include "gui/app/toolbaricons.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: " << args.value(0) << " ICONDIR\n";
        return 2;
    }
    const QDir dir(args[1]);
    const QStringList drawings = dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    if (drawings.isEmpty()) {
        err << "no drawings in " << dir.path() << '\n';
        return 1;
    }
    QTextStream out(stdout);
    for (const QString& file : drawings) {
        const QIcon drawing(dir.filePath(file));
        const QString name = file.chopped(4);
        for (int side : ToolbarIcons::sides()) {
            const QImage image = drawing.pixmap(QSize(side, side)).toImage();
            const QString target = dir.filePath(QStringLiteral("%1-%2.png").arg(name).arg(side));
            if (image.isNull() || !image.save(target, "PNG")) {
                err << "cannot draw " << target << " (is Qt's SVG icon plugin installed?)\n";
                return 1;
            }
            out << target << '\n';
        }
    }
    return 0;
}
