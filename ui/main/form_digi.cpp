#include "ui/main/form_digi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <cstring>

#include "core/random_source.h"
#include "core/screen_scale.h"
#include "core/zentei_settings.h"
#include "ui/common/fonts.h"
#include "ui/common/layout.h"
#include "ui/common/pictures.h"
#include "ui/common/program_random.h"
#include "ui/info/info_windows.h"
#include "ui/main/digi_view.h"
#include "ui/main/menu_caption_style.h"
#include "ui/main/panels_view.h"
#include "ui/premises/zenteif_window.h"

namespace {
// About one frame of a 60 Hz screen.
constexpr int kFrameMs = 16;
constexpr int kRespiteMs = 3000;
} // namespace

FormDigi::FormDigi(RandomSource& random, ClockReading clock, QWidget* parent)
    : QMainWindow(parent), boxes_(this, true), model_(Zentei, random, boxes_), clock_(std::move(clock)) {
    setWindowTitle(QStringLiteral("ﾀｰｳﾞｨｸｽｼﾐｭﾚｰｼｮﾝ"));
    setWindowIcon(QIcon(Picture(QStringLiteral("icon_seven"))));
    for (QTimer* t : {&timer1_, &timer2_, &timer3_}) t->setTimerType(Qt::PreciseTimer);
    connect(&timer1_, &QTimer::timeout, this, [this] { timerTick(1); });
    connect(&timer2_, &QTimer::timeout, this, [this] { timerTick(2); });
    connect(&timer3_, &QTimer::timeout, this, [this] { timerTick(3); });
    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    frame_.setInterval(kFrameMs);
    connect(&frame_, &QTimer::timeout, this, [this] { refresh(); });
    respite_.setSingleShot(true);
    respite_.setInterval(kRespiteMs);
    boxes_.onOpen = [this] {
        ++boxesShown_;
        refresh();
    };
    Form_Load();
}

FormDigi::~FormDigi() = default;

void FormDigi::Form_Load() {
    try {
        TwipsX = screenTwipsX();
        auto* client = new QWidget(this);
        client->setAutoFillBackground(true);
        QPalette p = client->palette();
        p.setColor(QPalette::Window, QColor(0, 192, 192));
        client->setPalette(p);
        setCentralWidget(client);
        buildMenus();
        holdMenuStates();
        Frm_PlaceWidth(this, 632);
        TwipsY = screenTwipsY();
        Frm_PlaceHeight(this, 430);
        Frm_PlaceCentre(this);
        digi_ = std::make_unique<DigiView>(client);
        panels_ = std::make_unique<PanelsView>(client);
        panels_->onComboEdited = [this](const std::string& text, int index) {
            model_.s.controls.panels.ComboRirekiText = text;
            model_.s.controls.panels.ComboRireki.listIndex = index;
        };
        panels_->onCommandDisp = [this] { command([this] { model_.Command_Disp_Click(); }); };
        model_.Load();
        refresh();
        client->setFocus();
    } catch (const std::exception& e) {
        Error_Hyouji(boxes_, asFailure(e), ErrorForm::Dialog);
    }
}

