// The usage, machine description and version windows: layout, texts, and
// their life as single, freshly loaded windows.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/info/info_test_support.h"
#include "support/drawn_text.h"
#include "ui/common/controls.h"

namespace {

// One control's expected place and font; the name is a std::string because lines() builds indexed
// names.
struct Design {
    std::string name;
    int left, top, width, height;
    int size;          // design font size; 0 for controls without text
    const char* face;  // "P" proportional gothic, "G" fixed gothic
};

// One window's expected client size, panel name and control places, plus the call that shows it.
struct WindowDesign {
    const char* name;
    std::function<void()> show;
    int clientWidth, clientHeight;
    const char* panel;
    std::vector<Design> places; // inside the panel, except the panel itself first
};

// Builds count labels named base(i), each 17 px high, with tops top0 + step * i; Label1(19) of the
// usage window lands at 8 + 16 * 19 = 312.
std::vector<Design> lines(const char* base, int count, int left, int top0, int step, int width, int size) {
    std::vector<Design> out;
    for (int i = 0; i < count; ++i)
        out.push_back({std::string(base) + "(" + std::to_string(i) + ")", left, top0 + step * i, width, 17, size, "P"});
    return out;
}

std::vector<WindowDesign> designs() {
    std::vector<Design> usage{{"Picture1", 16, 16, 600, 370, 0, ""}};
    for (const Design& p : lines("Label1", 20, 16, 8, 16, 585, 10)) usage.push_back(p);
    usage.push_back({"Image1", 32, 328, 32, 32, 0, ""});
    usage.push_back({"okbutton", 520, 320, 65, 33, 14, "G"});

    std::vector<Design> desc{{"Picture1", 24, 24, 313, 273, 0, ""}};
    for (const Design& p : lines("setumei", 13, 24, 16, 16, 281, 10)) desc.push_back(p);
    desc.push_back({"Image1", 16, 224, 32, 32, 0, ""});
    desc.push_back({"okbutton", 224, 224, 73, 33, 12, "P"});

    std::vector<Design> ver{{"Picture2", 32, 24, 329, 273, 0, ""}};
    // The version window's two lines step by 24 rather than 16.
    for (const Design& p : lines("labelver", 2, 16, 16, 24, 289, 12)) ver.push_back(p);
    ver.push_back({"LabelVersion", 232, 16, 65, 25, 12, "P"});
    ver.push_back({"Image1", 16, 224, 32, 32, 0, ""});
    ver.push_back({"okbutton", 224, 224, 81, 33, 14, "G"});

    return {{"siyouf", showSiyouf, 632, 403, "Picture1", usage},
            {"setumeif", showSetumeif, 365, 325, "Picture1", desc},
            {"versionf", showVersionf, 392, 327, "Picture2", ver}};
}

// The pixel height of a font placed with `size` at `twips`: the font rule's
// whole points, at that scale.
int scaled(int size, int twips) { return fontPixelSize(size * twips / 15, static_cast<int16_t>(twips)); }

// Centre compared with the whole screen geometry, allowing 1 px for rounding the centre of an
// even-sized rectangle.
void expectCentred(QWidget* w) {
    const QRect screen = w->screen()->geometry();
    const QRect frame = w->frameGeometry();
    EXPECT_NEAR(frame.center().x(), screen.center().x(), 1) << w->objectName().toStdString();
    EXPECT_NEAR(frame.center().y(), screen.center().y(), 1) << w->objectName().toStdString();
}

// Counts leading characters for which isSpace() holds, ideographic spaces included.
qsizetype leadingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace()) ++n;
    return n;
}

// Reads a label's text, else a button's; a missing control gives "<missing>", so the comparison
// fails with a readable value.
QString text(QWidget* window, const char* name) {
    if (auto* l = control<QLabel>(window, name)) return l->text();
    if (auto* b = control<QPushButton>(window, name)) return b->text();
    return QStringLiteral("<missing>");
}

} // namespace

