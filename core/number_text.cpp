/*
 * Converts between numbers and text, always with the point as the decimal mark: shortest plain
 * forms, blank-led numbers, comma-grouped rounded amounts, and lenient or strict reading of typed
 * text.
 */
#include "core/number_text.h"

#include <charconv>
#include <cmath>

namespace {

// The digits of x rounded to `digits` significant digits and the power of ten
// of the first one: 331.5 -> "3315000", 2.
struct Significand {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Significand significand(double x, int digits) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific,
                                   digits - 1).ptr;
    Significand s;
    const char* p = buf;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') s.digits += *p;
    if (p < end) {
        ++p; // past the 'e'
        const bool minus = *p == '-';
        // The sign is stripped here and applied afterwards, because integer from_chars rejects a
        // leading plus.
        if (*p == '-' || *p == '+') ++p;
        std::from_chars(p, end, s.exponent);
        if (minus) s.exponent = -s.exponent;
    }
    return s;
}

} // namespace

std::string numberPlain(double x, int digits) {
    if (x == 0) return "0";
    if (!std::isfinite(x)) return x > 0 ? "inf" : x < 0 ? "-inf" : "nan";
    Significand s = significand(x, digits);
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    const int n = static_cast<int>(s.digits.size());
    const int e = s.exponent;
    std::string out;
    if (e < 0) out = "0." + std::string(-e - 1, '0') + s.digits;
    else if (e + 1 >= n) out = s.digits + std::string(e + 1 - n, '0');
    else out = s.digits.substr(0, e + 1) + "." + s.digits.substr(e + 1);
    return s.negative ? "-" + out : out;
}

std::string numberPlain(float x) { return numberPlain(static_cast<double>(x), 7); }

std::string numberWithBlank(double x) {
    // Whole numbers under 1e15 print as integers and the rest with seven significant digits;
    // non-negative values get a leading blank, so 6 reads " 6" and -6 reads "-6".
    std::string s = std::floor(x) == x && std::fabs(x) < 1e15
                        ? std::to_string(static_cast<long long>(x))
                        : numberPlain(x, 7);
    return x < 0 ? s : " " + s;
}

std::string formatNumber(double x) {
    double r = std::round(x); // halves away from zero
    if (r == 0) r = 0;        // no "-0"
    const bool negative = r < 0;
    char buf[400];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(r), std::chars_format::fixed, 0).ptr;
    const std::string digits(buf, end);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so 1234567
        // reads 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of a plain decimal number with an optional sign, always with the
// point as its decimal mark, whatever the user's locale. Without an exponent
// only a nonzero whole part can be too large for a double.
double decimalValue(const std::string& num) {
    const char* b = num.data();
    const char* e = b + num.size();
    const bool negative = *b == '-';
    // from_chars takes no plus sign, so both signs are taken off here and the minus is applied at
    // the end.
    if (*b == '-' || *b == '+') ++b;
    double v = 0;
    if (std::from_chars(b, e, v).ec == std::errc::result_out_of_range) {
        const char* p = b;
        while (p < e && (*p == '0')) ++p;
        // Out of range means overflow only when a nonzero digit comes before the point; otherwise
        // the value underflowed and reads as zero.
        v = p < e && *p != '.' ? HUGE_VAL : 0.0;
    }
    return negative ? -v : v;
}

} // namespace

// Blanks anywhere are dropped first, so "1 2" reads 12; reading stops at the first other
// character, so "-12.5x" reads -12.5 and "." reads 0.
double leadingNumber(const std::string& text) {
    std::string t;
    for (char c : text)
        if (!isBlank(c)) t += c;
    std::size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += t[i++];
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    return decimalValue(num);
}

// Only spaces are trimmed at the ends, and at least one digit must remain, so " -.5 " passes while
// "1e3" and "+" fail.
bool isNumberText(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    return digits;
}
