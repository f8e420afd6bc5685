/*
 * Computes the contrast ratio of two colours from their luminance and blends a colour towards
 * black or white until it reaches a wanted ratio.
 */
#include "gui/common/readablecolour.h"

#include <cmath>

namespace ReadableColour {

namespace {
// Turns an sRGB component from 0 to 1 into linear light, which the weights in luminance() need.
double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}
} // namespace

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter. White on black gives 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor on(const QColor& wanted, const QColor& background, double minimum) {
    if (contrast(wanted, background) >= minimum)
        return wanted;
    // Towards black on a light background, towards white on a dark one, keeping the hue.
    const bool darken = luminance(background) > 0.18;
    const QColor target = darken ? QColor(Qt::black) : QColor(Qt::white);
    const QColor from = wanted.toRgb();
    // Each step mixes from the wanted colour afresh, 5% further; step 20 is the target itself.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(from.redF() + (target.redF() - from.redF()) * t),
                                              float(from.greenF() + (target.greenF() - from.greenF()) * t),
                                              float(from.blueF() + (target.blueF() - from.blueF()) * t));
        if (contrast(mixed, background) >= minimum)
            return mixed;
    }
    // Reached only when even the target colour misses minimum.
    return contrast(Qt::black, background) >= contrast(Qt::white, background) ? QColor(Qt::black)
                                                                              : QColor(Qt::white);
}

} // namespace ReadableColour
