// Draws the toolbar's pictures: rendericons ICONDIR renders the drawings NAME.svg in ICONDIR, as Qt's SVG
// icon engine does, into one column per side, toolbar-SIDE.png beside them, top to bottom in the order of
// ToolbarIcons::names(). Run it after changing a drawing; tests/gui/app/tst_toolbaricons checks that the
// columns and the drawings agree.
#include "gui/app/toolbaricons.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPainter>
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
    const QStringList names = ToolbarIcons::names();
    QTextStream out(stdout);
    for (int side : ToolbarIcons::sides()) {
        QImage column(side, side * int(names.size()), QImage::Format_ARGB32_Premultiplied);
        column.fill(Qt::transparent);
        QPainter painter(&column);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int i = 0; i < names.size(); ++i) {
            const QIcon drawing(dir.filePath(names[i] + QStringLiteral(".svg")));
            const QPixmap picture = drawing.pixmap(QSize(side, side));
            if (picture.size() != QSize(side, side)) {
                err << "cannot draw " << names[i] << ".svg (is Qt's SVG icon plugin installed?)\n";
                return 1;
            }
            painter.drawPixmap(0, i * side, picture);
        }
        painter.end();
        const QString target = dir.filePath(QStringLiteral("toolbar-%1.png").arg(side));
        if (!column.save(target, "PNG")) {
            err << "cannot write " << target << '\n';
            return 1;
        }
        out << target << '\n';
    }
    return 0;
}
