"""The fourth floor, the two towers and the yard, at 2 pixels per stage unit.

Each part of the grounds has a look of its own:
- the fourth floor is colder and cleaner than the floors below: pale tiled
  walls under one fluorescent tube, steel machines, the capsule lift's room;
- the towers are old brick and iron stairs under a caged lantern, the east
  tower's brick red-brown, the west tower's grey; their balconies are open
  to the wind and a moonlit night sky;
- the yard lies in the dark, lit only by the telepod's cold light.
Tap targets stand out by light and silhouette: a lit knob, a steel edge, a
pale mattress on dark ground."""
import math
import random

from . import girls, items, rooftop
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, RUST, SHADOW, SKIN, STONE, WOOD,
                  Picture, mix)

STEEL = "#8d949b"
STEEL_LIT = "#c4c9ce"
ROPE = "#b8915a"
IRON = "#2b2d31"
# The fourth floor's tube light and its pale tiles.
COLD = "#d4e8ee"
TILE = "#3a464e"
LINO = "#2a3035"
# The towers' brick: the east tower's red-brown, the west tower's grey.
BRICK_EAST = "#4e3530"
BRICK_WEST = "#3f4147"
MOON = "#dfe6ee"
# The yard's hedges and ivy, and the telepod's cold glow.
LEAF = "#2c4a2e"
LEAF_LIT = "#4f7a4a"
POD = "#9fe8e0"


def X(u):
    """A stage x (units from the centre) as a pixel column of a background."""
    return (u + 180) * 2


def Y(v):
    """A stage y (units up from the centre) as a pixel row of a background."""
    return (320 - v) * 2


# --- Shared pieces ---------------------------------------------------------


def fit(src, w, h, title, bottom=False):
    """Another set's drawing (an item's thumbnail) scaled to fill w x h,
    centred, or standing on the bottom edge."""
    p = Picture(w, h, title)
    s = min(w / src.w, h / src.h)
    dx, dy = (w - src.w * s) / 2, (h - src.h * s) if bottom else (h - src.h * s) / 2
    p.defs, p.ids = list(src.defs), src.ids
    p.begin(f"translate({dx:.2f} {dy:.2f}) scale({s:.3f})")
    p.body.extend(src.body)
    return p.end()


def light(p, x, y, colour, r=460, strength=0.3):
    """The stage's one light: a soft glow strongest at (x, y)."""
    p.circle(x, y, r, p.radial([(0, colour, strength), (0.5, colour, strength * 0.3), (1, colour, 0)]))


def vignette(p):
    p.rect(0, 0, 720, 1280, p.radial([(0.55, NIGHT, 0), (1, NIGHT, 0.9)], 0.5, 0.55, 0.78))
    return p


def tube(p, x, y, w=180):
    """The fourth floor's fluorescent tube, the light of its rooms."""
    light(p, x, y + 20, COLD, 520, 0.26)
    p.rect(x - w / 2 - 8, y - 10, w + 16, 18, ASH, rx=3)
    p.rect(x - w / 2, y - 2, w, 12, COLD, rx=6).rect(x - w / 2 + 6, y, w - 12, 3, "#ffffff", opacity=0.8)


def lantern(p, x, y, r=500):
    """The towers' caged lantern on its bracket."""
    light(p, x, y, LAMP, r, 0.3)
    p.rect(x - 4, y - 46, 8, 24, IRON).rect(x - 30, y - 50, 34, 6, IRON)
    p.rect(x - 14, y - 22, 28, 38, mix(LAMP, "#ffffff", 0.35), rx=6)
    for dx in (-14, -5, 4, 12):
        p.rect(x + dx, y - 22, 2.5, 38, IRON)
    p.rect(x - 17, y - 26, 34, 6, IRON, rx=2).rect(x - 17, y + 14, 34, 6, IRON, rx=2)


def moon(p, x, y, r=34):
    light(p, x, y, MOON, r * 9, 0.16)
    p.circle(x, y, r, MOON).circle(x + r * 0.3, y - r * 0.1, r * 0.22, mix(MOON, DUST, 0.3))
    p.circle(x - r * 0.35, y + r * 0.35, r * 0.14, mix(MOON, DUST, 0.3))


def sky(p, h, seed, w=720, top="#04060a", low="#1b2433"):
    """Night sky down to row h, with a scatter of faint stars."""
    p.rect(0, 0, w, h, p.linear([(0, top), (1, low)]))
    rnd = random.Random(seed)
    stars = "".join(f"M{rnd.randint(0, w)} {rnd.randint(0, int(h * 0.8))}h2v2h-2Z" for _ in range(70))
    p.path(stars, BONE, opacity=0.5)


def wind(p, y0, seed, count=6):
    """Streaks of wind across an open balcony."""
    rnd = random.Random(seed)
    for _ in range(count):
        x, y, length = rnd.randint(-60, 560), y0 + rnd.randint(0, 500), rnd.randint(160, 320)
        p.path(f"M{x} {y} q{length / 2} -{rnd.randint(10, 30)} {length} 0", "none", stroke=BONE,
               stroke_width=2, opacity=0.1, stroke_linecap="round")


