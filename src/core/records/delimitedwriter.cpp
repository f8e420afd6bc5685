/*
 * Appends items one at a time to a byte buffer, with a comma before all but the first of a record,
 * until endRecord() closes the line. cell() picks the matching call for a value. A text that
 * cannot be stored adds no bytes of its own and leaves a message instead; later calls still
 * append, so the bytes are complete only while ok() holds.
 */
#include "core/records/delimitedwriter.h"

#include "core/records/charset.h"
#include "core/records/delimitedreader.h"
#include "core/records/messagetext.h"
#include "core/records/numbertext.h"

void DelimitedWriter::separate() {
    if (recordStarted_)
        bytes_.append(',');
    recordStarted_ = true;
}

// Later failures do not replace the first message, so error() tells of the earliest one.
void DelimitedWriter::fail(const QString& message) {
    if (error_.isEmpty())
        error_ = message;
}

void DelimitedWriter::text(const QString& value) {
    separate();
    if (value.contains(u'"')) {
        fail(QStringLiteral("Record %1 holds a double quote, which the file cannot store: \"%2\"")
                 .arg(record_)
                 .arg(shortenedForMessage(value)));
        return;
    }
    // Counted in UTF-16 units before encoding: 4096 pass, 4097 fail.
    if (value.size() > DelimitedReader::MaxTextLength) {
        fail(
            QStringLiteral("Record %1 holds a text of %2 characters, \"%3\"; a text in this file can hold at "
                           "most %4.")
                .arg(record_)
                .arg(value.size())
                .arg(shortenedForMessage(value))
                .arg(DelimitedReader::MaxTextLength));
        return;
    }
    const auto encoded = Charset::encode(value);
    if (!encoded) {
        fail(QStringLiteral("The character \"%1\" in \"%2\" cannot be stored in this file.")
                 .arg(Charset::firstUnencodable(value), shortenedForMessage(value)));
        return;
    }
    bytes_.append('"');
    bytes_.append(*encoded);
    bytes_.append('"');
}

void DelimitedWriter::number(double value) {
    separate();
    bytes_.append(numberText(value).toLatin1());
}

// The comma alone marks the item: empty() and then number(5) at the start of a record give ",5".
void DelimitedWriter::empty() {
    separate();
}

void DelimitedWriter::cell(const ValueCell& value) {
    switch (value.kind()) {
    case ValueCell::Kind::Number:
        number(value.number());
        break;
    case ValueCell::Kind::Text:
        text(value.text());
        break;
    case ValueCell::Kind::Empty:
        empty();
        break;
    }
}

void DelimitedWriter::endRecord() {
    bytes_.append("\r\n");
    recordStarted_ = false;
    ++record_;
}
