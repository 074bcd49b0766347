/*
 * Builds the seven panels of the main window as child widgets of `client`, and keeps pointers to
 * the controls whose text, lists or visibility change later. Each build method makes a PictureBox
 * frame through `box()`, fills its `inside()` with labels, text boxes and lists placed in design
 * units, and stores what it needs in members. The constructor's order matters: a later sibling
 * lies over an earlier one, so the history panel covers the jackpot list and the totals cover
 * today's results when they are shown. The chooser and the display button report to
 * `onComboEdited` and `onCommandDisp`, and chooser edits are not reported while `applying_` is
 * set.
 */
#include "ui/main/panels_view.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <cmath>

#include "core/screen_scale.h"
#include "ui/common/controls.h"
#include "ui/common/fonts.h"
#include "ui/common/layout.h"
#include "ui/common/pictures.h"
#include "ui/common/qt_message_box.h"
#include "ui/main/day_chooser.h"
#include "ui/main/graph_canvas.h"

namespace {

const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
// The one column heading, used over both the jackpot list and the history list.
const QString kListHeading = QStringLiteral("  NO.  時間   回転   ﾃﾞｼﾞﾀﾙ");

// Builds the indexed object names, for example indexed("hyouji", 3) gives "hyouji(3)".
QString indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Callers put their children on the box's `inside()`, not on the box itself.
PictureBox* box(QWidget* parent, const QString& name, const QColor& back, int w, int h, int left,
                int top, bool border = true) {
    auto* b = new PictureBox(parent, back, border);
    b->setObjectName(name);
    Ctl_Place(b, w, h, left, top);
    return b;
}

// The panels' captions are one line each, and the faces they are mapped to
// run a little wider than the design's: a caption that would wrap onto a
// second line that its label cannot show is drawn with its letters closer.
// A label with room for more lines (the ball-box notice) wraps as designed.
void keepOnOneLine(QLabel* l) {
    const QFontMetricsF metrics(l->font());
    if (l->height() >= 2 * metrics.lineSpacing()) return;
    l->setWordWrap(false);
    fitTextWidth(l, l->contentsRect().width());
}

// A label placed with its font size scaled by the screen.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int size, int w, int h,
              int left, int top, const QColor& back = QColor(), const QColor& fore = QColor(),
              bool border = false, bool centred = false, const QString& face = kFacePGothic) {
    QLabel* l = makeLabel(parent, text, designFont(face, size), back, fore, border, centred);
    l->setObjectName(name);
    Ctl_PlaceFont(l, size, w, h, left, top);
    // This must follow the placing, because keepOnOneLine reads the label's placed height and
    // contents width.
    keepOnOneLine(l);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, int w, int h, int left, int top,
                   bool readOnly = true) {
    // Read-only unless asked; only the three jikan boxes are made editable.
    QLineEdit* t = makeTextBox(parent, designFont(kFacePGothic, 8), readOnly);
    t->setObjectName(name);
    Ctl_PlaceFont(t, 8, w, h, left, top);
    return t;
}

// Both lists share one fixed size, 143 by 125, below their 17-pixel heading rows.
QListWidget* listBox(QWidget* parent, const QString& name, int left, int top) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setFont(designFont(kFacePGothic, 8));
    l->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    l->setLineWidth(2);
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone); // a long line is cut at the edge, not shortened
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setFocusPolicy(Qt::NoFocus);
    Ctl_PlaceFont(l, 8, 143, 125, left, top);
    return l;
}

} // namespace

PanelsView::PanelsView(QWidget* client) {
    // Order of building sets stacking: picrireki and PicRireki2 share one place, as do pichyouji
    // and picruikei, and the later one of each pair is drawn on top.
    buildRireki(client);
    buildRireki2(client);
    buildTennai(client);
    buildZentei(client);
    buildGraph(client);
    buildHyouji(client);
    buildRuikei(client);
}

void PanelsView::buildRireki(QWidget* client) {
    PictureBox* picrireki = box(client, QStringLiteral("picrireki"), buttonFace(), 163, 177, 152, 8);
    QWidget* in = picrireki->inside();
    label(in, QStringLiteral("rirekimei"), kListHeading, 8, 143, 17, 8, 32, buttonFace(), QColor(), true);
    PictureBox* strip = box(in, indexed("picjikan", 0), kWhite, 147, 17, 8, 8);
    QWidget* s = strip->inside();
    label(s, indexed("jikanmei", 0), QStringLiteral("日目"), 8, 25, 17, 48, 0, kWhite);
    label(s, indexed("jikanmei", 2), QStringLiteral("："), 8, 25, 17, 96, 0, kWhite, QColor(), false,
          false, kFaceGothic);
    // The three editable boxes sit around the two labels: 41 wide at 0, then 17 wide at 80 and at
    // 104, with the labels at 48 and 96.
    jikan_[0] = textBox(s, indexed("jikan", 0), 41, 15, 0, 0, false);
    jikan_[1] = textBox(s, indexed("jikan", 1), 17, 15, 80, 0, false);
    jikan_[2] = textBox(s, indexed("jikan", 2), 17, 15, 104, 0, false);
    rireki_ = listBox(in, QStringLiteral("rireki"), 8, 45);
}

