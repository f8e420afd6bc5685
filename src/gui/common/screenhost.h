#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class ChildScreen;

// The main window's inner area. It holds the open working screens in a stack; the top one is shown at
// the top-left and is the active screen. Closing a screen activates the one below it.
class ScreenHost : public QWidget {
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void activateTop();

    QList<QPointer<ChildScreen>> stack_;
    bool closingAll_ = false;
};
