#pragma once
#include "core/form_digi_state.h"
#include "core/zentei_settings.h"

// The rules of the booking that several of its steps, and its tests, read.

// Balls paid out at the exchange rate, rounded to 100 yen, halves up.
float exchangeValue(float balls, float kankin);

// The playing time of one spin in seconds, by the mode the spin left.
float playingTime(int16_t kakuhenflag, float kaiten);

// Whether the clock of the day stands inside the lucky-time service.
bool inLuckyTime(const DayState& d, const ZenteiSettings& z);

// Whether the day ends after this booking: the play hours run past or the
// balance fallen below minus the give-up amount, both strictly.
bool Day_End_Due(const DayState& d, const ZenteiSettings& z);
