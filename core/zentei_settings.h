#pragma once
#include <cstdint>

// The ten premises of a run. Seven reals, then three integers, in the order
// the premises dialog lists them. Readers take the fields afresh each time,
// so a value confirmed during a run applies from the next spin.
struct ZenteiSettings {
    float kakuritu = 0;     // jackpot probability denominator
    float kakuhenritu = 0;  // probability-change ratio denominator
    float limiter = 0;      // most jackpots in one chain; 999 = no limit
    float kaiten = 0;       // spins per 1,000 yen
    float playjikan = 0;    // play hours per day
    float kankin = 0;       // yen per ball
    float giveup = 0;       // give-up amount in yen; 9999999 = none
    int16_t eigyo = 0;       // business form 1..3
    int16_t timeservice = 0; // lucky-time service 1..4
    int16_t hakokisei = 0;   // ball-box limit 1..6

    // The values the main window's Load writes.
    static ZenteiSettings defaults();
};

// The one record of the program, alive until it ends.
extern ZenteiSettings Zentei;

constexpr float kLimiterMugen = 999.0f;    // "無制限" for the limiter
constexpr float kGiveupMugen = 9999999.0f; // "無制限" for the give-up amount
