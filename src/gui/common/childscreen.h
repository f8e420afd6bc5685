#pragma once

#include "gui/common/screencontext.h"

#include <QPointer>
#include <QWidget>

// A working screen: a borderless child of the main window's inner area, shown at its top-left, one on
// top of the other. Load runs once when the screen is first shown, Activate every time it becomes the
// active screen (also when the screen above it closes), Unload when it is closed. When it becomes active the
// focus goes to the control it gives itself in Activate, else to the control that had it when the screen
// was covered, else to its first control in tab order.
class ChildScreen : public QWidget {
    Q_OBJECT
public:
    explicit ChildScreen(const ScreenContext& context);

    const ScreenContext& context() const { return context_; }
    Session& session() const { return context_.session; }
    WindowHost& host() const { return context_.host; }

    // Text marker that some screens use to tell whether they are open.
    QString tag;

    // The first control that Tab reaches in the screen (enabled, shown, taking focus by Tab), or nullptr.
    QWidget* firstControl() const;

protected:
    friend class ScreenHost;
    virtual void load() {}
    virtual void activate() {}
    virtual void unload() {}

private:
    ScreenContext context_;
    QPointer<QWidget> coveredFocus_; // the control that had the focus when another screen covered this one
};
