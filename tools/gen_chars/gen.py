import os
from parts import *
from poses import *

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
LIGHT = "#66ffff"   # RGB(102, 255, 255)
PALE = "#ccffff"    # RGB(204, 255, 255)


SPEED = "#14b4c8"


def flyer(pal):
    o = [line(1.5, 9.5, 7.5, 9.5, SPEED, 1.0), line(0.5, 25, 5, 25, SPEED, 1.0), line(4, 28, 11, 28, SPEED, 1.0),
         # cape streaming behind
         path("M28.4,12.6 C22,8.6 14,5.4 3.6,5.6 L7.2,8.6 L2.8,11 L7.4,12.8 L4.2,15.4 C12,16 19,16.2 25,15.6 Z",
              pal.accent_sh, 0.9),
         path("M28.4,12.6 C22,8.6 14,5.4 3.6,5.6 Q13,7.4 22,11.8 Z", pal.accent, 0),
         # legs trailing
         limb([(15.6, 16.8), (7.6, 16)], SUIT, 2.8), limb([(15.6, 20.2), (8.4, 21.8)], SUIT, 2.8),
         path("M9.4,14 L4.6,13.6 Q2,14.2 2,16.2 Q2.2,18.2 4.6,18.4 L9.4,18.4 Z", pal.accent, 0.9),
         path("M10.2,19.6 L5.6,19.6 Q3,20.4 3.2,22.4 Q3.6,24.2 6,24 L10.6,23.8 Z", pal.accent, 0.9),
         # body
         path("M14.6,14.2 Q21.6,12.6 29,14 Q30.8,18 29,22.2 Q21.6,23.6 14.6,22 Q13.4,18 14.6,14.2 Z", SUIT, 0.9),
         path("M15.2,14.1 Q13.8,18 15.2,22.1 L12.4,21.6 Q11.2,18 12.4,14.6 Z", pal.accent, 0.9),
         circle(22.4, 18.2, 2.7, WHITE, 0.7),
         '<polyline points="21,16.8 23.8,16.8 22.1,19.8" fill="none" stroke="%s" stroke-width="1.1" stroke-linejoin="round"/>' % pal.emblem,
         # arm forward, under the chin
         limb([(27.4, 19.8), (36.6, 22.6), (42.6, 21.6)], SUIT, 2.8),
         circle(44, 21.2, 2.6, WHITE), path("M43.6,19.4 Q45,18.9 45.9,20.2", "none", 0.6),
         head_at(head_side(pal, costume=True), 36, 12.6, 0.74)]
    return "".join(o)


def face(pal):
    o = [path("M2.4,68 L2.6,49 Q3,41 9.6,38.8 Q16,37 22.6,38.8 Q29,41 29.4,49 L29.6,68 Z", pal.accent, 1.0),
         path("M10.8,37.4 Q16,42.4 21.2,37.4", "none", 1.6, pal.accent_sh),
         path(star(9.6, 44.6, 2.8, 1.2), WHITE, 0.7),
         limb([(24.6, 42), (30.6, 32), (32.8, 22)], SKIN, 3.2),
         path("M21.4,39 Q26.6,37.4 29,42.6 L25.6,45.8 Q24.4,42 20.6,41.6 Z", pal.accent, 0.9),
         head_at(head_front(pal), 16.2, 22.2, 1.15),
         # open palm with fingers
         path("M30.4,20.4 L29.6,15.4 Q29.8,14.4 30.7,14.8 L31.8,18.4 L31.8,13.4 Q32.2,12.6 33,13.2 L33.5,18 "
              "L34.6,14 Q35.2,13.4 35.8,14.2 L35.3,19 L36.2,17.4 Q36.9,17 36.9,18 L35.9,21.8 "
              "Q34.8,24 32.4,23.8 Q30.2,23.2 30.4,20.4 Z", SKIN, 0.9),
         path("M27.4,12.2 Q28,10.2 29.4,9.4", "none", 0.9),
         path("M31,8.6 Q33.2,7.6 35.2,8.6", "none", 0.9)]
    return "".join(o)


