#pragma once
#include <memory>

#include "core/screen_scale.h"
#include "core/zentei_settings.h"
#include "play/form_digi_model.h"
#include "play/history.h"
#include "support/recording_boxes.h"
#include "support/scripted_random.h"

// A main-window model with the default premises at 15 twips per pixel. The
// model holds the whole history table, so it lives on the heap.
struct ModelFixture {
    ZenteiSettings zentei = ZenteiSettings::defaults();
    ScriptedRandom random;
    RecordingBoxes boxes;
    std::unique_ptr<FormDigiModel> model;
    FormDigiModel& m;

    ModelFixture()
        : model(std::make_unique<FormDigiModel>(zentei, random, boxes)), m(*model) {
        TwipsX = TwipsY = 15;
    }

    // Stores one record straight into the table, as if booked on that day.
    void record(float nichi, float byou, float syuusi, const std::string& naiyou) {
        m.s.day.nissuu = nichi;
        m.s.day.keikabyou = byou;
        m.s.day.syuusi = syuusi;
        m.s.day.rirekikoumoku = {naiyou, "", "", "", ""};
        rireki_count(m, 0);
    }
};
