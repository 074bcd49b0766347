/*
 * Tests the day end and the cumulative panel. Day_End books the closing record, adds the day to
 * the running totals and the thirty-day balance slots, redraws the live graph, rebuilds the
 * history chooser and clears the day for the next one. Ruikei_Hyouji formats the totals into the
 * twelve panel texts. Each test builds a fresh ModelFixture, sets the day's fields by hand and
 * checks the results field by field.
 */
#include <gtest/gtest.h>

#include "history_fixture.h"
#include "play/day_end.h"

namespace {

// A day that ran past its ten hours in a probability-change run, with held
// balls, five jackpots and the last one 350 spins ago.
void preparePlayedDay(ModelFixture& f) {
    DayState& d = f.m.s.day;
    d.nissuu = 1;
    d.keikabyou = 36005.2f;
    d.soukaitensuu = 3000;
    d.kaitensuu = 2800;
    d.atarisuu = 5;
    d.hatuatarisuu = 2;
    d.hamarisuu = 100;
    d.maxhamari = 700;
    d.renchansuu = 3;
    d.maxrenchansuu = 3;
    // The last jackpot came at spin 2650 of soukaitensuu 3000, so the closing record shows 3000 -
    // 2650 = 350 spins since it.
    d.atarikaiten = {40, 2650};
    d.mochidamasuu = 3000;
    d.kankingaku = 15000;
    d.sisyutu = 19980;
    d.soukankingaku = 21800;
    d.sisyutugaku = 20000;
    d.syuusi = 1800;
    d.kakuhenflag = d.kakuhenzumi = d.luckyflag = 1;
    d.rirekikoumoku = {"  5  ", "  18 ", ":40  ", "   40", "　２   "};
    f.m.s.spin.kakuhennokori = 2;
    auto& p = f.m.s.controls.panels;
    for (int i = 0; i < 5; ++i) p.rireki.add("line");
    p.fudaVisible = {true, true};
    p.imgdorubakoVisible[1] = p.imgdorubakoVisible[2] = true;
    p.hyouji.fill("today");
    p.jikan = {"1", "19", "0"};
    p.ComboRirekiText = "   3";
}

} // namespace

TEST(DayEnd, ClosesADayThatRanOutOfTime) {
    ModelFixture f;
    preparePlayedDay(f);
    Day_End(f.m);
    const DayState& d = f.m.s.day;
    const TotalsState& t = f.m.s.totals;
    const auto& p = f.m.s.controls.panels;

    const RirekiRecord& closing = f.m.s.rireki.slot(1);
    EXPECT_EQ(closing.nichi, 1);
    EXPECT_FLOAT_EQ(closing.byou, 36005.2f);
    EXPECT_EQ(closing.jitensyuusi, 1800);
    // 36,005.2 seconds close at 19:00, and the totals get 100 tenths of an hour, the ten hours of
    // play without the few seconds over.
    EXPECT_EQ(closing.naiyou, "END  19 :00    350       ");

    EXPECT_EQ(t.rnobejikanTenths, 100);
    EXPECT_EQ(t.nichibetusyuusi[1], 1800);
    EXPECT_EQ(t.nichibetusyuusi[0], 0);
    EXPECT_EQ(d.nissuu, 2);
    EXPECT_EQ(t.rkaitensuu, 2800);
    EXPECT_EQ(t.ratarisuu, 5);
    EXPECT_EQ(t.rhatuatarisuu, 2);
    EXPECT_EQ(t.rmaxhamari, 700);
    EXPECT_EQ(t.rmaxrenchansuu, 3);
    EXPECT_EQ(t.rkankingaku, 21800);
    EXPECT_EQ(t.rsisyutugaku, 20000);
    EXPECT_EQ(t.rsyuusi, 1800);
    EXPECT_EQ(t.rmaxsyuusi, 1800);

    // Hours are 100 tenths = 10; spins per first jackpot are 2800 / 2 = 1,400; the result per hour
    // is 1800 / 10 = 180; the last text is the best day so far, 1,800.
    const std::array<std::string, 12> panel = {"10",     "2,800",  "5",     "2",
                                               "1,400",  "700",    "3",     "21,800",
                                               "20,000", "1,800",  "180",   "1,800"};
    EXPECT_EQ(p.rhyouji, panel);
    EXPECT_EQ(p.rhyouji10Color, colors::Blue);

    // The day is cleared for the next one; the clock columns stay.
    EXPECT_TRUE(p.rireki.lines.empty());
    for (float v : {d.keikabyou, d.mochidamasuu, d.soukaitensuu, d.kaitensuu, d.atarisuu,
                    d.hatuatarisuu, d.hamarisuu, d.maxhamari, d.renchansuu, d.maxrenchansuu,
                    d.kankingaku, d.sisyutu, d.syuusi, d.atarikaiten[0], d.atarikaiten[1]})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(d.kakuhenflag + d.kakuhenzumi + d.luckyflag, 0);
    EXPECT_EQ(d.keikaji, 10);
    EXPECT_EQ(d.soukankingaku, 21800);
    EXPECT_EQ(d.sisyutugaku, 20000);
    EXPECT_EQ(d.rirekikoumoku[0], "  5  ");
    EXPECT_EQ(f.m.s.spin.kakuhennokori, 2);

    EXPECT_EQ(p.fudaVisible, (std::array<bool, 2>{false, false}));
    for (int i = 1; i <= 40; ++i) EXPECT_FALSE(p.imgdorubakoVisible[i]);
    // Today's panel and the clock go on showing the finished day.
    EXPECT_EQ(p.hyouji[0], "today");
    EXPECT_EQ(p.jikan[1], "19");

    // The live graph: wiped, one red segment to the finished day's balance.
    ASSERT_EQ(p.picgraph1.ops.size(), 3u);
    EXPECT_EQ(p.picgraph1.ops[2].color, colors::Red);
    // Yen map to 1500 - yen × 1500 / 100,000 twips, so 1,800 yen lie 27 twips above the zero line
    // at 1500; the op is in pixels, divided by 15.
    EXPECT_NEAR(p.picgraph1.ops[2].y2, (1500 - 27) / 15.0f, 1e-3);
    // The pens are reset for day 2: graphnichi is its slot and the pen starts at the left end of
    // the zero line.
    EXPECT_EQ(f.m.s.pens.graphnichi, 2);
    EXPECT_FLOAT_EQ(f.m.s.pens.graphx1, 0);
    EXPECT_FLOAT_EQ(f.m.s.pens.graphy1, 1500);

    EXPECT_EQ(p.ComboRireki.lines, std::vector<std::string>{"      1 "});
    EXPECT_EQ(p.ComboRirekiText, "");
    EXPECT_TRUE(f.boxes.shown.empty());
}

