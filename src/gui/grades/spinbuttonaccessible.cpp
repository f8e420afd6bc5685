/*
 * Ties SpinButton to Qt's accessibility: a factory makes the interface on request, which reads the
 * value text from the widget and turns actions into the widget's own signals.
 */
#include "gui/grades/spinbuttonaccessible.h"

#include "gui/grades/spinbutton.h"

namespace {

// Qt asks with the object's class name and then those of its base classes, so a subclass matches
// too. Null lets it try further factories.
QAccessibleInterface* spinButtonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SpinButton") && object && object->isWidgetType())
        return new SpinButtonAccessible(static_cast<SpinButton*>(object));
    return nullptr;
}

} // namespace

SpinButtonAccessible::SpinButtonAccessible(SpinButton* spin)
    : QAccessibleWidget(spin, QAccessible::SpinBox) {}

SpinButton* SpinButtonAccessible::spin() const {
    return static_cast<SpinButton*>(widget());
}

QString SpinButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return spin()->valueText();
    return QAccessibleWidget::text(t);
}

QStringList SpinButtonAccessible::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void SpinButtonAccessible::doAction(const QString& actionName) {
    // Emitting the signal directly reaches the owner just as an arrow click does.
    if (actionName == increaseAction())
        emit spin()->spinUp();
    else if (actionName == decreaseAction())
        emit spin()->spinDown();
    else
        QAccessibleWidget::doAction(actionName);
}

void SpinButtonAccessible::installFactory() {
    // A static local is initialised once, so the factory is registered a single time however many
    // controls are made.
    static const bool installed = [] {
        QAccessible::installFactory(spinButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
