#include "core/session/profilestore.h"

#include "core/session/appstate.h"

#include <QSettings>

namespace ProfileStore {

void Read(AppState& state) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    state.School = settings.value(QStringLiteral("school")).toString();
    state.FailLimit = ValueCell(settings.value(QStringLiteral("fail limit")).toString());
    state.Teacher = settings.value(QStringLiteral("teacher")).toString();
    state.GradeLevel = settings.value(QStringLiteral("grade level")).toString();
    state.Subject = settings.value(QStringLiteral("subject")).toString();
}

void Write(const AppState& state) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    settings.setValue(QStringLiteral("fail limit"), state.FailLimit.display());
    settings.setValue(QStringLiteral("school"), state.School);
    settings.setValue(QStringLiteral("teacher"), state.Teacher);
    settings.setValue(QStringLiteral("grade level"), state.GradeLevel);
    settings.setValue(QStringLiteral("subject"), state.Subject);
    settings.sync();
}

} // namespace ProfileStore
