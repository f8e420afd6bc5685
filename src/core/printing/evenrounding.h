#pragma once

#include <cmath>

// Rounding to the nearest whole number with halves going to the even neighbour (33.5 gives 34, 34.5 gives
// 34, 12.5 gives 12), as the printouts use it to place centred headings and to share pages out. Worked
// out explicitly so that it does not depend on the floating-point rounding mode.
inline int roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double rest = value - lower;
    if (rest > 0.5)
        return int(lower) + 1;
    if (rest < 0.5)
        return int(lower);
    return std::fmod(lower, 2.0) == 0 ? int(lower) : int(lower) + 1;
}
