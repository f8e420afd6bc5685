#include "core/records/spreadsheetreader.h"

#include "core/records/charset.h"
#include "core/records/datafile.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// The separators a spreadsheet writes, in the order a tie between them is decided.
constexpr std::array<char16_t, 3> Separators = {u'\t', u';', u','};

// The first records looked at to find the separator, and the most text they may span.
constexpr int SampleRecords = 20;
constexpr qsizetype SampleLength = 64 * 1024;

QString tooLarge() {
    return QStringLiteral(
               "The file is larger than %1 MB, far larger than a list of names; save only the list "
               "from the spreadsheet program and choose that file.")
        .arg(SpreadsheetReader::MaxBytes / (1024 * 1024));
}

// The text of bytes decoded strictly, or nothing when they are not valid in that encoding, a character cut
// at the end included.
std::optional<QString> decodedStrictly(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    const bool oddUtf16 =
        (encoding == QStringDecoder::Utf16LE || encoding == QStringDecoder::Utf16BE) && bytes.size() % 2 != 0;
    if (decoder.hasError() || oddUtf16)
        return std::nullopt;
    return text;
}

} // namespace

SpreadsheetReader::SpreadsheetReader(const QByteArray& bytes) {
    if (!decode(bytes))
        return;
    findSeparator();
    readRows();
    if (error_.isEmpty() && rows_.isEmpty())
        error_ = QStringLiteral("The file holds no text: it is empty or has only empty rows.");
    if (!error_.isEmpty()) {
        rows_.clear();
        columnCount_ = 0;
    }
}

bool SpreadsheetReader::readFile(const QString& path, QByteArray& bytes, QString& error) {
    const QFileInfo info(path);
    if (info.isFile() && info.size() > MaxBytes) {
        error = tooLarge();
        return false;
    }
    if (!DataFile::read(path, bytes, error))
        return false;
    if (bytes.size() > MaxBytes) { // the file grew after it was looked at
        bytes.clear();
        error = tooLarge();
        return false;
    }
    return true;
}

QString SpreadsheetReader::description() const {
    QString encoding;
    switch (encoding_) {
    case Encoding::Utf8:
        encoding = QStringLiteral("UTF-8");
        break;
    case Encoding::Utf8WithMark:
        encoding = QStringLiteral("UTF-8 with byte-order mark");
        break;
    case Encoding::Utf16WithMark:
        encoding = QStringLiteral("UTF-16");
        break;
    case Encoding::EightBit:
        encoding = QStringLiteral("Windows-1252");
        break;
    }
    if (separator_ == u'\t')
        return encoding + QStringLiteral(", tab-separated");
    if (separator_ == u';')
        return encoding + QStringLiteral(", semicolon-separated");
    if (separator_ == u',')
        return encoding + QStringLiteral(", comma-separated");
    return encoding + QStringLiteral(", separated by ") + separator_;
}

// ---- Text -----------------------------------------------------------------------------------------

bool SpreadsheetReader::decode(const QByteArray& bytes) {
    if (bytes.size() > MaxBytes) {
        error_ = tooLarge();
        return false;
    }
    const QByteArrayView view(bytes);
    std::optional<QString> text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding_ = Encoding::Utf8WithMark;
        text = decodedStrictly(QStringDecoder::Utf8, view.sliced(3));
        if (!text)
            error_ = QStringLiteral("The file begins with the mark of UTF-8 text but is not valid UTF-8.");
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        encoding_ = Encoding::Utf16WithMark;
        text = decodedStrictly(
            bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, view.sliced(2));
        if (!text)
            error_ = QStringLiteral("The file begins with the mark of UTF-16 text but is not valid UTF-16.");
    } else {
        // Without a mark: UTF-8 when the bytes are valid UTF-8 (plain ASCII among them), else the 8-bit set
        // of the class files, in which every byte is a character.
        encoding_ = Encoding::Utf8;
        text = decodedStrictly(QStringDecoder::Utf8, view);
        if (!text) {
            encoding_ = Encoding::EightBit;
            text = Charset::decode(bytes);
        }
    }
    if (!text)
        return false;
    // A zero byte is no text: a spreadsheet in its own format, or text in an encoding without its mark.
    if (text->contains(QChar(0))) {
        error_ = QStringLiteral("The file holds zero bytes, so it is no text table. Save the list from the "
                                "spreadsheet program as CSV (UTF-8) and choose that file.");
        return false;
    }
    text_ = std::move(*text);
    return true;
}

bool SpreadsheetReader::atLineEnd(qsizetype pos) const {
    return pos < text_.size() && (text_[pos] == u'\r' || text_[pos] == u'\n');
}

qsizetype SpreadsheetReader::skipLineEnd(qsizetype pos) const {
    if (text_[pos] == u'\r' && pos + 1 < text_.size() && text_[pos + 1] == u'\n')
        return pos + 2;
    return pos + 1;
}

// ---- Separator ------------------------------------------------------------------------------------

