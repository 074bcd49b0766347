#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/rireki_days.h"

// One record of the history table.
struct RirekiRecord {
    float nichi = 0;       // day number; 0 marks an empty slot
    float byou = 0;        // seconds since 9:00 when stored
    std::string naiyou;    // the history list's line, 25 characters
    float jitensyuusi = 0; // the day's balance when stored

    void empty(); // the emptied form: zeros and 25 blanks
};

constexpr int kRirekiSlots = 10000;
constexpr std::size_t kNaiyouLength = 25;

// The history table: slots 1 to 10000 (slot 0 is never used), the slot of
// the last record, and whether the table has wrapped. Slots are written
// through `put` and the emptying calls only, which keep the list of days.
struct RirekiTable {
    float RirekiKensuu = 0;
    int16_t RirekiLoop = 0;

    const RirekiRecord& slot(int n) const; // failure 9 outside 1..10000
    void put(int n, RirekiRecord record);  // failure 9 outside 1..10000
    void emptySlot(int n);
    void emptyAll(); // Start: every slot emptied, the counters kept
    const RirekiDays& days() const { return days_; }

private:
    std::array<RirekiRecord, kRirekiSlots + 1> RirekiData;
    RirekiDays days_;
};
