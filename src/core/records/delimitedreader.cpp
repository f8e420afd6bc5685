#include "core/records/delimitedreader.h"

#include "core/records/charset.h"
#include "core/records/numbertext.h"

DelimitedReader::DelimitedReader(const QByteArray& bytes) : text_(Charset::decode(bytes)) {}

bool DelimitedReader::atLineEnd() const {
    return pos_ < text_.size() && (text_[pos_] == u'\r' || text_[pos_] == u'\n');
}

void DelimitedReader::skipLineEnd() {
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')
        ++pos_;
    ++pos_;
    ++line_;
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
        if (pos_ < n)
            ++pos_; // closing quote
        while (pos_ < n && text_[pos_] != u',' && !atLineEnd())
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && text_[pos_] != u',' && !atLineEnd())
            ++pos_;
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
