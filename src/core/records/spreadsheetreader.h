#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Reads a table that a spreadsheet program saved as text: comma-separated (CSV), semicolon-separated (CSV
// where the comma is the decimal mark) or tab-separated. The separator is the one the first lines use most
// consistently outside quotes, unless the file names it on a first line "sep=;". A quoted cell may hold
// separators, doubled quotes (one quote each) and line breaks; line ends may be CR LF, LF or CR. The text is
// UTF-8 with or without its byte-order mark, UTF-16 with its mark, or else, when the bytes are not valid
// UTF-8, the 8-bit character set of the class files (Windows-1252). Rows without text are left out; every
// kept row knows its number in the spreadsheet. A file larger than MaxBytes, with more than MaxRows rows of
// text, a filled cell beyond MaxColumns, a quote that never closes or a zero byte (no text file) is refused
// with a description of what is wrong; everything else reads, whatever its bytes.
class SpreadsheetReader {
public:
    // A class list is a few kilobytes; these bounds keep a wrong or hostile file from taking time or memory.
    static constexpr qsizetype MaxBytes = 1024 * 1024;
    static constexpr int MaxRows = 1000;
    static constexpr int MaxColumns = 100;

    enum class Encoding { Utf8, Utf8WithMark, Utf16WithMark, EightBit };

    struct Row {
        int number = 0; // the row's number in the spreadsheet, from 1, rows without text counted
        QStringList cells;
    };

    explicit SpreadsheetReader(const QByteArray& bytes);

    // Reads the file at path through the data-file reader (a regular file only, never blocking); a file
    // larger than MaxBytes is refused before it is read. False with a description on failure.
    static bool readFile(const QString& path, QByteArray& bytes, QString& error);

    bool isRead() const { return error_.isEmpty(); }
    // Why the bytes are refused, or an empty text.
    const QString& error() const { return error_; }

    QChar separator() const { return separator_; }
    Encoding encoding() const { return encoding_; }
    // The rows that hold text, in file order.
    const QList<Row>& rows() const { return rows_; }
    // The number of cells of the widest row.
    int columnCount() const { return columnCount_; }

    // "UTF-8, comma-separated" and the like, for showing how the file was read.
    QString description() const;

private:
    bool decode(const QByteArray& bytes);
    void findSeparator();
    void readRows();
    bool atLineEnd(qsizetype pos) const;
    qsizetype skipLineEnd(qsizetype pos) const;
    QString readCell(qsizetype& pos, int rowNumber);

    QString text_;
    qsizetype start_ = 0; // where the first row begins (after a "sep=" line)
    QString error_;
    QChar separator_ = u',';
    Encoding encoding_ = Encoding::Utf8;
    QList<Row> rows_;
    int columnCount_ = 0;
};
