#pragma once
#include <cstdint>

// Arithmetic in the program's own types: single-precision reals and 16-bit
// integers. Conversions that leave a type's range raise failure 6.

// The whole part: rounded towards minus infinity.
inline float wholePart(float x) { return __builtin_floorf(x); }

// Rounded to the nearest integer, a half to the even one.
double roundHalfEven(double x);

// A value assigned to a 16-bit integer: rounded half to even, failure 6
// outside -32768..32767 (or not a number).
int16_t toInt16(double x);

// A value assigned to a single-precision real: failure 6 beyond its range.
float toSingle(double x);

// A real result, single precision or a double-precision total: failure 6
// when the arithmetic that gave it overflowed (an infinity, or not a number).
[[noreturn]] void raiseOverflow();
template <class Real> Real checkedReal(Real x) {
    if (!__builtin_isfinite(x)) raiseOverflow();
    return x;
}
