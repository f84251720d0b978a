"""The building's second and third floors, at 2 pixels per stage unit: the
classrooms and rooms of a school gone to rot. On the second floor each room
has its one hanging lamp over green-grey plaster and worn boards; the third
floor is darker and bluer, lit by bare bulbs, and has bled more (the
buzz-saw room, the hall under it, the ledge outside at night lit only by
Cson's window). Tap targets stand out by light and silhouette."""
import math

from . import girls, items
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, RUST, SHADOW, SKIN, STONE,
                  WOOD, Picture, mix)

STEEL = "#8d949b"
STEEL_LIT = "#c4c9ce"
ROPE = "#b8915a"
BRASS = "#a8874a"
WALL_2F = mix(CONCRETE, "#46503f", 0.55)
WALL_3F = mix(STONE, "#3b3446", 0.6)
FLOOR_2F = mix(WOOD, STONE, 0.35)
FLOOR_3F = mix(STONE, "#2a2430", 0.5)
RSON = 1
CSON = 2
OMIYO = 6


def at(x, y):
    """The picture pixel of stage point (x, y): the stage is 360 x 640
    units around its middle, y up, at 2 pixels per unit."""
    return 360 + 2 * x, 640 - 2 * y


# -- the rooms' ground ------------------------------------------------------


def room(title, wall, floor, floor_y=760, wainscot=True):
    """Plaster wall over a dado, the skirting, a floor going off to the
    back, the ceiling's cornice. Light and vignette come after the room's
    own furniture (lamp(), finish())."""
    p = Picture(720, 1280, title)
    p.rect(0, 0, 720, floor_y, p.linear([(0, mix(wall, NIGHT, 0.7)), (1, wall)]))
    p.rect(0, 0, 720, 46, mix(wall, NIGHT, 0.75)).rect(0, 46, 720, 6, mix(wall, DUST, 0.25))
    if wainscot:
        p.rect(0, floor_y - 190, 720, 190, mix(wall, WOOD, 0.45))
        p.rect(0, floor_y - 196, 720, 8, mix(WOOD, BONE, 0.2))
        for x in range(30, 720, 120):
            p.rect(x, floor_y - 170, 90, 140, "none", stroke=mix(wall, NIGHT, 0.5), stroke_width=3)
    p.rect(0, floor_y, 720, 1280 - floor_y, p.linear([(0, floor), (1, mix(floor, NIGHT, 0.7))]))
    p.rect(0, floor_y - 14, 720, 14, mix(wall, NIGHT, 0.55))
    for i in range(-6, 7):
        p.line(360 + i * 70, floor_y, 360 + i * 200, 1280, NIGHT, 3, opacity=0.35)
    for y in (floor_y + 90, floor_y + 230, floor_y + 420):
        p.line(0, y, 720, y, NIGHT, 2, opacity=0.2)
    return p


def damp(p, x, y, w, h):
    """A stain of damp running down the plaster."""
    p.path(f"M{x} {y} q{w * 0.2} {h * 0.6} {w * 0.05} {h} q{w * 0.4} {-h * 0.2} {w * 0.5} {-h * 0.5} "
           f"q{w * 0.3} {h * 0.2} {w * 0.45} {-h * 0.5} Z", NIGHT, opacity=0.25)


def crack(p, d):
    p.path(d, "none", stroke=mix(NIGHT, STONE, 0.3), stroke_width=2.5, opacity=0.8)


def lamp(p, x, y, reach=460, strength=0.3, bulb=False, cord_from=46):
    """The room's one light: a shaded lamp (or a bare bulb) hanging at (x, y)
    on its cord, and its warm glow over the ground."""
    p.circle(x, y + 40, reach, p.radial([(0, LAMP, strength), (0.45, LAMP, strength * 0.3), (1, LAMP, 0)]))
    p.line(x, cord_from, x, y, NIGHT, 3)
    if bulb:
        p.rect(x - 8, y - 4, 16, 14, ASH).circle(x, y + 22, 13, mix(LAMP, "#ffffff", 0.35))
    else:
        p.poly([(x - 14, y), (x + 14, y), (x + 40, y + 34), (x - 40, y + 34)], mix(STONE, NIGHT, 0.2))
        p.ellipse(x, y + 34, 40, 7, mix(LAMP, "#ffffff", 0.3))
    return p


def finish(p, cx=0.5, cy=0.5):
    """The edges of the picture sink into night."""
    p.rect(0, 0, 720, 1280, p.radial([(0.5, NIGHT, 0), (1, NIGHT, 0.9)], cx, cy, 0.78))
    return p


def pool(p, cx, cy, rx, ry, dark=False):
    """A pool of blood on the floor: dark at its middle, a wet lit rim."""
    p.ellipse(cx, cy, rx, ry, GORE if dark else BLOOD, opacity=0.9)
    p.ellipse(cx - rx * 0.15, cy + ry * 0.1, rx * 0.6, ry * 0.55, GORE)
    p.ellipse(cx - rx * 0.4, cy - ry * 0.35, rx * 0.18, ry * 0.12, FRESH, opacity=0.5)


def splatter(p, x, y, size):
    """Blood thrown against a wall: a splash, droplets round it, runs
    dripping down from it."""
    p.ellipse(x, y, 26 * size, 18 * size, BLOOD, opacity=0.75)
    for i in range(7):
        a = i * 0.9
        r = (34 + (i * 13) % 20) * size
        p.circle(x + r * math.cos(a), y + r * math.sin(a) * 0.7, (3 + i % 3) * size, BLOOD, opacity=0.75)
    for i, h in enumerate((90, 150, 60)):
        dx = (i - 1) * 14 * size
        p.path(f"M{x + dx - 3 * size} {y} V{y + h * size} a{3 * size} {3 * size} 0 0 0 {6 * size} 0 V{y} Z", BLOOD,
               opacity=0.7)


def stair_flight(p, x0, y0, x1, y1, steps, colour):
    """Steps from (x0, y0) on the floor rising to (x1, y1), seen from the
    side: a tread and a riser each."""
    for i in range(steps):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        w = (x1 - x0) / steps
        h = (y0 - y1) / steps
        p.rect(min(x, x + w), y - h, abs(w) + 1, y0 - y + h, mix(colour, NIGHT, 0.15 + 0.25 * t))
        p.rect(min(x, x + w), y - h, abs(w) + 1, 4, mix(colour, BONE, 0.25))


# -- second floor -----------------------------------------------------------


def bg_005():
    p = room("second-floor elevator hall", WALL_2F, FLOOR_2F, 720)
    # The staircase: up to the third floor on the left, down on the right.
    stair_flight(p, 40, 720, 210, 420, 8, mix(WOOD, STONE, 0.3))
    p.line(30, 640, 210, 340, mix(WOOD, BONE, 0.2), 8)
    for x in range(50, 200, 36):
        p.line(x, 640 - (x - 30) * 300 / 180, x, 720 - (x - 40) * 300 / 170, WOOD, 4)
    p.rect(510, 720, 210, 80, NIGHT, opacity=0.7)
    p.rect(520, 600, 8, 120, WOOD).rect(510, 596, 210, 10, mix(WOOD, BONE, 0.2))
    for x in range(560, 720, 40):
        p.rect(x, 606, 5, 114, WOOD)
    lamp(p, 130, 250)
    damp(p, 600, 52, 90, 300)
    # A girl's shoe, kicked off by the shaft.
    p.path("M560 1010 q20 -14 46 -6 q8 6 0 12 h-46 Z", mix(girls.colour(5), STONE, 0.4))
    return finish(p)


