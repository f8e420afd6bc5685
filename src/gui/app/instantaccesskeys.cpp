#include "gui/app/instantaccesskeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QShortcutEvent>

void InstantAccessKeys::install() {
    static QPointer<InstantAccessKeys> installed;
    if (installed || !qApp)
        return;
    installed = new InstantAccessKeys(qApp);
    qApp->installEventFilter(installed);
}

namespace {

// Presses the button as its access key would, without the wait.
void press(QAbstractButton* button) {
    // As Qt's own press: a check box or radio button takes the focus too.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

// The one shown, enabled button of the window that carries key, or nullptr when there is none or several.
QAbstractButton* onlyButtonWithKey(QWidget* inWindow, const QKeySequence& key) {
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : inWindow->window()->findChildren<QAbstractButton*>()) {
        if (button->shortcut() != key || !button->isVisible() || !button->isEnabled())
            continue;
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

} // namespace

bool InstantAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (shortcut->isAmbiguous()) {
        // A key that a button of the screen shares with a menu of the menu bar ("C&ontinue" and
        // "&Options") presses the button: the screen's own command is the one at hand, and the menu is
        // still reached by Alt or F10 and the arrows. A key shared by several buttons is left to Qt.
        if (QAbstractButton* button = onlyButtonWithKey(static_cast<QWidget*>(watched), shortcut->key())) {
            press(button);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        // Only the button's own key: its mnemonic (or key set on it) is its one shortcut.
        if (button->shortcut().isEmpty() || shortcut->key() != button->shortcut())
            return QObject::eventFilter(watched, event);
        if (button->isEnabled() && button->isVisible())
            press(button);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        // A label's access key presses the button it names.
        auto* button = qobject_cast<QAbstractButton*>(label->buddy());
        if (!button || shortcut->key() != QKeySequence::mnemonic(label->text()))
            return QObject::eventFilter(watched, event);
        if (button->isEnabled() && button->isVisible()) {
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            press(button);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
