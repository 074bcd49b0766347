#pragma once
#include <initializer_list>
#include <utility>

#include "core/form_digi_state.h"
#include "core/screen_scale.h"
#include "sim/reel_animation.h"
#include "support/scripted_random.h"

// Drives Timer2 event by event. The symbol layout runs at tick 1 as in the
// program; tests that need a particular schedule put a prepared layout in
// its place right after tick 1 (the layout is read only from tick 2 on).
struct AnimHarness {
    FormDigiState s;
    ScriptedRandom random;

    AnimHarness() {
        TwipsX = TwipsY = 15;
        s.spin.digijoutai[1] = Joutai_Hendou;
        s.spin.egarabangou = 100; // a plain layout: cheap and certain to settle
        random.setFallback(0.5f);
    }

    void tick() { Timer2_Animation(s, random, 0.0); }

    void start(const LayoutValues& l) {
        s.layout = l;
        tick();
        s.layout = l;
    }

    // Plays on until the tick counter reads n (n within the running spin).
    void runTo(int n) {
        while (s.anim.hendoucount < n) tick();
    }

    Place& strip(int k) { return s.controls.digi.Pichairetu[k]; }
    Place& overlay(int k, int j) { return s.controls.digi.ImageReach[k][j]; }
};

// A layout with the given stop ticks; every strip stops on slot 1.
inline LayoutValues scheduleOf(std::initializer_list<int16_t> ticks) {
    LayoutValues l;
    int16_t* fields[] = {&l.teisicount1, &l.teisicount2, &l.teisicount3, &l.teisicount4,
                         &l.teisicount5, &l.kekkacount,  &l.owaricount};
    int i = 0;
    for (int16_t t : ticks) *fields[i++] = t;
    l.teisiichi.fill(-24);
    return l;
}

// The normal-mode schedules, by layout type.
inline LayoutValues plainSchedule() { return scheduleOf({100, 125, 150, 152, 177, 202, 204}); }
inline LayoutValues centreActionSchedule(int16_t action) {
    LayoutValues l = scheduleOf({100, 125, 150, 152, 352, 402, 404});
    l.reachaction = action;
    return l;
}

inline float parkedTop(int k) { return -((k > 5 ? 8300.0f : 3800.0f) / 15.0f); }
