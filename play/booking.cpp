#include "play/booking.h"

#include "core/numeric.h"
#include "play/booking_rules.h"
#include "play/booking_text.h"
#include "play/day_end.h"
#include "play/form_digi_model.h"
#include "play/graphs.h"
#include "play/history.h"
#include "play/rireki_line.h"

namespace {

constexpr float kJackpotBalls = 2300.0f;
constexpr float kJackpotSeconds = 300.0f;
constexpr float kBoxBalls = 2500.0f;
constexpr int kBoxes = 40;

void exchangeHeldBalls(DayState& d, float kankin) {
    d.kankingaku = checkedReal(d.kankingaku + exchangeValue(d.mochidamasuu, kankin));
    d.mochidamasuu = 0;
}

void addJackpotLine(DayState& d, const SpinState& spin, ListControl& list) {
    d.atarisuu = d.atarisuu + 1;
    d.rirekikoumoku[0] = rirekiColumnNo(d.atarisuu);
    // The hour and minute are those before this spin's time is added.
    rirekiClockColumns(d);
    d.rirekikoumoku[4] = rirekiColumnDigital(spin.atarizugara);

    list.add(rirekiLine(d.rirekikoumoku));
    // Selecting the new line scrolls it into view; no line stays selected.
    list.listIndex = static_cast<int>(d.atarisuu) - 1;
    list.scrollTo = list.listIndex;
    list.listIndex = -1;
}

void bookChain(DayState& d, SpinState& spin) {
    if (d.kakuhenflag == 1) {
        d.renchansuu = d.renchansuu + 1;
        if (spin.kakuhennokori < 1) {
            spin.kakuhennokori = 0;
            d.kakuhenflag = 0;
            d.luckyflag = 0;
        }
    } else {
        d.hatuatarisuu = d.hatuatarisuu + 1;
        d.renchansuu = 1;
        if (spin.atarizugara == 1) {
            d.kakuhenzumi = 1;
            d.luckyflag = 1;
            d.kakuhenflag = 1;
        } else {
            d.luckyflag = 0;
            d.kakuhenflag = 0;
        }
    }
    if (d.renchansuu >= d.maxrenchansuu) d.maxrenchansuu = d.renchansuu;
}

// Whether the held balls stay held at a jackpot, and which tag hangs. Under
// business form 2 the balls always stay held and the tags are left alone.
void applyBusinessForm(DayState& d, const ZenteiSettings& z, std::array<bool, 2>& fuda) {
    const bool lucky = inLuckyTime(d, z);
    if (z.eigyo == 1) {
        if (lucky) {
            d.luckyflag = 1;
            fuda[1] = true;
        } else if (d.luckyflag == 1) {
            fuda[1] = true;
        } else {
            exchangeHeldBalls(d, z.kankin);
            fuda[1] = false;
        }
    } else if (z.eigyo == 3) {
        if (lucky) {
            if (d.kakuhenzumi != 0) {
                fuda[1] = false;
                fuda[0] = true;
            } else {
                d.luckyflag = 1;
                fuda[1] = true;
                fuda[0] = false;
            }
        } else if (d.kakuhenzumi == 1) {
            fuda[1] = false;
            fuda[0] = true;
        } else {
            exchangeHeldBalls(d, z.kankin);
            fuda[1] = false;
            fuda[0] = false;
        }
    }
}

void applyBoxLimit(DayState& d, const ZenteiSettings& z) {
    if (z.hakokisei <= 1) return;
    const float limit = kBoxBalls * static_cast<float>(z.hakokisei + 1);
    if (d.mochidamasuu > limit) {
        d.kankingaku = checkedReal(d.kankingaku + exchangeValue(d.mochidamasuu - limit, z.kankin));
        d.mochidamasuu = limit;
    }
}

void bookJackpot(FormDigiModel& m) {
    DayState& d = m.s.day;
    PanelControls& panels = m.s.controls.panels;
    addJackpotLine(d, m.s.spin, panels.rireki);
    bookChain(d, m.s.spin);
    d.mochidamasuu = d.mochidamasuu + kJackpotBalls;
    d.hamarisuu = 0;
    d.keikabyou = d.keikabyou + kJackpotSeconds;
    applyBusinessForm(d, m.zentei, panels.fudaVisible);
    if (d.mochidamasuu == 0) panels.imgdorubakoVisible.fill(false);
    applyBoxLimit(d, m.zentei);
    rireki_count(m, 0);
}

// A spin rate near 0 makes a spin cost more yen and balls than a real holds:
// that is an overflow, raised before the day's money takes it.
void bookMiss(DayState& d, const ZenteiSettings& z) {
    d.hamarisuu = d.hamarisuu + 1;
    if (d.hamarisuu >= d.maxhamari) d.maxhamari = d.hamarisuu;
    if (d.kakuhenflag == 1) return; // the probability-change mode plays for free
    if (d.mochidamasuu <= 0) {
        d.sisyutu = checkedReal(d.sisyutu + wholePart(1000.0f / z.kaiten + 0.5f));
        return;
    }
    // 250 balls for 1,000 yen; balls that run short are bought at 4 yen.
    d.mochidamasuu = checkedReal(d.mochidamasuu - wholePart(1000.0f / 4.0f / z.kaiten + 0.5f));
    if (d.mochidamasuu < 0) {
        d.sisyutu = checkedReal(d.sisyutu - d.mochidamasuu * 4.0f);
        d.mochidamasuu = 0;
    }
}

void totalTheMoney(DayState& d, const ZenteiSettings& z) {
    d.soukankingaku = checkedReal(d.kankingaku + exchangeValue(d.mochidamasuu, z.kankin));
    d.sisyutugaku = checkedReal(wholePart(d.sisyutu / 100.0f + 0.5f) * 100.0f);
    d.syuusi = checkedReal(d.soukankingaku - d.sisyutugaku);
}

// The memos belong to the thread rather than to a model: each one only
// says which text a value gives (see TextMemo).
thread_local std::array<TextMemo, 11> hyoujiMemo;
thread_local std::array<TextMemo, 3> jikanMemo;

void showToday(const DayState& d, std::array<std::string, 11>& h) {
    const float values[11] = {d.kaitensuu,    d.atarisuu,      d.hatuatarisuu, d.hamarisuu,
                              d.maxhamari,    d.renchansuu,    d.maxrenchansuu, d.mochidamasuu,
                              d.kankingaku,   d.sisyutugaku,   d.syuusi};
    for (int i = 0; i < 11; ++i) setPanelNumber(h[i], values[i], hyoujiMemo[i]);
}

void showClock(DayState& d, PanelControls& panels) {
    Keika_Jikan(d);
    auto& jikan = panels.jikan;
    setPlainNumber(jikan[0], d.nissuu, jikanMemo[0]);
    setPlainNumber(jikan[1], d.keikaji + 9.0f, jikanMemo[1]);
    setPlainNumber(jikan[2], d.keikafun, jikanMemo[2]);
    ++panels.jikanWrites;
}

// The walk stops at the first box not to be shown and leaves the boxes above
// it as they are: at ordinary premises the held balls fall by far less than
// a box in 20 spins, and an exchange that empties them hides every box at
// once.
void showBallBoxes(const DayState& d, std::array<bool, 41>& boxes) {
    const float n = wholePart((d.mochidamasuu + 500.0f) / kBoxBalls);
    for (int i = 1; i <= kBoxes; ++i) {
        if (static_cast<float>(i) <= n) {
            boxes[i] = true;
        } else {
            boxes[i] = false;
            break;
        }
    }
}

bool isTwentiethSpin(const DayState& d) {
    const float q = d.soukaitensuu / 20.0f;
    return q == wholePart(q);
}

} // namespace

void Timer3_Booking(FormDigiModel& m, double clock) {
    FormDigiState& s = m.s;
    if (s.spin.digijoutai[1] != Joutai_Kakutei) return;
    m.random.mixClock(clock);
    DayState& d = s.day;
    PanelControls& panels = s.controls.panels;

    d.soukaitensuu = d.soukaitensuu + 1;
    if (d.kakuhenflag != 1) d.kaitensuu = d.kaitensuu + 1;
    if (s.spin.oatariflag == 1) bookJackpot(m);
    else bookMiss(d, m.zentei);

    totalTheMoney(d, m.zentei);
    showToday(d, panels.hyouji);
    d.keikabyou = checkedReal(d.keikabyou + playingTime(d.kakuhenflag, m.zentei.kaiten));
    showClock(d, panels);
    panels.PicTimeServiceVisible = inLuckyTime(d, m.zentei);

    if (isTwentiethSpin(d)) {
        Graph_Hyouji(m, 0);
        showBallBoxes(d, panels.imgdorubakoVisible);
    }
    if (Day_End_Due(d, m.zentei)) Day_End(m);
    // Handed back last: a booking that failed is booked again next event.
    s.spin.digijoutai[1] = Joutai_Taiki;
}
