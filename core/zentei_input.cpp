/*
 * Turns the premises dialog's ten texts into settings, validates them, and commits them only when
 * every check passes. okbutton_Click reads first, which may rewrite the give-up text or raise an
 * overflow failure. It then shows one message box per failed check. trapDialogFailure turns any
 * exception into a dialog-form error report, so the click returns false without storing.
 */
#include "core/zentei_input.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "core/numeric.h"

namespace {

const char* const kMugen = "無制限";

// The position of the text among the items, from 1; `unknown` when none
// matches. The comparison is exact: blanks count, and a half-width digit
// never matches a full-width one.
int16_t itemCode(const std::string& text, std::initializer_list<const char*> items,
                 int16_t unknown) {
    // Codes count from 1 in list order, so "オール無制限" in the business-form box gives 2.
    int16_t code = 1;
    for (const char* item : items) {
        if (text == item) return code;
        ++code;
    }
    return unknown;
}

struct Check {
    bool failed;
    const char* message;
};

} // namespace

float zenteiNumber(const std::string& text) { return toSingle(leadingNumber(text)); }

ZenteiSettings readZentei(ZenteiTexts& t) {
    ZenteiSettings v;
    v.kakuritu = zenteiNumber(t.entkakuritu);
    v.kakuhenritu = zenteiNumber(t.entkakuhenritu);
    // "無制限" maps to 999, and a larger typed number is capped there: 1500 also gives 999.
    if (t.entlimiter == kMugen) {
        v.limiter = kLimiterMugen;
    } else {
        v.limiter = zenteiNumber(t.entlimiter);
        if (v.limiter > kLimiterMugen) v.limiter = kLimiterMugen;
    }
    v.kaiten = zenteiNumber(t.entkaiten);
    v.playjikan = zenteiNumber(t.entjikan);
    v.kankin = zenteiNumber(t.entkankin);
    // The texts themselves are rewritten, so the caller sees "9999999" afterwards; the read value
    // is then capped like the limiter.
    if (t.entgiveup == kMugen) t.entgiveup = "9999999";
    v.giveup = zenteiNumber(t.entgiveup);
    if (v.giveup > kGiveupMugen) v.giveup = kGiveupMugen;
    v.eigyo = itemCode(t.enteigyo, {"確変中持玉", "オール無制限", "確変後無制限"}, kEigyoUnknown);
    v.timeservice = itemCode(t.enttimeservice, {"なし", "9:00-10:00", "9:00-11:00", "9:00-12:00"},
                             kTimeserviceUnknown);
    v.hakokisei = itemCode(t.enthakokisei, {"規制なし", " ３箱", " ４箱", " ５箱", " ６箱", " ７箱"},
                           kHakokiseiUnknown);
    return v;
}

std::vector<std::string> checkZentei(const ZenteiTexts& t, const ZenteiSettings& v) {
    // Every check is evaluated, so one click can yield several messages. "abc" in the spin-rate
    // box fails its format check and, since it reads as 0, its range check too.
    const Check checks[] = {
        {!isNumberText(t.entkakuritu), "大当り確率は数字を入力して下さい。"},
        {!isNumberText(t.entkakuhenritu), "確変率は数字を入力して下さい。"},
        {!isNumberText(t.entkaiten), "回転率は数字を入力して下さい。"},
        {!isNumberText(t.entkankin), "換金率は数字を入力して下さい。"},
        {!isNumberText(t.entjikan), "時間は数字を入力して下さい。"},
        {v.kakuritu <= 0.0f, "確率入力エラーです。"},
        {v.kakuritu > 1000.0f, "確率は１０００分の１以下です。"},
        {v.kakuhenritu <= 0.0f, "確変率入力エラーです。"},
        {v.kakuhenritu > 1000.0f, "確変率は１０００分の１以下です。"},
        {v.limiter <= 0.0f, "最高継続回数入力エラーです。"},
        {t.entlimiter != kMugen && !isNumberText(t.entlimiter),
         "最高継続回数は数字又は無制限を入力して下さい。"},
        {v.kaiten <= 0.0f, "回転率入力エラーです。"},
        {v.kaiten > 1000.0f, "回転率は１０００回以下です。"},
        {v.kankin <= 0.0f || v.kankin > 4.0f, "換金率入力エラーです。"},
        {v.playjikan <= 0.0f, "時間入力エラーです。"},
        {v.playjikan > 14.0f, "時間は最高１４時間です。"},
        {v.giveup <= 0.0f, "ギブアップ金額入力エラーです。"},
        {v.eigyo == kEigyoUnknown, "営業形態は３形態だけです。"},
        {v.timeservice == kTimeserviceUnknown, "タイムサービスは４種類だけです。"},
        {v.hakokisei == kHakokiseiUnknown, "ドル箱規制選択エラー"},
    };
    std::vector<std::string> messages;
    for (const Check& c : checks)
        if (c.failed) messages.emplace_back(c.message);
    return messages;
}

bool trapDialogFailure(MessageBoxPort& boxes, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        // A failure carried by an exception is reported through asFailure, and anything else is
        // reported as an internal failure.
        Error_Hyouji(boxes, asFailure(e), ErrorForm::Dialog);
    } catch (...) {
        Error_Hyouji(boxes, Failure(kErrInternal, "tarvix", failureDescription(kErrInternal)),
                     ErrorForm::Dialog);
    }
    return false;
}

bool ZenteiInput::okbutton_Click(ZenteiTexts& texts) {
    bool stored = false;
    trapDialogFailure(boxes_, [&] {
        // Reset at each click and set by any failed check, so it reflects this click only.
        errflag = 0;
        const std::string giveupBefore = texts.entgiveup;
        const ZenteiSettings values = readZentei(texts);
        // The window is told only when reading actually rewrote the give-up text, and before any
        // message box opens.
        if (texts.entgiveup != giveupBefore && setGiveupText) setGiveupText(texts.entgiveup);
        for (const std::string& message : checkZentei(texts, values)) {
            MessageBoxRequest box;
            box.text = message;
            box.title = "入力エラー";
            box.buttons = MbButtons::Ok;
            box.icon = MbIcon::Exclamation;
            boxes_.show(box);
            errflag = 1;
        }
        // A failure raised while reading jumps past this, leaving the record and stored untouched.
        if (errflag == 0) {
            record_ = values; // all ten fields in one step
            stored = true;
        }
    });
    return stored;
}
