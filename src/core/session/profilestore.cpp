#include "core/session/profilestore.h"

#include "core/session/session.h"

#include <QSettings>

namespace ProfileStore {

void read(Session& session) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    session.school = settings.value(QStringLiteral("school")).toString();
    session.failLimit = ValueCell(settings.value(QStringLiteral("fail limit")).toString());
    session.teacher = settings.value(QStringLiteral("teacher")).toString();
    session.gradeLevel = settings.value(QStringLiteral("grade level")).toString();
    session.subject = settings.value(QStringLiteral("subject")).toString();
}

void write(const Session& session) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    settings.setValue(QStringLiteral("fail limit"), session.failLimit.display());
    settings.setValue(QStringLiteral("school"), session.school);
    settings.setValue(QStringLiteral("teacher"), session.teacher);
    settings.setValue(QStringLiteral("grade level"), session.gradeLevel);
    settings.setValue(QStringLiteral("subject"), session.subject);
    settings.sync();
}

} // namespace ProfileStore