TEST(DayEnd, ClosesADayGivenUpAtTheEndOfACycle) {
    ModelFixture f;
    f.zentei.eigyo = 2;
    DayState& d = f.m.s.day;
    TotalsState& t = f.m.s.totals;
    t.rnobejikanTenths = 100;
    t.rkankingaku = 5000;
    t.rsisyutugaku = 10000;
    t.rsyuusi = -5000;
    d.nissuu = 30;
    d.keikabyou = 22660;
    d.soukaitensuu = d.kaitensuu = 2460;
    d.maxhamari = d.hamarisuu = 2460;
    d.sisyutu = 123456;
    d.sisyutugaku = 123500;
    d.syuusi = -123500;
    Day_End(f.m);

    // 22,660 seconds are 6 h 17 min 40 s, so the clock reads 15:17; with no jackpot all 2460 spins
    // count.
    EXPECT_EQ(f.m.s.rireki.slot(1).naiyou, "END  15 :17   2460       ");
    // The same time adds 63 tenths to the 100 already booked.
    EXPECT_EQ(t.rnobejikanTenths, 163);
    // -123,500 is held to -100,000 in the balance slots; day 30 fills slot 30 and also slot 0.
    EXPECT_EQ(t.nichibetusyuusi[30], -100000);
    EXPECT_EQ(t.nichibetusyuusi[0], -100000);
    EXPECT_EQ(t.rsyuusi, -128500);
    EXPECT_EQ(t.rmaxsyuusi, 0); // no day has closed above 0
    const auto& p = f.m.s.controls.panels;
    EXPECT_EQ(p.rhyouji[9], "-128,500");
    // -128,500 yen over 16.3 hours are -7,883.4, shown as -7,883.
    EXPECT_EQ(p.rhyouji[10], "-7,883");
    EXPECT_EQ(p.rhyouji[11], "0");
    EXPECT_EQ(p.rhyouji[4], "0"); // no first jackpot yet
    EXPECT_EQ(p.rhyouji10Color, colors::Red);
    EXPECT_EQ(p.fudaVisible, (std::array<bool, 2>{true, false}));
    // The new day 31 opens the next cycle: no red segment.
    EXPECT_EQ(d.nissuu, 31);
    EXPECT_EQ(f.m.s.pens.graphnichi, 1);
    EXPECT_EQ(p.picgraph1.ops.size(), 2u);
}

