#pragma once
#include "core/form_digi_state.h"

// The reach character's scene for the current tick while the centre strip
// runs towards its stop (the action drawn into reachaction, 1 to 5).
void Reach_Action(FormDigiState& s);

// The spin's result is shown: every character goes back to its start,
// hidden, and a jackpot brings up the jackpot picture.
void Reach_Result(FormDigiState& s);

// At the first tick of a spin: the last jackpot's pictures are taken away.
void Oatari_Clear(FormDigiState& s);
