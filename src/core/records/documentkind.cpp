/*
 * Tells whether a file belongs to the other mode, by its name or by its content. wrongKindError()
 * looks only at the extension; otherKindError() runs the other kind's reader over the bytes and
 * takes success as proof. Both draw on the same two sentences.
 */
#include "core/records/documentkind.h"

#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/lessons/lessonplan.h"
#include "core/lessons/planfile.h"

#include <QFileInfo>

namespace DocumentKind {

namespace {

bool endsWithAny(const QString& name, std::initializer_list<QLatin1String> extensions) {
    for (QLatin1String extension : extensions)
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}

QString isClassFile(const QString& name) {
    return QStringLiteral("%1 is a class grade file; it opens in grades mode, not as a lesson plan.")
        .arg(name);
}

QString isPlanFile(const QString& name) {
    return QStringLiteral("%1 is a lesson plan file; it opens in lessons mode, not as a class.").arg(name);
}

} // namespace

QString wrongKindError(const QString& path, Kind kind) {
    const QString name = QFileInfo(path).fileName();
    // "week.GRD" asked for as Plan gives the message; asked for as Class it gives an empty text.
    if (kind == Plan && endsWithAny(name, {QLatin1String(".grd"), QLatin1String(".bup")}))
        return isClassFile(name);
    if (kind == Class && endsWithAny(name, {QLatin1String(".pln"), QLatin1String(".lbk")}))
        return isPlanFile(name);
    return {};
}

QString otherKindError(const QString& path, const QByteArray& bytes, Kind kind) {
    // The reader's message is dropped, since a failure here only means that the bytes are not of
    // the other kind either.
    QString ignored;
    if (kind == Plan) {
        Gradebook book;
        if (readGradeRecords(bytes, book, ignored))
            return isClassFile(QFileInfo(path).fileName());
    } else {
        LessonPlan plan;
        if (readLessonRecords(bytes, plan, ignored))
            return isPlanFile(QFileInfo(path).fileName());
    }
    return {};
}

} // namespace DocumentKind
