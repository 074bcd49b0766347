#include <gtest/gtest.h>

#include "reel_animation_harness.h"
#include "sim/main_digi.h"

namespace {

class MainDigiFixture : public ::testing::Test {
protected:
    FormDigiState s;
    ScriptedRandom random;

    void SetUp() override { s.layout.teisicount5 = 177; }
    void counters(int16_t a, int16_t b, int16_t c) {
        s.anim.digiketa1 = a;
        s.anim.digiketa2 = b;
        s.anim.digiketa3 = c;
    }
    std::string callAt(int16_t tick) {
        s.anim.hendoucount = tick;
        return Main_Digi(s, random);
    }
};

TEST(MainDigiText, EachDigitAfterItsBlank) {
    struct Case { int16_t a, b, c; const char* text; };
    const Case cases[] = {
        {2, 10, 7, " 2 A 7"}, {0, 0, 9, " F 0 9"}, {1, 11, 12, " 1 F J"},
        {3, 13, 14, " 3 P U"}, {0, 11, 11, " F F F"},
    };
    for (const auto& c : cases) EXPECT_EQ(mainDigiText(c.a, c.b, c.c), c.text);
}

TEST_F(MainDigiFixture, TickOneDrawsTheCountersAtRandom) {
    random.push({0.99f, 0.0f, 0.7f});
    EXPECT_EQ(callAt(1), " 3 0 A");
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(s.anim.digiketa2, 0);
    EXPECT_EQ(s.anim.digiketa3, 10);
    // A jackpot spin starts at random too.
    s.spin.oatariflag = 1;
    s.spin.atarizugara = 2;
    random.push({0.3f, 0.2f, 0.1f});
    EXPECT_EQ(callAt(1), " 1 3 1");
    EXPECT_FALSE(s.controls.digi.PicOatariBoxVisible[1]);
}

TEST_F(MainDigiFixture, CountersStepTogetherAndWrap) {
    counters(3, 14, 9);
    EXPECT_EQ(callAt(2), " F 0 A");
    EXPECT_EQ(callAt(3), " 1 1 F");
    EXPECT_EQ(random.draws, 0);
}

TEST_F(MainDigiFixture, MissNeverRestsOnThreeAlike) {
    struct Case { int16_t a, b, c; const char* text; };
    // Counters before the step at the centre's stop.
    const Case cases[] = {
        {2, 2, 2, " 3 3 4"}, {3, 10, 10, " F F 1"}, {0, 0, 0, " 1 1 2"}, {1, 1, 1, " 2 2 3"},
        {0, 9, 9, " 1 A A"}, {3, 0, 0, " F 1 1"}, {0, 1, 2, " 1 2 3"},
    };
    for (const auto& c : cases) {
        counters(c.a, c.b, c.c);
        EXPECT_EQ(callAt(177), c.text);
    }
    // Three alike on the way is left as it is.
    counters(2, 2, 2);
    EXPECT_EQ(callAt(176), " 3 3 3");
    counters(2, 2, 2);
    EXPECT_EQ(callAt(178), " 3 3 3");
}

TEST_F(MainDigiFixture, JackpotShowsItsWinningDigitsFromTwentyTicksBeforeTheStop) {
    struct Case { int16_t kind; const char* text; };
    for (Case c : {Case{1, " F F F"}, Case{2, " 1 1 1"}, Case{3, " 2 2 2"}, Case{4, " 3 3 3"},
                   Case{5, " 3 3 3"}, Case{9, " 3 3 3"}}) {
        s = FormDigiState{};
        s.layout.teisicount5 = 352;
        s.spin.oatariflag = 1;
        s.spin.atarizugara = c.kind;
        counters(1, 1, 1);
        EXPECT_EQ(callAt(331), " 2 2 2") << "still running, not yet the winning digits";
        EXPECT_FALSE(s.controls.digi.PicOatariBoxVisible[1]);
        for (int16_t n : {332, 340, 352}) {
            EXPECT_EQ(callAt(n), c.text) << "kind " << c.kind << " tick " << n;
            EXPECT_TRUE(s.controls.digi.PicOatariBoxVisible[1]);
        }
        EXPECT_EQ(s.anim.digiketa1, 2) << "the counters stand still";
    }
}

// A jackpot spin played through: winning digits and the open attacker from
// 20 ticks before the centre stops, the jackpot picture at the result, all of
// it kept through the booking until the next spin's first tick.
TEST(JackpotSpin, EndsWithTheWinningDigitsAndTheJackpotPicture) {
    AnimHarness h;
    h.s.spin.oatariflag = 1;
    h.s.spin.atarizugara = 3;
    LayoutValues l = centreActionSchedule(5);
    l.owaricount = 502;
    h.start(l);
    const auto& d = h.s.controls.digi;
    h.runTo(331);
    EXPECT_NE(d.MainDigi, " 2 2 2");
    EXPECT_FALSE(d.PicOatariBoxVisible[1]);
    h.tick();
    EXPECT_EQ(d.MainDigi, " 2 2 2");
    EXPECT_TRUE(d.PicOatariBoxVisible[1]);
    h.runTo(401);
    EXPECT_FALSE(d.PicOatariVisible);
    h.tick();
    EXPECT_TRUE(d.PicOatariVisible);
    while (h.s.spin.digijoutai[1] == Joutai_Hendou) h.tick();
    EXPECT_EQ(d.MainDigi, " 2 2 2");
    EXPECT_TRUE(d.PicOatariVisible);
    EXPECT_TRUE(d.PicOatariBoxVisible[1]);

    // The booking and spins drawn while the display is off leave them.
    h.s.spin.digijoutai[1] = Joutai_Kakutei;
    for (int i = 0; i < 5; ++i) h.tick();
    EXPECT_TRUE(d.PicOatariVisible);

    // The next animated spin takes them away at its first tick.
    h.s.spin.oatariflag = 0;
    h.s.spin.digijoutai[1] = Joutai_Hendou;
    h.start(plainSchedule());
    EXPECT_FALSE(d.PicOatariVisible);
    EXPECT_FALSE(d.PicOatariBoxVisible[1]);
    EXPECT_TRUE(d.PicOatariBoxVisible[0]);
}

TEST(JackpotSpin, ClearingLeavesTheAttackerWhenNoJackpotPictureShows) {
    AnimHarness h;
    h.s.controls.digi.PicOatariBoxVisible[1] = true;
    h.start(plainSchedule());
    EXPECT_TRUE(h.s.controls.digi.PicOatariBoxVisible[1]);
}

} // namespace