void FormDigi::buildMenus() {
    struct Item { const char* name; const char* caption; };
    auto add = [this](QMenu* menu, const Item& item) {
        QAction* a = menu->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        menuItems_.push_back({item.name, a});
        return a;
    };
    QMenuBar* bar = menuBar();
    QMenu* a1 = bar->addMenu(QStringLiteral("実行(&G&ｷ)"));
    a1->setObjectName(QStringLiteral("a1"));
    connect(add(a1, {"a2", "前提(&Z&ﾂ)"}), &QAction::triggered, this, [this] {
        showZenteif();
        command([this] { model_.a2_Premises(); });
    });
    connect(add(a1, {"a3", "ｽﾀｰﾄ(&S&ﾄ)"}), &QAction::triggered, this, [this] {
        respite_.stop(); // a new run need not wait on the last one's failure
        command([this] { model_.a3_Start(); });
    });
    connect(add(a1, {"a4", "ﾘｾｯﾄ(&R&ｽ)"}), &QAction::triggered, this, [this] { command([this] { model_.a4_Reset(); }); });
    a1->addSeparator()->setObjectName(QStringLiteral("aline1"));
    connect(add(a1, {"a5", "終了(&Q&ﾀ)"}), &QAction::triggered, this, [this] {
        bool yes = false;
        command([&] { yes = model_.a5_Quit(); });
        if (yes) close();
    });
    QMenu* b1 = bar->addMenu(QStringLiteral("ﾃﾞｼﾞﾀﾙ(&D&ｼ)"));
    b1->setObjectName(QStringLiteral("b1"));
    connect(add(b1, {"b2", "表示(&O&ﾗ)"}), &QAction::triggered, this, [this] { command([this] { model_.b2_Show(); }); });
    connect(add(b1, {"b3", "非表示(&C&ｿ)"}), &QAction::triggered, this, [this] { command([this] { model_.b3_Hide(); }); });
    QMenu* c1 = bar->addMenu(QStringLiteral("累計(&K&ﾉ)"));
    c1->setObjectName(QStringLiteral("c1"));
    connect(add(c1, {"c2", "表示(&O&ﾗ)"}), &QAction::triggered, this, [this] { command([this] { model_.c2_Show(); }); });
    connect(add(c1, {"c3", "非表示(&C&ｿ)"}), &QAction::triggered, this, [this] { command([this] { model_.c3_Hide(); }); });
    QMenu* e1 = bar->addMenu(QStringLiteral("履歴(&R&ｽ)"));
    e1->setObjectName(QStringLiteral("e1"));
    connect(add(e1, {"e2", "表示(&O&ﾗ)"}), &QAction::triggered, this, [this] { command([this] { model_.e2_Show(); }); });
    connect(add(e1, {"e3", "非表示(&C&ｿ)"}), &QAction::triggered, this, [this] { command([this] { model_.e3_Hide(); }); });
    QMenu* d1 = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H&ｸ)"));
    d1->setObjectName(QStringLiteral("d1"));
    connect(add(d1, {"d2", "ﾍﾙﾌﾟ(&H&ｸ)"}), &QAction::triggered, this, [this] { d2_Help(this); });
    connect(add(d1, {"d3", "使い方(&T&ｶ)"}), &QAction::triggered, this, [] { showSiyouf(); });
    connect(add(d1, {"d4", "ﾀｰｳﾞｨｸｽについて(&P&ｾ)"}), &QAction::triggered, this, [] { showSetumeif(); });
    d1->addSeparator()->setObjectName(QStringLiteral("dline1"));
    connect(add(d1, {"d7", "作者ｿﾌﾄ紹介(&E&ｲ)"}), &QAction::triggered, this, [this] { showSalesf(model_.random); });
    d1->addSeparator()->setObjectName(QStringLiteral("dline3"));
    connect(add(d1, {"d6", "ﾊﾞｰｼﾞｮﾝ情報(&A&ﾁ)"}), &QAction::triggered, this, [] { showVersionf(); });
    useMenuCaptionStyle(bar);
}

QAction* FormDigi::menuItem(const char* name) const {
    for (const MenuItem& item : menuItems_)
        if (std::strcmp(item.name, name) == 0) return item.action;
    return nullptr;
}

void FormDigi::holdMenuStates() {
    const std::pair<const char*, bool MenuControls::*> states[] = {
        {"a2", &MenuControls::a2}, {"a3", &MenuControls::a3}, {"a4", &MenuControls::a4},
        {"b2", &MenuControls::b2}, {"b3", &MenuControls::b3}, {"c2", &MenuControls::c2},
        {"c3", &MenuControls::c3}, {"e2", &MenuControls::e2}, {"e3", &MenuControls::e3}};
    for (const auto& [name, on] : states) menuStates_.emplace_back(menuItem(name), on);
}

QWidget* FormDigi::control(const QString& name) const { return findChild<QWidget*>(name); }

