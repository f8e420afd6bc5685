#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <thread>

// Connects to the desktop's session bus on a worker thread while the application starts. Under X11 and
// Wayland, Qt's accessibility bridge connects to that bus the first time a widget tells it of a change,
// early in building the main window, and the window's thread waits there; where no session bus runs yet, the
// bus library starts one (dbus-launch) and the wait is 20 ms and more. Connected early, the bus is there, or
// known to be missing, by the time the bridge asks, and the application and its window are built meanwhile.
// The connection is Qt's own shared one, the very one the bridge would have made.
class EarlySessionBus {
public:
    // Starts connecting when the window will be shown through X11 or Wayland, with args the program's
    // arguments; nothing for any other platform (offscreen, minimal...), whose windows never ask the bus.
    // Called on the program's main thread before the application object exists.
    static std::unique_ptr<EarlySessionBus> start(const QStringList& args);
    // Whether the platform the program will run on talks to the session bus for accessibility: the one
    // named by -platform in args, else by platformVariable (QT_QPA_PLATFORM's value), else the desktop's.
    static bool wanted(const QStringList& args, const QString& platformVariable);

    EarlySessionBus();
    // Waits until the connection is made or has failed.
    ~EarlySessionBus();
    EarlySessionBus(const EarlySessionBus&) = delete;
    EarlySessionBus& operator=(const EarlySessionBus&) = delete;

private:
    std::thread worker_;
};
