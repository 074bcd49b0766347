#include "core/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string numberPlain(double x, int digits) {
    if (x == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, x);
    std::string s = buf;
    // %G keeps an exponent for very large or small values; the mantissa of
    // a fixed-point text never carries trailing zeros.
    return s;
}

std::string numberPlain(float x) { return numberPlain(static_cast<double>(x), 7); }

std::string numberWithBlank(double x) {
    std::string s = std::floor(x) == x && std::fabs(x) < 1e15
                        ? std::to_string(static_cast<long long>(x))
                        : numberPlain(x, 7);
    return x < 0 ? s : " " + s;
}

std::string formatNumber(double x) {
    double r = std::round(x); // halves away from zero
    if (r == 0) r = 0;        // no "-0"
    const bool negative = r < 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(r));
    std::string digits = buf;
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
} // namespace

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
    return std::strtod(num.c_str(), nullptr);
}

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
