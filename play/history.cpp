#include "play/history.h"

#include "play/form_digi_model.h"

// Placeholders until the history lands.
void rireki_count(FormDigiModel&, int16_t) {}
void Combo_Touroku(FormDigiModel&) {}
void FormDigiModel::e2_Show() {}
void FormDigiModel::e3_Hide() {}
void FormDigiModel::Command_Disp_Click() {}
