/*
 * Shapes a text on its first request and answers later requests for the same text from a hash. The
 * text is laid out as a single line, its glyph runs are stripped of blanks, and its measures are
 * taken from the line itself, so the advance still counts the blanks removed.
 */
#include "core/printing/fontlayoutcache.h"

#include "core/printing/printer.h"

#include <QTextLayout>
#include <QTextOption>
#include <limits>

namespace {

// Leaves out the glyphs of blanks, which draw nothing: a line of grades is half blanks, and each glyph
// costs the PDF writer a positioned text operation. The other glyphs keep their positions.
void dropBlanks(QGlyphRun& run) {
    const QList<quint32> blank = run.rawFont().glyphIndexesForString(QStringLiteral(" "));
    // Blanks can be picked out by glyph index only when the font maps a space to exactly one
    // glyph; otherwise the run stays whole.
    if (blank.size() != 1)
        return;
    const QList<quint32> indexes = run.glyphIndexes();
    if (!indexes.contains(blank.constFirst()))
        return;
    const QList<QPointF> positions = run.positions();
    QList<quint32> keptIndexes;
    QList<QPointF> keptPositions;
    for (qsizetype i = 0; i < indexes.size(); ++i)
        if (indexes.at(i) != blank.constFirst()) {
            keptIndexes << indexes.at(i);
            keptPositions << positions.at(i);
        }
    run.setGlyphIndexes(keptIndexes);
    run.setPositions(keptPositions);
}

} // namespace

// columnWidth_ is computed from metrics_, so metrics_ must stay declared before it in the class.
FontLayoutCache::FontLayoutCache(const QFont& font, QPaintDevice* device)
    : font_(font), device_(device), metrics_(font, device), columnWidth_(Printer::columnWidth(metrics_)) {}

// The reference points into the hash, and a later call that inserts may move the entry, so use it
// before asking for another text.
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
    // With wrapping off and a practically unlimited width, the one line created takes the whole
    // text.
    if (line.isValid())
        line.setLineWidth(std::numeric_limits<float>::max() / 4);
    layout.endLayout();
    Shaped result;
    if (line.isValid()) {
        result.runs = line.glyphRuns();
        for (QGlyphRun& run : result.runs)
            dropBlanks(run);
        result.ascent = line.ascent();
        result.advance = line.horizontalAdvance();
    }
    return *shaped_.insert(text, result);
}
