#pragma once

// Gives the offscreen platform's one screen another size, as a desktop of that size would have it, so that
// tests can open windows on a 1366 x 900 laptop or a 1920 x 1200 monitor. The size is in screen pixels;
// the zoom divides it into the device-independent pixels the windows are laid out in. Needs Qt6::GuiPrivate.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSize>
#include <qpa/qplatformnativeinterface.h>

namespace ScreenSize {

// The offscreen platform's own configuration calls, as it offers them through its native interface.
using Configuration = QJsonObject (*)(QPlatformNativeInterface*);
using Configure = void (*)(const QJsonObject&, QPlatformNativeInterface*);

// Sets the screen to size; returns false when the platform offers no way to.
inline bool set(QSize size) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return false;
    auto configuration =
        reinterpret_cast<Configuration>(native->nativeResourceForIntegration("configuration"));
    auto configure = reinterpret_cast<Configure>(native->nativeResourceForIntegration("setConfiguration"));
    if (!configuration || !configure)
        return false;
    QJsonObject config = configuration(native);
    QJsonArray screens = config.value(QStringLiteral("screens")).toArray();
    if (screens.isEmpty())
        return false;
    QJsonObject screen = screens.at(0).toObject();
    screen.insert(QStringLiteral("width"), size.width());
    screen.insert(QStringLiteral("height"), size.height());
    screens.replace(0, screen);
    config.insert(QStringLiteral("screens"), screens);
    configure(config, native);
    QCoreApplication::processEvents();
    return true;
}

// The screen's size in screen pixels.
inline QSize current() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() * screen->devicePixelRatio() : QSize();
}

} // namespace ScreenSize
