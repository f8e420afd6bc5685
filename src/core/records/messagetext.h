#pragma once

#include <QString>

// A text from a file quoted in a message: cut after 40 characters, so that a name of a million characters
// still gives a message that fits on the screen.
inline QString shortenedForMessage(const QString& text) {
    constexpr qsizetype most = 40;
    return text.size() <= most ? text : text.left(most) + QStringLiteral("...");
}
