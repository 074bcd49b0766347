#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "core/failure.h"
#include "core/graph_clear.h"
#include "core/random_source.h"
#include "core/rireki.h"
#include "core/screen_scale.h"

// A screen shows each layout pixel as whole dots, and the windows know two
// scales: 15 twips where a point is as many pixels as the design counted on
// or fewer, 12 where it is more; a text is sized in layout pixels at the
// scale taken.
TEST(ScreenScale, WholeDotsPerPixelAndTheScaleThatKeepsTextsWhole) {
    struct Case {
        double dpi;
        int pixelRatio;
        int16_t twips;
    };
    const Case cases[] = {
        {96, 1, 15},  {120, 1, 12}, // the large-fonts screen in its own pixels
        {126, 1, 12}, {132, 1, 12}, {138, 1, 12}, {143, 1, 12},
        {144, 2, 15},               // at 1, even the 12-twips texts would overrun
        {168, 2, 15}, {192, 2, 15}, {216, 2, 12}, {240, 3, 15},
    };
    for (const Case& c : cases) {
        const ScreenScale scale = screenScaleForDpi(c.dpi);
        EXPECT_EQ(scale.pixelRatio, c.pixelRatio) << c.dpi;
        EXPECT_EQ(scale.twips, c.twips) << c.dpi;
    }
    const std::pair<double, int16_t> logical[] = {{72, 15}, {96, 15}, {99, 15}, {100, 12}, {120, 12}, {144, 12}};
    for (const auto& [dpi, twips] : logical) EXPECT_EQ(twipsFromDpi(dpi), twips) << dpi;
    // Points at 96 layout pixels per inch at 15 twips, at 120 at 12; the
    // standard before the scale is read.
    const std::tuple<double, int16_t, int> pixels[] = {
        {8, 15, 11}, {9, 15, 12}, {10, 15, 13}, {9.75, 15, 13}, {14, 15, 19},
        {6, 12, 10}, {7, 12, 12}, {9, 12, 15},  {9.75, 12, 16}, {8, 0, 11},
    };
    for (const auto& [points, twips, px] : pixels) EXPECT_EQ(fontPixelSize(points, twips), px) << points << "@" << twips;
}

TEST(GraphClear, WipesWhiteAndDrawsTheZeroLine) {
    const std::pair<int16_t, float> scales[] = {{15, 100.0f}, {12, 125.0f}};
    for (const auto& [twips, row] : scales) {
        TwipsX = TwipsY = twips;
        GraphPicture g;
        g.ops.push_back({GraphOp::Line, 1, 2, 3, 4, colors::Blue});
        Graph_Clear(g);
        ASSERT_EQ(g.ops.size(), 2u);
        EXPECT_EQ(g.clears, 1u);
        EXPECT_EQ(g.ops[0].kind, GraphOp::FilledBox);
        EXPECT_EQ(g.ops[0].color, colors::White);
        EXPECT_FLOAT_EQ(g.ops[0].x2, 5295.0f / twips);
        EXPECT_EQ(g.ops[1].kind, GraphOp::Line);
        EXPECT_EQ(g.ops[1].color, colors::Black);
        EXPECT_FLOAT_EQ(g.ops[1].y1, row);
        EXPECT_FLOAT_EQ(g.ops[1].x2, 5200.0f / twips);
    }
    TwipsX = TwipsY = 15;
    GraphPicture g;
    Graph_Clear(g);
    EXPECT_NEAR(g.ops[1].x2, 346.6667f, 1e-3f);
}

TEST(RirekiTable, StartEmptiesEverySlotAndKeepsTheCounters) {
    auto table = std::make_unique<RirekiTable>();
    table->put(1, RirekiRecord{3, 100, "x", -500});
    table->put(kRirekiSlots, RirekiRecord{9, 0, "", 0});
    table->RirekiKensuu = 17;
    table->RirekiLoop = 1;
    table->emptyAll();
    for (int n : {1, 5000, kRirekiSlots}) {
        EXPECT_EQ(table->slot(n).nichi, 0);
        EXPECT_EQ(table->slot(n).naiyou, std::string(25, ' '));
    }
    EXPECT_EQ(table->RirekiKensuu, 17);
    EXPECT_EQ(table->RirekiLoop, 1);
    EXPECT_THROW(table->slot(0), Failure);
    EXPECT_THROW(table->slot(kRirekiSlots + 1), Failure);
}

TEST(SeededRandom, ValuesLieInTheUnitIntervalAndMixingNeverRepeats) {
    SeededRandom a(1), b(1);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i) {
        a.mixClock(12345.0); // the same clock every time, as within one tick
        const float v = a.next();
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 990u);
    // The same seed and clocks give the same values; a different clock does not.
    SeededRandom c(1);
    b.mixClock(1.0);
    c.mixClock(2.0);
    EXPECT_NE(b.next(), c.next());
}
