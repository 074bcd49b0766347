"""Small helpers for writing SVG Tiny pictures by hand-placed shapes.

Only plain shapes, paths and gradients are used, because the pictures are
drawn by QSvgRenderer, which knows no filters, masks or style sheets.
"""

import math


def num(v):
    """A coordinate as short text: 3, -2.5, 0.75."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


def path(d, fill="none", stroke=None, sw=None, **kw):
    return f'<path d="{d}" {attrs(fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>'


def circle(cx, cy, r, fill, stroke=None, sw=None, **kw):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
            f'{attrs(fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>')


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, **kw):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'{attrs(fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>')


def rect(x, y, w, h, fill, stroke=None, sw=None, **kw):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" '
            f'{attrs(fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>')


def line(x1, y1, x2, y2, stroke, sw, **kw):
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" '
            f'{attrs(stroke=stroke, stroke_width=sw, **kw)}/>')


def group(items, transform=None, **kw):
    head = "<g"
    if transform:
        head += f' transform="{transform}"'
    extra = attrs(**kw)
    if extra:
        head += " " + extra
    return head + ">" + "".join(items) + "</g>"


def polygon_d(points):
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points) + " Z"


def star_points(cx, cy, outer, inner, tips=5, turn=-90.0):
    points = []
    for i in range(tips * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180.0 / tips)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def ellipse_chords(cx, cy, rx, ry, angle_deg, spacing, inset=0.0):
    """Parallel chords of an ellipse (a net or a hatching drawn inside it
    without a clip path): the segments of the lines at angle_deg, spacing
    apart, that lie inside the ellipse shrunk by inset."""
    rx -= inset
    ry -= inset
    a = math.radians(angle_deg)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    reach = max(rx, ry)
    segments = []
    k = -int(reach / spacing)
    while k * spacing <= reach:
        ox, oy = nx * k * spacing, ny * k * spacing
        # Points (ox + t dx, oy + t dy) on the unit-scaled ellipse.
        qa = (dx / rx) ** 2 + (dy / ry) ** 2
        qb = 2 * (ox * dx / rx ** 2 + oy * dy / ry ** 2)
        qc = (ox / rx) ** 2 + (oy / ry) ** 2 - 1
        disc = qb * qb - 4 * qa * qc
        if disc > 0:
            t1 = (-qb - math.sqrt(disc)) / (2 * qa)
            t2 = (-qb + math.sqrt(disc)) / (2 * qa)
            segments.append((cx + ox + t1 * dx, cy + oy + t1 * dy,
                             cx + ox + t2 * dx, cy + oy + t2 * dy))
        k += 1
    return segments


class Defs:
    """The gradients of one picture, each written once however often used."""

    def __init__(self):
        self._items = {}

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        if gid not in self._items:
            body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
            self._items[gid] = (f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" '
                                f'x2="{num(x2)}" y2="{num(y2)}">{body}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        if gid not in self._items:
            body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
            focus = ""
            if fx is not None:
                focus = f' fx="{num(fx)}" fy="{num(fy)}"'
            self._items[gid] = (f'<radialGradient id="{gid}" cx="{num(cx)}" cy="{num(cy)}" '
                                f'r="{num(r)}"{focus}>{body}</radialGradient>')
        return f"url(#{gid})"

    def add(self, gid, text):
        self._items.setdefault(gid, text)

    def text(self):
        return "<defs>" + "".join(self._items.values()) + "</defs>" if self._items else ""


def document(width, height, defs, body, title):
    """A whole picture whose size is given in plain pixels, so that the
    renderer draws it 1:1."""
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f"<title>{title}</title>\n")
    parts = [head]
    if defs.text():
        parts.append(defs.text() + "\n")
    parts.extend(item + "\n" for item in body)
    parts.append("</svg>\n")
    return "".join(parts)
