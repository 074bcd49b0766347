#include <gtest/gtest.h>

#include "reel_animation_harness.h"

namespace {

// A reach on the falling diagonal with the two corners on the 7, and a few
// first-phase marks elsewhere.
LayoutValues diagonalReach() {
    LayoutValues l = centreActionSchedule(0);
    l.teisicount5 = 202;
    l.kekkacount = 252;
    l.owaricount = 254;
    l.teisiichi = {0, 0, -48, -72, -96, -120, -144, -168, -192};
    l.reachline1 = {8, 5, 2, 3, 0, 0, 3, 2, 5};
    l.reachline2 = {5, 5, 0, 0, 0, 0, 0, 0, 5};
    return l;
}

void expectAllParkedBut(AnimHarness& h, std::initializer_list<std::pair<int, int>> except, int tick) {
    for (int k = 0; k < 9; ++k)
        for (int j = 0; j < 14; ++j) {
            bool skip = false;
            for (auto [ek, ej] : except) skip |= (ek == k && ej == j);
            if (skip) continue;
            EXPECT_FLOAT_EQ(h.overlay(k, j).top, parkedTop(k)) << k << "/" << j << " tick " << tick;
        }
}

TEST(ReelAnimationOverlay, FollowThePhasesOfTheSpin) {
    AnimHarness h;
    const LayoutValues l = diagonalReach();
    h.start(l);

    h.runTo(99);
    expectAllParkedBut(h, {}, 99);

    h.tick(); // 100: corners stop on the 7
    EXPECT_FLOAT_EQ(h.overlay(0, 5).top, 0);
    EXPECT_FLOAT_EQ(h.overlay(1, 5).top, 0);
    for (int n = 101; n < 125; ++n) {
        h.tick();
        EXPECT_FLOAT_EQ(h.overlay(8, 5).top, -h.strip(8).top) << "riding at tick " << n;
    }

    h.tick(); // 125: the first phase over cells 0..5
    for (int k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(h.overlay(k, l.reachline1[k]).top, -l.teisiichi[k]) << "cell " << k;
    for (int n = 126; n < 150; ++n) {
        h.tick();
        for (int k = 6; k < 9; ++k)
            EXPECT_FLOAT_EQ(h.overlay(k, l.reachline1[k]).top, -h.strip(k).top) << k << " tick " << n;
    }
    EXPECT_FLOAT_EQ(h.overlay(6, 3).top, -(-144 - 3.0f)) << "rides the settling strip too";

    h.tick(); // 150: all taken away
    expectAllParkedBut(h, {}, 150);
    h.tick(); // 151: cells 7 and 8 ride again
    expectAllParkedBut(h, {{7, 2}, {8, 5}}, 151);
    EXPECT_FLOAT_EQ(h.overlay(7, 2).top, -h.strip(7).top);
    EXPECT_FLOAT_EQ(h.overlay(8, 5).top, -h.strip(8).top);

    h.tick(); // 152: the second phase over cells 0..7
    expectAllParkedBut(h, {{0, 5}, {1, 5}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}, 152);
    EXPECT_FLOAT_EQ(h.overlay(0, 5).top, 0);
    EXPECT_FLOAT_EQ(h.overlay(7, 0).top, 168);
    for (int n = 153; n < 202; ++n) {
        h.tick();
        EXPECT_FLOAT_EQ(h.overlay(8, 5).top, -h.strip(8).top) << "tick " << n;
    }
    EXPECT_FLOAT_EQ(h.overlay(8, 5).top, 195) << "3 px above the rest on the last tick";

    h.tick(); // 202: the centre stops, nothing is marked any more
    expectAllParkedBut(h, {}, 202);
}

TEST(ReelAnimationOverlay, NoEarlyMarkUnlessBothCornersStopOnTheSeven) {
    for (auto corners : {std::pair<int16_t, int16_t>{0, -24}, {-24, 0}, {-24, -24}}) {
        AnimHarness h;
        LayoutValues l = diagonalReach();
        l.teisiichi[0] = corners.first;
        l.teisiichi[1] = corners.second;
        h.start(l);
        h.runTo(124);
        expectAllParkedBut(h, {}, 124);
    }
}

// An overlay that is no longer set keeps its Top inside its strip: over a
// window it stays until the next parking, on a scrolling strip it is carried
// out of the window.
TEST(ReelAnimationOverlay, OverlaysLeftAloneKeepTheirTopUntilParked) {
    AnimHarness h;
    LayoutValues l = diagonalReach();
    l.reachline1 = {8, 4, 2, 3, 0, 0, 3, 2, 6}; // no phase uses overlay 5 on strip 8
    h.start(l);
    h.runTo(124);
    const float lastRide = h.overlay(8, 5).top;
    ASSERT_FLOAT_EQ(lastRide, -h.strip(8).top);
    for (int n = 125; n < 150; ++n) {
        h.tick();
        EXPECT_FLOAT_EQ(h.overlay(8, 5).top, lastRide) << "tick " << n;
        EXPECT_FLOAT_EQ(h.overlay(0, 5).top, 0) << "still over cell 0 at tick " << n;
        EXPECT_FLOAT_EQ(h.overlay(1, 5).top, 0) << "still over cell 1 at tick " << n;
    }
    EXPECT_NE(h.overlay(8, 5).top, -h.strip(8).top) << "the strip has carried it away";
    h.tick(); // 150
    EXPECT_FLOAT_EQ(h.overlay(8, 5).top, parkedTop(8));
    EXPECT_FLOAT_EQ(h.overlay(0, 5).top, parkedTop(0));
}

TEST(ReelAnimationOverlay, CurrentPhaseBlinksOffOneTickInTwenty) {
    AnimHarness h;
    const LayoutValues l = diagonalReach();
    h.start(l);
    h.runTo(19);
    auto phaseVisible = [&](const std::array<int16_t, 9>& phase, bool want, int tick) {
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(h.overlay(k, phase[k]).visible, want) << "cell " << k << " tick " << tick;
    };
    phaseVisible(l.reachline1, true, 19);
    h.tick();
    phaseVisible(l.reachline1, false, 20);
    EXPECT_TRUE(h.overlay(0, 13).visible) << "overlays of no phase keep showing";
    h.tick();
    phaseVisible(l.reachline1, true, 21);

    h.runTo(159);
    h.tick(); // 160: the second phase now
    phaseVisible(l.reachline2, false, 160);
    EXPECT_TRUE(h.overlay(3, 3).visible);
    h.tick();
    phaseVisible(l.reachline2, true, 161);
}

TEST(ReelAnimationOverlay, FirstTickShowsOverlaysLeftHiddenByTheLastSpin) {
    AnimHarness h;
    h.start(diagonalReach());
    // Reset at a blink tick leaves the phase hidden; the next spin shows all.
    h.runTo(20);
    ASSERT_FALSE(h.overlay(0, 8).visible);
    h.s.anim.hendoucount = 0;
    h.tick();
    for (int k = 0; k < 9; ++k)
        for (int j = 0; j < 14; ++j) EXPECT_TRUE(h.overlay(k, j).visible);
}

} // namespace
