#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The 8-bit character set of the data files (Windows-1252), one byte per character. Every byte reads as a
// character; the five bytes that the set leaves undefined read as the control characters of the same code,
// so that reading and writing a file gives back its bytes.
class Charset {
public:
    static QString decode(const QByteArray& bytes);

    // The bytes of text, or nothing when a character cannot be held by the set.
    static std::optional<QByteArray> encode(QStringView text);

    // True when every character of text can be written one byte each.
    static bool canEncode(QStringView text);
    static bool canEncode(QChar c);

    // The first character of text that cannot be written, or a null character when there is none.
    static QChar firstUnencodable(QStringView text);
};
