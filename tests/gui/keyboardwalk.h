#pragma once

// Walking a window with the keyboard in tests, as a teacher without a mouse does: which control has the
// focus, and which controls Tab (or Shift+Tab) visits from there, by object name.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace KeyboardWalk {

// The object name of the control with the focus, "(none)" when no widget has it.
inline QString focused() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The controls the focus lands on, one per press of Tab (Shift+Tab when backward), from where it is now.
inline QStringList walk(int presses, bool backward = false) {
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        QWidget* from = QApplication::focusWidget();
        if (!from)
            break;
        if (backward)
            QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(from, Qt::Key_Tab);
        visited << focused();
    }
    return visited;
}

// Shows window, makes it the active window and waits until it is.
inline bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace KeyboardWalk
