/*
 * Converts plan texts between the box, where a line break is one character, and the file, where it
 * is CR LF and counts as two. admit() brings incoming text into the box form or refuses it,
 * length() and fit() measure box text by its stored size, and fromBox() makes the stored form.
 */
#include "core/lessons/plantext.h"

#include "core/records/charset.h"

namespace PlanText {

namespace {

bool isBreak(QChar c) {
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

// "ab", a break and "c" are four characters in the box but have length 5.
int length(QStringView boxText) {
    int length = 0;
    for (QChar c : boxText)
        length += isBreak(c) ? 2 : 1;
    return length;
}

QString fromBox(QStringView boxText) {
    QString text;
    text.reserve(boxText.size() + 8);
    for (qsizetype i = 0; i < boxText.size(); ++i) {
        const QChar c = boxText[i];
        if (c == u'\r') {
            // A CR LF pair is taken as one break, so text already in the stored form comes out
            // unchanged instead of with doubled breaks.
            if (i + 1 < boxText.size() && boxText[i + 1] == u'\n')
                ++i;
            text += QStringLiteral("\r\n");
        } else if (isBreak(c)) {
            text += QStringLiteral("\r\n");
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<QString> admit(QStringView incoming) {
    QString text;
    text.reserve(incoming.size());
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        const QChar c = incoming[i];
        if (c == u'\r') {
            if (i + 1 < incoming.size() && incoming[i + 1] == u'\n')
                ++i;
            text += u'\n';
        } else if (isBreak(c)) {
            text += u'\n';
        } else if (c == u'"') {
            text += u'\'';
        } else if (!Charset::canEncode(c)) {
            // One character that cannot be stored refuses the whole text; no part of it is
            // returned.
            return std::nullopt;
        } else {
            text += c;
        }
    }
    return text;
}

QString fit(const QString& text, int room) {
    int used = 0;
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        const int width = isBreak(text[n]) ? 2 : 1;
        // A break is kept whole or not at all: with room 3, "ab", a break and "c" give "ab", as
        // the break would need 4.
        if (used + width > room)
            break;
        used += width;
    }
    // Never split a surrogate pair; the character set holds none anyway.
    if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate())
        --n;
    return text.left(n);
}

} // namespace PlanText
