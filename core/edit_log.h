#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

// The latest changes to a list, for readers that follow the list at their
// own pace. Every change moves `count` on by one. A reader that took the list
// at some count replays the changes made since; when they are no longer all
// held (too many, or the list was started over) it takes the whole list anew.
template <class Edit> class EditLog {
public:
    static constexpr std::size_t kHeld = 1024;

    uint64_t count() const { return count_; }

    void push(Edit e) {
        held_.push_back(std::move(e));
        if (held_.size() > kHeld) held_.pop_front();
        ++count_;
    }

    // A change that no reader replays: the list was started over.
    void restart() {
        held_.clear();
        ++count_;
    }

    // Calls `f` with each change after the count `seen`, oldest first; false,
    // calling nothing, when they are not all held.
    template <class F> bool replaySince(uint64_t seen, F&& f) const {
        if (seen > count_ || count_ - seen > held_.size()) return false;
        const auto behind = static_cast<std::ptrdiff_t>(count_ - seen);
        for (auto it = held_.end() - behind; it != held_.end(); ++it) f(*it);
        return true;
    }

private:
    std::deque<Edit> held_;
    uint64_t count_ = 0;
};
