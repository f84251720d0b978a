"""The underground, the endless corridor, the extra library and the stage
sprites every area shares (the elevator, the telepod, the tower's lock bar,
the tools lying about), at 2 pixels per stage unit.

- The underground: wet concrete, pipes along the ceiling, one weak bare
  bulb, water standing on the floor and giving back its light.
- The endless corridor: sameness. The same door and the same lamp repeat
  down every wall; its creatures are teal-grey shapes, half seen.
- The extra library: shelves of old books and a black cat, in warm dusty
  lamplight.

And the desktop's house ads, per language: the full-screen panels (the
close control's corner left clear for its countdown) and the banner strip,
their words lettered from the game's texts (house_ad_* in system.xml).
"""
import math

from . import girls, items, title
from .lettering import outline, system_text, wrap
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, RUST, SHADOW, SKIN, STONE, WOOD,
                  Picture, embed, mix)

STEEL = "#8d949b"
STEEL_LIT = "#c4c9ce"
WET = "#5f7480"         # the sheen of standing water
CYAN = "#4f8f96"        # the corridor's creatures
CYAN_DIM = "#2b4b52"
TELEPOD = "#9ff0c0"     # the telepod's light
SAND = "#9a8c70"


def vignette(p, cy=0.5, r=0.78, strength=0.9):
    p.rect(0, 0, p.w, p.h, p.radial([(0.55, NIGHT, 0), (1, NIGHT, strength)], 0.5, cy, r))


def glow(p, x, y, r, colour=LAMP, strength=0.28):
    p.circle(x, y, r, p.radial([(0, colour, strength), (0.5, colour, strength * 0.3), (1, colour, 0)]))


# --- The underground -----------------------------------------------------------

def recess(p, x, y, w, h, arch=False):
    """A soft shadow in the wall where something stands, with no hard edge."""
    shape = (f"M{x} {y + h} V{y + w * 0.3} Q{x + w / 2} {y - w * 0.15} {x + w} {y + w * 0.3} V{y + h} Z" if arch
             else f"M{x} {y} H{x + w} V{y + h} H{x} Z")
    p.path(shape, p.radial([(0, NIGHT, 0.85), (0.7, NIGHT, 0.6), (1, NIGHT, 0)], 0.5, 0.55, 0.6))


def under(title, bulb, floor=800, pipe=560):
    """Wet concrete walls with pipes along the top, a bare bulb at `bulb`
    on its cord, and a floor with standing water that mirrors it."""
    p = Picture(720, 1280, title)
    bx, by = bulb
    p.rect(0, 0, 720, floor, p.linear([(0, mix(NIGHT, STONE, 0.5)), (1, mix(CONCRETE, STONE, 0.5))]))
    for y in range(60, floor, 110):  # the marks of the formwork boards
        p.rect(0, y, 720, 3, NIGHT, opacity=0.3)
    for x, w, l in ((70, 18, 380), (250, 10, 260), (470, 24, 470), (640, 12, 300)):
        p.rect(x, 0, w, l, p.linear([(0, "#1b2226", 0.7), (1, "#1b2226", 0)]))
    # Pipes along the ceiling, brackets and a dripping joint.
    for y, r, c in ((110, 22, mix(RUST, ASH, 0.5)), (170, 14, ASH)):
        p.rect(0, y - r / 2, 720, r, c).rect(0, y - r / 2, 720, r * 0.25, mix(c, BONE, 0.3))
        for x in range(40, 720, 180):
            p.rect(x, y - r / 2 - 4, 12, r + 8, mix(c, NIGHT, 0.4))
    p.rect(pipe, 176, 16, floor - 176, mix(RUST, STONE, 0.4)).rect(pipe, 176, 4, floor - 176, mix(RUST, BONE, 0.2))
    for y in (floor - 250, floor - 120):  # it sweats: drops run down and pool at its foot
        p.path(f"M{pipe + 10} {y} q6 10 0 14 q-6 -4 0 -14 Z", WET, opacity=0.8)
    p.ellipse(pipe + 8, floor + 14, 40, 7, WET, opacity=0.5)
    p.rect(0, floor, 720, 1280 - floor, p.linear([(0, mix(CONCRETE, DUST, 0.1)), (1, mix(STONE, NIGHT, 0.5))]))
    p.rect(0, floor, 720, 6, mix(STONE, NIGHT, 0.3))
    # Water on the floor: dark pools that give back the bulb.
    for cx, cy, rx, ry in ((bx, floor + 170, 230, 40), (140, floor + 330, 150, 26), (560, floor + 400, 190, 34)):
        p.ellipse(cx, cy, rx, ry, mix(NIGHT, WET, 0.3), opacity=0.8)
        p.ellipse(cx + (bx - cx) * 0.2, cy - ry * 0.2, rx * 0.5, ry * 0.35, WET, opacity=0.35)
    p.ellipse(bx, floor + 170, 40, 8, LAMP, opacity=0.3)
    p.line(bx, 0, bx, by - 14, NIGHT, 3)
    glow(p, bx, by, 340, strength=0.22)
    p.rect(bx - 7, by - 18, 14, 10, ASH).circle(bx, by, 11, mix(LAMP, "#ffffff", 0.3))
    vignette(p)
    return p


def bg_hall():
    # The foot of the elevator shaft: the pit sits in its own sprite.
    p = under("underground hall", (360, 240), pipe=620)
    recess(p, 150, 300, 420, 500)
    # The cellar stairs down from the reception come in at the top left.
    p.poly([(0, 400), (130, 400), (140, 800), (0, 800)], mix(STONE, NIGHT, 0.25))  # the stairwell
    for i in range(6):
        p.rect(0, 420 + i * 64, 40 + i * 18, 64, mix(CONCRETE, STONE, 0.2 + i * 0.08))
        p.rect(0, 420 + i * 64, 40 + i * 18, 8, mix(CONCRETE, DUST, 0.4 - i * 0.04))
    p.line(30, 370, 140, 730, STEEL, 5, opacity=0.8)  # the handrail
    p.rect(0, 0, 720, 1280, p.radial([(0.55, NIGHT, 0), (1, NIGHT, 0.6)], 0.5, 0.5, 0.8))
    return p


def bg_wall():
    p = under("underground wall", (560, 260), floor=880, pipe=640)
    recess(p, 50, 290, 460, 600)  # the block wall stands where the way was bricked up
    return p


def bg_panel_room():
    p = under("panel room", (360, 250), pipe=90)
    recess(p, 130, 400, 460, 360)
    for x in (300, 330, 420):  # the panel's cables, up into the dark
        p.path(f"M{x} 440 Q{x + 10} 300 {x + 80} 200", "none", stroke=NIGHT, stroke_width=6, opacity=0.7)
    return p


def bg_grave():
    p = under("under the grave", (200, 230), pipe=660)
    recess(p, 110, 300, 500, 420, arch=True)
    # Roots of the graveyard hang through the cracked ceiling.
    for x, l in ((250, 200), (330, 260), (420, 180), (480, 240)):
        p.path(f"M{x} 180 q-10 {l * 0.4} 6 {l * 0.7} q-8 {l * 0.2} 2 {l * 0.3}", "none", stroke=WOOD,
               stroke_width=4, stroke_linecap="round")
    return p


def bg_stairs():
    p = under("stairs under the grave", (560, 220), pipe=100)
    recess(p, 180, 300, 360, 500)
    return p


