# Drawing parts of the reach character, in a 39 x 68 pose box.
OL = "#3a2433"
SKIN = "#ffd9b5"
SKIN_SH = "#f2b78f"
HAIR = "#6e3b1e"
HAIR_HI = "#a0602f"
NAVY = "#2f4790"
NAVY_SH = "#223566"
SUIT = "#ffd23c"
SUIT_SH = "#e9ad1c"
WHITE = "#ffffff"
MOUTH = "#a8283a"
TONGUE = "#ff7f86"
CHEEK = "#ff8f9a"


class Pal:
    def __init__(self, accent, accent_sh, accent_hi, emblem):
        self.accent = accent
        self.accent_sh = accent_sh
        self.accent_hi = accent_hi
        self.emblem = emblem


NORMAL = Pal("#e8352f", "#b3202a", "#ff7a66", "#e8352f")


def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


def pts(p):
    return " ".join(f(x) + "," + f(y) for x, y in p)


def limb(p, color, w=3.0, ol=OL):
    a = '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
    return a % (pts(p), ol, f(w + 2)) + a % (pts(p), color, f(w))


def circle(cx, cy, r, fill, sw=1.0, stroke=OL):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if sw:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + "/>"


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), fill, extra)


def path(d, fill, sw=1.0, stroke=OL, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if sw:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(sw))
    return s + extra + "/>"


def line(x1, y1, x2, y2, color, w=1.0):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            % (f(x1), f(y1), f(x2), f(y2), color, f(w)))


def g(content, tx=0.0, ty=0.0, s=1.0, flip=False):
    t = []
    if tx or ty:
        t.append("translate(%s,%s)" % (f(tx), f(ty)))
    if s != 1.0:
        t.append("scale(%s)" % f(s))
    if flip:
        t.append("scale(-1,1)")
    if not t:
        return content
    return '<g transform="%s">%s</g>' % (" ".join(t), content)


def svg(w, h, bg, body, defs=""):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)]
    if defs:
        out.append("<defs>" + defs + "</defs>")
    out.append('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, bg))
    out.append(body)
    out.append("</svg>")
    return "\n".join(out) + "\n"


SKIN_GRAD = ('<radialGradient id="skin" cx="0.4" cy="0.35" r="0.7">'
             '<stop offset="0" stop-color="#fff1e2"/><stop offset="0.55" stop-color="#ffdcba"/>'
             '<stop offset="1" stop-color="#f6c29b"/></radialGradient>')


# ---- heads, drawn round (0, 0) with radius 11.5 ----
TUFT = "M-1,-11.4 C-2.2,-15.6 1.6,-17.4 4.4,-16.2 C2.2,-15.2 1.7,-13.6 2.6,-11.4 Z"


def eyes_open(xs, rxs=None):
    out = []
    for i, x in enumerate(xs):
        rx = rxs[i] if rxs else 1.7
        out.append(ellipse(x, 1.8, rx, 2.4, OL))
        out.append(circle(x + 0.55 * rx / 1.7, 0.8, 0.75, WHITE, 0))
    return "".join(out)


def eyes_happy(xs):
    return "".join('<path d="M%s,2.6 Q%s,-0.6 %s,2.6" fill="none" stroke="%s" stroke-width="1.3" stroke-linecap="round"/>'
                   % (f(x - 2), f(x), f(x + 2), OL) for x in xs)


def mouth(cx, w=2.8, depth=4.2, y=5.8):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx - w), f(y), f(cx), f(y + 0.8), f(cx + w), f(y),
        f(cx + w * 0.8), f(y + depth), f(cx), f(y + depth), f(cx - w * 0.8), f(y + depth), f(cx - w), f(y))
    return path(d, MOUTH, 0.8) + ellipse(cx, y + depth - 1.1, w * 0.5, 0.85, TONGUE)


def cheeks(xs, y=5.4):
    return "".join(ellipse(x, y, 1.9, 1.2, CHEEK, ' fill-opacity="0.75"') for x in xs)


