/*
 * Hands out one random source, seeded on its first call from two clocks and the process id.
 */
#include "ui/common/program_random.h"

#include <chrono>
#include <unistd.h>

RandomSource& programRandom() {
    // The id is shifted into the high half.
    static SeededRandom random(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<uint64_t>(::getpid()) << 32) ^
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}
