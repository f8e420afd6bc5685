#pragma once

#include <QAccessible>
#include <QString>

// Gives the widgets of a class a role of their own for screen readers. A widget that paints itself (the
// histogram, the pages of the print preview) is otherwise announced as a bare "client" area.
namespace AccessibleRole {

// From now on every widget whose class (its own or a base class, by Qt class name) is className is
// described as role; its name and description stay its accessible name and description.
void set(const QString& className, QAccessible::Role role);

} // namespace AccessibleRole
