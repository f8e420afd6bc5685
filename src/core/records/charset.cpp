/*
 * Both directions share one table: decoding indexes it by byte, while encoding and the checks
 * search it backwards through byteFor, so changing an entry changes reading and writing together.
 */
#include "core/records/charset.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones keep their own code.
constexpr std::array<char16_t, 32> High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives the byte for c, or -1. U+20AC sits at index 0 and gives 0x80; U+0080 is not in the table,
// so it gives -1.
int byteFor(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == u)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

QString Charset::decode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char ch : bytes) {
        // Plain char may be signed; 0x93 would then be negative and miss the table range instead
        // of reading entry 19, U+201C.
        const auto b = static_cast<unsigned char>(ch);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(High[b - 0x80]) : QChar(b);
    }
    return text;
}

std::optional<QByteArray> Charset::encode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = byteFor(c);
        // One unencodable character rejects the whole text; empty text still succeeds, with empty
        // bytes.
        if (b < 0)
            return std::nullopt;
        bytes.append(static_cast<char>(b));
    }
    return bytes;
}

bool Charset::canEncode(QChar c) {
    return byteFor(c) >= 0;
}

bool Charset::canEncode(QStringView text) {
    // A null result is unambiguous, since U+0000 itself encodes as byte 0 and is never reported.
    return firstUnencodable(text).isNull();
}

QChar Charset::firstUnencodable(QStringView text) {
    for (QChar c : text)
        if (byteFor(c) < 0)
            return c;
    return QChar();
}
