/*
 * Finds toolbar pictures by name and side. An icon holds only an engine with its name; the engine
 * later comes back here for a stored picture or the path of the drawing. Stored pictures are cut
 * from a column that is copied from the resources on first need and then shared.
 */
#include "gui/app/toolbaricons.h"

#include "gui/app/toolbariconengine.h"
#include "gui/platform/zoom.h"

#include <QHash>
#include <QResource>

#include <cstring>

namespace ToolbarIcons {

QList<int> sides() {
    QList<int> all;
    for (int percent : Zoom::steps())
        all.append(qRound(Side * percent / 100.0)); // as Qt rounds the icon size times the pixel ratio
    return all;
}

QStringList names() {
    // The position in this list is the picture's place in the column, so a change here needs the
    // columns made again.
    return {QStringLiteral("backup"),  QStringLiteral("delete"),  QStringLiteral("grades"),
            QStringLiteral("leave"),   QStringLiteral("lessons"), QStringLiteral("new"),
            QStringLiteral("open"),    QStringLiteral("print"),   QStringLiteral("redo"),
            QStringLiteral("restore"), QStringLiteral("save"),    QStringLiteral("saveas"),
            QStringLiteral("undo")};
}

QString drawingPath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QString columnPath(int side) {
    return QStringLiteral(":/icons/toolbar-%1.argb").arg(side);
}

namespace {

// The column of one side, copied once from its stored pixels and kept; a null image when the build
// stored no such column.
const QImage& column(int side) {
    static QHash<int, QImage> columns;
    auto it = columns.find(side);
    if (it == columns.end()) {
        const QResource pixels(columnPath(side));
        const int rows = side * int(names().size());
        QImage image;
        // The size must match exactly, as the copy below reads every row: side 22 with 13 names
        // needs 22 * 286 * 4 = 25168 bytes.
        if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression &&
            pixels.size() == qint64(side) * rows * 4) {
            image = QImage(side, rows, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < rows; ++y)
                std::memcpy(image.scanLine(y), pixels.data() + qsizetype(y) * side * 4, size_t(side) * 4);
        }
        it = columns.insert(side, image);
    }
    return *it;
}

} // namespace

QImage picture(const QString& name, int side) {
    const qsizetype index = names().indexOf(name);
    const QImage& pictures = column(side);
    // Also catches a null column, whose height is 0. For "save", index 10 at side 22, rows 220 to
    // 241 are cut out.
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
