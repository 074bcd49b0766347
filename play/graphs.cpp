#include "play/graphs.h"

#include "play/form_digi_model.h"

// Placeholders until the graphs land.
void Graph_Hyouji(FormDigiModel&, int16_t) {}
void R_Graph_Hyouji(FormDigiModel&, float, float) {}