def seven(x, y, s):
    d = "M0,0 H8 V2.2 L4.4,10.6 H1.4 L5.2,2.4 H0 Z"
    return g(path(d, "#ff2b2b", 0.8, "#ffe14a"), x, y, s)


def oatari(pal):
    o = [circle(33.5, 38, 29, "#fff6c4", 0),
         path(star(33.5, 38, 32.5, 22, 16, -90), "#ffe15a", 0),
         circle(33.5, 38, 21, "#fff3a8", 0)]
    confetti = [(6, 12, "#3b7dff", 30), (58, 9, "#2fc46b", -25), (62, 40, "#ff4f6e", 50), (4, 46, "#b05cff", -40),
                (12, 66, "#ffb300", 20), (56, 66, "#3b7dff", -60), (20, 4, "#ff4f6e", 70), (46, 5, "#ffb300", 10),
                (60, 24, "#b05cff", 35), (8, 28, "#2fc46b", -15)]
    for x, y, c, a in confetti:
        o.append('<rect x="%s" y="%s" width="3.4" height="1.8" fill="%s" transform="rotate(%d %s %s)"/>'
                 % (f(x - 1.7), f(y - 0.9), c, a, f(x), f(y)))
    o += [sparkle(10, 20, 3.2, "#ffc400", 0.7), sparkle(57, 16, 2.6, "#ffc400", 0.7),
          sparkle(59, 54, 3, "#ffc400", 0.7), sparkle(7, 57, 2.4, "#ffc400", 0.7)]
    o.append(g(jump(pal), 11.1, 2.2, 1.15))
    o.append('<rect x="11" y="75.5" width="45" height="13" rx="3" ry="3" fill="#2a2250" stroke="%s" stroke-width="1"/>' % OL)
    for i in range(3):
        o.append(seven(15.5 + i * 13.6, 77.2, 0.92))
    return svg(67, 90, "#ffffff", "".join(o), SKIN_GRAD)


def jump(pal):
    o = [path("M13.2,29.8 Q7,40 1.6,51.6 Q6,49.6 8.8,53.6 Q12.6,50 16,54.2 Q19,50.4 22,54.2 Q25.4,50 29.2,53.6 "
              "Q32,49.6 36.4,51.6 Q31,40 24.8,29.8 Z", pal.accent_sh, 1.0),
         limb([(15.4, 48), (12, 52.4), (14.2, 55.8)], SUIT), limb([(22.6, 48), (26, 52.4), (23.8, 55.8)], SUIT),
         boot_front(14.1, 61.8, pal.accent, pal.accent_hi), boot_front(23.9, 61.8, pal.accent, pal.accent_hi),
         limb([(13.4, 31.8), (8.2, 24.4), (4.4, 15.2)], SUIT), limb([(24.6, 31.8), (29.8, 24.4), (33.6, 15.2)], SUIT),
         suit_torso(pal), collar(pal),
         circle(3.9, 13.8, 2.8, WHITE), circle(34.1, 13.8, 2.8, WHITE),
         head_at(head_front(pal, costume=True, happy=True, wide_mouth=True))]
    return "".join(o)


def character(pal):
    """The reach character's pictures as (name, number, width, height, drawing), numbered within a set."""
    poses = [side(pal, 0), side(pal, 1), front(pal), costume(pal, False), costume(pal, True),
             back(pal, True), back(pal, False)]
    out = [("walk", i, 39, 68, p) for i, p in enumerate(poses)]
    return out + [("reach_fly", 0, 54, 32, flyer(pal)), ("reach_face", 2, 39, 68, face(pal))]


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as fh:
        fh.write(text)


def main():
    # The probability-change set is told apart only by its paler background,
    # so both sets come from one drawing.
    drawn = character(NORMAL)
    for base, bg in ((0, LIGHT), (10, PALE)):
        for name, i, w, h, body in drawn:
            write("%s_%d" % (name, base + i), svg(w, h, bg, body, SKIN_GRAD))
    write("oatari", oatari(NORMAL))


main()
