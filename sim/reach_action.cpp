#include "sim/reach_action.h"

#include "core/screen_scale.h"

namespace {

// Poses inside the walking character's frame, counted from the set's first.
enum Pose { W0 = 0, W1 = 1, Front = 2, Costume = 3, Arm = 4, Back1 = 5, Back2 = 6 };

constexpr int kFrame = 1;

// The character set of the running spin: the probability-change set is
// drawn on a paler background so that the mode shows through the scene.
class Scene {
public:
    explicit Scene(FormDigiState& s) : d_(s.controls.digi) {
        const bool kakuhen = s.day.kakuhenflag == 1;
        base_ = kakuhen ? 10 : 0;
        flyer_ = kakuhen ? 10 : 0;
        face_ = kakuhen ? 12 : 2;
    }
    bool& pose(Pose p) { return d_.ImageWalkVisible[base_ + p]; }
    void show(Pose p) { pose(p) = true; }
    void hide(Pose p) { pose(p) = false; }
    Place& frame() { return d_.PicReach[kFrame]; }
    Place& flyer() { return d_.PicReach[flyer_]; }
    Place& face() { return d_.PicReach[face_]; }

    // One step of the walk: the two walking frames take turns while the
    // character moves a step to the right.
    void walkStep() {
        if (pose(W0)) {
            hide(W0);
            show(W1);
        } else {
            show(W0);
            hide(W1);
        }
        frame().left += 210.0f / TwipsX;
    }

    void flickerCostume() {
        if (pose(Costume)) {
            show(Front);
            hide(Costume);
        } else {
            hide(Front);
            show(Costume);
        }
    }

private:
    DigiControls& d_;
    int base_ = 0, flyer_ = 0, face_ = 2;
};

bool onTheTens(int c) { return c % 10 == 0; }

// Actions 1 to 3 open alike: the character walks in and turns to the viewer.
void walkerOpening(Scene& sc, int c, int e) {
    if (c == e - 150) {
        sc.show(W0);
        sc.frame().visible = true;
    } else if (c <= e - 100) {
        if (onTheTens(c)) sc.walkStep();
    } else if (c == e - 99) {
        sc.hide(W0);
        sc.hide(W1);
        sc.show(Front);
    }
}

// E-89 .. E-70: front view and costume alternate (actions 2 and 3).
void walkerDressing(Scene& sc, int action, int c, int e) {
    if (action == 1) return;
    sc.flickerCostume();
    if (c != e - 70) return;
    sc.hide(Front);
    if (action == 2) {
        sc.show(Costume);
    } else {
        sc.hide(Costume);
        sc.show(Back1);
    }
}

// E-69 .. E-1: walk on, wave the arm, or look back over the shoulder.
void walkerFinale(Scene& sc, int action, int c, int e) {
    if (action == 1) {
        if (c > e - 30) return;
        if (onTheTens(c)) sc.walkStep();
        if (c == e - 69) {
            sc.show(W1);
            sc.hide(Front);
        }
        return;
    }
    if (!onTheTens(c)) return;
    if (action == 2) {
        sc.pose(Arm) = !sc.pose(Arm);
    } else if (sc.pose(Back1)) {
        sc.hide(Back1);
        sc.show(Back2);
    } else {
        sc.show(Back1);
        sc.hide(Back2);
    }
}

void walkerAction(Scene& sc, int action, int c, int e) {
    if (c < e - 150) return;
    if (c <= e - 99) return walkerOpening(sc, c, e);
    if (c <= e - 90) return;
    if (c <= e - 70) return walkerDressing(sc, action, c, e);
    walkerFinale(sc, action, c, e);
}

// Action 4: the face looks in for a while.
void glimpse(Scene& sc, int c, int e) {
    if (c == e - 100) sc.face().visible = true;
    if (c == e - 50) sc.face().visible = false;
}

// Action 5: the face, then the flyer crossing the display to the right.
void flyBy(Scene& sc, int c, int e) {
    if (c == e - 80) sc.face().visible = true;
    if (c == e - 30) {
        sc.face().visible = false;
        sc.flyer().visible = true;
    } else if (c > e - 30) {
        sc.flyer().left += 200.0f / TwipsX;
    }
}

} // namespace

void Reach_Action(FormDigiState& s) {
    const int c = s.anim.hendoucount;
    const int e = s.layout.teisicount5;
    const int action = s.layout.reachaction;
    if (c >= e) return;
    Scene sc(s);
    switch (action) {
    case 1:
    case 2:
    case 3: walkerAction(sc, action, c, e); break;
    case 4: glimpse(sc, c, e); break;
    case 5: flyBy(sc, c, e); break;
    default: break;
    }
}

void Reach_Result(FormDigiState& s) {
    auto& d = s.controls.digi;
    const float home = 150.0f / TwipsX;
    for (int i = 0; i <= 6; ++i) {
        if (i < 3) {
            d.PicReach[i].visible = false;
            d.PicReach[i].left = home;
        }
        d.ImageWalkVisible[i] = false;
        d.ImageWalkVisible[i + 10] = false;
    }
    for (int i : {10, 12}) {
        d.PicReach[i].visible = false;
        d.PicReach[i].left = home;
    }
    if (s.spin.oatariflag == 1) d.PicOatariVisible = true;
}

void Oatari_Clear(FormDigiState& s) {
    auto& d = s.controls.digi;
    if (!d.PicOatariVisible) return;
    d.PicOatariVisible = false;
    d.PicOatariBoxVisible[1] = false;
}
