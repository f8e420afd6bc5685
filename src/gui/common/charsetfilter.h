#pragma once

#include <QString>
#include <QStringView>

class QLineEdit;
class WindowHost;

// Keeps the characters that a Quillory file cannot store (those outside its 8-bit character set, emoji
// and other characters of two UTF-16 units included) out of a text box, whichever way they come: a key
// press, an input-method commit, a paste or a drop. The characters that can be stored still go in, and
// the refused ones are named in the main window's status bar. A line edit gets all of it from install();
// a box that handles its own input calls admit() wherever text enters it.
class CharsetFilter {
public:
    // The characters of text that a file can store, in order; refused (when given) receives each refused
    // character once, in the order met.
    static QString storablePart(QStringView text, QString* refused = nullptr);

    // The status-bar note for refused characters: "π cannot be stored in a Quillory file".
    static QString refusalMessage(const QString& refused);

    // The storable part of text; a refused character is reported through host.
    static QString admit(QStringView text, WindowHost& host);

    // Filters every entry into box. A validator the box already has stays in force and sees the text
    // after the refused characters are taken out; install after setting it.
    static void install(QLineEdit* box, WindowHost& host);
};
