#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// How numbers are read from and written as text throughout the program: grades, weights, counts,
// averages and the failing limit all go through these rules.

// The text form of a number: at most 15 significant digits, "." as the decimal separator, "-" before
// negatives, "0" before the point for fractions, no trailing zeros or trailing point, no blanks.
// 87 and two thirds reads "87.6666666666667", 92 reads "92", 0.5 reads "0.5".
QString numberText(double value);
// A figure shown to the teacher (a mean, what a category adds): rounded to at most two decimals, in the
// number's text form: 17.1, 85.67, 20.
QString figureText(double value);

// A numeric text reads entirely as a decimal number: optional blanks, an optional sign, digits with at
// most one decimal point (at least one digit), an optional exponent, optional blanks, with a value that
// a double can hold.
bool isNumericText(QStringView text);

// The number a numeric text reads as, or nothing when the text is not numeric. The number is always
// finite: a text whose value a double cannot hold ("1e400", "1e-400") is not numeric.
std::optional<double> parseNumericText(QStringView text);

// The files keep a number to 15 significant digits, so a number whose size reaches 1e15 once written that
// way (999999999999999.5 and above) could not be written back as it was read; sums and averages of such
// numbers also run to infinity. The readers refuse one and the screens do not store one.
bool isTooLargeForFiles(double value);

// The text the smallest refused size is written as in messages: "1000000000000000".
QString tooLargeLimitText();

// The longest leading part of the text that reads as a number, blanks ignored; 0 when there is none.
// "70" gives 70, "69.5abc" gives 69.5, " 1 2" gives 12, "abc" gives 0.
double leadingNumber(QStringView text);