class TextWindowLayout : public InfoWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(TextWindowLayout, EveryControlHasItsPlaceSizeAndScaledFont) {
    const int twips = GetParam();
    useTwips(static_cast<int16_t>(twips));
    for (const WindowDesign& d : designs()) {
        SCOPED_TRACE(d.name);
        d.show();
        QWidget* w = infoWindow(QString::fromLatin1(d.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(d.clientWidth, d.clientHeight));
        // Minimum, maximum and actual size all equal means the frame cannot be resized.
        EXPECT_EQ(w->minimumSize(), w->size()) << "a fixed frame cannot be resized";
        EXPECT_EQ(w->maximumSize(), w->size());
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 192, 192));
        EXPECT_EQ(w->parentWidget(), nullptr) << "not owned by the main window";
        expectCentred(w);
        auto* panel = control<QFrame>(w, d.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
        EXPECT_EQ(panel->lineWidth(), 2);
        for (const Design& p : d.places) {
            SCOPED_TRACE(p.name);
            QWidget* c = control(w, p.name.c_str());
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->geometry(), QRect(p.left, p.top, p.width, p.height));
            if (c != panel) {
                // Each control sits one widget deeper than the panel, so its grandparent is the
                // panel.
                EXPECT_EQ(c->parentWidget()->parentWidget(), panel) << "inside the panel";
            }
            // Panels and images carry no text, so their font checks are skipped.
            if (p.size == 0) continue;
            EXPECT_EQ(c->font().pixelSize(), scaled(p.size, twips));
            EXPECT_EQ(c->font().family(), std::string(p.face) == "G" ? kFaceGothic : kFacePGothic);
            EXPECT_FALSE(c->font().bold());
        }
    }
}

