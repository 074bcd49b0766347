/*
 * Rules the booking reads: the paid value of balls, one spin's playing time, the lucky-time window
 * and the day-end test, all in single precision.
 */
#include "play/booking_rules.h"

#include "core/numeric.h"

float exchangeValue(float balls, float kankin) {
    return checkedReal(wholePart(balls * kankin / 100.0f + 0.5f) * 100.0f);
}

float playingTime(int16_t kakuhenflag, float kaiten) {
    constexpr float kFastSpin = 3.8f * 0.9f + 20.0f * 0.1f; // 5.42
    const float k = kaiten;
    if (kakuhenflag == 1 || k >= 50.0f) return kFastSpin;
    // For kaiten 30: (250 + 150) * 0.6 / 30 * 0.9 = 7.2, and since 30 is not below 30, (50 - 30) *
    // 0.1 adds 2, giving 9.2 seconds.
    float t = (250.0f + k * 5.0f) * 0.6f / k * 0.9f;
    if (k < 30.0f) t = t + 20.0f * 0.1f;
    else t = t + (50.0f - k) * 0.1f;
    return checkedReal(t);
}

bool inLuckyTime(const DayState& d, const ZenteiSettings& z) {
    return static_cast<float>(z.timeservice - 1) * 3600.0f > d.keikabyou;
}

bool Day_End_Due(const DayState& d, const ZenteiSettings& z) {
    return d.keikabyou > z.playjikan * 3600.0f || d.syuusi < -z.giveup;
}
