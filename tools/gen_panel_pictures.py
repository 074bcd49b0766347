"""The window icon, the attacker below the reels, the tags and the ball box."""

from gen_svg import Defs, circle, document, path, rect


def icon_seven():
    defs = Defs()
    fill = defs.linear("g-seven", [(0, "#ff7a64"), (0.45, "#ee0000"), (1, "#a00000")])
    seven = "M5.5,4.5 H26.5 V10 L16.5,28.5 H8.5 L18.5,11.5 H5.5 Z"
    body = [rect(0, 0, 32, 32, "#ffffff"),
            path(seven, fill=fill, stroke="#5a0000", sw=1, stroke_linejoin="round"),
            path("M6.5,5.5 H25.5", stroke="#ffffff", sw=1, stroke_opacity=0.7)]
    return document(32, 32, defs, body, "a red 7 on white")


def _rivet(defs, cx, cy):
    fill = defs.radial("g-rivet", [(0, "#ffffff"), (0.6, "#b8bcc4"), (1, "#5a5e66")],
                       fx=0.35, fy=0.3)
    return circle(cx, cy, 1.6, fill)


# Block letters 11 pixels wide and 13 high, strokes 3 pixels thick, with
# their top-left corner at (x, y).
def _letter(ch, x, y):
    def p(points):
        return "M" + " L".join(f"{x + px:g},{y + py:g}" for px, py in points) + " Z"
    if ch == "O":
        return (p([(3, 0), (8, 0), (11, 3), (11, 10), (8, 13), (3, 13), (0, 10), (0, 3)])
                + p([(3, 4), (3, 9), (4, 10), (7, 10), (8, 9), (8, 4), (7, 3), (4, 3)]))
    if ch == "P":
        return (p([(0, 0), (8, 0), (11, 3), (11, 6), (8, 9), (3, 9), (3, 13), (0, 13)])
                + p([(3, 3), (3, 6), (7, 6), (8, 5), (8, 4), (7, 3)]))
    if ch == "E":
        return p([(0, 0), (11, 0), (11, 3), (3, 3), (3, 5), (9, 5), (9, 8), (3, 8),
                  (3, 10), (11, 10), (11, 13), (0, 13)])
    if ch == "N":
        return p([(0, 0), (3, 0), (8, 7.5), (8, 0), (11, 0), (11, 13), (8, 13), (3, 5.5),
                  (3, 13), (0, 13)])
    raise ValueError(ch)


def oatari_box_closed():
    """Only the upper 21 rows are ever seen (the box's inside); the rest is
    the attacker's housing."""
    defs = Defs()
    plate = defs.linear("g-plate", [(0, "#fffcc0"), (0.45, "#ffe600"), (1, "#f0b800")])
    word = "".join(_letter(ch, 13 + 16 * i, 4) for i, ch in enumerate("OPEN"))
    body = [rect(0, 21, 85, 8, "#2a2a2e"),
            rect(0, 0, 85, 21, "#e00000"),
            rect(2, 2, 81, 17, plate),
            path("M2.5,2.5 H82.5", stroke="#ffffff", sw=1, stroke_opacity=0.6),
            path(word, fill="#7a0000", fill_rule="evenodd", transform="translate(1,1)"),
            path(word, fill="#e80000", fill_rule="evenodd"),
            _rivet(defs, 6.5, 10.5), _rivet(defs, 78.5, 10.5)]
    return document(85, 29, defs, body, "closed attacker: OPEN plate")


def _ball(defs, cx, cy, r):
    fill = defs.radial("g-ball", [(0, "#ffffff"), (0.35, "#e4e8ee"), (0.8, "#9aa0aa"),
                                  (1, "#5a606a")], cx=0.45, cy=0.4, r=0.6, fx=0.35, fy=0.3)
    return circle(cx, cy, r, fill, stroke="#3a3e46", sw=0.5)


def oatari_box_open():
    """The upper 21 rows are what the box shows: the open mouth with two
    balls falling into it, and the black of the machine below."""
    defs = Defs()
    mouth = defs.linear("g-mouth", [(0, "#8a0000"), (1, "#2a0000")])
    streak = defs.linear("g-streak", [(0, "#ffffff"), (1, "#ffffff")])
    body = [rect(0, 0, 85, 55, "#000000"),
            rect(0, 0, 85, 16, "#e00000"),
            path("M0.5,0.5 H84.5", stroke="#ff8a8a", sw=1),
            rect(2, 2, 81, 13, mouth),
            rect(2, 2, 81, 2, "#000000", fill_opacity=0.45),
            rect(2, 14, 81, 1, "#000000", fill_opacity=0.5),
            rect(30.5, 0, 1, 4, streak, fill_opacity=0.3),
            rect(31.5, 0, 1, 4, streak, fill_opacity=0.45),
            rect(53.5, 0, 1, 7, streak, fill_opacity=0.3),
            rect(54.5, 0, 1, 8, streak, fill_opacity=0.45),
            _ball(defs, 31, 6, 4),
            _ball(defs, 54, 10.5, 4)]
    return document(85, 55, defs, body, "open attacker: balls dropping in")


