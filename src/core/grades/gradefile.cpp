#include "core/grades/gradefile.h"

#include "core/grades/gradebook.h"
#include "core/records/delimitedreader.h"
#include "core/records/delimitedwriter.h"
#include "core/records/messagetext.h"
#include "core/records/numbertext.h"

#include <cmath>

namespace {

// Reads the records in order. The description of a record (which record, of what) is built only when that
// record fails to read, so that reading a good file spends nothing on messages.
class GradeFileReader {
public:
    GradeFileReader(const QByteArray& bytes, QString& error) : reader_(bytes), error_(error) {}

    bool read(Gradebook& book) {
        book.giveFullShape();
        if (!reader_.decodeError().isEmpty()) {
            error_ = reader_.decodeError();
            return false;
        }
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            auto category = [c] {
                return QStringLiteral("category %1 (%2)").arg(c).arg(Gradebook::fixedCategoryNames().at(c));
            };
            DelimitedReader::Item item;
            auto weightName = [&] { return QStringLiteral("the weight of ") + category(); };
            if (!next(item, weightName) || !valueCell(item, weightName, book.weights[c]))
                return false;
            auto countName = [&] { return QStringLiteral("the grade count of ") + category(); };
            double count = 0;
            if (!next(item, countName) || !wholeNumber(item, countName, Gradebook::MaxGrades, count))
                return false;
            book.gradeCounts[c] = ValueCell(count);
        }

        DelimitedReader::Item item;
        auto studentCount = [] { return QStringLiteral("the student count"); };
        double students = 0;
        if (!next(item, studentCount) || !wholeNumber(item, studentCount, Gradebook::MaxStudents, students))
            return false;
        book.studentCount = static_cast<std::int16_t>(students);

        for (int s = 0; s < book.studentCount; ++s) {
            auto name = [s] { return QStringLiteral("the name of student %1").arg(s + 1); };
            if (!next(item, name) || !quotedText(item, name))
                return false;
            book.studentNames[s] = item.text;
            for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
                const int count = book.gradeCountBound(c);
                for (int g = 1; g <= count; ++g) {
                    auto what = [&] {
                        return QStringLiteral("grade %1 of %2 for student %3 (\"%4\")")
                            .arg(g)
                            .arg(Gradebook::fixedCategoryNames().at(c))
                            .arg(s + 1)
                            .arg(shortenedForMessage(book.studentNames[s]));
                    };
                    if (!next(item, what) || !valueCell(item, what, book.grades(g, c, s)))
                        return false;
                }
            }
        }
        return true;
    }