def pit():
    """The elevator's pit: the shaft's dark mouth with its rails and buffers."""
    p = Picture(360, 440, "elevator pit")
    p.rect(0, 0, 360, 440, mix(CONCRETE, STONE, 0.5)).rect(0, 0, 360, 14, DUST)
    p.rect(20, 24, 320, 416, p.linear([(0, "#050506"), (1, mix(SHADOW, WET, 0.1))]))
    for x in (60, 300):
        p.rect(x - 5, 24, 10, 416, STEEL).rect(x - 5, 24, 3, 416, STEEL_LIT, opacity=0.6)
    for x in (110, 250):
        p.rect(x - 16, 360, 32, 70, mix(RUST, STONE, 0.3)).rect(x - 20, 352, 40, 12, ASH)
    p.ellipse(180, 420, 150, 16, WET, opacity=0.4)
    p.path("M240 24 q-8 90 10 200", "none", stroke=NIGHT, stroke_width=4, opacity=0.8)
    return p


def blast():
    p = Picture(300, 400, "blast")
    p.circle(150, 200, 150, p.radial([(0, "#fff6dd", 1), (0.35, LAMP, 0.9), (0.7, GLOW, 0.45), (1, GLOW, 0)]))
    for a in range(0, 360, 40):
        r = math.radians(a)
        p.line(150 + 40 * math.cos(r), 200 + 40 * math.sin(r), 150 + 140 * math.cos(r), 200 + 140 * math.sin(r),
               "#fff6dd", 6, opacity=0.6, stroke_linecap="round")
    for x, y, s in ((60, 100, 14), (240, 90, 10), (80, 310, 12), (230, 300, 16), (150, 40, 9)):
        p.rect(x, y, s, s * 0.8, CONCRETE)
    return p


def block_wall():
    p = Picture(400, 560, "block wall")
    p.rect(0, 0, 400, 560, mix(CONCRETE, NIGHT, 0.3))
    for row in range(14):
        off = 0 if row % 2 else -50
        for col in range(5):
            x, y = off + col * 100 + 4, row * 40 + 3
            p.rect(x, y, 92, 34, mix("#6a6459", CONCRETE, 0.25 + 0.15 * ((row * 3 + col) % 3)))
            p.rect(x, y, 92, 4, mix("#6a6459", BONE, 0.25))
    p.rect(0, 0, 400, 560, p.linear([(0, NIGHT, 0), (1, NIGHT, 0.45)], 0, 0, 1, 0))
    p.path("M120 80 l20 60 l-14 50 l30 60", "none", stroke=NIGHT, stroke_width=3)
    return p


def bomb():
    """The plastic bomb pressed on the wall, as the item shows it, its lamp lit."""
    p = Picture(60, 40, "bomb")
    drawing = items.plastic_bomb()
    embed(p, drawing.defs, drawing.body, "translate(4 -6) scale(1.6)")
    glow(p, 30, 15, 14, FRESH, 0.6)
    return p


def passage():
    p = Picture(300, 460, "passage")
    p.rect(0, 0, 300, 460, p.radial([(0, SHADOW), (1, "#040405")], 0.5, 0.6, 0.6))
    p.path("M40 460 L110 150 H190 L260 460 Z", mix(NIGHT, STONE, 0.4))
    p.rect(120, 150, 60, 80, mix(SHADOW, LAMP, 0.06))
    return p


def rubble():
    p = Picture(400, 120, "rubble")
    for x, y, w, h, t in ((0, 70, 120, 50, 0.2), (90, 50, 100, 70, 0.35), (170, 80, 140, 40, 0.1),
                          (280, 40, 90, 80, 0.3), (330, 90, 70, 30, 0.15), (40, 40, 60, 40, 0.4)):
        p.rect(x, y, w, h, mix("#6a6459", NIGHT, t), rx=6).rect(x, y, w, 5, mix("#6a6459", BONE, 0.2), rx=3)
    p.rect(0, 110, 400, 10, NIGHT, opacity=0.5)
    return p


def panel():
    p = Picture(400, 280, "marker panel")
    p.rect(0, 0, 400, 280, p.linear([(0, "#5e656c"), (1, "#343a40")]), rx=10)
    p.rect(0, 0, 400, 8, STEEL_LIT, rx=4).rect(10, 250, 380, 20, NIGHT, opacity=0.4)
    for x, y in ((16, 16), (384, 16), (16, 264), (384, 264)):
        p.circle(x, y, 5, STEEL_LIT)
    p.rect(150, 30, 100, 24, NIGHT, rx=4).rect(158, 36, 84, 12, mix(TELEPOD, NIGHT, 0.6), rx=3)
    for x, mark in ((110, "L"), (290, "R")):  # the dial each socket adds to
        p.path(outline(mark, 22, x, 226, face="sans"), BONE, opacity=0.7)
    return p


def socket():
    p = Picture(80, 80, "socket")
    p.circle(40, 40, 38, ASH).circle(40, 40, 32, NIGHT).circle(40, 40, 28, mix(SHADOW, TELEPOD, 0.12))
    p.path("M16 28 a28 28 0 0 1 30 -14", "none", stroke=STEEL_LIT, stroke_width=3)
    for a in range(0, 360, 90):
        r = math.radians(a + 45)
        p.circle(40 + 35 * math.cos(r), 40 + 35 * math.sin(r), 2.5, STEEL_LIT)
    return p


def marker(number):
    p = Picture(50, 50, f"marker {number}")
    drawing = items.telepod_marker(number)
    embed(p, drawing.defs, drawing.body, f"scale({50 / 32})")
    return p


def cave_in():
    p = Picture(440, 320, "cave-in")
    p.path("M0 320 L30 140 L90 60 L170 30 L260 40 L350 70 L410 150 L440 320 Z", mix("#5e5648", NIGHT, 0.3))
    for x, y, w, h in ((40, 190, 110, 90), (150, 120, 120, 110), (280, 170, 120, 100), (110, 60, 90, 70),
                       (250, 70, 100, 70), (190, 240, 100, 80)):
        p.rect(x, y, w, h, mix("#6d6456", NIGHT, (x % 3) * 0.12), rx=10).rect(x, y, w, 6, mix(SAND, BONE, 0.2), rx=3)
    p.path("M200 30 q10 80 0 130", "none", stroke=NIGHT, stroke_width=4)  # the seam the cutter goes into
    p.path("M180 0 q20 20 40 0 q-10 40 -20 40 q-10 0 -20 -40 Z", SAND, opacity=0.6)
    return p


def stairs(blocked):
    p = Picture(320, 440, "stairs, blocked" if blocked else "stairs up")
    p.rect(0, 0, 320, 440, mix(CONCRETE, NIGHT, 0.4))
    steps = 9
    for i in range(steps):
        y = 440 - (i + 1) * 44
        inset = i * 10
        p.rect(inset, y, 320 - 2 * inset, 44, mix("#5e5a52", NIGHT, 0.55 - i * 0.04))
        p.rect(inset, y, 320 - 2 * inset, 6, mix(DUST, BONE, 0.2 + i * 0.03))
    if blocked:
        p.path("M0 0 H320 V200 L260 230 L200 200 L140 240 L80 210 L0 230 Z", mix("#5e5648", NIGHT, 0.35))
        for x, y in ((40, 160), (120, 190), (200, 150), (260, 180)):
            p.rect(x, y, 60, 40, mix("#6d6456", NIGHT, 0.2), rx=8)
    else:
        p.rect(60, 0, 200, 40, LAMP, opacity=0.35)  # the grave's night sky above
        p.rect(0, 0, 320, 440, p.linear([(0, "#8fa0b8", 0.18), (0.4, "#8fa0b8", 0)]))
    return p


# --- The endless corridor ------------------------------------------------------