TEST(DayEnd, SlotsOfTheThirtyDayCycle) {
    struct Case { float day, syuusi; int slot; float slot0; };
    // Multiples of 30 fill slot 30 and copy the held balance into slot 0; other days take day mod
    // 30. So 32,767 = 30 × 1092 + 7 lands in slot 7, and 32,790 = 30 × 1093 in slot 30.
    const Case cases[] = {
        {1, 500, 1, 0},          {29, -100, 29, 0},     {30, 150000, 30, 100000},
        {31, -300, 1, 0},        {60, -2000, 30, -2000}, {32767, 42, 7, 0},
        {32790, 7, 30, 7},
    };
    for (const auto& c : cases) {
        ModelFixture f;
        f.m.s.day.nissuu = c.day;
        f.m.s.day.syuusi = c.syuusi;
        Day_End(f.m);
        const auto& slots = f.m.s.totals.nichibetusyuusi;
        const float limited = std::max(-100000.0f, std::min(100000.0f, c.syuusi));
        EXPECT_EQ(slots[c.slot], limited) << c.day;
        EXPECT_EQ(slots[0], c.slot0) << c.day;
        // graphnichi is the slot of the next day, which after slot 30 is slot 1.
        EXPECT_EQ(f.m.s.pens.graphnichi, c.slot % 30 + 1) << c.day;
        EXPECT_EQ(f.m.s.controls.panels.ComboRireki.lines.size(), 1u) << c.day;
        EXPECT_TRUE(f.boxes.shown.empty()) << c.day;
    }
}

TEST(DayEnd, TwoTenHourDaysAddUp) {
    ModelFixture f;
    f.m.s.day.nissuu = 1;
    for (int day = 0; day < 2; ++day) {
        f.m.s.day.keikabyou = 36000;
        f.m.s.day.soukaitensuu = 12;
        Day_End(f.m);
    }
    // Two days of 36,000 seconds add 2 × 100 tenths, shown as 20 hours.
    EXPECT_EQ(f.m.s.controls.panels.rhyouji[0], "20");
    // The second call closes day 2, since the first advanced nissuu; its record follows in slot 2.
    EXPECT_EQ(f.m.s.rireki.slot(2).nichi, 2);
    EXPECT_EQ(f.m.s.rireki.slot(2).naiyou, "END  19 :00     12       ");
    EXPECT_EQ(f.m.s.controls.panels.ComboRireki.lines,
              (std::vector<std::string>{"      1 ", "      2 "}));
}

TEST(CumulativePanel, GuardedQuotientsAndTheSignOfTheHourlyResult) {
    struct Case {
        double kaiten, hatu, syuusi;
        double jikanTenths;
        const char* q4;
        const char* q10;
    };
    // Spins per first jackpot: 3315 / 10 = 331.5 shows as 332, and no first jackpot shows 0.
    // Result per hour: -12,300 over 20 hours is -615, zero tenths show 0, and 1,000 over half an
    // hour is 2,000.
    const Case cases[] = {
        {3315, 10, 0, 200, "332", "0"},
        {0, 0, -12300, 200, "0", "-615"},
        {100, 0, 5000, 0, "0", "0"},
        {1000, 3, 1000, 5, "333", "2,000"},
    };
    for (const auto& c : cases) {
        ModelFixture f;
        TotalsState& t = f.m.s.totals;
        t.rkaitensuu = c.kaiten;
        t.rhatuatarisuu = c.hatu;
        t.rsyuusi = c.syuusi;
        t.rnobejikanTenths = c.jikanTenths;
        Ruikei_Hyouji(f.m);
        EXPECT_EQ(f.m.s.controls.panels.rhyouji[4], c.q4);
        EXPECT_EQ(f.m.s.controls.panels.rhyouji[10], c.q10);
    }
}

// Hours of 1.6, 11.2 and 17.6 are not exact in binary; the hourly result of
// a balance that lies exactly half-way between two yen rounds up all the same.
TEST(CumulativePanel, AnHourlyResultExactlyHalfWayRoundsUp) {
    struct Case {
        double syuusi;
        double jikanTenths;
        const char* q10;
    };
    // 1,100 / 17.6 = 62.5 gives 63, and -45,500 / 11.2 = -4,062.5 gives -4,062: halves go up
    // toward plus, for negative results too.
    const Case cases[] = {
        {1100, 176, "63"},      {34100, 176, "1,938"}, {100, 16, "63"},
        {-45500, 112, "-4,062"}, {-700, 112, "-62"},   {-100, 16, "-62"},
    };
    for (const auto& c : cases) {
        ModelFixture f;
        f.m.s.totals.rsyuusi = c.syuusi;
        f.m.s.totals.rnobejikanTenths = c.jikanTenths;
        Ruikei_Hyouji(f.m);
        EXPECT_EQ(f.m.s.controls.panels.rhyouji[10], c.q10)
            << c.syuusi << " yen over " << c.jikanTenths << " tenths";
    }
}

