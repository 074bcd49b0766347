"""The reel symbols, each drawn around its centre (0, 0).

Every symbol, its outline included, stays inside the square -11..11, so
that two neighbouring slots 24 pixels apart keep a clear gap between them.
Outlines that run straight sit on half pixels so that they stay sharp.
"""

import math

from gen_svg import (circle, ellipse, ellipse_chords, group, line, path, polygon_d,
                     star_points)

LEAF = "#3cb030"
LEAF_EDGE = "#1c6a18"
STEM = "#7a4a1a"


def leaf(d):
    return path(d, fill=LEAF, stroke=LEAF_EDGE, sw=0.7, stroke_linejoin="round")


def stem(d, sw=1.4):
    return path(d, stroke=STEM, sw=sw, stroke_linecap="round")


def shine(cx, cy, rx, ry, opacity=0.75):
    return ellipse(cx, cy, rx, ry, fill="#ffffff", fill_opacity=opacity)


def seven(defs):
    fill = defs.linear("g-seven", [(0, "#ff7a64"), (0.45, "#ee0000"), (1, "#a00000")])
    outline = "M-8.5,-10.5 H8.5 V-6 L1.5,10.5 H-5.5 L2,-5.5 H-8.5 Z"
    return [
        path(outline, fill=fill, stroke="#5a0000", sw=1, stroke_linejoin="round"),
        path("M-7.5,-9.5 H7.5", stroke="#ffffff", sw=1, stroke_opacity=0.7),
    ]


def star(defs):
    fill = defs.radial("g-star", [(0, "#fffde0"), (0.45, "#ffe43a"), (1, "#ffa800")],
                       cx=0.5, cy=0.55, r=0.55)
    return [path(polygon_d(star_points(0, 0.8, 11, 4.6)), fill=fill,
                 stroke="#b85a00", sw=1, stroke_linejoin="round")]


def _berry(defs, gid, light, mid, dark):
    return defs.radial(gid, [(0, light), (0.55, mid), (1, dark)], cx=0.4, cy=0.4, r=0.65,
                       fx=0.32, fy=0.28)


def grapes(defs):
    fill = _berry(defs, "g-grape", "#e4c8ff", "#8a3ad0", "#420c78")
    items = [stem("M0,-6.5 Q0.5,-8.5 -0.5,-10"),
             leaf("M0.5,-8 Q5,-11.5 10,-9.5 Q6,-5.5 0.5,-8 Z")]
    for cx, cy in [(-6.5, -3.5), (0, -4), (6.5, -3.5), (-3.3, 2), (3.3, 2), (0, 7.2)]:
        items.append(circle(cx, cy, 3.4, fill, stroke="#2e0a55", sw=0.7))
    return items


def orange(defs):
    fill = _berry(defs, "g-orange", "#ffe39a", "#ff9a10", "#d45c00")
    return [circle(0, 1.2, 9.4, fill, stroke="#9a4400", sw=1),
            circle(-3.6, -2.4, 0.5, "#ffffff", fill_opacity=0.8),
            circle(2, 3.5, 0.45, "#c06000", fill_opacity=0.5),
            circle(-2.5, 5.5, 0.45, "#c06000", fill_opacity=0.5),
            circle(4.8, -1, 0.45, "#c06000", fill_opacity=0.5),
            leaf("M0,-8 Q3.5,-11.5 8,-10 Q4.5,-6.8 0,-8 Z"),
            circle(0, -8, 1, "#4a7a1a")]


def plum(defs):
    fill = _berry(defs, "g-plum", "#ffb6d2", "#d02a6a", "#6e0834")
    return [circle(0, 1.5, 9, fill, stroke="#5a0628", sw=1),
            path("M0.5,-7 Q-3,1.5 0.5,10", stroke="#7a0a3a", sw=0.9, stroke_opacity=0.7),
            shine(-4, -2.5, 1.4, 2.4, 0.55),
            stem("M0.3,-7.2 L1,-10"),
            leaf("M1,-8.5 Q5,-11.5 9.5,-9 Q5,-6.5 1,-8.5 Z")]