def lamp_fitting(p, x, y, scale=1.0):
    """The corridor's one lamp, the same each time it repeats."""
    p.rect(x - 30 * scale, y, 60 * scale, 10 * scale, ASH)
    p.ellipse(x, y + 12 * scale, 22 * scale, 8 * scale, mix(LAMP, "#ffffff", 0.3))


def repeated_door(p, x, y, w, h, opacity=1.0):
    """The corridor's one door, the same each time it repeats."""
    p.rect(x, y, w, h, mix(CONCRETE, STONE, 0.2), opacity=opacity)
    p.rect(x + w * 0.08, y + h * 0.05, w * 0.84, h * 0.95, mix("#52524f", STONE, 0.3), opacity=opacity)
    p.circle(x + w * 0.78, y + h * 0.55, max(1.5, w * 0.05), BONE, opacity=opacity)


def corridor(title, depth, creature=None):
    """A corridor of walls that repeat: the same door on each side and the
    same lamp overhead, again and again, smaller each time, until the dark
    takes them. `depth` is the size of its far end against the near frame."""
    p = Picture(720, 1280, title)
    vx, vy, foot = 360, 560, 1180

    def at(x, y, s):  # a point of the near frame seen `s` as far (1 near, 0 at the vanishing point)
        return vx + (x - vx) * s, vy + (y - vy) * s

    (ex0, ey0), (ex1, ey1) = at(0, 0, depth), at(720, foot, depth)
    p.rect(0, 0, 720, 1280, "#2a2a27")
    p.poly([(0, 0), (720, 0), (ex1, ey0), (ex0, ey0)], mix(STONE, NIGHT, 0.55))
    p.poly([(0, foot), (ex0, ey1), (ex1, ey1), (720, foot), (720, 1280), (0, 1280)],
           p.linear([(0, "#2a2a27"), (1, "#3d3b36")]))
    p.poly([(0, 0), (ex0, ey0), (ex0, ey1), (0, foot)], mix("#3a3b3c", STONE, 0.3))
    p.poly([(720, 0), (ex1, ey0), (ex1, ey1), (720, foot)], mix("#3a3b3c", STONE, 0.45))
    s = 0.82
    while s > depth * 1.3:  # from near to far: the one door on each wall and the one lamp
        s2 = s * 0.8
        fade = 0.3 + 0.7 * s
        for wall_x in (0, 720):
            (xa, ta), (xb, tb) = at(wall_x, 760, s), at(wall_x, 760, s2)
            (_, ba), (_, bb) = at(wall_x, foot, s), at(wall_x, foot, s2)
            p.poly([(xa, ta), (xb, tb), (xb, bb), (xa, ba)], mix("#6a6a66", STONE, 0.3), opacity=fade)
            ia, ib = xa + (xb - xa) * 0.12, xb - (xb - xa) * 0.12
            ita, itb = ta + (tb - ta) * 0.12 + 18 * s, tb - (tb - ta) * 0.12 + 18 * s2
            iba, ibb = ba + (bb - ba) * 0.12, bb - (bb - ba) * 0.12
            p.poly([(ia, ita), (ib, itb), (ib, ibb), (ia, iba)], mix("#4a4a46", STONE, 0.3), opacity=fade)
            p.circle(ib - (ib - ia) * 0.15, (itb + ibb) / 2, max(1.5, 6 * s), BONE, opacity=fade * 0.8)
        lx, ly = at(360, 40, (s + s2) / 2)
        lamp_fitting(p, lx, ly, (s + s2) / 2 * 1.4)
        glow(p, lx, ly + 60 * s, 380 * s, strength=0.14 * fade)
        s *= 0.62
    p.rect(ex0, ey0, ex1 - ex0, ey1 - ey0, "#050506")
    if creature:
        creature(p, vx, ey1)
    vignette(p, 0.45, 0.75, 0.95)
    return p


def half_seen(p, x, floor_y, s=1.0):
    """A creature in the far dark: a hunched teal-grey shape, two pale eyes."""
    p.path(f"M{x - 26 * s} {floor_y} Q{x - 30 * s} {floor_y - 50 * s} {x - 6 * s} {floor_y - 62 * s} "
           f"Q{x + 24 * s} {floor_y - 64 * s} {x + 28 * s} {floor_y} Z", CYAN_DIM, opacity=0.8)
    for e in (-6, 6):
        p.circle(x + e * s, floor_y - 48 * s, 2.2 * s, "#d8f4f0", opacity=0.8)


def bg_corridor():
    """The corridor's end: one wall, two doors (their own sprites) and the
    lamp between them; the side walls repeat the same door into the dark
    behind the player."""
    p = Picture(720, 1280, "endless corridor")
    p.rect(0, 0, 720, 1280, mix(STONE, NIGHT, 0.3))
    p.poly([(0, 0), (720, 0), (670, 250), (50, 250)], mix(STONE, NIGHT, 0.55))
    p.rect(50, 250, 620, 560, p.linear([(0, "#44433f"), (1, "#35342f")]))
    p.poly([(0, 0), (50, 250), (50, 810), (0, 1000)], mix("#3a3b3c", STONE, 0.3))
    p.poly([(720, 0), (670, 250), (670, 810), (720, 1000)], mix("#3a3b3c", STONE, 0.45))
    p.poly([(0, 1000), (720, 1000), (720, 1280), (0, 1280)], "#2a2a27")
    p.poly([(0, 1000), (50, 810), (670, 810), (720, 1000)], p.linear([(0, "#2f2e2a"), (1, "#3d3b36")]))
    for x in range(90, 660, 60):  # the floor's boards run to the wall
        p.line(x, 810, 360 + (x - 360) * 1.25, 1000, NIGHT, 2, opacity=0.35)
    lamp_fitting(p, 360, 262, 1.2)
    glow(p, 360, 320, 420, strength=0.26)
    p.rect(328, 300, 64, 8, NIGHT, opacity=0.35)
    vignette(p, 0.45)
    return p


def door_frame(side):
    """A door's frame and the black behind it. Drawn light: the stage tints
    it down to the corridor's dusk, and both doors are the same."""
    p = Picture(200, 440, f"{side} door")
    p.rect(0, 0, 200, 440, "#d2d0ca").rect(0, 0, 200, 14, "#eeece6")
    p.rect(10, 20, 180, 420, "#050506")
    p.rect(10, 20, 180, 420, p.radial([(0, "#2a3a3e", 0.6), (1, "#2a3a3e", 0)], 0.5, 0.7, 0.6))
    return p


def door_leaf():
    p = Picture(180, 420, "door")
    p.rect(0, 0, 180, 420, p.linear([(0, "#7c7a73"), (1, "#55534d")], 0, 0, 1, 0.4))
    for y in (28, 230):
        p.rect(22, y, 136, 160, "none", stroke=mix("#55534d", NIGHT, 0.35), stroke_width=4, rx=3)
    p.rect(140, 206, 14, 10, STEEL_LIT, rx=3).circle(146, 211, 9, STEEL)
    p.rect(0, 0, 180, 420, "none", stroke=NIGHT, stroke_width=3)
    return p


def cable_term():
    p = Picture(60, 90, "cable terminal")
    p.rect(6, 10, 48, 70, p.linear([(0, "#7a7a62"), (1, "#4d4d3c")]), rx=4).rect(6, 10, 48, 6, "#a5a585", rx=3)
    for y in (30, 46, 62):
        p.rect(14, y, 32, 6, NIGHT, rx=2).circle(22, y + 3, 2, "#c9b23f")
    p.path("M30 80 Q30 90 60 88", "none", stroke=NIGHT, stroke_width=5)
    p.path("M30 10 V0", "none", stroke=NIGHT, stroke_width=5)
    return p


