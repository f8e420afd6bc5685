#include "core/printing/fontlayoutcache.h"

#include "core/printing/printer.h"

#include <QTextLayout>
#include <QTextOption>
#include <limits>

FontLayoutCache::FontLayoutCache(const QFont& font, QPaintDevice* device)
    : font_(font), device_(device), metrics_(font, device), columnWidth_(Printer::columnWidth(metrics_)) {}

const FontLayoutCache::Shaped& FontLayoutCache::shaped(const QString& text) {
    const auto found = shaped_.constFind(text);
    if (found != shaped_.constEnd())
        return *found;
    QTextLayout layout(text, font_, device_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(std::numeric_limits<float>::max() / 4);
    layout.endLayout();
    Shaped result;
    if (line.isValid()) {
        result.runs = line.glyphRuns();
        result.ascent = line.ascent();
        result.advance = line.horizontalAdvance();
    }
    return *shaped_.insert(text, result);
}
