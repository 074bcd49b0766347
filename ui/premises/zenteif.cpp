#include "ui/premises/zenteif.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <cmath>

#include "core/zentei_settings.h"
#include "ui/common/fonts.h"
#include "ui/common/layout.h"
#include "ui/common/pictures.h"
#include "ui/common/shared_style.h"

namespace {

// The lists of choices, right-aligned by their leading blanks.
const std::initializer_list<const char*> kListKakuritu = {
    "    1", "    3", "    5", "   10", "   20", "   30", "   40", "   50", "  100",
    "  150", "  200", "  250", "  300", "  331.5", "  350", "  400", "  450", "  500"};
const std::initializer_list<const char*> kListKakuhenritu = {
    "     1", "     2", "     3", "     4", "     5", "     6", "     7", "     8"};
const std::initializer_list<const char*> kListLimiter = {
    "     5", "     6", "     7", "     8", "     9", "    10", "無制限"};
const std::initializer_list<const char*> kListJikan = {
    "    1", "    2", "    3", "    4", "    5", "    6", "    7",
    "    8", "    9", "   10", "   11", "   12", "   13", "   14"};
const std::initializer_list<const char*> kListKankin = {
    " 2.00", " 2.10", " 2.20", " 2.27", " 2.30", " 2.40", " 2.50", " 2.60", " 2.70",
    " 2.80", " 2.90", " 3.00", " 3.10", " 3.20", " 3.30", " 3.40", " 3.50", " 4.00"};
const std::initializer_list<const char*> kListGiveup = {
    "  5000", " 10000", " 20000", " 25000", " 30000", " 35000", " 40000", " 45000", " 50000", "無制限"};
const std::initializer_list<const char*> kListEigyo = {"確変中持玉", "オール無制限", "確変後無制限"};
const std::initializer_list<const char*> kListTimeservice = {"なし", "9:00-10:00", "9:00-11:00", "9:00-12:00"};
const std::initializer_list<const char*> kListHakokisei = {"規制なし", " ３箱", " ４箱", " ５箱", " ６箱", " ７箱"};

// "   10" to "   50": three blanks before every number.
QStringList kaitenList() {
    QStringList items;
    for (int n = 10; n <= 50; ++n) items << QStringLiteral("   %1").arg(n);
    return items;
}

QStringList toList(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) list << QString::fromUtf8(item);
    return list;
}

// The box's place: width, left, top, in the inside of Picture1.
struct BoxPlace {
    int width, left, top;
};
const BoxPlace kBoxPlaces[10] = {
    {65, 191, 24},  {65, 191, 56},  {65, 191, 88},  {65, 191, 120}, {65, 191, 152},
    {65, 191, 184}, {65, 191, 216}, {120, 136, 248}, {121, 136, 280}, {81, 176, 312},
};

const char* const kLabels[10] = {
    "大当たり確率 (1/?)", "確変率 (1/?)",      "最高継続回数（リミッター）", "千円あたり回転率",
    "一日あたりﾌﾟﾚｲ時間", "換金率（円／個）", "ｷﾞﾌﾞｱｯﾌﾟ金額",               "営業形態",
    "ﾗｯｷｰﾀｲﾑｻｰﾋﾞｽ",       "ﾄﾞﾙ箱規制（2,500個/箱）"};

const char* const kDesignedTexts[10] = {"  331.5", "     4", "     9", "   30", "   10",
                                        " 2.27",   " 30000", "確変後無制限", "9:00-10:00", " ４箱"};

const char* const kBoxNames[10] = {"entkakuritu", "entkakuhenritu", "entlimiter", "entkaiten",
                                   "entjikan",    "entkankin",      "entgiveup",  "enteigyo",
                                   "enttimeservice", "enthakokisei"};

// The boxes are narrow (65 pixels for a number): a drop-down button of the
// width the designer had in mind leaves the numbers their room.
class NarrowArrowStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override {
        if (cc == CC_ComboBox && (sc == SC_ComboBoxArrow || sc == SC_ComboBoxEditField)) {
            const QRect inner = opt->rect.adjusted(2, 2, -2, -2);
            constexpr int kArrow = 15;
            if (sc == SC_ComboBoxArrow)
                return visualRect(opt->direction, opt->rect,
                                  QRect(inner.right() - kArrow + 1, inner.top(), kArrow, inner.height()));
            return visualRect(opt->direction, opt->rect,
                              QRect(inner.left(), inner.top(), inner.width() - kArrow, inner.height()));
        }
        return QProxyStyle::subControlRect(cc, opt, sc, widget);
    }
};

// A text set by the program shows from its first character, as a box that
// has not been typed in does, even where it is wider than the box.
void setBoxText(QComboBox* box, const QString& text) {
    box->setEditText(text);
    box->lineEdit()->setCursorPosition(0);
}

// The box of a row lies over the end of its label. Where this system's face
// sets a caption wider than the part the box leaves open (its glyphs run
// wider than those the dialog was designed with), the letters are drawn a
// little closer, so the caption shows whole at its size.
void fitCaption(QLabel* label, int openWidth) {
    fitTextWidth(label, openWidth - 2 * label->frameWidth());
}

QComboBox* makeCombo(QWidget* parent, const char* name, const char* text) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setStyle(sharedStyle<NarrowArrowStyle>());
    box->setEditable(true);
    // What the user types stays in the box alone: it neither joins the list
    // nor gets completed from it.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setFont(designFont(kFacePGothic, 9));
    setBoxText(box, QString::fromUtf8(text));
    return box;
}

} // namespace

