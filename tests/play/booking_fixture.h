#pragma once
#include <gtest/gtest.h>

#include "core/screen_scale.h"
#include "play/form_digi_model.h"
#include "support/recording_boxes.h"
#include "support/scripted_random.h"

// A model in the middle of a run on day 1, with the display hidden, whose
// bookings are driven one Timer3 event at a time with a set outcome.
struct BookingFixture : ::testing::Test {
    ZenteiSettings z = ZenteiSettings::defaults();
    ScriptedRandom random;
    RecordingBoxes boxes;
    FormDigiModel m{z, random, boxes};
    DayState& d = m.s.day;
    PanelControls& panels = m.s.controls.panels;

    void SetUp() override {
        TwipsX = TwipsY = 15;
        m.s.spin.digijoutai = {1, Joutai_Taiki};
        d.nissuu = 1;
    }

    // Books one spin whose draw was a miss (kind 0) or a jackpot of the kind.
    void book(int16_t kind, int16_t kakuhennokori = 0) {
        m.s.spin.oatariflag = kind > 0 ? 1 : 0;
        m.s.spin.atarizugara = kind;
        m.s.spin.kakuhennokori = kakuhennokori;
        m.s.spin.digijoutai[1] = Joutai_Kakutei;
        m.Timer3_Timer(7.25);
        ASSERT_EQ(m.s.spin.digijoutai[1], Joutai_Taiki);
    }
    void bookMiss() { book(0); }
};
