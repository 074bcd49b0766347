#include "core/rireki.h"

#include "core/failure.h"

void RirekiRecord::empty() {
    nichi = 0;
    byou = 0;
    jitensyuusi = 0;
    naiyou.assign(kNaiyouLength, ' ');
}

RirekiRecord& RirekiTable::slot(int n) {
    if (n < 1 || n > kRirekiSlots) raiseFailure(kErrSubscript);
    return RirekiData[n];
}

const RirekiRecord& RirekiTable::slot(int n) const {
    if (n < 1 || n > kRirekiSlots) raiseFailure(kErrSubscript);
    return RirekiData[n];
}

void RirekiTable::emptyAll() {
    for (int n = 1; n <= kRirekiSlots; ++n) RirekiData[n].empty();
}
