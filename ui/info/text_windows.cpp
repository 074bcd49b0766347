/*
 * Builds the three fixed-text windows the same way. Each one gets a fixed-frame info window at its
 * designed size, a sunken panel, one label per line from info_texts, a 32-pixel picture and an OK
 * button that takes focus. Each function returns the window unshown; showOnce in info_windows
 * shows it and then centres it with its frame.
 */
#include "ui/info/text_windows.h"

#include "ui/common/fonts.h"
#include "ui/common/layout.h"
#include "ui/common/pictures.h"
#include "ui/info/info_parts.h"
#include "ui/info/info_texts.h"

namespace {
// Fixed frames: once the client area has its designed size, it keeps it.
void fixFrame(QWidget* window) { window->setFixedSize(window->size()); }

// Every picture is named Image1; each window holds only one, so the names never clash within a
// window.
QWidget* placeImage(QWidget* parent, const QString& picture, int left, int top) {
    QLabel* image = makeImage(parent, Picture(picture));
    image->setObjectName(QStringLiteral("Image1"));
    Ctl_Place(image, 32, 32, left, top);
    return image;
}
} // namespace

QWidget* siyouf_Load() {
    QWidget* w = newInfoWindow(QStringLiteral("siyouf"), kSiyoufCaption, QStringLiteral("sales_apple"), true);
    Frm_Place(w, 632, 403);
    // Must follow Frm_Place, because fixFrame freezes whatever size the window has at that moment.
    fixFrame(w);
    PictureBox* panel = newPanel(w, QStringLiteral("Picture1"));
    Ctl_Place(panel, 600, 370, 16, 16);
    for (int i = 0; i < 20; ++i) {
        QLabel* line = newLine(panel->inside(), arrayName("Label1", i), kSiyoufLines[i], kFacePGothic);
        // Tops run from 8 to 312 (row 19), so the picture at 328 sits just under the last line.
        placeLine(line, 10, 585, 17, 16, 8 + 16 * i);
    }
    placeImage(panel->inside(), QStringLiteral("sales_apple"), 32, 328);
    QPushButton* ok = newOkButton(panel->inside(), w, QStringLiteral("okbutton"), kSiyoufOk, kFaceGothic);
    // The OK button uses the Gothic face at 14, while the lines use PGothic at 10.
    Ctl_PlaceFont(ok, 14, 65, 33, 520, 320);
    ok->setFocus();
    return w;
}

QWidget* setumeif_Load() {
    QWidget* w =
        newInfoWindow(QStringLiteral("setumeif"), kSetumeifCaption, QStringLiteral("sales_apple_half"), true);
    Frm_Place(w, 365, 325);
    // As in siyouf_Load, the frame is fixed only after the window has its designed size.
    fixFrame(w);
    PictureBox* panel = newPanel(w, QStringLiteral("Picture1"));
    Ctl_Place(panel, 313, 273, 24, 24);
    for (int i = 0; i < 13; ++i) {
        QLabel* line = newLine(panel->inside(), arrayName("setumei", i), kSetumeiLines[i], kFacePGothic);
        // Tops run from 16 to 208 (row 12); the picture and button share top 224 beneath it.
        placeLine(line, 10, 281, 17, 24, 16 + 16 * i);
    }
    placeImage(panel->inside(), QStringLiteral("sales_apple_half"), 16, 224);
    QPushButton* ok = newOkButton(panel->inside(), w, QStringLiteral("okbutton"), kSetumeifOk, kFacePGothic);
    Ctl_PlaceFont(ok, 12, 73, 33, 224, 224);
    ok->setFocus();
    return w;
}

QWidget* versionf_Load() {
    QWidget* w =
        newInfoWindow(QStringLiteral("versionf"), kVersionfCaption, QStringLiteral("sales_banana"), true);
    Frm_Place(w, 392, 327);
    fixFrame(w);
    PictureBox* panel = newPanel(w, QStringLiteral("Picture2"));
    Ctl_Place(panel, 329, 273, 32, 24);
    for (int i = 0; i < 2; ++i) {
        QLabel* line = newLine(panel->inside(), arrayName("labelver", i), kLabelVerLines[i], kFacePGothic);
        // Two title lines at tops 16 and 40, at the larger size of 12.
        placeLine(line, 12, 289, 17, 16, 16 + 24 * i);
    }
    // Opaque, in front of the first title line whose box reaches under it.
    QLabel* version = makeLabel(panel->inside(), QString::fromUtf8(kVersionText), designFont(kFacePGothic, 12),
                                buttonFace(), windowText());
    version->setObjectName(QStringLiteral("LabelVersion"));
    version->setWordWrap(false);
    // Left 232 lies inside the first title line's box, which spans 16 to 305.
    Ctl_PlaceFont(version, 12, 65, 25, 232, 16);
    placeImage(panel->inside(), QStringLiteral("sales_banana"), 16, 224);
    QPushButton* ok = newOkButton(panel->inside(), w, QStringLiteral("okbutton"), kVersionfOk, kFaceGothic);
    Ctl_PlaceFont(ok, 14, 81, 33, 224, 224);
    ok->setFocus();
    return w;
}
