#pragma once

#include "core/records/valuecell.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// Reads the items of a delimited text file in order, independent of where the lines break. Blanks before
// an item are skipped; a quoted item runs to the next double quote (commas and line breaks included) and
// whatever follows it up to the next comma or line end is skipped; any other item runs to the next comma
// or line end with blanks around it dropped. Line ends may be CR LF, LF or CR. The bytes are the file's
// 8-bit character set, except after a leading UTF-8 byte-order mark (as text editors save): such a file is
// read as UTF-8 and the mark is no part of the first item. A file in UTF-16 or UTF-32, or one that begins
// with an incomplete UTF-8 mark, is not read at all: decodeError() says what it is.
class DelimitedReader {
public:
    struct Item {
        QString text;
        bool quoted = false;
        bool unclosed = false; // a quoted item whose closing quote never came: it ran to the end of the file
        int line = 0;          // line of the file on which the item starts, from 1
    };

    // The longest item text the data files hold (typed texts are far shorter). A longer one is no text a
    // screen can show: laying out one long word takes time that grows with the square of its length (a
    // 1 MB word froze the plan editor for a minute), so the readers refuse it and the writer never makes one.
    static constexpr qsizetype MaxTextLength = 4096;

    explicit DelimitedReader(const QByteArray& bytes);

    // Why the bytes cannot be read at all (a file saved as UTF-16, a UTF-8 file that is not valid UTF-8),
    // or an empty text.
    const QString& decodeError() const { return decodeError_; }

    // The next item, or nothing when the file has no more items.
    std::optional<Item> next();

    // The item as a value cell: a quoted item gives a text, an empty item gives empty, an unquoted numeric
    // text gives a number, any other unquoted item gives its text.
    static ValueCell toCell(const Item& item);

    // The line on which the next item would start.
    int line() const { return line_; }

    // The line of the first control character (other than tab, CR and LF) met outside quoted texts in the
    // items read so far, or 0 when there was none. Text files hold none there; binary files do.
    int strayControlLine() const { return strayControlLine_; }

private:
    bool atLineEnd() const;
    void skipLineEnd();
    void noteControls(qsizetype from, qsizetype to);
    // The text as a QString; short Latin-1 texts (grades, marks, counts) come from a table of those already
    // read, so that the thousands of equal grades of a class share one string instead of each allocating its
    // own.
    QString shared(QStringView text);

    QString text_;
    QString decodeError_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int strayControlLine_ = 0;
    QHash<quint64, QString> shortTexts_;
};