void PanelsView::buildRireki2(QWidget* client) {
    // Same size and place as picrireki and built after it, so it covers the jackpot list when
    // shown; it starts hidden.
    PicRireki2_ = box(client, QStringLiteral("PicRireki2"), kGrey, 163, 177, 152, 8);
    QWidget* in = PicRireki2_->inside();
    // Fixed in twips and points, whatever the screen: the twips are turned
    // into the nearest whole pixels (645 twips at 12 per pixel give 54).
    QLabel* hizuke = makeLabel(in, QStringLiteral("調査日"), designFont(kFacePGothic, 9.75), buttonFace(),
                               QColor(), true);
    hizuke->setObjectName(indexed("labelhizuke", 7));
    auto pixels = [](int twips, int16_t perPixel) {
        return static_cast<int>(std::lround(static_cast<double>(twips) / perPixel));
    };
    hizuke->setGeometry(pixels(120, TwipsX), pixels(120, TwipsY), pixels(645, TwipsX), pixels(315, TwipsY));
    label(in, QStringLiteral("rirekimei2"), kListHeading, 8, 143, 17, 8, 32, buttonFace(), QColor(), true);
    ComboRireki_ = new DayChooser(in);
    ComboRireki_->setObjectName(QStringLiteral("ComboRireki"));
    ComboRireki_->setFont(designFont(kFacePGothic, 10));
    Ctl_PlaceFontW(ComboRireki_, 10, 65, 48, 8);
    // Set before the signals are connected, so this starting text never reaches onComboEdited.
    ComboRireki_->setEditText(QStringLiteral("     1"));
    // Runs for both typing and picking. A pick from the list can raise both signals, so the
    // callback may run twice for one choice. Changes made while applying_ is set, and any change
    // made before a callback is set, are dropped.
    auto edited = [this] {
        if (applying_ || !onComboEdited) return;
        onComboEdited(us(ComboRireki_->currentText()), ComboRireki_->currentIndex());
    };
    // The chooser is the context object, so the connection ends with the chooser.
    QObject::connect(ComboRireki_, &QComboBox::editTextChanged, ComboRireki_, edited);
    QObject::connect(ComboRireki_, qOverload<int>(&QComboBox::currentIndexChanged), ComboRireki_, edited);
    auto* disp = new QPushButton(QStringLiteral("表示"), in);
    disp->setObjectName(QStringLiteral("Command_Disp"));
    disp->setFont(designFont(kFacePGothic, 9));
    Ctl_PlaceFont(disp, 9, 39, 19, 112, 8);
    // The callback is read at click time, so it may be set after construction.
    QObject::connect(disp, &QPushButton::clicked, disp, [this] {
        if (onCommandDisp) onCommandDisp();
    });
    rireki2_ = listBox(in, QStringLiteral("rireki2"), 8, 45);
    PicRireki2_->hide();
}