// An indented line begins where its blanks end at the face's own spacing,
// also where its letters are drawn closer to fit: every line of an indent
// starts in one column.
TEST_P(TextWindowLayout, EveryIndentedLineStartsInItsIndentsColumn) {
    useTwips(static_cast<int16_t>(GetParam()));
    for (const WindowDesign& d : designs()) {
        SCOPED_TRACE(d.name);
        d.show();
        for (QLabel* line : infoWindow(QString::fromLatin1(d.name))->findChildren<QLabel*>()) {
            const qsizetype blanks = leadingBlanks(line->text());
            if (blanks == 0) continue;
            SCOPED_TRACE(line->objectName().toStdString());
            QFont plain = line->font();
            // With letter spacing reset to zero, the blanks' advance gives the column where the
            // indent ends at the face's natural spacing.
            plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            const double column =
                line->contentsRect().left() + QFontMetricsF(plain, line).horizontalAdvance(line->text().left(blanks));
            // Rendering the label into the recorder captures the text runs it actually draws, with
            // their positions and fonts.
            DrawnTextRecorder recorder(line->size());
            line->render(&recorder);
            ASSERT_FALSE(recorder.runs.empty());
            const DrawnRun& first = recorder.runs.front();
            const QString runBlanks = first.text.left(leadingBlanks(first.text));
            // The first run's position plus its blanks measured in the font it was drawn with must
            // land on the same column within 0.01 px.
            EXPECT_NEAR(first.at.x() + QFontMetricsF(first.font, line).horizontalAdvance(runBlanks), column, 0.01);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Twips, TextWindowLayout, ::testing::Values(15, 12));

TEST_F(InfoWindowTest, UsageWindowShowsItsTextExactly) {
    showSiyouf();
    QWidget* w = infoWindow(QStringLiteral("siyouf"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("ﾀｰｳﾞｨｸｽ ｼﾐｭﾚｰｼｮﾝ  の使い方"));
    const char* expected[20] = {
        "１．ﾒﾆｭｰ構成",
        "\u3000\u3000実行(G)\u3000…前提(Z)､ｽﾀｰﾄ(S)､ﾘｾｯﾄ(R)､終了(Q)",
        "\u3000\u3000ﾃﾞｼﾞﾀﾙ(D)…表示(O)､非表示(C)",
        "\u3000\u3000累計(K)\u3000…表示(O)､非表示(C)",
        "\u3000\u3000履歴(R)  …表示(O)､非表示(C)",
        "\u3000\u3000ﾍﾙﾌﾟ(H)  …ﾍﾙﾌﾟ(H) ､使い方(T)､ﾀｰｳﾞｨｸｽについて(P)､作者ｿﾌﾄ紹介(E)、ﾊﾞｰｼﾞｮﾝ情報(A)",
        "２．実行方法",
        "\u3000\u3000まず前提を入力しスタートをクリックするとシミュレーションが開始されます。",
        "\u3000\u3000デジタル画面下のグラフは青線が一日の収支状況、赤線が日別の収支状況です。",
        "\u3000\u3000シミュレーションを最初からやり直す場合は実行メニューのリセットをクリックします。",
        "\u3000\u3000終了する場合は実行メニューの終了をクリックします。",
        "３．デジタル表示",
        "\u3000\u3000デジタル表示を非表示にするとデジタルが停止しシミュレーションが高速で実行出来ます。",
        "\u3000\u3000標準は表示になっています。",
        "４．累計表示",
        "\u3000\u3000累計表示を表示にすると前日までのシミュレーション結果が表示されます。",
        "\u3000\u3000標準は非表示になっています。",
        "５．履歴表示",
        "\u3000\u3000履歴表示を表示にすると日別の大当り状況（大当りリスト・グラフ）が再現出来ます。",
        "\u3000\u3000標準は非表示になっています。",
    };
    for (int i = 0; i < 20; ++i) {
        const std::string name = "Label1(" + std::to_string(i) + ")";
        // Each label must match its expected text exactly, not just contain it.
        EXPECT_EQ(text(w, name.c_str()).toStdString(), expected[i]) << name;
    }
    EXPECT_EQ(text(w, "okbutton").toStdString(), "OK!");
}

TEST_F(InfoWindowTest, DescriptionWindowShowsItsTextExactly) {
    showSetumeif();
    QWidget* w = infoWindow(QStringLiteral("setumeif"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("ﾀｰｳﾞｨｸｽについて"));
    const std::string sp3 = "\u3000\u3000\u3000";
    // Thirteen ideographic spaces: four groups of three plus one.
    const std::string sp13 = sp3 + sp3 + sp3 + sp3 + "\u3000";
    const std::string expected[13] = {
        "１．ターヴィクスについて",
        sp3 + "ＶＯＲＮＥＫ社のＣＲルミナ機",
        "２．基本仕様",
        sp3 + "大当たり確率…通常\u3000３３１．５分の１",
        sp13 + "確変 \u3000５５．１分の１",
        sp3 + "賞球数…………５＆１５",
        sp3 + "大当り出玉……２，３００個",
        sp3 + "確変突入率……４分の１",
        sp13 + "２ライン以上又は",
        sp13 + "オールフルーツで突入",
        sp3 + "確変継続回数…２回継続タイプ",
        sp13 + "但し最高継続回数９回",
        sp13 + "\u3000（リミッター付）",
    };
    for (int i = 0; i < 13; ++i) {
        const std::string name = "setumei(" + std::to_string(i) + ")";
        EXPECT_EQ(text(w, name.c_str()).toStdString(), expected[i]) << name;
    }
    EXPECT_EQ(text(w, "okbutton").toStdString(), "ＯＫ！");
}

TEST_F(InfoWindowTest, VersionWindowShowsVer12InFrontOfItsTitle) {
    showVersionf();
    QWidget* w = infoWindow(QStringLiteral("versionf"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("ﾀｰｳﾞｨｸｽ  ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(text(w, "labelver(0)").toStdString(), "ﾀｰｳﾞｨｸｽ ｼﾐｭﾚｰｼｮﾝ");
    // Eighteen ASCII spaces before the second line's text.
    EXPECT_EQ(text(w, "labelver(1)").toStdString(), std::string(18, ' ') + "for  Windows95");
    EXPECT_EQ(text(w, "LabelVersion").toStdString(), "Ver1.2");
    EXPECT_EQ(text(w, "okbutton").toStdString(), "OK!");
    auto* version = control<QLabel>(w, "LabelVersion");
    auto* title = control<QLabel>(w, "labelver(0)");
    ASSERT_TRUE(version && title);
    EXPECT_TRUE(version->autoFillBackground()) << "opaque, in the panel's colour";
    // The version box is filled in the button face colour, so it hides whatever lies beneath it.
    EXPECT_EQ(version->palette().color(QPalette::Window), buttonFace());
    const QObjectList& order = version->parentWidget()->children();
    // Coming later among its siblings, the version box is drawn in front of the title.
    EXPECT_GT(order.indexOf(version), order.indexOf(title)) << "drawn in front of the title";
    // The title's drawn width plus its left edge must end before the version box starts, so the
    // box covers none of it.
    EXPECT_LT(QFontMetrics(title->font()).horizontalAdvance(title->text()) + title->x(), version->x())
        << "the title ends left of the version box";
}

TEST_F(InfoWindowTest, ShowingTwiceKeepsOneWindowAndItsState) {
    for (const WindowDesign& d : designs()) {
        SCOPED_TRACE(d.name);
        d.show();
        QWidget* first = infoWindow(QString::fromLatin1(d.name));
        ASSERT_NE(first, nullptr);
        // The window is moved so that a second show can be seen to leave it where it is.
        first->move(first->pos() + QPoint(37, 23));
        const QPoint moved = first->pos();
        d.show();
        EXPECT_EQ(infoWindow(QString::fromLatin1(d.name)), first);
        EXPECT_EQ(first->pos(), moved) << "only activated, where the user left it";
        int named = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(d.name) && top->isVisible()) ++named;
        EXPECT_EQ(named, 1);
    }
}

TEST_F(InfoWindowTest, OkUnloadsAndTheNextShowingLoadsAFreshCentredWindow) {
    for (const WindowDesign& d : designs()) {
        SCOPED_TRACE(d.name);
        d.show();
        QPointer<QWidget> first = infoWindow(QString::fromLatin1(d.name));
        ASSERT_TRUE(first);
        auto* line = first->findChildren<QLabel*>().first();
        // A changed text and position that a fresh window must not carry over.
        line->setText(QStringLiteral("changed"));
        first->move(3, 4);
        control<QPushButton>(first, "okbutton")->click();
        // The registry forgets the window as soon as OK is clicked, before the deferred delete
        // runs.
        EXPECT_EQ(infoWindow(QString::fromLatin1(d.name)), nullptr) << "unloaded at once";
        flushDeletes();
        EXPECT_TRUE(first.isNull()) << "nothing of it survives";
        d.show();
        QWidget* again = infoWindow(QString::fromLatin1(d.name));
        ASSERT_NE(again, nullptr);
        // Checks both the object names and the texts of the new window's labels for the change.
        EXPECT_TRUE(again->findChildren<QLabel*>(QStringLiteral("changed")).isEmpty());
        for (QLabel* l : again->findChildren<QLabel*>()) EXPECT_NE(l->text(), QStringLiteral("changed"));
        expectCentred(again);
    }
}

TEST_F(InfoWindowTest, ClosingByTheFrameUnloadsLikeOk) {
    showSetumeif();
    QPointer<QWidget> w = infoWindow(QStringLiteral("setumeif"));
    ASSERT_TRUE(w);
    // Closing by the frame leads to the same deletion as OK once the deferred deletes run.
    w->close();
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(infoWindow(QStringLiteral("setumeif")), nullptr);
}

TEST_F(InfoWindowTest, UnloadClosesEveryOpenWindowAndOpensNone) {
    unloadInfoWindows(); // none open: nothing is loaded only to be closed
    for (const char* n : {"siyouf", "setumeif", "versionf", "salesf"})
        EXPECT_EQ(infoWindow(QString::fromLatin1(n)), nullptr);
    showSiyouf();
    showVersionf();
    unloadInfoWindows();
    flushDeletes();
    for (const char* n : {"siyouf", "setumeif", "versionf", "salesf"})
        EXPECT_EQ(infoWindow(QString::fromLatin1(n)), nullptr) << n;
    // After unloading, no top-level window of any kind is still visible.
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
}
