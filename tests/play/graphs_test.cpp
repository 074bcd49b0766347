/*
 * Tests the graph geometry and drawing. Graph_Nichi maps a day to its slot in the thirty-day
 * chart, and graphDayX and graphYenY map days and yen to twips. Graph_Hyouji and R_Graph_Hyouji
 * append line operations in pixels to the live and history pictures and keep their pens in twips.
 * TwipsX and TwipsY are globals that the fixture sets to 15.
 */
#include <gtest/gtest.h>

#include "core/graph_clear.h"
#include "history_fixture.h"
#include "play/graph_geometry.h"
#include "play/graphs.h"

namespace {

const GraphOp& lastOp(const GraphPicture& g) { return g.ops.back(); }

} // namespace

TEST(GraphGeometry, SlotOfADayRunsThroughThirtyAndStartsAgain) {
    // Slots run 1 to 30: the day mod 30, with a remainder of 0 taken as 30; for example 32,767 =
    // 30 × 1092 + 7.
    const std::pair<float, int16_t> cases[] = {
        {1, 1}, {2, 2}, {29, 29}, {30, 30}, {31, 1}, {59, 29}, {60, 30}, {61, 1},
        {32767, 7}, {32768, 8}, {40000, 10}, {299999, 29}, {300000, 30}};
    for (const auto& [day, slot] : cases) EXPECT_EQ(Graph_Nichi(day), slot) << "day " << day;
    // The raw form keeps the remainder 0 for multiples of 30.
    EXPECT_EQ(Graph_NichiRaw(30), 0);
    EXPECT_EQ(Graph_NichiRaw(60), 0);
}

