#pragma once
#include <string>

// Every number is written and read with the point as its decimal mark (and
// the display pattern groups with commas), whatever locale the desktop gives
// the program.

// A number in decimal with one leading blank when it is not negative
// (" 6", "-3", " 331.5").
std::string numberWithBlank(double x);
// The same without the blank: up to seven significant digits for a single
// precision value, no trailing zeros, never an exponent ("331.5", "2.27",
// "30000", "0.00001").
std::string numberPlain(float x);
std::string numberPlain(double x, int significantDigits);
// The panels' display pattern "##,##0": rounded to a whole number (a half
// away from zero), thousands separated by commas.
std::string formatNumber(double x);

// The leading decimal number of a text, blanks ignored, 0 when there is
// none: " 4.00" -> 4, "12abc" -> 12, "abc" -> 0.
double leadingNumber(const std::string& text);
// True when the text, without the blanks at its two ends, is a whole decimal
// number: an optional sign, digits and at most one point.
bool isNumberText(const std::string& text);
