"""The library's article thumbnails, 96 x 96, made from the finished
drawings on disk, so that a book shows what the player has seen:

- a stage's book (id 100 + stage) shows the stage as its template lays it
  out at rest (the background and the objects shown from the start),
  scaled to the thumbnail's width and cropped to a square about the middle;
- an item's book (200 + item) and a girl's (300 + girl) show the item's or
  the girl's own drawing, on a dark plate under a little light;
- the other books show the picture named in OTHERS: a stage, a sprite, or
  a small drawing of the document they are.

A thumbnail whose stage background (or sprite) is not drawn yet is left
out and keeps its placeholder; rerun scripts/make-pictures.py once it is.
Because this set reads the others' output, make-pictures runs it last
(ORDER)."""
import math
import re

import yaml

from . import ROOT
from .svg import (ASH, BLOOD, BONE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, STONE, WOOD, Picture, embed,
                  mix)

ORDER = 100  # after every set whose drawings it copies
ASSETS = ROOT / "assets"
GAME = ASSETS / "murkhold"
SIZE = 96
PAPER = "#cfc4ab"
INK = "#3a3128"


def thumbnail_ids():
    return sorted(int(p.name[2:].split(".")[0]) for p in (GAME / "article" / "thumbnail").glob("t_*.sprite.yaml"))


# --- Reading drawings back ---------------------------------------------------------

def read_svg(path):
    """The size, gradients and shapes of a drawing on disk, or None."""
    if not path or not path.exists():
        return None
    text = path.read_text(encoding="utf-8")
    head = re.search(r"<svg[^>]*>", text)
    w = float(re.search(r'width="([\d.]+)"', head.group(0)).group(1))
    h = float(re.search(r'height="([\d.]+)"', head.group(0)).group(1))
    defs = re.findall(r"<defs>(.*?)</defs>", text, re.S)
    body = re.sub(r"<defs>.*?</defs>|<desc>.*?</desc>", "", text[head.end():text.rindex("</svg>")], flags=re.S)
    return w, h, defs, [body.strip()]


def sprite_description(name):
    """The pivot (from the bottom left, as templates place sprites) and
    pixels per unit of a sprite by its resource name."""
    data = yaml.safe_load((ASSETS / (name + ".sprite.yaml")).read_text(encoding="utf-8")) or {}
    return tuple(data.get("pivot", (0.5, 0.5))), float(data.get("pixels_per_unit", 2))


# --- A stage at rest -------------------------------------------------------------------

def matmul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def node_matrix(node):
    """A template node's place in the picture's pixels (2 per unit, y down)."""
    x, y = (list(node.get("position", [0, 0])) + [0, 0])[:2]
    scale = node.get("scale", [1, 1])
    sx, sy = (scale, scale) if isinstance(scale, (int, float)) else (list(scale) + [1, 1])[:2]
    r = math.radians(-float(node.get("rotation", 0)))
    c, s = math.cos(r), math.sin(r)
    return matmul((1, 0, 0, 1, 2 * x, -2 * y), (c * sx, s * sx, -s * sy, c * sy, 0, 0))


def shown_sprites(node, parent, out):
    """Collects (sortingOrder, order, matrix, sprite, opacity) of every sprite
    the template shows before anything happens. The ways out and the fades
    are left out: they are the screen's, not the stage's."""
    if "include" in node:
        part = node["include"]
        if part.rsplit("/", 1)[-1].startswith("arrow"):
            return
        node = {**yaml.safe_load((ASSETS / (part + ".yaml")).read_text(encoding="utf-8")),
                **{k: v for k, v in node.items() if k not in ("include", "set")}}
    if node.get("active", True) is False:
        return
    m = matmul(parent, node_matrix(node))
    for comp in node.get("components", []):
        if comp.get("type") != "SpriteRenderer" or comp.get("enabled", True) is False or not comp.get("sprite"):
            continue
        colour = comp.get("color", [1, 1, 1, 1])
        alpha = colour[3] if len(colour) > 3 else 1
        if alpha <= 0 or comp["sprite"].endswith("/common/fade"):
            continue
        flip = (-1 if comp.get("flipX") else 1, -1 if comp.get("flipY") else 1)
        tint = sum(colour[:3]) / 3
        out.append((comp.get("sortingOrder", 0), len(out), m, comp["sprite"], alpha, flip, comp.get("size"), tint))
    for child in node.get("children", []):
        shown_sprites(child, m, out)


