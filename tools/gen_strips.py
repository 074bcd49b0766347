"""The reel strips and the line overlays of the digital display.

Reel geometry: a reel window shows 33 x 33 pixels of its strip; the strip
sits at Left -5 (normal look, -80 twips rounded) or -52 / -61 (probability
change, -780 / -910 twips), and its Top is -24 x slot. The window's centre
therefore falls on strip x 21.5 (normal), 68.5 (strips A, C) and 77.5
(strip B) and on strip y 24 x slot + 16.5. Symbols are centred at x 21 in
the left column and 48 or 56 pixels further right in the right one, which
keeps them within half a pixel of the window's centre in both looks and
lets the even-sized symbols sit on whole pixels; vertically they sit at the
slot centres, 16 (strip C: 15) + 24 x slot.
"""

from gen_svg import Defs, document, path, rect
from gen_symbols import STRIPS, symbol

CYAN = "#00ffff"
WHITE = "#ffffff"
RED = "#ff0000"

SYMBOL_X = 21
PITCH = 24

# name: (strip, width, height, centre of slot 0, right column offset)
STRIP_PICTURES = {
    "hairetu_a": ("A", 96, 288, 16, 48),
    "hairetu_b": ("B", 105, 567, 16, 56),
    "hairetu_c": ("C", 92, 566, 15, 48),
}


def dots(left, width, height):
    """White 2 x 2 dots on a staggered 4-pixel grid: an 8-pixel repeat, so
    that every 24-pixel slot sees the same pattern."""
    squares = []
    for y in range(0, height, 4):
        shift = 0 if (y // 4) % 2 == 0 else 2
        for x in range(left + shift, width, 4):
            squares.append(f"M{x},{y}h2v2h-2z")
    return path("".join(squares), fill=WHITE)


def strip_picture(name):
    strip, width, height, centre0, offset = STRIP_PICTURES[name]
    order = STRIPS[strip]
    defs = Defs()
    body = [rect(0, 0, offset, height, CYAN),
            rect(offset, 0, width - offset, height, CYAN),
            dots(offset, width, height)]
    # Slots 0 .. n-1 hold the strip, slot n the 7 again; slot -1 and n + 1
    # repeat their neighbours on the reel, so that a window resting on the
    # first 7 or passing the last one sees the same reel as elsewhere.
    slots = [(-1, order[-1])] + list(enumerate(order)) + [(len(order), order[0]),
                                                         (len(order) + 1, order[1])]
    for column_x in (SYMBOL_X, SYMBOL_X + offset):
        for slot, sym in slots:
            body.append(symbol(sym, defs, column_x, centre0 + PITCH * slot))
    title = f"reel strip {strip}: normal look left, probability-change look right"
    return document(width, height, defs, body, title)


# The directions marked by each overlay index.
H, V, F, R = "horizontal", "vertical", "falling", "rising"
OVERLAY_DIRECTIONS = [
    (), (H, V), (H,), (V,), (R,), (F,), (H, V, F), (H, R), (H, F), (F, R),
    (H, V, F, R), (H, V, R), (V, F), (V, R),
]


def _line_band(direction, reach, colour):
    """The pixels within `reach` of a line through the cell's centre (16, 16),
    ending at the cell's edges. Diagonals are pixel steps, so that they stay
    as sharp as the straight lines."""
    if direction == H:
        return rect(0, 16 - reach, 32, 2 * reach, colour)
    if direction == V:
        return rect(16 - reach, 0, 2 * reach, 32, colour)
    runs = []
    for y in range(32):
        # Pixel (x, y) lies on the falling diagonal when x = y, on the rising
        # one when x = 31 - y.
        centre = y if direction == F else 31 - y
        x0, x1 = max(0, centre - reach), min(32, centre + reach + 1)
        runs.append(f"M{x0},{y}h{x1 - x0}v1h{x0 - x1}z")
    return path("".join(runs), fill=colour)


def reach_line_picture(index):
    directions = OVERLAY_DIRECTIONS[index]
    body = []
    if directions:
        # White edges first, then every red core over them, so that crossing
        # lines stay red where they meet; the frame lies over the line ends.
        body += [_line_band(d, 2, WHITE) for d in directions]
        body += [_line_band(d, 1, RED) for d in directions]
        body.append(path("M0,0 H32 V32 H0 Z M2,2 V30 H30 V2 Z", fill=RED, fill_rule="evenodd"))
    names = ", ".join(directions) if directions else "nothing"
    return document(32, 32, Defs(), body, f"line overlay {index}: {names}")


def pictures():
    out = {name: strip_picture(name) for name in STRIP_PICTURES}
    for index in range(len(OVERLAY_DIRECTIONS)):
        out[f"reach_line_{index}"] = reach_line_picture(index)
    return out
