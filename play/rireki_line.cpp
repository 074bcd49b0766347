/*
 * Builds the fixed-width columns of a jackpot-list line from the day's clock and counters. It also
 * keeps the spin count at the day's last jackpot as a mark, so each line shows the spins since the
 * previous jackpot. The closing record reuses the same clock and spin columns.
 */
#include "play/rireki_line.h"

#include "core/form_digi_state.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "core/text.h"

namespace {
constexpr std::size_t kColumn = 5;
} // namespace

std::string rirekiColumnNo(float atarisuu) {
    const char* lead = atarisuu < 10 ? "  " : atarisuu < 100 ? " " : "";
    return padRight(lead + numberPlain(atarisuu), kColumn);
}

std::string rirekiColumnJi(float keikaji) {
    const char* lead = keikaji < 1 ? "  " : " ";
    // keikaji counts whole hours from 9:00, so 3 hours shows the hour 12. Below one hour, the
    // one-digit hour 9 takes an extra leading blank.
    return padRight(lead + numberWithBlank(keikaji + 9.0f) + " ", kColumn);
}

std::string rirekiColumnFun(float keikafun) {
    const char* lead = keikafun < 10 ? ":0" : ":";
    return padRight(lead + numberPlain(keikafun) + "  ", kColumn);
}

std::string rirekiColumnKaiten(float kaiten) {
    const char* lead = kaiten < 10 ? "   " : kaiten < 100 ? "  " : kaiten < 1000 ? " " : "";
    return padRight(lead + numberWithBlank(kaiten), kColumn);
}

std::string rirekiColumnDigital(int16_t atarizugara) {
    const char* kind = atarizugara == 1 ? "　Ｆ" : atarizugara == 2 ? "　１"
                     : atarizugara == 3 ? "　２" : "　３";
    return padRight(std::string(kind) + "   ", kColumn);
}

std::string rirekiLine(const std::array<std::string, 5>& columns) {
    std::string line;
    line.reserve(40);
    for (const std::string& c : columns) line += c;
    return line;
}

void Keika_Jikan(DayState& d) {
    d.keikaji = wholePart(d.keikabyou / 60.0f / 60.0f);
    d.keikafun = wholePart((d.keikabyou / 60.0f / 60.0f - d.keikaji) * 60.0f);
}

void rirekiClockColumns(DayState& d) {
    Keika_Jikan(d);
    d.rirekikoumoku[1] = rirekiColumnJi(d.keikaji);
    d.rirekikoumoku[2] = rirekiColumnFun(d.keikafun);
    // The old mark is subtracted before it is moved, so these two lines must keep their order.
    // With 1,250 spins in all and the mark at 900, column 3 shows 350 and the mark becomes 1,250.
    d.atarikaiten[0] = d.soukaitensuu - d.atarikaiten[1];
    d.atarikaiten[1] = d.soukaitensuu;
    d.rirekikoumoku[3] = rirekiColumnKaiten(d.atarikaiten[0]);
}
