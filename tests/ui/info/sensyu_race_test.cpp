// The cyclists' movement rule, without a window.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "ui/info/sensyu_race.h"

TEST(SensyuRace, StartsAtTheirFirstPlacesInTheirLanes) {
    SensyuRace race;
    race.left = {1, 2, 3, 4};
    Sensyu_Start(race);
    EXPECT_EQ(race.left, (std::array<float, 4>{296, 264, 232, 200}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SensyuRace::laneTop(i), 296 - 8 * i);
}

TEST(SensyuRace, EachTickMixesTheClockOnceAndDrawsOncePerCyclistInOrder) {
    SensyuRace race;
    Sensyu_Start(race);
    ScriptedRandom random({0.0f, 0.5f, 0.75f, 0.999f});
    Sensyu_Tick(race, random, 12345.5, 15);
    EXPECT_EQ(random.mixings, 1);
    EXPECT_EQ(random.lastClock, 12345.5);
    EXPECT_EQ(random.draws, 4);
    EXPECT_EQ(race.left[0], 296.0f);                          // r = 0 does not move
    EXPECT_EQ(race.left[1], 264.0f - 200.0f * 0.5f / 15.0f);  // 6 2/3 px
    EXPECT_EQ(race.left[2], 232.0f - 200.0f * 0.75f / 15.0f); // 10 px
    EXPECT_EQ(race.left[3], 200.0f - 200.0f * 0.999f / 15.0f);
}

TEST(SensyuRace, FractionsOfAPixelCarryOverFromTickToTick) {
    SensyuRace race;
    Sensyu_Start(race);
    ScriptedRandom random;
    random.setFallback(0.1f); // 4/3 px a tick at 15 twips
    float expected = 296.0f;
    for (int tick = 0; tick < 3; ++tick) {
        Sensyu_Tick(race, random, tick, 15);
        expected = expected - 200.0f * 0.1f / 15.0f;
    }
    EXPECT_EQ(race.left[0], expected);
    EXPECT_NE(race.left[0], static_cast<float>(static_cast<int>(race.left[0])));
}

struct ReentryCase {
    int16_t twips;
    float before;   // Left before the tick
    float r;
    float after;    // Left after it
};

// Names the case in test listings.
void PrintTo(const ReentryCase& c, std::ostream* os) {
    *os << c.twips << " twips, left " << c.before << ", r " << c.r;
}

class SensyuReentry : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(SensyuReentry, ACyclistBelowTheThresholdReentersAtOnce) {
    const ReentryCase c = GetParam();
    SensyuRace race;
    race.left = {c.before, 250, 250, 250};
    ScriptedRandom random({c.r, 0, 0, 0});
    Sensyu_Tick(race, random, 0, c.twips);
    EXPECT_EQ(race.left[0], c.after);
    EXPECT_EQ(race.left[1], 250.0f) << "the others ride on undisturbed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SensyuReentry,
    ::testing::Values(
        // At 15 twips: threshold 6 2/3 px, re-entry at 296 px.
        ReentryCase{15, 20.0f, 0.5f, 20.0f - 100.0f / 15.0f},   // lands on 13 1/3: stays
        ReentryCase{15, 10.0f, 0.5f, 296.0f},                   // lands on 3 1/3: re-enters
        ReentryCase{15, 6.0f, 0.0f, 296.0f},                    // already below, r = 0
        ReentryCase{15, 100.0f / 15.0f, 0.0f, 100.0f / 15.0f},  // exactly on the threshold: not below
        ReentryCase{15, 1.0f, 0.999f, 296.0f},                  // far below zero
        // At 12 twips: threshold 8 1/3 px, re-entry at 370 px, steps up to 16 2/3 px.
        ReentryCase{12, 20.0f, 0.5f, 20.0f - 100.0f / 12.0f},   // lands on 11 2/3: stays
        ReentryCase{12, 16.0f, 0.5f, 370.0f},                   // lands on 7 2/3: re-enters
        ReentryCase{12, 8.0f, 0.0f, 370.0f}));

TEST(SensyuRace, AllFourReenterAtTheSamePlace) {
    SensyuRace race;
    race.left = {5, 5, 5, 5};
    ScriptedRandom random({0.2f, 0.4f, 0.6f, 0.8f});
    Sensyu_Tick(race, random, 0, 15);
    for (float left : race.left) EXPECT_EQ(left, 296.0f);
}
