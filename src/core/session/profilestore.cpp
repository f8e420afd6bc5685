#include "core/session/profilestore.h"

#include "core/session/appstate.h"

#include <QSettings>

namespace ProfileStore {

void read(AppState& state) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    state.school = settings.value(QStringLiteral("school")).toString();
    state.failLimit = ValueCell(settings.value(QStringLiteral("fail limit")).toString());
    state.teacher = settings.value(QStringLiteral("teacher")).toString();
    state.gradeLevel = settings.value(QStringLiteral("grade level")).toString();
    state.subject = settings.value(QStringLiteral("subject")).toString();
}

void write(const AppState& state) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    settings.setValue(QStringLiteral("fail limit"), state.failLimit.display());
    settings.setValue(QStringLiteral("school"), state.school);
    settings.setValue(QStringLiteral("teacher"), state.teacher);
    settings.setValue(QStringLiteral("grade level"), state.gradeLevel);
    settings.setValue(QStringLiteral("subject"), state.subject);
    settings.sync();
}

} // namespace ProfileStore
