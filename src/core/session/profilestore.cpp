/*
 * Carries five profile fields between a Session and the settings store. read() assigns every field
 * without a check, so a missing key replaces what the session held. write() compares each text
 * with the stored one first. The key names are spelled out in both functions and must stay the
 * same in each.
 */
#include "core/session/profilestore.h"

#include "core/session/session.h"

#include <QSettings>
#include <utility>

namespace ProfileStore {

void read(Session& session) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    session.school = settings.value(QStringLiteral("school")).toString();
    // The limit travels as text: write() stores what display() gives, and this constructor has to
    // understand it again.
    session.failLimit = ValueCell(settings.value(QStringLiteral("fail limit")).toString());
    session.teacher = settings.value(QStringLiteral("teacher")).toString();
    session.gradeLevel = settings.value(QStringLiteral("grade level")).toString();
    session.subject = settings.value(QStringLiteral("subject")).toString();
}

void write(const Session& session) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    // The pairs hold QString objects, not references, so the temporary text from display() lives
    // through the loop.
    const std::pair<QString, QString> values[] = {{QStringLiteral("fail limit"), session.failLimit.display()},
                                                  {QStringLiteral("school"), session.school},
                                                  {QStringLiteral("teacher"), session.teacher},
                                                  {QStringLiteral("grade level"), session.gradeLevel},
                                                  {QStringLiteral("subject"), session.subject}};
    // A value the store already holds is left alone: a profile that did not change costs no locked,
    // synced rewrite of the file at exit.
    bool changed = false;
    for (const auto& [key, value] : values) {
        if (settings.value(key) == QVariant(value))
            continue;
        settings.setValue(key, value);
        changed = true;
    }
    // One sync() serves all changed keys: a new teacher alone means four keys skipped, one set and
    // one sync.
    if (changed)
        settings.sync();
}

} // namespace ProfileStore
