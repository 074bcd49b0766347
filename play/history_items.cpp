#include "play/history_items.h"

#include "core/number_text.h"
#include "core/text.h"

std::string Combo_Item(float nichi) {
    const std::string number = numberWithBlank(nichi);
    // Five blanks before one digit down to two before four or five digits.
    // Days of six and seven digits take fewer blanks instead of losing their
    // last digits, which would offer a different day under their number.
    const int digits = static_cast<int>(charCount(number)) - 1;
    const int blanks = digits <= 4 ? 6 - digits : (digits < 7 ? 7 - digits : 0);
    const std::string item = std::string(blanks, ' ') + number;
    return charCount(item) < 8 ? padRight(item, 8) : item;
}
