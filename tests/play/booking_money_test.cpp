/*
 * Books single spins from prepared days and checks the money, ball and time bookkeeping. This
 * covers cash or balls spent per spin, the rounded outlay and the balance, and what a jackpot
 * keeps or exchanges under each business form. It also covers the tags and ball boxes shown and
 * the lucky-time banner. playingTime, exchangeValue and Day_End_Due are also checked directly.
 * Each table row resets the day and sets every setting it varies, so rows do not leak into one
 * another.
 */
#include <gtest/gtest.h>

#include "booking_fixture.h"
#include "play/booking_rules.h"

namespace {

using BookingMoney = BookingFixture;

// One spin booked from the given day; the premises are the defaults but for
// kaiten, eigyo, timeservice and hakokisei. Seconds are the time added.
struct MoneyCase {
    const char* name;
    float kaiten;
    int16_t eigyo, timeservice, hakokisei, kakuhenflag, kind;
    float mochi, sisyutu, keikabyou;
    float wantMochi, wantSisyutu, wantKankingaku, wantSisyutugaku, wantSyuusi, wantSeconds;
};

TEST_F(BookingMoney, MoneyAndTimeOfOneSpin) {
    // At kaiten 30 a spin costs 33 yen or 8 balls (100 drops to 92), and 5 balls plus 12 yen cover
    // one spin. sisyutugaku rounds sisyutu to the nearest hundred, half up: 33 gives 0, 50 and 66
    // give 100, and 150 gives 200.
    const MoneyCase cases[] = {
        // name                        k    ei ts hk fl kd  mochi  sis  byou   mochi  sis   kan   gaku  syuusi  sec
        {"cash k30",                   30,   3, 1, 1, 0, 0,    0,    0,    0,     0,   33,    0,    0,     0,  9.2f},
        {"balls k30",                  30,   3, 1, 1, 0, 0,  100,    0,    0,    92,    0,    0,    0,   200,  9.2f},
        {"5 balls and 12 yen k30",     30,   3, 1, 1, 0, 0,    5,    0,    0,     0,   12,    0,    0,     0,  9.2f},
        {"cash k20",                   20,   3, 1, 1, 0, 0,    0,    0,    0,     0,   50,    0,  100,  -100, 11.45f},
        {"balls k20",                  20,   3, 1, 1, 0, 0,  100,    0,    0,    87,    0,    0,    0,   200, 11.45f},
        {"cash k1",                     1,   3, 1, 1, 0, 0,    0,    0,    0,     0, 1000,    0, 1000, -1000, 139.7f},
        {"balls k1",                    1,   3, 1, 1, 0, 0, 1000,    0,    0,   750,    0,    0,    0,  1700, 139.7f},
        {"balls k500",                500,   3, 1, 1, 0, 0,  100,    0,    0,    99,    0,    0,    0,   200,  5.42f},
        {"no ball above k500",        501,   3, 1, 1, 0, 0,  100,    0,    0,   100,    0,    0,    0,   200,  5.42f},
        {"cash k1000",               1000,   3, 1, 1, 0, 0,    0,    0,    0,     0,    1,    0,    0,     0,  5.42f},
        {"time k40",                   40,   3, 1, 1, 0, 0,    0,    0,    0,     0,   25,    0,    0,     0,  7.075f},
        {"time k50",                   50,   3, 1, 1, 0, 0,    0,    0,    0,     0,   20,    0,    0,     0,  5.42f},
        {"free miss, 66 yen -> 100",   30,   3, 1, 1, 1, 0,  100,   66,    0,   100,   66,    0,  100,   100,  5.42f},
        {"free miss, 33 yen -> 0",     30,   3, 1, 1, 1, 0,    0,   33,    0,     0,   33,    0,    0,     0,  5.42f},
        {"free miss, 150 yen -> 200",  30,   3, 1, 1, 1, 0,    0,  150,    0,     0,  150,    0,  200,  -200,  5.42f},
        {"2,300 balls exchanged",      30,   1, 1, 1, 0, 2,    0,    0,    0,     0,    0, 5200,    0,  5200, 309.2f},
        {"box limit keeps 10,000",     30,   2, 1, 3, 0, 2, 9000,    0,    0, 10000,    0, 3000,    0, 25700, 309.2f},
        {"no limit under hakokisei 1", 30,   2, 1, 1, 0, 2, 9000,    0,    0, 11300,    0,    0,    0, 25700, 309.2f},
        {"held in the lucky time",     30,   3, 2, 1, 0, 2,    0,    0,    0,  2300,    0,    0,    0,  5200, 309.2f},
        {"exchanged after it",         30,   3, 2, 1, 0, 2,    0,    0, 3400,     0,    0, 5200,    0,  5200, 309.2f},
    };
    for (const MoneyCase& c : cases) {
        d = DayState{};
        d.nissuu = 1;
        z.kaiten = c.kaiten;
        z.eigyo = c.eigyo;
        z.timeservice = c.timeservice;
        z.hakokisei = c.hakokisei;
        d.kakuhenflag = c.kakuhenflag;
        d.mochidamasuu = c.mochi;
        d.sisyutu = c.sisyutu;
        d.keikabyou = c.keikabyou;
        book(c.kind);
        EXPECT_EQ(d.mochidamasuu, c.wantMochi) << c.name;
        EXPECT_EQ(d.sisyutu, c.wantSisyutu) << c.name;
        EXPECT_EQ(d.kankingaku, c.wantKankingaku) << c.name;
        EXPECT_EQ(d.sisyutugaku, c.wantSisyutugaku) << c.name;
        EXPECT_EQ(d.syuusi, c.wantSyuusi) << c.name;
        // The held balls' exchange value must sit in soukankingaku on top of the cash exchanged.
        // For example, 11,300 balls at 2.27 is 25,651, rounded to 25,700, which is the balance of
        // the no-limit row.
        EXPECT_EQ(d.soukankingaku - d.kankingaku, exchangeValue(d.mochidamasuu, z.kankin)) << c.name;
        EXPECT_FLOAT_EQ(d.keikabyou - c.keikabyou, c.wantSeconds) << c.name;
    }
}

TEST(BookingRules, PlayingTimePerSpin) {
    // Only the shown points are fixed: 9.2 seconds at kaiten 30, 11.45 at 20, and 5.42 from kaiten
    // 50 up or whenever the first argument is 1.
    EXPECT_FLOAT_EQ(playingTime(0, 30), 9.2f);
    EXPECT_FLOAT_EQ(playingTime(0, 20), 11.45f);
    EXPECT_FLOAT_EQ(playingTime(0, 49), 297.0f / 49.0f * 0.9f + 0.1f);
    EXPECT_FLOAT_EQ(playingTime(0, 50), 5.42f);
    EXPECT_FLOAT_EQ(playingTime(0, 1000), 5.42f);
    EXPECT_FLOAT_EQ(playingTime(1, 1), 5.42f);
    // Balls times rate is rounded to the nearest hundred: 2,300 × 2.27 = 5,221 gives 5,200, and
    // 1,300 × 2.27 = 2,951 gives 3,000.
    EXPECT_FLOAT_EQ(exchangeValue(2300, 2.27f), 5200);
    EXPECT_FLOAT_EQ(exchangeValue(1300, 2.27f), 3000);
}

TEST(BookingRules, DayEndsOnlyPastThePlayHoursOrBelowTheGiveUpAmount) {
    struct Case { float keikabyou, syuusi, playjikan, giveup; bool due; };
    // Both limits are strict. Ten hours is 36,000 seconds, and only time past that ends the day. A
    // balance of exactly -30,000 does not end it, but -30,100 does. A play time of 0.1 hours ends
    // the day past 360 seconds.
    const Case cases[] = {
        {36000.0f, 0, 10, 30000, false},
        {36000.004f, 0, 10, 30000, true},
        {35999.0f, -30000, 10, 30000, false},
        {0, -30100, 10, 30000, true},
        {0, -9999900, 10, 9999999, false},
        {50400.0f, 0, 14, 30000, false},
        {50401.0f, 0, 14, 30000, true},
        {360.0f, 0, 0.1f, 30000, false},
        {360.01f, 0, 0.1f, 30000, true},
    };
    for (const Case& c : cases) {
        DayState d;
        d.keikabyou = c.keikabyou;
        d.syuusi = c.syuusi;
        ZenteiSettings z = ZenteiSettings::defaults();
        z.playjikan = c.playjikan;
        z.giveup = c.giveup;
        EXPECT_EQ(Day_End_Due(d, z), c.due) << c.keikabyou << " " << c.syuusi;
    }
}

// Under each business form, whether the held balls stay held at a jackpot
// and which tags hang. A held jackpot leaves 2,300 balls, an exchanged one
// 5,200 yen; boxes shown before are hidden when no ball is left.
struct FormCase {
    const char* name;
    int16_t eigyo, timeservice;
    float keikabyou;
    int16_t kakuhenflag, kakuhenzumi, luckyflag, kakuhennokori, kind;
    bool held;
    int16_t wantLucky;
    bool wantFuda0, wantFuda1;
};

TEST_F(BookingMoney, BusinessFormsAtAJackpot) {
    // The boundary rows start at 3,300 and 3,299 seconds; adding the jackpot's 300 gives the 3,600
    // and 3,599 of their names. Under form 3 the tags follow kakuhenzumi: before any run only
    // fuda(1) hangs in the lucky time, and after a run only fuda(0) hangs.
    const FormCase cases[] = {
        // name                          ei ts  byou  fl zumi lk nk kd  held  lucky f0     f1
        // (both tags hang before the jackpot; form 1 only ever moves fuda(1))
        {"1 lucky: held, lucky tag",      1, 2,    0, 0, 0,  0, 0, 2, true,  1, true,  true},
        {"1 after: exchanged",            1, 1,    0, 0, 0,  0, 0, 2, false, 0, true,  false},
        {"1 after: run opens, held",      1, 1,    0, 0, 0,  0, 2, 1, true,  1, true,  true},
        {"1 after: within the run",       1, 1,    0, 1, 1,  1, 1, 2, true,  1, true,  true},
        {"1 after: run ends, exchanged",  1, 1,    0, 1, 1,  1, 0, 2, false, 0, true,  false},
        {"1 boundary 3,600: after",       1, 2, 3300, 0, 0,  0, 0, 2, false, 0, true,  false},
        {"1 boundary 3,599: lucky",       1, 2, 3299, 0, 0,  0, 0, 2, true,  1, true,  true},
        {"3 lucky, no run yet",           3, 2,    0, 0, 0,  0, 0, 2, true,  1, false, true},
        {"3 lucky, after a run",          3, 2,    0, 0, 1,  0, 0, 2, true,  0, true,  false},
        {"3 after, after a run",          3, 1,    0, 0, 1,  0, 0, 3, true,  0, true,  false},
        {"3 after, no run: exchanged",    3, 1,    0, 0, 0,  0, 0, 3, false, 0, false, false},
        {"3 after, run opens: held",      3, 1,    0, 0, 0,  0, 2, 1, true,  1, true,  false},
        {"2 lucky: tags untouched",       2, 2,    0, 0, 1,  0, 0, 2, true,  0, true,  true},
        {"2 after: tags untouched",       2, 1,    0, 0, 1,  0, 0, 2, true,  0, true,  true},
    };
    for (const FormCase& c : cases) {
        d = DayState{};
        d.nissuu = 1;
        z.eigyo = c.eigyo;
        z.timeservice = c.timeservice;
        d.keikabyou = c.keikabyou;
        d.kakuhenflag = c.kakuhenflag;
        d.kakuhenzumi = c.kakuhenzumi;
        d.luckyflag = c.luckyflag;
        panels.fudaVisible = {true, true};
        panels.imgdorubakoVisible.fill(true);
        book(c.kind, c.kakuhennokori);
        EXPECT_EQ(d.mochidamasuu, c.held ? 2300 : 0) << c.name;
        EXPECT_EQ(d.kankingaku, c.held ? 0 : 5200) << c.name;
        EXPECT_EQ(d.luckyflag, c.wantLucky) << c.name;
        EXPECT_EQ(panels.fudaVisible[0], c.wantFuda0) << c.name;
        EXPECT_EQ(panels.fudaVisible[1], c.wantFuda1) << c.name;
        // A held jackpot keeps the boxes shown before. An exchanged one leaves no balls and hides
        // boxes 1 and 40.
        EXPECT_EQ(panels.imgdorubakoVisible[1], c.held) << c.name;
        EXPECT_EQ(panels.imgdorubakoVisible[40], c.held) << c.name;
    }
}

TEST_F(BookingMoney, BallBoxesAreRefreshedAtEvery20thSpin) {
    struct Case { float mochi, soukaitensuuBefore; int shown; };
    // A refresh happens when the total reaches a multiple of 20 (19 to 20, 39 to 40, 59 to 60),
    // not at 18 to 19. Box n shows from 2,000 + 2,500 × (n − 1) balls, so 2,000 shows one box,
    // 4,500 two, 97,000 thirty-nine, and 200,000 all 40.
    const Case cases[] = {{1999, 19, 0}, {2000, 19, 1}, {4499, 39, 1}, {4500, 59, 2},
                          {97000, 19, 39}, {200000, 19, 40}, {4500, 18, -1}}; // -1: not refreshed
    for (const Case& c : cases) {
        d = DayState{};
        d.nissuu = 1;
        d.kakuhenflag = 1; // a free spin keeps the balls
        d.mochidamasuu = c.mochi;
        d.soukaitensuu = c.soukaitensuuBefore;
        panels.imgdorubakoVisible.fill(false);
        // Box 40 starts shown exactly when the walk should stop before reaching it, so a walk that
        // ran on and hid it would fail.
        panels.imgdorubakoVisible[40] = c.shown >= 0 && c.shown < 39;
        book(0);
        if (c.shown < 0) {
            for (int i = 1; i <= 39; ++i) EXPECT_FALSE(panels.imgdorubakoVisible[i]) << i;
            continue;
        }
        for (int i = 1; i <= 40; ++i) {
            // The walk stops after the first box not shown: box 40 keeps its look.
            const bool want = i <= c.shown || (i == 40 && c.shown < 39);
            EXPECT_EQ(panels.imgdorubakoVisible[i], want) << c.mochi << " box " << i;
        }
    }
}

TEST_F(BookingMoney, LuckyTimeBannerFollowsTheClock) {
    struct Case { int16_t timeservice; float keikabyou; bool shown; };
    // The banner is judged after the spin's 5.42 seconds: 3,594.5 + 5.42 stays under 3,600, while
    // 3,595 + 5.42 passes it. The rows for timeservice 3 and 4 bracket 7,200 and 10,800 the same
    // way, and timeservice 1 never shows the banner.
    const Case cases[] = {{2, 0, true},        {2, 3594.5f, true}, {2, 3595, false},
                          {1, 0, false},       {3, 7190, true},    {3, 7200, false},
                          {4, 10790, true},    {4, 10800, false}};
    for (const Case& c : cases) {
        d = DayState{};
        d.nissuu = 1;
        d.kakuhenflag = 1; // 5.42 seconds a spin
        z.timeservice = c.timeservice;
        d.keikabyou = c.keikabyou;
        panels.PicTimeServiceVisible = !c.shown;
        book(0);
        EXPECT_EQ(panels.PicTimeServiceVisible, c.shown) << c.timeservice << " " << c.keikabyou;
    }
}

} // namespace
