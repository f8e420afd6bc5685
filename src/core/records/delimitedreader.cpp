#include "core/records/delimitedreader.h"

#include "core/records/charset.h"
#include "core/records/numbertext.h"

#include <QStringDecoder>

namespace {

bool isStrayControl(QChar c) {
    return (c < u' ' && c != u'\t' && c != u'\r' && c != u'\n') || c == QChar(0x7F);
}

} // namespace

DelimitedReader::DelimitedReader(const QByteArray& bytes) {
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
    return pos_ < text_.size() && (text_[pos_] == u'\r' || text_[pos_] == u'\n');
}

void DelimitedReader::skipLineEnd() {
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')
        ++pos_;
    ++pos_;
    ++line_;
}

void DelimitedReader::noteControls(qsizetype from, qsizetype to) {
    if (strayControlLine_ != 0)
        return;
    for (qsizetype i = from; i < to; ++i)
        if (isStrayControl(text_[i])) {
            strayControlLine_ = line_;
            return;
        }
}

std::optional<DelimitedReader::Item> DelimitedReader::next() {
    const qsizetype n = text_.size();
    while (pos_ < n && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
        ++pos_;
    if (pos_ >= n)
        return std::nullopt;

    Item item;
    item.line = line_;
    if (text_[pos_] == u'"') {
        item.quoted = true;
        const qsizetype start = ++pos_;
        while (pos_ < n && text_[pos_] != u'"') {
            if (text_[pos_] == u'\n' || (text_[pos_] == u'\r' && (pos_ + 1 >= n || text_[pos_ + 1] != u'\n')))
                ++line_;
            ++pos_;
        }
        item.text = text_.mid(start, pos_ - start);
        item.unclosed = pos_ >= n;
        if (pos_ < n)
            ++pos_; // closing quote
        const qsizetype rest = pos_;
        while (pos_ < n && text_[pos_] != u',' && !atLineEnd())
            ++pos_;
        noteControls(rest, pos_);
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && text_[pos_] != u',' && !atLineEnd())
            ++pos_;
        noteControls(start, pos_);
        item.text = text_.mid(start, pos_ - start).trimmed();
    }

    if (pos_ < n) {
        if (text_[pos_] == u',')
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
