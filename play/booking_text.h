#pragma once
#include <string>

// The panel texts that every booking rewrites, written into the existing
// strings without a new allocation. They give exactly the texts of
// formatNumber and numberPlain (core/number_text.h), which they fall back on
// outside the common range.

// The display pattern "##,##0" (formatNumber).
void setPanelNumber(std::string& out, float value);
// A number written plainly (numberPlain).
void setPlainNumber(std::string& out, float value);