private:
    // The next item; fails when the file has ended or the item is a text whose closing quote never came
    // (reported on the line where its quote opened, not where the file ran out).
    template <class Describe> bool next(DelimitedReader::Item& item, const Describe& what) {
        const int line = reader_.line();
        auto read = reader_.next();
        if (!read) {
            error_ = QStringLiteral("The file ends too early: %1 is missing (line %2).")
                         .arg(what(), QString::number(line));
            return false;
        }
        if (read->unclosed) {
            error_ = QStringLiteral("Line %1: the double quote that opens %2 is never closed; the file ends "
                                    "inside it.")
                         .arg(read->line)
                         .arg(what());
            return false;
        }
        if (read->text.size() > DelimitedReader::MaxTextLength) {
            error_ =
                QStringLiteral("Line %1: %2 is a text of %3 characters; no screen of this program can show "
                               "more than %4, so the file is refused.")
                    .arg(QString::number(read->line), what(), QString::number(read->text.size()),
                         QString::number(DelimitedReader::MaxTextLength));
            return false;
        }
        item = std::move(*read);
        return true;
    }

    // A value cell (weight, grade): a quoted text, an empty item or an unquoted number. This program quotes
    // every text it writes, so an unquoted item that is not a number is no file of its own (a plan, a
    // stray line) and is refused, as is a number too large for the file to keep, quoted or not.
    template <class Describe>
    bool valueCell(const DelimitedReader::Item& item, const Describe& what, ValueCell& cell) {
        if (item.quoted && cannotBeTooLarge(item.text)) {
            cell = ValueCell(item.text);
            return true;
        }
        const auto number = parseNumericText(item.text);
        if (!item.quoted && !item.text.isEmpty() && !number) {
            error_ =
                QStringLiteral("Line %1: %2 is %3 without double quotes, which is neither a number nor a "
                               "text: this file writes every text in double quotes.")
                    .arg(item.line)
                    .arg(what(), shortenedForMessage(item.text));
            return false;
        }
        if (number && isTooLargeForFiles(*number)) {
            error_ = QStringLiteral("Line %1: %2 is %3, a number too large to keep: a number in this file "
                                    "must be smaller than %4.")
                         .arg(item.line)
                         .arg(what(), shortenedForMessage(item.text.trimmed()), tooLargeLimitText());
            return false;
        }
        cell = DelimitedReader::toCell(item);
        return true;
    }

    // A text of at most 15 characters without an exponent is no number, or one below the largest the file
    // keeps (15 digits): a quoted grade needs no conversion to tell.
    static bool cannotBeTooLarge(const QString& text) {
        if (text.size() > 15)
            return false;
        for (const QChar c : text)
            if (c == u'e' || c == u'E')
                return false;
        return true;
    }

    // A text field (a student's name): a quoted text, or an unquoted item that is not a number. A number
    // where the layout holds a text means the records have shifted or the file is of another layout.
    template <class Describe> bool quotedText(const DelimitedReader::Item& item, const Describe& what) {
        if (item.quoted || !isNumericText(item.text))
            return true;
        error_ = QStringLiteral("Line %1: %2 is the number %3 where this file holds a text in double quotes.")
                     .arg(item.line)
                     .arg(what(), shortenedForMessage(item.text));
        return false;
    }

    template <class Describe>
    bool wholeNumber(const DelimitedReader::Item& item, const Describe& what, int most, double& value) {
        const auto number = parseNumericText(item.text);
        if (!number) {
            error_ = QStringLiteral("Line %1: %2 is \"%3\", which is not a number.")
                         .arg(item.line)
                         .arg(what(), shortenedForMessage(item.text));
            return false;
        }
        // Counts are always written bare. A quoted one is a text of some other layout: a lesson plan whose
        // texts happen to be "0" would otherwise read as an empty class.
        if (item.quoted) {
            error_ = QStringLiteral("Line %1: %2 is \"%3\" in double quotes, a text where this file holds a "
                                    "number.")
                         .arg(item.line)
                         .arg(what(), shortenedForMessage(item.text));
            return false;
        }
        if (*number != std::floor(*number) || *number < 0 || *number > most) {
            error_ = QStringLiteral("Line %1: %2 is %3; it must be a whole number from 0 to %4.")
                         .arg(item.line)
                         .arg(what(), shortenedForMessage(item.text.trimmed()))
                         .arg(most);
            return false;
        }
        value = *number;
        return true;
    }

    DelimitedReader reader_;
    QString& error_;
};

} // namespace

bool readGradeRecords(const QByteArray& bytes, Gradebook& book, QString& error) {
    GradeFileReader reader(bytes, error);
    return reader.read(book);
}

bool writeGradeRecords(const Gradebook& book, QByteArray& bytes, QString& error) {
    DelimitedWriter out;
    QString place; // where the first value that cannot be written lies, for the teacher to find it
    const auto category = [&book](int c) {
        const QString name = book.categoryNames.value(c);
        return name.isEmpty() ? Gradebook::fixedCategoryNames().value(c) : name;
    };
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        out.cell(c < static_cast<int>(book.weights.size()) ? book.weights[c] : ValueCell(0));
        out.number(c < static_cast<int>(book.gradeCounts.size()) ? book.gradeCounts[c].numericValue() : 0);
        out.endRecord();
        if (!out.ok() && place.isEmpty())
            place = QStringLiteral("the weight of %1").arg(category(c));
    }
    out.number(book.studentCount);
    out.endRecord();
    for (int s = 0; s < book.studentCount && s < book.studentNames.size(); ++s) {
        out.text(book.studentNames[s]);
        out.endRecord();
        if (!out.ok() && place.isEmpty())
            place = QStringLiteral("the name of student %1").arg(s + 1);
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            const int count = book.gradeCountBound(c);
            for (int g = 1; g <= count; ++g) {
                out.cell(book.grades(g, c, s));
                out.endRecord();
                if (!out.ok() && place.isEmpty())
                    place = QStringLiteral("%1, %2 grade # %3").arg(book.studentNames[s], category(c)).arg(g);
            }
        }
    }
    if (!out.ok()) {
        error = out.error();
        if (!place.isEmpty())
            error += QStringLiteral(" It is in ") + place + u'.';
        return false;
    }
    bytes = out.bytes();
    return true;
}
