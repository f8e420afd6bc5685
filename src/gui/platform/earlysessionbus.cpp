#include "gui/platform/earlysessionbus.h"

#include "core/session/commandline.h"

#include <QDBusConnection>
#include <QThread>

std::unique_ptr<EarlySessionBus> EarlySessionBus::start(const QStringList& args) {
    if (!wanted(args, qEnvironmentVariable("QT_QPA_PLATFORM")))
        return nullptr;
    return std::make_unique<EarlySessionBus>();
}

bool EarlySessionBus::wanted(const QStringList& args, const QString& platformVariable) {
    const QString named = CommandLine::namedPlatform(args);
    const QString platform = named.isEmpty() ? platformVariable : named;
    // "xcb", "wayland-egl", "xcb:option=value", or a list to try in turn ("wayland;xcb"): the first is
    // the one tried first.
    const QString first = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
    return first.isEmpty() || first.startsWith(QLatin1String("xcb")) ||
           first.startsWith(QLatin1String("wayland"));
}

EarlySessionBus::EarlySessionBus() {
    // Qt takes the first thread that uses it for the program's main thread. This is the main thread: it
    // is made known before the worker touches Qt, or the application would be taken for a foreign thread's.
    QThread::currentThread();
    worker_ = std::thread([] { QDBusConnection::sessionBus(); });
}

EarlySessionBus::~EarlySessionBus() {
    worker_.join();
}
