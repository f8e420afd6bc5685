#pragma once

#include <QList>
#include <QSize>

// The whole program's zoom. Every window is drawn at the chosen multiple of its size: layout, fonts, grid
// rows and line wrapping scale together, because Qt scales the device-independent pixels the windows are laid
// out in. Printouts do not change (they are laid out for the printer's own resolution). The setting is kept
// in the program's settings under Display/zoom, in percent.
class Zoom {
public:
    static constexpr int Minimum = 100;
    static constexpr int Maximum = 300;

    // The zoom steps offered by Zoom In and Zoom Out, in percent.
    static const QList<int>& steps();
    static int stepUp(int percent);
    static int stepDown(int percent);

    // The largest step at which a window of windowSize (device-independent pixels at 100 %), with its frame,
    // fits in available; Minimum when none does.
    static int largestFitting(QSize windowSize, QSize available);

    // Before any window exists: the remembered zoom, or the largest one at which a main window of
    // mainWindowSize fits the primary screen's available area.
    static void startUp(QSize mainWindowSize);

    static int current();
    // Applies percent (clamped to Minimum..Maximum) to every window, shown ones drawn anew at once, and
    // remembers it in the settings. Returns the zoom now in effect.
    static int change(int percent);

    static int remembered(); // 0 when none is stored
    static void remember(int percent);

private:
    static void apply(int percent);
};
