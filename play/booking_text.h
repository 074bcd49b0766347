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

// The last text written through a memo and the value it came from. A box
// whose value is the same and whose text is still that text is left as it
// is, which spares the formatting of the many values that one spin leaves
// alone. A memo only says which text a value gives, so it is right for any
// box it is used with: another writer of the box (Reset, the day end, a
// test) leaves another text, and the box is written afresh.
struct TextMemo {
    float value = 0;
    unsigned char length = 0;
    bool filled = false;
    char text[14] = {};
};

void setPanelNumber(std::string& out, float value, TextMemo& memo);
void setPlainNumber(std::string& out, float value, TextMemo& memo);
