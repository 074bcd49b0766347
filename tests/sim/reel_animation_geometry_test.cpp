/*
 * Checks the two pure position functions of the reel animation against tables of expected Top
 * values: PicHairetu_Top for one scroll step and PicHairetu_Stop for the settling bounce. Both
 * results scale with the global TwipsY, so cases run at 15 and at 12, and the fixture puts the
 * global scale back to 15 around every test.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/screen_scale.h"
#include "sim/reel_animation.h"

namespace {

// One scroll step: the screen scale to set, the Top before the step, the strip index, and the Top
// expected after it.
struct TopCase {
    int16_t twips;
    float from;
    int16_t strip;
    float to;
};

class ReelGeometry : public ::testing::Test {
protected:
    // TwipsX and TwipsY are globals that cases overwrite, so each test starts and ends at the
    // scale the other files assume.
    void SetUp() override { TwipsX = TwipsY = 15; }
    void TearDown() override { TwipsX = TwipsY = 15; }
};

TEST_F(ReelGeometry, ScrollStepsHalfASymbolAndWrapsToTheRepeatedSeven) {
    // At scale 15 a step adds 12, and from -12 or 0 the strip wraps: strips 0..5 go to -216 and
    // strips 6..8 to -504. At scale 12 every value grows by 15/12, so the step becomes 15 and the
    // wrap targets become -270 and -630.
    const TopCase cases[] = {
        {15, -216, 0, -204},  {15, -24, 3, -12},  {15, -12, 0, -216}, {15, -12, 5, -216},
        {15, -12, 6, -504},   {15, -12, 8, -504}, {15, 0, 2, -216},   {15, 0, 7, -504},
        {15, -504, 8, -492},  {12, -30, 0, -15},  {12, -15, 0, -270}, {12, -15, 6, -630},
    };
    for (const auto& c : cases) {
        TwipsY = c.twips;
        EXPECT_FLOAT_EQ(PicHairetu_Top(c.from, c.strip), c.to)
            << "twips " << c.twips << " from " << c.from << " strip " << c.strip;
    }
}

TEST_F(ReelGeometry, AFullScrollCycleShowsEveryHalfPositionOnce) {
    // Half positions per cycle: 216 / 12 = 18 for the short strips and 504 / 12 = 42 for strips
    // 6..8.
    const std::pair<int16_t, int> strips[] = {{0, 18}, {5, 18}, {6, 42}, {8, 42}};
    for (const auto& [k, positions] : strips) {
        const float start = k > 5 ? -504.0f : -216.0f;
        std::vector<float> seen;
        float top = start;
        for (int i = 0; i < positions; ++i) {
            seen.push_back(top);
            top = PicHairetu_Top(top, k);
        }
        // After exactly that many steps the strip is back at its wrap target. All positions are
        // distinct, the last one before the wrap is -12, and 0 is skipped.
        EXPECT_FLOAT_EQ(top, start) << "strip " << k;
        EXPECT_EQ(std::set<float>(seen.begin(), seen.end()).size(), static_cast<size_t>(positions));
        EXPECT_FLOAT_EQ(seen.back(), -12.0f);
        for (float t : seen) EXPECT_LT(t, 0.0f) << "slot 0 is never shown while scrolling";
    }
}

TEST_F(ReelGeometry, SettlingBouncesAroundTheRestingTop) {
    // Ticks left 12 .. 1 before the stop.
    const float offsets[] = {-3, -3, -3, -3, 3, 3, 3, 3, 3, 3, -3, -3};
    // The bounce is the same offset pattern added to any resting Top.
    for (float rest : {0.0f, -72.0f, -480.0f}) {
        for (int i = 0; i < 12; ++i) {
            const int16_t left = static_cast<int16_t>(12 - i);
            EXPECT_FLOAT_EQ(PicHairetu_Stop(rest, left), rest + offsets[i]) << "ticks left " << left;
        }
    }
    // At scale 12 the ±3 offset becomes ±3.75. Ten ticks left is index 2 (-3), giving -33.75, and
    // five left is index 7 (+3), giving -26.25.
    TwipsY = 12;
    EXPECT_FLOAT_EQ(PicHairetu_Stop(-30, 10), -33.75f);
    EXPECT_FLOAT_EQ(PicHairetu_Stop(-30, 5), -26.25f);
}

} // namespace