def bg_entrance():
    return corridor("behind the shutter", 0.06, lambda p, x, y: half_seen(p, x + 4, y, 0.5))


def bg_return():
    p = corridor("the way back", 0.1)
    half_seen(p, 300, 760, 1.1)
    p.rect(0, 0, 720, 1280, p.linear([(0, NIGHT, 0), (1, NIGHT, 0.5)], 0, 0, 1, 0))  # it opens to the right
    return p


def bg_landfill():
    """A pit heaped with what the building throws away, one lamp on a cable."""
    p = Picture(720, 1280, "landfill")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#0b0d0f"), (0.5, mix(STONE, "#1f2a2c", 0.5)), (1, "#17191a")]))
    for x, w, h in ((0, 260, 340), (220, 300, 260), (470, 250, 380)):  # the far heaps
        p.path(f"M{x} 760 Q{x + w * 0.3} {760 - h} {x + w * 0.55} {760 - h * 0.9} Q{x + w * 0.8} {760 - h * 0.7} "
               f"{x + w} 760 Z", mix("#2c3330", NIGHT, 0.2))
    p.rect(0, 760, 720, 520, p.linear([(0, "#3a3c36"), (1, "#1d1e1b")]))
    for x, y, w, h, c in ((30, 820, 110, 70, "#4a4a40"), (180, 900, 150, 60, "#3d4036"), (420, 840, 130, 90, "#46473e"),
                          (560, 950, 140, 70, "#3b3c34"), (90, 1060, 170, 80, "#35372f"), (380, 1100, 200, 90, "#3a3b33"),
                          (260, 780, 80, 50, RUST)):
        refuse_bag(p, x, y, w, h, c)
    # A broken chair and a mattress thrown on the heap, a plank leaning.
    p.path("M110 760 h80 v-40 h-70 Z", mix(STEEL, NIGHT, 0.4))
    p.path("M600 780 l60 -120 l14 6 l-60 120 Z", WOOD)
    p.rect(470, 700, 70, 10, WOOD).path("M474 710 l-10 60 M536 710 l8 40 M480 700 l6 -60 h8 l-2 60", "none",
                                        stroke=WOOD, stroke_width=7)
    p.path("M60 980 L260 960 L270 1010 L70 1034 Z", mix("#8a8270", NIGHT, 0.35))
    for x in (110, 160, 210):
        p.circle(x, 994 - (x - 110) * 0.1, 3, NIGHT, opacity=0.5)
    p.ellipse(350, 1200, 200, 30, BLOOD, opacity=0.35)
    p.line(360, 0, 360, 140, NIGHT, 3)
    glow(p, 360, 160, 520, strength=0.3)
    p.rect(344, 132, 32, 14, ASH).circle(360, 156, 14, mix(LAMP, "#ffffff", 0.3))
    vignette(p, 0.5, 0.8)
    return p


def refuse_bag(p, x, y, w, h, c):
    """A tied bag of refuse: a slumped body, its knotted neck, a sheen."""
    p.path(f"M{x} {y + h} Q{x - w * 0.05} {y + h * 0.2} {x + w * 0.45} {y + h * 0.12} "
           f"Q{x + w * 1.05} {y + h * 0.15} {x + w} {y + h} Z", c)
    p.path(f"M{x + w * 0.4} {y + h * 0.16} l{w * 0.04} {-h * 0.28} l{w * 0.08} {h * 0.02} l-{w * 0.02} {h * 0.28} Z",
           mix(c, NIGHT, 0.3))
    p.path(f"M{x + w * 0.2} {y + h * 0.45} Q{x + w * 0.35} {y + h * 0.25} {x + w * 0.6} {y + h * 0.3}", "none",
           stroke=mix(c, BONE, 0.3), stroke_width=4, stroke_linecap="round")


def creature(title, w, h, head_at, legs, hunch):
    """A teal-grey creature of the landfill, crawling on bent limbs: a long
    hunched back, its head hung low at `head_at` (0 left, 1 right), a pale
    gleam of eyes. `hunch` raises the back."""
    p = Picture(w, h, title)
    d = 1 if head_at > 0.5 else -1  # the way it faces
    feet, back = h - 4, h * (0.3 - hunch)
    tail_x, head_x = (w * 0.9, w * 0.14) if d < 0 else (w * 0.1, w * 0.86)
    for i in range(legs):  # knees up above the back line, feet splayed
        fx = w * (0.15 + 0.7 * (i + 0.5) / legs)
        hip = (fx + d * w * 0.05, h * 0.55)
        knee = (fx - d * w * 0.06, back + h * 0.06 + (i % 2) * h * 0.08)
        p.path(f"M{hip[0]} {hip[1]} L{knee[0]} {knee[1]} L{fx + d * w * 0.04} {feet}", "none",
               stroke=CYAN_DIM if i % 2 else mix(CYAN_DIM, CYAN, 0.4), stroke_width=max(3, w * 0.03),
               stroke_linecap="round", stroke_linejoin="round")
    p.path(f"M{tail_x} {h * 0.62} Q{w * 0.5} {back - h * 0.08} {head_x - d * w * 0.08} {h * 0.42} "
           f"Q{head_x} {h * 0.5} {head_x - d * w * 0.06} {h * 0.66} Q{w * 0.5} {h * 0.74} {tail_x} {h * 0.62} Z", CYAN)
    p.path(f"M{tail_x - d * -w * 0.02} {h * 0.58} Q{w * 0.5} {back} {head_x - d * w * 0.12} {h * 0.42}", "none",
           stroke=mix(CYAN, BONE, 0.35), stroke_width=3, stroke_linecap="round")  # the lit ridge of its spine
    hy = h * 0.6
    p.ellipse(head_x, hy, w * 0.1, h * 0.13, mix(CYAN, NIGHT, 0.25))
    for e in (-1, 1):
        p.circle(head_x + d * w * 0.03 + e * w * 0.03, hy - h * 0.02, 2.4, "#e6fbf6")
    p.path(f"M{head_x - w * 0.05} {hy + h * 0.06} q{w * 0.05} {h * 0.05} {w * 0.1} 0", "none", stroke=GORE,
           stroke_width=3)
    return p


def type_z():
    """The one that stands: upright, arms hanging to the ground."""
    p = Picture(110, 130, "creature")
    p.path("M30 128 L38 70 Q30 30 55 18 Q80 30 72 70 L80 128 H66 L58 84 H52 L44 128 Z", CYAN)
    p.path("M34 50 Q14 80 20 120 M76 50 Q96 80 90 120", "none", stroke=CYAN_DIM, stroke_width=7,
           stroke_linecap="round")
    p.circle(55, 22, 14, mix(CYAN, NIGHT, 0.2)).circle(50, 22, 2.6, "#e6fbf6").circle(60, 22, 2.6, "#e6fbf6")
    p.path("M44 34 Q55 44 66 34", "none", stroke=mix(CYAN, BONE, 0.35), stroke_width=3)
    return p