TEST(CumulativePanel, ShowAndHideSetTheMenusAndTheColour) {
    for (float rsyuusi : {-1.0f, 0.0f}) {
        ModelFixture f;
        auto& p = f.m.s.controls.panels;
        auto& menus = f.m.s.controls.menus;
        f.m.s.totals.rsyuusi = rsyuusi;
        p.rhyouji.fill("kept");
        f.m.c2_Show();
        EXPECT_TRUE(p.picruikeiVisible);
        EXPECT_FALSE(menus.c2);
        EXPECT_TRUE(menus.c3);
        EXPECT_EQ(p.rhyouji10Color, rsyuusi < 0 ? colors::Red : colors::Blue);
        // Showing the panel sets only visibility, menus and colour; the texts stay as they were.
        EXPECT_EQ(p.rhyouji[0], "kept");
        f.m.c3_Hide();
        EXPECT_FALSE(p.picruikeiVisible);
        EXPECT_TRUE(menus.c2);
        EXPECT_FALSE(menus.c3);
    }
}

TEST(DayEnd, BookingsPastDay32767GoOnClosingDays) {
    ModelFixture f;
    f.random.setFallback(0.5f);
    f.m.a3_Start();
    f.m.s.day.nissuu = 32767;
    for (int day = 0; day < 3; ++day) {
        f.m.s.day.keikabyou = 35999; // the next miss runs past ten hours
        // Reel state Joutai_Kakutei with no jackpot flag makes the timer finish a miss, which
        // carries the day past ten hours and closes it; the reel then goes back to Joutai_Taiki.
        f.m.s.spin.digijoutai[1] = Joutai_Kakutei;
        f.m.s.spin.oatariflag = 0;
        f.m.Timer3_Timer(day);
        EXPECT_EQ(f.m.s.spin.digijoutai[1], Joutai_Taiki);
    }
    EXPECT_TRUE(f.boxes.shown.empty());
    // Three closes from day 32,767 take nissuu past the 16-bit limit to 32,770 without an error
    // box.
    EXPECT_EQ(f.m.s.day.nissuu, 32770);
    EXPECT_EQ(f.m.s.controls.panels.ComboRireki.lines,
              (std::vector<std::string>{"   32767", "   32768", "   32769"}));
    f.m.s.controls.panels.ComboRirekiText = "   32768";
    f.m.Command_Disp_Click();
    ASSERT_EQ(f.m.s.controls.panels.rireki2.lines.size(), 1u);
    EXPECT_EQ(f.m.s.controls.panels.rireki2.lines[0].substr(0, 3), "END");
}

TEST(DayEnd, TotalsStayExactOverThousandsOfDays) {
    // Sums far beyond the 16,777,216 up to which a single-precision real
    // counts in ones; days of 10.1 hours end on a half hour after an odd
    // number of them.
    ModelFixture f;
    DayState& d = f.m.s.day;
    d.nissuu = 1;
    // 3005 days of 36,360 seconds are 303,505 tenths, so the hours are 30,350.5, shown rounded up
    // as 30,351.
    for (int day = 0; day < 3005; ++day) {
        d.keikabyou = 36360;
        d.soukaitensuu = d.kaitensuu = 7777;
        d.atarisuu = 13;
        d.hatuatarisuu = 5;
        d.soukankingaku = 37400;
        d.sisyutugaku = 29900;
        d.syuusi = 7500;
        Day_End(f.m);
    }
    // The other texts are 7777, 13 and 5 times 3005 spins, jackpots and first jackpots, and
    // 23,369,885 / 15,025 ≈ 1,555.4 spins each. No dry spell or run is booked. The money sums are
    // 37,400, 29,900 and 7,500 times 3005, with 22,537,500 / 30,350.5 ≈ 742.6 yen per hour and a
    // best day of 7,500.
    const std::array<std::string, 12> panel = {
        "30,351", "23,369,885", "39,065",     "15,025",     "1,555", "0",
        "0",      "112,387,000", "89,849,500", "22,537,500", "743",   "7,500"};
    EXPECT_EQ(f.m.s.controls.panels.rhyouji, panel);
}
