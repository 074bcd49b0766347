/*
 * Stores history records by slot and reports each change of a slot's day to the day list.
 */
#include "core/rireki.h"

#include "core/failure.h"

void RirekiRecord::empty() {
    nichi = 0;
    byou = 0;
    jitensyuusi = 0;
    naiyou.assign(kNaiyouLength, ' ');
}

const RirekiRecord& RirekiTable::slot(int n) const {
    if (n < 1 || n > kRirekiSlots) raiseFailure(kErrSubscript);
    return RirekiData[n];
}

void RirekiTable::put(int n, RirekiRecord record) {
    // slot checks the range before anything is written. The day list is told afterwards because it
    // walks the already updated table.
    const float was = slot(n).nichi;
    RirekiData[n] = std::move(record);
    days_.changed(*this, n, was, RirekiData[n].nichi);
}

void RirekiTable::emptySlot(int n) {
    const float was = slot(n).nichi;
    RirekiData[n].empty();
    days_.changed(*this, n, was, 0);
}

void RirekiTable::emptyAll() {
    for (int n = 1; n <= kRirekiSlots; ++n) RirekiData[n].empty();
    days_.clear();
}
