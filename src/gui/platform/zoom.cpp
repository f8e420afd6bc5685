#include "gui/platform/zoom.h"

#include "gui/platform/windowplacement.h"

#include <QApplication>
#include <QHash>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>

namespace {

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
        if (std::ceil(windowSize.width() * f) + WindowPlacement::AssumedFrameWidth <= available.width() &&
            std::ceil(windowSize.height() * f) + WindowPlacement::AssumedFrameHeight <= available.height())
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
    const qreal scaling = qreal(percent) / currentPercent;
    // A window sized by hand keeps its size on the screen: its size at the new zoom, taken while its
    // pixel ratio is still the old one.
    QHash<const QWidget*, QSize> keptSizes;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (const QSize byHand = WindowPlacement::handSize(w); byHand.isValid() && w->isVisible())
            keptSizes.insert(w, (QSizeF(byHand) / (w->devicePixelRatioF() * scaling)).toSize());
    apply(percent);

    // A native window keeps the pixel size it was made with; shown windows are made anew at the new scale,
    // their corner where it was on the screen. A window keeps its size in device-independent pixels, so that
    // it grows and shrinks with what it shows, unless the teacher sized it by hand: that one keeps its size
    // on the screen. Shown anew, every window is kept within the screen's available area.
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
        const QPoint corner = w->pos();
        const QSize size = keptSizes.value(w, w->size()).expandedTo(w->minimumSize());
        const Qt::WindowStates state = w->windowState();
        w->hide();
        window->destroy();
        w->resize(size);
        w->move((QPointF(corner) / scaling).toPoint());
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
