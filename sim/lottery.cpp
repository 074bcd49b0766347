#include "sim/lottery.h"

#include <algorithm>
#include <cmath>

#include "core/failure.h"

namespace {

// The whole part of a single-precision product plus a whole offset, kept as a
// 16-bit integer (failure 6 beyond its range). The offset is added exactly:
// rounding the sum to single precision would lift a product just below a
// whole number (r close to 1) into the next one, past the stated ranges.
int16_t whole16(float product, int offset = 0) {
    const double w = std::floor(static_cast<double>(product)) + offset;
    if (!(w >= -32768.0 && w <= 32767.0)) raiseFailure(kErrOverflow);
    return static_cast<int16_t>(w);
}

// One uniform whole number from 4 to 29: the look of a normal jackpot, which
// always comes with a reach and its line.
int16_t normalPattern(RandomSource& random) { return whole16(random.next() * 26.0f, 4); }

bool isJackpot(const FormDigiState& s, float K, RandomSource& random) {
    const float r = random.next();
    if (s.day.kakuhenflag == 1) {
        const int16_t x = whole16(r * K / 6.0f, 1);
        return x == 1;
    }
    // Counting in tenths keeps a denominator with a fractional part exact:
    // 10 winning values out of 10 x K.
    const int16_t a = whole16(r * K * 10.0f, 1);
    const int16_t y = whole16(static_cast<float>(a) / 10.0f + 0.9f);
    return y == 1;
}

void lowerGuarantee(SpinState& spin) {
    spin.kakuhennokori = spin.kakuhennokori > 0 ? static_cast<int16_t>(spin.kakuhennokori - 1)
                                                : static_cast<int16_t>(0);
}

void drawJackpotKind(FormDigiState& s, const ZenteiSettings& z, RandomSource& random) {
    SpinState& spin = s.spin;
    const float H = z.kakuhenritu;
    // A jackpot in normal mode opens a new chain, so only a running
    // probability-change chain counts against the limiter.
    const float n = s.day.kakuhenflag == 1 ? s.day.renchansuu : 0.0f;
    if (n >= z.limiter - 2.0f) {
        // A ratio below 1 takes the spread under kind 2; a forced jackpot must
        // never become the probability change that the limiter keeps out.
        spin.atarizugara = std::max<int16_t>(2, whole16(random.next() * (H - 1.0f), 2));
        lowerGuarantee(spin);
        spin.egarabangou = normalPattern(random);
        return;
    }
    const int16_t d = whole16(random.next() * H, 1);
    spin.atarizugara = d;
    if (d == 1) {
        spin.kakuhennokori = 2;
        spin.egarabangou = whole16(random.next() * 10.0f);
    } else {
        lowerGuarantee(spin);
        spin.egarabangou = normalPattern(random);
    }
}

} // namespace

void Timer1_Lottery(FormDigiState& s, const ZenteiSettings& z, RandomSource& random,
                    double clock) {
    SpinState& spin = s.spin;
    if (spin.digijoutai[1] != Joutai_Taiki) return;
    random.mixClock(clock);
    spin.oatariflag = 0;
    spin.atarizugara = 0;

    const bool jackpot = isJackpot(s, z.kakuritu, random);
    spin.oatariflag = jackpot ? 1 : 0;
    if (jackpot) {
        drawJackpotKind(s, z, random);
    } else {
        const float span = s.day.kakuhenflag == 1 ? 173.0f : 345.0f;
        spin.egarabangou = whole16(random.next() * span);
        spin.atarizugara = 0;
    }
    // The state moves on last, so a failed draw is drawn again next event.
    spin.digijoutai[1] = spin.digijoutai[0] != 0 ? Joutai_Kakutei : Joutai_Hendou;
}