def cherries(defs):
    fill = _berry(defs, "g-cherry", "#ffb0b0", "#f01818", "#9a0000")
    return [stem("M-5,-1.5 Q-3,-6 1.5,-9.5", sw=1.2),
            stem("M5,-2.5 Q4,-6.5 1.5,-9.5", sw=1.2),
            leaf("M1.5,-9.5 Q6,-11.5 10,-8.5 Q5.5,-6.5 1.5,-9.5 Z"),
            circle(-4.8, 4, 5.5, fill, stroke="#5a0000", sw=0.8),
            circle(4.8, 3.2, 5.5, fill, stroke="#5a0000", sw=0.8),
            shine(-7, 2, 1.1, 1.6), shine(2.8, 1.2, 1.1, 1.6)]


def strawberry(defs):
    fill = _berry(defs, "g-strawberry", "#ff9a9a", "#e8142c", "#9a0018")
    body = ("M0,10.5 C-5.5,8.5 -10,3 -10,-1.5 C-10,-5.5 -5,-7 0,-5.5 "
            "C5,-7 10,-5.5 10,-1.5 C10,3 5.5,8.5 0,10.5 Z")
    items = [path(body, fill=fill, stroke="#6a0010", sw=0.8)]
    for sx, sy in [(-5, -1.5), (0, -2), (5, -1.5), (-6, 2.5), (-2.5, 2), (2.5, 2), (6, 2.5),
                   (-4, 5.5), (0, 5.8), (4, 5.5), (-1.8, 8.3), (1.8, 8.3)]:
        items.append(ellipse(sx, sy, 0.55, 0.85, "#ffe27a"))
    calyx = ("M-7.5,-5 L-3,-6.5 L-4.5,-9.5 L0,-7.5 L4.5,-9.5 L3,-6.5 L7.5,-5 "
             "L2.5,-4.5 L0,-2.5 L-2.5,-4.5 Z")
    items += [path(calyx, fill=LEAF, stroke=LEAF_EDGE, sw=0.7, stroke_linejoin="round"),
              stem("M0,-7.5 L0.5,-10.2", sw=1.2)]
    return items


def watermelon(defs):
    flesh = defs.radial("g-melonflesh", [(0, "#ff8080"), (1, "#f0203a")], cx=0.5, cy=0.1, r=0.9)
    items = [path("M-10.5,-7.5 H10.5 A10.5,18 0 0 1 -10.5,-7.5 Z", fill="#1e8a2a",
                  stroke="#0a4a12", sw=1, stroke_linejoin="round"),
             path("M-9,-7.5 H9 A9,16.4 0 0 1 -9,-7.5 Z", fill="#d8f7b0"),
             path("M-8,-7.5 H8 A8,15.2 0 0 1 -8,-7.5 Z", fill=flesh)]
    for sx, sy in [(-4.5, -4), (0, -4.5), (4.5, -4), (-2.4, 0), (2.4, 0), (0, 4)]:
        items.append(ellipse(sx, sy, 0.75, 1.2, "#2a1410"))
    items.append(path("M-8,-7.5 H8", stroke="#ffffff", sw=0.8, stroke_opacity=0.6))
    return items


def lemon(defs):
    fill = _berry(defs, "g-lemon", "#fffbd0", "#ffe62a", "#d8ac00")
    body = "M-10.5,2 C-9,-5.5 2,-9.5 8,-5.5 C10.5,-3.8 10.5,-2.5 10.5,-2 C9,5.5 -2,9.5 -8,5.5 C-10.5,3.8 -10.5,2.5 -10.5,2 Z"
    return [path(body, fill=fill, stroke="#8a6e00", sw=1, stroke_linejoin="round"),
            shine(-3, -2.5, 3, 1.2, 0.6),
            leaf("M8,-5 Q8.5,-9.5 4,-10.5 Q4,-7 8,-5 Z")]


