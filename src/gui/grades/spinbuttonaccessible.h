#pragma once

#include <QAccessibleWidget>

class SpinButton;

// What a screen reader learns of a SpinButton: a spin box with the name its owner gives it, the value text
// its owner sets (SpinButton::setValueText) and the increase and decrease actions, which step it as its
// arrows do. Installed for every SpinButton by installFactory().
class SpinButtonAccessible : public QAccessibleWidget {
public:
    explicit SpinButtonAccessible(SpinButton* spin);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes Qt ask this class for the interface of any SpinButton; once is enough.
    static void installFactory();

private:
    SpinButton* spin() const;
};