def k16():
    """K16: the big one that holds C.SON; its holding arm is its own sprite."""
    p = Picture(260, 360, "K16")
    p.path("M40 360 L50 220 Q30 120 90 70 Q130 40 180 70 Q240 120 220 220 L230 360 H180 L160 260 H110 L90 360 Z",
           mix(CYAN, STONE, 0.35))
    p.path("M90 80 Q130 55 175 80", "none", stroke=mix(CYAN, BONE, 0.3), stroke_width=6, stroke_linecap="round")
    p.path("M210 150 Q250 230 238 320", "none", stroke=mix(CYAN_DIM, NIGHT, 0.2), stroke_width=20,
           stroke_linecap="round")
    p.ellipse(135, 48, 34, 30, mix(CYAN, NIGHT, 0.25))
    for e in (-12, 0, 12):
        p.circle(135 + e, 44 + abs(e) * 0.2, 3.5, "#e6fbf6")
    p.path("M115 62 Q135 76 155 62", "none", stroke=GORE, stroke_width=4)
    p.path("M80 180 q20 30 0 60", "none", stroke=BLOOD, stroke_width=5, opacity=0.7)
    return p


def k16_arm(holding):
    p = Picture(200, 80, "arm" if holding else "arm, empty")
    col = mix(CYAN, STONE, 0.3)
    if holding:
        # Reaching from its shoulder on the right, clutching her waist.
        p.path("M200 20 Q120 10 60 34 L40 60 L70 62 Q120 44 200 50 Z", col)
        for x in (28, 44, 60):
            p.path(f"M{x + 14} 36 Q{x} 50 {x + 6} 70", "none", stroke=col, stroke_width=9, stroke_linecap="round")
    else:
        # Hanging slack, its fingers open on nothing.
        p.path("M200 18 Q130 20 80 46 L70 70 L92 72 Q130 52 200 48 Z", col)
        for x in (60, 76, 92):
            p.path(f"M{x} 66 l-8 12", "none", stroke=col, stroke_width=7, stroke_linecap="round")
    p.path("M190 24 Q130 20 80 40", "none", stroke=mix(col, BONE, 0.3), stroke_width=3)
    return p


def cson():
    """C.SON held up in K16's arm: her feet off the ground, eyes shut."""
    p = Picture(180, 400, "Cson")
    girls.body(p, 2, 90, 20, 360, awake=False)
    return p


def switch(on):
    p = Picture(60, 100, "light on" if on else "light switch")
    p.rect(4, 4, 52, 92, p.linear([(0, "#8a8a82"), (1, "#5b5b55")]), rx=6).rect(4, 4, 52, 6, BONE, rx=3)
    p.rect(18, 22, 24, 56, NIGHT, rx=4)
    if on:
        p.rect(21, 25, 18, 24, mix(LAMP, "#ffffff", 0.3), rx=3)
        glow(p, 30, 37, 30, LAMP, 0.5)
    else:
        p.rect(21, 51, 18, 24, FRESH, rx=3).rect(23, 53, 14, 4, mix(FRESH, "#ffffff", 0.5), rx=2)
    return p


def bg_booth():
    p = Picture(720, 1280, "booth by the corridor")
    p.rect(0, 0, 720, 820, p.linear([(0, "#101214"), (1, mix(CONCRETE, STONE, 0.4))]))
    for x in range(0, 720, 90):
        p.rect(x, 0, 3, 820, NIGHT, opacity=0.3)
    p.rect(0, 820, 720, 460, p.linear([(0, mix(CONCRETE, DUST, 0.1)), (1, mix(STONE, NIGHT, 0.5))]))
    p.rect(0, 814, 720, 8, mix(DUST, BONE, 0.15))
    recess(p, 380, 320, 320, 510)  # the shutter's opening in the wall
    glow(p, 360, 220, 460, strength=0.24)
    p.line(360, 0, 360, 200, NIGHT, 3)
    p.rect(348, 196, 24, 10, ASH).circle(360, 216, 10, mix(LAMP, "#ffffff", 0.3))
    for x, y, a in ((470, 290, -14), (566, 270, 8), (640, 300, 20)):  # hand prints by the shutter: the clapping
        p.begin(f"rotate({a} {x} {y})")
        p.ellipse(x, y, 13, 16, GORE, opacity=0.55)
        for dx, l in ((-10, 16), (-4, 22), (3, 23), (10, 18)):
            p.rect(x + dx - 2.5, y - 12 - l, 5, l, GORE, rx=2.5, opacity=0.55)
        p.rect(x - 20, y - 6, 12, 5, GORE, rx=2.5, opacity=0.55)
        p.end()
    vignette(p)
    return p


def telepod_booth():
    p = Picture(260, 460, "telepod booth")
    p.path("M0 460 V70 Q130 -10 260 70 V460 Z", p.linear([(0, "#6e767d"), (1, "#3a4046")]))
    p.path("M0 70 Q130 -10 260 70 V84 Q130 6 0 84 Z", STEEL_LIT)
    p.path("M24 440 V96 Q130 30 236 96 V440 Z", mix(SHADOW, "#1e3a30", 0.4))
    p.path("M24 440 V96 Q130 30 236 96 V440 Z", p.radial([(0, TELEPOD, 0.22), (1, TELEPOD, 0)], 0.5, 0.3, 0.6))
    p.circle(130, 50, 12, TELEPOD).circle(126, 46, 4, "#ffffff", opacity=0.7)
    for y in (140, 240, 340):
        p.rect(30, y, 200, 3, TELEPOD, opacity=0.25)
    return p


def shutter_opening():
    """The opening behind the rolling shutter, seen when its slats are up.
    Drawn light: the stage dims it."""
    p = Picture(260, 460, "rolling shutter")
    p.rect(0, 0, 260, 460, "#c8c8c4").rect(0, 0, 260, 50, "#e4e4e0")  # the drum's housing
    p.rect(10, 50, 240, 410, "#050506")
    p.rect(10, 50, 240, 410, p.radial([(0, "#6a7a70", 0.5), (1, "#6a7a70", 0)], 0.5, 0.4, 0.6))
    for x in (10, 242):
        p.rect(x, 50, 8, 410, "#9a9a96")
    return p


def shutter_piece():
    p = Picture(240, 56, "shutter slat")
    p.rect(0, 0, 240, 56, p.linear([(0, "#9a9a9c"), (0.5, "#7a7a7d"), (1, "#5b5b5e")]))
    p.rect(0, 0, 240, 4, "#c4c4c6").rect(0, 50, 240, 6, NIGHT, opacity=0.5)
    p.path("M40 10 q4 20 -2 40", "none", stroke=RUST, stroke_width=4, opacity=0.5)
    return p


# --- The extra library -----------------------------------------------------------

BOOKS = ["#7a3b2a", "#5b4a2c", "#3f4a36", "#6b5838", "#4a3a4e", "#8a6a3a", "#3b4658", "#6a2e2e"]
SHELF_AT = [(210, 410), (510, 410), (210, 630), (510, 630)]  # C, D, E, F in the bg's pixels


def book_row(p, x, y, w, h, seed, dust=False):
    """A row of spines on a board at y (their feet), filling w from x."""
    i = seed
    while x < w - 6:
        bw = 10 + (i * 7) % 13
        bh = h * (0.7 + ((i * 5) % 4) * 0.09)
        tilt = (i % 9 == 4)
        c = BOOKS[i % len(BOOKS)]
        if tilt:
            p.begin(f"rotate(-12 {x} {y})")
        p.rect(x, y - bh, bw, bh, c).rect(x, y - bh, 2, bh, mix(c, LAMP, 0.35))
        p.rect(x + 2, y - bh * 0.75, bw - 4, 3, GLOW, opacity=0.6)
        if tilt:
            p.end()
        x += bw + 1 + (4 if tilt else 0)
        i += 1
    if dust:
        p.rect(0, y - h - 4, w, 3, BONE, opacity=0.15)