TEST(GraphGeometry, BlueLinesAreClampedTheRedChartIsNot) {
    struct Case { float yen, clamped, unclamped; };
    // Yen map to 1500 - yen × 0.015 twips. The blue lines hold that to 50..3000, so -150,000 gives
    // 3750 raw and 3000 held, and 99,000 gives 15 raw and 50 held.
    const Case cases[] = {
        {0, 1500, 1500},
        {-40000, 2100, 2100},
        {-100000, 3000, 3000},
        {-150000, 3000, 3750},
        {96000, 60, 60},
        {99000, 50, 15},
        {100000, 50, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(graphYenYClamped(c.yen), c.clamped, 0.01f) << c.yen;
        EXPECT_NEAR(graphYenY(c.yen), c.unclamped, 0.01f) << c.yen;
    }
    // One day is 5200 / 30 ≈ 173.33 twips across.
    EXPECT_NEAR(graphDayX(1), 173.3333f, 0.001f);
    EXPECT_NEAR(graphDayX(30), 5200.0f, 0.01f);
}

TEST(GraphHyouji, TodaysSegmentEndsAtTheBookedPointInPixels) {
    ModelFixture f;
    auto& g = f.m.s.controls.panels.picgraph1;
    f.m.s.pens.graphx1 = 0;
    f.m.s.pens.graphy1 = 1500;
    f.m.s.day.nissuu = 1;
    // 21,600 of 36,000 seconds put x at 0.6 × 5200 = 3120 twips, or 208 pixels; -40,000 yen put y
    // at 2100 twips, or 140 pixels.
    f.m.s.day.keikabyou = 21600; // 15:00 of a 10-hour day
    f.m.s.day.syuusi = -40000;
    Graph_Hyouji(f.m, 0);
    ASSERT_EQ(g.ops.size(), 1u);
    const GraphOp& op = lastOp(g);
    EXPECT_EQ(op.kind, GraphOp::Line);
    EXPECT_EQ(op.color, colors::Blue);
    EXPECT_FLOAT_EQ(op.x1, 0);
    EXPECT_FLOAT_EQ(op.y1, 100);
    EXPECT_NEAR(op.x2, 208, 1e-3);
    EXPECT_NEAR(op.y2, 140, 1e-3);
    EXPECT_NEAR(f.m.s.pens.graphx1, 3120, 0.01f);
    EXPECT_NEAR(f.m.s.pens.graphy1, 2100, 0.01f);
    EXPECT_EQ(f.m.s.pens.graphnichi, 1);

    // The next segment continues from there; past the play time it is not cut.
    f.m.s.day.keikabyou = 36500;
    f.m.s.day.syuusi = -150000;
    Graph_Hyouji(f.m, 0);
    ASSERT_EQ(g.ops.size(), 2u);
    EXPECT_NEAR(lastOp(g).x1, 208, 1e-3);
    EXPECT_NEAR(lastOp(g).x2, 5200.0f / 36000 * 36500 / 15, 1e-3);
    // -150,000 yen are held at the lower edge, 3000 twips or 200 pixels.
    EXPECT_FLOAT_EQ(lastOp(g).y2, 200);
}

TEST(GraphHyouji, ScalesByTheScreenAndThePlayTime) {
    ModelFixture f;
    TwipsX = TwipsY = 12;
    // Five hours of play make 9000 seconds half the width, 2600 twips; 20,000 yen put y at 1200
    // twips; both are divided by 12.
    f.zentei.playjikan = 5;
    f.m.s.pens.graphy1 = 1500;
    f.m.s.day.nissuu = 1;
    f.m.s.day.keikabyou = 9000;
    f.m.s.day.syuusi = 20000;
    Graph_Hyouji(f.m, 0);
    EXPECT_NEAR(lastOp(f.m.s.controls.panels.picgraph1).x2, 2600.0f / 12, 1e-3);
    EXPECT_NEAR(lastOp(f.m.s.controls.panels.picgraph1).y2, 1200.0f / 12, 1e-3);
    // The scale is a global, so it is put back for code that runs after this test.
    TwipsX = TwipsY = 15;
}

TEST(GraphHyouji, ChartOfTheCycleAtADayEnd) {
    ModelFixture f;
    auto& g = f.m.s.controls.panels.picgraph1;
    auto& bal = f.m.s.totals.nichibetusyuusi;

    // End of day 1: the new day 2 draws one segment from the zero line.
    bal[1] = 100000;
    f.m.s.day.nissuu = 2;
    // At a day end the pen position is not used: the chart is wiped and drawn again from the zero
    // line.
    f.m.s.pens.graphx1 = 777;
    Graph_Hyouji(f.m, 1);
    const auto clears = g.clears;
    ASSERT_EQ(g.ops.size(), 3u); // white box, zero line, one red segment
    EXPECT_EQ(g.ops[2].color, colors::Red);
    EXPECT_FLOAT_EQ(g.ops[2].x1, 0);
    EXPECT_FLOAT_EQ(g.ops[2].y1, 100);
    EXPECT_NEAR(g.ops[2].x2, 173.3333f / 15, 1e-3);
    EXPECT_NEAR(g.ops[2].y2, 0, 1e-3); // +100,000 yen at the top edge, no clamp
    EXPECT_EQ(f.m.s.pens.graphnichi, 2);
    EXPECT_FLOAT_EQ(f.m.s.pens.graphx1, 0);
    EXPECT_FLOAT_EQ(f.m.s.pens.graphy1, 1500);

    // End of day 30: the new day 31 takes slot 1 and no red segment is drawn.
    f.m.s.day.nissuu = 31;
    Graph_Hyouji(f.m, 1);
    EXPECT_EQ(g.clears, clears + 1);
    EXPECT_EQ(g.ops.size(), 2u);
    EXPECT_EQ(f.m.s.pens.graphnichi, 1);

    // End of day 29: the new day 30 joins slot 0 to slot 29 in 29 segments.
    bal[0] = -20000;
    f.m.s.day.nissuu = 30;
    // Slot 0 at -20,000 yen starts the first segment at 1800 twips, or 120 pixels; the last
    // segment ends at day 29.
    Graph_Hyouji(f.m, 1);
    ASSERT_EQ(g.ops.size(), 2u + 29u);
    EXPECT_NEAR(g.ops[2].y1, 120, 1e-3);
    EXPECT_NEAR(g.ops.back().x2, 5200.0f / 30 * 29 / 15, 1e-3);
}

TEST(RGraphHyouji, DrawsTheHistoryLineOnItsOwnPicture) {
    ModelFixture f;
    f.m.s.pens.rgraphx1 = 0;
    f.m.s.pens.rgraphy1 = 1500;
    R_Graph_Hyouji(f.m, 21600, -40000);
    R_Graph_Hyouji(f.m, 36000, 500000);
    const auto& g = f.m.s.controls.panels.picgraph2;
    ASSERT_EQ(g.ops.size(), 2u);
    // Only the history picture is drawn on; 500,000 yen are held at 50 twips.
    EXPECT_TRUE(f.m.s.controls.panels.picgraph1.ops.empty());
    EXPECT_EQ(g.ops[0].color, colors::Blue);
    EXPECT_NEAR(g.ops[0].x2, 208, 1e-3);
    EXPECT_NEAR(g.ops[0].y2, 140, 1e-3);
    EXPECT_NEAR(g.ops[1].x1, 208, 1e-3);
    EXPECT_NEAR(g.ops[1].y2, 50.0f / 15, 1e-4);
    EXPECT_NEAR(f.m.s.pens.rgraphx1, 5200, 0.01f);
}
