#include "gui/platform/windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace {

const char* const HandSizeProperty = "quilloryHandSize";

// The windows the program places: its main window and dialogs, not menus, tooltips or other pop-ups.
bool isPlaced(const QWidget* w) {
    return w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

bool isLeftToDesktop(const QWidget* w) {
    return w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

// The frame the desktop has drawn around the window, in its own pixels; null while it has drawn none.
QMargins knownFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && handle->handle() ? handle->frameMargins() : QMargins();
}

} // namespace

void WindowPlacement::install() {
    static QPointer<WindowPlacement> installed;
    if (installed || !qApp)
        return;
    installed = new WindowPlacement(qApp);
    qApp->installEventFilter(installed);
}

QRect WindowPlacement::availableArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), window->size());
}

QMargins WindowPlacement::frameOf(const QWidget* window) {
    if (const QMargins known = knownFrame(window); !known.isNull())
        return known;
    const qreal ratio = window->devicePixelRatioF();
    const auto toWindow = [ratio](int pixels) { return int(std::ceil(pixels / ratio)); };
    const int side = toWindow(AssumedFrameWidth / 2);
    return {side, toWindow(AssumedFrameHeight - AssumedFrameWidth / 2), side, side};
}

QSize WindowPlacement::largestSize(const QWidget* window) {
    return availableArea(window).size().shrunkBy(frameOf(window)).expandedTo(QSize(1, 1));
}

void WindowPlacement::keepOnScreen(QWidget* window) {
    if (!window->isWindow() || isLeftToDesktop(window))
        return;
    const QSize largest = largestSize(window);
    if (window->width() > largest.width() || window->height() > largest.height())
        window->resize(window->size().boundedTo(largest));

    const QRect area = availableArea(window);
    const QMargins frame = frameOf(window);
    // The frame's corner: where the window's position puts it before the desktop has drawn a frame, else
    // the frame as it is now (the widget's own record of it lags behind a zoom).
    const QPoint corner = knownFrame(window).isNull()
                              ? window->pos()
                              : window->geometry().topLeft() - QPoint(frame.left(), frame.top());
    const QRect outer(corner, window->size().grownBy(frame));
    QPoint shift;
    if (outer.right() > area.right())
        shift.rx() = area.right() - outer.right();
    if (outer.left() + shift.x() < area.left())
        shift.rx() = area.left() - outer.left();
    if (outer.bottom() > area.bottom())
        shift.ry() = area.bottom() - outer.bottom();
    if (outer.top() + shift.y() < area.top())
        shift.ry() = area.top() - outer.top();
    if (!shift.isNull())
        window->move(window->pos() + shift);
}

void WindowPlacement::resizeWithin(QWidget* window, QSize size) {
    window->resize(size.boundedTo(largestSize(window)));
    keepOnScreen(window);
}

QSize WindowPlacement::handSize(const QWidget* window) {
    return window->property(HandSizeProperty).toSize();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Resize) && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (isPlaced(window)) {
            if (type == QEvent::Show) {
                keepOnScreen(window);
            } else if (event->spontaneous() && window->isVisible() && !isLeftToDesktop(window)) {
                // Only the desktop resizes a window on its own: the teacher dragged its edge.
                const QSizeF onScreen = QSizeF(window->size()) * window->devicePixelRatioF();
                window->setProperty(HandSizeProperty, onScreen.toSize());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
