#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/message_box.h"
#include "core/zentei_settings.h"

// The texts of the premises dialog's ten boxes, in the order of its rows.
struct ZenteiTexts {
    std::string entkakuritu;
    std::string entkakuhenritu;
    std::string entlimiter;
    std::string entkaiten;
    std::string entjikan;
    std::string entkankin;
    std::string entgiveup;
    std::string enteigyo;
    std::string enttimeservice;
    std::string enthakokisei;
};

// Codes of a text that matches none of a box's items; they always fail
// their check and never reach the record.
constexpr int16_t kEigyoUnknown = 4;
constexpr int16_t kTimeserviceUnknown = 5;
constexpr int16_t kHakokiseiUnknown = 7;

// The number typed in a box: its leading decimal number, blanks ignored,
// 0 when there is none, as a single-precision real (failure 6 beyond it).
float zenteiNumber(const std::string& text);

// The ten values of the texts, in the order of the rows. "無制限" in the
// give-up box is first written back as "9999999", which the box shows from
// then on. Raises failure 6 for a number beyond a single-precision real.
ZenteiSettings readZentei(ZenteiTexts& texts);

// The messages of the checks that fail, in the order the checks run.
std::vector<std::string> checkZentei(const ZenteiTexts& texts, const ZenteiSettings& values);

// Runs one step of a trapping handler of the dialog: any failure is reported
// in the dialog form and ends the step. False when it failed.
bool trapDialogFailure(MessageBoxPort& boxes, const std::function<void()>& step);

// The OK button of the premises dialog, without the window: reads the texts,
// runs every check with one box per failed check, and stores the ten values
// in the record only when none failed.
class ZenteiInput {
public:
    ZenteiInput(ZenteiSettings& record, MessageBoxPort& boxes) : record_(record), boxes_(boxes) {}

    // True when the record took the values and the dialog is to unload.
    bool okbutton_Click(ZenteiTexts& texts);

    // Called when the reading rewrites the give-up box, so that the window
    // shows the new text while the boxes of the checks are open.
    std::function<void(const std::string&)> setGiveupText;

    int16_t errflag = 0;

private:
    ZenteiSettings& record_;
    MessageBoxPort& boxes_;
};
