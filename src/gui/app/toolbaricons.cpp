#include "gui/app/toolbaricons.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ToolbarIcons {

QList<int> sides() {
    return {Side, Side * 3 / 2, Side * 2};
}

QStringList names() {
    return {QStringLiteral("backup"), QStringLiteral("delete"),  QStringLiteral("grades"),
            QStringLiteral("leave"),  QStringLiteral("lessons"), QStringLiteral("new"),
            QStringLiteral("open"),   QStringLiteral("print"),   QStringLiteral("restore"),
            QStringLiteral("save"),   QStringLiteral("saveas")};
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

// The largest device pixel ratio of the screens present.
qreal largestPixelRatio() {
    qreal ratio = 1;
    for (const QScreen* screen : QGuiApplication::screens())
        ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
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
    // Reading a column costs most of the time here, so only the sides the screens need are read: the
    // toolbar's own, and larger ones up to the first that covers the screens' device pixels.
    const qreal needed = Side * largestPixelRatio();
    QIcon icon;
    for (int side : sides()) {
        const QImage image = picture(name, side);
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
        if (side >= needed)
            break;
    }
    return icon;
}

} // namespace ToolbarIcons
