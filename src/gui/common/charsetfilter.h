#pragma once

#include "core/records/delimitedreader.h"

#include <QString>
#include <QStringView>

class QLineEdit;
class WindowHost;

// Keeps out of a text box what a Quillory file cannot store: the characters outside its 8-bit character
// set (emoji and other characters of two UTF-16 units included) and text beyond the length a file keeps,
// whichever way it comes: a key press, an input-method commit, a paste or a drop. What can be stored still
// goes in, and what was refused is named in the main window's status bar. A line edit gets all of it from
// install() (or the length limit alone from installLengthLimit()); a box that handles its own input calls
// admit() and lengthMessage() wherever text enters it.
class CharsetFilter {
public:
    // The characters of text that a file can store, in order; refused (when given) receives each refused
    // character once, in the order met.
    static QString storablePart(QStringView text, QString* refused = nullptr);

    // The status-bar note for refused characters: "π cannot be stored in a Quillory file".
    static QString refusalMessage(const QString& refused);

    // The storable part of text; a refused character is reported through host.
    static QString admit(QStringView text, WindowHost& host);

    // The longest text a file keeps in one item.
    static constexpr int MaxStoredLength = static_cast<int>(DelimitedReader::MaxTextLength);

    // The status-bar note for text cut at a box's length: "At most 4,096 characters fit in this box; the
    // rest was left out".
    static QString lengthMessage(int maxLength);

    // Filters every entry into box: refused characters, and text beyond MaxStoredLength (or the box's own
    // smaller maximum length, which the box keeps itself). A validator the box already has stays in force
    // and sees the text after the refused characters are taken out; install after setting it.
    static void install(QLineEdit* box, WindowHost& host);
    // The length limit alone, for a box whose text is stored elsewhere than in a Quillory file (the profile
    // in the settings store), where any character can be kept.
    static void installLengthLimit(QLineEdit* box, WindowHost& host);
};
