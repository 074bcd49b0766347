/*
 * Keeps the table's days as runs sorted by slot, with adjacent runs of different days. It updates
 * them from each slot change rather than rescanning. A changed slot first leaves its old day's run
 * and then joins the new one, and both steps read the table, which already holds the new record.
 * Each run that is inserted or erased is logged with its index.
 */
#include "core/rireki_days.h"

#include <algorithm>

#include "core/rireki.h"

namespace {

// The first slot from `from` towards `to` (either way) that holds a record.
int recordFrom(const RirekiTable& t, int from, int to) {
    // Stops at `to` even when it is empty, so the walk never leaves the run.
    const int step = from <= to ? 1 : -1;
    for (int n = from;; n += step)
        if (t.slot(n).nichi != 0 || n == to) return n;
}

int recordsIn(const RirekiTable& t, int first, int last) {
    int count = 0;
    for (int n = first; n <= last; ++n) count += t.slot(n).nichi != 0;
    return count;
}

} // namespace

int RirekiDays::runFrom(int n) const {
    // Binary search over runs ordered by slot; gives runs_.size() when n lies past the last run.
    const auto it = std::lower_bound(runs_.begin(), runs_.end(), n,
                                     [](const RirekiRun& r, int slot) { return r.last < slot; });
    return static_cast<int>(it - runs_.begin());
}

void RirekiDays::changed(const RirekiTable& table, int n, float was, float now) {
    // A slot rewritten with the same day leaves the runs unchanged.
    if (was == now) return;
    if (was != 0) taken(table, n);
    if (now != 0) put(table, n, now);
}

void RirekiDays::clear() {
    runs_.clear();
    edits_.restart();
}

void RirekiDays::taken(const RirekiTable& table, int n) {
    const int i = runFrom(n);
    RirekiRun& run = runs_[static_cast<std::size_t>(i)];
    if (--run.count > 0) {
        // An end of the run lost its record, so that end moves inward to the nearest remaining
        // one, starting past n, which now holds the new record.
        if (n == run.first) run.first = recordFrom(table, n + 1, run.last);
        else if (n == run.last) run.last = recordFrom(table, n - 1, run.first);
        return;
    }
    eraseRun(i);
    // The runs on either side now meet: records of one day are one run.
    const auto size = static_cast<int>(runs_.size());
    if (i > 0 && i < size && runs_[i - 1].nichi == runs_[i].nichi) {
        runs_[i - 1].last = runs_[i].last;
        runs_[i - 1].count += runs_[i].count;
        eraseRun(i);
    }
}

void RirekiDays::put(const RirekiTable& table, int n, float nichi) {
    const int i = runFrom(n);
    const auto size = static_cast<int>(runs_.size());
    if (i < size && runs_[i].first < n) { // inside the span of run i
        if (runs_[i].nichi == nichi) ++runs_[i].count;
        else split(table, i, n, nichi);
        return;
    }
    // Slot n lies in the gap between runs i-1 and i. It extends whichever neighbour has its day,
    // or starts a run of its own.
    if (i > 0 && runs_[i - 1].nichi == nichi) {
        runs_[i - 1].last = n;
        ++runs_[i - 1].count;
    } else if (i < size && runs_[i].nichi == nichi) {
        runs_[i].first = n;
        ++runs_[i].count;
    } else {
        insertRun(i, RirekiRun{nichi, n, n, 1});
    }
}

// Another day's record in the span of run i parts it around slot n.
void RirekiDays::split(const RirekiTable& table, int i, int n, float nichi) {
    // Example: day 5 has records at 10, 15 and 20, and slot 15 is rewritten as day 7. Taking
    // leaves count 2. Then left becomes 10..10 with count 1, day 7 gets 15..15, and right becomes
    // 20..20 with count 1.
    RirekiRun& left = runs_[static_cast<std::size_t>(i)];
    RirekiRun right = left;
    left.last = recordFrom(table, n - 1, left.first);
    left.count = recordsIn(table, left.first, left.last);
    right.first = recordFrom(table, n + 1, right.last);
    right.count -= left.count;
    insertRun(i + 1, RirekiRun{nichi, n, n, 1});
    insertRun(i + 2, right);
}

void RirekiDays::insertRun(int i, const RirekiRun& run) {
    runs_.insert(runs_.begin() + i, run);
    edits_.push(RirekiDayEdit{true, i, run.nichi});
}

void RirekiDays::eraseRun(int i) {
    const float nichi = runs_[static_cast<std::size_t>(i)].nichi;
    runs_.erase(runs_.begin() + i);
    edits_.push(RirekiDayEdit{false, i, nichi});
}
