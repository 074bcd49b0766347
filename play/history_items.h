#pragma once
#include <string>

// The day chooser's item for a day: the day number with its leading blank,
// right-aligned in the first seven characters, one blank after it, eight
// characters in all ("      7 ", "   10000").
std::string Combo_Item(float nichi);
