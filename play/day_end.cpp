#include "play/day_end.h"

#include "play/form_digi_model.h"

// Placeholders until the day end lands.
void Day_End(FormDigiModel&) {}
void Ruikei_Hyouji(FormDigiModel&) {}
void FormDigiModel::c2_Show() {}
void FormDigiModel::c3_Hide() {}
