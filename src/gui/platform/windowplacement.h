#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps the program's windows wholly on the screen they are on: a window, with the frame the desktop draws
// around it, is never larger than the screen's available area (the part its panels leave free) and never
// reaches past its edges. Installed once on the application, it places every window as it is shown (and so
// again after a zoom, which shows the windows anew). It also remembers the size on screen of a window that
// the teacher resized by hand, so that a zoom can keep that size rather than scale it.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    // The frame the desktop draws around a window, in screen pixels, assumed while the desktop has not told
    // it yet (before the window is first shown); it does not change with the zoom.
    static constexpr int AssumedFrameWidth = 8;
    static constexpr int AssumedFrameHeight = 40;

    // Starts placing every window as it is shown. Further calls do nothing.
    static void install();

    // The available area of the window's screen, and the window's frame, in the window's own
    // (device-independent) pixels.
    static QRect availableArea(const QWidget* window);
    static QMargins frameOf(const QWidget* window);
    // The largest size the window may have: the available area less its frame.
    static QSize largestSize(const QWidget* window);

    // Shrinks the window to its largest size where it is larger, and moves it so that it lies, frame
    // included, within the available area. A maximized or full-screen window is left to the desktop.
    static void keepOnScreen(QWidget* window);
    // Resizes the window to size as far as the available area allows, and keeps it on screen.
    static void resizeWithin(QWidget* window, QSize size);

    // The size, in screen pixels, that the teacher last gave the window by hand; invalid when none.
    static QSize handSize(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
