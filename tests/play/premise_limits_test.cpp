#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/screen_scale.h"
#include "play/form_digi_model.h"
#include "support/recording_boxes.h"

namespace {

// Every real premise at the smallest and the largest value the premises
// dialog accepts, run for days with the display hidden. A figure that leaves
// the range of its type must be reported as an overflow by the handler in
// which it arose; nothing else may fail, and no "inf" or "nan" may reach a
// control.
struct Limit {
    const char* premise;
    float ZenteiSettings::*field;
    float value;
    bool overflows; // a run of days or the history view reports overflow
};

constexpr float kSmallest = std::numeric_limits<float>::denorm_min(); // "0.000…0001"

const Limit kLimits[] = {
    {"kakuritu", &ZenteiSettings::kakuritu, kSmallest, false},
    {"kakuritu", &ZenteiSettings::kakuritu, 1000, false},
    {"kakuhenritu", &ZenteiSettings::kakuhenritu, kSmallest, false},
    {"kakuhenritu", &ZenteiSettings::kakuhenritu, 1000, false},
    {"limiter", &ZenteiSettings::limiter, kSmallest, false},
    {"limiter", &ZenteiSettings::limiter, 999, false},
    {"kaiten", &ZenteiSettings::kaiten, kSmallest, true},
    {"kaiten", &ZenteiSettings::kaiten, 1e-21f, false},
    {"kaiten", &ZenteiSettings::kaiten, 1000, false},
    {"playjikan", &ZenteiSettings::playjikan, kSmallest, true},
    {"playjikan", &ZenteiSettings::playjikan, 14, false},
    {"kankin", &ZenteiSettings::kankin, kSmallest, false},
    {"kankin", &ZenteiSettings::kankin, 4, false},
    {"giveup", &ZenteiSettings::giveup, kSmallest, false},
    {"giveup", &ZenteiSettings::giveup, 9999999, false},
};

bool isNumberGoneWrong(const std::string& text) {
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

struct LimitRun {
    ZenteiSettings z;
    SeededRandom random{20261216};
    RecordingBoxes boxes;
    FormDigiModel m{z, random, boxes};
    std::vector<int> historyFailures;

    explicit LimitRun(const Limit& limit) {
        TwipsX = TwipsY = 15;
        m.Load();
        z.*limit.field = limit.value;
        m.b3_Hide();
        m.a3_Start();
        double clock = 32400.0;
        for (int i = 0; i < 8000; ++i) {
            m.Timer1_Timer(clock);
            m.Timer3_Timer(clock);
            clock += 0.001;
        }
        viewEveryListedDay();
    }

    // The history view's button traps nothing itself; the window reports
    // what it raises.
    void viewEveryListedDay() {
        m.e2_Show();
        const std::vector<std::string> days = m.s.controls.panels.ComboRireki.lines;
        for (const std::string& day : days) {
            m.s.controls.panels.ComboRirekiText = day;
            try {
                m.Command_Disp_Click();
            } catch (const Failure& f) {
                historyFailures.push_back(f.number);
            }
        }
    }

    std::vector<std::string> shownTexts() const {
        const PanelControls& p = m.s.controls.panels;
        std::vector<std::string> texts(p.hyouji.begin(), p.hyouji.end());
        texts.insert(texts.end(), p.rhyouji.begin(), p.rhyouji.end());
        texts.insert(texts.end(), p.jikan.begin(), p.jikan.end());
        texts.insert(texts.end(), p.zentei.begin(), p.zentei.end());
        for (const ListControl* list : {&p.rireki, &p.rireki2, &p.ComboRireki})
            texts.insert(texts.end(), list->lines.begin(), list->lines.end());
        return texts;
    }
};

bool allFinite(const GraphPicture& picture) {
    for (const GraphOp& op : picture.ops)
        for (float v : {op.x1, op.y1, op.x2, op.y2})
            if (!std::isfinite(v)) return false;
    return true;
}

TEST(PremiseLimits, AFigureOutOfRangeIsReportedAsOverflowAndNeverShown) {
    const std::string overflowReport = errorHyoujiText(
        Failure(kErrOverflow, "tarvix", failureDescription(kErrOverflow)), ErrorForm::Timer);
    for (const Limit& limit : kLimits) {
        SCOPED_TRACE(std::string(limit.premise) + " = " + ::testing::PrintToString(limit.value));
        const LimitRun run(limit);
        for (const MessageBoxRequest& box : run.boxes.shown) EXPECT_EQ(box.text, overflowReport);
        for (int number : run.historyFailures) EXPECT_EQ(number, kErrOverflow);
        const bool overflowed = !run.boxes.shown.empty() || !run.historyFailures.empty();
        EXPECT_EQ(overflowed, limit.overflows);
        for (const std::string& text : run.shownTexts()) EXPECT_FALSE(isNumberGoneWrong(text)) << text;
        EXPECT_TRUE(allFinite(run.m.s.controls.panels.picgraph1));
        EXPECT_TRUE(allFinite(run.m.s.controls.panels.picgraph2));
        const TotalsState& t = run.m.s.totals;
        EXPECT_GE(t.rnobejikanTenths, 0);
        for (double v : {t.rnobejikanTenths, t.rkankingaku, t.rsisyutugaku, t.rsyuusi, t.rmaxsyuusi})
            EXPECT_TRUE(std::isfinite(v));
    }
}

// At 1e-21 spins per 1,000 yen a spin takes longer than any play day, so
// every spin ends one; each day's hours are huge but finite, and so is
// their sum.
TEST(PremiseLimits, SpinsThatEachTakeADayEndDayAfterDay) {
    const LimitRun run({"kaiten", &ZenteiSettings::kaiten, 1e-21f, false});
    EXPECT_TRUE(run.boxes.shown.empty());
    EXPECT_GE(run.m.s.day.nissuu, 7000);
    const TotalsState& t = run.m.s.totals;
    EXPECT_GT(t.rnobejikanTenths, 1e23);
    EXPECT_EQ(std::floor(t.rnobejikanTenths), t.rnobejikanTenths);
    EXPECT_NE(run.m.s.controls.panels.rhyouji[0], "0");
}

} // namespace