def bg_library():
    p = Picture(720, 1280, "extra library")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#1c1511"), (0.6, "#3b2c20"), (1, "#241a13")]))
    # Shelves to the ceiling at both sides, filled and dusty.
    for x0, x1 in ((0, 70), (650, 720)):
        p.rect(x0, 0, x1 - x0, 900, mix(WOOD, NIGHT, 0.45))
        for y in range(90, 900, 110):
            p.rect(x0, y, x1 - x0, 10, mix(WOOD, NIGHT, 0.2))
    # The great case in the middle: four alcoves where the extra shelves stand.
    p.rect(50, 260, 620, 520, mix(WOOD, NIGHT, 0.25)).rect(40, 246, 640, 22, mix(WOOD, LAMP, 0.25))
    for cx, cy in SHELF_AT:
        p.rect(cx - 140, cy - 100, 280, 200, mix(NIGHT, WOOD, 0.2))
        p.rect(cx - 140, cy + 92, 280, 8, mix(WOOD, NIGHT, 0.1))
    p.rect(0, 860, 720, 420, p.linear([(0, "#4a3626"), (1, "#20160f")]))  # the floorboards
    for y in (900, 960, 1040, 1140, 1260):
        p.rect(0, y, 720, 2, NIGHT, opacity=0.4)
    p.ellipse(360, 1010, 230, 60, mix(RUST, WOOD, 0.5), opacity=0.8).ellipse(360, 1010, 190, 44, "none",
                                                                              stroke=GLOW, stroke_width=3,
                                                                              opacity=0.5)
    # A lamp on a chain over the great case; dust hangs in its light.
    p.line(360, 0, 360, 150, NIGHT, 3)
    p.path("M330 150 h60 l-12 30 h-36 Z", mix(RUST, GLOW, 0.3)).ellipse(360, 182, 16, 6, LAMP)
    p.path("M330 186 L150 900 H570 L390 186 Z", p.linear([(0, LAMP, 0.18), (1, LAMP, 0)]))
    glow(p, 360, 240, 480, strength=0.3)
    for x, y in ((300, 320), (420, 380), (350, 520), (260, 600), (460, 660), (390, 760), (320, 450)):
        p.circle(x, y, 2.2, BONE, opacity=0.5)
    vignette(p, 0.45, 0.8, 0.85)
    return p


def shelf(letter, index, sold):
    p = Picture(280, 200, f"shelf {letter}{', empty' if sold else ''}")
    p.rect(0, 0, 280, 200, mix(WOOD, NIGHT, 0.1)).rect(0, 0, 280, 10, mix(WOOD, LAMP, 0.3))
    p.rect(12, 14, 256, 180, mix(NIGHT, WOOD, 0.3))
    for y in (100, 186):
        p.rect(8, y, 264, 10, mix(WOOD, LAMP, 0.15))
    if sold:
        for y in (100, 186):  # clean patches in the dust where the books stood
            p.rect(24, y - 3, 210, 3, mix(WOOD, NIGHT, 0.5))
            p.rect(14, y - 3, 252, 1.5, BONE, opacity=0.2)
        p.begin("rotate(-76 210 186)")
        p.rect(210, 172, 70, 14, BOOKS[index * 2 % len(BOOKS)])
        p.end()
    else:
        book_row(p, 16, 100, 264, 76, index * 3)
        book_row(p, 16, 186, 264, 74, index * 3 + 5)
    p.rect(120, 2, 40, 14, mix(GLOW, WOOD, 0.3), rx=2)  # the shelf's brass label plate
    p.path(outline(letter, 11, 140, 13.5, face="serif"), NIGHT)
    return p


def cat():
    """The library's cat: black, loafed on the boards, its tail curled
    round, lamp-coloured eyes."""
    p = Picture(140, 100, "cat")
    p.ellipse(70, 94, 60, 6, NIGHT, opacity=0.5)
    p.path("M118 92 Q140 70 122 48 Q116 42 112 50 Q126 66 108 88 Z", "#16130f")  # the tail
    p.path("M20 94 Q14 54 46 46 Q80 38 108 58 Q124 74 116 94 Z", "#1e1a16")
    p.path("M46 48 Q70 40 98 54", "none", stroke=mix("#1e1a16", LAMP, 0.25), stroke_width=3)
    p.circle(40, 46, 22, "#221d18")
    p.poly([(22, 38), (24, 14), (38, 28)], "#221d18").poly([(44, 26), (58, 14), (58, 40)], "#221d18")
    p.poly([(26, 33), (27, 20), (34, 28)], mix(SKIN, BLOOD, 0.3), opacity=0.6)
    for x in (32, 48):
        p.ellipse(x, 46, 4, 3.2, LAMP).ellipse(x, 46, 1.2, 3, NIGHT)
    p.path("M38 54 l2 2 l2 -2", "none", stroke=mix(SKIN, BLOOD, 0.3), stroke_width=1.2)
    return p


def return_mark():
    """The way back to the freezer room: a light chevron down, like the ways
    out, on a worn mat."""
    p = Picture(160, 160, "return")
    p.ellipse(80, 96, 76, 48, mix(WOOD, NIGHT, 0.3)).ellipse(80, 96, 66, 40, "none", stroke=GLOW, stroke_width=2,
                                                          opacity=0.4)
    p.circle(80, 80, 70, p.radial([(0, LAMP, 0.3), (1, LAMP, 0)]))
    shape = [(46, 58), (80, 90), (114, 58), (80, 74)]
    p.poly([(x + 3, y + 4) for x, y in shape], NIGHT, opacity=0.6).poly(shape, BONE)
    p.poly([(x, y + 34) for x, y in shape], BONE, opacity=0.6)
    return p


# --- Shared by every area: the elevator, the telepod, the lock bar, tools -----------

def ev_car():
    p = Picture(260, 300, "elevator car")
    p.rect(0, 0, 260, 300, p.linear([(0, "#5c5650"), (1, "#3b3733")]))
    for x in (70, 130, 190):
        p.rect(x, 20, 2, 250, NIGHT, opacity=0.35)
    p.rect(0, 0, 260, 18, ASH).ellipse(130, 18, 60, 8, mix(LAMP, "#ffffff", 0.3))
    p.rect(0, 0, 260, 300, p.radial([(0, LAMP, 0.3), (1, LAMP, 0)], 0.5, 0.1, 0.7))
    p.rect(10, 160, 240, 8, STEEL, rx=4).rect(10, 160, 240, 2.5, STEEL_LIT, rx=1)  # the hand rail
    p.rect(184, 90, 44, 110, mix(STEEL, NIGHT, 0.4), rx=4)  # the button panel behind the buttons
    p.rect(0, 270, 260, 30, p.linear([(0, "#2b2825"), (1, "#1b1917")]))
    p.path("M30 270 q20 12 60 6 q-20 14 -60 8 Z", GORE, opacity=0.5)
    return p


def ev_button(floor):
    p = Picture(36, 28, f"{floor}F")
    p.rect(1, 1, 34, 26, mix(GLOW, WOOD, 0.25), rx=5).rect(3, 3, 30, 22, mix(LAMP, GLOW, 0.4), rx=4)
    p.rect(3, 3, 30, 5, mix(LAMP, "#ffffff", 0.4), rx=3)
    p.path(outline(f"{floor}F", 14, 18, 19.5, face="sans"), NIGHT)
    return p


def ev_indicator():
    p = Picture(100, 28, "floor indicator")
    p.rect(0, 0, 100, 28, ASH, rx=6).rect(4, 4, 92, 20, "#0b0d0b", rx=4)
    p.rect(4, 4, 92, 6, "#ffffff", opacity=0.06, rx=3)
    return p


