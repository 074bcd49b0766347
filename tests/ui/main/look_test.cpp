/*
 * Builds the main window once and walks a table of expected looks, one row per named control. For
 * each row it looks the control up by name as a QFrame and checks its frame width against the
 * border flag. It then checks the back colour, or that the control does not fill its background at
 * all. Rows with a text face must be QLabels and are also checked for font family, text colour and
 * horizontal centring. MainDigi is then checked for bold and italic.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "ui/common/fonts.h"
#include "ui/main/form_digi.h"

namespace {

// qRgb always sets alpha to 0xff, so this value can never equal a real colour in the table. The
// loop only compares it by equality, and a match means the control must not auto-fill its
// background instead of having a palette colour checked.
constexpr QRgb kNone = 0x01000000; // transparent: no back colour of its own
constexpr QRgb kFace = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kCyan = qRgb(0, 255, 255);
constexpr QRgb kReach = qRgb(128, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// NoText makes the loop stop after the frame and back checks. faceName turns every other value but
// PGothic and PMincho into the Gothic face, so it must only be asked about rows that carry a face.
enum Face { PGothic, PMincho, Gothic, NoText };

// Rows that give only name, back and border take the defaults: no text check, black text, not
// centred.
struct Look {
    const char* name;
    QRgb back;
    bool border;
    Face face = NoText;
    QRgb fore = kBlack;
    bool centred = false;
};

// The look of the main window's controls: back colour, border, face, text
// colour and alignment.
const Look kLooks[] = {
    {"PictureDigi", kFace, true},        {"picrireki", kFace, true},
    {"PicRireki2", kFace, true},         {"pictennai", kFace, true},
    {"piczentei", kFace, true},          {"picgraph(0)", kFace, true},
    {"pichyouji", kFace, true},          {"picruikei", kFace, true},
    // the digital display
    {"Picdig(0)", kCyan, true},          {"Picdig(8)", kCyan, true},
    {"Pichairetu(0)", qRgb(192, 255, 255), false}, {"Pichairetu(5)", kCyan, false},
    {"PicReach(0)", kReach, false},      {"PicReach(1)", kReach, false},
    {"PicReach(2)", kReach, false},      {"PicReach(10)", kReach, false},
    {"PicReach(12)", kReach, false},     {"PicOatari", kFace, false},
    {"PicOatariBox(0)", kFace, true},    {"PicOatariBox(1)", kFace, true},
    {"MainDigi", kBlack, true, PGothic, qRgb(255, 0, 0), true},
    // the jackpot list and the history view
    {"picjikan(0)", kWhite, true},
    {"jikanmei(0)", kWhite, false, PGothic},
    {"jikanmei(2)", kWhite, false, Gothic},
    {"rirekimei", kFace, true, PGothic},
    {"labelhizuke(7)", kFace, true, PGothic},
    {"rirekimei2", kFace, true, PGothic},
    // the parlour panel
    {"Label2", kNone, false, PGothic},
    {"picdorubako(0)", kFace, false},    {"picdorubako(3)", kFace, false},
    {"PicTimeService", qRgb(255, 0, 0), true},
    {"Label4", kNone, false, PGothic},
    {"Pichakokisei", qRgb(255, 255, 128), true},
    {"Label3", kNone, false, PGothic},
    {"Labelhakokiseisu", kNone, false, PGothic},
    // premises, today's results, totals
    {"Picture3", kWhite, true},
    {"zenteimei(9)", kFace, true, PGothic, kBlack, true},
    {"zenteimei(0)", kWhite, false, PGothic},
    {"zenteimei(8)", kNone, false, PGothic},
    {"Picture4", kWhite, true},
    {"hyoujimei(13)", kFace, true, PGothic, kBlack, true},
    {"hyoujimei(10)", kWhite, false, PGothic},
    {"Picture5", kWhite, true},
    {"rhyoujimei(14)", kFace, true, PMincho, kBlack, true},
    {"rhyoujimei(1)", kWhite, false, PGothic},
    {"rhyoujimei(10)", kWhite, false, PGothic, qRgb(0, 0, 255)},
    // graphs
    {"picgraph(1)", kWhite, true},       {"picgraph(2)", kWhite, true},
    {"graphmei(1)", kCyan, true, PMincho},
    {"graphmei(0)", kCyan, true, PMincho, kBlack, true},
    {"graphmei(2)", kCyan, true, PMincho},
    {"Picture6", kWhite, true},
    {"graphmei(5)", kWhite, false, PMincho, qRgb(0, 0, 255)},
    {"graphmei(6)", kWhite, false, PMincho, qRgb(255, 0, 0)},
};

QString faceName(Face f) { return f == PGothic ? kFacePGothic : f == PMincho ? kFacePMincho : kFaceGothic; }

// SCOPED_TRACE tags each failure with the row's control name, so a wrong row can be found among
// the many checks.
TEST(MainLook, EveryControlHasItsColoursBorderAndFace) {
    qtApp();
    ScriptedRandom random;
    FormDigi w(random);
    for (const Look& l : kLooks) {
        SCOPED_TRACE(l.name);
        auto* c = qobject_cast<QFrame*>(w.control(QString::fromLatin1(l.name)));
        // ASSERT rather than EXPECT, since the next lines dereference c; a missing control or one
        // that is not a QFrame ends the test here.
        ASSERT_NE(c, nullptr);
        // A border is judged only by frameWidth() > 0, not by the frame's shape or shadow.
        EXPECT_EQ(c->frameWidth() > 0, l.border);
        if (l.back == kNone) EXPECT_FALSE(c->autoFillBackground());
        else EXPECT_EQ(c->palette().color(QPalette::Window).rgb(), l.back);
        if (l.face == NoText) continue;
        // A row with a face must be a QLabel; the font and alignment checks below need it.
        auto* label = qobject_cast<QLabel*>(c);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().family(), faceName(l.face));
        EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), l.fore);
        // Only the AlignHCenter bit is compared, so vertical and other alignment flags do not
        // matter to this check.
        EXPECT_EQ(bool(label->alignment() & Qt::AlignHCenter), l.centred);
    }
    // The static_cast relies on the loop having already asserted that MainDigi, a row with a face,
    // is a QLabel.
    auto* digits = static_cast<QLabel*>(w.control(QStringLiteral("MainDigi")));
    EXPECT_TRUE(digits->font().bold());
    EXPECT_TRUE(digits->font().italic());
}

} // namespace