def apple(defs):
    fill = _berry(defs, "g-apple", "#ffa898", "#e01020", "#8a0010")
    body = ("M0,-5 C-3,-7.5 -10,-7.5 -10,0 C-10,6 -5.5,10.5 -2.5,10.2 "
            "C-1.2,10 -0.8,9.6 0,9.6 C0.8,9.6 1.2,10 2.5,10.2 "
            "C5.5,10.5 10,6 10,0 C10,-7.5 3,-7.5 0,-5 Z")
    return [path(body, fill=fill, stroke="#5a0008", sw=1, stroke_linejoin="round"),
            shine(-5.2, -1.5, 1.4, 2.6, 0.6),
            stem("M0,-4.5 Q0.2,-8 1.8,-10", sw=1.5),
            leaf("M1.2,-8 Q5.5,-11.5 9.5,-9 Q5.5,-5.8 1.2,-8 Z")]


def peach(defs):
    fill = _berry(defs, "g-peach", "#fff2e4", "#ffa2a6", "#e8506a")
    body = ("M0,-7.5 C3.5,-9.5 10,-5.5 10,1 C10,7 5,10.5 0,10.5 "
            "C-5,10.5 -10,7 -10,1 C-10,-5.5 -3.5,-9.5 0,-7.5 Z")
    return [path(body, fill=fill, stroke="#a8344a", sw=1, stroke_linejoin="round"),
            path("M0,-7.5 Q-3.5,1 -0.8,10", stroke="#d0485e", sw=0.9),
            leaf("M0,-7.5 Q-5,-11.5 -9.5,-9 Q-5,-6 0,-7.5 Z"),
            leaf("M0,-7.5 Q4,-11 8.5,-10 Q5,-7 0,-7.5 Z")]


def banana(defs):
    fill = defs.linear("g-banana", [(0, "#fff6a0"), (0.5, "#ffd822"), (1, "#d8a200")],
                       x1=0.2, y1=0, x2=0.6, y2=1)
    back = "M-6,-9 C-6,0 1,5.5 10,2 L9.5,-0.5 C2,1.5 -2.5,-3 -3.5,-9 Z"
    front = "M-8.5,-8.5 C-10,2.5 -1,10.5 10,6 L9.5,3.5 C0.5,6.5 -5.5,0 -5.5,-8.5 Z"
    return [path(back, fill=fill, stroke="#7a5e00", sw=0.9, stroke_linejoin="round"),
            path(front, fill=fill, stroke="#7a5e00", sw=0.9, stroke_linejoin="round"),
            path("M-8.5,-8.5 L-5.5,-8.5 L-6,-10.5 L-8,-10.5 Z", fill="#6a4a10"),
            path("M-6,-9 L-3.5,-9 L-4,-10.5 L-5.5,-10.5 Z", fill="#6a4a10"),
            circle(9.9, 4.8, 1, "#5a3a10"), circle(9.9, 0.8, 0.9, "#5a3a10")]


def pineapple(defs):
    fill = _berry(defs, "g-pineapple", "#ffef9a", "#f2ac1e", "#a86800")
    items = [path("M-1.5,-3 L-7.5,-9 L-2.5,-6.5 L-0.5,-10.5 L1.5,-6.5 L7,-9.5 L1.5,-3 Z",
                  fill=LEAF, stroke=LEAF_EDGE, sw=0.7, stroke_linejoin="round"),
             ellipse(0, 3, 8, 7.5, fill, stroke="#7a4a00", sw=1)]
    for angle in (45, -45):
        for x1, y1, x2, y2 in ellipse_chords(0, 3, 8, 7.5, angle, 3.3, inset=0.6):
            items.append(line(x1, y1, x2, y2, "#9a5a00", 0.7, stroke_opacity=0.8))
    return items