def shadow(body):
    """The shapes of a drawing all in black."""
    return re.sub(r'(fill|stroke)="(?!none)[^"]*"', r'\1="#000000"', body)


def stage_file(stage):
    found = sorted((GAME / "stages").glob(f"{stage:03d}_*.yaml"))
    return found[0] if found else None


def stage_picture(p, stage, box):
    """Draws the stage into the square `box` (x, y, size) of p; False when
    its background is not drawn yet."""
    path = stage_file(stage)
    if not path:
        return False
    sprites = []
    shown_sprites(yaml.safe_load(path.read_text(encoding="utf-8")), (1, 0, 0, 1, 0, 0), sprites)
    if not sprites or not (ASSETS / (sprites[0][3] + ".svg")).exists():
        return False
    x, y, size = box
    k = size / 720
    # The square about the middle, a little above it where the stage's
    # objects stand (stage y +40 units).
    top = 560 - 360
    p.begin(f"translate({x} {y - top * k}) scale({k}) translate(360 640)")
    for _, _, m, name, alpha, flip, drawn_size, tint in sorted(sprites, key=lambda s: (s[0], s[1])):
        drawing = read_svg(ASSETS / (name + ".svg"))
        if not drawing:
            continue
        w, h, defs, body = drawing
        (px, py), ppu = sprite_description(name)
        sx = sy = 2 / ppu
        if drawn_size:  # a sliced or tiled sprite drawn at its own size, in units
            sx, sy = 2 * drawn_size[0] / w, 2 * drawn_size[1] / h
        matrix = " ".join(f"{v:.4f}".rstrip("0").rstrip(".") for v in m)
        place = f"matrix({matrix}) scale({sx * flip[0]} {sy * flip[1]}) translate({-px * w} {-(1 - py) * h})"
        embed(p, defs, body, place, opacity=alpha if alpha < 1 else None)
        if tint < 0.99:
            # A sprite the stage tints darker: the same shapes again in black
            # over it, as thick as the tint takes away.
            embed(p, [], [shadow(b) for b in body], place, opacity=(1 - tint) * alpha)
    p.end()
    return True


# --- Thumbnails --------------------------------------------------------------------------

def plate(title):
    p = Picture(SIZE, SIZE, title)
    p.rect(0, 0, SIZE, SIZE, p.radial([(0, mix(STONE, WOOD, 0.35)), (1, NIGHT)], 0.4, 0.35, 0.8))
    p.circle(38, 34, 60, p.radial([(0, LAMP, 0.16), (1, LAMP, 0)]))
    return p


def framed(p):
    """The thumbnail's edge sinks into the dark, like every stage picture."""
    p.rect(0, 0, SIZE, SIZE, p.radial([(0.6, NIGHT, 0), (1, NIGHT, 0.7)], 0.5, 0.5, 0.72))
    return p


def drawing_on_plate(title, path, fill=0.86):
    drawing = read_svg(path)
    if not drawing:
        return None
    w, h, defs, body = drawing
    p = plate(title)
    k = SIZE * fill / max(w, h)
    embed(p, defs, body, f"translate({(SIZE - w * k) / 2} {(SIZE - h * k) / 2}) scale({k})")
    return framed(p)


def stage_thumbnail(stage, title):
    p = Picture(SIZE, SIZE, title)
    p.rect(0, 0, SIZE, SIZE, NIGHT)
    return framed(p) if stage_picture(p, stage, (0, 0, SIZE)) else None


def first(pattern):
    """The drawing a pattern names (an item's or a girl's has her name after
    its number), or None."""
    found = sorted(GAME.glob(pattern))
    return found[0] if found else None


# --- The documents of the shelves and the story -------------------------------------------

def paper(title, lines=6, seal=None, tint=PAPER, grid=False):
    p = plate(title)
    p.begin("rotate(-6 48 48)")
    p.rect(22, 12, 52, 72, NIGHT, opacity=0.5).rect(20, 10, 52, 72, tint).rect(20, 10, 52, 3, BONE)
    for i in range(lines):
        p.rect(26, 22 + i * 9, 40 - (i * 7) % 14, 2, INK, opacity=0.7)
    if grid:
        for x in (33, 46, 59):
            p.rect(x, 18, 1, 58, INK, opacity=0.5)
    if seal:
        p.circle(60, 72, 7, seal).circle(60, 72, 4, mix(seal, NIGHT, 0.3))
    p.end()
    return framed(p)


