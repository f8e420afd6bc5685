#include "core/records/numbertext.h"

#include <cmath>
#include <cstdio>

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the number at the start of text (sign, digits, point, exponent), 0 when there is none.
// Blanks must already be removed or trimmed by the caller.
qsizetype numberPrefixLength(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    return end;
}

// The value of a number already checked for its form. A value a double cannot hold ("1e400", "1e-400")
// is no number: it comes back as nothing, never as infinity or a silent 0.
std::optional<double> toDouble(QStringView number) {
    // Plain decimals of up to 15 digits (grades, weights) are worked out here: the digits and the power of
    // ten they are divided by are exact doubles, and the one division rounds correctly, so the value is
    // the one the general conversion gives, without its string copy.
    constexpr double powers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = number.startsWith(u'-') || number.startsWith(u'+') ? 1 : 0;
    double digits = 0;
    int count = 0;
    int decimals = -1;
    for (; i < number.size() && count <= 15; ++i) {
        if (number[i] == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!isDigit(number[i]))
            break;
        digits = digits * 10 + (number[i].unicode() - u'0');
        ++count;
        if (decimals >= 0)
            ++decimals;
    }
    if (i == number.size() && count > 0 && count <= 15) {
        const double value = decimals > 0 ? digits / powers[decimals] : digits;
        return number.startsWith(u'-') ? -value : value;
    }
    bool ok = false;
    const double v = number.toString().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

QString numberText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    // Beyond plain notation: keep the exponent, written without its leading zeros ("1e-05" -> "1E-5").
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    const QChar sign = exponent.at(0);
    exponent = exponent.mid(1);
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return mantissa + u'E' + sign + exponent;
}

bool isNumericText(QStringView text) {
    return parseNumericText(text).has_value();
}

std::optional<double> parseNumericText(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    const QStringView body = text.mid(start, end - start);
    if (body.isEmpty() || numberPrefixLength(body) != body.size())
        return std::nullopt;
    return toDouble(body);
}

bool isTooLargeForFiles(double value) {
    // The largest double below this bound still rounds to 999999999999999 at 15 digits; NaN is refused too.
    constexpr double bound = 999999999999999.5;
    return !(std::fabs(value) < bound);
}

QString tooLargeLimitText() {
    return QStringLiteral("1000000000000000");
}

double leadingNumber(QStringView text) {
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            compact.append(c);
    const qsizetype length = numberPrefixLength(compact);
    return length == 0 ? 0.0 : toDouble(QStringView(compact).left(length)).value_or(0.0);
}

QString figureText(double value) {
    const double rounded = std::round(value * 100) / 100;
    return numberText(rounded == 0 ? 0.0 : rounded); // never "-0"
}
