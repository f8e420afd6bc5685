#include "core/records/delimitedreader.h"

#include "core/records/charset.h"
#include "core/records/numbertext.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

bool isStrayControl(QChar c) {
    return (c < u' ' && c != u'\t' && c != u'\r' && c != u'\n') || c == QChar(0x7F);
}

// How a file saved in a text encoding this program does not read begins: UTF-16 or UTF-32 with their
// byte-order mark, UTF-16 without one (ASCII text with a zero byte beside every character), or the first two
// bytes of the UTF-8 mark without the third. Read one byte a character, such a file would give items with
// NULs or a first item with two stray characters: a first weight read as 0, a count "not a number". The
// description says what the file is and how to make it readable; empty when nothing speaks against it.
QString foreignEncoding(const QByteArray& bytes) {
    const auto saveAs = [](const char* what) {
        return QStringLiteral("The file is saved as %1; save it as plain text (Windows-1252, or UTF-8 with a "
                              "byte-order mark) in the program that wrote it, then open it again.")
            .arg(QLatin1String(what));
    };
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return saveAs("UTF-32 (little-endian, with a byte-order mark)");
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return saveAs("UTF-32 (big-endian, with a byte-order mark)");
    if (bytes.startsWith("\xFF\xFE"))
        return saveAs("UTF-16 (little-endian, with a byte-order mark)");
    if (bytes.startsWith("\xFE\xFF"))
        return saveAs("UTF-16 (big-endian, with a byte-order mark)");
    if (bytes.startsWith("\xEF\xBB") && !bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral(
            "The file begins with the bytes EF BB, two of the three bytes that mark UTF-8 text (EF BB BF); "
            "it is damaged or half converted. Save it as plain text (Windows-1252, or UTF-8 with a "
            "byte-order mark) in a text editor, then open it again.");
    // Without a mark: look at the pairs of bytes at the start. Text in UTF-16 has a zero byte in nearly
    // every pair, always on the same side; a text file of this program has none.
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 512) / 2;
    qsizetype zeroSecond = 0;
    qsizetype zeroFirst = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const char first = bytes[2 * i];
        const char second = bytes[2 * i + 1];
        zeroSecond += first != 0 && second == 0 ? 1 : 0;
        zeroFirst += first == 0 && second != 0 ? 1 : 0;
    }
    if (pairs > 0 && zeroSecond * 10 >= pairs * 9)
        return saveAs("UTF-16 (little-endian, without a byte-order mark)");
    if (pairs > 0 && zeroFirst * 10 >= pairs * 9)
        return saveAs("UTF-16 (big-endian, without a byte-order mark)");
    return {};
}

} // namespace

DelimitedReader::DelimitedReader(const QByteArray& bytes) {
    decodeError_ = foreignEncoding(bytes);
    if (!decodeError_.isEmpty())
        return;
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (!bytes.startsWith(utf8Mark)) {
        text_ = Charset::decode(bytes);
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text_ = utf8.decode(QByteArrayView(bytes).sliced(utf8Mark.size()));
    if (utf8.hasError()) {
        text_.clear();
        decodeError_ = QStringLiteral("The file begins with the mark of UTF-8 text but is not valid UTF-8.");
    }
}

bool DelimitedReader::atLineEnd() const {
    return pos_ < text_.size() && (text_.at(pos_) == u'\r' || text_.at(pos_) == u'\n');
}

void DelimitedReader::skipLineEnd() {
    if (text_.at(pos_) == u'\r' && pos_ + 1 < text_.size() && text_.at(pos_ + 1) == u'\n')
        ++pos_;
    ++pos_;
    ++line_;
}

void DelimitedReader::noteControls(qsizetype from, qsizetype to) {
    if (strayControlLine_ != 0)
        return;
    for (qsizetype i = from; i < to; ++i)
        if (isStrayControl(text_.at(i))) {
            strayControlLine_ = line_;
            return;
        }
}

QString DelimitedReader::shared(QStringView text) {
    // Texts of up to seven Latin-1 characters fit one 64-bit key: a byte each and the length on top.
    if (text.size() > 7)
        return text.toString();
    quint64 key = quint64(text.size()) << 56;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0xFF)
            return text.toString();
        key |= quint64(text[i].unicode()) << (8 * i);
    }
    auto found = shortTexts_.constFind(key);
    if (found == shortTexts_.cend())
        found = shortTexts_.insert(key, text.toString());
    return *found;
}

std::optional<DelimitedReader::Item> DelimitedReader::next() {
    // Read through a pointer to the text: indexing a QString that is not const checks for sharing on
    // every character.
    const QChar* const d = text_.constData();
    const qsizetype n = text_.size();
    const auto lineEndAt = [&](qsizetype i) { return d[i] == u'\r' || d[i] == u'\n'; };
    while (pos_ < n && (d[pos_] == u' ' || d[pos_] == u'\t'))
        ++pos_;
    if (pos_ >= n)
        return std::nullopt;

    Item item;
    item.line = line_;
    if (d[pos_] == u'"') {
        item.quoted = true;
        const qsizetype start = ++pos_;
        while (pos_ < n && d[pos_] != u'"') {
            if (d[pos_] == u'\n' || (d[pos_] == u'\r' && (pos_ + 1 >= n || d[pos_ + 1] != u'\n')))
                ++line_;
            ++pos_;
        }
        item.text = shared(QStringView(d + start, pos_ - start));
        item.unclosed = pos_ >= n;
        if (pos_ < n)
            ++pos_; // closing quote
        const qsizetype rest = pos_;
        while (pos_ < n && d[pos_] != u',' && !lineEndAt(pos_))
            ++pos_;
        noteControls(rest, pos_);
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && d[pos_] != u',' && !lineEndAt(pos_))
            ++pos_;
        noteControls(start, pos_);
        item.text = shared(QStringView(d + start, pos_ - start).trimmed());
    }

    if (pos_ < n) {
        if (d[pos_] == u',')
            ++pos_;
        else
            skipLineEnd();
    }
    return item;
}

ValueCell DelimitedReader::toCell(const Item& item) {
    if (item.quoted)
        return ValueCell(item.text);
    if (item.text.isEmpty())
        return ValueCell();
    if (const auto number = parseNumericText(item.text))
        return ValueCell(*number);
    return ValueCell(item.text);
}
