/*
 * Runs whole spins through the model with scripted random values: Timer1 settles each draw and
 * Timer3 books it. After every jackpot the tests check the kind drawn, the chain length and the
 * flag. A value that would draw kind 1 may still come out forced, depending on the limiter and
 * kakuhenritu, so each table shows which jackpots were drawn freely and which were forced. The day
 * carries over between chain calls within one test.
 */
#include <gtest/gtest.h>

#include "booking_fixture.h"

namespace {

// Chains drawn by the lottery and booked by the booking, spin by spin.
struct BookingChain : BookingFixture {
    static constexpr float kPcKind = 0.0f;     // d = 1 (H = 4), or forced kind 2
    static constexpr float kNormalKind = 0.5f; // d = 3, or forced kind 3

    void SetUp() override {
        BookingFixture::SetUp();
        // Timer3 books with timeservice 1, the setting that shows no lucky time in the banner and
        // form tests.
        z.timeservice = 1;
    }
    void spin() {
        m.Timer1_Timer(1.0);
        ASSERT_EQ(m.s.spin.digijoutai[1], Joutai_Kakutei);
        m.Timer3_Timer(2.0);
        ASSERT_EQ(m.s.spin.digijoutai[1], Joutai_Taiki);
        // The source must be empty after each spin, so a script with more or fewer values than the
        // spin draws fails here.
        ASSERT_EQ(random.remaining(), 0u);
    }
    void jackpot(float rKind) {
        random.push({0.0f, rKind, 0.5f});
        spin();
    }
    void miss() {
        random.push({0.9f, 0.5f});
        spin();
    }
    // Jackpots of the given kinds, with a miss before each; checks the
    // kind drawn and the chain after each booking.
    void chain(const std::vector<float>& rKinds, const std::vector<int16_t>& kinds,
               const std::vector<float>& renchansuu, const std::vector<int16_t>& flags) {
        for (std::size_t i = 0; i < rKinds.size(); ++i) {
            miss();
            jackpot(rKinds[i]);
            EXPECT_EQ(m.s.spin.atarizugara, kinds[i]) << "jackpot " << i + 1;
            EXPECT_EQ(d.renchansuu, renchansuu[i]) << "jackpot " << i + 1;
            EXPECT_EQ(d.kakuhenflag, flags[i]) << "jackpot " << i + 1;
            EXPECT_GE(m.s.spin.kakuhennokori, 0);
        }
    }
};

// With the limiter at nine, jackpots 8 and 9 come out as kind 2 although kind 1 was drawn. The
// flag holds at the 8th jackpot and drops at the 9th.
TEST_F(BookingChain, LimiterNineEndsAChainWhose7thJackpotChangedTheProbabilityAtThe9th) {
    const float P = kPcKind;
    chain({P, P, P, P, P, P, P, P, P}, {1, 1, 1, 1, 1, 1, 1, 2, 2},
          {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 0});
    EXPECT_EQ(d.maxrenchansuu, 9);
    EXPECT_EQ(d.hatuatarisuu, 1);
    // The next jackpot opens a new chain, drawn freely.
    chain({P}, {1}, {1}, {1});
    EXPECT_EQ(d.hatuatarisuu, 2);
}

TEST_F(BookingChain, LimiterNineEndsAtThe8thWhenThe7thUsedAGuarantee) {
    const float P = kPcKind, N = kNormalKind;
    chain({P, P, P, P, P, P, N, P}, {1, 1, 1, 1, 1, 1, 3, 2},
          {1, 2, 3, 4, 5, 6, 7, 8}, {1, 1, 1, 1, 1, 1, 1, 0});
    EXPECT_EQ(m.s.spin.kakuhennokori, 0);
}

TEST_F(BookingChain, TwoNormalJackpotsEndARun) {
    const float P = kPcKind, N = kNormalKind;
    // The flag survives one kind 3 after a kind 1 but not two in a row. The 5th jackpot clears it,
    // and the 6th opens a new chain of 1.
    chain({P, N, P, N, N, N}, {1, 3, 1, 3, 3, 3}, {1, 2, 3, 4, 5, 1}, {1, 1, 1, 1, 0, 0});
    EXPECT_EQ(d.hatuatarisuu, 2);
    EXPECT_EQ(d.maxrenchansuu, 5);
}

TEST_F(BookingChain, LimiterOfOneOrTwoNeverChangesTheProbability) {
    for (float L : {1.0f, 2.0f}) {
        z.limiter = L;
        d = DayState{};
        d.nissuu = 1;
        const float P = kPcKind;
        chain({P, P, P, P}, {2, 2, 2, 2}, {1, 1, 1, 1}, {0, 0, 0, 0});
        EXPECT_EQ(m.s.spin.kakuhennokori, 0);
        EXPECT_EQ(d.kakuhenzumi, 0);
    }
}

TEST_F(BookingChain, LimiterOf999ForcesNothing) {
    z.limiter = 999;
    for (int i = 1; i <= 40; ++i) {
        miss();
        jackpot(kPcKind);
        ASSERT_EQ(m.s.spin.atarizugara, 1) << i;
        ASSERT_EQ(d.renchansuu, i);
    }
    EXPECT_EQ(d.kakuhenflag, 1);
}

TEST_F(BookingChain, WithHOfOneEveryFreeJackpotChangesTheProbabilityAndForcedOnesAreKind2) {
    z.kakuhenritu = 1;
    const float T = 0.99f;
    chain({T, T, T, T, T, T, T, T, T, T}, {1, 1, 1, 1, 1, 1, 1, 2, 2, 1},
          {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1});
}

TEST_F(BookingChain, WithHBelowOneForcedJackpotsStayNormal) {
    z.kakuhenritu = 0.5f;
    const float T = 0.99f;
    z.limiter = 1;
    chain({T, T, T}, {2, 2, 2}, {1, 1, 1}, {0, 0, 0});
    EXPECT_EQ(d.maxrenchansuu, 1);
    // The day is not reset, so this chain follows the single chains above and still counts from 1.
    z.limiter = 9;
    chain({T, T, T, T, T, T, T, T, T}, {1, 1, 1, 1, 1, 1, 1, 2, 2},
          {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 0});
}

} // namespace
