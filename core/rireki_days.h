#pragma once
#include <vector>

#include "core/edit_log.h"

struct RirekiTable;

// A run of records of one day in slot order: the slots `first` to `last`
// hold `count` records of the day and no record of another day.
struct RirekiRun {
    float nichi = 0;
    int first = 0, last = 0, count = 0;
};

// A change to the list of days: a day put in at `index`, or taken out there.
struct RirekiDayEdit {
    bool insert = true;
    int index = 0;
    float nichi = 0;
};

// The days of the history table as the day chooser lists them: one for each
// run of records of a day in slot order, empty slots skipped. The table
// keeps it up to date at each slot it writes, so that listing the days costs
// what changed rather than a pass over every slot.
class RirekiDays {
public:
    const std::vector<RirekiRun>& runs() const { return runs_; }
    const EditLog<RirekiDayEdit>& edits() const { return edits_; }

    // Slot `n` of `table` held a record of day `was` and now holds one of
    // day `now` (0: empty).
    void changed(const RirekiTable& table, int n, float was, float now);
    void clear();

private:
    int runFrom(int n) const; // the first run that ends at slot n or later
    void taken(const RirekiTable& table, int n);
    void put(const RirekiTable& table, int n, float nichi);
    void split(const RirekiTable& table, int i, int n, float nichi);
    void insertRun(int i, const RirekiRun& run);
    void eraseRun(int i);

    std::vector<RirekiRun> runs_;
    EditLog<RirekiDayEdit> edits_;
};