# Pixel glyphs for the tags: at 32 x 32 a font's kanji blur into grey, so
# the few characters needed are drawn pixel by pixel, ten rows high.
GLYPHS = {
    "無": [".#......", ".#######", "##.#.#.#", "########", ".#.#.#.#",
          ".#.#.#.#", "########", "........", ".#.#.#.#", "#..#.#.#"],
    "制": [".#.#...#", "#####..#", "..#..#.#", "#####.##", "..#..#.#",
          "#####..#", "#.#.#..#", "#.#.#..#", "#.###..#", "..#...##"],
    "限": ["###.####", "#.#.#..#", "##..####", "#.#.#..#", "#.#.####",
          "#.#.#.#.", "##..#..#", "#...#.#.", "#...###.", "#...#..#"],
    "ラ": [".####.", "......", "######", ".....#", ".....#",
          "....#.", "...#..", "..#...", "##....", "......"],
    "ッ": [".....", ".....", ".....", "#.#.#", "#.#.#",
          "....#", "...#.", ".##..", ".....", "....."],
    "キ": ["...#...", "...#...", "######.", "...#...", "...#...",
          "#######", "....#..", "....#..", "....#..", "......."],
    "ー": [".....", ".....", ".....", ".....", "#####",
          ".....", ".....", ".....", ".....", "....."],
}


def pixel_text(text, x, y):
    """The path of `text` in the pixel glyphs, one blank column between
    characters, top-left corner at (x, y)."""
    runs = []
    for ch in text:
        rows = GLYPHS[ch]
        for r, row in enumerate(rows):
            c = 0
            while c < len(row):
                if row[c] != "#":
                    c += 1
                    continue
                start = c
                while c < len(row) and row[c] == "#":
                    c += 1
                runs.append(f"M{x + start},{y + r}h{c - start}v1h{start - c}z")
        x += len(rows[0]) + 1
    return "".join(runs)


def pixel_text_width(text):
    return sum(len(GLYPHS[ch][0]) for ch in text) + len(text) - 1


def _tag(face, text, title):
    """A tag pointing right; the ball-box columns cover its lowest eight
    rows, so it keeps to the upper 23."""
    defs = Defs()
    shape = "M0.5,0.5 H27.5 L31.5,11.5 L27.5,22.5 H0.5 Z"
    left = 2 + (26 - pixel_text_width(text)) // 2
    body = [path(shape, fill=face, stroke="#00a000", sw=1, stroke_linejoin="round"),
            path("M1,1.5 H27", stroke="#ffffff", sw=1, stroke_opacity=0.6),
            path("M1,21.5 H27", stroke="#000000", sw=1, stroke_opacity=0.12),
            path(pixel_text(text, left, 6), fill="#e00000")]
    return document(32, 32, defs, body, title)


def dorubako():
    """Stacked boxes show only their lowest 12 rows under the box above, so
    those rows are all box; the heap of balls rises above the rim."""
    defs = Defs()
    box = defs.linear("g-box", [(0, "#8affff"), (0.5, "#00e6f0"), (1, "#00a8c0")])
    body = [path("M1.5,15.5 H30.5 V30.5 H1.5 Z", fill=box, stroke="#005a6a", sw=1),
            path("M2,20.5 H30", stroke="#006a7a", sw=1, stroke_opacity=0.6),
            path("M2,27.5 H30", stroke="#ffffff", sw=1, stroke_opacity=0.35)]
    rows = [(14, [4 + 4.8 * i for i in range(6)]),
            (10.5, [6.4 + 4.8 * i for i in range(5)]),
            (7, [8.8 + 4.8 * i for i in range(4)]),
            (3.5, [13.6, 18.4])]
    for cy, xs in rows:
        body += [_ball(defs, cx, cy, 2.5) for cx in xs]
    body.append(path("M1.5,15.5 H30.5 V17.5 H1.5 Z", fill="#7ae8f0", stroke="#005a6a", sw=1))
    return document(32, 32, defs, body, "a ball box heaped with balls")


def pictures():
    return {
        "icon_seven": icon_seven(),
        "oatari_box_0": oatari_box_closed(),
        "oatari_box_1": oatari_box_open(),
        "fuda_0": _tag("#fff200", "無制限", "tag: no limit"),
        "fuda_1": _tag("#40f0ff", "ラッキー", "tag: lucky time"),
        "dorubako": dorubako(),
    }
