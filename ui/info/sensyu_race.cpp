/*
 * Moves the four cyclists leftward by random steps and wraps any that pass the left limit back to
 * the right edge.
 */
#include "ui/info/sensyu_race.h"

#include "core/random_source.h"

void Sensyu_Start(SensyuRace& race) {
    for (int i = 0; i < SensyuRace::kCount; ++i) race.left[i] = static_cast<float>(296 - 32 * i);
}

void Sensyu_Tick(SensyuRace& race, RandomSource& random, double clockReading, int16_t twipsX) {
    random.mixClock(clockReading);
    const float twips = static_cast<float>(twipsX);
    for (int i = 0; i < SensyuRace::kCount; ++i) {
        const float r = random.next();
        float left = race.left[i] - 200.0f * r / twips;
        // With TwipsX 15, the limit is about 6.67 pixels and re-entry is at 296.
        if (left < 100.0f / twips) left = 4440.0f / twips;
        race.left[i] = left;
    }
}
