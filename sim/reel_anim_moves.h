#pragma once
#include <cstdint>

#include "core/form_digi_state.h"
#include "core/random_source.h"

// The moves of the reel strips and their line overlays within one tick of
// the animation. Every place is a real number of pixels.

// Strip k scrolls on by half a symbol.
void stripScroll(FormDigiState& s, int k);
// Strip k runs towards its stop at stopTick: over the last twelve ticks it
// bounces around its stop symbol, before that it scrolls.
void stripSettleOrScroll(FormDigiState& s, int k, int16_t stopTick);
// Strip k comes to rest on its stop symbol.
void stripPlace(FormDigiState& s, int k);

// Overlay j of strip k lies over its reel window (the strip at rest).
void overlayOverWindow(FormDigiState& s, int k, int j);
// Overlay j of strip k follows its scrolling strip, staying in the window.
void overlayRide(FormDigiState& s, int k, int j);
// Every overlay goes above its strip's top edge, out of sight.
void overlayParkAll(FormDigiState& s);
// Every overlay is made visible.
void overlayShowAll(FormDigiState& s);

// The current phase's overlays vanish for one tick in twenty.
void overlayBlink(FormDigiState& s);

// Each strip starts its spin on a random symbol.
void stripRandomStart(FormDigiState& s, RandomSource& random);
// The normal or probability-change look of the windows and strips, as the
// mode stands at the start of the spin.
void stripLook(FormDigiState& s);
