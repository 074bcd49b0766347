/*
 * Tests ZenteiInput: readZentei's conversion of the ten setting texts, the messages okbutton_Click
 * shows in their order, storing only when no message appears, failure trapping, and a long random
 * run. Each case starts from designedTexts, edits a few fields and reads the boxes through
 * RecordingBoxes. The record starts as untouchable(), so any stored value shows up as a change.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/zentei_input.h"
#include "support/comma_locale.h"
#include "support/recording_boxes.h"

namespace {

// The ten texts in field order, which read back as exactly ZenteiSettings::defaults(); the
// "everything wrong" case relies on this order when it assigns all ten.
ZenteiTexts designedTexts() {
    return {"  331.5", "     4", "     9", "   30", "   10", " 2.27", " 30000",
            "確変後無制限", "9:00-10:00", " ４箱"};
}

// A record that no accepted input can produce: the reals are never below 0.
ZenteiSettings untouchable() {
    // -1 is below every accepted value, so a record still equal to this after a click proves
    // nothing was stored.
    ZenteiSettings z;
    z.kakuritu = z.kakuhenritu = z.limiter = z.kaiten = -1.0f;
    z.playjikan = z.kankin = z.giveup = -1.0f;
    z.eigyo = z.timeservice = z.hakokisei = -1;
    return z;
}

// Float fields are compared exactly, since stored values come from the same conversions as the
// expected ones.
bool same(const ZenteiSettings& a, const ZenteiSettings& b) {
    return a.kakuritu == b.kakuritu && a.kakuhenritu == b.kakuhenritu && a.limiter == b.limiter &&
           a.kaiten == b.kaiten && a.playjikan == b.playjikan && a.kankin == b.kankin &&
           a.giveup == b.giveup && a.eigyo == b.eigyo && a.timeservice == b.timeservice &&
           a.hakokisei == b.hakokisei;
}

std::vector<std::string> texts(const std::vector<MessageBoxRequest>& shown) {
    std::vector<std::string> out;
    for (const auto& r : shown) out.push_back(r.text);
    return out;
}

} // namespace

TEST(ZenteiReading, TextsBecomeValues) {
    struct Case {
        const char* what;
        void (*edit)(ZenteiTexts&);
        // A pointer to member picks the one field each case checks after reading.
        float ZenteiSettings::*field;
        float value;
    };
    // Empty or letter-only text reads as 0 and "12abc" as 12. 無制限 means 999 for limiter and
    // 9999999 for giveup, and larger numbers are cut to those caps (5000 and 999.5 give 999).
    const Case cases[] = {
        {"kankin 4.00 with its blank", [](ZenteiTexts& t) { t.entkankin = " 4.00"; }, &ZenteiSettings::kankin, 4.0f},
        {"kankin 4.01", [](ZenteiTexts& t) { t.entkankin = "4.01"; }, &ZenteiSettings::kankin, 4.01f},
        {"jikan 14.5", [](ZenteiTexts& t) { t.entjikan = "14.5"; }, &ZenteiSettings::playjikan, 14.5f},
        {"kaiten 12abc", [](ZenteiTexts& t) { t.entkaiten = "12abc"; }, &ZenteiSettings::kaiten, 12.0f},
        {"empty kakuritu", [](ZenteiTexts& t) { t.entkakuritu = ""; }, &ZenteiSettings::kakuritu, 0.0f},
        {"empty limiter", [](ZenteiTexts& t) { t.entlimiter = ""; }, &ZenteiSettings::limiter, 0.0f},
        {"limiter 無制限", [](ZenteiTexts& t) { t.entlimiter = "無制限"; }, &ZenteiSettings::limiter, 999.0f},
        {"limiter 10", [](ZenteiTexts& t) { t.entlimiter = "    10"; }, &ZenteiSettings::limiter, 10.0f},
        {"limiter 5000", [](ZenteiTexts& t) { t.entlimiter = "5000"; }, &ZenteiSettings::limiter, 999.0f},
        {"limiter 999.5", [](ZenteiTexts& t) { t.entlimiter = "999.5"; }, &ZenteiSettings::limiter, 999.0f},
        {"giveup 無制限", [](ZenteiTexts& t) { t.entgiveup = "無制限"; }, &ZenteiSettings::giveup, 9999999.0f},
        {"giveup above", [](ZenteiTexts& t) { t.entgiveup = "123456789"; }, &ZenteiSettings::giveup, 9999999.0f},
        {"giveup letters", [](ZenteiTexts& t) { t.entgiveup = "abc"; }, &ZenteiSettings::giveup, 0.0f},
        {"kakuritu 0.5", [](ZenteiTexts& t) { t.entkakuritu = "0.5"; }, &ZenteiSettings::kakuritu, 0.5f},
        {"blanks inside are ignored", [](ZenteiTexts& t) { t.entkaiten = "1 2"; }, &ZenteiSettings::kaiten, 12.0f},
    };
    for (const Case& c : cases) {
        ZenteiTexts t = designedTexts();
        c.edit(t);
        EXPECT_EQ(readZentei(t).*c.field, c.value) << c.what;
    }
}

TEST(ZenteiReading, GiveupMugenIsWrittenBackIntoTheBox) {
    ZenteiTexts t = designedTexts();
    t.entgiveup = "無制限";
    // Only an exact 無制限 is rewritten in the box as "9999999"; with a leading blank it is read as a
    // number, 0, and the text is left alone.
    readZentei(t);
    EXPECT_EQ(t.entgiveup, "9999999");
    t.entgiveup = " 無制限"; // not exact: read as a number, 0
    EXPECT_EQ(readZentei(t).giveup, 0.0f);
    EXPECT_EQ(t.entgiveup, " 無制限");
}

TEST(ZenteiReading, ChoicesMatchExactly) {
    // A text that matches no choice exactly gives one past the last choice: 4, 5 and 7. A blank
    // before or after, or a half-width digit, is enough to miss.
    const std::tuple<const char*, const char*, const char*, int, int, int> cases[] = {
        {"確変中持玉", "なし", "規制なし", 1, 1, 1},
        {"オール無制限", "9:00-11:00", " ３箱", 2, 3, 2},
        {"確変後無制限", "9:00-12:00", " ７箱", 3, 4, 6},
        {" 確変後無制限", "9:00-10:00 ", " 4箱", 4, 5, 7}, // a half-width 4 is not the ４ of " ４箱"
        {"", "", "", 4, 5, 7},
        {"確変", "9:00", "４箱", 4, 5, 7},
    };
    for (const auto& [eigyo, time, hako, e, s, h] : cases) {
        ZenteiTexts t = designedTexts();
        t.enteigyo = eigyo;
        t.enttimeservice = time;
        t.enthakokisei = hako;
        const ZenteiSettings v = readZentei(t);
        EXPECT_EQ(v.eigyo, e) << eigyo;
        EXPECT_EQ(v.timeservice, s) << time;
        EXPECT_EQ(v.hakokisei, h) << hako;
    }
}

TEST(ZenteiReading, NumberBeyondASingleIsFailureSix) {
    ZenteiTexts t = designedTexts();
    // Forty nines exceed a single, so readZentei raises failure 6 instead of returning a value.
    t.entkaiten = std::string(40, '9');
    try {
        readZentei(t);
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, 6);
    }
}

TEST(ZenteiChecks, MessagesInTheirOrder) {
    struct Case {
        const char* what;
        void (*edit)(ZenteiTexts&);
        std::vector<std::string> messages;
    };
    // Messages come in a fixed order, not grouped by field. First come the "enter a number"
    // messages of the number fields, then the range messages, then the three choice messages. One
    // bad field can give two messages, as an empty kakuritu or limiter does.
    const Case cases[] = {
        {"designed texts", [](ZenteiTexts&) {}, {}},
        {"bounds pass", [](ZenteiTexts& t) { t.entkakuritu = "1000"; t.entkakuhenritu = "1000"; t.entkaiten = "1000"; t.entkankin = " 4.00"; t.entjikan = "   14"; }, {}},
        {"kakuritu 0.5", [](ZenteiTexts& t) { t.entkakuritu = "0.5"; }, {}},
        {"kankin 4.01", [](ZenteiTexts& t) { t.entkankin = "4.01"; }, {"換金率入力エラーです。"}},
        {"kankin 0", [](ZenteiTexts& t) { t.entkankin = "0"; }, {"換金率入力エラーです。"}},
        {"jikan 14.5", [](ZenteiTexts& t) { t.entjikan = "14.5"; }, {"時間は最高１４時間です。"}},
        {"jikan 0", [](ZenteiTexts& t) { t.entjikan = "0"; }, {"時間入力エラーです。"}},
        {"kakuritu 1000.5", [](ZenteiTexts& t) { t.entkakuritu = "1000.5"; }, {"確率は１０００分の１以下です。"}},
        {"kakuritu empty", [](ZenteiTexts& t) { t.entkakuritu = ""; }, {"大当り確率は数字を入力して下さい。", "確率入力エラーです。"}},
        {"kaiten 12abc", [](ZenteiTexts& t) { t.entkaiten = "12abc"; }, {"回転率は数字を入力して下さい。"}},
        {"limiter empty", [](ZenteiTexts& t) { t.entlimiter = ""; }, {"最高継続回数入力エラーです。", "最高継続回数は数字又は無制限を入力して下さい。"}},
        {"limiter 無制限", [](ZenteiTexts& t) { t.entlimiter = "無制限"; }, {}},
        {"giveup letters", [](ZenteiTexts& t) { t.entgiveup = "abc"; }, {"ギブアップ金額入力エラーです。"}},
        {"hakokisei blank", [](ZenteiTexts& t) { t.enthakokisei = " "; }, {"ドル箱規制選択エラー"}},
        {"hakokisei 4", [](ZenteiTexts& t) { t.enthakokisei = " 4箱"; }, {"ドル箱規制選択エラー"}},
        {"hakokisei 箱", [](ZenteiTexts& t) { t.enthakokisei = "箱"; }, {"ドル箱規制選択エラー"}},
        {"eigyo other", [](ZenteiTexts& t) { t.enteigyo = "確変"; }, {"営業形態は３形態だけです。"}},
        {"timeservice other", [](ZenteiTexts& t) { t.enttimeservice = "9:00-13:00"; }, {"タイムサービスは４種類だけです。"}},
        {"negative kakuhenritu", [](ZenteiTexts& t) { t.entkakuhenritu = "-2"; }, {"確変率入力エラーです。"}},
        {"kakuhenritu 2000", [](ZenteiTexts& t) { t.entkakuhenritu = "2000"; }, {"確変率は１０００分の１以下です。"}},
        {"kaiten 1001", [](ZenteiTexts& t) { t.entkaiten = "1001"; }, {"回転率は１０００回以下です。"}},
        {"kaiten 0", [](ZenteiTexts& t) { t.entkaiten = "0"; }, {"回転率入力エラーです。"}},
        {"everything wrong", [](ZenteiTexts& t) { t = {"", "", "", "", "", "", "", "", "", ""}; },
         {"大当り確率は数字を入力して下さい。", "確変率は数字を入力して下さい。", "回転率は数字を入力して下さい。",
          "換金率は数字を入力して下さい。", "時間は数字を入力して下さい。", "確率入力エラーです。",
          "確変率入力エラーです。", "最高継続回数入力エラーです。", "最高継続回数は数字又は無制限を入力して下さい。",
          "回転率入力エラーです。", "換金率入力エラーです。", "時間入力エラーです。", "ギブアップ金額入力エラーです。",
          "営業形態は３形態だけです。", "タイムサービスは４種類だけです。", "ドル箱規制選択エラー"}},
        {"upper bounds all over", [](ZenteiTexts& t) { t.entkakuritu = "abc2000"; t.entkakuhenritu = "1e9"; t.entkaiten = "5000"; t.entkankin = "9"; t.entjikan = "24"; },
         {"大当り確率は数字を入力して下さい。", "確変率は数字を入力して下さい。", "確率入力エラーです。",
          "回転率は１０００回以下です。", "換金率入力エラーです。", "時間は最高１４時間です。"}},
    };
    for (const Case& c : cases) {
        // A fresh record, box recorder and ZenteiInput for each case, so no message or stored
        // value carries over.
        ZenteiSettings record = untouchable();
        RecordingBoxes boxes;
        ZenteiInput input(record, boxes);
        ZenteiTexts t = designedTexts();
        c.edit(t);
        const bool stored = input.okbutton_Click(t);
        EXPECT_EQ(texts(boxes.shown), c.messages) << c.what;
        for (const auto& r : boxes.shown) {
            EXPECT_EQ(r.title, "入力エラー");
            EXPECT_EQ(r.icon, MbIcon::Exclamation);
            EXPECT_EQ(r.buttons, MbButtons::Ok);
        }
        // A click stores only when no box was shown, and errflag is 1 exactly when a box was
        // shown.
        EXPECT_EQ(stored, c.messages.empty()) << c.what;
        EXPECT_EQ(input.errflag, c.messages.empty() ? 0 : 1) << c.what;
        // Any change to the record counts as storing, so a refused click must leave every field at
        // -1.
        EXPECT_EQ(same(record, untouchable()), !stored) << c.what;
    }
}

TEST(ZenteiChecks, DesignedTextsStoreTheDefaults) {
    ZenteiSettings record = untouchable();
    RecordingBoxes boxes;
    ZenteiInput input(record, boxes);
    ZenteiTexts t = designedTexts();
    EXPECT_TRUE(input.okbutton_Click(t));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(same(record, ZenteiSettings::defaults()));
}

TEST(ZenteiChecks, GiveupMugenShowsItsNewTextBeforeTheBoxes) {
    ZenteiSettings record = untouchable();
    RecordingBoxes boxes;
    ZenteiInput input(record, boxes);
    std::string shownText;
    std::size_t boxesWhenSet = 99;
    // Records how many boxes existed when the giveup text was set; 0 proves the text is shown
    // before the kaiten message box.
    input.setGiveupText = [&](const std::string& s) { shownText = s; boxesWhenSet = boxes.shown.size(); };
    ZenteiTexts t = designedTexts();
    t.entgiveup = "無制限";
    t.entkaiten = "x";
    EXPECT_FALSE(input.okbutton_Click(t));
    EXPECT_EQ(shownText, "9999999");
    EXPECT_EQ(boxesWhenSet, 0u);
    EXPECT_EQ(t.entgiveup, "9999999");
}

TEST(ZenteiChecks, OverflowIsReportedInTheDialogFormAndStoresNothing) {
    // Overflows each of the seven number fields in turn: one dialog-form failure 6 box titled エラー,
    // no input-error messages, and nothing stored.
    for (int box = 0; box < 7; ++box) {
        ZenteiSettings record = untouchable();
        RecordingBoxes boxes;
        ZenteiInput input(record, boxes);
        ZenteiTexts t = designedTexts();
        std::string* fields[] = {&t.entkakuritu, &t.entkakuhenritu, &t.entlimiter, &t.entkaiten,
                                 &t.entjikan,    &t.entkankin,      &t.entgiveup};
        *fields[box] = std::string(40, '1');
        EXPECT_FALSE(input.okbutton_Click(t)) << box;
        ASSERT_EQ(boxes.shown.size(), 1u) << box;
        EXPECT_EQ(boxes.shown[0].title, "エラー");
        EXPECT_EQ(boxes.shown[0].icon, MbIcon::None);
        // rfind with position 0 tests that the text begins with the failure's heading.
        EXPECT_EQ(boxes.shown[0].text.rfind("エラー番号 =  6、", 0), 0u) << boxes.shown[0].text;
        EXPECT_TRUE(same(record, untouchable())) << box;
    }
}

TEST(ZenteiChecks, TrapReportsAnyFailureOfAStep) {
    RecordingBoxes boxes;
    // trapDialogFailure returns true when the step finishes and false after showing a box. A
    // Failure shows its own number, and a thrown int is caught and shown too.
    EXPECT_TRUE(trapDialogFailure(boxes, [] {}));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(trapDialogFailure(boxes, [] { raiseFailure(9); }));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.rfind("エラー番号 =  9、", 0), 0u);
    EXPECT_FALSE(trapDialogFailure(boxes, [] { throw 1; }));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

namespace {

// A random text of the kinds people type, and some they should not.
std::string randomText(std::mt19937& rng) {
    // Full-width digits, the ideographic space, tabs and commas reach the parsers along with plain
    // ASCII.
    static const char* const pieces[] = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " ", " ", "-", "+", ".", "a", "e",
        "x", "４", "１", "０", "　", "無制限", "箱", "確変", "なし", ":", "\t", ",",
    };
    constexpr int kPieces = sizeof pieces / sizeof pieces[0];
    std::string s;
    // One draw in ten gives a digit run of up to 400 that may overflow a single, five in ten give
    // a small plain number, and the rest give up to eleven random pieces, empty included.
    const int kind = static_cast<int>(rng() % 10);
    if (kind == 0) { // very long digit strings, some with a point
        s = std::string(1 + rng() % 400, static_cast<char>('0' + rng() % 10));
        if (rng() % 2) s.insert(rng() % s.size(), ".");
        return s;
    }
    if (kind <= 5) { // plain numbers that every check takes, to reach the stored case
        const std::string lead(rng() % 3, ' ');
        // Gives values from 1 to just under 4, such as "  2.57", which sit inside every bound,
        // including kankin's 4 and jikan's 14.
        return lead + std::to_string(1 + rng() % 3) + (rng() % 2 ? "" : "." + std::to_string(rng() % 100));
    }
    const int n = static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) s += pieces[rng() % kPieces];
    return s;
}

} // namespace

TEST(ZenteiChecks, RandomTextsNeverEscapeAndStoreOnlyWithoutMessages) {
    // A fixed seed makes each run draw the same texts, so a failing index can be replayed.
    std::mt19937 rng(20240611u);
    const char* const eigyo[] = {"確変中持玉", "オール無制限", "確変後無制限"};
    const char* const time[] = {"なし", "9:00-10:00", "9:00-11:00", "9:00-12:00"};
    const char* const hako[] = {"規制なし", " ３箱", " ４箱", " ５箱", " ６箱", " ７箱"};
    int storedCount = 0, overflowCount = 0;
    for (int i = 0; i < 100000; ++i) {
        ZenteiTexts t;
        for (std::string* f : {&t.entkakuritu, &t.entkakuhenritu, &t.entlimiter, &t.entkaiten,
                               &t.entjikan, &t.entkankin, &t.entgiveup})
            *f = randomText(rng);
        // The choices are mostly picked from their lists, sometimes typed.
        t.enteigyo = rng() % 8 ? eigyo[rng() % 3] : randomText(rng);
        t.enttimeservice = rng() % 8 ? time[rng() % 4] : randomText(rng);
        t.enthakokisei = rng() % 8 ? hako[rng() % 6] : randomText(rng);

        ZenteiSettings record = untouchable();
        RecordingBoxes boxes;
        ZenteiInput input(record, boxes);
        bool stored = false;
        // okbutton_Click must trap every failure itself; an escaping exception stops the test at
        // this index.
        ASSERT_NO_THROW(stored = input.okbutton_Click(t)) << i;
        ASSERT_EQ(stored, boxes.shown.empty()) << i;
        ASSERT_EQ(!same(record, untouchable()), boxes.shown.empty()) << i;
        if (stored) {
            ++storedCount;
            // A stored record must have each value above 0 and within its cap.
            ASSERT_GT(record.kakuritu, 0.0f);
            ASSERT_LE(record.kakuritu, 1000.0f);
            ASSERT_GT(record.kakuhenritu, 0.0f);
            ASSERT_LE(record.kakuhenritu, 1000.0f);
            ASSERT_GT(record.limiter, 0.0f);
            ASSERT_LE(record.limiter, 999.0f);
            ASSERT_GT(record.kaiten, 0.0f);
            ASSERT_LE(record.kaiten, 1000.0f);
            ASSERT_GT(record.playjikan, 0.0f);
            ASSERT_LE(record.playjikan, 14.0f);
            ASSERT_GT(record.kankin, 0.0f);
            ASSERT_LE(record.kankin, 4.0f);
            ASSERT_GT(record.giveup, 0.0f);
            ASSERT_LE(record.giveup, 9999999.0f);
            ASSERT_TRUE(record.eigyo >= 1 && record.eigyo <= 3);
            ASSERT_TRUE(record.timeservice >= 1 && record.timeservice <= 4);
            ASSERT_TRUE(record.hakokisei >= 1 && record.hakokisei <= 6);
        } else if (boxes.shown[0].title == "エラー") {
            ++overflowCount;
            ASSERT_EQ(boxes.shown.size(), 1u);
        }
    }
    // The two counts go into the test report, to show how often each outcome was reached.
    RecordProperty("stored", storedCount);
    RecordProperty("overflowed", overflowCount);
    // The generator reaches both outcomes and the trapped failure.
    EXPECT_GT(storedCount, 0);
    EXPECT_GT(overflowCount, 0);
}

TEST(ZenteiReading, UnderACommaLocaleOkStoresFractionsAndACommaIsNoPoint) {
    CommaLocale comma;
    if (!comma.ready()) GTEST_SKIP() << comma.why;
    ZenteiSettings record;
    RecordingBoxes boxes;
    ZenteiInput input(record, boxes);
    ZenteiTexts texts = designedTexts();
    // Under the comma locale, the designed texts with a point still store the fractions 331.5 and
    // 2.27.
    ASSERT_TRUE(input.okbutton_Click(texts));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(record.kakuritu, 331.5f);
    EXPECT_EQ(record.kankin, 2.27f);

    // A comma is not read as a point here, so "2,27" is refused with the "enter a number" message.
    texts.entkankin = "2,27";
    EXPECT_FALSE(input.okbutton_Click(texts));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "換金率は数字を入力して下さい。");
}
