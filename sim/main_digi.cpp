/*
 * Produces the main-digit text for each animation tick. Three counters are seeded at tick 1 and
 * then step by one with wrap-around: the left counter over 0..3, the other two over 0..14. A
 * jackpot switches to its winning text from 20 ticks before teisicount5 and shows its box. At
 * teisicount5 itself, a miss showing three alike has its right digit pushed on.
 */
#include "sim/main_digi.h"

#include <array>

#include "core/number_text.h"
#include "core/numeric.h"

namespace {

std::string leftDigit(int16_t v) {
    // Zero reads as F, so the left counter's 0..3 shows F, 1, 2, 3, matching the first digit of
    // the winning texts.
    if (v == 0) return " F";
    return numberWithBlank(v);
}

// The middle and right digits run past 9 through the letters of the machine.
std::string sideDigit(int16_t v) {
    static const std::array<const char*, 5> letters{{" A", " F", " J", " P", " U"}};
    // Counters 10..14 read A, F, J, P, U; for example, 11 shows F.
    if (v >= 10 && v <= 14) return letters[v - 10];
    return numberWithBlank(v);
}

std::string winningText(int16_t atarizugara) {
    switch (atarizugara) {
    case 1: return " F F F";
    case 2: return " 1 1 1";
    case 3: return " 2 2 2";
    default: return " 3 3 3";
    }
}

int16_t drawDigit(RandomSource& random, float range) {
    return toInt16(wholePart(random.next() * range));
}

int16_t stepDigit(int16_t v, int16_t last) {
    const int16_t next = toInt16(v + 1);
    // With last 14, a value of 14 wraps to 0, so each side counter cycles through 15 values.
    return next > last ? 0 : next;
}

void advanceCounters(AnimState& a, RandomSource& random) {
    if (a.hendoucount == 1) {
        a.digiketa1 = drawDigit(random, 4.0f);
        a.digiketa2 = drawDigit(random, 15.0f);
        a.digiketa3 = drawDigit(random, 15.0f);
        return;
    }
    a.digiketa1 = stepDigit(a.digiketa1, 3);
    a.digiketa2 = stepDigit(a.digiketa2, 14);
    a.digiketa3 = stepDigit(a.digiketa3, 14);
}

// A miss must not come to rest on three alike: the right digit is pushed on
// by one.
std::string breakThreeAlike(const std::string& text) {
    if (text == " F F F") return " F F 1";
    if (text == " 1 1 1") return " 1 1 2";
    if (text == " 2 2 2") return " 2 2 3";
    if (text == " 3 3 3") return " 3 3 4";
    return text;
}

} // namespace

std::string mainDigiText(int16_t keta1, int16_t keta2, int16_t keta3) {
    return leftDigit(keta1) + sideDigit(keta2) + sideDigit(keta3);
}

std::string Main_Digi(FormDigiState& s, RandomSource& random) {
    const int16_t n = s.anim.hendoucount;
    const int stop = s.layout.teisicount5;
    if (s.spin.oatariflag == 1 && n >= stop - 20) {
        s.controls.digi.PicOatariBoxVisible[1] = true;
        return winningText(s.spin.atarizugara);
    }
    advanceCounters(s.anim, random);
    const std::string text = mainDigiText(s.anim.digiketa1, s.anim.digiketa2, s.anim.digiketa3);
    if (n == stop) return breakThreeAlike(text);
    return text;
}