def band_front(pal):
    return (path("M-15.2,-0.2 Q-13.6,-2.6 -11,-3.2 L-11.4,-1.2 Q-13,-0.8 -15.2,-0.2 Z", pal.accent, 0.8)
            + path("M-14.6,3.6 Q-13.6,0.2 -11.2,-1.4 L-11.2,0.4 Q-13,1.4 -14.6,3.6 Z", pal.accent, 0.8)
            + path("M-11.5,-4.6 Q0,-9.6 11.5,-4.6 L11.8,-1.4 Q0,-6.4 -11.8,-1.4 Z", pal.accent, 0.9)
            + path(star(0, -5.6, 2.5, 1.1), "#ffe14a", 0.6))


def band_side(pal):
    return (path("M-11.8,-3.4 Q-2,-8.4 11.6,-4.6 L11.9,-1.4 Q-1,-5 -11.9,-0.2 Z", pal.accent, 0.9)
            + path("M-11,-2.2 Q-15.4,-4.4 -19,-3.4 Q-16.6,-1.6 -17.4,0.4 Q-14,-1.2 -11,-0.2 Z", pal.accent, 0.8)
            + path(star(7.4, -4.6, 2.2, 1), "#ffe14a", 0.6))


def head_front(pal=None, costume=False, happy=False, wide_mouth=False):
    o = [circle(-11.1, 1.6, 2.6, SKIN), circle(11.1, 1.6, 2.6, SKIN),
         circle(0, 0, 11.5, "url(#skin)"),
         path(TUFT, HAIR, 0.9),
         path("M-11.6,1.2 C-12.3,-8 -6.5,-12.2 0,-12.2 C6.5,-12.2 12.3,-8 11.6,1.2 "
              "L10.1,-2.6 L8.6,-5.4 L6.2,-3.6 L3.6,-6.6 L0.6,-4.4 L-2.4,-6.6 L-5,-3.8 "
              "L-7.6,-5.8 L-9.8,-2.4 Z", HAIR, 1.0),
         '<path d="M-7.4,-8.6 Q-4.4,-10.9 -0.6,-10.9" fill="none" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % HAIR_HI]
    o.append(cheeks([-7.6, 7.6]))
    if happy:
        o.append(eyes_happy([-4.4, 4.4]))
    else:
        o.append(eyes_open([-4.2, 4.2]))
    if costume:
        o.append(band_front(pal))
    o.append(mouth(0, 3.4, 5.2, 5.6) if wide_mouth else mouth(0))
    return "".join(o)


def head_side(pal=None, costume=False):
    o = [circle(0, 0, 11.5, "url(#skin)"),
         path(TUFT, HAIR, 0.9),
         path("M-11.6,4.5 C-12.6,-8 -6,-12.2 0.5,-12.2 C6.5,-12.2 11.4,-8.6 11.8,-2.2 "
              "L9.9,-4.4 L8.1,-2.6 L6.4,-5.8 L4,-3.4 L1.8,-6.2 L-0.6,-3.6 "
              "Q-3.6,-3.2 -4.8,0 L-6.6,6.6 Q-9.4,8.6 -11.6,4.5 Z", HAIR, 1.0),
         '<path d="M-7,-9 Q-3.8,-11 0,-10.9" fill="none" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % HAIR_HI,
         circle(-5, 2.8, 2.5, SKIN, 0.9),
         '<path d="M-5.6,1.8 Q-4.2,2.6 -5.2,4" fill="none" stroke="%s" stroke-width="0.7"/>' % SKIN_SH]
    o.append(cheeks([0.2, 9.6], 5.8))
    o.append(eyes_open([2.0, 7.7], [1.6, 1.35]))
    o.append(mouth(5.6, 2.4, 3.8, 6.4))
    if costume:
        o.append(band_side(pal))
    return "".join(o)


def head_back():
    return "".join([
        circle(-11.1, 1.6, 2.6, SKIN), circle(11.1, 1.6, 2.6, SKIN),
        circle(0, 0, 11.5, "url(#skin)"),
        path(TUFT, HAIR, 0.9),
        path("M-11.6,3 C-12.3,-8 -6.5,-12.2 0,-12.2 C6.5,-12.2 12.3,-8 11.6,3 C11,7 8.6,9.4 6,10 "
             "L4.6,8.4 L3,10.4 L1.5,8.8 L0,10.7 L-1.5,8.8 L-3,10.4 L-4.6,8.4 L-6,10 C-8.6,9.4 -11,7 -11.6,3 Z",
             HAIR, 1.0),
        '<path d="M-7.4,-8.6 Q-4.4,-10.9 -0.6,-10.9" fill="none" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % HAIR_HI,
        '<path d="M1.6,-3.8 Q3.4,-4.2 3.2,-2.4 Q2.6,-1 1,-1.8" fill="none" stroke="%s" stroke-width="0.8" stroke-linecap="round"/>' % HAIR_HI,
    ])


def star(cx, cy, ro, ri, n=5, rot=-90.0):
    import math
    p = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180.0 * i / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f(x) + "," + f(y) for x, y in p) + " Z"


