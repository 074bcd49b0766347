/*
 * Builds the author's-programs window: a panel of fifteen text lines, four cyclist images and an
 * OK button. A 100 ms timer then advances the shared SensyuRace through Sensyu_Tick and moves each
 * image to its new place. The constructor runs Form_Load before starting the timer, so the first
 * tick finds the images made and the race started. Closing stops the timer, and WA_DeleteOnClose
 * then deletes the window, so the next showing builds it afresh.
 */
#include "ui/info/salesf_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <cmath>

#include "core/random_source.h"
#include "core/screen_scale.h"
#include "ui/common/fonts.h"
#include "ui/common/layout.h"
#include "ui/common/pictures.h"
#include "ui/info/info_parts.h"
#include "ui/info/info_texts.h"

SalesfWindow::SalesfWindow(RandomSource& random) : QWidget(nullptr, Qt::Window), random_(random) {
    setObjectName(QStringLiteral("salesf"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kSalesfCaption));
    setWindowIcon(QIcon(Picture(QStringLiteral("sales_peach"))));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 192, 192));
    setPalette(p);
    timer1_.setObjectName(QStringLiteral("Timer1"));
    connect(&timer1_, &QTimer::timeout, this, [this] {
        try {
            Timer1_Timer();
        } catch (const std::exception&) {
            // The tick traps nothing of its own; a failure only costs this tick.
        }
    });
    Form_Load();
    // Started only after Form_Load, because a tick before it would move images that do not exist
    // yet.
    timer1_.start(100);
}

void SalesfWindow::Form_Load() {
    Frm_Place(this, 490, 380);
    PictureBox* panel = newPanel(this, QStringLiteral("Picture1"));
    Ctl_Place(panel, 441, 329, 24, 24);
    QWidget* inside = panel->inside();
    for (int i = 0; i <= 14; ++i) {
        const bool heading = i == 14;
        QLabel* line = newLine(inside, arrayName("Label1", i), kSalesLines[i], kFacePGothic, kSalesBold[i], heading);
        const int top = heading ? 8 : i <= 9 ? 32 + 16 * i : 48 + 16 * i;
        placeLine(line, 10, 420, 17, 16, top);
    }
    // Made in index order, so a cyclist with a higher index rides in front.
    for (int i = 0; i < SensyuRace::kCount; ++i) {
        QLabel* image = makeImage(inside, Picture(QStringLiteral("cyclist_%1").arg(i)));
        image->setObjectName(arrayName("ImageSensyu", i));
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The same places Sensyu_Start gives the race below (296, 264, 232, 200), so the first
        // tick moves from where the images already are.
        Ctl_Place(image, 32, 32, 296 - 32 * i, SensyuRace::laneTop(i));
        imageSensyu_[i] = image;
    }
    // Fills race_.left before any tick, since Sensyu_Tick only subtracts from the stored places.
    Sensyu_Start(race_);
    QPushButton* ok = newOkButton(inside, this, QStringLiteral("Command1"), kSalesfOk, kFacePGothic);
    Ctl_PlaceFont(ok, 12, 65, 33, 352, 280);
    // Keeps the button in front of the cyclist images that share its parent.
    ok->raise();
    ok->setFocus();
}

void SalesfWindow::Timer1_Timer() {
    // The race only changes its stored places; placeSensyu must follow for the images to move.
    Sensyu_Tick(race_, random_, clockReadingNow(), TwipsX);
    placeSensyu();
}

void SalesfWindow::placeSensyu() {
    // A fraction of a pixel is drawn at the whole pixel below it.
    for (int i = 0; i < SensyuRace::kCount; ++i)
        imageSensyu_[i]->move(static_cast<int>(std::floor(race_.left[i])), SensyuRace::laneTop(i));
}

void SalesfWindow::closeEvent(QCloseEvent* event) {
    // Stopped before the close is accepted, so no tick reaches a window that is about to be
    // deleted.
    timer1_.stop();
    event->accept();
}
