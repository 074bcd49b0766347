#pragma once
#include <cstddef>
#include <string>

// Texts are UTF-8; lengths, padding and cutting count characters.
std::size_t charCount(const std::string& s);
std::string leftChars(const std::string& s, std::size_t n);
std::string rightChars(const std::string& s, std::size_t n);
// Exactly n characters: cut, or padded with blanks on the right.
std::string padRight(const std::string& s, std::size_t n);
// Exactly n characters: cut on the left, or padded with blanks on the left.
std::string padLeft(const std::string& s, std::size_t n);