void PanelsView::buildTennai(QWidget* client) {
    PictureBox* tennai = box(client, QStringLiteral("pictennai"), buttonFace(), 137, 177, 320, 8);
    QWidget* in = tennai->inside();
    label(in, QStringLiteral("Label2"), QStringLiteral("（持ち玉状況等）"), 8, 89, 17, 0, 8);
    // Both images share one 32 by 32 place at 88,0 and start hidden.
    for (int i = 0; i < 2; ++i) {
        fuda_[i] = makeImage(in, Picture(QStringLiteral("fuda_%1").arg(i)));
        fuda_[i]->setObjectName(indexed("fuda", i));
        Ctl_Place(fuda_[i], 32, 32, 88, 0);
        fuda_[i]->hide();
    }
    // Each column is 33 wide at 32n, so neighbouring columns overlap by one pixel.
    for (int n = 0; n < 4; ++n) {
        PictureBox* column = box(in, indexed("picdorubako", n), kGrey, 33, 153, 32 * n, 24, false);
        for (int j = 1; j <= 10; ++j) { // each higher box over the one below
            QLabel* b = makeImage(column->inside(), Picture(QStringLiteral("dorubako")));
            // Indexes run from 1 to 40, so slot 0 of the 41-slot array stays null. For column 2,
            // box 3, the index is 23 and the top is 132 - 36 = 96.
            b->setObjectName(indexed("imgdorubako", 10 * n + j));
            // Each box sits 12 pixels above the last and overlaps 20 of its 32 pixels. Being
            // created later, it is drawn over the one below.
            Ctl_Place(b, 32, 32, 0, 132 - 12 * j);
            b->hide();
            imgdorubako_[10 * n + j] = b;
        }
    }
    // Red strip over the columns, hidden until shown by other code.
    PicTimeService_ = box(in, QStringLiteral("PicTimeService"), QColor(255, 0, 0), 125, 17, 5, 27);
    label(PicTimeService_->inside(), QStringLiteral("Label4"), QStringLiteral("ﾗｯｷｰﾀｲﾑｻｰﾋﾞｽ中"), 9, 97, 25, 8, 0);
    PicTimeService_->hide();
    Pichakokisei_ = box(in, QStringLiteral("Pichakokisei"), QColor(255, 255, 128), 89, 73, 40, 48);
    // This label is 73 high, room for several lines, so keepOnOneLine leaves its wrapping on.
    label(Pichakokisei_->inside(), QStringLiteral("Label3"),
          QStringLiteral("組合の申し合せによりドル箱積上げは、　　までとなっています。"), 10, 81, 73, 0, 0);
    // Kept so the count shown in the gap of the notice can be changed. It sits at 59,26 over the
    // blank in the text.
    Labelhakokiseisu_ = label(Pichakokisei_->inside(), QStringLiteral("Labelhakokiseisu"),
                              QStringLiteral("５箱"), 10, 25, 17, 59, 26);
    Pichakokisei_->hide();
}

void PanelsView::buildZentei(QWidget* client) {
    PictureBox* panel = box(client, QStringLiteral("piczentei"), kGrey, 160, 178, 463, 8);
    PictureBox* rows = box(panel->inside(), QStringLiteral("Picture3"), kWhite, 142, 161, 8, 8);
    QWidget* in = rows->inside();
    label(in, indexed("zenteimei", 9), QStringLiteral("（前　　提）"), 8, 140, 16, 0, 0, kGrey, QColor(),
          true, true);
    const char* captions[9] = {"大当り確率(1/?)", "確変率(1/?)", "最高継続回数",
                               "回転率(回/千円)", "プレイ時間(h)", "換金率(\\/個)",
                               "ｷﾞﾌﾞｱｯﾌﾟ金額(\\)", "営業形態", "ﾀｲﾑｻｰﾋﾞｽ"};
    // Rows step 16 pixels from 16, below the heading at 0. For example, row 8 is at 16 + 128 =
    // 144.
    for (int i = 0; i < 9; ++i) {
        // The code page's backslash is drawn as the yen sign by these fonts.
        QString text = QString::fromUtf8(captions[i]).replace(QLatin1Char('\\'), QChar(0x00A5));
        label(in, indexed("zenteimei", i), text, 8, 81, 16, 0, 16 + 16 * i, i == 8 ? QColor() : kWhite);
    }
    // Text boxes at 80 overlap the 81-wide labels by one pixel.
    for (int i = 0; i < 7; ++i) zentei_[i] = textBox(in, indexed("zentei", i), 53, 16, 80, 16 + 16 * i);
    // The last two rows take wider boxes from 48, covering the right part of their labels (48 to
    // 81).
    zentei_[7] = textBox(in, indexed("zentei", 7), 85, 16, 48, 128);
    zentei_[8] = textBox(in, indexed("zentei", 8), 85, 16, 48, 144);
}

void PanelsView::buildHyouji(QWidget* client) {
    PictureBox* panel = box(client, QStringLiteral("pichyouji"), kGrey, 161, 225, 464, 192);
    PictureBox* rows = box(panel->inside(), QStringLiteral("Picture4"), kWhite, 142, 201, 8, 8);
    QWidget* in = rows->inside();
    label(in, indexed("hyoujimei", 13), QStringLiteral("（当日成績）"), 8, 142, 15, 0, 0, kGrey, QColor(),
          true, true);
    const char* captions[11] = {"回転数(通常)", "当り数", "初当り数", "はまり数", "最大はまり", "連荘数",
                                "最大連荘数", "持ち玉数", "換金額", "支出額", "収支"};
    // Labels first: each 17-pixel row overlaps the next by one, and every
    // text box lies over every label.
    for (int i = 0; i < 11; ++i)
        label(in, indexed("hyoujimei", i), QString::fromUtf8(captions[i]), 8, 65, 17, 0, 16 + 16 * i, kWhite);
    // Boxes at 64 overlap the 65-wide labels by one pixel, and the rows overlap each other by one
    // (17 high, 16 apart).
    for (int i = 0; i < 11; ++i) hyouji_[i] = textBox(in, indexed("hyouji", i), 70, 17, 64, 16 + 16 * i);
}

