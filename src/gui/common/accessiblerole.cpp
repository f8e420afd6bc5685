/*
 * Keeps one table from class names to roles, which a factory installed in Qt consults when a
 * widget's accessible interface is wanted.
 */
#include "gui/common/accessiblerole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace AccessibleRole {

namespace {

QHash<QString, QAccessible::Role>& roles() {
    static QHash<QString, QAccessible::Role> table;
    return table;
}

QAccessibleInterface* describe(const QString& className, QObject* object) {
    const auto found = roles().constFind(className);
    if (found == roles().cend() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}

} // namespace

void set(const QString& className, QAccessible::Role role) {
    // Must come before the insert: the empty table marks the first call, so the factory is
    // installed once.
    if (roles().isEmpty())
        QAccessible::installFactory(describe);
    roles().insert(className, role);
}

} // namespace AccessibleRole
