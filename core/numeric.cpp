/*
 * Rounds and narrows doubles into the program's 16-bit and single-precision types, raising the
 * overflow failure when a result leaves the target.
 */
#include "core/numeric.h"

#include <cfloat>
#include <cmath>

#include "core/failure.h"

double roundHalfEven(double x) { return std::nearbyint(x); }

int16_t toInt16(double x) {
    const double r = roundHalfEven(x);
    // The negated test also catches NaN, whose comparisons are all false.
    if (!(r >= -32768.0 && r <= 32767.0)) raiseFailure(kErrOverflow);
    return static_cast<int16_t>(r);
}

void raiseOverflow() { raiseFailure(kErrOverflow); }

float toSingle(double x) {
    if (std::isnan(x)) raiseFailure(kErrOverflow);
    const float f = static_cast<float>(x);
    if (std::isinf(f)) raiseFailure(kErrOverflow);
    return f;
}
