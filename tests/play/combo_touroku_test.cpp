#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "history_fixture.h"
#include "play/history_items.h"

namespace {

// The chooser's items as a pass over every slot lists them: each run of
// records of one day once, in slot order, empty slots skipped.
std::vector<std::string> itemsOfEverySlot(const RirekiTable& t) {
    std::vector<std::string> items;
    float last = -1;
    for (int n = 1; n <= kRirekiSlots; ++n) {
        const float nichi = t.slot(n).nichi;
        if (nichi == 0 || nichi == last) continue;
        last = nichi;
        items.push_back(Combo_Item(nichi));
    }
    return items;
}

} // namespace

// Records land anywhere, so that days meet, part and join again; wraps,
// Start, a chooser emptied by hand and a listing after many changes come in
// between.
TEST(ComboTouroku, ListsWhatAPassOverEverySlotListsWhereverRecordsLand) {
    ModelFixture f;
    RirekiTable& t = f.m.s.rireki;
    const auto& items = f.m.s.controls.panels.ComboRireki.lines;
    std::mt19937 gen(99);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    float manyDays = 1000;
    for (int step = 0; step < 6000; ++step) {
        const int op = pick(0, 199);
        if (op < 140) { // near either end of the table, so that wraps come often
            t.RirekiKensuu = static_cast<float>(pick(0, 1) ? pick(0, 40) : pick(kRirekiSlots - 30, kRirekiSlots));
            f.record(static_cast<float>(pick(1, 4)), 0, 0, "x");
        } else if (op < 190) {
            Combo_Touroku(f.m);
            ASSERT_EQ(items, itemsOfEverySlot(t)) << "step " << step;
        } else if (op < 195) {
            f.m.e3_Hide();
        } else if (op < 198) {
            t.emptyAll();
        } else { // more new days than the changes the table keeps for the list
            t.RirekiKensuu = 100;
            for (int n = 0; n < 1500; ++n) f.record(manyDays++, 0, 0, "x");
        }
    }
    EXPECT_TRUE(f.boxes.shown.empty());
}

// A run of one-spin days past the wraps of the table and past day 32,767:
// at each day end the chooser takes what the day end added and what the wrap
// took away, and lists what a pass over every slot lists.
TEST(ComboTouroku, FollowsARunOfShortDaysThroughItsWraps) {
    ZenteiSettings z;
    SeededRandom random(4242);
    RecordingBoxes boxes;
    auto model = std::make_unique<FormDigiModel>(z, random, boxes);
    FormDigiModel& m = *model;
    TwipsX = TwipsY = 15;
    m.Load();
    z.giveup = 1;
    m.b3_Hide();
    m.a3_Start();
    const auto& items = m.s.controls.panels.ComboRireki.lines;
    double clock = 32400.0;
    float day = m.s.day.nissuu, kensuu = 0;
    int wraps = 0, sinceWrap = 99;
    while (m.s.day.nissuu < 33000) {
        m.Timer1_Timer(clock);
        m.Timer3_Timer(clock);
        clock += 0.001;
        if (m.s.day.nissuu == day) continue;
        day = m.s.day.nissuu;
        if (m.s.rireki.RirekiKensuu < kensuu) {
            ++wraps;
            sinceWrap = 0;
        }
        kensuu = m.s.rireki.RirekiKensuu;
        const bool nearMark = day >= 32760 && day <= 32775;
        if (sinceWrap++ < 3 || nearMark || static_cast<int>(day) % 997 == 0 || day < 60) {
            ASSERT_EQ(items, itemsOfEverySlot(m.s.rireki)) << "day " << day;
        }
    }
    EXPECT_GE(wraps, 3);
    EXPECT_EQ(items, itemsOfEverySlot(m.s.rireki));
    EXPECT_TRUE(boxes.shown.empty());
}