def bg_006():
    p = Picture(720, 1280, "gallery")
    # The far wall of the two-storey hall across the void, tall dark windows.
    p.rect(0, 0, 720, 1280, p.linear([(0, mix(WALL_2F, NIGHT, 0.75)), (0.7, mix(WALL_2F, NIGHT, 0.3)),
                                      (1, NIGHT)]))
    p.rect(0, 0, 720, 60, mix(WALL_2F, NIGHT, 0.8)).rect(0, 60, 720, 8, mix(WALL_2F, DUST, 0.2))
    for x in (60, 500):
        p.rect(x, 200, 160, 420, mix(NIGHT, "#1d2a3a", 0.4), rx=70)
        p.rect(x + 76, 200, 8, 420, mix(WALL_2F, NIGHT, 0.4)).rect(x, 400, 160, 8, mix(WALL_2F, NIGHT, 0.4))
    # The ceiling rose the chandelier's chain hangs from.
    p.ellipse(360, 272, 46, 12, mix(WALL_2F, BONE, 0.25)).ellipse(360, 268, 30, 8, mix(WALL_2F, BONE, 0.45))
    # The reception's floor far below, beyond the railing.
    p.rect(0, 760, 720, 120, mix(NIGHT, FLOOR_2F, 0.25))
    # The gallery's own boards in front.
    p.rect(0, 880, 720, 400, p.linear([(0, FLOOR_2F), (1, mix(FLOOR_2F, NIGHT, 0.7))]))
    for i in range(-5, 6):
        p.line(360 + i * 80, 880, 360 + i * 190, 1280, NIGHT, 3, opacity=0.35)
    p.circle(600, 300, 380, p.radial([(0, LAMP, 0.3), (0.45, LAMP, 0.08), (1, LAMP, 0)]))
    # The one light: a sconce between the windows.
    p.rect(588, 300, 24, 40, BRASS, rx=4).circle(600, 290, 16, mix(LAMP, "#ffffff", 0.35))
    return finish(p)


def chandelier():
    p = Picture(280, 220, "chandelier")
    p.rect(134, 0, 12, 40, BRASS).circle(140, 44, 12, BRASS)
    p.path("M140 56 L140 150", "none", stroke=BRASS, stroke_width=10)
    # Two tiers of curled arms, each with a candle bulb.
    for y, span in ((100, 120), (140, 80)):
        p.path(f"M{140 - span} {y - 20} Q{140 - span} {y + 20} 140 {y + 14} Q{140 + span} {y + 20} "
               f"{140 + span} {y - 20}", "none", stroke=BRASS, stroke_width=7)
        for s in (-1, -0.5, 0.5, 1):
            bx = 140 + s * span
            by = y - 20 + (0 if abs(s) == 1 else 22)
            p.rect(bx - 8, by - 4, 16, 8, mix(BRASS, NIGHT, 0.3))
            p.rect(bx - 4, by - 20, 8, 16, BONE).ellipse(bx, by - 24, 4, 6, mix(BONE, LAMP, 0.4))
    # Crystal drops.
    for i in range(9):
        x = 40 + i * 25
        y = 176 + (8 if i % 2 else 0) - abs(i - 4) * 6
        p.poly([(x, y - 10), (x + 6, y), (x, y + 14), (x - 6, y)], "#cfe0e6", opacity=0.75)
    p.circle(140, 168, 12, BRASS).poly([(140, 180), (148, 196), (140, 216), (132, 196)], "#dbe9ee", opacity=0.8)
    p.path("M40 80 Q60 60 100 70", "none", stroke=mix(BRASS, LAMP, 0.6), stroke_width=2)
    return p


