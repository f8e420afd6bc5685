#include "gui/platform/zoom.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>

namespace {

// The frame the desktop draws around a window; it does not scale with the zoom.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 40;

int currentPercent = Zoom::Minimum;

// The factor the desktop asked for through QT_SCALE_FACTOR; the zoom multiplies it.
qreal baseFactor() {
    static const qreal base = [] {
        bool ok = false;
        const qreal value = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok && value > 0 ? value : qreal(1);
    }();
    return base;
}

const QString Key = QStringLiteral("Display/zoom");

QtMessageHandler previousHandler = nullptr;

// Qt warns that the factor should be set before any window exists; the windows are re-created right after.
void quietAboutExistingWindows(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QHighDpiScaling::setFactor")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

const QList<int>& Zoom::steps() {
    static const QList<int> all{100, 110, 125, 150, 175, 200, 250, 300};
    return all;
}

int Zoom::stepUp(int percent) {
    for (int step : steps())
        if (step > percent)
            return step;
    return Maximum;
}

int Zoom::stepDown(int percent) {
    int below = Minimum;
    for (int step : steps())
        if (step < percent)
            below = step;
    return below;
}

int Zoom::largestFitting(QSize windowSize, QSize available) {
    int best = Minimum;
    for (int step : steps()) {
        const qreal f = step / 100.0;
        if (std::ceil(windowSize.width() * f) + FrameWidth <= available.width() &&
            std::ceil(windowSize.height() * f) + FrameHeight <= available.height())
            best = step;
    }
    return best;
}

int Zoom::remembered() {
    const QSettings s(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    const int stored = s.value(Key, 0).toInt();
    return stored >= Minimum && stored <= Maximum ? stored : 0;
}

void Zoom::remember(int percent) {
    QSettings s(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    s.setValue(Key, percent);
    s.sync();
}

void Zoom::startUp(QSize mainWindowSize) {
    int percent = remembered();
    if (percent == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The screen's area in device-independent pixels at zoom 100 %.
        const QSize available =
            screen ? screen->availableGeometry().size() * (currentPercent / 100.0) : mainWindowSize;
        percent = largestFitting(mainWindowSize, available);
    }
    apply(percent);
}

int Zoom::current() {
    return currentPercent;
}

int Zoom::change(int percent) {
    percent = std::clamp(percent, int(Minimum), int(Maximum));
    remember(percent);
    if (percent == currentPercent)
        return percent;
    apply(percent);

    // A native window keeps the pixel size it was made with; shown windows are made anew at the new
    // scale, in the same place, with the same size in device-independent pixels.
    QWidget* focus = QApplication::focusWidget();
    QWidget* active = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        QWindow* window = w->windowHandle();
        if (!window || !window->handle())
            continue;
        if (!w->isVisible()) {
            window->destroy();
            continue;
        }
        const QRect geometry = w->geometry();
        const Qt::WindowStates state = w->windowState();
        w->hide();
        window->destroy();
        w->setGeometry(geometry);
        w->setWindowState(state);
        w->show();
    }
    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus();
    return percent;
}

void Zoom::apply(int percent) {
    currentPercent = percent;
    previousHandler = qInstallMessageHandler(quietAboutExistingWindows);
    QHighDpiScaling::setGlobalFactor(baseFactor() * percent / 100.0);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
