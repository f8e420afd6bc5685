#include "gui/app/toolbaricons.h"

#include <QImageReader>
#include <QPixmap>

namespace ToolbarIcons {

QList<int> sides() {
    return {Side, Side * 3 / 2, Side * 2};
}

QString path(const QString& name, int side) {
    return QStringLiteral(":/icons/%1-%2.png").arg(name).arg(side);
}

QIcon icon(const QString& name) {
    QIcon icon;
    for (int side : sides()) {
        // Named format and no detection: Qt's own PNG reader, without probing every image plugin.
        QImageReader reader(path(name, side), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace ToolbarIcons
