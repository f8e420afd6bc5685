#pragma once

#include "core/records/valuecell.h"

#include <QByteArray>
#include <QString>

// Builds the delimited text of the data files: one record per line ended by CR LF, items separated by
// single commas, texts in double quotes with no escape, numbers bare, empty items as nothing, one byte a
// character. A text that holds a double quote or a character the file's set cannot hold, or that is longer
// than the readers take, fails the write.
class DelimitedWriter {
public:
    void text(const QString& value);
    void number(double value);
    void empty();
    void cell(const ValueCell& value);
    void endRecord();

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    void separate();
    void fail(const QString& message);

    QByteArray bytes_;
    QString error_;
    bool recordStarted_ = false;
    int record_ = 1;
};