def ledger(title, colour, mark=None):
    p = plate(title)
    p.rect(24, 18, 50, 64, NIGHT, opacity=0.5).rect(20, 14, 50, 64, colour, rx=2)
    p.rect(20, 14, 6, 64, mix(colour, NIGHT, 0.35)).rect(64, 16, 6, 60, PAPER)
    p.rect(34, 30, 26, 10, GLOW, opacity=0.7, rx=1)
    if mark == "stitch":
        p.path("M30 56 h32", "none", stroke=BONE, stroke_width=2, stroke_dasharray="3 2")
    elif mark == "clock":
        p.circle(47, 58, 9, "none", stroke=GLOW, stroke_width=2).path("M47 58 v-6 M47 58 h4", "none", stroke=GLOW,
                                                                        stroke_width=1.6)
    return framed(p)


def open_book(title):
    p = plate(title)
    p.path("M10 30 Q30 24 48 30 Q66 24 86 30 V78 Q66 72 48 78 Q30 72 10 78 Z", PAPER)
    p.rect(47, 30, 2, 48, mix(PAPER, INK, 0.4))
    for i in range(4):
        p.rect(16, 38 + i * 8, 26, 1.6, INK, opacity=0.6)
    p.rect(54, 62, 26, 2.4, BLOOD)
    return framed(p)


def portrait_frame(title, figures):
    p = plate(title)
    p.rect(14, 14, 68, 68, mix(GLOW, WOOD, 0.4)).rect(20, 20, 56, 56, mix("#3a3228", NIGHT, 0.2))
    for i, (x, h, colour) in enumerate(figures):
        p.rect(x - 2.5, 74 - h, 5, h * 0.7, colour).circle(x, 74 - h - 3, 3, mix(BONE, DUST, 0.3))
    return framed(p)


def doll(title):
    p = plate(title)
    p.path("M34 84 L40 50 H56 L62 84 Z", mix(BLOOD, WOOD, 0.5)).circle(48, 40, 13, BONE)
    p.path("M38 46 q10 -8 20 0 q-2 10 -10 10 q-8 0 -10 -10 Z", mix(BONE, NIGHT, 0.3))  # no face
    p.path("M36 30 Q48 18 60 30 Q56 24 48 24 Q40 24 36 30 Z", "#2b1c18")
    return framed(p)


def chart(title):
    p = plate(title)
    p.rect(12, 16, 72, 62, "#9fb0b0").rect(12, 16, 72, 62, p.radial([(0.3, "#9fb0b0", 0), (1, "#4b6066", 0.8)]))
    p.path("M36 40 q10 -10 24 -2 q8 10 -2 20 q-14 6 -22 -4 q-6 -8 0 -14 Z", mix(PAPER, WOOD, 0.3))
    for x, y in ((24, 30), (70, 34), (26, 66), (66, 68), (48, 24)):
        p.circle(x, y, 1.2, INK)
    return framed(p)


def moon(title):
    p = Picture(SIZE, SIZE, title)
    p.rect(0, 0, SIZE, SIZE, p.linear([(0, "#0b0d14"), (1, "#1b2230")]))
    p.circle(56, 36, 34, p.radial([(0, BONE, 0.35), (1, BONE, 0)]))
    p.circle(56, 36, 20, mix(BONE, LAMP, 0.2)).circle(50, 32, 4, mix(BONE, DUST, 0.4))
    p.rect(0, 66, SIZE, 30, "#0e1219")
    for y in (70, 76, 84):
        p.rect(44, y, 26 - (y - 70), 1.5, BONE, opacity=0.4)
    return framed(p)


def printout(title):
    p = plate(title)
    p.rect(24, 8, 48, 82, "#d8d8cc")
    for y in range(12, 88, 8):
        p.circle(28, y, 1.3, NIGHT).circle(68, y, 1.3, NIGHT)
        p.rect(33, y - 1, 22 + (y * 3) % 10, 1.6, INK, opacity=0.7)
    p.rect(33, 58, 30, 2.4, FRESH)
    return framed(p)


