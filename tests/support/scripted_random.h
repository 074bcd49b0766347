#pragma once
#include <deque>
#include <stdexcept>
#include <vector>

#include "core/random_source.h"

// A random source that returns given values in order and counts the clock
// mixings. When the script runs out it fails the test loudly, unless a
// fallback value was set.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> values) : values_(values.begin(), values.end()) {}

    void push(float v) { values_.push_back(v); }
    void push(std::initializer_list<float> vs) { values_.insert(values_.end(), vs); }
    void setFallback(float v) { fallback_ = v; hasFallback_ = true; }

    void mixClock(double clock) override { ++mixings; lastClock = clock; }
    float next() override {
        ++draws;
        if (values_.empty()) {
            if (hasFallback_) return fallback_;
            throw std::logic_error("ScriptedRandom: script ran out");
        }
        const float v = values_.front();
        values_.pop_front();
        return v;
    }
    std::size_t remaining() const { return values_.size(); }

    int mixings = 0;
    int draws = 0;
    double lastClock = 0;

private:
    std::deque<float> values_;
    float fallback_ = 0;
    bool hasFallback_ = false;
};
