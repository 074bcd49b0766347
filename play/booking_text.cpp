#include "play/booking_text.h"

#include <cmath>

#include "core/number_text.h"

namespace {

// Digits of a whole number, with a comma every three digits when asked,
// written backwards from the end of the buffer.
char* writeWhole(char* end, unsigned long long n, bool commas) {
    char* p = end;
    int digits = 0;
    do {
        if (commas && digits > 0 && digits % 3 == 0) *--p = ',';
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
        ++digits;
    } while (n != 0);
    return p;
}

void setWhole(std::string& out, double whole, bool commas) {
    char buf[32];
    char* end = buf + sizeof buf;
    const bool negative = whole < 0;
    char* p = writeWhole(end, static_cast<unsigned long long>(std::fabs(whole)), commas);
    if (negative) *--p = '-';
    out.assign(p, static_cast<std::size_t>(end - p));
}

} // namespace

void setPanelNumber(std::string& out, float value) {
    const double r = std::round(static_cast<double>(value));
    if (!(std::fabs(r) < 1e15)) {
        out = formatNumber(value);
        return;
    }
    setWhole(out, r == 0 ? 0.0 : r, true);
}

void setPlainNumber(std::string& out, float value) {
    const double v = value;
    // Up to seven digits a whole number reads the same in any notation.
    if (v != std::floor(v) || !(std::fabs(v) < 1e7)) {
        out = numberPlain(value);
        return;
    }
    setWhole(out, v == 0 ? 0.0 : v, false);
}
