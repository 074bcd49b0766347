/*
 * Plays spins with a chosen reach action through AnimHarness and records, after every tick, which
 * walking poses show and where the reach pictures stand. Frames are keyed by hendoucount. The
 * changes and moves helpers compare each recorded tick with the one before, so a test can state
 * exactly on which ticks a pose toggled or a picture stepped. Each test then checks one action's
 * timeline between the centre's run and the result tick 402.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "reel_animation_harness.h"

namespace {

// A snapshot of the characters after each tick of the centre's run.
struct Frame {
    // Pose number to visibility.
    std::map<int, bool> walk;
    // Reach picture index to its Place, read for visible and left.
    std::map<int, Place> reach;
};

class ReachScene : public ::testing::Test {
protected:
    AnimHarness h;
    // Frames persist across play calls; tests that play twice clear them first.
    std::map<int, Frame> frames;

    // Plays a spin with the given action up to its result tick.
    void play(int16_t action, int16_t kakuhen = 0) {
        h.s.day.kakuhenflag = kakuhen;
        h.start(centreActionSchedule(action));
        h.s.spin.egarabangou = 12;
        // Records every tick up to and including 402, the result tick.
        while (h.s.anim.hendoucount < 402) {
            h.tick();
            frames[h.s.anim.hendoucount] = {h.s.controls.digi.ImageWalkVisible, h.s.controls.digi.PicReach};
        }
    }
    // at() throws for a tick or key not recorded, so a query outside the played range fails
    // loudly.
    bool walk(int tick, int pose) { return frames.at(tick).walk.at(pose); }
    Place& reach(int tick, int i) { return frames.at(tick).reach.at(i); }
    // Ticks on which a pose changed its visibility, within [from, to].
    std::vector<int> changes(int pose, int from, int to) {
        std::vector<int> out;
        // Each tick is compared with the one before, so from - 1 must also have been recorded.
        for (int n = from; n <= to; ++n)
            if (walk(n, pose) != walk(n - 1, pose)) out.push_back(n);
        return out;
    }
    std::vector<int> moves(int i, int from, int to) {
        std::vector<int> out;
        for (int n = from; n <= to; ++n)
            if (reach(n, i).left != reach(n - 1, i).left) out.push_back(n);
        return out;
    }
};

TEST_F(ReachScene, ActionOneWalksInTurnsAndWalksOn) {
    play(1);
    EXPECT_FALSE(reach(201, 1).visible);
    EXPECT_FALSE(walk(201, 0));
    EXPECT_TRUE(reach(202, 1).visible);
    EXPECT_TRUE(walk(202, 0));
    // Five steps of 14 px from left 10 bring the picture to 80. The second walk adds four more
    // steps to 136.
    EXPECT_EQ(moves(1, 160, 282), (std::vector<int>{210, 220, 230, 240, 250}));
    EXPECT_FLOAT_EQ(reach(250, 1).left, 80) << "70 px right of its start";
    EXPECT_EQ(changes(0, 203, 252), (std::vector<int>{210, 220, 230, 240, 250}));
    EXPECT_FALSE(walk(250, 0));
    EXPECT_TRUE(walk(250, 1));
    // Faces the viewer at 253.
    EXPECT_TRUE(walk(253, 2));
    EXPECT_FALSE(walk(253, 0));
    EXPECT_FALSE(walk(253, 1));
    EXPECT_TRUE(walk(282, 2));
    // Walks again from 283.
    EXPECT_TRUE(walk(283, 1));
    EXPECT_FALSE(walk(283, 2));
    EXPECT_EQ(moves(1, 283, 351), (std::vector<int>{290, 300, 310, 320}));
    EXPECT_FLOAT_EQ(reach(351, 1).left, 136);
    EXPECT_TRUE(walk(290, 0));
    EXPECT_FALSE(walk(290, 1));
    EXPECT_FALSE(walk(300, 0));
    EXPECT_TRUE(walk(300, 1));
    for (int pose : {3, 4, 5, 6}) EXPECT_TRUE(changes(pose, 150, 401).empty()) << "pose " << pose;
}

TEST_F(ReachScene, ActionTwoDressesUpAndWavesOnTheTens) {
    play(2);
    EXPECT_TRUE(walk(262, 2));
    // Twenty alternations from 263 to 282; the last one is taken back at 282,
    // where the costume stays.
    EXPECT_EQ(changes(3, 253, 282).size(), 19u);
    EXPECT_EQ(changes(2, 254, 282).size(), 19u);
    EXPECT_EQ(changes(3, 253, 282).front(), 263);
    // From 263 to 281 poses 2 and 3 are never shown together or hidden together.
    for (int n = 263; n <= 281; ++n) EXPECT_NE(walk(n, 2), walk(n, 3)) << "tick " << n;
    EXPECT_TRUE(walk(282, 3));
    EXPECT_FALSE(walk(282, 2));
    EXPECT_EQ(changes(4, 283, 351), (std::vector<int>{290, 300, 310, 320, 330, 340, 350}));
    EXPECT_TRUE(walk(290, 4));
    EXPECT_FALSE(walk(300, 4));
    EXPECT_TRUE(walk(351, 3)) << "the costume stays under the arm";
    EXPECT_TRUE(moves(1, 253, 401).empty());
}

TEST_F(ReachScene, ActionThreeTurnsAway) {
    play(3);
    EXPECT_EQ(changes(3, 263, 281).size(), 19u);
    EXPECT_FALSE(walk(282, 2));
    EXPECT_FALSE(walk(282, 3));
    EXPECT_TRUE(walk(282, 5));
    EXPECT_EQ(changes(5, 283, 351), (std::vector<int>{290, 300, 310, 320, 330, 340, 350}));
    EXPECT_FALSE(walk(290, 5));
    EXPECT_TRUE(walk(290, 6));
    EXPECT_TRUE(walk(300, 5));
    EXPECT_FALSE(walk(300, 6));
}

TEST_F(ReachScene, ActionFourGlimpsesInEitherSet) {
    for (int16_t kakuhen : {0, 1}) {
        // The normal set shows picture 2 and the probability-change set shows picture 12; the
        // other set's picture must stay hidden.
        const int face = kakuhen ? 12 : 2, otherFace = kakuhen ? 2 : 12;
        frames.clear();
        h.s.anim.hendoucount = 0;
        play(4, kakuhen);
        EXPECT_FALSE(reach(251, face).visible);
        EXPECT_TRUE(reach(252, face).visible);
        EXPECT_TRUE(reach(301, face).visible);
        EXPECT_FALSE(reach(302, face).visible);
        EXPECT_FLOAT_EQ(reach(301, face).left, 10);
        for (int i : {0, 1, 10, otherFace}) EXPECT_FALSE(reach(301, i).visible) << i;
        EXPECT_FALSE(reach(351, 1).visible);
    }
}

// The flyer moves 200 / 15 px per tick from left 10 starting at 322, so by 351 it has taken 29
// steps to about 396.7. The second spin checks that it starts again from 10.
TEST_F(ReachScene, ActionFiveFliesByInEitherSetTwiceInARun) {
    for (int16_t kakuhen : {0, 1}) {
        const int face = kakuhen ? 12 : 2, flyer = kakuhen ? 10 : 0;
        const int otherFace = kakuhen ? 2 : 12, otherFlyer = kakuhen ? 0 : 10;
        for (int spin = 0; spin < 2; ++spin) {
            frames.clear();
            // hendoucount goes back to 0 so the replay starts from the first tick.
            h.s.anim.hendoucount = 0;
            play(5, kakuhen);
            EXPECT_FALSE(reach(271, face).visible);
            EXPECT_TRUE(reach(272, face).visible);
            EXPECT_FALSE(reach(322, face).visible);
            EXPECT_FALSE(reach(321, flyer).visible);
            EXPECT_TRUE(reach(322, flyer).visible);
            EXPECT_FLOAT_EQ(reach(322, flyer).left, 10) << "from its starting place, spin " << spin;
            EXPECT_FLOAT_EQ(reach(323, flyer).left, 10 + 200.0f / 15);
            EXPECT_NEAR(reach(351, flyer).left, 10 + 29 * 200.0f / 15, 1e-3);
            EXPECT_FALSE(reach(351, otherFace).visible);
            EXPECT_FALSE(reach(351, otherFlyer).visible);
            EXPECT_FALSE(reach(402, flyer).visible);
            EXPECT_FLOAT_EQ(reach(402, flyer).left, 10);
        }
    }
}

TEST_F(ReachScene, ProbabilityChangeSetWalksWithItsOwnPoses) {
    play(1, 1);
    EXPECT_TRUE(walk(202, 10));
    EXPECT_TRUE(reach(202, 1).visible);
    EXPECT_TRUE(walk(253, 12));
    // With the probability-change set, the normal poses 0..6 never change.
    for (int pose = 0; pose <= 6; ++pose) EXPECT_TRUE(changes(pose, 150, 401).empty()) << pose;
}

TEST_F(ReachScene, NoActionMovesNothing) {
    play(0);
    // Without an action no pose toggles and no reach picture shows at 351.
    for (int pose : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12}) EXPECT_TRUE(changes(pose, 150, 401).empty());
    for (int i : {0, 1, 2, 10, 12}) EXPECT_FALSE(reach(351, i).visible);
}

TEST_F(ReachScene, ResultTakesEveryCharacterAwayAndHome) {
    play(1);
    EXPECT_TRUE(reach(401, 1).visible);
    EXPECT_TRUE(walk(401, 1));
    // At the result every picture hides and returns to left 10.
    for (int i : {0, 1, 2, 10, 12}) {
        EXPECT_FALSE(reach(402, i).visible) << i;
        EXPECT_FLOAT_EQ(reach(402, i).left, 10) << i;
    }
    for (auto [pose, shown] : frames.at(402).walk) EXPECT_FALSE(shown) << pose;
    EXPECT_FALSE(h.s.controls.digi.PicOatariVisible) << "a miss brings no jackpot picture";
    EXPECT_FALSE(h.s.controls.digi.PicOatariBoxVisible[1]) << "the attacker stays closed";
}

} // namespace
