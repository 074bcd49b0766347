/*
 * Tests the history table and the history view. rireki_count books records into the ring of
 * kRirekiSlots slots, and Combo_Touroku lists each day the ring holds in the chooser.
 * Command_Disp_Click lists and redraws the day named in the chooser's text. e2_Show and e3_Hide
 * open and close the view, and Day_End rebuilds the chooser while the view is open.
 */
#include <gtest/gtest.h>

#include "core/text.h"
#include "history_fixture.h"
#include "play/day_end.h"
#include "play/history_items.h"

namespace {

// The text of an emptied slot.
const std::string kBlank25(25, ' ');

// Fills the whole table in order: `perDay` records for each day from 1 on.
void fillTable(ModelFixture& f, int perDay) {
    // n / perDay + 1 gives perDay records to each day; with 4 per day the 10,000 slots hold days 1
    // to 2500.
    for (int n = 0; n < kRirekiSlots; ++n)
        f.record(static_cast<float>(n / perDay + 1), 100, 0, "x");
}

} // namespace

TEST(RirekiCount, StoresJackpotAndClosingRecords) {
    ModelFixture f;
    DayState& d = f.m.s.day;
    d.nissuu = 3;
    d.keikabyou = 3725;
    d.syuusi = -1500;
    d.rirekikoumoku = {"  1  ", "  10 ", ":02  ", "    1", "　Ｆ   "};
    // Flag 0 joins the five columns. Flag 1 puts END in place of the first column, keeps the
    // middle three and pads the rest with blanks.
    rireki_count(f.m, 0);
    d.keikabyou = 36009;
    d.syuusi = 2000;
    d.rirekikoumoku[1] = "  19 ";
    d.rirekikoumoku[2] = ":00  ";
    d.rirekikoumoku[3] = "  812";
    rireki_count(f.m, 1);

    const RirekiTable& t = f.m.s.rireki;
    EXPECT_EQ(t.RirekiKensuu, 2);
    const RirekiRecord& jackpot = t.slot(1);
    EXPECT_EQ(jackpot.nichi, 3);
    EXPECT_EQ(jackpot.byou, 3725);
    EXPECT_EQ(jackpot.jitensyuusi, -1500);
    EXPECT_EQ(jackpot.naiyou, "  1    10 :02      1　Ｆ   ");
    // The full-width characters count once each, so five 5-character columns make 25.
    EXPECT_EQ(charCount(jackpot.naiyou), 25u);
    const RirekiRecord& closing = t.slot(2);
    EXPECT_EQ(closing.byou, 36009);
    EXPECT_EQ(closing.jitensyuusi, 2000);
    EXPECT_EQ(closing.naiyou, "END  19 :00    812       ");
    EXPECT_TRUE(f.boxes.shown.empty());
}

TEST(RirekiCount, WrapsAtThe10001stRecord) {
    ModelFixture f;
    fillTable(f, 4); // days 1..2500, four records each
    RirekiTable& t = f.m.s.rireki;
    EXPECT_EQ(t.RirekiKensuu, 10000);
    EXPECT_EQ(t.RirekiLoop, 0);
    EXPECT_EQ(t.slot(kRirekiSlots).nichi, 2500);

    // The 10,001st record goes to slot 1 again and counts the wrap in RirekiLoop.
    f.record(2501, 50, 700, "new");
    EXPECT_EQ(t.RirekiLoop, 1);
    EXPECT_EQ(t.RirekiKensuu, 1);
    EXPECT_EQ(t.slot(1).nichi, 2501); // replaces the first record of day 1
    EXPECT_EQ(t.slot(1).jitensyuusi, 700);
    EXPECT_EQ(t.slot(2).nichi, 1);     // day 1 keeps its other records
    // Day 2500's four records had filled slots 9997 to 10,000.
    for (int n = 9997; n <= kRirekiSlots; ++n) {
        EXPECT_EQ(t.slot(n).nichi, 0) << n; // day 2500 is gone everywhere
        EXPECT_EQ(t.slot(n).naiyou, kBlank25);
    }
    EXPECT_EQ(t.slot(9996).nichi, 2499);

    Combo_Touroku(f.m);
    const auto& items = f.m.s.controls.panels.ComboRireki.lines;
    // 2500 days are listed: 2501 from slot 1, then days 1 to 2499 in slot order.
    ASSERT_EQ(items.size(), 2500u);
    EXPECT_EQ(items.front(), "   2501 ");
    EXPECT_EQ(items[1], "      1 ");
    EXPECT_EQ(items.back(), "   2499 ");

    // The wrap stays recorded; the next record goes on to slot 2.
    f.record(2501, 60, 800, "next");
    EXPECT_EQ(t.RirekiKensuu, 2);
    EXPECT_EQ(t.RirekiLoop, 1);
}