void PanelsView::buildRuikei(QWidget* client) {
    // Shares pichyouji's place and is built after it, so it covers today's results when shown; it
    // starts hidden.
    picruikei_ = box(client, QStringLiteral("picruikei"), buttonFace(), 161, 225, 464, 192);
    PictureBox* rows = box(picruikei_->inside(), QStringLiteral("Picture5"), kWhite, 142, 209, 8, 8);
    QWidget* in = rows->inside();
    label(in, indexed("rhyoujimei", 14), QStringLiteral("（前日までの累計）"), 8, 140, 14, 0, 0, kGrey,
          QColor(), true, true, kFacePMincho);
    const char* captions[12] = {"延時間", "回転数(通常)", "当り数", "初当り数", "初当り確率", "最大はまり",
                                "最大連荘数", "換金額", "支出額", "収支", "時給", "最大収支"};
    const QColor blue(0, 0, 255);
    for (int i = 0; i < 12; ++i) { // labels first, under every text box
        QLabel* l = label(in, indexed("rhyoujimei", i), QString::fromUtf8(captions[i]), 8, i == 1 ? 65 : 57, 17,
                          0, 16 + 16 * i, kWhite, i == 10 ? blue : QColor());
        // Kept so this row's caption, drawn in blue, can be reached later.
        if (i == 10) rhyoujimei10_ = l;
    }
    for (int i = 0; i < 12; ++i) {
        const bool wide = i == 1;
        // Every box ends at 136: 64 + 72 for the wide row 1 and 56 + 80 for the others, each
        // starting one pixel inside its label.
        rhyouji_[i] = textBox(in, indexed("rhyouji", i), wide ? 72 : 80, 17, wide ? 64 : 56, 16 + 16 * i);
    }
    picruikei_->hide();
}

void PanelsView::buildGraph(QWidget* client) {
    PictureBox* frame = box(client, indexed("picgraph", 0), buttonFace(), 448, 226, 8, 193);
    QWidget* in = frame->inside();
    const QColor cyan = kCyan;
    // Scale labels at tops 8, 104 and 200, each 17 high. The middle one's centre, 104 + 8.5 =
    // 112.5, is the middle of the canvas boxes' span from 8 to 217.
    label(in, indexed("graphmei", 1), QStringLiteral("+10万円"), 10, 49, 17, 8, 8, cyan, QColor(), true,
          false, kFacePMincho);
    label(in, indexed("graphmei", 0), QStringLiteral("収支"), 10, 49, 17, 8, 104, cyan, QColor(), true, true,
          kFacePMincho);
    label(in, indexed("graphmei", 2), QStringLiteral("-10万円"), 10, 49, 17, 8, 200, cyan, QColor(), true,
          false, kFacePMincho);
    // Both canvases are 353 by 209 at 80,8. The second box is hidden, so only picgraph(1) shows
    // until other code shows the second.
    PictureBox* live = box(in, indexed("picgraph", 1), kWhite, 353, 209, 80, 8);
    // graph(1) returns this canvas; any other index returns picgraph2_.
    picgraph1_ = new GraphCanvas(live->inside(), 353, 209);
    picgraph1_->setObjectName(QStringLiteral("picgraph(1).canvas"));
    picgraph2Box_ = box(in, indexed("picgraph", 2), kWhite, 353, 209, 80, 8);
    picgraph2_ = new GraphCanvas(picgraph2Box_->inside(), 353, 209);
    picgraph2_->setObjectName(QStringLiteral("picgraph(2).canvas"));
    picgraph2Box_->hide();
    // Legend of the two line colours, at 8,133 between the middle and bottom scale labels.
    PictureBox* legend = box(in, QStringLiteral("Picture6"), kWhite, 68, 47, 8, 133);
    label(legend->inside(), indexed("graphmei", 5), QStringLiteral("青線…当日"), 9, 70, 25, 0, 3, kWhite,
          QColor(0, 0, 255), false, false, kFacePMincho);
    label(legend->inside(), indexed("graphmei", 6), QStringLiteral("赤線…日別"), 9, 70, 25, 0, 27, kWhite,
          QColor(255, 0, 0), false, false, kFacePMincho);
}
