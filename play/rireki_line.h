#pragma once
#include <array>
#include <cstdint>
#include <string>

struct DayState;

// The jackpot-list line: five columns of exactly 5 characters each, joined
// into 25. Today's list, the history records and the day's closing record
// all use these columns.

// NO.: the jackpot's number within the day, right-aligned in three places.
std::string rirekiColumnNo(float atarisuu);
// 時間: the hour of the clock, from the whole hours since 9:00.
std::string rirekiColumnJi(float keikaji);
// 時間: the minute, after a colon, two digits below 10.
std::string rirekiColumnFun(float keikafun);
// 回転: the spins since the previous jackpot, right-aligned in five places.
std::string rirekiColumnKaiten(float kaiten);
// ﾃﾞｼﾞﾀﾙ: the jackpot's kind as the main digits show it ("　Ｆ   ", "　１   ", ...).
std::string rirekiColumnDigital(int16_t atarizugara);

// The columns 0 to 4 joined: today's list line and a jackpot record.
std::string rirekiLine(const std::array<std::string, 5>& columns);

// keikaji and keikafun from keikabyou: the whole hours since 9:00 and the
// minutes past that hour, in single precision.
void Keika_Jikan(DayState& d);

// The clock columns (1, 2) and the spins since the day's last jackpot
// (column 3), moving that jackpot's mark to now: shared by a jackpot's line
// and the day's closing record.
void rirekiClockColumns(DayState& d);
