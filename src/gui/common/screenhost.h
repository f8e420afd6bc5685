#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>

class ChildScreen;

// The main window's inner area. It holds the open working screens in a stack; the top one is the active
// screen, shown at the top-left, and the ones below it are hidden, so that nothing of them shows beside a
// smaller screen or takes the focus. Closing a screen activates the one below it. A screen that becomes
// active gets the focus: on the control it chooses in its Activate, else on the one it had when it was
// covered, else on its first control in tab order; a control of a hidden screen never keeps it. The area is
// always large enough for the active screen: when a screen opens (or the zoom changes) the main window grows
// until the screen fits, as far as the screen's available area allows, and where it cannot the area scrolls.
class ScreenHost : public QScrollArea {
    Q_OBJECT
public:
    explicit ScreenHost(QWidget* parent = nullptr);

    // Shows screen on top and makes it active. A screen shown for the first time is taken over (the
    // host owns it from then on) and loaded first; Activate runs whenever it was not already active.
    void show(ChildScreen* screen);
    // Closes screen: runs its Unload, deletes it and activates the screen now on top.
    void close(ChildScreen* screen);
    void closeActive();
    // Closes every screen, top first, without activating the ones below.
    void closeAll();

    ChildScreen* active() const;
    template <class T> T* find() const {
        for (const auto& s : stack_)
            if (auto* t = qobject_cast<T*>(s.data()))
                return t;
        return nullptr;
    }

    // The widget the screens lie on; it is as large as the active screen, or as the visible area.
    QWidget* canvas() const { return canvas_; }
    // Grows the main window until the active screen fits the visible area whole, within the screen's
    // available area.
    void fitWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activateTop();
    // Runs the screen's Activate and then gives it the focus (see above).
    void activateAndFocus(ChildScreen* screen);
    // Shows the top screen alone and sizes the canvas for it.
    void arrange();

    QWidget* canvas_ = nullptr;
    QList<QPointer<ChildScreen>> stack_;
    bool closingAll_ = false;
};