def ev_arrow(up):
    p = Picture(28, 24, "up" if up else "down")
    tri = [(14, 3), (25, 21), (3, 21)] if up else [(3, 3), (25, 3), (14, 21)]
    glow(p, 14, 12, 14, "#60d060", 0.5)
    p.poly(tri, "#7cf07c")
    return p


def ev_error():
    """The indicator gone wrong: three red bars and a blinking cross, no words."""
    p = Picture(80, 24, "error")
    glow(p, 40, 12, 40, FRESH, 0.4)
    for x in (6, 20, 54, 68):
        p.rect(x, 10, 8, 4, "#ff5a5a", rx=1)
    p.path("M32 4 L48 20 M48 4 L32 20", "none", stroke="#ff5a5a", stroke_width=4, stroke_linecap="round")
    return p


def ev_shutter():
    """The folding shutter's tracks; drawn clear by the stage, the leaves show."""
    p = Picture(260, 300, "shutter tracks")
    p.rect(0, 0, 260, 10, STEEL).rect(0, 290, 260, 10, STEEL)
    return p


def ev_leaf(blood):
    p = Picture(65, 300, "shutter leaf, blood" if blood else "shutter leaf")
    for x in (3, 59):
        p.rect(x, 0, 5, 300, STEEL_LIT)
    for y in range(0, 300, 40):  # the folding lattice
        p.line(5, y, 60, y + 40, STEEL, 4).line(60, y, 5, y + 40, STEEL, 4)
    if blood:
        p.path("M10 60 q20 -10 40 6 q6 40 -6 90 q-4 -30 -14 -10 q-2 40 -8 60 q-4 -40 -12 -40 Z", BLOOD, opacity=0.9)
        p.path("M28 140 q3 60 0 120", "none", stroke=GORE, stroke_width=4)
    return p


def ev_wall(top):
    """The hall's wall above the doorway (with the indicator's plate) or
    the floor before it, solid where the car passes behind, its sides
    fading into the hall's own picture."""
    h = 422 if top else 558
    p = Picture(300, h, "elevator wall top" if top else "elevator wall bottom")
    if top:
        p.rect(0, 0, 300, h, p.linear([(0, mix(STONE, NIGHT, 0.4)), (1, mix(CONCRETE, STONE, 0.3))]))
        p.rect(10, h - 26, 280, 26, STEEL).rect(10, h - 26, 280, 5, STEEL_LIT)  # the lintel
        p.rect(90, 166, 120, 44, mix(STEEL, NIGHT, 0.5), rx=6)  # under the indicator
    else:
        p.rect(0, 0, 300, h, p.linear([(0, mix(CONCRETE, DUST, 0.1)), (0.6, mix(STONE, NIGHT, 0.3)),
                                       (1, mix(STONE, NIGHT, 0.5), 0)]))
        p.rect(10, 0, 280, 16, STEEL).rect(10, 0, 280, 4, STEEL_LIT)  # the sill
        for x in (40, 100, 160, 220):
            p.rect(x, 4, 24, 6, NIGHT, opacity=0.4)
    for x in (0, 280):  # the sides sink into the hall
        p.rect(x, 0, 20, h, p.linear([(0, NIGHT, 0.5 if x else 0), (1, NIGHT, 0 if x else 0.5)], 0, 0, 1, 0))
    return p


def ev_yagami():
    """Yagami on the car's roof, alive: she waves to be let down."""
    p = Picture(80, 120, "Yagami")
    girls.body(p, 5, 40, 4, 112)
    p.path("M49 26 L64 6", "none", stroke=SKIN, stroke_width=4.5, stroke_linecap="round")
    return p


def ev_yagami_body():
    p = Picture(120, 40, "remains")
    p.ellipse(60, 28, 58, 12, BLOOD).ellipse(50, 28, 32, 7, GORE)
    p.path("M20 24 Q40 12 80 16 L100 22 Q70 30 24 30 Z", mix(girls.colour(5), STONE, 0.5))
    p.circle(96, 18, 8, mix(SKIN, STONE, 0.45)).circle(96, 12, 6, girls.HAIR[5][0])
    return p


def lying(drawing, w, h, angle, sx, sy, title):
    """An item's slot drawing laid on the ground: turned, then flattened as a
    thing seen lying on the floor is."""
    p = Picture(w, h, title)
    p.ellipse(w / 2, h * 0.62, w * 0.46, h * 0.3, NIGHT, opacity=0.45)
    embed(p, drawing.defs, drawing.body,
          f"translate({w / 2} {h / 2}) scale({sx} {sy}) rotate({angle}) translate(-16 -16)")
    return p


def lockbar():
    p = Picture(260, 32, "lock bar")
    p.rect(0, 8, 260, 18, p.linear([(0, STEEL_LIT), (1, "#5f666d")]), rx=4).rect(0, 8, 260, 4, "#e4e8ec", rx=2)
    for x in (0, 236):
        p.rect(x, 0, 24, 32, mix(STEEL, NIGHT, 0.35), rx=3).circle(x + 12, 16, 4, STEEL_LIT)
    p.path("M90 12 q10 6 30 2 q-10 10 -30 6 Z", RUST, opacity=0.7)
    return p


def telepod_gate():
    """The gate that closes the booth before it sends: glass in a steel frame."""
    p = Picture(260, 420, "telepod gate")
    p.rect(10, 0, 240, 420, mix(STEEL, NIGHT, 0.2), rx=12).rect(24, 14, 212, 392, "#a9d6e0", opacity=0.35, rx=8)
    p.rect(126, 14, 8, 392, STEEL_LIT)
    p.path("M44 40 q-8 160 0 340", "none", stroke="#ffffff", stroke_width=6, opacity=0.35)
    p.rect(10, 0, 240, 10, STEEL_LIT, rx=5)
    return p


def telepod_aura():
    p = Picture(340, 520, "telepod aura")
    p.ellipse(170, 260, 170, 260, p.radial([(0, "#ffffff", 0.8), (0.3, TELEPOD, 0.6), (1, TELEPOD, 0)]))
    return p


def telepod_step():
    p = Picture(200, 60, "telepod step")
    p.ellipse(100, 34, 98, 24, mix(STEEL, NIGHT, 0.4)).ellipse(100, 28, 92, 20, STEEL)
    p.ellipse(100, 26, 70, 13, "none", stroke=TELEPOD, stroke_width=5).ellipse(100, 26, 70, 13, "none",
                                                                              stroke="#ffffff", stroke_width=1.5)
    glow(p, 100, 26, 60, TELEPOD, 0.4)
    return p


def telepod_warp():
    p = Picture(300, 480, "warp")
    p.rect(90, 0, 120, 480, p.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.9), (1, "#ffffff", 0)], 0, 0, 1, 0))
    for y in (60, 160, 260, 360, 440):
        p.ellipse(150, y, 130, 22, "none", stroke=TELEPOD, stroke_width=5, opacity=0.8)
    p.ellipse(150, 240, 150, 240, p.radial([(0, "#ffffff", 0.6), (1, TELEPOD, 0)]))
    return p


# --- The house ads ----------------------------------------------------------------------

LANGS = ("en", "ja")


def lines(p, text, x, y, size, max_width, colour=BONE, gap=1.45):
    rows = [row for part in text.split("\n") for row in wrap(part, size, max_width)]
    for i, row in enumerate(rows):
        p.path(outline(row, size, x, y + i * size * gap, max_width=max_width), colour)


