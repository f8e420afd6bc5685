#pragma once

#include <QColor>

// Text colours that stay readable on whatever palette the desktop gives: the contrast ratio of two colours
// as accessibility reviews measure it (1 : 1 to 21 : 1, from their relative luminance), and the nearest
// colour to a wanted one, of the same hue, that reaches a ratio against a background.
namespace ReadableColour {

constexpr double MinimumContrast = 4.5;

double luminance(const QColor& colour);
double contrast(const QColor& a, const QColor& b);
// wanted itself when it reaches minimum against background; else wanted made darker (on a light background)
// or lighter (on a dark one) step by step until it does; black or white as the last resort.
QColor on(const QColor& wanted, const QColor& background, double minimum = MinimumContrast);

} // namespace ReadableColour
