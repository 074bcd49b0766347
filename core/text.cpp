/*
 * Counts, cuts and pads UTF-8 texts by characters. A character's start is any byte that is not a
 * continuation byte (10xxxxxx).
 */
#include "core/text.h"

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the n-th character (or the end).
std::size_t offsetOf(const std::string& s, std::size_t n) {
    std::size_t i = 0;
    // Each pass steps over one lead byte and its continuation bytes; an n past the end gives the
    // byte length.
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && isContinuation(static_cast<unsigned char>(s[i]))) ++i;
        --n;
    }
    return i;
}
} // namespace

std::size_t charCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

std::string leftChars(const std::string& s, std::size_t n) { return s.substr(0, offsetOf(s, n)); }

std::string rightChars(const std::string& s, std::size_t n) {
    const std::size_t len = charCount(s);
    if (n >= len) return s;
    return s.substr(offsetOf(s, len - n));
}

std::string padRight(const std::string& s, std::size_t n) {
    const std::size_t len = charCount(s);
    // Lengths are in characters, so "日本" padded to 4 gets two blanks even though it is six bytes.
    if (len >= n) return leftChars(s, n);
    return s + std::string(n - len, ' ');
}

std::string padLeft(const std::string& s, std::size_t n) {
    const std::size_t len = charCount(s);
    if (len >= n) return rightChars(s, n);
    return std::string(n - len, ' ') + s;
}