def letter(title):
    p = plate(title)
    p.rect(14, 30, 68, 44, mix(PAPER, DUST, 0.2)).poly([(14, 30), (48, 56), (82, 30)], mix(PAPER, INK, 0.2))
    p.begin("rotate(8 48 40)")
    p.rect(24, 12, 48, 36, PAPER)
    for i in range(3):
        p.rect(28, 18 + i * 8, 36, 1.6, INK, opacity=0.6)
    p.end()
    return framed(p)


def plan(title):
    p = plate(title)
    p.rect(14, 14, 68, 68, "#b8c0c4")
    p.path("M22 22 H74 V74 H22 Z M22 46 H50 M50 22 V74 M50 58 H74", "none", stroke=INK, stroke_width=2)
    p.rect(30, 72, 12, 4, FRESH)
    return framed(p)


def with_blood(thumbnail):
    if thumbnail:
        thumbnail.path("M60 70 q14 -4 22 8 q-10 10 -24 4 Z", BLOOD, opacity=0.9)
        thumbnail.path("M20 80 q4 -8 10 -2", "none", stroke=GORE, stroke_width=3)
    return thumbnail


# The books that are neither a stage's, an item's nor a girl's.
OTHERS = {
    2: lambda t: with_blood(drawing_on_plate(t, first("sprite/girl/girl_6_*.svg"))),
    6: lambda t: drawing_on_plate(t, GAME / "sprite" / "ui" / "face" / "cson_human.svg", 0.8),
    13: lambda t: portrait_frame(t, [(28, 30, ASH), (36, 28, mix(BLOOD, WOOD, 0.5))]
                                 + [(42 + i * 4.5, 16, BONE) for i in range(7)]),
    14: lambda t: stage_thumbnail(64, t),
    15: lambda t: paper(t, seal=BLOOD),
    16: lambda t: ledger(t, WOOD, "stitch"),
    17: lambda t: portrait_frame(t, [(48, 36, "#eeeae0")]),
    18: lambda t: ledger(t, mix(WOOD, BLOOD, 0.2)),
    19: lambda t: ledger(t, "#5c5660"),
    20: lambda t: paper(t, lines=7, grid=True),
    21: lambda t: doll(t),
    22: lambda t: ledger(t, "#3b3228", "clock"),
    23: lambda t: open_book(t),
    25: lambda t: chart(t),
    432: lambda t: drawing_on_plate(t, GAME / "sprite" / "stage" / "rf" / "gray_door_leaf.svg", 0.8),
    435: lambda t: stage_thumbnail(35, t),
    501: lambda t: drawing_on_plate(t, GAME / "sprite" / "stage" / "rf" / "capsule.svg", 0.8),
    502: lambda t: drawing_on_plate(t, GAME / "sprite" / "stage" / "mugen" / "telepod_booth_073.svg", 0.8),
    503: lambda t: stage_thumbnail(72, t),
    504: lambda t: paper(t, lines=3, tint="#d8dde4"),
    505: lambda t: moon(t),
    507: lambda t: printout(t),
    521: lambda t: stage_thumbnail(13, t),
    522: lambda t: letter(t),
    523: lambda t: drawing_on_plate(t, first("sprite/item/item_23_*.svg")),
    524: lambda t: drawing_on_plate(t, first("sprite/item/item_18_*.svg")),
    525: lambda t: stage_thumbnail(3, t),
    526: lambda t: drawing_on_plate(t, GAME / "sprite" / "stage" / "library" / "cat_007.svg", 0.9),
    527: lambda t: plan(t),
}


def thumbnail(book):
    title = f"book {book}"
    if book in OTHERS:
        return OTHERS[book](title)
    if 100 <= book < 200:
        return stage_thumbnail(book - 100, title)
    if 200 <= book < 300:
        return drawing_on_plate(title, first(f"sprite/item/item_{book - 200:02d}_*.svg"))
    if 300 <= book < 400:
        return drawing_on_plate(title, first(f"sprite/girl/girl_{book - 300}_*.svg"))
    return None


def pictures():
    out = {}
    for book in thumbnail_ids():
        picture = thumbnail(book)
        if picture:
            out[f"../article/thumbnail/t_{book}"] = picture
    return out