TEST(RirekiCount, TrapsAndReportsItsOwnFailure) {
    ModelFixture f;
    // RirekiKensuu -3 makes the next slot -2, outside the table.
    f.m.s.rireki.RirekiKensuu = -3; // no slot -2
    f.m.s.day.nissuu = 1;
    EXPECT_NO_THROW(rireki_count(f.m, 0));
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].title, "エラー");
    // rfind from position 0 checks that the text starts with this prefix.
    EXPECT_EQ(f.boxes.shown[0].text.rfind("エラー番号  9", 0), 0u);
}

TEST(ComboTouroku, ItemsAreEightCharacters) {
    // Days of up to four digits are right-aligned in seven characters plus a trailing blank;
    // longer ones fill all eight characters without it.
    const std::pair<float, const char*> cases[] = {
        {7, "      7 "},   {10, "     10 "},  {999, "    999 "}, {1000, "   1000 "},
        {9999, "   9999 "}, {10000, "   10000"}, {32768, "   32768"}, {99999, "   99999"},
        {100000, "  100000"}, {1234567, " 1234567"}};
    for (const auto& [day, item] : cases) EXPECT_EQ(Combo_Item(day), item) << day;
}

TEST(ComboTouroku, ListsEachRecordedDayOnceInSlotOrder) {
    ModelFixture f;
    f.record(7, 10, 0, "a");
    f.record(7, 20, 0, "b");
    // The next record goes to slot 6, so slots 3 to 5 stay empty between day 7's records.
    f.m.s.rireki.RirekiKensuu = 5; // empty slots between a day's records
    f.record(7, 30, 0, "END");
    f.record(10000, 10, 0, "c");
    f.record(40000, 10, 0, "d"); // past the 16-bit range
    auto& p = f.m.s.controls.panels;
    p.ComboRirekiText = "   7";
    Combo_Touroku(f.m);
    EXPECT_EQ(p.ComboRireki.lines, (std::vector<std::string>{"      7 ", "   10000", "   40000"}));
    EXPECT_EQ(p.ComboRirekiText, "");
    EXPECT_TRUE(f.boxes.shown.empty());
}

TEST(HistoryView, ShowAndHideSetTheMenusAndPanels) {
    ModelFixture f;
    auto& p = f.m.s.controls.panels;
    auto& menus = f.m.s.controls.menus;
    f.record(1, 100, 0, "x");
    p.rireki2.add("old line");
    p.picgraph2.ops.push_back({});

    f.m.e2_Show();
    EXPECT_TRUE(p.PicRireki2Visible);
    EXPECT_TRUE(p.picgraph2.visible);
    EXPECT_FALSE(menus.e2);
    EXPECT_TRUE(menus.e3);
    // Showing the view wipes the history picture, removing the op put there above.
    EXPECT_EQ(p.picgraph2.ops.size(), 2u); // only the wipe and the zero line
    EXPECT_EQ(p.picgraph2.clears, 1u);
    EXPECT_EQ(p.ComboRireki.lines, std::vector<std::string>{"      1 "});
    EXPECT_EQ(p.ComboRirekiText, "");
    EXPECT_EQ(p.rireki2.lines.size(), 1u); // the list keeps its lines

    f.m.e3_Hide();
    EXPECT_FALSE(p.PicRireki2Visible);
    EXPECT_FALSE(p.picgraph2.visible);
    EXPECT_TRUE(menus.e2);
    EXPECT_FALSE(menus.e3);
    EXPECT_TRUE(p.ComboRireki.lines.empty());
    EXPECT_EQ(p.ComboRirekiText, "");
    EXPECT_TRUE(p.rireki2.lines.empty());
    EXPECT_EQ(p.picgraph2.ops.size(), 2u); // the drawing is kept while hidden
}

