from parts import *

HX, HY = 19.0, 17.5  # head centre in a pose box


def head_at(content, x=HX, y=HY, s=1.0):
    return g(content, x, y, s)


def shirt_front(pal):
    return (path("M13.2,29.6 L9.4,33.4 L11.6,36.2 L12.8,35 L12.2,44 Q19,45.4 25.8,44 L25.2,35 L26.4,36.2 "
                 "L28.6,33.4 L24.8,29.6 Q19,28.2 13.2,29.6 Z", pal.accent, 1.0)
            + path("M22.4,31 Q24.2,37 23.4,43.6", "none", 1.0, pal.accent_sh)
            + path(star(19, 37, 3.3, 1.4), WHITE, 0.7))


def shorts_front():
    return path("M12.2,43.4 L25.8,43.4 L26.6,50.2 L20.2,50.2 L19,47.6 L17.8,50.2 L11.4,50.2 Z", NAVY, 1.0)


def front(pal):
    o = [limb([(13, 31.5), (10.6, 37), (10, 41.4)], SKIN), circle(9.9, 42.4, 2.1, SKIN),
         limb([(25, 31.5), (27.4, 37), (28, 41.4)], SKIN), circle(28.1, 42.4, 2.1, SKIN),
         limb([(15.4, 50), (15.4, 57.5)], SKIN), limb([(22.6, 50), (22.6, 57.5)], SKIN),
         shoe_front(15.2, 63.4, pal.accent), shoe_front(22.8, 63.4, pal.accent),
         shorts_front(), shirt_front(pal), head_at(head_front(pal))]
    return "".join(o)


def back(pal, lifted_left):
    la, ra = ((13, 31.5), (10.8, 36.6), (10.6, 40.4)), ((25, 31.5), (27.8, 37.2), (28.6, 42.2))
    if not lifted_left:
        la, ra = ((13, 31.5), (10.2, 37.2), (9.4, 42.2)), ((25, 31.5), (27.2, 36.6), (27.4, 40.4))
    lh, rh = la[-1], ra[-1]
    o = [limb(list(la), SKIN), circle(lh[0] - 0.1, lh[1] + 0.9, 2.1, SKIN),
         limb(list(ra), SKIN), circle(rh[0] + 0.1, rh[1] + 0.9, 2.1, SKIN)]
    if lifted_left:
        o += [limb([(15.4, 50), (15.6, 54.6)], SKIN_SH), shoe_sole_up(15.6, 59.4, pal.accent),
              limb([(22.6, 50), (22.6, 57.5)], SKIN), shoe_front(22.8, 63.4, pal.accent)]
    else:
        o += [limb([(15.4, 50), (15.4, 57.5)], SKIN), shoe_front(15.2, 63.4, pal.accent),
              limb([(22.6, 50), (22.4, 54.6)], SKIN_SH), shoe_sole_up(22.4, 59.4, pal.accent)]
    o += [shorts_front(),
          path("M13.2,29.6 L9.4,33.4 L11.6,36.2 L12.8,35 L12.2,44 Q19,45.4 25.8,44 L25.2,35 L26.4,36.2 "
               "L28.6,33.4 L24.8,29.6 Q19,28.2 13.2,29.6 Z", pal.accent, 1.0),
          path("M15.6,31.6 Q15,37 15.8,43.2", "none", 1.0, pal.accent_sh),
          head_at(head_back())]
    return "".join(o)


