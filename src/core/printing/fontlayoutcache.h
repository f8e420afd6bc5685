#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QPaintDevice;

// Text laid out in one font for one paint device, each distinct text once: its glyph runs, ready to be
// drawn with QPainter::drawGlyphRun, and its advance. A printout repeats many texts (headings, names,
// category names, weights, marks), and drawing a text with QPainter::drawText and then measuring it with
// QFontMetricsF shapes it twice each time; here it is shaped once. The cache also holds the font's
// metrics and its print column width, which would otherwise be worked out again for every item.
// The device must outlive the cache.
class FontLayoutCache {
public:
    struct Shaped {
        QList<QGlyphRun> runs; // glyph positions relative to the top left of the line
        double ascent = 0;     // of the line, in device pixels
        double advance = 0;    // in device pixels, trailing blanks included
    };

    FontLayoutCache(const QFont& font, QPaintDevice* device);

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }
    double columnWidth() const { return columnWidth_; } // in device pixels, see Printer::columnWidth
    const Shaped& shaped(const QString& text);

private:
    QFont font_;
    QPaintDevice* device_;
    QFontMetricsF metrics_;
    double columnWidth_;
    QHash<QString, Shaped> shaped_;
};
