/*
 * Draws the balance pictures by appending line operations. Today's line grows one blue segment per
 * booking, starting from the pen's last end point. A day end clears the picture and redraws the
 * red 30-day chart. The history view adds one segment per record of the chosen day. The pens in
 * the state carry each line's last point between calls, so a new line needs its start point set
 * first.
 */
#include "play/graphs.h"

#include "core/graph_clear.h"
#include "play/form_digi_model.h"
#include "play/graph_geometry.h"

namespace {

void todaysSegment(FormDigiModel& m) {
    GraphPens& p = m.s.pens;
    p.graphx2 = graphTimeX(m.zentei.playjikan, m.s.day.keikabyou);
    p.graphy2 = graphYenYClamped(m.s.day.syuusi);
    m.s.controls.panels.picgraph1.ops.push_back(
        graphLine(p.graphx1, p.graphy1, p.graphx2, p.graphy2, kGraphBlue));
    p.graphx1 = p.graphx2;
    p.graphy1 = p.graphy2;
}

// The finished days of the new day's cycle, from the previous cycle's last
// closing balance in slot 0. The day balances were limited when stored, so
// no clamp is needed.
void cycleChart(FormDigiModel& m) {
    GraphPens& p = m.s.pens;
    GraphPicture& picture = m.s.controls.panels.picgraph1;
    const auto& balance = m.s.totals.nichibetusyuusi;
    Graph_Clear(picture);
    // graphnichi holds the new day's slot, so only finished days are drawn. Slot 1 draws nothing.
    // Slot 5 draws segments 0-1 through 3-4, and slot 0 holds the previous cycle's last balance.
    for (int i = 0; i <= 30 && i < p.graphnichi - 1; ++i) {
        p.graphx1 = graphDayX(i);
        p.graphy1 = graphYenY(balance[i]);
        p.graphx2 = graphDayX(i + 1);
        p.graphy2 = graphYenY(balance[i + 1]);
        picture.ops.push_back(graphLine(p.graphx1, p.graphy1, p.graphx2, p.graphy2, kGraphRed));
    }
    // The new day's blue line starts at time 0 and 0 yen.
    p.graphx1 = 0;
    p.graphy1 = 1500;
}

} // namespace

void Graph_Hyouji(FormDigiModel& m, int16_t M) {
    m.s.pens.graphnichi = Graph_Nichi(m.s.day.nissuu);
    if (M == 0) todaysSegment(m);
    else cycleChart(m);
}

void R_Graph_Hyouji(FormDigiModel& m, float L, float M) {
    GraphPens& p = m.s.pens;
    p.rgraphx2 = graphTimeX(m.zentei.playjikan, L);
    p.rgraphy2 = graphYenYClamped(M);
    m.s.controls.panels.picgraph2.ops.push_back(
        graphLine(p.rgraphx1, p.rgraphy1, p.rgraphx2, p.rgraphy2, kGraphBlue));
    p.rgraphx1 = p.rgraphx2;
    p.rgraphy1 = p.rgraphy2;
}