Zenteif::Zenteif(MessageBoxPort* boxes)
    : QWidget(nullptr, Qt::Window), qtBoxes_(this), boxes_(boxes ? *boxes : qtBoxes_),
      input_(Zentei, boxes_) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("zenteif"));
    input_.setGiveupText = [this](const std::string& text) { setBoxText(entgiveup, qs(text)); };
    createControls();
    Form_Load();
}

std::array<QComboBox*, 10> Zenteif::boxes() const {
    return {entkakuritu, entkakuhenritu, entlimiter, entkaiten, entjikan,
            entkankin,   entgiveup,      enteigyo,   enttimeservice, enthakokisei};
}

// The window as designed, before its Load places the controls.
void Zenteif::createControls() {
    setWindowTitle(QStringLiteral("前提入力"));
    setWindowIcon(QIcon(Picture(QStringLiteral("ichigo"))));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 192, 192));
    setPalette(p);

    Picture1 = new PictureBox(this, buttonFace());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    QWidget* in = Picture1->inside();
    for (int i = 0; i < 10; ++i) {
        labelzentei[i] = makeLabel(in, QString::fromUtf8(kLabels[i]), designFont(kFacePGothic, 9),
                                   buttonFace(), QColor(), true);
        labelzentei[i]->setObjectName(QStringLiteral("labelzentei(%1)").arg(i));
        // One line: where the caption is longer than the label, its end runs
        // under the box of its row rather than onto a hidden second line.
        labelzentei[i]->setWordWrap(false);
    }
    // The labels of the first two rows are light grey, the others button face.
    for (int i : {0, 1}) {
        QPalette lp = labelzentei[i]->palette();
        lp.setColor(QPalette::Window, QColor(192, 192, 192));
        labelzentei[i]->setPalette(lp);
    }
    QComboBox** places[10] = {&entkakuritu, &entkakuhenritu, &entlimiter, &entkaiten, &entjikan,
                             &entkankin,   &entgiveup,      &enteigyo,   &enttimeservice,
                             &enthakokisei};
    // Created after the labels, so that each box lies over its label's end.
    for (int i = 0; i < 10; ++i) *places[i] = makeCombo(in, kBoxNames[i], kDesignedTexts[i]);
    Image1 = makeImage(in, Picture(QStringLiteral("ichigo")));
    Image1->setObjectName(QStringLiteral("Image1"));
    okbutton = new QPushButton(QStringLiteral("ＯＫ！"), in);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    okbutton->setFont(designFont(kFacePGothic, 9));
    connect(okbutton, &QPushButton::clicked, this, &Zenteif::okbutton_Click);
    setTabOrder();
}

void Zenteif::setTabOrder() {
    QWidget* const order[] = {Picture1,  entlimiter,     enthakokisei,   okbutton,
                              entgiveup, enteigyo,       entkakuhenritu, enttimeservice,
                              entkaiten, entjikan,       entkankin,      entkakuritu};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
    QWidget::setTabOrder(order[std::size(order) - 1], order[0]);
}

void Zenteif::Form_Load() {
    trapDialogFailure(boxes_, [this] {
        Frm_Place(this, 339, 434);
        Ctl_Place(Picture1, 289, 393, 24, 16);
        for (int i = 0; i < 10; ++i) Ctl_PlaceFont(labelzentei[i], 10, 153, 21, 40, 24 + 32 * i);
        labelzentei[7]->resize(97, labelzentei[7]->height());
        labelzentei[8]->resize(97, labelzentei[8]->height());
        labelzentei[9]->resize(145, labelzentei[9]->height());
        Ctl_Place(Image1, 32, 32, 40, 344);
        const auto all = boxes();
        for (int i = 0; i < 10; ++i)
            Ctl_PlaceFontW(all[i], 10, kBoxPlaces[i].width, kBoxPlaces[i].left, kBoxPlaces[i].top);
        for (int i = 0; i < 10; ++i) fitCaption(labelzentei[i], all[i]->x() - labelzentei[i]->x());
        Ctl_PlaceFont(okbutton, 14, 73, 33, 184, 344);
        fillLists();
    });
}

void Zenteif::fillLists() {
    const QStringList lists[10] = {toList(kListKakuritu), toList(kListKakuhenritu),
                                   toList(kListLimiter),  kaitenList(),
                                   toList(kListJikan),    toList(kListKankin),
                                   toList(kListGiveup),   toList(kListEigyo),
                                   toList(kListTimeservice), toList(kListHakokisei)};
    const auto all = boxes();
    for (int i = 0; i < 10; ++i) {
        // The first item appended to an empty list would become the text:
        // the text stays the designed one.
        const QString text = all[i]->currentText();
        all[i]->addItems(lists[i]);
        all[i]->setCurrentIndex(-1);
        setBoxText(all[i], text);
    }
}

ZenteiTexts Zenteif::texts() const {
    return {us(entkakuritu->currentText()), us(entkakuhenritu->currentText()),
            us(entlimiter->currentText()),  us(entkaiten->currentText()),
            us(entjikan->currentText()),    us(entkankin->currentText()),
            us(entgiveup->currentText()),   us(enteigyo->currentText()),
            us(enttimeservice->currentText()), us(enthakokisei->currentText())};
}

void Zenteif::okbutton_Click() {
    QPointer<Zenteif> self(this);
    bool stored = false;
    trapDialogFailure(boxes_, [&] {
        ZenteiTexts t = texts();
        stored = input_.okbutton_Click(t);
    });
    // The boxes are modal, but the window may have gone while one was open.
    if (self && stored) close();
}

void Zenteif::closeEvent(QCloseEvent* event) {
    emit closing();
    event->accept();
}
