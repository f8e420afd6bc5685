#pragma once

#include <QWidget>

class MainWindow;

// A working screen: a borderless child of the main window's inner area, shown at its top-left, one on
// top of the other. Load runs once when the screen is first shown, Activate every time it becomes the
// active screen (also when the screen above it closes), Unload when it is closed.
class ChildScreen : public QWidget {
    Q_OBJECT
public:
    explicit ChildScreen(MainWindow& main);

    MainWindow& main() const { return main_; }

    // Text marker that some screens use to tell whether they are open.
    QString tag;

protected:
    friend class ScreenHost;
    virtual void load() {}
    virtual void activate() {}
    virtual void unload() {}

private:
    MainWindow& main_;
};
