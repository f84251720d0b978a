#!/usr/bin/env python3
"""Draws the placeholder pictures of the inventory: the 32 x 32 item
thumbnails (one per item id, plus the empty-slot picture), the girls' 32 x 32
portraits for the rescue question, and the slot frame and its selection ring.

Each thumbnail gets a colour of its own, taken from its name, a pattern of
diagonal stripes and a two-letter code, so every item is told apart at a
glance and each quarter of a shattered thumbnail still shows a bit of it.
Only Python's standard library is used; the output is the same on every run.

    scripts/make-item-thumbs.py            # writes under assets/murkhold/sprite/
    scripts/make-item-thumbs.py --check    # exits 1 when a file is missing or differs
"""
import argparse
import colorsys
import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SPRITES = ROOT / "assets" / "murkhold" / "sprite"

# Item id, file name, code drawn on the thumbnail.
ITEMS = [
    (1, "rope_ladder", "RL"),
    (2, "rope_ladder_b", "R2"),
    (3, "glide_hanger", "GH"),
    (4, "bolt_cutter", "BC"),
    (5, "pickaxe", "PX"),
    (7, "red_key", "RK"),
    (8, "mattress", "MA"),
    (9, "meat_freezed", "MF"),
    (12, "window_handle", "WH"),
    (13, "plastic_bomb", "PB"),
    (14, "rib_spreader", "RS"),
    (15, "lightbox_white", "LW"),
    (16, "lightbox_red", "LR"),
    (18, "mothers_film", "FM"),
    (19, "cocklebur", "CB"),
    (20, "cracked_vase", "CV"),
    (21, "garden_scissors", "GS"),
    (22, "surgical_suture", "SU"),
    (23, "someone", "SO"),
    (24, "hand_saw", "HS"),
    (25, "weight", "WT"),
    (27, "underwear", "UW"),
    (28, "blood_vase", "BV"),
    (29, "womens_hair", "WM"),
    (30, "telepod_marker_1", "T1"),
    (31, "telepod_marker_3", "T3"),
]

# Girl id, file name, code.
GIRLS = [
    (0, "kako", "KA"),
    (1, "rson", "RS"),
    (2, "cson", "CS"),
    (3, "agatsuma", "AG"),
    (4, "jblair", "JB"),
    (5, "yagami", "YA"),
    (6, "omiyo", "OM"),
    (7, "sensei", "SE"),
]

# A 5 x 7 pixel font: one string of five 0/1 per row, top row first.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
}


class Canvas:
    """RGBA pixels, row 0 at the top, as a PNG stores them."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def set(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(rgba)

    def get(self, x, y):
        return self.px[y * self.w + x]

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)  # no filter
            for x in range(self.w):
                raw.extend(bytes(self.get(x, y)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)  # 8-bit RGBA
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def rgb(h, s, v, a=255):
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return (round(r * 255), round(g * 255), round(b * 255), a)


def rounded_inside(x, y, w, h, radius):
    """Whether pixel (x, y) lies inside a w x h box with rounded corners."""
    if not (0 <= x < w and 0 <= y < h):
        return False
    cx = radius if x < radius else w - 1 - radius if x > w - 1 - radius else x
    cy = radius if y < radius else h - 1 - radius if y > h - 1 - radius else y
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def draw_text(c, text, scale, colour, shadow):
    glyph_w, glyph_h, gap = 5 * scale, 7 * scale, scale
    total = len(text) * glyph_w + (len(text) - 1) * gap
    left = (c.w - total) // 2
    top = (c.h - glyph_h) // 2
    for layer, (ox, oy, col) in enumerate(((1, 1, shadow), (0, 0, colour))):
        for i, ch in enumerate(text):
            rows = FONT[ch]
            gx = left + i * (glyph_w + gap)
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit != "1":
                        continue
                    for sy in range(scale):
                        for sx in range(scale):
                            c.set(gx + rx * scale + sx + ox, top + ry * scale + sy + oy, col)


def thumbnail(name, code):
    """A 32 x 32 tile: colour and stripe spacing from the name, the code in the middle."""
    digest = zlib.crc32(name.encode("utf-8"))
    hue = (digest % 360) / 360.0
    stripe = 3 + (digest >> 9) % 4           # stripe spacing 3..6 pixels
    slant = 1 if (digest >> 13) & 1 else -1  # which way the stripes lean
    base, dark, edge = rgb(hue, 0.55, 0.72), rgb(hue, 0.6, 0.55), rgb(hue, 0.7, 0.28)
    c = Canvas(32, 32)
    for y in range(32):
        for x in range(32):
            if not rounded_inside(x, y, 32, 32, 4):
                continue
            border = x in (0, 31) or y in (0, 31) or not rounded_inside(x, y, 32, 32, 5) or \
                not all(rounded_inside(x + dx, y + dy, 32, 32, 4) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if border:
                c.set(x, y, edge)
            elif (x + slant * y) % stripe == 0:
                c.set(x, y, dark)
            else:
                c.set(x, y, base)
    draw_text(c, code, 2, (250, 248, 240, 255), (20, 20, 24, 200))
    return c


def empty_slot():
    """The empty slot: a faint dashed outline, transparent inside."""
    c = Canvas(32, 32)
    line = (200, 200, 200, 90)
    for i in range(3, 29):
        if (i // 2) % 2 == 0:
            for x, y in ((i, 3), (i, 28), (3, i), (28, i)):
                c.set(x, y, line)
    return c


def slot_frame():
    """The slot's backing: dark, see-through, with a light rim."""
    c = Canvas(36, 36)
    for y in range(36):
        for x in range(36):
            if not rounded_inside(x, y, 36, 36, 5):
                continue
            rim = not all(rounded_inside(x + dx, y + dy, 36, 36, 5) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) \
                or x in (0, 35) or y in (0, 35)
            c.set(x, y, (170, 170, 160, 230) if rim else (12, 12, 14, 150))
    return c


def slot_selected():
    """The ring shown round the selected slot."""
    c = Canvas(36, 36)
    for y in range(36):
        for x in range(36):
            if not rounded_inside(x, y, 36, 36, 5):
                continue
            inner = rounded_inside(x - 2, y - 2, 32, 32, 4) and 2 <= x < 34 and 2 <= y < 34
            if not inner:
                c.set(x, y, (255, 214, 64, 255))
    return c


def pictures():
    out = {SPRITES / "item" / "item_00_empty.png": empty_slot()}
    for item_id, name, code in ITEMS:
        out[SPRITES / "item" / f"item_{item_id:02d}_{name}.png"] = thumbnail(name, code)
    for girl_id, name, code in GIRLS:
        out[SPRITES / "girl" / f"girl_{girl_id}_{name}.png"] = thumbnail("girl_" + name, code)
    out[SPRITES / "ui" / "itemslot_frame.png"] = slot_frame()
    out[SPRITES / "ui" / "itemslot_selected.png"] = slot_selected()
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for path, canvas in pictures().items():
        data = canvas.png()
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)
    for path in stale:
        print(f"out of date: {path.relative_to(ROOT)}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