def building(p, x, y, w, window=True):
    """The house's silhouette as the title shows it, one window lit."""
    k = w / 540
    p.begin(f"translate({x} {y}) scale({k})")
    p.rect(0, 130, 540, 290, SHADOW).rect(-50, 0, 130, 420, SHADOW).poly([(-60, 0), (15, -90), (90, 0)], SHADOW)
    p.rect(460, -30, 130, 450, SHADOW).poly([(450, -30), (525, -130), (600, -30)], SHADOW)
    for row in range(3):
        for col in range(8):
            lit = window and (row, col) == (1, 5)
            p.rect(30 + col * 62, 170 + row * 80, 30, 46, LAMP if lit else NIGHT)
    if window:
        p.circle(355, 273, 90, p.radial([(0, LAMP, 0.3), (1, LAMP, 0)]))
    p.end()


def house_ad(kind, lang):
    """A full-screen house ad, 180 x 320 HUD units: the logo, the house at
    night, the pitch; the top right corner is the close control's."""
    p = Picture(180, 320, f"house ad, {kind} ({lang})")
    p.rect(0, 0, 180, 320, p.linear([(0, "#07080a"), (0.6, mix(STONE, "#2a2230", 0.4)), (1, NIGHT)]))
    p.path(outline(system_text("house_ad_badge", lang), 6.5, 10, 17, anchor="start", spacing=0.8), DUST)
    logo = title.logo(lang)
    embed(p, logo.defs, logo.body, "translate(15 52) scale(1)")
    if kind == "interstitial":
        building(p, 38, 160, 104)
        for i in range(8):  # the eight girls in the yard, in their colours
            girls.body(p, i, 27 + i * 18, 222, 28)
    else:
        # The gray door ajar, light beyond it: the building kept your place.
        p.rect(60, 132, 60, 104, mix(CONCRETE, STONE, 0.3)).rect(64, 136, 52, 100, LAMP, opacity=0.85)
        p.circle(90, 190, 60, p.radial([(0, LAMP, 0.3), (1, LAMP, 0)]))
        p.poly([(64, 136), (100, 144), (100, 232), (64, 236)], "#8a8f97")
        p.rect(92, 186, 4, 10, STEEL_LIT)
    lines(p, system_text(f"house_ad_{kind}", lang), 90, 262, 8 if lang == "en" else 7.5, 160)
    vignette(p, 0.45, 0.8, 0.8)
    return p


def house_banner(lang):
    """The banner strip, 180 x 28: the logo small, the tagline beside it."""
    p = Picture(180, 28, f"house banner ({lang})")
    p.rect(0, 0, 180, 28, p.linear([(0, "#1c1714"), (1, "#100d0b")])).rect(0, 0, 180, 1.2, BLOOD)
    logo = title.logo(lang)
    embed(p, logo.defs, logo.body, "translate(4 3) scale(0.45)")
    p.path(outline(system_text("house_ad_banner", lang), 8, 130, 18, max_width=88), BONE)
    return p


def house_close():
    """The plate of a full-screen ad's close control; its countdown and its
    cross are the panel's live text over it."""
    p = Picture(40, 40, "house ad close")
    p.circle(20, 21, 18, NIGHT, opacity=0.6)
    p.circle(20, 20, 17, p.linear([(0, mix(ASH, STONE, 0.3)), (1, SHADOW)]))
    p.path("M7 14 A15 15 0 0 1 27 5.5", "none", stroke=mix(DUST, BONE, 0.4), stroke_width=1.6)
    p.circle(20, 20, 17, "none", stroke=mix(BLOOD, NIGHT, 0.2), stroke_width=1.2)
    return p


def house_ads():
    out = {}
    for lang in LANGS:
        out[f"{lang}/house_ad_close"] = house_close()
        out[f"{lang}/house_ad_interstitial"] = house_ad("interstitial", lang)
        out[f"{lang}/house_ad_app_open"] = house_ad("app_open", lang)
        out[f"{lang}/house_ad_banner"] = house_banner(lang)
    return out


def pictures():
    b1, mugen, lib, common = "stage/b1/", "stage/mugen/", "stage/library/", "stage/common/"
    out = {
        b1 + "bg_048": bg_hall(), b1 + "bg_049": bg_wall(), b1 + "bg_050": bg_panel_room(),
        b1 + "bg_051": bg_grave(), b1 + "bg_052": bg_stairs(), b1 + "pit_048": pit(),
        b1 + "blast_efx_048": blast(), b1 + "block_wall_049": block_wall(), b1 + "bomb_049": bomb(),
        b1 + "passage_049": passage(), b1 + "rubble_049": rubble(), b1 + "panel_050": panel(),
        b1 + "socket_050": socket(), b1 + "item_telepod_marker_1": marker(1),
        b1 + "item_telepod_marker_3": marker(3), b1 + "cave_in_051": cave_in(),
        b1 + "stairs_052": stairs(False), b1 + "stairs_blocked_052": stairs(True),
        mugen + "bg_070": bg_corridor(), mugen + "bg_071": bg_landfill(), mugen + "bg_072": bg_entrance(),
        mugen + "bg_073": bg_booth(), mugen + "bg_074": bg_return(), mugen + "cable_term_070": cable_term(),
        mugen + "door_l_070": door_frame("left"), mugen + "door_r_070": door_frame("right"),
        mugen + "door_leaf_070": door_leaf(), mugen + "cson_071": cson(), mugen + "k16_071": k16(),
        mugen + "k16_arm_071": k16_arm(True), mugen + "k16_arm_free_071": k16_arm(False),
        mugen + "type_a_071": creature("creature", 120, 90, 0.0, 4, 0.0),
        mugen + "type_f_071": creature("creature", 130, 100, 1.0, 6, 0.1),
        mugen + "type_c_071": creature("creature", 140, 120, 0.5, 3, 0.2), mugen + "type_z_071": type_z(),
        mugen + "switch_071": switch(False), mugen + "switch_off_071": switch(False),
        mugen + "switch_on_071": switch(True), mugen + "telepod_booth_073": telepod_booth(),
        mugen + "shutter_073": shutter_opening(), mugen + "shutter_piece_073": shutter_piece(),
        lib + "bg_007": bg_library(), lib + "cat_007": cat(), lib + "return_007": return_mark(),
        common + "ev_car": ev_car(), common + "ev_indicator": ev_indicator(),
        common + "ev_indicator_up": ev_arrow(True), common + "ev_indicator_down": ev_arrow(False),
        common + "ev_indicator_error": ev_error(), common + "ev_shutter": ev_shutter(),
        common + "ev_shutter_leaf": ev_leaf(False), common + "ev_shutter_leaf_blood": ev_leaf(True),
        common + "ev_wall_top": ev_wall(True), common + "ev_wall_bottom": ev_wall(False),
        common + "ev_yagami": ev_yagami(), common + "ev_yagami_body": ev_yagami_body(),
        common + "item_bolt_cutter": lying(items.bolt_cutter(), 120, 50, 40, 3.3, 2.4, "bolt cutter"),
        common + "item_rib_spreader": lying(items.rib_spreader(), 72, 28, 0, 2.3, 0.95, "rib spreader"),
        common + "lockbar": lockbar(), common + "telepod_gate": telepod_gate(),
        common + "telepod_aura": telepod_aura(), common + "telepod_step": telepod_step(),
        common + "telepod_warp_efx": telepod_warp(),
    }
    for i, letter in enumerate("cdef"):
        out[f"{lib}shelf_{letter}_007"] = shelf(letter.upper(), i, False)
        out[f"{lib}shelf_{letter}_sold_007"] = shelf(letter.upper(), i, True)
    for n in range(1, 5):
        out[f"{common}ev_button_{n}"] = ev_button(n)
    out.update(house_ads())
    return out
