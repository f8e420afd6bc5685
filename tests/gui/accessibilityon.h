#pragma once

// Accessibility switched on for as long as an object of this lives, every event Qt sends going to a handler.
// No screen reader runs under the offscreen platform, so the platform's accessibility is switched on by
// hand; tests that use it link Qt6::GuiPrivate.
#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class AccessibilityOn {
public:
    explicit AccessibilityOn(QAccessible::UpdateHandler handler) {
        QAccessible::installUpdateHandler(handler);
        platform()->setActive(true);
    }
    ~AccessibilityOn() {
        QAccessible::installUpdateHandler(nullptr);
        platform()->setActive(false);
    }
    AccessibilityOn(const AccessibilityOn&) = delete;
    AccessibilityOn& operator=(const AccessibilityOn&) = delete;

private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};