def sparkle(cx, cy, r, fill, sw=0.6):
    d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx), f(cy - r), f(cx + r * 0.18), f(cy - r * 0.18), f(cx + r), f(cy),
        f(cx + r * 0.18), f(cy + r * 0.18), f(cx), f(cy + r),
        f(cx - r * 0.18), f(cy + r * 0.18), f(cx - r), f(cy),
        f(cx - r * 0.18), f(cy - r * 0.18), f(cx), f(cy - r)))
    return path(d, fill, sw)


def shoe_front(cx, yb, color):
    return (path("M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(cx - 3.9), f(yb), f(cx - 3.9), f(yb - 1.8), f(cx - 3.9), f(yb - 5.4), f(cx), f(yb - 5.4),
        f(cx + 3.9), f(yb - 5.4), f(cx + 3.9), f(yb - 1.8), f(cx + 3.9), f(yb)), color, 1.0)
            + path("M%s,%s H%s V%s H%s Z" % (f(cx - 3.9), f(yb - 1.8), f(cx + 3.9), f(yb), f(cx - 3.9)), WHITE, 1.0))


def shoe_side(x, yb, color):
    up = "M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(x - 3), f(yb), f(x - 3), f(yb - 2), f(x - 3), f(yb - 5.2), f(x), f(yb - 5.2),
        f(x + 1.8), f(yb - 5.2), f(x + 2.8), f(yb - 3.4), f(x + 5.8), f(yb - 3.2), f(x + 5.8), f(yb - 1.6),
        f(x + 5.8), f(yb))
    return path(up, color, 1.0) + path("M%s,%s H%s V%s H%s Z" % (f(x - 3), f(yb - 1.7), f(x + 5.8), f(yb), f(x - 3)), WHITE, 1.0)


def shoe_sole_up(cx, yb, color):
    """A foot lifted behind, seen from the back: the heel above the tilted sole."""
    return (path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx - 3.4), f(yb - 2), f(cx), f(yb - 6.6), f(cx + 3.4), f(yb - 2),
        f(cx), f(yb - 1.4), f(cx - 3.4), f(yb - 2)), color, 1.0)
            + ellipse(cx, yb - 1.3, 3.5, 1.6, WHITE, ' stroke="%s" stroke-width="0.9"' % OL))


def boot_front(cx, yb, color, hi):
    d = "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(cx - 3.6), f(yb), f(cx - 3.6), f(yb - 2), f(cx - 3.6), f(yb - 4.6), f(cx - 2.4), f(yb - 6.6),
        f(cx + 2.4), f(yb - 6.6), f(cx + 3.6), f(yb - 4.6), f(cx + 3.6), f(yb - 2), f(cx + 3.6), f(yb))
    return (path(d, color, 1.0)
            + line(cx - 2.2, yb - 5.4, cx + 2.2, yb - 5.4, hi, 1.0)
            + line(cx - 3.2, yb - 1.3, cx + 3.2, yb - 1.3, OL, 0.7))
