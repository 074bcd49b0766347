/*
 * Builds the digital display panel's widgets and shows a DigiControls on them, setting only what
 * changed. build creates every widget once, in an order that fixes their stacking. apply compares
 * each incoming value with the copy it stored on the previous call (applied_) and touches a widget
 * only where the value differs. On the first call (first_) it sets everything. Positions are
 * compared after rounding to whole pixels, so a move smaller than one pixel costs no widget call.
 */
#include "ui/main/digi_view.h"

#include <cmath>

#include "ui/common/controls.h"
#include "ui/common/fonts.h"
#include "ui/common/layout.h"
#include "ui/common/pictures.h"

namespace {

// Background shared by every PicReach box.
const QColor kReachBack(128, 255, 255);

// Reel window k's place in the 3 x 3 grid: rows 0 2 7 / 3 8 5 / 6 4 1.
const int kPicdigPlace[9][2] = {{8, 8},  {88, 88}, {48, 8},  {8, 48}, {48, 88},
                                {88, 48}, {8, 88},  {88, 8}, {48, 48}};

// Gives names such as "Picdig(3)", the form by which FormDigi::control finds a widget.
QString indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Rounds to the nearest pixel, halves away from zero: 12.5 gives 13 and -0.5 gives -1. apply uses
// it both to place widgets and to detect moves, so the two always agree.
int px(float v) { return static_cast<int>(std::lround(v)); }

void placeAt(QWidget* w, const Place& p) { w->move(px(p.left), px(p.top)); }

// A box built without a picture name gets no picture set.
PictureBox* pictureBox(QWidget* parent, const QString& name, const QColor& back, bool border,
                       int w, int h, int left, int top, const QString& picture = QString()) {
    auto* box = new PictureBox(parent, back, border);
    box->setObjectName(name);
    if (!picture.isEmpty()) box->setPicture(Picture(picture));
    Ctl_Place(box, w, h, left, top);
    return box;
}

} // namespace

DigiView::DigiView(QWidget* client)
    : panel_(new PictureBox(client, buttonFace(), true)) {
    panel_->setObjectName(QStringLiteral("PictureDigi"));
    Ctl_Place(panel_, 137, 177, 8, 8);
    build();
}

void DigiView::build() {
    QWidget* in = panel_->inside();
    // Created bottom first: the label lies under every picture box, the
    // reach pictures lie on top.
    MainDigi_ = makeLabel(in, QStringLiteral("1 2 3"), designFont(kFacePGothic, 10, true, true),
                          QColor(0, 0, 0), QColor(255, 0, 0), true, true);
    MainDigi_->setObjectName(QStringLiteral("MainDigi"));
    MainDigi_->setAlignment(Qt::AlignCenter);
    Ctl_PlaceFont(MainDigi_, 10, 49, 17, 77, 128);

    PicOatariBox_[0] = pictureBox(in, indexed("PicOatariBox", 0), buttonFace(), true, 89, 25, 24, 144,
                                  QStringLiteral("oatari_box_0"));
    // Each reel window holds a strip box, and the strip holds 14 line overlays. Windows 0 to 5 get
    // the short strip "hairetu_a" (297 high). Windows 6 and 7 get "hairetu_b" and window 8 gets
    // "hairetu_c" (601 high). Window 0's strip alone has the pale background.
    for (int k = 0; k < 9; ++k) {
        Picdig_[k] = pictureBox(in, indexed("Picdig", k), toQColor(colors::Cyan), true, 37, 37,
                                kPicdigPlace[k][0], kPicdigPlace[k][1]);
        const bool tall = k >= 6;
        const QString strip = k < 6 ? QStringLiteral("hairetu_a")
                                    : (k < 8 ? QStringLiteral("hairetu_b") : QStringLiteral("hairetu_c"));
        const QColor back = k == 0 ? toQColor(colors::PaleCyan) : toQColor(colors::Cyan);
        Pichairetu_[k] = pictureBox(Picdig_[k]->inside(), indexed("Pichairetu", k), back, false, 97,
                                    tall ? 601 : 297, -5, 0, strip);
        for (int j = 0; j < 14; ++j) {
            QLabel* o = makeImage(Pichairetu_[k]->inside(), Picture(QStringLiteral("reach_line_%1").arg(j)));
            o->setObjectName(QStringLiteral("Image_Reach_%1(%2)").arg(k).arg(j));
            // This is only a starting place; apply moves every overlay to the model's position on
            // its first call.
            Ctl_Place(o, 32, 32, 8, tall ? 8280 : 256);
            ImageReach_[k][j] = o;
        }
    }
    PicReach_[2] = pictureBox(in, indexed("PicReach", 2), kReachBack, false, 37, 49, 10, 43,
                              QStringLiteral("reach_face_2"));
    PicOatari_ = pictureBox(in, QStringLiteral("PicOatari"), buttonFace(), false, 67, 89, 33, 24,
                            QStringLiteral("oatari"));
    PicOatariBox_[1] = pictureBox(in, indexed("PicOatariBox", 1), buttonFace(), true, 89, 25, 24, 144,
                                  QStringLiteral("oatari_box_1"));
    PicReach_[1] = pictureBox(in, indexed("PicReach", 1), kReachBack, false, 38, 66, 10, 43);
    // Poses 0 to 6 and 10 to 16 are stacked at the same corner of PicReach_[1]; ImageWalkVisible
    // decides which of them shows.
    for (int base : {0, 10})
        for (int i = 0; i <= 6; ++i) {
            QLabel* pose = makeImage(PicReach_[1]->inside(), Picture(QStringLiteral("walk_%1").arg(base + i)));
            pose->setObjectName(indexed("ImageWalk", base + i));
            Ctl_Place(pose, 39, 68, 0, 0);
            ImageWalk_[base + i] = pose;
        }
    PicReach_[0] = pictureBox(in, indexed("PicReach", 0), kReachBack, false, 47, 30, 10, 48,
                              QStringLiteral("reach_fly_0"));
    PicReach_[10] = pictureBox(in, indexed("PicReach", 10), kReachBack, false, 47, 30, 10, 48,
                               QStringLiteral("reach_fly_10"));
    PicReach_[12] = pictureBox(in, indexed("PicReach", 12), kReachBack, false, 37, 49, 10, 43,
                               QStringLiteral("reach_face_12"));
}

