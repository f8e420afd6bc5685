/*
 * Removes double quotes from the input in place, cursor included, and then lets the character set
 * decide between Acceptable and Invalid.
 */
#include "core/lessons/periodnamevalidator.h"

#include "core/records/charset.h"

QValidator::State PeriodNameValidator::validate(QString& input, int& pos) const {
    // Runs backwards, so a removal does not shift the characters still to be looked at.
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
        if (input[i] == u'"') {
            input.remove(i, 1);
            if (pos > i)
                --pos;
        }
    }
    return Charset::canEncode(input) ? Acceptable : Invalid;
}
