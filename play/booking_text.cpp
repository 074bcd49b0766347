#include "play/booking_text.h"

#include <cmath>
#include <cstdint>

#include "core/number_text.h"

namespace {

// "000" to "999", three characters each: a group of digits in one step.
struct Triples {
    char text[3000];
    constexpr Triples() : text() {
        for (int i = 0; i < 1000; ++i) {
            text[3 * i] = static_cast<char>('0' + i / 100);
            text[3 * i + 1] = static_cast<char>('0' + i / 10 % 10);
            text[3 * i + 2] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr Triples kTriples;

void copy3(char* to, const char* from) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

// The digits of a whole number, in groups of three with a comma between
// them when asked, written backwards so that they end at `end`.
char* writeWhole(char* end, uint32_t n, bool negative, bool commas) {
    char* p = end;
    while (n >= 1000) {
        p -= 3;
        copy3(p, kTriples.text + 3 * (n % 1000));
        if (commas) *--p = ',';
        n /= 1000;
    }
    const int skip = n >= 100 ? 0 : n >= 10 ? 1 : 2;
    p -= 3 - skip;
    for (int i = skip; i < 3; ++i) p[i - skip] = kTriples.text[3 * n + i];
    if (negative) *--p = '-';
    return p;
}

int decimalDigits(uint32_t n) {
    int digits = 1;
    while (n >= 1000) {
        n /= 1000;
        digits += 3;
    }
    return digits + (n >= 100 ? 2 : n >= 10 ? 1 : 0);
}

// The digits go straight into the string's own characters. A panel text
// keeps its length from one booking to the next almost always, so the
// string is resized only now and then and no text is copied.
void setWhole(std::string& out, uint32_t n, bool negative, bool commas) {
    const int digits = decimalDigits(n);
    const std::size_t length = static_cast<std::size_t>(
        digits + (commas ? (digits - 1) / 3 : 0) + (negative ? 1 : 0));
    if (out.size() != length) out.resize(length);
    writeWhole(&out[0] + length, n, negative, commas);
}

constexpr double kFastLimit = 4e9; // within 32 bits

} // namespace

void setPanelNumber(std::string& out, float value) {
    // A float plus one half is exact in double, so this is the rounding of
    // the display pattern: halves away from zero.
    const double rounded = std::floor(std::fabs(static_cast<double>(value)) + 0.5);
    if (!(rounded < kFastLimit)) {
        out = formatNumber(value);
        return;
    }
    const uint32_t n = static_cast<uint32_t>(rounded);
    setWhole(out, n, value < 0 && n != 0, true);
}

void setPlainNumber(std::string& out, float value) {
    const double v = value;
    // Up to seven digits a whole number reads the same in any notation.
    if (v != std::floor(v) || !(std::fabs(v) < 1e7)) {
        out = numberPlain(value);
        return;
    }
    const uint32_t n = static_cast<uint32_t>(std::fabs(v));
    setWhole(out, n, v < 0 && n != 0, false);
}

namespace {

bool holdsMemo(const std::string& out, const TextMemo& memo) {
    if (out.size() != memo.length) return false;
    const char* q = out.data();
    for (std::size_t i = 0; i < memo.length; ++i)
        if (q[i] != memo.text[i]) return false;
    return true;
}

void remember(TextMemo& memo, float value, const std::string& out) {
    memo.filled = out.size() <= sizeof memo.text;
    if (!memo.filled) return;
    memo.value = value;
    memo.length = static_cast<unsigned char>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) memo.text[i] = out[i];
}

} // namespace

void setPanelNumber(std::string& out, float value, TextMemo& memo) {
    if (memo.filled && memo.value == value && holdsMemo(out, memo)) return;
    setPanelNumber(out, value);
    remember(memo, value, out);
}

void setPlainNumber(std::string& out, float value, TextMemo& memo) {
    if (memo.filled && memo.value == value && holdsMemo(out, memo)) return;
    setPlainNumber(out, value);
    remember(memo, value, out);
}
