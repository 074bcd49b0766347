/*
 * Turns the drawn spin into display values. The spin's jackpot flag and pattern number choose a
 * layout family, and that family picks a symbol for each cell. Each symbol index becomes a strip
 * offset, and then the stop schedule is set. The clock is mixed into the random source first, so
 * the draws depend on it.
 */
#include "sim/egara_hairetu.h"

#include "core/numeric.h"
#include "core/screen_scale.h"
#include "sim/egara_layout.h"
#include "sim/egara_schedule.h"

namespace {
EgaraLayout layOut(const SpinState& spin, RandomSource& random) {
    const EgaraOutcome outcome = egaraOutcome(spin.oatariflag, spin.atarizugara);
    // Both jackpot kinds count as a jackpot here; only the multi-reach family is given the outcome
    // itself, which tells them apart.
    const bool jackpot = outcome != EgaraOutcome::Miss;
    EgaraLayout layout;
    switch (egaraFamily(spin.egarabangou)) {
    case EgaraFamily::AllFruits: layoutAllFruits(layout, jackpot, random); break;
    case EgaraFamily::MultiReach: layoutMultiReach(layout, outcome, random); break;
    case EgaraFamily::SingleReach: layoutSingleReach(layout, jackpot, random); break;
    case EgaraFamily::Plain: layoutPlain(layout, random); break;
    }
    return layout;
}
} // namespace

void Egara_Hairetu(FormDigiState& s, RandomSource& random, double clock) {
    random.mixClock(clock);
    const EgaraLayout layout = layOut(s.spin, random);

    LayoutValues& out = s.layout;
    for (int k = 0; k < kCellCount; ++k) {
        // 360 twips is the symbol pitch of the strip pictures.
        const float top = static_cast<float>(layout.symbol[k] * -360) / static_cast<float>(TwipsY);
        // Symbol index 3, for example, gives -1080 twips. Dividing by TwipsY converts that to
        // screen units, and toInt16 keeps the result as the strip's 16-bit stop position.
        out.teisiichi[k] = toInt16(top);
    }
    out.reachline1 = layout.reachline1;
    out.reachline2 = layout.reachline2;
    setStopSchedule(out, s.day.kakuhenflag, s.spin.egarabangou, layout.centreFlag,
                    s.spin.oatariflag == 1, random);
}