void SpreadsheetReader::findSeparator() {
    const qsizetype n = text_.size();
    // A first line "sep=;" names the separator and is no row of the table.
    if (n >= 5 && QStringView(text_).left(4).compare(u"sep=", Qt::CaseInsensitive) == 0 &&
        QStringView(u",;\t|").contains(text_[4]) && (n == 5 || atLineEnd(5))) {
        separator_ = text_[4];
        start_ = n == 5 ? n : skipLineEnd(5);
        return;
    }
    // Otherwise the separator is the one found outside quotes on the most of the first records; a tie goes
    // to the one found the same number of times on each, then to tab before semicolon before comma (a name
    // such as "Lee, Ann" may stand unquoted in a semicolon-separated file).
    std::array<int, Separators.size()> recordsWith{};
    std::array<int, Separators.size()> firstCount{};
    std::array<bool, Separators.size()> even{true, true, true};
    std::array<int, Separators.size()> counts{};
    int records = 0;
    bool quoted = false;
    bool blank = true;
    const auto endRecord = [&] {
        if (!blank) {
            for (std::size_t s = 0; s < Separators.size(); ++s) {
                if (counts[s] > 0)
                    ++recordsWith[s];
                if (records == 0)
                    firstCount[s] = counts[s];
                else if (counts[s] != firstCount[s])
                    even[s] = false;
            }
            ++records;
        }
        counts = {};
        blank = true;
    };
    const qsizetype end = std::min(n, start_ + SampleLength);
    for (qsizetype pos = start_; pos < end && records < SampleRecords; ++pos) {
        const QChar c = text_[pos];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\r' || c == u'\n')) {
            endRecord();
        } else if (!quoted) {
            const auto* found = std::find(Separators.begin(), Separators.end(), c.unicode());
            if (found != Separators.end())
                ++counts[static_cast<std::size_t>(found - Separators.begin())];
            else if (!c.isSpace())
                blank = false;
        } else {
            blank = false;
        }
    }
    if (records < SampleRecords)
        endRecord();

    // In the order of preference: a later one wins only by being found on more records, or as often and
    // evenly where the earlier is not. Comma when none is found at all.
    std::size_t best = Separators.size() - 1;
    bool found = false;
    for (std::size_t s = 0; s < Separators.size(); ++s) {
        if (recordsWith[s] == 0)
            continue;
        if (!found || recordsWith[s] > recordsWith[best] ||
            (recordsWith[s] == recordsWith[best] && even[s] && !even[best]))
            best = s;
        found = true;
    }
    separator_ = QChar(Separators[best]);
}

// ---- Rows ---------------------------------------------------------------------------------------------

QString SpreadsheetReader::readCell(qsizetype& pos, int rowNumber) {
    const qsizetype n = text_.size();
    qsizetype p = pos;
    // Blanks before an opening quote are no part of the cell.
    while (p < n && (text_[p] == u' ' || (text_[p] == u'\t' && separator_ != u'\t')))
        ++p;
    if (p < n && text_[p] == u'"') {
        QString cell;
        ++p;
        for (;;) {
            if (p >= n) {
                error_ =
                    QStringLiteral("Row %1 opens a quoted cell (with \") that never closes, so the rest of "
                                   "the file would be one cell. Save the list again from the spreadsheet "
                                   "program.")
                        .arg(rowNumber);
                pos = n;
                return {};
            }
            if (text_[p] == u'"') {
                if (p + 1 < n && text_[p + 1] == u'"') {
                    cell += u'"';
                    p += 2;
                    continue;
                }
                ++p;
                break;
            }
            cell += text_[p++];
        }
        // Text after the closing quote belongs to the cell, as spreadsheet programs read it.
        const qsizetype rest = p;
        while (p < n && text_[p] != separator_ && !atLineEnd(p))
            ++p;
        cell += QStringView(text_).sliced(rest, p - rest);
        pos = p;
        return cell;
    }
    p = pos;
    while (p < n && text_[p] != separator_ && !atLineEnd(p))
        ++p;
    QString cell = text_.sliced(pos, p - pos);
    pos = p;
    return cell;
}

void SpreadsheetReader::readRows() {
    const qsizetype n = text_.size();
    qsizetype pos = start_;
    int number = 0;
    while (pos < n) {
        Row row;
        row.number = ++number;
        bool filled = false;
        for (int column = 0;; ++column) {
            const QString cell = readCell(pos, row.number);
            if (!error_.isEmpty())
                return;
            const bool hasText = !cell.trimmed().isEmpty();
            if (column < MaxColumns) {
                row.cells << cell;
            } else if (hasText) {
                // Cells beyond the last column read are passed over while empty (spreadsheets often write
                // long runs of separators); text there would be lost, so the file is refused.
                error_ =
                    QStringLiteral("Row %1 has text in column %2; at most %3 columns are read. Save only "
                                   "the columns of names from the spreadsheet program.")
                        .arg(row.number)
                        .arg(column + 1)
                        .arg(MaxColumns);
                return;
            }
            filled = filled || hasText;
            if (pos < n && text_[pos] == separator_) {
                ++pos;
                continue;
            }
            if (pos < n)
                pos = skipLineEnd(pos);
            break;
        }
        if (!filled)
            continue;
        if (rows_.size() >= MaxRows) {
            error_ =
                QStringLiteral("The file has more than %1 rows of text, far more than a class list; save "
                               "only the list of names from the spreadsheet program.")
                    .arg(MaxRows);
            return;
        }
        while (row.cells.last().trimmed().isEmpty())
            row.cells.removeLast();
        columnCount_ = std::max(columnCount_, static_cast<int>(row.cells.size()));
        rows_ << row;
    }
}