template <class F> void FormDigi::trap(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // Handlers that trap nothing themselves still never let a failure
        // into the event loop.
        Error_Hyouji(boxes_, asFailure(e), ErrorForm::Timer);
    }
}

template <class F> void FormDigi::command(F&& f) {
    trap(std::forward<F>(f));
    refresh();
}

void FormDigi::timerTick(int n) {
    if (QtMessageBox::anyOpen() || holdsOff()) return;
    // Each timer acts only in its own spin state; in the others its event
    // changes nothing, so there is nothing to show either.
    const int16_t own = n == 1 ? Joutai_Taiki : n == 2 ? Joutai_Hendou : Joutai_Kakutei;
    if (model_.s.spin.digijoutai[1] != own) return;
    const double clock = clock_();
    const float day = model_.s.day.nissuu;
    const int boxesBefore = boxesShown_;
    trap([&] {
        if (n == 1) model_.Timer1_Timer(clock);
        else if (n == 2) model_.Timer2_Timer(clock);
        else model_.Timer3_Timer(clock);
    });
    // A handler that failed leaves the spin where it was, and its next event,
    // a millisecond after the box closed, meets the same failure again while
    // its cause stays (premises far out of the ordinary, say): the user
    // could never reach Reset or Quit. The timers hold off a moment instead.
    if (boxesShown_ != boxesBefore && model_.s.spin.digijoutai[1] == own) {
        respite_.start();
        respiteMenus_ = true;
    }
    applyTimers();
    if (showsAtOnce(n, day)) refresh();
    else if (!frame_.isActive()) frame_.start();
}

// After a failure the timers wait out the respite, and then for as long as a
// menu that the user opened is still open.
bool FormDigi::holdsOff() {
    if (respite_.isActive()) return true;
    if (respiteMenus_ && QApplication::activePopupWidget()) return true;
    respiteMenus_ = false;
    return false;
}

// Every step of an animated spin is shown as it comes, and so is a day end
// while the history view is open, where the user picks and types a day in
// the chooser that the day end rewrites. A run that stopped shows where it
// stopped.
bool FormDigi::showsAtOnce(int n, float dayBefore) const {
    const FormDigiState& s = model_.s;
    const TimerControls& t = s.controls.timers;
    return n == 2 || s.spin.digijoutai[0] == 0 ||
           (s.day.nissuu != dayBefore && s.controls.panels.PicRireki2Visible) ||
           (t.Timer1 <= 0 && t.Timer2 <= 0 && t.Timer3 <= 0);
}

namespace {
void applyInterval(QTimer& timer, int interval, int& applied) {
    if (interval == applied && (interval == 0) != timer.isActive()) return;
    applied = interval;
    if (interval <= 0) timer.stop();   // Interval 0 stops the timer
    else if (timer.interval() != interval || !timer.isActive()) timer.start(interval);
}
} // namespace

void FormDigi::applyTimers() {
    const TimerControls& t = model_.s.controls.timers;
    applyInterval(timer1_, t.Timer1, appliedTimers_.Timer1);
    applyInterval(timer2_, t.Timer2, appliedTimers_.Timer2);
    applyInterval(timer3_, t.Timer3, appliedTimers_.Timer3);
}

void FormDigi::refresh() {
    frame_.stop();
    applyTimers();
    const Controls& c = model_.s.controls;
    for (const auto& [action, on] : menuStates_)
        if (action->isEnabled() != c.menus.*on) action->setEnabled(c.menus.*on);
    if (digi_) digi_->apply(c.digi);
    if (panels_) panels_->apply(c.panels);
}

void FormDigi::closeEvent(QCloseEvent* event) {
    unloadZenteif();
    unloadInfoWindows();
    timer1_.stop();
    timer2_.stop();
    timer3_.stop();
    frame_.stop();
    event->accept();
}

int runTarvix(QApplication& app) {
    installFontSubstitutions();
    useProgramFont();
    app.setQuitOnLastWindowClosed(true);
    FormDigi window(programRandom());
    window.show();
    // The Load centred the window before the platform had framed it.
    Frm_PlaceCentre(&window);
    return app.exec();
}
