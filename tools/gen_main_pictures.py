#!/usr/bin/env python3
"""Writes the main window's pictures (reel strips, line overlays, icon,
attacker, tags, ball box) as SVG files into assets/.

Usage: tools/gen_main_pictures.py [OUTDIR]   (default: assets/ beside tools/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_panel_pictures  # noqa: E402
import gen_strips  # noqa: E402


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, os.pardir, "assets")
    os.makedirs(out_dir, exist_ok=True)
    pictures = {}
    pictures.update(gen_strips.pictures())
    pictures.update(gen_panel_pictures.pictures())
    for name, text in sorted(pictures.items()):
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
