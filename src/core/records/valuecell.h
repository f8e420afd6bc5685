#pragma once

#include <QString>

// One cell of the gradebook: empty, a number or a text. Grades, weights, grade counts, averages and the
// failing limit are all value cells, compared and summed by the same rules.
class ValueCell {
public:
    enum class Kind { Empty, Number, Text };

    ValueCell() = default;
    ValueCell(double number) : kind_(Kind::Number), number_(number) {}
    ValueCell(int number) : kind_(Kind::Number), number_(number) {}
    ValueCell(const QString& text) : kind_(Kind::Text), text_(text) {}
    ValueCell(const char* text) : kind_(Kind::Text), text_(QString::fromUtf8(text)) {}

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }

    // The number held, or 0 when the cell holds none.
    double number() const { return kind_ == Kind::Number ? number_ : 0.0; }
    // The text held, or an empty text when the cell holds none.
    const QString& text() const { return text_; }

    // The numeric value: the number itself, 0 for an empty cell, the value of a numeric text, and 0 for
    // a text that is not numeric (only a hand-edited file can hold one).
    double numericValue() const;

    // Exact, case-sensitive comparison with a grade mark ("x", "d"); numbers and empty cells never match.
    bool isMark(QStringView mark) const { return kind_ == Kind::Text && text_ == mark; }
    // The cell holds the mark "x" (does not apply) or "d" (dropped).
    bool isGradeMark() const { return isMark(u"x") || isMark(u"d"); }

    // What a screen shows: a number in its text form, a text as it is, nothing for an empty cell.
    QString display() const;

    bool operator==(const ValueCell& other) const;

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0.0;
    QString text_;
};