def side(pal, frame):
    o = []
    torso = path("M14.6,29.8 Q19.5,28.4 24.4,29.8 L25.6,44 Q19.8,45.2 13.8,44 Z", pal.accent, 1.0)
    shorts = path("M13.8,43.4 L25.6,43.4 L26.6,49.6 L13.2,49.6 Z", NAVY, 1.0)
    if frame == 0:
        back_arm = [(18, 32), (14.8, 37.4), (12.8, 40.8)]
        front_arm = [(20.6, 32.4), (23.8, 37.2), (26.8, 39.4)]
        o += [limb([(17, 48), (14.6, 53.4), (12.6, 58.4)], SKIN_SH), shoe_side(12.2, 63.4, pal.accent_sh),
              limb([(21.8, 48), (24, 53.4), (25.2, 58.4)], SKIN), shoe_side(25, 63.4, pal.accent)]
        dy = 0.0
    else:
        back_arm = [(18, 32), (18.4, 37), (19.2, 40.6)]
        front_arm = [(20.6, 32.4), (20.2, 37.2), (20.8, 40.8)]
        o += [limb([(18.2, 47), (16.8, 52.4), (14.4, 56)], SKIN_SH),
              '<g transform="translate(13.4,59.4) rotate(28)">%s</g>' % shoe_side(0, 0, pal.accent_sh),
              limb([(21, 47), (20.8, 58.4)], SKIN), shoe_side(20.6, 63.4, pal.accent)]
        dy = -1.0
    bh, fh = back_arm[-1], front_arm[-1]
    up = [limb(back_arm, SKIN_SH), circle(bh[0], bh[1] + 0.6, 2.0, SKIN_SH),
          torso, limb(front_arm, SKIN), circle(fh[0] + 0.2, fh[1] + 0.4, 2.1, SKIN),
          limb([(20.4, 31.4), (21.4, 33.6)], pal.accent, 3.6),
          head_at(head_side())]
    # legs first, then the shorts over the hips; the upper body bobs with the step
    return "".join(o) + g(shorts + "".join(up), 0, dy)


def suit_torso(pal):
    return (path("M13,29.8 Q19,28.4 25,29.8 L25.8,43.6 Q19,44.8 12.2,43.6 Z", SUIT, 1.0)
            + path("M22.8,31.2 Q24.4,37 23.8,42.6", "none", 1.0, SUIT_SH)
            + circle(19, 37, 3.7, WHITE, 0.8)
            + '<polyline points="17.1,35.2 20.9,35.2 18.6,39.6" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="miter"/>' % pal.emblem
            + path("M12.3,41.8 Q19,43 25.7,41.8 L25.9,44.2 Q19,45.4 12.1,44.2 Z", pal.accent, 0.9)
            + path("M17.6,42.2 H20.4 V44.8 H17.6 Z", "#ffe98a", 0.8)
            + path("M12.1,44.2 Q19,45.4 25.9,44.2 L26.2,47.6 L20.2,47.6 L19,46.4 L17.8,47.6 L11.8,47.6 Z",
                   pal.accent, 1.0))


def cape_front(pal):
    return path("M13.2,29.8 Q9,44 4.6,58.6 Q8.4,60.6 11.8,59.2 Q15.2,61.6 19,60.2 Q22.8,61.6 26.2,59.2 "
                "Q29.6,60.6 33.4,58.6 Q29,44 24.8,29.8 Z", pal.accent_sh, 1.0)


def collar(pal):
    return (path("M12.8,29.6 Q19,31.8 25.2,29.6 L25.5,31 Q19,33.2 12.5,31 Z", pal.accent, 0.8)
            + circle(13.6, 31.6, 1.1, "#ffe98a", 0.7) + circle(24.4, 31.6, 1.1, "#ffe98a", 0.7))


def costume(pal, arm_out, happy=False):
    o = [cape_front(pal),
         limb([(15.4, 48), (15.4, 56.4)], SUIT), limb([(22.6, 48), (22.6, 56.4)], SUIT),
         boot_front(15.3, 63.4, pal.accent, pal.accent_hi), boot_front(22.7, 63.4, pal.accent, pal.accent_hi),
         limb([(13.4, 31.6), (8.6, 36.6), (11.8, 41.4)], SUIT)]
    if arm_out:
        o.append(limb([(24.6, 31.8), (29.4, 26.6), (33.4, 21.8)], SUIT))
    else:
        o.append(limb([(24.6, 31.6), (29.4, 36.6), (26.2, 41.4)], SUIT))
    o += [suit_torso(pal), collar(pal), circle(12, 41.6, 2.3, WHITE)]
    if arm_out:
        o += [circle(34, 21, 2.7, WHITE), path("M32.4,20 Q34,18.6 35.6,20", "none", 0.7),
              sparkle(34.4, 13.8, 2.8, "#ffd400", 0.7), sparkle(29.6, 16.2, 1.6, "#ffd400", 0.5)]
    else:
        o.append(circle(26, 41.6, 2.3, WHITE))
    o.append(head_at(head_front(pal, costume=True, happy=happy, wide_mouth=arm_out)))
    return "".join(o)