TEST(CommandDisp, WithoutAChosenDayAsksForOne) {
    // Blank, non-numeric and zero texts name no day.
    for (const char* text : {"", "   ", "abc", "0", " 0.0"}) {
        ModelFixture f;
        auto& p = f.m.s.controls.panels;
        f.record(1, 100, 0, "x");
        p.rireki2.add("old");
        p.picgraph2.ops.push_back({});
        p.ComboRirekiText = text;
        f.m.Command_Disp_Click();
        ASSERT_EQ(f.boxes.shown.size(), 1u) << text;
        const auto& box = f.boxes.shown[0];
        EXPECT_EQ(box.text, "調査日を選択してから実行して下さい");
        EXPECT_EQ(box.title, "調査日未選択エラー");
        EXPECT_EQ(box.buttons, MbButtons::Ok);
        EXPECT_EQ(box.icon, MbIcon::None);
        EXPECT_TRUE(p.rireki2.lines.empty());
        EXPECT_EQ(p.picgraph2.ops.size(), 1u); // the drawing stays
    }
}

TEST(CommandDisp, ListsAndRedrawsTheChosenDay) {
    ModelFixture f;
    f.record(1, 5000, 0, "day 1");
    f.record(2, 3600, 0, "  1     9 :00      1　１   ");
    f.record(2, 21600, -40000, "END  19 :00    812");
    f.record(3, 100, 0, "day 3");
    auto& p = f.m.s.controls.panels;
    f.m.e2_Show();
    // A pen left elsewhere does not matter: the redraw starts on the zero line at 9:00.
    f.m.s.pens.rgraphx1 = 999;

    // The padded chooser item and a bare number choose the same day.
    for (const char* text : {"      2 ", "2"}) {
        p.ComboRirekiText = text;
        f.m.Command_Disp_Click();
        EXPECT_TRUE(f.boxes.shown.empty());
        ASSERT_EQ(p.rireki2.lines.size(), 2u) << text;
        EXPECT_EQ(p.rireki2.lines[0], "  1     9 :00      1　１   ");
        EXPECT_EQ(p.rireki2.lines[1], "END  19 :00    812       ");
        ASSERT_EQ(p.picgraph2.ops.size(), 4u);
        const GraphOp& first = p.picgraph2.ops[2];
        EXPECT_FLOAT_EQ(first.x1, 0); // from 9:00 on the zero line
        EXPECT_FLOAT_EQ(first.y1, 100);
        // The first record, at 3600 seconds and 0 yen, ends the first segment; the closing one, at
        // 21,600 seconds and -40,000 yen, ends at 208, 140 pixels.
        EXPECT_NEAR(first.x2, 5200.0f / 36000 * 3600 / 15, 1e-3);
        EXPECT_NEAR(p.picgraph2.ops[3].x2, 208, 1e-3);
        EXPECT_NEAR(p.picgraph2.ops[3].y2, 140, 1e-3);
    }
}

TEST(CommandDisp, ANumberThatIsNoRecordedDayFindsNothing) {
    // Unlike the texts that ask for a day, these are numbers that match no recorded day, so no box
    // is shown and nothing is listed or drawn.
    for (const char* text : {"2.5", "-1", "9", "99999999999999999999999999999999999999999999"}) {
        ModelFixture f;
        f.record(1, 100, 0, "x");
        f.record(2, 100, 0, "y");
        f.record(3, 100, 0, "z");
        auto& p = f.m.s.controls.panels;
        p.picgraph2.ops.push_back({});
        p.ComboRirekiText = text;
        f.m.Command_Disp_Click();
        EXPECT_TRUE(f.boxes.shown.empty()) << text;
        EXPECT_TRUE(p.rireki2.lines.empty()) << text;
        EXPECT_EQ(p.picgraph2.ops.size(), 1u) << text;
    }
}