def bricks(p, x, y, w, h, colour, seed, course=26, length=60):
    """A wall of old brick: a few stones lighter or darker than the rest,
    and the mortar courses as one path."""
    p.rect(x, y, w, h, colour)
    rnd = random.Random(seed)
    mortar, light_d, dark_d = [], [], []
    for row in range(int(h // course) + 1):
        yy = y + row * course
        mortar.append(f"M{x} {yy}h{w}v3h-{w}Z")
        off = (row % 2) * length / 2
        for col in range(-1, int(w // length) + 1):
            xx = x + off + col * length
            if x <= xx < x + w:
                mortar.append(f"M{xx:.0f} {yy}h3v{course}h-3Z")
            pick = rnd.random()
            bx = max(x, xx + 3)
            bw = min(x + w, xx + length) - bx
            if bw > 0 and yy + course <= y + h:
                if pick < 0.12:
                    light_d.append(f"M{bx:.0f} {yy + 3}h{bw:.0f}v{course - 3}h-{bw:.0f}Z")
                elif pick > 0.86:
                    dark_d.append(f"M{bx:.0f} {yy + 3}h{bw:.0f}v{course - 3}h-{bw:.0f}Z")
    p.path("".join(light_d), mix(colour, BONE, 0.12)).path("".join(dark_d), mix(colour, NIGHT, 0.3))
    p.path("".join(mortar), NIGHT, opacity=0.45)


def tiles(p, x, y, w, h, colour, size=60):
    """The fourth floor's pale wall tiles: flat, with thin grout lines."""
    p.rect(x, y, w, h, p.linear([(0, mix(colour, NIGHT, 0.35)), (1, colour)]))
    d = [f"M{x} {yy}h{w}v2h-{w}Z" for yy in range(y, y + h, size)]
    d += [f"M{xx} {y}h2v{h}h-2Z" for xx in range(x, x + w, size)]
    p.path("".join(d), NIGHT, opacity=0.22)


def floor(p, top, colour, bottom=1280):
    p.rect(0, top, 720, bottom - top, p.linear([(0, colour), (1, mix(colour, NIGHT, 0.6))]))
    p.rect(0, top - 10, 720, 10, mix(colour, NIGHT, 0.3)).rect(0, top, 720, 3, mix(colour, BONE, 0.15))


def doorway(p, x, y, w, h, inside=NIGHT):
    """The dark opening behind a door that swings aside."""
    p.rect(x - 12, y - 12, w + 24, h + 12, mix(STONE, NIGHT, 0.2))
    p.rect(x, y, w, h, p.linear([(0, mix(inside, "#000000", 0.5)), (1, inside)]))


def room(title, seed=0):
    """A fourth-floor room: tiled walls, a lino floor from row 800."""
    p = Picture(720, 1280, title)
    tiles(p, 0, 0, 720, 800, TILE)
    p.rect(0, 0, 720, 70, mix(CONCRETE, NIGHT, 0.4)).rect(0, 70, 720, 6, mix(STONE, NIGHT, 0.3))
    p.rect(0, 430, 720, 8, mix(TILE, BONE, 0.1))  # the tiles' dado line
    floor(p, 800, LINO)
    return p


# --- The fourth floor --------------------------------------------------------


def machine(p, x, y, w, h):
    """A steel cabinet of the fourth floor's machines: vents, a gauge, a
    small pilot lamp."""
    p.rect(x, y, w, h, p.linear([(0, mix(STEEL, NIGHT, 0.35)), (1, mix(STEEL, NIGHT, 0.65))]), rx=4)
    p.rect(x, y, w, 5, STEEL, rx=2)
    p.path("".join(f"M{x + 14} {yy}h{w - 28}v5h-{w - 28}Z" for yy in range(y + h // 2, y + h - 20, 16)), NIGHT,
           opacity=0.55)
    p.circle(x + w * 0.35, y + 50, 20, BONE).circle(x + w * 0.35, y + 50, 16, mix(BONE, DUST, 0.3))
    p.line(x + w * 0.35, y + 50, x + w * 0.35 + 10, y + 40, FRESH, 2)
    p.circle(x + w * 0.75, y + 40, 6, "#4fd06a")


def bg_hall():
    """The elevator hall: the lift's doorway and walls take the middle
    (they are the elevator's own pictures); a wall lamp, a pipe, a bench."""
    p = room("fourth-floor elevator hall")
    for x in (40, 610):
        p.rect(x, 76, 70, 724, mix(TILE, NIGHT, 0.25)).rect(x, 76, 8, 724, mix(TILE, BONE, 0.12))
    p.rect(0, 110, 720, 14, mix(STEEL, NIGHT, 0.5)).rect(0, 110, 720, 3, STEEL)
    machine(p, 580, 500, 120, 300)
    p.rect(30, 560, 60, 90, FRESH, rx=4).rect(38, 570, 44, 60, mix(FRESH, NIGHT, 0.35), rx=3)  # fire hose box
    p.path("M150 1000 q60 -10 110 6 q-40 16 -110 -6 Z", GORE, opacity=0.4)
    tube(p, 130, 260, 120)
    return vignette(p)


def bg_capsule():
    """The capsule room: the lift's pit and rails in the middle, a control
    panel on the left wall for the two levers."""
    p = room("capsule room")
    # The pit the capsule sits in, and its rails up into the shaft.
    p.rect(X(-35), Y(-25), X(70) - X(-35), Y(-112) - Y(-25), p.linear([(0, "#0b0d10"), (1, "#1b2226")]))
    for u in (-30, 63):
        p.rect(X(u), Y(-25), 8, Y(-112) - Y(-25), STEEL).rect(X(u), Y(-25), 3, Y(-112) - Y(-25), STEEL_LIT)
    p.rect(X(-40), Y(-112), X(75) - X(-40), 14, mix(STEEL, NIGHT, 0.3))
    # The panel behind the levers, and the cable from it to the shaft.
    p.rect(X(-160), Y(100), 160, Y(-170) - Y(100), mix(STEEL, NIGHT, 0.75), rx=6)
    p.rect(X(-160), Y(100), 160, 6, STEEL, rx=3)
    p.path(f"M{X(-80)} {Y(60)} C{X(-60)} {Y(60)} {X(-55)} {Y(150)} {X(-32)} {Y(150)}", "none", stroke=IRON,
           stroke_width=8)
    for i in range(4):
        p.rect(X(150) - 60, Y(120) + i * 60, 56, 40, mix(STEEL, NIGHT, 0.6), rx=3)
        p.circle(X(150) - 20, Y(120) + i * 60 + 20, 5, "#4fd06a" if i == 1 else DUST)
    p.path(f"M{X(100)} 990 q70 10 120 -10 q-30 30 -120 10 Z", GORE, opacity=0.5)
    tube(p, X(-110), 250, 140)
    return vignette(p)


def bg_door_room(title, outside):
    """A corridor room with a wooden door in the middle: the doorway behind
    it is dark, or the night outside for the door onto the ledge."""
    p = room(title)
    inside = "#1a2538" if outside else NIGHT
    doorway(p, X(-60), Y(140), 240, 440, inside)
    if outside:
        p.rect(X(-60), Y(140), 240, 440, p.radial([(0, MOON, 0.15), (1, MOON, 0)], 0.6, 0.3, 0.7))
        p.path(f"M{X(-60)} {Y(-80)} h240 v-30 q-120 -20 -240 0 Z", mix(CONCRETE, NIGHT, 0.3))
        # A cold draught under the door: the window on the right stands ajar.
        p.rect(560, 260, 120, 200, "#1a2538").rect(556, 256, 128, 8, STEEL).rect(556, 456, 128, 8, STEEL)
        p.rect(618, 260, 6, 200, STEEL)
    else:
        p.rect(40, 620, 120, 180, mix(STEEL, NIGHT, 0.45), rx=4).rect(40, 620, 120, 6, STEEL, rx=3)
        p.rect(52, 680, 96, 4, NIGHT).rect(52, 740, 96, 4, NIGHT)
        machine(p, 540, 460, 150, 340)
    tube(p, 360, 250, 200)
    return vignette(p)


def bg_screwbox():
    p = room("screw-box room")
    # The box is fixed to a steel plate on the wall; conduit to the switch.
    p.rect(X(-70), Y(90), 280, Y(-60) - Y(90), mix(STEEL, NIGHT, 0.5), rx=8)
    p.rect(X(-70), Y(90), 280, 6, STEEL, rx=3)
    for u, v in ((-62, 82), (62, 82), (-62, -52), (62, -52)):
        p.circle(X(u), Y(v), 5, STEEL_LIT)
    p.rect(X(-4), Y(10), 16, Y(-28) - Y(10), IRON)
    p.rect(560, 560, 130, 240, mix(STEEL, NIGHT, 0.4), rx=4).rect(560, 560, 130, 5, STEEL)
    p.rect(40, 250, 100, 70, mix(BONE, TILE, 0.6)).rect(48, 258, 84, 4, NIGHT, opacity=0.5)
    tube(p, 360, 250, 200)
    return vignette(p)


def bg_store():
    p = room("fourth-floor storeroom")
    p.rect(0, 680, 720, 120, mix(TILE, NIGHT, 0.3))
    floor(p, 700, LINO)
    for x, y, w, h in ((40, 560, 90, 140), (600, 590, 80, 110), (520, 640, 70, 60)):
        p.rect(x, y, w, h, mix(WOOD, NIGHT, 0.45)).rect(x, y, w, 5, mix(WOOD, BONE, 0.2))
    tube(p, 360, 250, 160)
    return vignette(p)


def bg_ledge():
    """Outside the right wall: the night, the grounds far below with the east
    tower's entrance, and the ledge the player stands on."""
    p = Picture(720, 1280, "outside the fourth floor, right")
    sky(p, 1280, 27)
    moon(p, 140, 300)
    p.rect(0, 900, 720, 380, p.linear([(0, "#0f1512"), (1, NIGHT)]))
    p.rect(380, 820, 200, 100, mix(BRICK_EAST, NIGHT, 0.5)).poly([(370, 820), (480, 770), (590, 820)],
                                                                 mix(BRICK_EAST, NIGHT, 0.6))
    p.rect(450, 860, 40, 60, mix(LAMP, NIGHT, 0.5))
    wind(p, 250, 27)
    # The ledge and the window frame the player climbed out of.
    p.path("M0 1000 L300 1040 L340 1280 H0 Z", mix(CONCRETE, NIGHT, 0.2))
    p.path("M0 1000 L300 1040 L300 1052 L0 1014 Z", mix(DUST, BONE, 0.2))
    p.rect(0, 300, 60, 720, mix(CONCRETE, NIGHT, 0.35)).rect(54, 300, 10, 720, STEEL)
    return vignette(p)


def wall_ledge():
    """The building's right wall beyond the ledge: render and brick, a
    window's stone sill where J. Blair hangs, a drainpipe."""
    p = Picture(400, 800, "the right wall")
    p.path("M0 0 H400 V800 H0 Z", p.linear([(0, mix(CONCRETE, STONE, 0.3)), (1, mix(STONE, NIGHT, 0.4))], 0, 0, 1, 0))
    for y in range(40, 800, 90):
        p.rect(0, y, 400, 4, NIGHT, opacity=0.35)
    p.rect(170, 80, 140, 150, "#121a26").rect(236, 80, 8, 150, mix(STEEL, NIGHT, 0.4))
    p.rect(150, 228, 180, 22, mix(BONE, CONCRETE, 0.4)).rect(150, 228, 180, 4, BONE)
    p.rect(360, 0, 16, 800, mix(RUST, NIGHT, 0.3)).rect(360, 0, 4, 800, RUST)
    for y in (120, 420, 720):
        p.rect(354, y, 28, 10, IRON)
    p.path("M60 560 l30 40 l-10 30 l24 50", "none", stroke=NIGHT, stroke_width=3)
    return p


def reaching(p, girl, cx, top, h, hands, awake=False, legs=True, spread=0.0):
    """A girl `h` tall whose head's top is at `top`, her arms reaching to
    `hands` (clinging, pounding, falling): legs, her dress, arms, head."""
    r = h * 0.085
    own = girls.colour(girl) if awake else mix(girls.colour(girl), STONE, 0.55)
    skin = SKIN if awake else mix(SKIN, STONE, 0.45)
    neck = top + r * 2.1
    if legs:
        for s in (-1, 1):
            x = cx + s * h * 0.05
            p.path(f"M{x} {top + h * 0.72} L{x + s * h * spread} {top + h * 0.99}", "none", stroke=skin,
                   stroke_width=h * 0.05, stroke_linecap="round")
    for hx, hy in hands:
        sx = cx + (h * 0.09 if hx > cx else -h * 0.09)
        p.path(f"M{sx} {neck + h * 0.03} L{hx} {hy}", "none", stroke=skin, stroke_width=h * 0.045,
               stroke_linecap="round")
        p.circle(hx, hy, h * 0.03, skin)
    p.path(f"M{cx - h * 0.09} {neck} H{cx + h * 0.09} L{cx + h * 0.17} {top + h * 0.76} H{cx - h * 0.17} Z", own)
    p.path(f"M{cx - h * 0.09} {neck} H{cx - h * 0.02} L{cx - h * 0.1} {top + h * 0.76} H{cx - h * 0.17} Z",
           mix(own, BONE, 0.15))
    girls.head(p, girl, cx, top + r * 1.05, r, awake)


def jblair_clinging():
    p = Picture(140, 280, "J. Blair clinging")
    reaching(p, 4, 70, 40, 230, [(36, 14), (104, 14)])
    return p


def jblair_falling():
    p = Picture(140, 280, "J. Blair falling")
    reaching(p, 4, 70, 50, 220, [(14, 30), (128, 60)], spread=0.12)
    p.path("M20 10 q-8 -6 -14 2 M124 40 q8 -8 14 -2", "none", stroke=BONE, stroke_width=2, opacity=0.5)
    return p


def capsule():
    """The zombie capsule, 80 x 80 units: a steel cap (where the raised
    shutter's lip hides), the window, the base with the loading plate."""
    p = Picture(160, 160, "capsule")
    p.rect(0, 0, 160, 42, p.linear([(0, STEEL_LIT), (1, STEEL)]), rx=8).rect(0, 34, 160, 8, mix(STEEL, NIGHT, 0.3))
    p.rect(6, 42, 148, 104, mix(STEEL, NIGHT, 0.3))
    p.rect(14, 42, 132, 104, p.linear([(0, "#0e1a1e"), (1, "#1e3138")]))
    p.rect(14, 42, 132, 104, p.radial([(0, "#5f9aa0", 0.35), (1, "#5f9aa0", 0)], 0.5, 0.3, 0.6))
    p.rect(0, 144, 160, 16, mix(STEEL, NIGHT, 0.2), rx=4)
    for x in (20, 140):
        p.circle(x, 20, 4, NIGHT, opacity=0.6)
    return p


def capsule_glass():
    """The window's glass; the stage shows it faint, so it is drawn bright."""
    p = Picture(160, 160, "capsule glass")
    p.rect(14, 42, 132, 104, "#c8eef6", opacity=0.5, rx=4)
    p.path("M28 50 q-6 40 0 86", "none", stroke="#ffffff", stroke_width=8, opacity=0.9)
    p.path("M44 50 q-3 20 0 36", "none", stroke="#ffffff", stroke_width=3, opacity=0.8)
    p.rect(14, 42, 132, 104, "none", stroke="#ffffff", stroke_width=3, rx=4)
    return p


def agatsuma():
    """Agatsuma behind the capsule's window, her fists on the glass."""
    p = Picture(80, 120, "Agatsuma")
    reaching(p, 3, 40, 20, 130, [(12, 34), (68, 34)], legs=False)
    return p


def remains(title, cloth, hair=None, rope=False):
    """What is left on the capsule's floor: a pool, bones and a scrap of
    what the occupant wore."""
    p = Picture(100, 40, title)
    p.ellipse(50, 26, 48, 13, BLOOD).ellipse(42, 26, 26, 7, GORE)
    p.path("M14 22 q16 -12 36 -4 q-8 10 -36 4 Z", cloth)
    if hair:
        p.path("M60 18 q12 -8 24 2 q-6 10 -24 -2 Z", hair)
    if rope:
        p.path("M12 24 q30 10 70 -2", "none", stroke=ROPE, stroke_width=3)
    p.rect(56, 24, 28, 5, BONE, rx=2.5).circle(34, 28, 5, BONE)
    return p


def shutter():
    """The roller shutter over the capsule's window."""
    p = Picture(180, 112, "shutter")
    p.rect(0, 0, 180, 112, mix(STEEL, NIGHT, 0.25))
    for y in range(0, 100, 14):
        p.rect(0, y, 180, 10, p.linear([(0, STEEL), (1, mix(STEEL, NIGHT, 0.35))])).rect(0, y, 180, 2, STEEL_LIT)
    p.rect(0, 98, 180, 14, mix(STEEL, NIGHT, 0.5)).rect(70, 102, 40, 6, STEEL_LIT, rx=3)
    p.path("M130 20 q4 30 -2 60", "none", stroke=RUST, stroke_width=4, opacity=0.6)
    return p


def shaft_ceiling():
    """The housing the capsule rides up into: it hides the raised capsule."""
    p = Picture(200, 330, "lift shaft")
    p.rect(0, 0, 200, 330, p.linear([(0, mix(CONCRETE, NIGHT, 0.4)), (1, mix(STEEL, NIGHT, 0.35))]))
    for x in (14, 174):
        p.rect(x, 0, 12, 300, mix(STEEL, NIGHT, 0.2)).rect(x, 0, 3, 300, STEEL)
    for y in (40, 140, 240):
        p.rect(26, y, 148, 6, NIGHT, opacity=0.4)
    # The lip: hazard stripes over the opening.
    p.rect(0, 300, 200, 30, "#c9a23c")
    stripes = "".join(f"M{x} 330 l22 -30 h16 l-22 30 Z" for x in range(-20, 200, 38))
    p.path(stripes, NIGHT)
    p.rect(0, 300, 200, 3, BONE, opacity=0.6)
    return p


def capsule_lever():
    """The capsule lift's lever: a red knob on a steel arm over its box."""
    p = Picture(80, 160, "capsule lever")
    p.rect(14, 70, 52, 90, mix(STEEL, NIGHT, 0.4), rx=6).rect(14, 70, 52, 5, STEEL, rx=3)
    p.rect(36, 22, 8, 60, STEEL).rect(36, 22, 3, 60, STEEL_LIT)
    p.circle(40, 80, 10, ASH).circle(40, 20, 14, FRESH).circle(35, 15, 5, mix(FRESH, "#ffffff", 0.5))
    return p


def shutter_lever():
    """The shutter's wall lever, a pale knob: flipped upside down, it shows
    the shutter open."""
    p = Picture(80, 160, "shutter lever")
    p.rect(10, 40, 60, 110, mix(STEEL, NIGHT, 0.45), rx=6).rect(10, 40, 60, 5, STEEL, rx=3)
    p.rect(24, 100, 32, 40, NIGHT, rx=4)
    p.rect(36, 22, 8, 100, STEEL).rect(36, 22, 3, 100, STEEL_LIT)
    p.rect(22, 8, 36, 22, BONE, rx=8).rect(26, 10, 20, 6, "#ffffff", opacity=0.6, rx=3)
    return p


def dish_plate():
    p = Picture(120, 16, "plate")
    p.rect(0, 2, 120, 12, STEEL, rx=3).rect(0, 2, 120, 3, STEEL_LIT, rx=1.5)
    for x in range(12, 120, 24):
        p.rect(x, 8, 12, 2, NIGHT, opacity=0.5)
    return p


def red_key():
    p = Picture(60, 24, "red key")
    p.circle(12, 12, 10, FRESH).circle(12, 12, 4, NIGHT)
    p.rect(20, 9, 36, 6, FRESH).rect(44, 15, 5, 7, FRESH).rect(52, 15, 4, 5, FRESH)
    p.path("M5 8 a8 8 0 0 1 8 -5", "none", stroke=mix(FRESH, LAMP, 0.5), stroke_width=2)
    return p


def suture():
    p = Picture(60, 24, "suture")
    p.path("M6 16 A20 20 0 0 1 44 8", "none", stroke=STEEL_LIT, stroke_width=2.5, stroke_linecap="round")
    p.path("M44 8 Q56 6 54 14 Q50 22 40 18 Q30 14 26 20", "none", stroke="#2c3a60", stroke_width=2)
    p.circle(6, 16, 2, STEEL)
    return p


def window_handle():
    p = Picture(60, 24, "window handle")
    p.rect(4, 2, 14, 20, ASH, rx=3).rect(6, 4, 4, 16, STEEL, rx=1)
    p.path("M12 8 h38 a4 4 0 0 1 0 8 h-38 Z", STEEL).path("M12 8 h38 a4 4 0 0 1 3 2 h-41 Z", STEEL_LIT)
    p.circle(12, 12, 4, DUST)
    return p


def screw_box():
    """The screw-key box: a steel case with its recess in the middle (where
    the red key or the suture lies), a screw hole in each corner."""
    p = Picture(200, 120, "screw-key box")
    p.rect(0, 0, 200, 120, p.linear([(0, "#7b838a"), (1, "#4a5056")]), rx=8).rect(0, 0, 200, 5, STEEL_LIT, rx=3)
    p.rect(18, 28, 164, 64, NIGHT, rx=3).rect(22, 32, 156, 56, p.linear([(0, "#050607"), (1, SHADOW)]))
    for x, y in ((16, 16), (184, 16), (16, 104), (184, 104)):
        p.circle(x, y, 10, mix(STEEL, NIGHT, 0.6)).circle(x, y, 6, NIGHT)
    return p


def screw_cover():
    p = Picture(160, 30, "cover")
    p.rect(0, 0, 160, 30, p.linear([(0, "#9aa1a8"), (1, "#6a7077")]))
    p.rect(0, 0, 160, 3, STEEL_LIT).rect(0, 27, 160, 3, NIGHT, opacity=0.5)
    for x in (10, 150):
        p.circle(x, 15, 3, mix(STEEL, NIGHT, 0.4))
    return p


def screw():
    p = Picture(16, 16, "screw")
    p.circle(8, 8, 7.5, STEEL_LIT).circle(8, 8, 6, "#a9b0b6")
    p.path("M3 7 h10 v2 h-10 Z M7 3 h2 v10 h-2 Z", NIGHT)
    return p


def screw_switch():
    p = Picture(80, 48, "switch")
    p.rect(0, 18, 80, 30, mix(STEEL, NIGHT, 0.45), rx=4).rect(0, 18, 80, 4, STEEL, rx=2)
    p.rect(18, 4, 44, 22, FRESH, rx=8).rect(22, 6, 26, 6, mix(FRESH, "#ffffff", 0.5), rx=3)
    return p


def shelf():
    """The storeroom's steel rack: boxes, jars, a coil of cable."""
    p = Picture(440, 320, "shelf")
    for x in (6, 420):
        p.rect(x, 0, 14, 320, mix(STEEL, NIGHT, 0.35)).rect(x, 0, 4, 320, STEEL)
    for y in (20, 120, 220, 300):
        p.rect(0, y, 440, 12, STEEL).rect(0, y, 440, 3, STEEL_LIT)
    for x, y, w, h, c in ((30, 52, 110, 68, "#6b5a44"), (150, 70, 80, 50, "#5a4c3a"), (320, 40, 90, 80, "#6b5a44"),
                          (40, 160, 70, 60, "#4f5a5e"), (280, 150, 130, 70, "#5a4c3a"), (60, 246, 160, 54, "#6b5a44")):
        p.rect(x, y, w, h, c).rect(x, y, w, 4, mix(c, BONE, 0.3)).rect(x + w * 0.4, y, w * 0.2, h, mix(c, NIGHT, 0.2))
    for x in (130, 162, 194):
        p.rect(x, 176, 24, 44, "#8fb0a8", opacity=0.7, rx=5).rect(x + 4, 168, 16, 10, ASH)
    p.circle(290, 268, 26, "none", stroke=IRON, stroke_width=8).circle(290, 268, 14, "none", stroke=IRON, stroke_width=6)
    return p


def wood_door(title, window):
    """A fourth-floor wooden door, old in this cold place; the one onto the
    ledge has a small barred pane of night."""
    p = Picture(240, 440, title)
    wood = "#6a5038"
    p.rect(0, 0, 240, 440, p.linear([(0, mix(wood, BONE, 0.15)), (1, mix(wood, NIGHT, 0.3))], 0, 0, 1, 0.3))
    if window:
        p.rect(60, 40, 120, 110, "#1a2538").rect(60, 40, 120, 110, "none", stroke=mix(wood, NIGHT, 0.4),
                                                   stroke_width=8)
        for x in (100, 140):
            p.rect(x - 2, 40, 4, 110, IRON)
    else:
        p.rect(30, 36, 180, 150, "none", stroke=mix(wood, NIGHT, 0.35), stroke_width=6, rx=4)
    p.rect(30, 230, 180, 170, "none", stroke=mix(wood, NIGHT, 0.35), stroke_width=6, rx=4)
    p.rect(190, 200, 26, 14, STEEL_LIT, rx=5).circle(203, 228, 5, NIGHT)
    p.rect(0, 0, 240, 440, "none", stroke=NIGHT, stroke_width=4)
    return p


def fourth_floor():
    f = "stage/4f/"
    return {
        f + "bg_026": bg_hall(), f + "bg_027": bg_ledge(), f + "bg_028": bg_capsule(),
        f + "bg_029": bg_door_room("fourth-floor room with a wooden door", False), f + "bg_030": bg_screwbox(),
        f + "bg_031": bg_door_room("fourth-floor room with a door outside", True), f + "bg_037": bg_store(),
        f + "agatsuma_028": agatsuma(),
        f + "agatsuma_empty_028": remains("remains", mix(girls.colour(3), GORE, 0.3), girls.HAIR[3][0]),
        f + "someone_028": fit(rooftop.someone(), 80, 110, "someone"),
        f + "someone_empty_028": remains("remains", BONE, rope=True),
        f + "capsule_028": capsule(), f + "capsule_glass_028": capsule_glass(),
        f + "capsule_indicator_028": rooftop.lamp(40, "#4fd06a", "indicator"),
        f + "capsule_lever_028": capsule_lever(), f + "capsule_shutter_028": shutter(),
        f + "dish_plate_028": dish_plate(), f + "led_red_028": rooftop.lamp(16, FRESH, "red lamp"),
        f + "shaft_ceiling_028": shaft_ceiling(), f + "shutter_lever_028": shutter_lever(),
        f + "item_red_key": red_key(), f + "item_surgical_suture": suture(), f + "item_window_handle": window_handle(),
        f + "item_rope_ladder_b": fit(items.rope_ladder(hooks=True), 80, 80, "rope ladder b"),
        f + "jack_027": jblair_clinging(), f + "jack_fall_027": jblair_falling(), f + "wall_027": wall_ledge(),
        f + "screw_030": screw(), f + "screw_cover_030": screw_cover(), f + "screw_key_box_030": screw_box(),
        f + "screw_switch_030": screw_switch(), f + "shelf_037": shelf(),
        f + "wood_door_029": wood_door("wooden door", False), f + "wood_door_031": wood_door("wooden door", True),
    }


# --- The towers ----------------------------------------------------------------


def stair_flight(p, x0, y0, x1, y1, steps, rail=True):
    """A flight of iron stairs from (x0, y0) at its foot to (x1, y1): treads
    lit on top, the stringer, and a railing on the near side."""
    dx, dy = (x1 - x0) / steps, (y1 - y0) / steps
    treads = "".join(f"M{min(x0 + i * dx, x0 + (i + 1) * dx) - 6:.1f} {y0 + (i + 1) * dy:.1f}"
                     f"h{abs(dx) + 16:.1f}v14h-{abs(dx) + 16:.1f}Z" for i in range(steps))
    side = 30 if dx > 0 else -30
    p.path(f"M{x0} {y0} L{x1} {y1} L{x1} {y1 + 40} L{x0 + side} {y0} Z", mix(IRON, NIGHT, 0.3))
    p.path(treads, mix(STEEL, NIGHT, 0.45))
    p.path(treads.replace("v14", "v4"), STEEL)
    if rail:
        p.path(f"M{x0} {y0 - 90} L{x1} {y1 - 90}", "none", stroke=IRON, stroke_width=6)
        for i in range(0, steps + 1, 2):
            x, y = x0 + i * dx, y0 + i * dy
            p.line(x, y, x, y - 90, IRON, 3)


def tower_room(title, brick, seed, floor_top=900, lamp_at=(600, 220)):
    """Inside a tower: old brick under a caged lantern, a floor of flags."""
    p = Picture(720, 1280, title)
    bricks(p, 0, 0, 720, floor_top, brick, seed)
    floor(p, floor_top, mix(CONCRETE, brick, 0.3))
    flags = "".join(f"M0 {y}h720v3h-720Z" for y in range(floor_top + 60, 1280, 90))
    p.path(flags, NIGHT, opacity=0.3)
    return p, lamp_at


def bg_tower_floor(title, brick, seed, stairs_left, slit):
    """A tower's first floor: the holder on the wall in the middle, iron
    stairs going up at one side, a slit of night at the other."""
    p, lamp_at = tower_room(title, brick, seed, lamp_at=(500 if stairs_left else 160, 300))
    if stairs_left:
        stair_flight(p, -40, 900, 210, 120, 16)
    else:
        stair_flight(p, 760, 900, 510, 120, 16)
    sx = slit
    p.rect(sx - 6, 300, 52, 170, mix(brick, BONE, 0.15)).rect(sx, 306, 40, 160, "#111a28", rx=20)
    p.rect(X(-70), Y(80), 280, Y(-80) - Y(80), mix(brick, NIGHT, 0.35))
    lantern(p, *lamp_at)
    return vignette(p)


def tower_door(w, h, title, wood="#5a4030"):
    """A tower's heavy door of planks with two iron straps and a ring."""
    p = Picture(w, h, title)
    plank = w / 5
    for i in range(5):
        p.rect(i * plank, 0, plank, h, mix(wood, NIGHT if i % 2 else BONE, 0.12))
        p.rect(i * plank, 0, 3, h, NIGHT, opacity=0.5)
    p.rect(0, 0, w, h, p.linear([(0, BONE, 0.12), (1, NIGHT, 0.3)], 0, 0, 1, 0.4))
    for y in (h * 0.18, h * 0.76):
        p.rect(0, y, w, 22, IRON).rect(0, y, w, 3, ASH)
        for x in range(14, int(w), 40):
            p.circle(x, y + 11, 4, DUST)
    p.circle(w * 0.78, h * 0.5, 18, "none", stroke=STEEL_LIT, stroke_width=5).circle(w * 0.78, h * 0.5 - 18, 6, IRON)
    p.rect(0, 0, w, h, "none", stroke=NIGHT, stroke_width=4)
    return p


def holder(title, wood):
    """A tool holder: a board with a cradle for the tool and the two guide
    rails the lock bar runs in."""
    p = Picture(240, 280, title)
    p.rect(14, 10, 212, 260, p.linear([(0, mix(wood, BONE, 0.15)), (1, mix(wood, NIGHT, 0.35))]), rx=4)
    for y in range(40, 270, 46):
        p.rect(14, y, 212, 3, NIGHT, opacity=0.4)
    for x in (0, 226):
        p.rect(x, 0, 14, 280, IRON).rect(x, 0, 4, 280, ASH)
    for x in (60, 180):
        p.path(f"M{x - 10} 140 v16 h20 v-16 h-6 v10 h-8 v-10 Z", STEEL)
    p.rect(80, 200, 80, 40, mix(BONE, wood, 0.5), rx=3).rect(88, 214, 64, 4, NIGHT, opacity=0.5)
    return p


def blood_line():
    p = Picture(20, 200, "blood")
    p.path("M7 0 h6 q2 60 -1 120 q-2 40 1 70 a3 3 0 0 1 -6 0 q2 -40 -1 -90 q-2 -60 1 -100 Z", BLOOD)
    p.path("M9 0 h2 q1 40 -1 80 Z", FRESH, opacity=0.8).circle(10, 194, 4, GORE)
    return p


def bg_east_entrance():
    """Below the fourth floor's right wall: the east tower's door under its
    lantern, and the open ground where the mattress goes."""
    p = Picture(720, 1280, "east tower entrance")
    sky(p, 760, 43)
    p.rect(0, 0, 130, 760, mix(CONCRETE, NIGHT, 0.4)).rect(20, 60, 70, 90, "#121a26")
    p.rect(12, 150, 86, 10, mix(BONE, CONCRETE, 0.4))
    bricks(p, 160, 0, 560, 760, BRICK_EAST, 43)
    p.rect(160, 0, 560, 760, p.linear([(0, NIGHT, 0.5), (0.45, NIGHT, 0), (1, NIGHT, 0.6)], 0, 0, 1, 0))
    p.path(f"M{X(-70)} {Y(-40)} V{Y(170)} a140 60 0 0 1 280 0 V{Y(-40)} Z", mix(BONE, BRICK_EAST, 0.72))
    p.rect(0, 740, 720, 540, p.linear([(0, "#1c2019"), (1, NIGHT)]))
    p.path("M230 740 L490 740 L620 1280 H100 Z", mix("#2a2a24", NIGHT, 0.2))
    lantern(p, 560, 300, 560)
    return vignette(p)


def ground_patch():
    p = Picture(520, 100, "ground")
    p.ellipse(260, 54, 256, 44, p.radial([(0, "#4a4a3c"), (0.8, "#34352b"), (1, "#34352b", 0)]))
    rnd = random.Random(430)
    grit = "".join(f"M{rnd.randint(40, 480)} {rnd.randint(30, 86)}h3v2h-3Z" for _ in range(60))
    p.path(grit, BONE, opacity=0.4)
    tufts = "".join(f"M{x} 90 l6 -22 l4 22 l8 -18 l2 18 Z" for x in (20, 70, 430, 480))
    return p.path(tufts, "#3a4a30")


def mattress(pressed):
    """The mattress laid out on the ground; pressed in where she landed."""
    p = Picture(240, 60, "mattress with J. Blair" if pressed else "mattress")
    top = "M6 14 Q120 0 234 14 V48 Q120 60 6 48 Z" if not pressed else "M6 10 Q60 6 120 26 Q180 6 234 10 V48 Q120 62 6 48 Z"
    p.path(top, "#cfc6ae")
    for x in range(20, 230, 22):
        p.line(x, 12, x, 52, "#8b97a8", 3, opacity=0.6)
    p.path("M6 44 Q120 58 234 44 V50 Q120 62 6 50 Z", mix("#cfc6ae", NIGHT, 0.35))
    p.ellipse(170, 34, 20, 8, "#9a8a62", opacity=0.5)
    if pressed:
        p.ellipse(120, 30, 80, 12, NIGHT, opacity=0.25)
    return p


def lying(title, dead):
    """J. Blair on her back, head to the left; dead, in her blood."""
    p = Picture(200, 70, title)
    if dead:
        p.ellipse(96, 46, 94, 22, BLOOD).ellipse(60, 44, 44, 14, GORE)
    p.begin("rotate(-90 100 35)" if not dead else "rotate(-78 100 35)")
    girls.body(p, 4, 100, -60, 190, awake=False)
    p.end()
    if dead:
        p.path("M30 28 q10 4 14 14 q-8 -2 -14 -14 Z", FRESH)
    return p


def bg_east_landing():
    """The east tower's second-floor landing: the door into the room, an
    iron grating underfoot, the stair rail going down."""
    p, _ = tower_room("east tower, second-floor landing", BRICK_EAST, 45, floor_top=790)
    doorway(p, X(-55), Y(135), 220, 420)
    p.rect(0, 790, 720, 490, mix(IRON, NIGHT, 0.2))
    grate = "".join(f"M{x} 790h3v490h-3Z" for x in range(0, 720, 24))
    p.path(grate, STEEL, opacity=0.25)
    p.path("M0 700 L140 820 L140 1280 H0 Z", mix(NIGHT, IRON, 0.3))
    p.path("M0 620 L160 760", "none", stroke=IRON, stroke_width=8)
    p.rect(600, 320, 40, 150, "#111a28", rx=20)
    lantern(p, 560, 320)
    return vignette(p)


def bg_east_room():
    """The east tower's second-floor room, where the vase stands."""
    p, _ = tower_room("east tower, second floor", BRICK_EAST, 46, floor_top=780)
    p.rect(0, 780, 720, 500, p.linear([(0, mix(WOOD, NIGHT, 0.35)), (1, NIGHT)]))
    p.path("".join(f"M{x} 780h3v500h-3Z" for x in range(40, 720, 80)), NIGHT, opacity=0.5)
    for y in (40, 150):
        p.rect(0, y, 720, 34, mix(WOOD, NIGHT, 0.3)).rect(0, y, 720, 4, mix(WOOD, BONE, 0.2))
    p.rect(90, 300, 90, 200, mix(BRICK_EAST, BONE, 0.2)).path("M100 500 V340 a35 35 0 0 1 70 0 V500 Z", "#111a28")
    p.circle(150, 370, 10, MOON, opacity=0.5)
    lantern(p, 520, 300)
    return vignette(p)


def vase_shelf():
    p = Picture(280, 180, "vase shelf")
    wood = "#5e4633"
    p.rect(0, 0, 280, 16, mix(wood, BONE, 0.25)).rect(0, 0, 280, 4, mix(wood, LAMP, 0.4))
    p.rect(10, 16, 260, 150, mix(wood, NIGHT, 0.25))
    p.rect(22, 28, 236, 60, mix(wood, NIGHT, 0.6)).rect(22, 100, 236, 60, mix(wood, NIGHT, 0.6))
    p.rect(10, 88, 260, 12, wood)
    for x in (10, 254):
        p.rect(x, 160, 16, 20, mix(wood, NIGHT, 0.4))
    p.rect(40, 130, 40, 30, mix(BONE, wood, 0.5)).circle(190, 140, 16, mix(DUST, wood, 0.4))
    return p


def blood_leak():
    p = Picture(120, 40, "blood")
    p.ellipse(60, 28, 56, 11, BLOOD).ellipse(52, 28, 30, 6, GORE)
    p.path("M56 0 h6 q-1 10 -3 20 Z M30 0 h4 q0 8 -2 18 Z", BLOOD)
    return p


def bg_west_entrance():
    """The west tower's door under its lantern, junk piled beside it."""
    p = Picture(720, 1280, "west tower entrance")
    sky(p, 760, 18)
    bricks(p, 120, 0, 600, 760, BRICK_WEST, 18, course=34, length=80)
    p.rect(120, 0, 600, 760, p.linear([(0, NIGHT, 0.6), (0.5, NIGHT, 0), (1, NIGHT, 0.5)], 0, 0, 1, 0))
    p.rect(X(-50), Y(160), 280, 450, mix(BONE, BRICK_WEST, 0.75)).rect(X(-50), Y(160), 280, 5, DUST)
    p.rect(0, 740, 720, 540, p.linear([(0, "#1b1e1a"), (1, NIGHT)]))
    # The junk: planks, a bucket, a barrow's wheel, sacks.
    for i, (x, y, w) in enumerate(((10, 720, 200), (30, 690, 170), (0, 660, 150))):
        p.rect(x, y, w, 22, mix(WOOD, NIGHT, 0.2 + i * 0.1)).rect(x, y, w, 3, mix(WOOD, BONE, 0.2))
    p.path("M40 760 L60 850 H120 L140 760 Z", mix(STEEL, NIGHT, 0.45)).rect(36, 754, 108, 10, ASH)
    p.circle(60, 900, 34, "none", stroke=IRON, stroke_width=8)
    p.ellipse(640, 820, 70, 40, mix("#6b5a44", NIGHT, 0.3))
    lantern(p, 610, 320, 560)
    return vignette(p)


def bg_west_stairs():
    """The west tower's second floor: the stairs run up into the dark."""
    p, _ = tower_room("west tower, second floor", BRICK_WEST, 21, floor_top=760)
    p.rect(360, 230, 220, 130, NIGHT).rect(350, 220, 240, 12, mix(WOOD, NIGHT, 0.3))
    p.rect(40, 280, 40, 150, "#111a28", rx=20)
    lantern(p, 160, 330)
    return vignette(p)


def stairs():
    p = Picture(280, 400, "stairs")
    stair_flight(p, 0, 400, 250, 40, 9)
    p.rect(240, 0, 20, 400, IRON).rect(240, 0, 5, 400, ASH)
    return p


def bg_west_top():
    """The west tower's third floor: beams under the roof with the ladder's
    hook, a hatch in the floor, the lookout's opening on the right."""
    p, _ = tower_room("west tower, third floor", BRICK_WEST, 20, floor_top=880)
    for y in (60, 200):
        p.rect(0, y, 720, 40, mix(WOOD, NIGHT, 0.3)).rect(0, y, 720, 5, mix(WOOD, BONE, 0.2))
    p.path(f"M{X(40)} 240 V316 a10 10 0 1 1 -20 0", "none", stroke=IRON, stroke_width=6)
    p.rect(630, 420, 90, 380, "#131c2a").rect(620, 410, 100, 12, mix(BRICK_WEST, BONE, 0.2))
    p.path("M0 700 L60 760 V880 H0 Z", mix(IRON, NIGHT, 0.3))
    p.path("M0 600 L70 680", "none", stroke=IRON, stroke_width=8)
    # The hatch the ladder comes down through.
    p.path("M340 900 H500 L520 1010 H320 Z", "#050607").path("M340 900 H500 L504 912 H336 Z", STEEL)
    lantern(p, 250, 330)
    return vignette(p)


def ladder():
    p = Picture(120, 440, "bound ladder")
    for x in (10, 96):
        p.rect(x, 0, 14, 440, WOOD).rect(x, 0, 4, 440, mix(WOOD, LAMP, 0.35))
    for y in range(30, 440, 44):
        p.rect(24, y, 72, 10, mix(WOOD, NIGHT, 0.1)).rect(24, y, 72, 3, mix(WOOD, LAMP, 0.3))
    return p


def ladder_bind(cut):
    p = Picture(120, 40, "cut rope" if cut else "rope")
    if cut:
        for x in (34, 86):
            p.path(f"M{x} 0 q-4 14 2 28 l-6 8 M{x + 2} 28 l4 9", "none", stroke=ROPE, stroke_width=5,
                   stroke_linecap="round")
    else:
        for x in range(8, 112, 14):
            p.path(f"M{x} 6 l12 28", "none", stroke=ROPE, stroke_width=6, stroke_linecap="round")
        p.rect(4, 4, 112, 6, mix(ROPE, NIGHT, 0.2), rx=3).circle(60, 20, 8, mix(ROPE, BONE, 0.2))
    return p


def ladder_lock():
    p = Picture(100, 40, "ladder lock")
    p.rect(0, 2, 100, 36, IRON, rx=5).rect(0, 2, 100, 4, ASH, rx=2)
    for x in (26, 74):
        p.circle(x, 20, 12, NIGHT).circle(x, 20, 12, "none", stroke=DUST, stroke_width=2)
    p.rect(46, 14, 8, 12, DUST, rx=2)
    return p


def light_stand():
    """The west tower's socket for a light box: a tray on a pole."""
    p = Picture(120, 240, "light stand")
    p.rect(28, 2, 64, 56, NIGHT, rx=4).rect(28, 2, 64, 56, "none", stroke=DUST, stroke_width=3, rx=4)
    p.rect(18, 56, 84, 10, STEEL).rect(18, 56, 84, 3, STEEL_LIT)
    p.rect(54, 66, 12, 160, IRON).rect(54, 66, 4, 160, ASH)
    p.path("M64 70 q14 60 0 150", "none", stroke=NIGHT, stroke_width=3)
    p.rect(20, 222, 80, 18, IRON, rx=4).rect(20, 222, 80, 3, ASH)
    return p


def bg_balcony():
    """The west tower's balcony: wind, the moon, the grounds far below."""
    p = Picture(720, 1280, "west tower, second-floor balcony")
    sky(p, 880, 22)
    moon(p, 560, 300, 30)
    p.path("M0 760 q120 -40 240 -10 q140 -50 300 0 q100 -30 180 -10 V880 H0 Z", mix(LEAF, NIGHT, 0.6))
    p.rect(60, 660, 130, 120, mix(CONCRETE, NIGHT, 0.55)).poly([(50, 660), (125, 610), (200, 660)],
                                                               mix(CONCRETE, NIGHT, 0.6))
    wind(p, 200, 22, 8)
    p.rect(0, 870, 720, 410, p.linear([(0, mix(BRICK_WEST, BONE, 0.1)), (1, NIGHT)]))
    p.path("".join(f"M0 {y}h720v3h-720Z" for y in (940, 1040, 1160)), NIGHT, opacity=0.4)
    p.path("M120 1100 l14 -6 l6 10 Z M520 980 l12 -8 l4 12 Z", "#6b5a34", opacity=0.8)
    return vignette(p)


def railing():
    p = Picture(600, 80, "balcony railing")
    p.rect(0, 0, 600, 12, IRON, rx=4).rect(0, 0, 600, 3, STEEL)
    p.rect(0, 64, 600, 10, IRON)
    p.path("".join(f"M{x} 12h6v52h-6Z" for x in range(12, 600, 30)), IRON)
    p.path("".join(f"M{x} 12h2v52h-2Z" for x in range(12, 600, 30)), ASH)
    p.path("M200 2 q20 2 30 10 M420 66 q10 -4 24 0", "none", stroke=RUST, stroke_width=4, opacity=0.8)
    return p


def bg_lookout():
    """The lookout: a wide opening in the grey wall onto the far view."""
    p = Picture(720, 1280, "west tower lookout")
    bricks(p, 0, 0, 720, 900, BRICK_WEST, 23, course=34, length=80)
    p.rect(70, 270, 580, 50, mix(BRICK_WEST, BONE, 0.25)).rect(70, 640, 580, 60, mix(BRICK_WEST, BONE, 0.3))
    p.rect(70, 640, 580, 5, mix(BONE, MOON, 0.4))
    for x in (70, 620):
        p.rect(x, 320, 30, 320, mix(BRICK_WEST, BONE, 0.2))
    light(p, 360, 640, MOON, 420, 0.16)
    floor(p, 900, mix(CONCRETE, BRICK_WEST, 0.4))
    return vignette(p)


def view():
    """The chapel far off across the water, under the moon."""
    p = Picture(520, 320, "the chapel across the water")
    sky(p, 200, 230, w=520, low="#24304a")
    moon(p, 110, 70, 22)
    p.path("M0 200 q80 -26 160 -14 q60 -8 100 0 L520 190 V212 H0 Z", mix(LEAF, NIGHT, 0.55))
    p.path("M330 196 V150 H346 V120 l10 -36 l10 36 V150 H410 V196 Z", "#141922")
    p.path("M346 150 l32 -24 l32 24 Z", "#141922").rect(352, 160, 10, 16, mix(MOON, NIGHT, 0.5))
    p.rect(0, 210, 520, 110, p.linear([(0, "#1a2536"), (1, "#090c12")]))
    for i, y in enumerate(range(220, 320, 14)):
        p.rect(96 - i * 3, y, 28 + i * 6, 3, MOON, opacity=0.35 - i * 0.04)
    p.path("M330 212 h80 l-10 30 h-60 Z", "#141922", opacity=0.4)
    return p


def east_tower():
    e = "stage/tower_east/"
    return {
        e + "bg_043": bg_east_entrance(),
        e + "bg_044": bg_tower_floor("east tower, first floor", BRICK_EAST, 44, True, 640),
        e + "bg_045": bg_east_landing(), e + "bg_046": bg_east_room(),
        e + "blood_leak_046": blood_leak(), e + "blood_line_044": blood_line(),
        e + "door_043": tower_door(240, 400, "tower door"),
        e + "doorway_043": doorway_inside(), e + "ground_043": ground_patch(),
        e + "holder_044": holder("tool holder", "#5a4030"),
        e + "item_blood_vase": fit(items.cracked_vase(blood=True), 60, 90, "vase of blood", bottom=True),
        e + "item_cracked_vase": fit(items.cracked_vase(), 60, 90, "cracked vase", bottom=True),
        e + "jblair_043": lying("J. Blair", False), e + "jblair_body_043": lying("J. Blair's body", True),
        e + "mattress_043": mattress(False), e + "mattress_jack_043": mattress(True),
        e + "tower_door_045": tower_door(220, 420, "door"), e + "vase_shelf_046": vase_shelf(),
    }


def doorway_inside():
    """What the east tower's open door bares: the dark, the foot of the
    iron stairs in a little lantern light."""
    p = Picture(240, 400, "doorway")
    p.rect(0, 0, 240, 400, p.linear([(0, "#050506"), (1, SHADOW)]))
    p.rect(0, 0, 240, 400, p.radial([(0, LAMP, 0.16), (1, LAMP, 0)], 0.7, 0.4, 0.6))
    stair_flight(p, 30, 400, 220, 120, 7, rail=False)
    return p


def west_tower():
    w = "stage/tower_west/"
    return {
        w + "bg_018": bg_west_entrance(),
        w + "bg_019": bg_tower_floor("west tower, first floor", BRICK_WEST, 19, False, 80),
        w + "bg_020": bg_west_top(), w + "bg_021": bg_west_stairs(), w + "bg_022": bg_balcony(),
        w + "bg_023": bg_lookout(), w + "holder_019": holder("scissors holder", "#4a4440"),
        w + "item_garden_scissors": fit(items.garden_scissors(), 100, 50, "garden scissors"),
        w + "item_handsaw": fit(items.hand_saw(), 80, 80, "handsaw"),
        w + "item_lightbox_red": fit(items.lightbox(FRESH, "red light box"), 50, 50, "red light box"),
        w + "item_lightbox_white": fit(items.lightbox("#eef0f2", "white light box"), 50, 50, "white light box"),
        w + "item_pickaxe": fit(items.pickaxe(), 80, 80, "pickaxe"),
        w + "ladder_020": ladder(), w + "ladder_bind_020": ladder_bind(False),
        w + "ladder_bind_cut_020": ladder_bind(True), w + "ladder_lock_020": ladder_lock(),
        w + "lamp_red_020": rooftop.lamp(20, FRESH, "red lamp"),
        w + "lamp_white_020": rooftop.lamp(20, "#f4f6f8", "white lamp"),
        w + "light_stand_020": light_stand(), w + "railing_022": railing(), w + "stairs_021": stairs(),
        w + "tower_door_018": tower_door(240, 420, "tower door", "#4a4038"), w + "view_023": view(),
    }


# --- The yard -------------------------------------------------------------------

# Seven segments of a reading, as rectangles (x, y, w, h) in a 60 x 60 window.
SEGMENTS = {"a": (22, 10, 16, 5), "b": (37, 13, 5, 16), "c": (37, 31, 5, 16), "d": (22, 45, 16, 5),
            "e": (18, 31, 5, 16), "f": (18, 13, 5, 16), "g": (22, 28, 16, 4)}
DIGITS = ["abcdef", "bc", "abged", "abgcd", "fgbc"]


def dial_reading(n):
    """A dial's reading on its small cold display: a seven-segment figure."""
    p = Picture(60, 60, str(n))
    p.rect(2, 2, 56, 56, mix(STEEL, NIGHT, 0.5), rx=8).rect(8, 6, 44, 48, "#061210", rx=4)
    p.rect(8, 6, 44, 48, p.radial([(0, POD, 0.3), (1, POD, 0)]), rx=4)
    for seg, (x, y, w, h) in SEGMENTS.items():
        lit = seg in DIGITS[n]
        p.rect(x, y, w, h, POD if lit else mix(POD, NIGHT, 0.85), rx=1.5)
    return p


def dial(title, bezel, pointer_side):
    """A telepod dial: a ribbed knob on a bezel with a tick for each of the
    five readings, a small chevron telling left from right."""
    p = Picture(120, 120, title)
    p.circle(60, 60, 58, mix(bezel, NIGHT, 0.3)).circle(60, 60, 52, NIGHT)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        p.line(60 + 40 * math.cos(a), 60 + 40 * math.sin(a), 60 + 50 * math.cos(a), 60 + 50 * math.sin(a), POD, 4)
    p.circle(60, 60, 30, p.radial([(0, STEEL_LIT), (1, STEEL)], 0.35, 0.35, 0.7))
    p.path("".join(f"M{60 + 26 * math.cos(math.radians(a)):.1f} {60 + 26 * math.sin(math.radians(a)):.1f}"
                   f"L{60 + 31 * math.cos(math.radians(a)):.1f} {60 + 31 * math.sin(math.radians(a)):.1f}"
                   for a in range(0, 360, 30)), "none", stroke=ASH, stroke_width=3)
    p.rect(57, 32, 6, 22, FRESH, rx=3)
    s = 1 if pointer_side == "right" else -1
    p.poly([(60 + s * 14, 100), (60 - s * 2, 92), (60 - s * 2, 108)], bezel)
    return p


def bg_gate():
    """The yard's west gate in its wall; beyond the bars, the dark yard and,
    far off, the telepod's cold glint."""
    p = Picture(720, 1280, "west gate of the yard")
    sky(p, 700, 47)
    moon(p, 620, 270, 26)
    p.rect(0, 600, 720, 300, "#0e1410")
    p.path("M300 860 L430 650 H470 L440 860 Z", "#1c201c")
    p.circle(450, 630, 40, p.radial([(0, POD, 0.5), (1, POD, 0)])).rect(444, 610, 12, 26, POD, opacity=0.8)
    bricks(p, 0, 300, 150, 580, mix(BRICK_WEST, LEAF, 0.2), 471, course=34, length=80)
    bricks(p, 570, 300, 150, 580, mix(BRICK_WEST, LEAF, 0.2), 472, course=34, length=80)
    p.rect(0, 290, 150, 16, mix(BONE, BRICK_WEST, 0.5)).rect(570, 290, 150, 16, mix(BONE, BRICK_WEST, 0.5))
    p.rect(0, 860, 720, 420, p.linear([(0, "#1a2419"), (1, NIGHT)]))
    tufts = "".join(f"M{x} {y} l8 -30 l4 30 l10 -24 l2 24 Z" for x, y in ((40, 980), (150, 1100), (560, 1000),
                                                                           (640, 1120), (260, 1200)))
    p.path(tufts, LEAF)
    return vignette(p)


def gate():
    """The iron gate between its stone posts: two leaves of spear-topped
    bars under an arch."""
    p = Picture(440, 520, "iron gate")
    for x in (0, 392):
        p.rect(x, 30, 48, 490, mix(BONE, BRICK_WEST, 0.68)).rect(x - 4, 20, 56, 20, mix(BONE, BRICK_WEST, 0.45))
    p.path("M48 120 Q220 20 392 120 L392 132 Q220 34 48 132 Z", IRON)
    bars = "".join(f"M{x} {100 - 60 * math.sin(math.pi * (x - 48) / 344):.0f}h6v420h-6Z" for x in range(62, 388, 22))
    p.path(bars, IRON)
    tips = "".join(f"M{x - 3} {96 - 60 * math.sin(math.pi * (x - 48) / 344):.0f}l6 -14 l6 14 Z"
                   for x in range(62, 388, 22))
    p.path(tips, IRON)
    for y in (220, 460):
        p.rect(48, y, 344, 12, IRON).rect(48, y, 344, 3, ASH)
    p.rect(216, 120, 8, 400, IRON).rect(206, 300, 28, 36, RUST, rx=4)
    return p


def ivy():
    """The ivy grown over the gate: a dark mass of it, tangled vines, and
    three tones of leaves on top, thickest low down."""
    p = Picture(440, 520, "ivy gate")
    rnd = random.Random(4747)
    edge = " ".join(f"{40 + i * 20} {60 + rnd.randint(-30, 30) + abs(i - 9) * 4}" for i in range(19))
    p.path(f"M30 520 L30 120 Q20 80 {edge} Q420 80 410 120 L410 520 Z", mix(LEAF, NIGHT, 0.55), opacity=0.92)
    vines = "".join(f"M{rnd.randint(40, 400)} 520 C{rnd.randint(0, 440)} {rnd.randint(250, 400)} "
                    f"{rnd.randint(0, 440)} {rnd.randint(100, 250)} {rnd.randint(40, 400)} {rnd.randint(30, 120)}"
                    for _ in range(12))
    p.path(vines, "none", stroke="#3a3222", stroke_width=5)
    for tone, n in ((mix(LEAF, NIGHT, 0.3), 260), (LEAF, 220), (LEAF_LIT, 90)):
        d = []
        for _ in range(n):
            x, y = rnd.randint(30, 410), 520 - int(abs(rnd.gauss(0, 200))) % 470
            s = rnd.randint(10, 18)
            d.append(f"M{x} {y} q{s} -{s} {s * 2} 0 q-{s} {s} -{s * 2} 0 Z" if rnd.random() < 0.5
                     else f"M{x} {y} q{s} {s} 0 {s * 2} q-{s} -{s} 0 -{s * 2} Z")
        p.path("".join(d), tone)
    return p


def bg_telepod():
    """The yard telepod: the booth on its paving, the two dial consoles,
    hedges all round, lit only by the booth's cold glow."""
    p = Picture(720, 1280, "yard telepod")
    sky(p, 560, 55)
    p.path("M0 560 q60 -90 140 -70 q40 -60 110 -30 V620 H0 Z M720 560 q-60 -90 -140 -70 q-40 -60 -110 -30 V620 H720 Z",
           mix(LEAF, NIGHT, 0.45))
    p.rect(0, 600, 720, 680, p.linear([(0, "#18221a"), (1, NIGHT)]))
    p.ellipse(360, 850, 250, 60, mix(CONCRETE, NIGHT, 0.2)).ellipse(360, 842, 230, 48, mix(CONCRETE, DUST, 0.2))
    for cx in (X(-120), X(120)):
        p.rect(cx - 46, 660, 92, 340, mix(STEEL, NIGHT, 0.45), rx=8).rect(cx - 46, 660, 92, 6, STEEL, rx=3)
        p.rect(cx - 40, 1000, 80, 20, mix(CONCRETE, NIGHT, 0.3))
    light(p, 360, 600, POD, 600, 0.32)
    return vignette(p)


def booth():
    """The telepod booth: a glass cylinder between steel posts under a
    dome, its inside glowing cold."""
    p = Picture(300, 480, "telepod booth")
    p.rect(10, 410, 280, 70, mix(STEEL, NIGHT, 0.35), rx=8).rect(10, 410, 280, 5, STEEL, rx=3)
    p.rect(40, 70, 220, 340, p.radial([(0, mix(POD, "#ffffff", 0.4)), (0.6, mix(POD, NIGHT, 0.5)),
                                       (1, mix(POD, NIGHT, 0.85))], 0.5, 0.45, 0.6))
    for x in (20, 250):
        p.rect(x, 60, 30, 360, p.linear([(0, STEEL_LIT), (1, mix(STEEL, NIGHT, 0.4))], 0, 0, 1, 0))
    p.path("M20 70 Q150 -20 280 70 Z", p.linear([(0, STEEL_LIT), (1, STEEL)]))
    p.rect(20, 62, 260, 14, mix(STEEL, NIGHT, 0.3)).rect(40, 80, 220, 8, POD)
    p.path("M70 100 q-8 140 0 290", "none", stroke="#ffffff", stroke_width=8, opacity=0.4)
    p.rect(120, 180, 60, 4, NIGHT, opacity=0.3)
    return p


def yard():
    y = "stage/yard/"
    out = {y + "bg_047": bg_gate(), y + "bg_055": bg_telepod(), y + "gate_047": gate(), y + "ivy_gate_047": ivy(),
           y + "telepod_booth_055": booth(), y + "dial_l_055": dial("left dial", POD, "left"),
           y + "dial_r_055": dial("right dial", mix(POD, LAMP, 0.5), "right")}
    for n in range(5):
        out[y + f"dial_reading_{n}"] = dial_reading(n)
    return out


def pictures():
    out = {}
    for part in (fourth_floor, east_tower, west_tower, yard):
        out.update(part())
    return out
