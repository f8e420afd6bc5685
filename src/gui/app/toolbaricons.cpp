#include "gui/app/toolbaricons.h"

#include "gui/app/toolbariconengine.h"
#include "gui/platform/zoom.h"

#include <QHash>
#include <QImageReader>

namespace ToolbarIcons {

QList<int> sides() {
    QList<int> all;
    for (int percent : Zoom::steps())
        all.append(qRound(Side * percent / 100.0)); // as Qt rounds the icon size times the pixel ratio
    return all;
}

QStringList names() {
    return {QStringLiteral("backup"), QStringLiteral("delete"),  QStringLiteral("grades"),
            QStringLiteral("leave"),  QStringLiteral("lessons"), QStringLiteral("new"),
            QStringLiteral("open"),   QStringLiteral("print"),   QStringLiteral("restore"),
            QStringLiteral("save"),   QStringLiteral("saveas")};
}

QString drawingPath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QString columnPath(int side) {
    return QStringLiteral(":/icons/toolbar-%1.png").arg(side);
}

namespace {

// The column of one side, read on first use and kept.
const QImage& column(int side) {
    static QHash<int, QImage> columns;
    auto it = columns.find(side);
    if (it == columns.end()) {
        // Named format and no detection: Qt's own PNG reader, without probing every image plugin.
        QImageReader reader(columnPath(side), "png");
        reader.setAutoDetectImageFormat(false);
        it = columns.insert(side, reader.read());
    }
    return *it;
}

} // namespace

QImage picture(const QString& name, int side) {
    const qsizetype index = names().indexOf(name);
    const QImage& pictures = column(side);
    if (index < 0 || pictures.height() < (index + 1) * side)
        return {};
    return pictures.copy(0, int(index) * side, side, side);
}

QIcon icon(const QString& name) {
    if (!names().contains(name))
        return {};
    return QIcon(new ToolbarIconEngine(name));
}

} // namespace ToolbarIcons
