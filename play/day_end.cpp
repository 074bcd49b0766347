#include "play/day_end.h"

#include <cmath>

#include "core/number_text.h"
#include "core/numeric.h"
#include "play/form_digi_model.h"
#include "play/graph_geometry.h"
#include "play/graphs.h"
#include "play/history.h"
#include "play/rireki_line.h"

namespace {

float limitedBalance(float syuusi) {
    if (syuusi > 100000.0f) return 100000.0f;
    if (syuusi < -100000.0f) return -100000.0f;
    return syuusi;
}

void storeDaySlot(FormDigiModel& m) {
    TotalsState& t = m.s.totals;
    const float balance = limitedBalance(m.s.day.syuusi);
    int16_t slot = Graph_NichiRaw(m.s.day.nissuu);
    if (slot == 0) {
        // The cycle's last day is also the left end of the next cycle.
        t.nichibetusyuusi[0] = balance;
        slot = 30;
    }
    m.s.pens.graphnichi = slot;
    t.nichibetusyuusi[slot] = balance;
}

void addDayToTotals(FormDigiModel& m) {
    const DayState& d = m.s.day;
    TotalsState& t = m.s.totals;
    t.rkaitensuu = checkedReal(t.rkaitensuu + d.kaitensuu);
    t.ratarisuu = checkedReal(t.ratarisuu + d.atarisuu);
    t.rhatuatarisuu = checkedReal(t.rhatuatarisuu + d.hatuatarisuu);
    if (d.maxhamari > t.rmaxhamari) t.rmaxhamari = d.maxhamari;
    if (d.maxrenchansuu > t.rmaxrenchansuu) t.rmaxrenchansuu = d.maxrenchansuu;
    t.rkankingaku = checkedReal(t.rkankingaku + d.soukankingaku);
    t.rsisyutugaku = checkedReal(t.rsisyutugaku + d.sisyutugaku);
    t.rsyuusi = checkedReal(t.rkankingaku - t.rsisyutugaku);
    if (d.syuusi > t.rmaxsyuusi) t.rmaxsyuusi = d.syuusi;
}

void setHourlyColour(FormDigiModel& m) {
    m.s.controls.panels.rhyouji10Color = m.s.totals.rsyuusi >= 0 ? colors::Blue : colors::Red;
}

// The held balls were paid into the totals; soukankingaku and sisyutugaku
// are recomputed by the next booking before anything reads them.
void clearDay(DayState& d) {
    d.keikabyou = 0;
    d.kakuhenflag = d.kakuhenzumi = d.luckyflag = 0;
    d.mochidamasuu = 0;
    d.soukaitensuu = 0;
    d.atarikaiten = {0, 0};
    d.kaitensuu = d.atarisuu = d.hatuatarisuu = 0;
    d.hamarisuu = d.maxhamari = d.renchansuu = d.maxrenchansuu = 0;
    d.kankingaku = d.sisyutu = d.syuusi = 0;
}

void clearTagsAndBoxes(FormDigiModel& m) {
    PanelControls& p = m.s.controls.panels;
    p.fudaVisible = {false, false};
    for (int i = 1; i <= 40; ++i) p.imgdorubakoVisible[i] = false;
    if (m.zentei.eigyo == 2) p.fudaVisible[0] = true;
}

// A quotient shown in the panel, "0" while its divisor is 0.
std::string quotientText(double a, double b) {
    return b == 0 ? std::string("0") : formatNumber(std::floor(a / b + 0.5));
}

// The day's play time in whole tenths of an hour, halves rounded up.
float dayTenths(float keikabyou) { return wholePart(keikabyou / 3600.0f * 10.0f + 0.5f); }

} // namespace

void Ruikei_Hyouji(FormDigiModel& m) {
    const TotalsState& t = m.s.totals;
    auto& r = m.s.controls.panels.rhyouji;
    r[0] = formatNumber(t.rnobejikan());
    r[1] = formatNumber(t.rkaitensuu);
    r[2] = formatNumber(t.ratarisuu);
    r[3] = formatNumber(t.rhatuatarisuu);
    r[4] = quotientText(t.rkaitensuu, t.rhatuatarisuu);
    r[5] = formatNumber(t.rmaxhamari);
    r[6] = formatNumber(t.rmaxrenchansuu);
    r[7] = formatNumber(t.rkankingaku);
    r[8] = formatNumber(t.rsisyutugaku);
    r[9] = formatNumber(t.rsyuusi);
    // The hours are held in tenths: dividing by them as hours (tenths / 10,
    // seldom exact in binary) would take an exact half just below it.
    r[10] = quotientText(t.rsyuusi * 10.0, t.rnobejikanTenths);
    r[11] = formatNumber(t.rmaxsyuusi);
}

void Day_End(FormDigiModel& m) {
    DayState& d = m.s.day;
    TotalsState& t = m.s.totals;
    // The closing record repeats the clock and the spins since the day's last
    // jackpot; the number and kind columns keep that jackpot's texts.
    rirekiClockColumns(d);
    rireki_count(m, 1);
    t.rnobejikanTenths = checkedReal(t.rnobejikanTenths + dayTenths(d.keikabyou));
    storeDaySlot(m);
    d.nissuu += 1;
    addDayToTotals(m);
    Ruikei_Hyouji(m);
    setHourlyColour(m);
    m.s.controls.panels.rireki.clear();
    clearDay(d);
    clearTagsAndBoxes(m);
    Graph_Hyouji(m, 1);
    Combo_Touroku(m);
}

void FormDigiModel::c2_Show() {
    setHourlyColour(*this);
    s.controls.panels.picruikeiVisible = true;
    s.controls.menus.c2 = false;
    s.controls.menus.c3 = true;
}

void FormDigiModel::c3_Hide() {
    s.controls.panels.picruikeiVisible = false;
    s.controls.menus.c2 = true;
    s.controls.menus.c3 = false;
}
