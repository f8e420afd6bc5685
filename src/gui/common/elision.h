#pragma once

#include <QString>

class QAbstractButton;
class QFontMetrics;
class QLabel;
class QWidget;

// Shortening a control's text to the room it has: the text is cut at the right with "…" when it is wider
// than that room, and the control's tooltip then shows the whole text. The text that code reads from the
// control stays whole; only what is drawn changes.
namespace Elision {

// The text as drawn in width pixels: itself when it fits, otherwise cut with "…" (at the right, unless mode
// says otherwise). With mnemonic, an "&" marks an access key (drawn underlined, not as a character) and "&&"
// stands for one "&".
QString elided(const QFontMetrics& metrics, const QString& text, int width, bool mnemonic = false,
               Qt::TextElideMode mode = Qt::ElideRight);

// The tooltip that goes with it: the whole text while it is shown cut, none while it fits. Mnemonic "&"
// marks are left out of the tooltip.
void showWholeTextTip(QWidget* control, const QString& text, bool cut, bool mnemonic = false);

// For a fixed caption of the design that must be read whole: makes the button's font smaller, in half
// points, until the caption fits the room the button has for it.
void shrinkFontToFit(QAbstractButton* button);
// The same for a one-line label's caption within its frame and margins.
void shrinkFontToFit(QLabel* label);

} // namespace Elision
