#pragma once

#include "core/records/valuecell.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reads the items of a delimited text file in order, independent of where the lines break. Blanks before
// an item are skipped; a quoted item runs to the next double quote (commas and line breaks included) and
// whatever follows it up to the next comma or line end is skipped; any other item runs to the next comma
// or line end with blanks around it dropped. Line ends may be CR LF, LF or CR. Any byte is accepted.
class DelimitedReader {
public:
    struct Item {
        QString text;
        bool quoted = false;
        int line = 0; // line of the file on which the item starts, from 1
    };

    explicit DelimitedReader(const QByteArray& bytes);

    // The next item, or nothing when the file has no more items.
    std::optional<Item> next();

    // The item as a value cell: a quoted item gives a text, an empty item gives empty, an unquoted numeric
    // text gives a number, any other unquoted item gives its text.
    static ValueCell toCell(const Item& item);

    // The line on which the next item would start.
    int line() const { return line_; }

private:
    bool atLineEnd() const;
    void skipLineEnd();

    QString text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};