void DigiView::apply(const DigiControls& c) {
    const DigiControls& a = applied_;
    const bool all = first_;
    for (int k = 0; k < 9; ++k) {
        // With all set on the first call, every property is written once, whatever applied_ holds.
        if (all || c.PicdigBackColor[k] != a.PicdigBackColor[k])
            Picdig_[k]->setBackColor(toQColor(c.PicdigBackColor[k]));
        const Place& s = c.Pichairetu[k];
        // Rounding decides here: a left of 8.4 becoming 8.6 moves the widget (8 to 9), but 8.2
        // becoming 8.4 does not (8 both times).
        if (all || px(s.left) != px(a.Pichairetu[k].left) || px(s.top) != px(a.Pichairetu[k].top))
            placeAt(Pichairetu_[k], s);
        for (int j = 0; j < 14; ++j) {
            const Place& o = c.ImageReach[k][j];
            const Place& ao = a.ImageReach[k][j];
            if (all || px(o.left) != px(ao.left) || px(o.top) != px(ao.top)) placeAt(ImageReach_[k][j], o);
            if (all || o.visible != ao.visible) ImageReach_[k][j]->setVisible(o.visible);
        }
    }
    // Only indexes 0, 1, 2, 10 and 12 have boxes, so any other index is skipped. An index that was
    // absent from the previous controls counts as changed.
    for (const auto& [i, p] : c.PicReach) {
        auto it = PicReach_.find(i);
        if (it == PicReach_.end()) continue;
        const auto old = a.PicReach.find(i);
        const bool changed = all || old == a.PicReach.end() || px(old->second.left) != px(p.left) ||
                             px(old->second.top) != px(p.top) || old->second.visible != p.visible;
        if (!changed) continue;
        placeAt(it->second, p);
        it->second->setVisible(p.visible);
    }
    for (const auto& [i, visible] : c.ImageWalkVisible) {
        auto it = ImageWalk_.find(i);
        const auto old = a.ImageWalkVisible.find(i);
        // A walk index without a label is ignored, as are entries whose visibility is unchanged.
        if (it != ImageWalk_.end() && (all || old == a.ImageWalkVisible.end() || old->second != visible))
            it->second->setVisible(visible);
    }
    if (all || c.PicOatariVisible != a.PicOatariVisible) PicOatari_->setVisible(c.PicOatariVisible);
    for (int i = 0; i < 2; ++i)
        if (all || c.PicOatariBoxVisible[i] != a.PicOatariBoxVisible[i])
            PicOatariBox_[i]->setVisible(c.PicOatariBoxVisible[i]);
    if (all || c.MainDigi != a.MainDigi) MainDigi_->setText(QString::fromStdString(c.MainDigi));
    // The stored copy becomes the baseline for the next call's comparisons.
    applied_ = c;
    first_ = false;
}
