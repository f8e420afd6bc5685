/*
 * Switches on a cell's kind to give its numeric value, shown text and equality, reading only the
 * field that belongs to that kind.
 */
#include "core/records/valuecell.h"

#include "core/records/numbertext.h"

double ValueCell::numericValue() const {
    switch (kind_) {
    case Kind::Number:
        return number_;
    case Kind::Text:
        return parseNumericText(text_).value_or(0.0);
    case Kind::Empty:
        break;
    }
    return 0.0;
}

QString ValueCell::display() const {
    switch (kind_) {
    case Kind::Number:
        return numberText(number_);
    case Kind::Text:
        return text_;
    case Kind::Empty:
        break;
    }
    return {};
}

bool ValueCell::operator==(const ValueCell& other) const {
    // Kinds are compared before contents, so the number 5 and the text "5" are unequal; two empty
    // cells are equal.
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::Number:
        return number_ == other.number_;
    case Kind::Text:
        return text_ == other.text_;
    case Kind::Empty:
        break;
    }
    return true;
}
