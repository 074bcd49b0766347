#include "core/numeric.h"

#include <cfloat>
#include <cmath>

#include "core/failure.h"

double roundHalfEven(double x) { return std::nearbyint(x); }

int16_t toInt16(double x) {
    const double r = roundHalfEven(x);
    if (!(r >= -32768.0 && r <= 32767.0)) raiseFailure(kErrOverflow);
    return static_cast<int16_t>(r);
}

void raiseOverflow() { raiseFailure(kErrOverflow); }

int64_t toInt64(double x) {
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0)) raiseOverflow();
    return static_cast<int64_t>(x);
}

int64_t addInt64(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) raiseOverflow();
    return sum;
}

float toSingle(double x) {
    if (std::isnan(x)) raiseFailure(kErrOverflow);
    const float f = static_cast<float>(x);
    if (std::isinf(f)) raiseFailure(kErrOverflow);
    return f;
}