TEST(CommandDisp, AfterAWrapFindsADayBehindALaterOne) {
    ModelFixture f;
    fillTable(f, 4);
    f.record(2501, 50, 0, "new");
    auto& p = f.m.s.controls.panels;
    p.ComboRirekiText = "1";
    f.m.Command_Disp_Click();
    // Day 1's first record was overwritten by day 2501, leaving three.
    EXPECT_EQ(p.rireki2.lines.size(), 3u); // day 1 lost its first record
    p.ComboRirekiText = "2501";
    f.m.Command_Disp_Click();
    // Day 2501 sits in slot 1, ahead of the days it follows, and after a wrap the search still
    // finds it.
    EXPECT_EQ(p.rireki2.lines.size(), 1u);
}

TEST(CommandDisp, BeforeAWrapStopsAtTheFirstLaterDay) {
    ModelFixture f;
    f.record(2, 100, 0, "a");
    f.record(3, 100, 0, "b");
    f.record(2, 200, 0, "out of order");
    auto& p = f.m.s.controls.panels;
    p.ComboRirekiText = "2";
    f.m.Command_Disp_Click();
    // With no wrap the search for day 2 stops at day 3 and misses the later record of day 2.
    EXPECT_EQ(p.rireki2.lines.size(), 1u);
    f.m.s.rireki.RirekiLoop = 1;
    f.m.Command_Disp_Click();
    // Once RirekiLoop marks a wrap the whole table is searched, and both records are found.
    EXPECT_EQ(p.rireki2.lines.size(), 2u);
}

TEST(HistoryView, ADayEndWhileTheViewIsOpenKeepsTheShownDay) {
    ModelFixture f;
    auto& p = f.m.s.controls.panels;
    f.m.e2_Show();
    EXPECT_TRUE(p.ComboRireki.lines.empty()); // an empty table offers no day

    // Day 1 ends without a jackpot: its closing record alone.
    DayState& d = f.m.s.day;
    d.nissuu = 1;
    d.keikabyou = 36000;
    d.soukaitensuu = d.kaitensuu = 1200;
    d.syuusi = -40000;
    Day_End(f.m);
    EXPECT_EQ(p.ComboRireki.lines, std::vector<std::string>{"      1 "});

    // Day 2 in progress: one jackpot so far, no closing line.
    f.record(2, 3600, 500, "  1     9 :48     10　Ｆ   ");
    p.ComboRirekiText = "      1 ";
    f.m.Command_Disp_Click();
    ASSERT_EQ(p.rireki2.lines.size(), 1u);
    // Day 1 closed with no jackpot, so all 1200 spins count since the last one.
    EXPECT_EQ(p.rireki2.lines[0], "END  19 :00   1200       ");
    ASSERT_EQ(p.picgraph2.ops.size(), 3u); // one segment from 9:00 on the zero line
    EXPECT_FLOAT_EQ(p.picgraph2.ops[2].x1, 0);
    EXPECT_FLOAT_EQ(p.picgraph2.ops[2].y1, 100);
    // One segment runs from 9:00 to the end of the ten hours, at -40,000 yen.
    EXPECT_NEAR(p.picgraph2.ops[2].x2, 5200.0f / 15, 1e-3);
    EXPECT_NEAR(p.picgraph2.ops[2].y2, 140, 1e-3);
    p.ComboRirekiText = "2";
    f.m.Command_Disp_Click();
    EXPECT_EQ(p.rireki2.lines, std::vector<std::string>{"  1     9 :48     10　Ｆ   "});

    // The day end rebuilds the chooser and empties its text; the shown
    // list and graph stay. The day just begun is not offered yet.
    const auto clears = p.picgraph2.clears;
    d.keikabyou = 36000;
    // This closes day 2, whose jackpot record the fixture booked.
    Day_End(f.m);
    EXPECT_EQ(p.ComboRireki.lines, (std::vector<std::string>{"      1 ", "      2 "}));
    EXPECT_EQ(p.ComboRirekiText, "");
    EXPECT_EQ(p.rireki2.lines.size(), 1u);
    // The day end does not wipe the history picture.
    EXPECT_EQ(p.picgraph2.clears, clears);
    EXPECT_EQ(p.picgraph2.ops.size(), 3u);
    EXPECT_TRUE(f.boxes.shown.empty());
}
