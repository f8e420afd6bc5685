#include "core/records/documentkind.h"

#include <QFileInfo>

namespace DocumentKind {

namespace {

bool endsWithAny(const QString& name, std::initializer_list<QLatin1String> extensions) {
    for (QLatin1String extension : extensions)
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

QString wrongKindError(const QString& path, Kind kind) {
    const QString name = QFileInfo(path).fileName();
    if (kind == Plan && endsWithAny(name, {QLatin1String(".grd"), QLatin1String(".bup")}))
        return QStringLiteral("%1 is a class grade file; it opens in grades mode, not as a lesson plan.")
            .arg(name);
    if (kind == Class && endsWithAny(name, {QLatin1String(".pln"), QLatin1String(".lbk")}))
        return QStringLiteral("%1 is a lesson plan file; it opens in lessons mode, not as a class.")
            .arg(name);
    return {};
}

} // namespace DocumentKind
