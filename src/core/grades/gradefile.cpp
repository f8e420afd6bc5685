#include "core/grades/gradefile.h"

#include "core/records/delimitedreader.h"
#include "core/records/delimitedwriter.h"
#include "core/grades/gradebook.h"
#include "core/records/numbertext.h"

#include <cmath>

namespace {

class GradeFileReader {
public:
    GradeFileReader(const QByteArray& bytes, QString& error) : reader_(bytes), error_(error) {}

    bool read(Gradebook& book) {
        book.giveFullShape();
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            const QString what = QStringLiteral("the record of category %1 (%2)")
                                     .arg(c)
                                     .arg(Gradebook::fixedCategoryNames().at(c));
            DelimitedReader::Item item;
            if (!next(item, what + QStringLiteral(", its weight")))
                return false;
            book.weights[c] = DelimitedReader::toCell(item);
            if (!next(item, what + QStringLiteral(", its grade count")))
                return false;
            double count = 0;
            if (!wholeNumber(item, what, QStringLiteral("grade count"), Gradebook::MaxGrades, count))
                return false;
            book.gradeCounts[c] = ValueCell(count);
        }

        DelimitedReader::Item item;
        if (!next(item, QStringLiteral("the student count")))
            return false;
        double students = 0;
        if (!wholeNumber(item, QStringLiteral("the student count"), QStringLiteral("student count"),
                         Gradebook::MaxStudents, students))
            return false;
        book.studentCount = static_cast<std::int16_t>(students);

        for (int s = 0; s < book.studentCount; ++s) {
            if (!next(item, QStringLiteral("the name of student %1").arg(s + 1)))
                return false;
            book.studentNames[s] = item.text;
            for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
                const int count = book.gradeCountBound(c);
                for (int g = 1; g <= count; ++g) {
                    // The description is built only when the record is missing.
                    auto what = [&] {
                        return QStringLiteral("grade %1 of %2 for student %3 (\"%4\")")
                            .arg(g)
                            .arg(Gradebook::fixedCategoryNames().at(c))
                            .arg(s + 1)
                            .arg(book.studentNames[s]);
                    };
                    if (!next(item, what))
                        return false;
                    book.grades(g, c, s) = DelimitedReader::toCell(item);
                }
            }
        }
        return true;
    }

private:
    bool next(DelimitedReader::Item& item, const QString& what) {
        return next(item, [&what] { return what; });
    }

    template <class Describe> bool next(DelimitedReader::Item& item, const Describe& what) {
        const int line = reader_.line();
        auto read = reader_.next();
        if (!read) {
            error_ =
                QStringLiteral("The file ends too early: %1 is missing (line %2).").arg(what()).arg(line);
            return false;
        }
        item = std::move(*read);
        return true;
    }

    bool wholeNumber(const DelimitedReader::Item& item, const QString& what, const QString& field, int most,
                     double& value) {
        const auto number = parseNumericText(item.text);
        if (!number) {
            error_ = QStringLiteral("Line %1: the %2 of %3 is \"%4\", which is not a number.")
                         .arg(item.line)
                         .arg(field, what, item.text);
            return false;
        }
        if (*number != std::floor(*number) || *number < 0 || *number > most) {
            error_ = QStringLiteral("Line %1: the %2 of %3 is %4; it must be a whole number from 0 to %5.")
                         .arg(item.line)
                         .arg(field, what, item.text.trimmed())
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
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        out.cell(c < static_cast<int>(book.weights.size()) ? book.weights[c] : ValueCell(0));
        out.number(c < static_cast<int>(book.gradeCounts.size()) ? book.gradeCounts[c].numericValue() : 0);
        out.endRecord();
    }
    out.number(book.studentCount);
    out.endRecord();
    for (int s = 0; s < book.studentCount && s < book.studentNames.size(); ++s) {
        out.text(book.studentNames[s]);
        out.endRecord();
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            const int count = book.gradeCountBound(c);
            for (int g = 1; g <= count; ++g) {
                out.cell(book.grades(g, c, s));
                out.endRecord();
            }
        }
    }
    if (!out.ok()) {
        error = out.error();
        return false;
    }
    bytes = out.bytes();
    return true;
}
