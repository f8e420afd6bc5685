#pragma once

#include <thread>

// Loads the system's font configuration (fontconfig's configuration files and font caches) on a worker
// thread from the program's first moment. Qt loads it the first time a widget measures or draws text, early
// in building the main window, and the window's thread waits there for 4 ms and more; loaded meanwhile,
// while the application connects to the display, it is there when Qt asks. Fontconfig keeps one
// configuration a process and makes it safely from any thread: Qt's own loading finds this one made and takes
// it, the very configuration it would have made itself. Where the program was built without fontconfig,
// nothing is loaded.
class EarlyFontConfiguration {
public:
    // Starts loading. Made on the program's main thread before the application object exists.
    EarlyFontConfiguration();
    // Waits until the configuration is loaded. Done before anything measures text: Qt asking while the worker
    // still loads would load a second configuration beside it, only to throw one away.
    void wait();
    // Waits, if wait() was not called.
    ~EarlyFontConfiguration();
    EarlyFontConfiguration(const EarlyFontConfiguration&) = delete;
    EarlyFontConfiguration& operator=(const EarlyFontConfiguration&) = delete;

private:
    std::thread worker_;
};
