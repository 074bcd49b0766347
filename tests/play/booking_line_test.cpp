/*
 * Checks the text helpers used by a booking: each history column's fixed width and alignment, the
 * joined line, the clock split done by Keika_Jikan, and the fast number writers. The writers are
 * tested with and without a TextMemo and compared against the common formatters.
 */
#include <gtest/gtest.h>

#include "core/form_digi_state.h"
#include "core/text.h"
#include "play/booking_text.h"
#include "core/number_text.h"
#include "play/rireki_line.h"

namespace {

TEST(RirekiLineTest, ColumnsFollowTheirAlignmentRules) {
    struct Case { std::string got, want; };
    // The number column right-aligns in three places, then spills left and keeps the first five
    // digits (123456 gives 12345). The hour column adds 9. kaiten keeps at most four digits (12345
    // gives 1234). Kind 1 shows Ｆ, kinds 2 and 3 show １ and ２, and kind 4 and above show ３.
    const Case cases[] = {
        {rirekiColumnNo(1), "  1  "},      {rirekiColumnNo(7), "  7  "},
        {rirekiColumnNo(10), " 10  "},     {rirekiColumnNo(12), " 12  "},
        {rirekiColumnNo(100), "100  "},    {rirekiColumnNo(123), "123  "},
        {rirekiColumnNo(1000), "1000 "},   {rirekiColumnNo(123456), "12345"},
        {rirekiColumnJi(0), "   9 "},      {rirekiColumnJi(1), "  10 "},
        {rirekiColumnJi(14), "  23 "},     {rirekiColumnJi(91), "  100"},
        {rirekiColumnFun(0), ":00  "},     {rirekiColumnFun(5), ":05  "},
        {rirekiColumnFun(10), ":10  "},    {rirekiColumnFun(59), ":59  "},
        {rirekiColumnKaiten(1), "    1"},  {rirekiColumnKaiten(9), "    9"},
        {rirekiColumnKaiten(10), "   10"}, {rirekiColumnKaiten(999), "  999"},
        {rirekiColumnKaiten(1000), " 1000"}, {rirekiColumnKaiten(9999), " 9999"},
        {rirekiColumnKaiten(12345), " 1234"},
        {rirekiColumnDigital(1), "　Ｆ   "}, {rirekiColumnDigital(2), "　１   "},
        {rirekiColumnDigital(3), "　２   "}, {rirekiColumnDigital(4), "　３   "},
        {rirekiColumnDigital(9), "　３   "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want);
        // charCount counts characters, not bytes, so the full-width digital columns also measure
        // 5.
        EXPECT_EQ(charCount(c.got), 5u) << c.got;
    }
}

TEST(RirekiLineTest, LineJoinsTheFiveColumnsInto25Characters) {
    const std::array<std::string, 5> columns = {rirekiColumnNo(1), rirekiColumnJi(0),
                                                rirekiColumnFun(0), rirekiColumnKaiten(1),
                                                rirekiColumnDigital(1)};
    const std::string line = rirekiLine(columns);
    EXPECT_EQ(line, "  1     9 :00      1　Ｆ   ");
    EXPECT_EQ(charCount(line), 25u);
}

TEST(RirekiLineTest, ClockPartsAreWholeHoursAndMinutesOfTheSeconds) {
    struct Case { float byou, ji, fun; };
    // Both parts are floored. 59.9 seconds is still minute 0, and 22660 seconds is 6 hours 17
    // minutes 40 seconds, giving 6 and 17.
    const Case cases[] = {{0, 0, 0}, {59.9f, 0, 0}, {300, 0, 5},   {3599, 0, 59},
                          {3600, 1, 0}, {3725, 1, 2}, {36000, 10, 0}, {22660, 6, 17}};
    for (const Case& c : cases) {
        DayState d;
        d.keikabyou = c.byou;
        Keika_Jikan(d);
        EXPECT_EQ(d.keikaji, c.ji) << c.byou;
        EXPECT_EQ(d.keikafun, c.fun) << c.byou;
    }
}

TEST(BookingTextTest, FastTextsMatchTheCommonFormatters) {
    // The values cover signed zero, halves where rounding can differ, thousands separators,
    // 16777216 (past which floats skip integers) and magnitudes beyond 32-bit integers.
    const float values[] = {0.0f,      -0.0f,     0.4f,      0.5f,      -0.5f,    1.5f,
                            2.5f,      -1.5f,     999,       1000,      -1000,    2300,
                            12345,     -1500,     100000,    999999.5f, 1234567,  9999999,
                            10000000,  -10000000, 123.25f,   5.42f,     1e20f,    -3e9f,
                            16777216,  2147483648.0f};
    for (float v : values) {
        std::string a = "previous text";
        setPanelNumber(a, v);
        EXPECT_EQ(a, formatNumber(v)) << v;
        std::string b;
        setPlainNumber(b, v);
        EXPECT_EQ(b, numberPlain(v)) << v;
    }
}

TEST(BookingTextTest, MemoLeavesOnlyAnUnchangedTextAlone) {
    TextMemo memo;
    std::string box = "previous";
    setPanelNumber(box, 1234, memo);
    EXPECT_EQ(box, "1,234");
    // The memo skips a write only while the box still holds the remembered text, so a box changed
    // by another writer is written again.
    box = "x"; // another writer, such as Reset or a test
    setPanelNumber(box, 1234, memo);
    EXPECT_EQ(box, "1,234");
    std::string other = "0";
    setPanelNumber(other, 1234, memo); // a memo serves any box
    EXPECT_EQ(other, "1,234");
    setPanelNumber(box, -1234, memo);
    EXPECT_EQ(box, "-1,234");
    // The same value twice, then 3: each write must still land even though the memo cannot hold
    // the long text.
    for (float v : {-1e12f, -1e12f, 3.0f}) { // a text too long to remember
        setPanelNumber(box, v, memo);
        EXPECT_EQ(box, formatNumber(v));
    }
    TextMemo plain;
    std::string day = "9";
    // After the nine-digit text replaces 12, writing 12 again must restore it.
    for (float v : {12.0f, 12.0f, 123456789.0f, 12.0f}) {
        setPlainNumber(day, v, plain);
        EXPECT_EQ(day, numberPlain(v));
    }
}

} // namespace