def melon(defs):
    fill = _berry(defs, "g-musk", "#e4ffb0", "#86c848", "#2e7a1e")
    items = [circle(0, 1.2, 9.3, fill, stroke="#2e6a1a", sw=1)]
    for angle in (60, 120):
        for x1, y1, x2, y2 in ellipse_chords(0, 1.2, 9.3, 9.3, angle, 3.4, inset=0.8):
            items.append(line(x1, y1, x2, y2, "#f6ffe6", 0.7, stroke_opacity=0.85))
    items += [path("M-3,-9.8 H3", stroke=STEM, sw=1.3, stroke_linecap="round"),
              path("M0,-9.8 V-7.6", stroke=STEM, sw=1.3)]
    return items


def pear(defs):
    fill = _berry(defs, "g-pear", "#fcffc0", "#d6de3a", "#8c9410")
    body = ("M0,-6.5 C2.5,-6.5 3.5,-4 4.5,-1 C5.5,2 9,3.5 8.5,7 C8,9.8 4,10.5 0,10.5 "
            "C-4,10.5 -8,9.8 -8.5,7 C-9,3.5 -5.5,2 -4.5,-1 C-3.5,-4 -2.5,-6.5 0,-6.5 Z")
    return [path(body, fill=fill, stroke="#5e6200", sw=1, stroke_linejoin="round"),
            shine(-4, 5, 1.3, 2.2, 0.55),
            stem("M0,-6.3 Q0.3,-9 2,-10", sw=1.4),
            leaf("M1,-8.5 Q-3,-11.5 -7,-9.5 Q-3,-6.8 1,-8.5 Z")]


def kiwi(defs):
    flesh = defs.radial("g-kiwi", [(0, "#f4ffc0"), (0.35, "#a8dc3a"), (1, "#4e9a12")])
    items = [circle(0, 0, 10, "#8a5a2a", stroke="#4a2e10", sw=1),
             circle(0, 0, 8.3, flesh),
             ellipse(0, 0, 2.4, 2.8, "#fafff0")]
    for i in range(12):
        a = math.radians(i * 30)
        items.append(circle(4.4 * math.cos(a), 4.4 * math.sin(a), 0.65, "#1e1a10"))
    return items


def persimmon(defs):
    fill = _berry(defs, "g-persimmon", "#ffd08a", "#ff7a10", "#c84000")
    calyx = ("M0,-5 C-2,-8.5 -6,-8 -7,-5.5 C-5,-4.5 -3,-4 0,-5 "
             "C3,-4 5,-4.5 7,-5.5 C6,-8 2,-8.5 0,-5 Z")
    return [ellipse(0, 2, 10.3, 8.3, fill, stroke="#8a3000", sw=1),
            shine(-5, -0.5, 1.5, 2.2, 0.55),
            path(calyx, fill="#4a8a20", stroke="#1e5010", sw=0.7, stroke_linejoin="round"),
            stem("M0,-5.5 L0,-9", sw=1.6)]


SYMBOLS = {
    "seven": seven, "star": star,
    "grapes": grapes, "orange": orange, "plum": plum, "cherries": cherries,
    "strawberry": strawberry,
    "watermelon": watermelon, "lemon": lemon, "apple": apple, "peach": peach, "banana": banana,
    "pineapple": pineapple, "melon": melon, "pear": pear, "kiwi": kiwi, "persimmon": persimmon,
}


def strip_b_or_c(fruits):
    order = ["star"] * 21
    order[0] = "seven"
    for index, fruit in zip((3, 7, 11, 15, 19), fruits):
        order[index] = fruit
    return order


# The symbols of each strip by index; index 0 is the 7 on every strip.
STRIPS = {
    "A": ["seven", "grapes", "star", "orange", "star", "plum", "star", "cherries", "strawberry"],
    "B": strip_b_or_c(["watermelon", "lemon", "apple", "peach", "banana"]),
    "C": strip_b_or_c(["pineapple", "melon", "pear", "kiwi", "persimmon"]),
}


def symbol(name, defs, x, y):
    """The symbol centred at (x, y)."""
    return group(SYMBOLS[name](defs), transform=f"translate({x},{y})")
