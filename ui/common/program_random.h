#pragma once
#include "core/random_source.h"

// The one random source of the program, shared by the main window and the
// author's-programs window; seeded once from the time and the process.
RandomSource& programRandom();
