#include <gtest/gtest.h>

#include <cmath>

#include "core/failure.h"
#include "sim/lottery.h"
#include "support/scripted_random.h"

namespace {

constexpr float kTopR = 0.99999994f; // the largest value below 1

struct LotteryFixture : ::testing::Test {
    FormDigiState s;
    ZenteiSettings z = ZenteiSettings::defaults();
    ScriptedRandom random;

    void SetUp() override {
        s.spin.digijoutai = {1, Joutai_Taiki};
    }
    void draw() { Timer1_Lottery(s, z, random, 12.5); }
    void probabilityChangeMode(float renchansuu) {
        s.day.kakuhenflag = 1;
        s.day.renchansuu = renchansuu;
    }
};

// ---- the jackpot test ----------------------------------------------------

TEST_F(LotteryFixture, NormalModeWinsExactlyTheTenthsOneToTenOfTenK) {
    // a = whole part of r x 3315 + 1 runs over 1..3315; the centre of each
    // value's band of r must give that a.
    for (int a = 1; a <= 3315; ++a) {
        random.push({(static_cast<float>(a) - 0.5f) / 3315.0f, 0.5f, 0.5f});
        s.spin.digijoutai[1] = Joutai_Taiki;
        draw();
        ASSERT_EQ(s.spin.oatariflag, a <= 10 ? 1 : 0) << "a = " << a;
        random = ScriptedRandom();
    }
}

struct JackpotCase {
    float K;
    int16_t kakuhenflag;
    float r;
    int16_t oatariflag;
};

TEST_F(LotteryFixture, JackpotTestTable) {
    const JackpotCase cases[] = {
        {331.5f, 0, 0.0f, 1},
        {331.5f, 0, kTopR, 0},
        {331.5f, 1, 0.0180f, 1},  // r x K / 6 just below 1: 6 in K
        {331.5f, 1, 0.0182f, 0},
        {331.5f, 1, kTopR, 0},
        {1.0f, 0, kTopR, 1},      // K of 1 or less: every spin wins
        {0.5f, 0, kTopR, 1},
        {6.0f, 1, kTopR, 1},      // K of 6 or less in probability-change mode
        {1000.0f, 0, 0.000999f, 1},
        {1000.0f, 0, 0.0011f, 0},
        {1000.0f, 0, kTopR, 0},   // a stays within 16 bits at the dialog's largest K
    };
    for (const JackpotCase& c : cases) {
        z.kakuritu = c.K;
        s.day.kakuhenflag = c.kakuhenflag;
        s.day.renchansuu = 1;
        s.spin.digijoutai[1] = Joutai_Taiki;
        random = ScriptedRandom({c.r, 0.5f, 0.5f});
        draw();
        EXPECT_EQ(s.spin.oatariflag, c.oatariflag) << "K " << c.K << " flag " << c.kakuhenflag
                                                   << " r " << c.r;
    }
}

// ---- kinds and pattern numbers ------------------------------------------

struct KindCase {
    float H, L;
    int16_t kakuhenflag;
    float renchansuu;
    int16_t nokoriBefore;
    float rKind, rPattern;
    int16_t atarizugara, egarabangou, nokoriAfter;
};

TEST_F(LotteryFixture, JackpotKindTable) {
    const KindCase cases[] = {
        // drawn kinds, H = 4: d = whole part of r x 4 + 1
        {4, 9, 0, 0, 0, 0.10f, 0.95f, 1, 9, 2},
        {4, 9, 0, 0, 1, 0.30f, 0.0f, 2, 4, 0},
        {4, 9, 0, 0, 2, 0.60f, kTopR, 3, 29, 1},
        {4, 9, 0, 0, 0, kTopR, 0.5f, 4, 17, 0}, // never below 0
        {4, 9, 1, 3, 1, 0.0f, 0.0f, 1, 0, 2},   // a new guarantee renews it
        // forced (n >= L - 2): kind = whole part of r x (H - 1) + 2
        {4, 9, 1, 7, 2, 0.0f, 0.0f, 2, 4, 1},
        {4, 9, 1, 7, 2, 0.5f, 0.5f, 3, 17, 1},
        {4, 9, 1, 8, 1, kTopR, kTopR, 4, 29, 0},
        {4, 9, 1, 8, 0, 0.0f, 0.5f, 2, 17, 0},
        {4, 9, 1, 6, 2, 0.0f, 0.95f, 1, 9, 2},  // n = 6 < 7: still drawn
        // H = 1: every drawn jackpot changes the probability, a forced one is kind 2
        {1, 9, 0, 0, 0, kTopR, 0.95f, 1, 9, 2},
        {1, 9, 1, 7, 2, kTopR, 0.0f, 2, 4, 1},
        // L = 1 and 2 force every jackpot, also the first of a chain
        {4, 2, 0, 0, 0, 0.0f, 0.0f, 2, 4, 0},
        {4, 1, 0, 0, 0, 0.0f, 0.0f, 2, 4, 0},
        {1, 2, 0, 0, 0, 0.0f, 0.0f, 2, 4, 0},
        // L = 999 forces nothing in practice
        {4, 999, 1, 500, 2, 0.0f, 0.5f, 1, 5, 2},
    };
    for (const KindCase& c : cases) {
        z.kakuhenritu = c.H;
        z.limiter = c.L;
        s.day.kakuhenflag = c.kakuhenflag;
        s.day.renchansuu = c.renchansuu;
        s.spin.kakuhennokori = c.nokoriBefore;
        s.spin.digijoutai[1] = Joutai_Taiki;
        random = ScriptedRandom({0.0f, c.rKind, c.rPattern});
        draw();
        const std::string what = "H " + std::to_string(c.H) + " L " + std::to_string(c.L) +
                                 " n " + std::to_string(c.renchansuu) + " r " +
                                 std::to_string(c.rKind);
        EXPECT_EQ(s.spin.oatariflag, 1) << what;
        EXPECT_EQ(s.spin.atarizugara, c.atarizugara) << what;
        EXPECT_EQ(s.spin.egarabangou, c.egarabangou) << what;
        EXPECT_EQ(s.spin.kakuhennokori, c.nokoriAfter) << what;
        EXPECT_EQ(random.remaining(), 0u) << what;
    }
}

TEST_F(LotteryFixture, AForcedJackpotIsNeverKindOne) {
    // Whole part of r x (H - 1) + 2, but at least 2: a ratio below 1 would
    // otherwise turn a forced jackpot into a probability change.
    struct Case { float H, r; int16_t atarizugara; };
    const Case cases[] = {
        {0.5f, 0.0f, 2}, {0.5f, 0.5f, 2}, {0.5f, kTopR, 2}, {1, 0.0f, 2},   {1, kTopR, 2},
        {1.5f, 0.0f, 2}, {1.5f, kTopR, 2}, {4, 0.0f, 2},    {4, 0.5f, 3},   {4, kTopR, 4},
        {0.001f, kTopR, 2},
    };
    z.limiter = 1;
    for (const Case& c : cases) {
        z.kakuhenritu = c.H;
        s.spin.kakuhennokori = 0;
        s.spin.digijoutai[1] = Joutai_Taiki;
        random = ScriptedRandom({0.0f, c.r, 0.5f});
        draw();
        EXPECT_EQ(s.spin.atarizugara, c.atarizugara) << "H " << c.H << " r " << c.r;
        EXPECT_EQ(s.spin.egarabangou, 17) << "H " << c.H << " r " << c.r;
        EXPECT_EQ(s.spin.kakuhennokori, 0);
    }
}

TEST_F(LotteryFixture, MissPatternNumbersFollowTheMode) {
    struct Case { int16_t flag; float r; int16_t egarabangou; };
    const Case cases[] = {
        {0, 0.0f, 0}, {0, kTopR, 344}, {0, 0.5f, 172},
        {1, 0.0f, 0}, {1, kTopR, 172}, {1, 0.5f, 86},
    };
    for (const Case& c : cases) {
        s.day.kakuhenflag = c.flag;
        s.spin.kakuhennokori = 1;
        s.spin.atarizugara = 3;
        s.spin.digijoutai[1] = Joutai_Taiki;
        random = ScriptedRandom({kTopR, c.r});
        draw();
        EXPECT_EQ(s.spin.oatariflag, 0);
        EXPECT_EQ(s.spin.atarizugara, 0);
        EXPECT_EQ(s.spin.egarabangou, c.egarabangou) << c.flag << " " << c.r;
        EXPECT_EQ(s.spin.kakuhennokori, 1);
    }
}

TEST_F(LotteryFixture, PatternFamiliesByOutcomeOverManyDraws) {
    // A normal jackpot always has a reach (4..29); a probability-change
    // jackpot stays below 10; only a miss reaches 30 and above.
    for (int i = 0; i < 2000; ++i) {
        const float r = static_cast<float>(i) / 2000.0f;
        for (int16_t flag : {0, 1}) {
            s.day.kakuhenflag = flag;
            s.day.renchansuu = 1;
            s.spin.digijoutai[1] = Joutai_Taiki;
            random = ScriptedRandom({0.0f, r, r});
            draw();
            if (s.spin.atarizugara == 1) EXPECT_LT(s.spin.egarabangou, 10);
            else EXPECT_TRUE(s.spin.egarabangou >= 4 && s.spin.egarabangou <= 29);
        }
    }
}

// ---- the spin state --------------------------------------------------------

TEST_F(LotteryFixture, NextStateFollowsTheDisplayFlag) {
    random.setFallback(0.5f);
    s.spin.digijoutai = {1, Joutai_Taiki};
    draw();
    EXPECT_EQ(s.spin.digijoutai[1], Joutai_Kakutei);
    s.spin.digijoutai = {0, Joutai_Taiki};
    draw();
    EXPECT_EQ(s.spin.digijoutai[1], Joutai_Hendou);
    EXPECT_EQ(random.mixings, 2);
    EXPECT_DOUBLE_EQ(random.lastClock, 12.5);
}

TEST_F(LotteryFixture, OtherStatesTouchNothingNotEvenTheRandomSource) {
    for (int16_t state : {Joutai_Hendou, Joutai_Kakutei}) {
        s.spin = SpinState{};
        s.spin.digijoutai = {1, state};
        s.spin.oatariflag = 1;
        s.spin.atarizugara = 3;
        s.spin.egarabangou = 17;
        s.spin.kakuhennokori = 2;
        random.setFallback(0.0f);
        draw();
        EXPECT_EQ(s.spin.digijoutai[1], state);
        EXPECT_EQ(s.spin.oatariflag, 1);
        EXPECT_EQ(s.spin.atarizugara, 3);
        EXPECT_EQ(s.spin.egarabangou, 17);
        EXPECT_EQ(s.spin.kakuhennokori, 2);
        EXPECT_EQ(random.mixings, 0);
        EXPECT_EQ(random.draws, 0);
    }
}

TEST_F(LotteryFixture, AnOverflowingDrawLeavesTheSpinToBeDrawnAgain) {
    // 10 x K beyond 16 bits: the draw fails and stays in Joutai_Taiki.
    z.kakuritu = 5000.0f;
    s.spin.oatariflag = 1;
    s.spin.atarizugara = 2;
    random = ScriptedRandom({0.9f});
    try {
        draw();
        FAIL() << "expected an overflow";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, kErrOverflow);
    }
    EXPECT_EQ(s.spin.digijoutai[1], Joutai_Taiki);
    EXPECT_EQ(s.spin.oatariflag, 0);
    EXPECT_EQ(s.spin.atarizugara, 0);
}

} // namespace