def chain_links(w, h, title, top_ring=False, torn=False):
    """A vertical chain of steel links, w wide, h long."""
    p = Picture(w, h, title)
    step = 12
    for i in range(int(h // step) + 1):
        y = i * step + 6
        if i % 2:
            p.rect(w / 2 - 1.5, y - 6, 3, 12, STEEL_LIT)
        else:
            p.ellipse(w / 2, y, w * 0.32, 6.5, "none", stroke=STEEL, stroke_width=2.5)
    if top_ring:
        p.rect(0, 0, w, 5, mix(STEEL, NIGHT, 0.3))
    if torn:
        end = 0 if top_ring else h
        p.path(f"M{w / 2 - 4} {abs(end - 4)} l4 {6 if end else -6} l4 {-6 if end else 6}", "none",
               stroke=STEEL_LIT, stroke_width=2)
    return p


def railing():
    p = Picture(600, 80, "railing")
    p.rect(0, 62, 600, 18, mix(WOOD, NIGHT, 0.3))
    for x in range(18, 600, 36):
        p.rect(x - 6, 14, 12, 50, mix(WOOD, STONE, 0.15), rx=5).rect(x - 6, 14, 4, 50, mix(WOOD, BONE, 0.2), rx=2)
    p.rect(0, 0, 600, 18, WOOD, rx=4).rect(0, 0, 600, 5, mix(WOOD, LAMP, 0.45), rx=2)
    # The iron ring a ladder is tied to, lit.
    p.circle(300, 34, 13, "none", stroke=mix(STEEL, LAMP, 0.4), stroke_width=5)
    p.rect(294, 14, 12, 10, STEEL)
    return p


def bg_008():
    p = room("projection room", WALL_2F, FLOOR_2F, 800)
    # Blackout curtains on the right, a blackboard gone grey behind the screen.
    p.rect(150, 160, 560, 380, mix(STONE, "#26302a", 0.5)).rect(150, 530, 560, 14, WOOD)
    for x in (640, 680):
        p.path(f"M{x} 52 q14 360 -6 740 h40 q-16 -360 4 -740 Z", mix(GORE, STONE, 0.55))
    # The lamp's cord and fitting (its shade and glow are the lamp's own picture).
    p.line(160, 46, 160, 250, NIGHT, 3).rect(150, 244, 20, 12, ASH)
    p.circle(160, 300, 420, p.radial([(0, LAMP, 0.18), (1, LAMP, 0)]))
    damp(p, 40, 52, 80, 240)
    p.path("M500 1120 q30 -10 70 6 q-20 16 -60 10 Z", GORE, opacity=0.5)
    return finish(p)


def door_008():
    p = Picture(120, 280, "door")
    p.rect(0, 0, 120, 280, mix(WOOD, NIGHT, 0.5))
    p.rect(8, 8, 104, 272, p.linear([(0, mix(WOOD, BONE, 0.15)), (1, mix(WOOD, NIGHT, 0.2))], 0, 0, 1, 0.3))
    p.rect(20, 22, 80, 90, mix(WOOD, NIGHT, 0.25), rx=3).rect(26, 28, 68, 78, "#1c2630", opacity=0.9)
    p.rect(20, 140, 80, 120, "none", stroke=mix(WOOD, NIGHT, 0.4), stroke_width=4, rx=3)
    p.circle(96, 150, 7, BRASS).circle(94, 148, 2.5, LAMP)
    p.path("M40 260 q10 -30 30 -10", "none", stroke=GORE, stroke_width=4, opacity=0.6)
    return p


def lamp_glow():
    p = Picture(160, 100, "lamp")
    p.ellipse(80, 56, 80, 44, p.radial([(0, LAMP, 0.7), (1, LAMP, 0)]))
    p.poly([(66, 10), (94, 10), (122, 48), (38, 48)], mix(STONE, WOOD, 0.4))
    p.poly([(66, 10), (74, 10), (50, 48), (38, 48)], mix(WOOD, LAMP, 0.35))
    p.ellipse(80, 48, 42, 8, mix(LAMP, "#ffffff", 0.45)).circle(80, 54, 9, "#fff6dc")
    return p


def screen():
    p = Picture(440, 260, "screen")
    p.rect(0, 0, 440, 16, mix(STONE, NIGHT, 0.2), rx=6).rect(0, 2, 440, 4, DUST)
    p.rect(16, 16, 408, 230, p.linear([(0, mix(BONE, DUST, 0.35)), (1, mix(BONE, ASH, 0.55))]))
    p.rect(16, 16, 408, 230, "none", stroke=NIGHT, stroke_width=8, opacity=0.6)
    p.path("M300 16 q-10 100 20 230", "none", stroke=NIGHT, stroke_width=3, opacity=0.25)
    p.path("M60 200 q6 30 -4 46 h14 q-4 -30 2 -46 Z", GORE, opacity=0.45)
    p.rect(200, 246, 40, 14, ASH).circle(220, 256, 5, STEEL)
    return p


def movie():
    """The mother's film: a grainy sepia room with a curtain and a lamp, in
    which her singing figure stands (the figure is its own picture)."""
    p = Picture(400, 220, "the mother's film")
    sepia = "#b89a72"
    p.rect(0, 0, 400, 220, p.radial([(0, mix(sepia, "#ffffff", 0.35)), (1, mix(sepia, NIGHT, 0.6))], 0.5, 0.45,
                                    0.7))
    for x in (20, 300):
        p.path(f"M{x} 0 q20 110 0 220 h80 q-20 -110 0 -220 Z", mix(sepia, RUST, 0.5), opacity=0.8)
    p.rect(0, 180, 400, 40, mix(sepia, WOOD, 0.5), opacity=0.8)
    p.rect(90, 120, 40, 60, mix(sepia, NIGHT, 0.35)).ellipse(110, 110, 22, 10, mix(sepia, "#ffffff", 0.5))
    for x, y, h in ((60, 0, 220), (250, 0, 140), (340, 80, 140)):
        p.line(x, y, x, y + h, "#ffffff", 1.5, opacity=0.35)
    for x, y in ((40, 40), (190, 170), (330, 60), (270, 200)):
        p.circle(x, y, 2.5, NIGHT, opacity=0.5)
    return p


def no_film():
    p = Picture(400, 220, "the bare light")
    p.rect(0, 0, 400, 220, p.radial([(0, "#fffdf4", 0.95), (0.8, "#f3eddc", 0.8), (1, "#cfc6b0", 0.6)], 0.5, 0.5,
                                    0.65))
    for x, y, r in ((60, 50, 3), (300, 150, 2.5), (210, 30, 2), (120, 180, 3.5)):
        p.circle(x, y, r, NIGHT, opacity=0.35)
    p.path("M330 20 q-20 60 -4 130", "none", stroke=NIGHT, stroke_width=1.5, opacity=0.3)
    return p


def zonko():
    """The figure in the film, singing: a woman in a long dress, hands at her
    breast, her head tipped back with the mouth open."""
    p = Picture(80, 140, "singing figure")
    pale = "#efe4d0"
    p.path("M40 30 Q22 40 20 70 L8 138 H72 L60 70 Q58 40 40 30 Z", mix(pale, "#7a6a8a", 0.35))
    p.path("M40 30 Q30 38 28 60 L24 138 H34 L36 60 Q38 40 40 30 Z", mix(pale, "#ffffff", 0.3), opacity=0.5)
    p.path("M26 54 Q40 66 54 54 L50 62 Q40 70 30 62 Z", pale)
    p.path("M29 16 Q28 -2 42 2 Q58 4 54 20 Q56 40 48 44 L40 30 Z", "#4a3a34")
    p.ellipse(40, 18, 10, 12, pale).ellipse(40, 24, 3, 4, "#3a2a24")
    for s in (-1, 1):
        p.path(f"M{40 + s * 6} 15 q{s * 2.5} 1.5 {s * 5} 0", "none", stroke="#3a2a24", stroke_width=1.2)
    return p


def projector():
    p = Picture(160, 120, "projector")
    p.rect(16, 36, 120, 70, p.linear([(0, "#5a5d66"), (1, "#32343a")]), rx=8)
    p.rect(16, 36, 120, 6, mix(STEEL, LAMP, 0.3), rx=3)
    # The lens, pointing up to the screen.
    p.begin("rotate(-30 130 56)")
    p.rect(124, 44, 34, 24, "#2a2c31", rx=4).ellipse(158, 56, 5, 12, "#cfe4ea")
    p.end()
    for y in (52, 64, 76):
        p.rect(30, y, 44, 5, NIGHT, opacity=0.5)
    # The arm the reel goes on, its spindle above the body.
    p.rect(76, 0, 8, 40, ASH)
    p.rect(10, 104, 20, 16, NIGHT).rect(120, 104, 20, 16, NIGHT)
    return p


def projector_beam():
    p = Picture(340, 200, "projector light")
    p.poly([(0, 94), (0, 106), (340, 200), (340, 0)], p.linear([(0, "#fff6dc", 0.95), (1, "#fff6dc", 0.5)], 0, 0, 1,
                                                                0))
    p.poly([(0, 98), (0, 102), (340, 130), (340, 70)], "#ffffff", opacity=0.35)
    return p


def projector_switch():
    p = Picture(32, 32, "switch")
    p.rect(2, 4, 28, 26, NIGHT, rx=4).rect(6, 8, 20, 18, FRESH, rx=3).rect(8, 9, 16, 5, mix(FRESH, "#ffffff", 0.45),
                                                                           rx=2)
    return p


def reel_spindle():
    p = Picture(80, 80, "reel spindle")
    p.rect(36, 40, 8, 40, ASH)
    p.circle(40, 40, 16, p.radial([(0, LAMP, 0.5), (1, LAMP, 0)])).circle(40, 40, 9, STEEL_LIT)
    p.rect(37, 24, 6, 32, STEEL).circle(40, 40, 3, NIGHT)
    return p


def film_reel():
    p = Picture(80, 80, "film reel")
    p.circle(40, 40, 38, mix(STEEL, NIGHT, 0.3)).circle(40, 40, 30, "#3a2a20")
    p.circle(40, 40, 30, "none", stroke="#5a4030", stroke_width=2).circle(40, 40, 22, "none", stroke="#5a4030",
                                                                         stroke_width=2)
    for a in range(0, 360, 120):
        p.begin(f"rotate({a} 40 40)")
        p.path("M36 26 h8 l5 -18 h-18 Z", mix(STEEL, NIGHT, 0.45))
        p.end()
    p.circle(40, 40, 10, STEEL_LIT).circle(40, 40, 3, NIGHT)
    p.path("M14 24 a30 30 0 0 1 18 -14", "none", stroke=mix(STEEL, "#ffffff", 0.5), stroke_width=3)
    return p


def chair():
    """A tall classroom chair: a low back, the seat high on long legs, so
    that what is set on it sits where the light falls."""
    p = Picture(140, 180, "chair")
    p.rect(18, 0, 104, 50, mix(WOOD, NIGHT, 0.2), rx=8).rect(30, 10, 80, 30, mix(WOOD, NIGHT, 0.5), rx=5)
    p.rect(18, 0, 104, 6, mix(WOOD, LAMP, 0.4), rx=3)
    for x in (18, 110):
        p.rect(x, 44, 12, 30, mix(WOOD, NIGHT, 0.35))
    p.rect(8, 66, 124, 20, WOOD, rx=4).rect(8, 66, 124, 5, mix(WOOD, LAMP, 0.45), rx=2)
    p.rect(12, 86, 10, 94, mix(WOOD, NIGHT, 0.25)).rect(118, 86, 10, 94, mix(WOOD, NIGHT, 0.25))
    p.rect(34, 86, 8, 84, mix(WOOD, NIGHT, 0.45)).rect(98, 86, 8, 84, mix(WOOD, NIGHT, 0.45))
    p.rect(20, 146, 100, 6, mix(WOOD, NIGHT, 0.45))
    p.path("M40 10 q14 8 28 -2", "none", stroke=RUST, stroke_width=3, opacity=0.7)
    return p


def scaled_item(item, w, h, scale, title):
    """An item's thumbnail drawn large in the stage, on a soft shadow."""
    p = Picture(w, h, title)
    p.ids = item.ids
    p.defs = list(item.defs)
    p.ellipse(w / 2, h - 6, w * 0.4, 5, NIGHT, opacity=0.5)
    p.begin(f"translate({(w - 32 * scale) / 2} {h - 32 * scale - 2}) scale({scale})")
    p.body.extend(item.body)
    p.end()
    return p


def doll_aura():
    p = Picture(120, 100, "aura")
    p.ellipse(60, 50, 60, 50, p.radial([(0, "#fffbe8", 0.9), (0.5, "#f0e8ff", 0.4), (1, "#f0e8ff", 0)]))
    return p


def omiyo():
    p = Picture(80, 160, "Omiyo")
    p.ellipse(40, 156, 26, 4, NIGHT, opacity=0.4)
    girls.body(p, OMIYO, 40, 4, 152)
    return p


def bg_009():
    p = room("winch room", WALL_2F, FLOOR_2F, 780)
    # The power line from the roof down to the motor, and the plate of the
    # switch; the rope's way out through the right wall.
    p.path("M560 46 V300 Q560 420 470 480", "none", stroke=NIGHT, stroke_width=7)
    p.rect(140, 520, 60, 110, mix(STONE, NIGHT, 0.2), rx=6).rect(140, 520, 60, 5, DUST, rx=3)
    p.rect(664, 420, 56, 56, NIGHT).ellipse(692, 448, 28, 28, "#050506")
    p.line(360, 540, 720, 448, ROPE, 6)
    lamp(p, 420, 250)
    p.rect(420, 980, 120, 30, NIGHT, opacity=0.35, rx=10)
    damp(p, 60, 52, 100, 260)
    return finish(p)


def winch():
    p = Picture(320, 280, "winch")
    p.rect(10, 240, 300, 40, mix(STONE, NIGHT, 0.2), rx=4)
    # Two cheeks holding the drum's axle, the motor and its gearing.
    for x in (60, 236):
        p.path(f"M{x} 240 L{x + 8} 70 H{x + 24} L{x + 32} 240 Z", p.linear([(0, "#5a5f66"), (1, "#34373c")]))
        p.circle(x + 16, 80, 14, ASH).circle(x + 16, 80, 5, NIGHT)
    p.rect(100, 170, 120, 70, p.linear([(0, "#5f6a5a"), (1, "#3c4438")]), rx=8)
    p.rect(100, 170, 120, 6, mix(STEEL, LAMP, 0.3), rx=3)
    for y in (186, 200, 214):
        p.rect(114, y, 92, 5, NIGHT, opacity=0.5)
    p.circle(276, 200, 30, "#6a6355").circle(276, 200, 18, "#4d473d").circle(276, 200, 5, NIGHT)
    p.rect(20, 250, 16, 16, RUST).rect(284, 250, 16, 16, RUST)
    return p


def winch_drum():
    p = Picture(160, 160, "winding drum")
    p.circle(80, 80, 78, mix(STEEL, NIGHT, 0.35)).circle(80, 80, 64, mix(ROPE, NIGHT, 0.25))
    for r in (58, 50, 42):
        p.circle(80, 80, r, "none", stroke=mix(ROPE, NIGHT, 0.45), stroke_width=3)
    for a in range(0, 360, 60):
        p.begin(f"rotate({a} 80 80)")
        p.rect(76, 12, 8, 34, mix(STEEL, NIGHT, 0.2))
        p.end()
    p.circle(80, 80, 22, STEEL).circle(80, 80, 8, NIGHT)
    p.path("M30 40 a64 64 0 0 1 40 -22", "none", stroke=mix(ROPE, LAMP, 0.5), stroke_width=4)
    return p


def winch_switch():
    p = Picture(60, 100, "winch switch")
    p.rect(26, 10, 8, 50, STEEL).rect(26, 10, 3, 50, STEEL_LIT)
    p.circle(30, 12, 11, FRESH).circle(26, 8, 3.5, mix(FRESH, "#ffffff", 0.5))
    p.rect(14, 56, 32, 18, ASH, rx=4).circle(30, 65, 5, NIGHT)
    return p


def bg_011():
    p = room("rope room", WALL_2F, FLOOR_2F, 740)
    # The ceiling beam and pulley the rope hangs from; the rope's way in
    # from the winch room through the left wall.
    p.rect(0, 70, 720, 34, mix(WOOD, NIGHT, 0.35)).rect(0, 70, 720, 5, mix(WOOD, BONE, 0.2))
    p.rect(0, 330, 44, 44, NIGHT)
    p.line(20, 352, 340, 462, ROPE, 6)
    p.rect(354, 104, 12, 330, STEEL)
    p.circle(360, 462, 26, mix(STEEL, NIGHT, 0.2)).circle(360, 462, 9, NIGHT)
    p.path("M336 446 a26 26 0 0 1 30 -10", "none", stroke=STEEL_LIT, stroke_width=3)
    lamp(p, 560, 250)
    crack(p, "M80 760 l40 60 l-10 50 l50 70 M500 800 l-30 40 l20 50")
    damp(p, 120, 104, 90, 220)
    return finish(p)


def hole():
    p = Picture(280, 120, "hole in the floor")
    edge = [(10, 60), (30, 24), (70, 30), (96, 8), (140, 20), (184, 6), (214, 28), (262, 24), (272, 64),
            (250, 98), (200, 92), (170, 114), (120, 100), (80, 114), (40, 96)]
    p.poly([(x, y + 4) for x, y in edge], mix(WOOD, BONE, 0.15))
    p.poly(edge, "#050506")
    p.ellipse(140, 70, 90, 30, p.radial([(0, "#28364a", 0.6), (1, "#28364a", 0)]))
    for x, y, a in ((40, 22, -20), (200, 12, 25), (240, 96, -30)):
        p.begin(f"rotate({a} {x} {y})")
        p.rect(x - 20, y - 4, 40, 8, mix(WOOD, NIGHT, 0.2))
        p.end()
    return p


def rope_tile():
    """One tile of the hanging rope: it repeats downwards without a seam."""
    p = Picture(24, 48, "rope")
    p.rect(6, 0, 12, 48, ROPE)
    for y in (-6, 10, 26, 42):
        p.path(f"M6 {y} L18 {y + 10} V{y + 16} L6 {y + 6} Z", mix(ROPE, NIGHT, 0.35))
    p.rect(7, 0, 3, 48, mix(ROPE, LAMP, 0.45), opacity=0.6)
    return p


def bath_lid():
    p = Picture(240, 32, "bath lid")
    p.rect(0, 8, 240, 24, p.linear([(0, "#8f9288"), (1, "#5a5c55")]), rx=5).rect(0, 8, 240, 4, "#b9bcb2", rx=2)
    for x in range(40, 240, 40):
        p.rect(x - 1, 10, 2, 22, NIGHT, opacity=0.4)
    p.path("M112 8 V2 h16 v6", "none", stroke=STEEL, stroke_width=4)
    # The flies' droppings and what they fed on, under the lid.
    for x in (30, 70, 150, 200):
        p.circle(x, 24, 2.5, NIGHT, opacity=0.7)
    p.path("M170 32 q8 -10 20 0 Z", GORE, opacity=0.8)
    return p


# -- third floor ------------------------------------------------------------


def bg_013():
    p = room("Cson's room", WALL_3F, FLOOR_3F, 780)
    # The window's opening in the wall: night beyond, the yard's wall far down.
    wx, wy = at(-135, 160)
    p.rect(wx - 10, wy - 10, 240, 300, mix(WALL_3F, NIGHT, 0.5))
    p.rect(wx, wy, 220, 280, p.linear([(0, "#0b1322"), (1, "#1c2a3a")]))
    p.circle(wx + 170, wy + 60, 18, "#cfd6dc", opacity=0.8)
    p.rect(wx, wy + 220, 220, 60, mix(NIGHT, STONE, 0.3))
    p.rect(wx - 14, wy + 280, 248, 16, mix(WALL_3F, BONE, 0.2))
    # A child's desk and the marks she scratched on the wall.
    p.rect(440, 660, 220, 20, mix(WOOD, NIGHT, 0.3)).rect(450, 680, 12, 100, WOOD).rect(640, 680, 12, 100, WOOD)
    for i in range(9):
        p.line(480 + i * 12, 300, 480 + i * 12, 350, BONE, 2, opacity=0.45)
    p.line(474, 330, 594, 320, BONE, 2, opacity=0.45)
    lamp(p, 470, 250, strength=0.24, bulb=True)
    crack(p, "M600 46 l-20 80 l30 60 l-10 70")
    pool(p, 500, 1000, 70, 14, dark=True)
    return finish(p)


def window_013():
    """The window's pane, hinged at its left edge: it narrows to open."""
    p = Picture(220, 280, "window")
    frame = mix(STEEL, STONE, 0.45)
    p.rect(0, 0, 220, 280, frame, rx=3)
    for x, y in ((14, 14), (114, 14), (14, 144), (114, 144)):
        p.rect(x, y, 92, 122, "#2a3c50", opacity=0.85)
        p.poly([(x + 6, y + 100), (x + 60, y + 6), (x + 76, y + 6), (x + 10, y + 118)], "#b7c9d6", opacity=0.22)
    p.path("M114 144 l30 40 l-10 30 l40 48", "none", stroke="#dfe8ee", stroke_width=2, opacity=0.7)
    p.path("M40 266 q6 -14 14 0", BLOOD, opacity=0.7)
    p.rect(0, 0, 220, 6, mix(frame, BONE, 0.3), rx=3)
    return p


def handle_hole():
    p = Picture(32, 32, "handle hole")
    p.rect(4, 2, 24, 28, mix(STEEL, STONE, 0.3), rx=4).rect(4, 2, 24, 4, STEEL_LIT, rx=2)
    p.rect(12, 10, 8, 12, "#050506", rx=1).rect(13, 11, 2, 10, mix(LAMP, STEEL, 0.5), opacity=0.7)
    return p


def window_handle(turned):
    if turned:
        p = Picture(48, 24, "handle (turned)")
        p.rect(0, 6, 42, 12, STEEL, rx=6).rect(0, 6, 42, 4, STEEL_LIT, rx=2).circle(38, 12, 9, DUST)
        return p
    p = Picture(32, 48, "window handle")
    p.rect(10, 0, 12, 42, STEEL, rx=6).rect(11, 0, 4, 42, STEEL_LIT, rx=2)
    p.circle(16, 8, 9, DUST).circle(14, 6, 3, "#ffffff", opacity=0.6)
    return p


def cson(lost):
    """Cson losing herself: drawn large, her lower body thinning to motes; once
    lost, only the shape of her is left, a pale outline over a stain."""
    p = Picture(180, 400, "C.SON (lost)" if lost else "C.SON")
    if lost:
        p.ellipse(90, 388, 70, 10, GORE, opacity=0.8)
        p.path("M52 120 Q40 60 90 44 Q140 60 128 120 L150 380 H30 Z", "none", stroke=mix(BONE, DUST, 0.3),
               stroke_width=3, stroke_dasharray="10 8", opacity=0.6)
        p.circle(90, 80, 40, "none", stroke=mix(BONE, DUST, 0.3), stroke_width=3, stroke_dasharray="8 8",
                 opacity=0.6)
        for x, y in ((70, 300), (110, 250), (90, 340), (60, 200)):
            p.circle(x, y, 3, BONE, opacity=0.3)
        return p
    p.ellipse(90, 200, 90, 200, p.radial([(0, girls.colour(CSON), 0.18), (1, girls.colour(CSON), 0)]))
    p.ellipse(90, 392, 60, 8, NIGHT, opacity=0.5)
    # She is half gone already: seen through, and going to motes.
    p.begin("translate(0 0)", opacity=0.72)
    girls.body(p, CSON, 90, 16, 380, awake=False)
    p.end()
    for i in range(14):
        x = 40 + (i * 37) % 100
        y = 230 + (i * 53) % 150
        p.circle(x, y, 2 + i % 3, mix(girls.colour(CSON), BONE, 0.5), opacity=0.55)
    return p


def bg_014():
    p = room("buzz-saw room", WALL_3F, FLOOR_3F, 700, wainscot=False)
    # Tiles of an old operating room, stained.
    for y in range(60, 700, 60):
        p.line(0, y, 720, y, NIGHT, 2, opacity=0.3)
    for x in range(0, 720, 60):
        p.line(x, 46, x, 700, NIGHT, 2, opacity=0.3)
    # The saw's guide rails from the ceiling, the grill door's opening.
    for x in (330, 390):
        p.rect(x - 6, 46, 12, 480, mix(STEEL, NIGHT, 0.35)).rect(x - 6, 46, 4, 480, STEEL)
    gx, gy = at(120, 100)
    p.rect(gx - 8, gy - 8, 96, 330, mix(WALL_3F, NIGHT, 0.5)).rect(gx, gy, 80, 322, "#050506")
    # The lever's wall plate.
    lx, ly = at(-130, 60)
    p.rect(lx - 46, ly - 96, 92, 192, mix(STONE, NIGHT, 0.3), rx=6)
    lamp(p, 200, 250, strength=0.26, bulb=True)
    splatter(p, 90, 300, 1.0)
    splatter(p, 560, 240, 1.3)
    pool(p, 120, 1160, 60, 12, dark=True)
    return finish(p, 0.45, 0.45)


def table_014():
    """The steel table seen a little from above: the top she lies on, its
    front edge with the drain, the legs."""
    p = Picture(480, 180, "table")
    p.poly([(24, 14), (456, 14), (480, 114), (0, 114)], p.linear([(0, "#4c4a4c"), (1, "#6a6866")]))
    p.poly([(24, 14), (456, 14), (458, 20), (22, 20)], mix(STEEL, LAMP, 0.3))
    p.rect(0, 114, 480, 24, mix(STEEL, NIGHT, 0.35)).rect(0, 114, 480, 4, STEEL_LIT)
    p.rect(6, 124, 468, 5, NIGHT, opacity=0.6)
    for x in (16, 444):
        p.rect(x, 138, 20, 42, mix(STEEL, NIGHT, 0.45))
    # Old blood run down the front edge.
    p.path("M300 114 q6 30 0 62 h8 q-2 -36 6 -62 Z", GORE, opacity=0.8)
    p.path("M120 114 q3 18 -2 32 h6 q0 -18 4 -32 Z", BLOOD, opacity=0.7)
    return p


def rson_tones(state):
    """Her clothes and skin: grey-lit while she lies captive, paler dead."""
    fade = 0.7 if state == "dead" else 0.5
    return mix(girls.colour(RSON), STONE, fade), mix(SKIN, STONE, fade * 0.85)


def wound(p, x, state):
    """The saw's cut across her waist at x: torn edges, the red inside,
    blood run down onto the table; stitched shut once sutured."""
    own, skin = rson_tones(state)
    if state == "sutured":
        p.rect(x - 3, 12, 6, 56, mix(GORE, skin, 0.45))
        for y in range(16, 66, 9):
            p.line(x - 7, y, x + 7, y + 4, NIGHT, 2.2)
        return
    jag = [(x - 10 + (6 if i % 2 else 0), 10 + i * 6) for i in range(11)]
    p.poly(jag + [(x + 10 - (6 if i % 2 else 0), 70 - i * 6) for i in range(11)],
           FRESH if state == "cut" else BLOOD)
    p.rect(x - 3, 12, 6, 56, GORE)
    p.ellipse(x, 74, 34, 6, BLOOD, opacity=0.95)
    p.path(f"M{x - 14} 70 q-4 6 -12 8 h20 Z", GORE)


def rson_upper(title, state):
    """Rson on her back from the head to the waist, head to the left: the
    left half of her lying figure (the saw cuts at its right edge)."""
    p = Picture(180, 80, title)
    own, skin = rson_tones(state)
    p.rect(54, 33, 18, 14, skin)
    p.path("M66 16 Q70 8 92 8 H180 V72 H92 Q70 72 66 64 Z", own)
    p.path("M70 30 Q86 40 70 50", "none", stroke=mix(own, BONE, 0.4), stroke_width=3)
    for y, d in ((4, 1), (76, -1)):
        p.path(f"M80 {y + 2 * d} H150", "none", stroke=own, stroke_width=8, stroke_linecap="round")
        p.path(f"M140 {y + 2 * d} H174", "none", stroke=skin, stroke_width=7, stroke_linecap="round")
    p.begin("rotate(-90 32 40)")
    girls.head(p, RSON, 32, 40, 27, awake=False)
    p.end()
    if state == "dead":
        p.ellipse(48, 40, 3, 5, GORE)
        p.path("M48 44 q-4 14 -18 30", "none", stroke=BLOOD, stroke_width=3)
    if state != "whole":
        wound(p, 180, state)
    return p


def rson_lower(title, state, free=False):
    """Her hips and legs, the right half of her lying figure; untied, her
    legs fall apart and one knee is drawn up, the straps' weals on them."""
    p = Picture(360, 80, title)
    own, skin = rson_tones(state)
    p.path("M180 8 H238 Q268 12 270 40 Q268 68 238 72 H180 Z", mix(own, NIGHT, 0.2))
    if free and state == "dead":
        p.path("M262 30 L344 10", "none", stroke=skin, stroke_width=14, stroke_linecap="round")
    elif free:
        p.path("M262 26 L304 8 L344 22", "none", stroke=skin, stroke_width=14, stroke_linecap="round",
               stroke_linejoin="round")
    if free:
        p.path("M262 54 L346 64", "none", stroke=skin, stroke_width=14, stroke_linecap="round")
        p.rect(338, 4 if state == "dead" else 14, 16, 16, NIGHT, rx=5).rect(342, 56, 16, 16, NIGHT, rx=5)
        for x in (220, 300):
            p.rect(x - 7, 10, 14, 60, mix(GORE, skin, 0.6), opacity=0.45)
    else:
        for y in (30, 50):
            p.path(f"M262 {y} L340 {y + (2 if y < 40 else -2)}", "none", stroke=skin, stroke_width=14,
                   stroke_linecap="round")
            p.rect(338, y - 8, 16, 16, NIGHT, rx=5)
    if state != "whole":
        wound(p, 180, state)
    return p


def rson_escape():
    p = Picture(80, 180, "R.SON")
    p.ellipse(40, 176, 24, 4, NIGHT, opacity=0.4)
    girls.body(p, RSON, 40, 4, 172)
    # The marks the tie left on her wrists.
    for x in (27, 53):
        p.rect(x - 4, 90, 8, 4, GORE, opacity=0.8)
    return p


def buzzsaw():
    """The saw's motor, riding the rails; the blade turns on its arm below."""
    p = Picture(120, 80, "buzz saw")
    p.rect(4, 4, 112, 50, p.linear([(0, "#6a6c72"), (1, "#3c3e44")]), rx=8).rect(4, 4, 112, 5, STEEL_LIT, rx=3)
    for y in (18, 28, 38):
        p.rect(18, y, 50, 4, NIGHT, opacity=0.5)
    p.circle(92, 28, 12, FRESH).circle(89, 25, 4, mix(FRESH, "#ffffff", 0.5))
    p.rect(50, 54, 20, 26, mix(STEEL, NIGHT, 0.3))
    return p


def saw_blade(bloody):
    p = Picture(140, 140, "blood on the blade" if bloody else "saw blade")
    if bloody:
        for a in (20, 150, 260):
            p.begin(f"rotate({a} 70 70)")
            p.path("M70 4 a66 66 0 0 1 46 20 l-12 12 a50 50 0 0 0 -34 -14 Z", FRESH)
            p.path("M96 30 q10 14 2 26 q-4 -12 -12 -18 Z", BLOOD)
            p.end()
        return p
    teeth = []
    for i in range(24):
        a = i * math.tau / 24
        teeth.append((70 + 69 * math.cos(a), 70 + 69 * math.sin(a)))
        teeth.append((70 + 58 * math.cos(a + 0.2), 70 + 58 * math.sin(a + 0.2)))
    p.poly(teeth, STEEL_LIT)
    p.circle(70, 70, 56, p.linear([(0, "#c8ccd2"), (1, "#6d7278")], 0, 0, 1, 1))
    p.circle(70, 70, 40, "none", stroke=mix(STEEL, NIGHT, 0.3), stroke_width=2)
    p.circle(70, 70, 16, ASH).circle(70, 70, 6, NIGHT)
    for a in (0, 120, 240):
        p.begin(f"rotate({a} 70 70)")
        p.rect(67, 24, 6, 22, mix(STEEL, NIGHT, 0.4), rx=3)
        p.end()
    p.path("M30 40 a50 50 0 0 1 30 -22", "none", stroke="#ffffff", stroke_width=4, opacity=0.6)
    return p


def gear_lever(on):
    p = Picture(80, 180, "gear lever (on)" if on else "gear lever (off)")
    p.rect(14, 20, 52, 140, mix(STEEL, STONE, 0.5), rx=6).rect(14, 20, 52, 5, STEEL, rx=3)
    p.rect(36, 34, 8, 112, NIGHT)
    p.circle(40, 150, 8, FRESH if on else mix(FRESH, NIGHT, 0.7))
    if on:
        p.circle(40, 150, 18, p.radial([(0, FRESH, 0.6), (1, FRESH, 0)]))
    y = 132 if on else 48
    p.rect(34, y - 6, 12, 12, ASH).rect(38, y - 40 if not on else y, 4, 40, STEEL)
    knob = y - 40 if not on else y + 40
    p.circle(40, min(knob, 172), 10, "#c9b23f").circle(37, min(knob, 172) - 3, 3.5, "#fff2b0")
    return p


def grill_door():
    p = Picture(80, 320, "grill door")
    iron = mix(STEEL, RUST, 0.45)
    for x in range(6, 80, 17):
        p.rect(x, 0, 7, 320, iron).rect(x, 0, 2, 320, mix(iron, LAMP, 0.3))
    for y in (10, 150, 300):
        p.rect(0, y, 80, 12, mix(iron, NIGHT, 0.25)).rect(0, y, 80, 3, mix(iron, LAMP, 0.3))
    p.path("M20 312 q4 -30 -2 -60", "none", stroke=BLOOD, stroke_width=4, opacity=0.7)
    return p


def blood_floor():
    p = Picture(440, 80, "blood")
    p.ellipse(220, 44, 210, 30, BLOOD)
    p.ellipse(120, 52, 90, 18, GORE).ellipse(320, 36, 80, 14, GORE)
    for x, y, r in ((18, 60, 10), (430, 26, 8), (250, 74, 9)):
        p.ellipse(x, y, r * 1.4, r * 0.6, BLOOD)
    p.ellipse(180, 30, 50, 6, FRESH, opacity=0.6)
    return p


def tie(broken):
    p = Picture(28, 40 if broken else 88, "torn tie" if broken else "tie")
    leather = mix(WOOD, RUST, 0.4)
    if broken:
        p.path("M4 0 H24 V26 L20 36 L16 28 L12 38 L8 30 L4 36 Z", leather)
        p.rect(4, 0, 4, 26, mix(leather, LAMP, 0.3))
        return p
    p.rect(4, 0, 20, 88, leather, rx=3).rect(4, 0, 4, 88, mix(leather, LAMP, 0.3), rx=2)
    p.rect(2, 58, 24, 14, "none", stroke=BRASS, stroke_width=3, rx=2)
    for y in (12, 24, 36):
        p.circle(14, y, 2, NIGHT)
    return p


def tie_lock():
    p = Picture(32, 32, "lock")
    p.path("M9 14 V9 a7 7 0 0 1 14 0 V14", "none", stroke=STEEL_LIT, stroke_width=3.5)
    p.rect(5, 13, 22, 17, "#c9a03a", rx=3).rect(5, 13, 22, 4, "#f0d27a", rx=2)
    p.circle(16, 21, 3, FRESH).rect(15, 22, 2, 5, FRESH)
    return p


def suture():
    p = Picture(80, 40, "suture")
    p.path("M10 34 Q30 30 44 20", "none", stroke="#2c3a60", stroke_width=2.5)
    p.path("M44 20 A24 24 0 0 1 76 10", "none", stroke=STEEL_LIT, stroke_width=3.5, stroke_linecap="round")
    p.circle(76, 10, 2.5, "#ffffff")
    return p


def bg_015():
    p = room("third-floor corridor", WALL_3F, FLOOR_3F, 740)
    # The doors' frames in the wall (the doors are their own pictures).
    for x in (-90, 90):
        fx, fy = at(x - 49, 144)
        p.rect(fx, fy, 196, 416, mix(WALL_3F, NIGHT, 0.45))
    lamp(p, 360, 250, strength=0.24, bulb=True)
    p.path("M150 1080 q80 -20 200 10 q100 20 180 -10", "none", stroke=BLOOD, stroke_width=14, opacity=0.55,
           stroke_linecap="round")
    pool(p, 170, 1080, 40, 10, dark=True)
    damp(p, 330, 52, 60, 180)
    return finish(p)


def corridor_door(left, open_):
    """The corridor's doors: the left one is the buzz-saw room's grill seen
    from outside, the right one the bedroom's wooden door."""
    name = ("left" if left else "right") + (" door (open)" if open_ else " door (shut)")
    p = Picture(180, 400, name)
    p.rect(0, 0, 180, 400, p.linear([(0, "#050506"), (1, SHADOW)]))
    if left:
        if open_:
            p.rect(0, 0, 180, 400, p.radial([(0, GORE, 0.4), (1, GORE, 0)], 0.5, 0.8, 0.6))
            p.rect(0, 0, 180, 40, mix(STEEL, RUST, 0.45))
            for x in range(8, 180, 24):
                p.rect(x, 40, 8, 18, mix(STEEL, RUST, 0.45))
        else:
            iron = mix(STEEL, RUST, 0.45)
            for x in range(8, 180, 24):
                p.rect(x, 0, 9, 400, iron).rect(x, 0, 3, 400, mix(iron, LAMP, 0.3))
            for y in (14, 190, 376):
                p.rect(0, y, 180, 12, mix(iron, NIGHT, 0.25))
        return p
    if open_:
        p.rect(0, 0, 180, 400, p.radial([(0, LAMP, 0.12), (1, LAMP, 0)], 0.5, 0.4, 0.6))
        p.poly([(150, 0), (180, 0), (180, 400), (150, 380)], mix(WOOD, NIGHT, 0.3))
        return p
    p.rect(4, 4, 172, 396, p.linear([(0, mix(WOOD, BONE, 0.1)), (1, mix(WOOD, NIGHT, 0.3))], 0, 0, 1, 0.3))
    for y, h in ((24, 150), (200, 176)):
        p.rect(24, y, 132, h, "none", stroke=mix(WOOD, NIGHT, 0.45), stroke_width=5, rx=3)
    p.circle(150, 210, 9, BRASS).circle(148, 208, 3, LAMP)
    return p


def bg_016():
    p = Picture(720, 1280, "ledge outside Cson's window")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#05070d"), (0.6, "#111a2a"), (1, "#060709")]))
    for x, y in ((60, 80), (200, 40), (300, 140), (520, 60), (640, 170), (420, 200)):
        p.circle(x, y, 1.8, BONE, opacity=0.6)
    p.circle(150, 340, 36, "#d4dadf", opacity=0.85).circle(162, 332, 30, "#111a2a", opacity=0.9)
    # The yard far below: the wall, the tower's roof, treetops.
    p.rect(0, 1080, 720, 200, "#07080a")
    for x, h in ((0, 60), (90, 90), (200, 50), (330, 80), (470, 60), (600, 100)):
        p.ellipse(x + 50, 1100 - h / 2, 70, h, mix(NIGHT, "#1b2a22", 0.5))
    # The building's face, the ledge under the window, Cson's lit window.
    p.rect(440, 0, 280, 1280, mix(WALL_3F, NIGHT, 0.45))
    for y in range(0, 1280, 40):
        p.line(440, y, 720, y, NIGHT, 2, opacity=0.4)
    p.rect(500, 300, 180, 240, mix(LAMP, GLOW, 0.5), opacity=0.8).rect(500, 300, 180, 240, "none", stroke=NIGHT,
                                                                         stroke_width=10)
    p.circle(590, 440, 380, p.radial([(0, LAMP, 0.28), (0.5, LAMP, 0.07), (1, LAMP, 0)]))
    p.rect(0, 860, 720, 30, mix(CONCRETE, DUST, 0.2)).rect(0, 860, 720, 5, mix(DUST, LAMP, 0.3))
    p.rect(0, 890, 720, 30, mix(STONE, NIGHT, 0.4))
    p.path("M520 860 q6 -10 14 0 q-4 20 -6 40 q-4 -20 -8 -40 Z", BLOOD, opacity=0.8)
    return finish(p, 0.55, 0.5)


def gutter():
    p = Picture(600, 60, "gutter")
    p.path("M0 6 H600 V30 Q600 56 570 56 H30 Q0 56 0 30 Z", mix(STEEL, RUST, 0.5))
    p.rect(0, 6, 600, 6, mix(STEEL_LIT, LAMP, 0.3))
    p.rect(8, 14, 584, 18, mix(NIGHT, RUST, 0.2))
    for x in range(40, 600, 120):
        p.rect(x, 0, 8, 40, mix(STEEL, NIGHT, 0.3))
    p.path("M380 14 q20 -6 40 2 q-10 12 -40 6 Z", mix(WOOD, NIGHT, 0.4))
    return p


def bg_017():
    p = room("third-floor elevator hall", WALL_3F, FLOOR_3F, 740)
    # The staircase's last flight up to the landing of the buzz-saw room's
    # back door, on the right of the shaft.
    stair_flight(p, 540, 740, 720, 430, 7, mix(STONE, WOOD, 0.3))
    p.rect(500, 420, 220, 14, mix(STONE, BONE, 0.2))
    dx, dy = at(105, 165)
    p.rect(dx - 8, dy - 8, 116, 228, mix(WALL_3F, NIGHT, 0.5))
    p.path("M560 440 q10 80 -4 200 q20 -60 18 -200 Z", BLOOD, opacity=0.7)
    lamp(p, 100, 250, strength=0.24, bulb=True)
    pool(p, 610, 920, 60, 10, dark=True)
    crack(p, "M40 300 l30 40 l-6 50 l24 40")
    return finish(p)


def back_door():
    p = Picture(100, 220, "back door")
    p.rect(0, 0, 100, 220, p.linear([(0, "#7a8088"), (1, "#4a4e55")], 0, 0, 1, 0.3))
    p.rect(12, 16, 76, 80, "none", stroke=mix(STEEL, NIGHT, 0.35), stroke_width=3, rx=2)
    p.rect(12, 116, 76, 90, "none", stroke=mix(STEEL, NIGHT, 0.35), stroke_width=3, rx=2)
    p.rect(78, 104, 12, 24, STEEL_LIT, rx=3)
    p.path("M14 220 q6 -40 20 -60 q-2 30 6 60 Z", BLOOD, opacity=0.8)
    p.path("M82 120 q4 16 0 30", "none", stroke=FRESH, stroke_width=3)
    p.rect(0, 0, 100, 220, "none", stroke=NIGHT, stroke_width=3)
    return p


def pedestal():
    p = Picture(120, 160, "pedestal")
    p.rect(8, 0, 104, 16, mix(BONE, STONE, 0.35), rx=3).rect(8, 0, 104, 4, BONE, rx=2)
    p.rect(24, 16, 72, 126, p.linear([(0, mix(BONE, STONE, 0.45)), (1, mix(BONE, NIGHT, 0.7))], 0, 0, 1, 0))
    for x in (40, 60, 80):
        p.rect(x - 2, 20, 4, 118, NIGHT, opacity=0.25)
    p.rect(4, 142, 112, 18, mix(BONE, STONE, 0.55), rx=3)
    return p


def table_017():
    p = Picture(180, 100, "table")
    p.rect(0, 0, 180, 18, mix(WOOD, BONE, 0.15), rx=3).rect(0, 0, 180, 4, mix(WOOD, LAMP, 0.4), rx=2)
    p.rect(4, 18, 172, 14, mix(WOOD, NIGHT, 0.35))
    for x in (10, 156):
        p.rect(x, 32, 14, 68, mix(WOOD, NIGHT, 0.3))
    return p


def blood_on_table():
    p = Picture(140, 24, "blood")
    p.ellipse(70, 10, 64, 8, BLOOD).ellipse(60, 10, 30, 4, GORE)
    p.path("M120 12 q4 6 2 12 h5 q0 -6 -2 -12 Z", BLOOD)
    p.path("M24 12 q2 6 0 12 h4 q0 -6 -1 -12 Z", BLOOD)
    return p


def bg_025():
    p = room("bedroom", WALL_3F, FLOOR_3F, 760)
    # Peeling paper, a curtained window, and the socket's plate on the wall.
    for x in range(0, 720, 48):
        p.rect(x, 52, 22, 520, mix(WALL_3F, GORE, 0.2), opacity=0.35)
    p.rect(60, 170, 200, 240, "#0b1322").rect(60, 170, 200, 240, "none", stroke=mix(WOOD, NIGHT, 0.3),
                                              stroke_width=10)
    p.path("M50 160 q30 140 10 280 h40 q10 -160 -20 -280 Z M270 160 q-30 140 -10 280 h-40 q-10 -160 20 -280 Z",
           mix(GORE, STONE, 0.4))
    lamp(p, 300, 250, strength=0.24, bulb=True)
    pool(p, 200, 1010, 50, 10, dark=True)
    damp(p, 560, 52, 90, 200)
    return finish(p)


def bed():
    """The bare iron bed: head and foot rails, the spring base seen from a
    little above, no mattress (it is its own picture, rolled up on the
    springs until it is taken)."""
    p = Picture(320, 180, "bed")
    iron = mix(STEEL, NIGHT, 0.4)
    p.poly([(20, 92), (300, 92), (316, 126), (4, 126)], mix(STEEL, STONE, 0.55))
    for i in range(1, 12):
        x = 20 + i * 280 / 12
        p.line(x, 92, 4 + i * 312 / 12, 126, mix(STEEL, NIGHT, 0.2), 2)
    for y in (100, 109, 118):
        p.line(12, y, 308, y, mix(STEEL, NIGHT, 0.2), 2)
    p.rect(4, 126, 312, 14, iron).rect(4, 126, 312, 3, STEEL)
    for x in (4, 304):
        p.rect(x, 140, 12, 40, iron)
    # The head rail on the left, the lower foot rail on the right.
    p.rect(6, 0, 12, 180, iron).rect(6, 0, 12, 4, STEEL_LIT).rect(6, 10, 90, 10, iron).rect(6, 10, 90, 3, STEEL)
    p.rect(84, 0, 12, 126, iron)
    for x in (30, 48, 66):
        p.rect(x, 20, 6, 90, iron)
    p.rect(300, 60, 14, 120, iron).rect(300, 60, 14, 4, STEEL_LIT)
    p.path("M150 104 q30 8 70 0 q-24 16 -70 0 Z", GORE, opacity=0.7)
    return p


def socket():
    p = Picture(100, 100, "light-box socket")
    p.rect(10, 10, 80, 80, mix(STONE, NIGHT, 0.2), rx=6).rect(10, 10, 80, 5, DUST, rx=3)
    p.rect(28, 40, 44, 40, "#050506", rx=3).rect(28, 40, 44, 5, mix(LAMP, STEEL, 0.5), opacity=0.6)
    for x in (38, 62):
        p.rect(x - 3, 80, 6, 8, BRASS)
    p.circle(50, 26, 5, mix(LAMP, "#ffffff", 0.2)).circle(50, 26, 12, p.radial([(0, LAMP, 0.5), (1, LAMP, 0)]))
    return p


def rolled_mattress():
    p = Picture(80, 80, "mattress")
    p.ellipse(40, 72, 36, 6, NIGHT, opacity=0.5)
    p.rect(6, 30, 62, 42, mix(BONE, "#6f86a0", 0.15), rx=18)
    p.ellipse(62, 51, 14, 21, mix(BONE, STONE, 0.3))
    for r in (16, 10, 4):
        p.ellipse(62, 51, r * 0.6, r, "none", stroke=mix(BONE, "#6f86a0", 0.5), stroke_width=2)
    for x in (22, 44):
        p.rect(x, 28, 6, 46, ROPE)
    p.ellipse(30, 40, 10, 5, mix(GORE, BONE, 0.5), opacity=0.6)
    return p


def pictures():
    f2, f3 = "stage/2f/", "stage/3f/"
    out = {
        f2 + "bg_005": bg_005(), f2 + "bg_006": bg_006(), f2 + "bg_008": bg_008(), f2 + "bg_009": bg_009(),
        f2 + "bg_011": bg_011(),
        f2 + "chandelier_006": chandelier(),
        f2 + "chandelier_chain_006": chain_links(16, 140, "chain"),
        f2 + "chandelier_chain_end_006": chain_links(16, 40, "cut chain", torn=True),
        f2 + "chandelier_chain_root_006": chain_links(16, 28, "chain stub", top_ring=True, torn=True),
        f2 + "railing_006": railing(),
        f2 + "door_008": door_008(), f2 + "lamp_glow_008": lamp_glow(), f2 + "screen_008": screen(),
        f2 + "movie_008": movie(), f2 + "no_film_008": no_film(), f2 + "zonko_008": zonko(),
        f2 + "projector_008": projector(), f2 + "projector_beam_008": projector_beam(),
        f2 + "projector_switch_008": projector_switch(), f2 + "reel_spindle_008": reel_spindle(),
        f2 + "film_reel_008": film_reel(), f2 + "chair_008": chair(),
        f2 + "doll_008": scaled_item(items.someone(), 80, 60, 1.75, "SOMEONE"),
        f2 + "doll_aura_008": doll_aura(), f2 + "omiyo_008": omiyo(),
        f2 + "winch_009": winch(), f2 + "winch_drum_009": winch_drum(), f2 + "winch_switch_009": winch_switch(),
        f2 + "hole_011": hole(), f2 + "rope_011": rope_tile(), f2 + "bath_lid_011": bath_lid(),
        f3 + "bg_013": bg_013(), f3 + "bg_014": bg_014(), f3 + "bg_015": bg_015(), f3 + "bg_016": bg_016(),
        f3 + "bg_017": bg_017(), f3 + "bg_025": bg_025(),
        f3 + "window_013": window_013(), f3 + "handle_hole_013": handle_hole(),
        f3 + "window_handle_013": window_handle(False), f3 + "window_handle_open_013": window_handle(True),
        f3 + "cson_013": cson(False), f3 + "cson_lost_013": cson(True),
        f3 + "table_014": table_014(),
        f3 + "rson_014": rson_lower("R.SON", "whole"), f3 + "rson_half_014": rson_upper("R.SON", "whole"),
        f3 + "rson_cut_014": rson_lower("R.SON (cut)", "cut"),
        f3 + "rson_half_cut_014": rson_upper("upper half", "cut"),
        f3 + "rson_cut_dead_014": rson_lower("R.SON (dead)", "dead"),
        f3 + "rson_half_dead_014": rson_upper("upper half", "dead"),
        f3 + "rson_cut_free_014": rson_lower("R.SON (cut, untied)", "cut", free=True),
        f3 + "rson_cut_free_dead_014": rson_lower("R.SON (dead, untied)", "dead", free=True),
        f3 + "rson_sutured_014": rson_lower("R.SON (sutured)", "sutured"),
        f3 + "rson_half_sutured_014": rson_upper("stitched", "sutured"),
        f3 + "rson_escape_014": rson_escape(),
        f3 + "buzzsaw_014": buzzsaw(), f3 + "saw_blade_014": saw_blade(False), f3 + "saw_blood_014": saw_blade(True),
        f3 + "gear_lever_off_014": gear_lever(False), f3 + "gear_lever_on_014": gear_lever(True),
        f3 + "grill_door_014": grill_door(), f3 + "blood_floor_014": blood_floor(),
        f3 + "tie_014": tie(False), f3 + "tie_broken_014": tie(True), f3 + "tie_lock_014": tie_lock(),
        f3 + "suture_014": suture(),
        f3 + "item_plastic_bomb": scaled_item(items.plastic_bomb(), 48, 36, 1.4, "plastic bomb"),
        f3 + "left_door_015": corridor_door(True, False), f3 + "left_door_open_015": corridor_door(True, True),
        f3 + "right_door_015": corridor_door(False, False), f3 + "right_door_open_015": corridor_door(False, True),
        f3 + "gutter_016": gutter(),
        f3 + "item_telepod_marker1": scaled_item(items.telepod_marker(1), 80, 80, 2.2, "telepod marker 1"),
        f3 + "back_door_017": back_door(), f3 + "pedestal_017": pedestal(), f3 + "table_017": table_017(),
        f3 + "blood_on_table_017": blood_on_table(),
        f3 + "item_cracked_vase": scaled_item(items.cracked_vase(), 48, 72, 1.45, "cracked vase"),
        f3 + "item_blood_vase": scaled_item(items.cracked_vase(blood=True), 48, 72, 1.45, "vase of blood"),
        f3 + "item_bolt_cutter_jammed": bolt_cutter_jammed(),
        f3 + "bed_025": bed(), f3 + "light_socket_025": socket(), f3 + "item_mattress": rolled_mattress(),
        f3 + "item_underwear": scaled_item(items.underwear(), 80, 80, 2.2, "underwear"),
    }
    return out


def bolt_cutter_jammed():
    """The bolt cutter wedged upright in the shutter's gap: its long red
    grips hang down, the jaws bite the shutter's edge at the top."""
    p = Picture(32, 100, "bolt cutter")
    p.path("M12 2 L16 30 L20 2 L24 4 L19 32 H13 L8 4 Z", STEEL_LIT)
    p.circle(16, 32, 4, ASH)
    p.path("M13 34 L8 96 H13 L16 36 Z", FRESH).path("M19 34 L24 96 H19 L16 36 Z", mix(FRESH, NIGHT, 0.3))
    p.rect(7, 60, 7, 36, mix(FRESH, "#ffffff", 0.15), rx=3).rect(18, 60, 7, 36, mix(FRESH, NIGHT, 0.2), rx=3)
    return p
