/*
 * Tests the number helpers, meaning text written by formatNumber, numberPlain and numberWithBlank
 * and text read by leadingNumber and isNumberText. It also covers the exact ZenteiSettings
 * defaults, the 16-bit and single conversions with their failure 6, and the helpers that pad and
 * cut by characters. One test rebuilds every text under a comma-decimal locale and compares it
 * with the texts built before that locale is set.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/text.h"
#include "core/zentei_settings.h"
#include "support/comma_locale.h"

TEST(ZenteiSettings, DefaultsAreExact) {
    const ZenteiSettings z = ZenteiSettings::defaults();
    // Exact equality holds because each default is compared with the same float literal.
    EXPECT_EQ(z.kakuritu, 331.5f);
    EXPECT_EQ(z.kakuhenritu, 4.0f);
    EXPECT_EQ(z.limiter, 9.0f);
    EXPECT_EQ(z.kaiten, 30.0f);
    EXPECT_EQ(z.playjikan, 10.0f);
    EXPECT_EQ(z.kankin, 2.27f);
    EXPECT_NE(static_cast<double>(z.kankin), 2.27); // the nearest single, not 2.27 itself
    EXPECT_EQ(z.giveup, 30000.0f);
    EXPECT_EQ(z.eigyo, 3);
    EXPECT_EQ(z.timeservice, 2);
    EXPECT_EQ(z.hakokisei, 3);
}

TEST(NumberText, DisplayPattern) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {999, "999"},       {1000, "1,000"},   {-1000, "-1,000"},
        {1234567, "1,234,567"}, {2.5, "3"},    {-2.5, "-3"},      {0.4, "0"},
        {-0.4, "0"},       {99999.5, "100,000"}, {-30000, "-30,000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatNumber(value), text) << value;
}

TEST(NumberText, PlainAndWithBlank) {
    EXPECT_EQ(numberPlain(331.5f), "331.5");
    EXPECT_EQ(numberPlain(2.27f), "2.27");
    EXPECT_EQ(numberPlain(30000.0f), "30000");
    EXPECT_EQ(numberPlain(9999999.0f), "9999999");
    EXPECT_EQ(numberPlain(99.5f), "99.5");
    EXPECT_EQ(numberWithBlank(6), " 6");
    EXPECT_EQ(numberWithBlank(-6), "-6");
    EXPECT_EQ(numberWithBlank(0), " 0");
}

TEST(NumberText, PlainIsDecimalWithUpToSevenSignificantDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.00001f, "0.00001"},     {1e-7f, "0.0000001"},     {1e-10f, "0.0000000001"},
        {0.1234567f, "0.1234567"}, {1.2345678f, "1.234568"}, {0.5f, "0.5"},
        {331.5f, "331.5"},         {2.27f, "2.27"},           {1000.0f, "1000"},
        {9999999.0f, "9999999"},   {12345678.0f, "12345680"}, {99999999.0f, "100000000"},
        {-0.00025f, "-0.00025"},   {-2.5f, "-2.5"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(numberPlain(value), text) << value;
    EXPECT_EQ(numberWithBlank(0.00001), " 0.00001");
}

TEST(NumberText, LeadingNumberAndNumberTest) {
    const std::tuple<const char*, double, bool> cases[] = {
        {" 4.00", 4.0, true}, {"4.01", 4.01, true}, {"12abc", 12, false}, {"", 0, false},
        {"abc", 0, false},    {"1 2", 12, false},   {"-3.5", -3.5, true}, {"+7", 7, true},
        {"1.2.3", 1.2, false}, {".5", 0.5, true},   {"  9  ", 9, true},   {"-", 0, false},
        {"無制限", 0, false},
    };
    for (const auto& [text, value, isNumber] : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(text), value) << text;
        EXPECT_EQ(isNumberText(text), isNumber) << text;
    }
    // Beyond a double: infinity, which the premises report as failure 6;
    // below its least value: 0.
    EXPECT_EQ(leadingNumber(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(leadingNumber("-" + std::string(400, '9') + ".5"), -HUGE_VAL);
    EXPECT_EQ(leadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

namespace {

// Every text that the number helpers write or read for a set of values
// typical of the premises, the panels and the lists.
std::vector<std::string> numberTexts() {
    std::vector<std::string> out;
    for (double v : {331.5, 2.27, 0.5, -2.5, 0.00001, 1234567.5, -30000.0}) {
        out.push_back(numberPlain(static_cast<float>(v)));
        out.push_back(numberWithBlank(v));
        out.push_back(formatNumber(v));
    }
    // "3,5" reads as 3 and "12.5abc" as 12.5, so these cover texts that are only partly numbers.
    for (const char* text : {"  331.5", " 2.27", " 4.00", "-3.5", ".5", "12.5abc", "3,5"})
        out.push_back(numberPlain(leadingNumber(text), 15));
    out.push_back(errorHyoujiText(Failure(6, "tarvix", "オーバーフローしました。"), ErrorForm::Timer));
    return out;
}

} // namespace

TEST(NumberText, WrittenAndReadWithThePointUnderACommaLocale) {
    // Taken before CommaLocale exists, so the comparison below shows whether the locale changes
    // any text.
    const std::vector<std::string> inC = numberTexts();
    CommaLocale comma;
    if (!comma.ready()) GTEST_SKIP() << comma.why;
    EXPECT_EQ(numberTexts(), inC);
    EXPECT_EQ(numberPlain(2.27f), "2.27");
    EXPECT_EQ(leadingNumber(" 2.27"), 2.27);
}

TEST(Numeric, SixteenBitAssignmentRoundsHalfToEvenAndOverflows) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. So 32767.4 stays in range,
    // while 32767.5 rounds to 32768 and raises failure 6.
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(toInt16(-32768), -32768);
    EXPECT_EQ(toInt16(32767.4), 32767);
    try {
        toInt16(32767.5);
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, 6);
    }
    EXPECT_THROW(toSingle(1e40), Failure);
    EXPECT_EQ(toSingle(FLT_MAX), FLT_MAX);
    // wholePart rounds down, so -0.5 gives -1, not 0.
    EXPECT_EQ(wholePart(-0.5f), -1.0f);
}

TEST(Text, PaddingAndCuttingCountCharacters) {
    // Counts characters, not bytes: six half-width katakana give 6, and padRight cuts as well as
    // pads.
    EXPECT_EQ(charCount("ﾃﾞｼﾞﾀﾙ"), 6u);
    EXPECT_EQ(padRight("確変", 5), "確変   ");
    EXPECT_EQ(padRight("abcdefg", 3), "abc");
    EXPECT_EQ(padLeft("7", 3), "  7");
    EXPECT_EQ(leftChars("大当り", 2), "大当");
    EXPECT_EQ(rightChars("大当り", 1), "り");
}
