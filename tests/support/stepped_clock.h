#pragma once
#include <functional>

// A clock reading that a test hands to a window in place of the time of day:
// it starts at a given second of the day and moves on by a fixed step at each
// reading, so that a run mixes the same readings into its random source every
// time it is run.
inline std::function<double()> steppedClock(double start = 9 * 3600.0, double step = 0.001) {
    return [now = start, step]() mutable {
        const double reading = now;
        now += step;
        return reading;
    };
}
