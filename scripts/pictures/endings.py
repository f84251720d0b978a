"""The endings: each scene its own moment and its own one light (the snow's
pale sky, the moon, the bridge's night, the server room's machine light,
the telepod's error red, the dining hall's one lamp, the gate's fire), the
figures who play them, the credits' cards, and the game-over titles. Stage
pictures at 2 pixels per stage unit; the credit cards are letters on a soft
shadow with no plate, so what plays under a rolling credit stays seen."""
import math
import re

from . import SPRITES, girls
from .lettering import outline, system_text
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, RUST, SHADOW, SKIN, STONE,
                  WOOD, Picture, mix)

EP = "stage/epilogue/"
STEEL = "#8d949b"
STEEL_LIT = "#c4c9ce"
SNOW = "#dfe6ee"
SNOW_SHADE = "#9eabbc"
MOON = "#efe9cf"
MACHINE = "#6fd3ff"
ERROR = "#ff4a3a"
FUR = "#6a4a30"
# Red Omiyo: her clothes soaked through, her skin streaked.
RED_OMIYO = "#9c1b22"
# The girl ids of the figures, as in svg.GIRLS.
KAKO, RSON, CSON, AGATSUMA, JBLAIR, YAGAMI, OMIYO, SENSEI = range(8)


def vignette(p, strength=0.9, cy=0.55):
    p.rect(0, 0, p.w, p.h, p.radial([(0.55, NIGHT, 0), (1, NIGHT, strength)], 0.5, cy, 0.78))


def glow(p, cx, cy, r, colour, strength):
    p.circle(cx, cy, r, p.radial([(0, colour, strength), (0.5, colour, strength * 0.3), (1, colour, 0)]))


def star(cx, cy, points, tips, inner):
    """The corners of a star of `points` rays round (cx, cy): its tips
    alternately at the two radii of `tips`, the notches between at `inner`."""
    corners = []
    for i in range(points):
        a, r = i * math.tau / points, tips[i % 2]
        b = a + math.tau / points / 2
        corners += [(cx + r * math.cos(a), cy + r * math.sin(a)), (cx + inner * math.cos(b), cy + inner * math.sin(b))]
    return corners


def stars(p, count, height, seed=7):
    """A scatter of faint stars, the same on every run."""
    x = seed
    for i in range(count):
        x = (x * 1103515245 + 12345) % 2147483648
        sx, sy = x % p.w, (x // 7919) % height
        p.circle(sx, sy, 1.2 + (i % 3) * 0.6, BONE, opacity=0.3 + (i % 4) * 0.15)


# --- Figures -------------------------------------------------------------

def figure(p, girl, cx, top, h, pose="stand", awake=True, clothes=None, face=-1):
    """A girl `h` tall whose head's top is at `top`, in a pose: "stand",
    "walk", "run", "fall" (arms and hair up), "float" (arms out), "serve"
    (arms forward), "raise" (one arm up). `face` -1 looks left, 1 right."""
    r = h * 0.085
    own = clothes or (girls.colour(girl) if awake else mix(girls.colour(girl), STONE, 0.55))
    skin = SKIN if awake else mix(SKIN, STONE, 0.45)
    neck, hip, hem, foot = top + r * 2.1, top + h * 0.5, top + h * 0.74, top + h
    lw, aw = h * 0.05, h * 0.04
    # Legs: apart when running, swinging when walking, together otherwise.
    spread = {"run": 0.16, "walk": 0.08, "fall": 0.05}.get(pose, 0.04)
    for s in (-1, 1):
        fx = cx + s * h * spread
        p.path(f"M{cx + s * h * 0.04} {hem - h * 0.04} L{fx} {foot - h * 0.03}", "none", stroke=skin,
               stroke_width=lw, stroke_linecap="round")
        p.rect(fx - h * 0.035, foot - h * 0.04, h * 0.07, h * 0.04, NIGHT, rx=h * 0.015)
    lean = {"run": face * h * 0.06, "walk": face * h * 0.02}.get(pose, 0)
    p.path(f"M{cx - h * 0.09 + lean} {neck} H{cx + h * 0.09 + lean} L{cx + h * 0.17} {hem} H{cx - h * 0.17} Z", own)
    p.path(f"M{cx - h * 0.09 + lean} {neck} H{cx + h * 0.09 + lean} L{cx + h * 0.1 + lean} {neck + h * 0.05} "
           f"H{cx - h * 0.1 + lean} Z", mix(own, BONE, 0.25))
    sx = h * 0.09
    hands = {
        "stand": [(-0.15, 0.5), (0.15, 0.5)],
        "walk": [(-0.13, 0.48), (0.17, 0.46)],
        "run": [(face * -0.2, 0.3), (face * 0.24, 0.42)],
        "fall": [(-0.2, -0.02), (0.2, 0.0)],
        "float": [(-0.3, 0.22), (0.3, 0.22)],
        "serve": [(face * 0.2, 0.36), (face * 0.26, 0.38)],
        "raise": [(-0.15, 0.5), (face * -0.16, -0.04)],
    }[pose]
    for s, (hx, hy) in zip((-1, 1), hands):
        p.path(f"M{cx + s * sx + lean} {neck + h * 0.02} L{cx + hx * h} {top + hy * h + (r if hy < 0.1 else 0)}",
               "none", stroke=skin, stroke_width=aw, stroke_linecap="round")
    hx = cx + lean
    if pose == "fall":
        # Hair blown up by the drop.
        hair = girls.HAIR[girl][0]
        p.path(f"M{hx - r} {top + r} Q{hx - r * 1.3} {top - r * 0.6} {hx - r * 0.3} {top - r * 0.2} "
               f"Q{hx} {top - r * 1.2} {hx + r * 0.4} {top - r * 0.3} Q{hx + r * 1.4} {top - r * 0.6} {hx + r} {top + r} Z",
               hair if awake else mix(hair, STONE, 0.3))
    girls.head(p, girl, hx, top + r * 1.05, r, awake)
    return p


def standing(name, girl, w, h, pose="stand", awake=True, clothes=None, face=-1, title=None):
    p = Picture(w, h, title or name)
    p.ellipse(w / 2, h - 2.5, w * 0.3, 2.5, NIGHT, opacity=0.45)
    figure(p, girl, w / 2, 4, h - 6, pose, awake, clothes, face)
    return p


def bloodied(p, w, h, amount=1.0):
    """Streaks and drops of blood over a figure already drawn."""
    p.path(f"M{w * 0.42} {h * 0.3} q{w * 0.04} {h * 0.12} {-w * 0.02} {h * 0.22} q{w * 0.06} {-h * 0.08} "
           f"{w * 0.07} {-h * 0.2} Z", GORE, opacity=0.8 * amount)
    for fx, fy, r in ((0.56, 0.2, 0.05), (0.38, 0.46, 0.04), (0.6, 0.62, 0.06), (0.45, 0.08, 0.035)):
        p.circle(w * fx, h * fy, w * r, FRESH, opacity=0.85 * amount)


def red_omiyo(name, w, h, pose, title):
    p = Picture(w, h, title)
    figure(p, OMIYO, w / 2, 4, h - 6, pose, clothes=RED_OMIYO)
    bloodied(p, w, h)
    return p


# --- The seal and Omiyo's garden (77, 79) --------------------------------

def bg_crypt():
    p = Picture(720, 1280, "the crypt of the seal")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#0c0a0e"), (0.6, "#1a1418"), (1, NIGHT)]))
    # Courses of stone, and a round niche for the seal.
    for row in range(0, 1280, 64):
        off = 48 if (row // 64) % 2 else 0
        p.rect(0, row, 720, 2, NIGHT, opacity=0.6)
        for x in range(-off, 720, 96):
            p.rect(x, row, 2, 64, NIGHT, opacity=0.5)
    p.circle(360, 640, 170, mix("#100c12", NIGHT, 0.3))
    p.circle(360, 640, 170, "none", stroke=mix(STONE, "#403048", 0.5), stroke_width=10)
    p.rect(0, 930, 720, 350, p.linear([(0, mix(STONE, "#2a2030", 0.4)), (1, NIGHT)]))
    glow(p, 360, 640, 380, "#9a7ab8", 0.22)
    p.path("M300 950 q30 12 70 0 q30 -8 50 6 q-40 20 -120 -6 Z", GORE, opacity=0.6)
    vignette(p)
    return p


def seal():
    p = Picture(240, 240, "the seal")
    p.circle(120, 120, 116, p.radial([(0, "#5a4866"), (1, "#2c2232")], 0.4, 0.35, 0.7))
    for r, w in ((104, 3), (80, 2), (44, 3)):
        p.circle(120, 120, r, "none", stroke="#b49fd0", stroke_width=w, opacity=0.55)
    # The marks of the binding: spokes and small signs round the ring.
    for i in range(12):
        a = i * math.tau / 12
        x0, y0 = 120 + 48 * math.cos(a), 120 + 48 * math.sin(a)
        x1, y1 = 120 + 78 * math.cos(a), 120 + 78 * math.sin(a)
        p.line(x0, y0, x1, y1, "#b49fd0", 2, opacity=0.5)
        mx, my = 120 + 92 * math.cos(a + 0.26), 120 + 92 * math.sin(a + 0.26)
        p.path(f"M{mx - 5} {my - 4} l5 8 l5 -8 M{mx} {my - 6} v12", "none", stroke="#cdbce6", stroke_width=1.6,
               opacity=0.7)
    p.circle(120, 120, 22, "#1a141e").circle(120, 120, 10, "#b49fd0", opacity=0.6)
    p.path("M60 30 q40 -20 80 -10", "none", stroke="#ffffff", stroke_width=3, opacity=0.12)
    return p


def seal_message():
    """Writing scrawled over the seal in blood: marks, not words."""
    p = Picture(200, 40, "the seal is written over")
    d = []
    x = 8
    for i in range(14):
        h = 10 + (i * 7) % 12
        d.append(f"M{x} {30 - h} q4 {h * 0.6} 2 {h} M{x + 4} {22 - (i % 3) * 4} h{6 + i % 4}")
        x += 13
    p.path(" ".join(d), "none", stroke=BLOOD, stroke_width=2.4, stroke_linecap="round")
    p.path("M40 32 q1 6 0 8 M122 30 q1 7 -1 10", "none", stroke=GORE, stroke_width=2)
    return p


def chain(broken):
    p = Picture(260, 40, "the broken chain" if broken else "the chain")
    links = range(0, 260, 20)
    for i, x in enumerate(links):
        if broken and 110 <= x <= 150:
            continue
        drop = 0
        if broken:
            drop = max(0, (x - 40) * 0.12) if x < 110 else max(0, (220 - x) * 0.12)
            drop = 14 - drop if drop < 14 else 0
        y = 20 + drop
        if i % 2:
            p.rect(x, y - 3, 22, 6, STEEL, rx=3)
        else:
            p.ellipse(x + 10, y, 12, 8, "none", stroke=STEEL_LIT, stroke_width=3.5)
    if broken:
        # The snapped link's ends, and a fleck of rust where it tore.
        p.path("M104 30 l8 -5 M156 30 l-8 -5", "none", stroke=STEEL_LIT, stroke_width=3)
        p.circle(130, 24, 3, RUST, opacity=0.8)
    return p


def bg_garden():
    p = Picture(720, 1280, "the chapel garden at dusk")
    p.rect(0, 0, 720, 820, p.linear([(0, "#1b1624"), (0.6, "#4a2a34"), (1, "#7d4a3a")]))
    glow(p, 520, 760, 420, LAMP, 0.2)
    # The chapel against the dusk, its spire, one window still warm.
    p.rect(380, 380, 260, 440, "#1a1418").poly([(370, 380), (510, 260), (650, 380)], "#1a1418")
    p.rect(495, 150, 30, 130, "#1a1418").poly([(488, 150), (510, 80), (532, 150)], "#1a1418")
    p.path("M488 520 q22 -40 44 0 V620 H488 Z", mix(LAMP, RUST, 0.35), opacity=0.8)
    p.rect(0, 800, 720, 480, p.linear([(0, "#2a2420"), (1, NIGHT)]))
    for x, w, h in ((0, 180, 90), (150, 140, 60), (560, 160, 80)):
        p.ellipse(x + w / 2, 810, w / 2, h / 2, "#1c2018")
    # Flowers along the path, the path to where Omiyo stands.
    p.poly([(330, 1280), (390, 1280), (376, 840), (344, 840)], mix(DUST, "#2a2420", 0.5))
    for i, x in enumerate(range(40, 720, 52)):
        if 300 < x < 420:
            continue
        y = 900 + (i * 37) % 200
        p.circle(x, y, 6, mix("#a05a70", DUST, 0.3)).circle(x, y, 2.5, LAMP, opacity=0.7)
    vignette(p, 0.85)
    return p


def omiyo_fading():
    p = Picture(80, 150, "Omiyo, going")
    p.ellipse(40, 147, 24, 3, NIGHT, opacity=0.4)
    p.begin("translate(0 0)", opacity=0.85)
    figure(p, OMIYO, 40, 4, 144, "stand", awake=False, clothes=mix(girls.colour(OMIYO), BONE, 0.35))
    p.end()
    return p


# --- The broken telepod (80) ---------------------------------------------

def bg_telepod_yard():
    p = Picture(720, 1280, "the yard telepod, broken")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#07090c"), (0.7, "#141a1e"), (1, NIGHT)]))
    p.rect(0, 300, 720, 620, mix(STONE, "#1e2a30", 0.4))  # the yard wall
    for x in range(0, 720, 90):
        p.rect(x, 300, 3, 620, NIGHT, opacity=0.4)
    p.rect(0, 900, 720, 380, p.linear([(0, mix(CONCRETE, NIGHT, 0.3)), (1, NIGHT)]))
    glow(p, 360, 700, 460, ERROR, 0.16)
    # Glass blown out of the booth, glinting red on the ground.
    for x, y, s in ((180, 980, 10), (250, 1040, 7), (520, 1000, 12), (600, 1070, 6), (410, 1100, 8)):
        p.poly([(x, y), (x + s, y - s * 0.6), (x + s * 1.4, y + s * 0.3)], "#e8c8c0", opacity=0.6)
    p.path("M120 1180 Q300 1120 360 1160", "none", stroke=NIGHT, stroke_width=8, opacity=0.8)
    vignette(p)
    return p


def telepod_booth():
    p = Picture(300, 520, "telepod booth")
    p.rect(20, 20, 260, 480, p.linear([(0, "#5a6a72"), (1, "#2a3236")], 0, 0, 1, 0.2), rx=20)
    p.rect(20, 20, 260, 10, STEEL_LIT, rx=5)
    # The glass where a face forms, cracked, and a dark inside.
    p.rect(50, 50, 200, 200, p.radial([(0, "#2e5058"), (1, "#0e1a1e")]), rx=14)
    p.path("M150 150 l-60 -70 M150 150 l72 -50 M150 150 l-80 40 M150 150 l30 90 M150 150 l84 30 "
           "M90 80 l-26 -10 M222 100 l10 -40", "none", stroke="#d8eef2", stroke_width=2, opacity=0.7)
    p.rect(50, 50, 200, 200, "none", rx=14, stroke=NIGHT, stroke_width=4)
    # The error lamp on top, and the dead dials below.
    glow(p, 150, 24, 40, ERROR, 0.6)
    p.rect(130, 6, 40, 18, ERROR, rx=6).rect(138, 9, 10, 5, "#ffd0c8", rx=2)
    for x in (100, 200):
        p.circle(x, 320, 30, mix(STONE, NIGHT, 0.3), stroke=ASH, stroke_width=4)
        p.line(x, 320, x + 16, 306, ERROR, 4)
    p.rect(70, 380, 160, 60, NIGHT, rx=6, opacity=0.8)
    for i in range(6):
        p.rect(84 + i * 24, 400, 14, 20, ERROR if i in (1, 4) else "#2a1010", rx=3)
    p.path("M280 300 q26 60 0 140", "none", stroke=RUST, stroke_width=6)
    p.rect(40, 490, 220, 30, NIGHT, rx=6)
    return p


def booth_face(girl, title):
    """A girl's face forming in the glass: pale, lit from inside by the
    booth's light, a line of interference across it."""
    p = Picture(140, 140, title)
    p.circle(70, 70, 68, p.radial([(0, "#7fd0dc", 0.35), (1, "#7fd0dc", 0)]))
    p.begin("translate(0 0)", opacity=0.85)
    girls.head(p, girl, 70, 64, 40, awake=True)
    p.end()
    p.rect(0, 0, 140, 140, p.radial([(0.2, "#bfe8ee", 0.2), (1, "#bfe8ee", 0)]))
    for y in (40, 58, 92, 104):
        p.rect(20, y, 100, 2, "#dff6fa", opacity=0.35)
    p.ellipse(70, 90, 6, 8, NIGHT, opacity=0.85)
    p.path("M66 97 q2 12 0 22 q4 -10 3 -22 Z", BLOOD, opacity=0.8)
    return p


# --- Omiyo's gun (81) -------------------------------------------------------

def bg_pedestal():
    p = Picture(800, 1280, "the chapel pedestal, stained red")
    p.rect(0, 0, 800, 1280, p.linear([(0, "#120a0c"), (0.5, "#2a1416"), (1, NIGHT)]))
    # Stained glass high up: the one light, red through the glass.
    for x in (120, 400, 680):
        p.path(f"M{x - 60} 300 V140 Q{x} 40 {x + 60} 140 V300 Z", mix("#6a1a22", LAMP, 0.2), opacity=0.85)
        for i in range(3):
            p.rect(x - 58 + i * 40, 130, 36, 170, ["#8e1116", "#4a2a5a", "#a0602a"][i], opacity=0.5)
        p.path(f"M{x - 60} 300 V140 Q{x} 40 {x + 60} 140 V300 Z", "none", stroke=NIGHT, stroke_width=6)
    glow(p, 400, 200, 520, "#c04040", 0.18)
    # The gallery where red Omiyo walks, its railing, and the nave below.
    p.rect(0, 470, 800, 24, mix(WOOD, NIGHT, 0.35)).rect(0, 470, 800, 4, mix(WOOD, BONE, 0.2))
    for x in range(20, 800, 40):
        p.rect(x, 494, 6, 50, mix(WOOD, NIGHT, 0.5))
    p.rect(0, 544, 800, 10, mix(WOOD, NIGHT, 0.4))
    p.rect(0, 680, 800, 600, p.linear([(0, mix(STONE, "#3a1a1a", 0.4)), (1, NIGHT)]))
    p.rect(0, 680, 800, 4, mix(STONE, BONE, 0.2))
    # The pedestal at the back of the nave, red over its steps, and red
    # across the floor to where the girls ran.
    p.rect(250, 580, 110, 104, mix(STONE, BONE, 0.15)).rect(236, 566, 138, 20, mix(STONE, BONE, 0.25))
    p.path("M250 586 q16 50 8 98 h34 q-8 -50 26 -98 Z", BLOOD, opacity=0.85)
    p.path("M160 720 Q400 690 640 740 Q520 800 280 790 Z", BLOOD, opacity=0.7)
    p.ellipse(400, 760, 120, 22, GORE, opacity=0.8)
    # The rope red Omiyo came down on, to the hook she left: it meets the
    # hook once the view has turned to her (the scene moves this picture
    # 20 units left, not the hook).
    p.line(800, 300, 692, 492, "#b8915a", 3)
    vignette(p, 0.85, 0.5)
    return p


def empty_hook():
    p = Picture(30, 50, "the empty hook")
    p.line(15, 0, 15, 22, "#b8915a", 3)
    p.path("M15 22 V36 a7 7 0 1 1 -7 -7", "none", stroke=STEEL_LIT, stroke_width=3.5, stroke_linecap="round")
    p.circle(15, 22, 3.5, STEEL)
    return p


def omiyo_glide():
    p = Picture(80, 150, "red Omiyo on the hook")
    p.line(46, 0, 46, 12, "#b8915a", 3)
    p.path("M46 12 V20 a5 5 0 1 1 -5 -5", "none", stroke=STEEL_LIT, stroke_width=3)
    figure(p, OMIYO, 40, 14, 134, "raise", clothes=RED_OMIYO, face=-1)
    bloodied(p, 80, 150)
    return p


def omiyo_gun():
    p = Picture(120, 150, "red Omiyo with the gun")
    figure(p, OMIYO, 78, 4, 144, "serve", clothes=RED_OMIYO, face=-1)
    # The gun held level at her hip, its muzzle at the picture's left edge.
    p.rect(6, 52, 78, 12, "#2e3036", rx=3).rect(0, 54, 14, 7, "#1a1b1f")
    p.rect(60, 62, 14, 20, "#2e3036", rx=3).rect(34, 62, 10, 16, "#1a1b1f", rx=2)
    p.rect(20, 50, 50, 3, STEEL_LIT, opacity=0.6)
    bloodied(p, 120, 150, 0.9)
    return p


def gun_efx():
    p = Picture(40, 30, "muzzle flash")
    p.ellipse(20, 15, 20, 14, p.radial([(0, "#fff6d0", 1), (0.4, "#ffd060", 0.8), (1, "#ff8020", 0)]))
    p.poly([(0, 15), (18, 11), (12, 2), (24, 10), (36, 4), (28, 14), (40, 16), (28, 18), (34, 28), (22, 20),
            (12, 28), (16, 19)], "#ffe890", opacity=0.9)
    return p


def gun_flyby():
    p = Picture(70, 30, "the gun")
    p.rect(4, 8, 56, 10, "#2e3036", rx=3).rect(0, 10, 10, 6, "#1a1b1f")
    p.rect(40, 16, 12, 13, "#2e3036", rx=2).rect(22, 16, 8, 11, "#1a1b1f", rx=2)
    p.rect(56, 6, 14, 14, WOOD, rx=3).rect(8, 8, 44, 2.5, STEEL_LIT, opacity=0.6)
    return p


# --- The snow (82, 83) -----------------------------------------------------

def snowfield(title, horizon, road):
    p = Picture(720, 1280, title)
    p.rect(0, 0, 720, horizon, p.linear([(0, "#3e4858"), (1, "#8e9aaa")]))
    glow(p, 520, 220, 360, "#ffffff", 0.16)
    # Far trees, a line of bare trunks, then the field.
    for i, x in enumerate(range(-20, 740, 46)):
        h = 60 + (i * 29) % 70
        p.poly([(x, horizon), (x + 22, horizon - h), (x + 44, horizon)], mix("#3a4452", "#8e9aaa", 0.25))
    p.rect(0, horizon, 720, 1280 - horizon, p.linear([(0, SNOW), (1, SNOW_SHADE)]))
    if road:
        p.path(f"M0 {road - 30} Q360 {road - 60} 720 {road - 20} V{road + 40} Q360 {road + 10} 0 {road + 50} Z",
               mix(SNOW_SHADE, "#7e8a9a", 0.4))
    for x, y, r in ((120, horizon + 200, 90), (600, horizon + 320, 120), (300, 1200, 160)):
        p.ellipse(x, y, r, r * 0.18, "#ffffff", opacity=0.35)
    p.rect(0, 0, 720, 1280, p.radial([(0.6, "#1e2430", 0), (1, "#1e2430", 0.7)], 0.5, 0.5, 0.8))
    return p


def bg_snow_road():
    return snowfield("the snow road", 620, 770)


def bg_snow_end():
    p = snowfield("the end of the snow", 560, None)
    # The door that stands on its own in the field, where the prints lead.
    p.rect(556, 470, 56, 96, mix(WOOD, "#3a4452", 0.3)).rect(562, 476, 44, 90, mix(WOOD, NIGHT, 0.4))
    p.circle(598, 522, 3, LAMP).ellipse(584, 570, 40, 6, SNOW_SHADE, opacity=0.7)
    for i in range(6):
        p.ellipse(540 - i * 34, 600 + i * 34, 6, 3, "#8e9aaa")
    return p


def kuma(p, x, y, s, facing=1, long=0.62):
    """The bear at (x, y) (its feet), s its height, `long` half its body's
    length to its height; its mouth sewn half shut."""
    def fx(v):
        return x + facing * v * s
    body = FUR
    p.ellipse(fx(0), y - s * 0.45, s * long, s * 0.38, body)
    for v in (-long * 0.68, -long * 0.32, long * 0.32, long * 0.68):
        p.rect(fx(v) - s * 0.09, y - s * 0.28, s * 0.18, s * 0.28, mix(body, NIGHT, 0.25), rx=s * 0.06)
    hx, hy = fx(long * 0.94), y - s * 0.66
    p.circle(hx, hy, s * 0.24, body)
    for v in (-0.16, 0.14):
        p.circle(hx + facing * v * s, hy - s * 0.2, s * 0.08, body).circle(hx + facing * v * s, hy - s * 0.2,
                                                                            s * 0.04, mix(body, BLOOD, 0.4))
    p.ellipse(hx + facing * s * 0.16, hy + s * 0.06, s * 0.12, s * 0.09, mix(body, BONE, 0.3))
    p.circle(hx + facing * s * 0.26, hy + s * 0.02, s * 0.035, NIGHT)
    p.circle(hx + facing * s * 0.04, hy - s * 0.07, s * 0.03, NIGHT)
    # The stitches across its mouth.
    mx, my = hx + facing * s * 0.14, hy + s * 0.12
    p.line(mx - s * 0.09, my, mx + s * 0.09, my, NIGHT, s * 0.015)
    for i in range(4):
        sx = mx - s * 0.07 + i * s * 0.047
        p.line(sx, my - s * 0.03, sx, my + s * 0.03, BONE, s * 0.014)
    p.path(f"M{fx(-0.3)} {y - s * 0.8} q{facing * s * 0.3} {-s * 0.06} {facing * s * 0.6} 0", "none",
           stroke=mix(body, BONE, 0.25), stroke_width=s * 0.03, opacity=0.6)


def kuma_walk():
    p = Picture(200, 150, "the bear")
    p.ellipse(100, 146, 84, 4, NIGHT, opacity=0.3)
    kuma(p, 82, 147, 150, facing=1, long=0.5)
    return p


def jack_ride():
    """J. Blair astride the bear, bundled against the cold."""
    p = Picture(70, 90, "J.BLAIR on its back")
    own = girls.colour(JBLAIR)
    for s in (-1, 1):
        p.path(f"M{35 + s * 6} 62 L{35 + s * 22} 86", "none", stroke=mix(own, NIGHT, 0.3), stroke_width=7,
               stroke_linecap="round")
    p.path("M22 30 H48 L52 66 H18 Z", own).rect(20, 28, 30, 8, mix(FRESH, own, 0.4), rx=4)  # her scarf
    for s in (-1, 1):
        p.path(f"M{35 + s * 12} 34 L{35 + s * 20} 56", "none", stroke=SKIN, stroke_width=5, stroke_linecap="round")
    girls.head(p, JBLAIR, 35, 17, 12)
    return p


def kuma_footsteps():
    p = Picture(20, 16, "footprints")
    for x, y in ((4, 5), (13, 11)):
        p.ellipse(x + 2, y, 3.4, 2.6, "#7e8a9c").circle(x, y - 3, 1, "#7e8a9c").circle(x + 4, y - 3, 1, "#7e8a9c")
    return p


def kuma_rest():
    p = Picture(260, 180, "the bear and J.BLAIR resting")
    p.ellipse(130, 174, 120, 6, SNOW_SHADE, opacity=0.8)
    # The bear lying curled, J. Blair asleep against its side.
    p.ellipse(140, 120, 110, 54, FUR).circle(60, 110, 44, FUR)
    for v in (-24, 18):
        p.circle(60 + v, 72, 12, FUR).circle(60 + v, 72, 6, mix(FUR, BLOOD, 0.4))
    p.ellipse(40, 122, 18, 13, mix(FUR, BONE, 0.3)).circle(30, 118, 4, NIGHT)
    p.path("M46 108 q6 -3 10 0 M68 108 q6 -3 10 0", "none", stroke=NIGHT, stroke_width=2.5)
    p.line(28, 132, 52, 132, NIGHT, 2)
    for i in range(4):
        p.line(31 + i * 6, 128, 31 + i * 6, 136, BONE, 1.8)
    p.path("M60 80 q80 -20 180 30", "none", stroke=mix(FUR, BONE, 0.2), stroke_width=4, opacity=0.5)
    own = girls.colour(JBLAIR)
    p.path("M140 96 Q170 80 196 100 L200 150 H136 Z", own).rect(140, 92, 50, 10, mix(FRESH, own, 0.4), rx=5)
    girls.head(p, JBLAIR, 160, 80, 17, awake=False)
    for x, y in ((30, 60), (120, 40), (220, 70), (190, 20)):
        p.circle(x, y, 3, "#ffffff", opacity=0.8)
    p.ellipse(160, 60, 80, 6, "#ffffff", opacity=0.35)  # snow settled on them
    return p


# --- Tanaka's hill (84) ----------------------------------------------------

def bg_hill():
    p = Picture(720, 1280, "the hill where Tanaka waits")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#0b0e10"), (0.55, "#1e2620"), (1, NIGHT)]))
    stars(p, 40, 560, seed=3)
    glow(p, 560, 500, 420, LAMP, 0.2)
    p.path("M0 800 Q200 770 420 795 Q600 815 720 780 V1280 H0 Z", "#1e2418")
    p.path("M0 900 Q300 850 720 920 V1280 H0 Z", mix("#1e2418", NIGHT, 0.4))
    # A lone street lamp where Tanaka waits, its light on the grass.
    p.rect(606, 420, 8, 385, mix(ASH, NIGHT, 0.3)).path("M610 420 q-10 -30 -40 -30", "none", stroke=ASH,
                                                         stroke_width=8)
    p.ellipse(566, 396, 18, 10, mix(LAMP, "#ffffff", 0.3))
    p.ellipse(520, 805, 180, 36, LAMP, opacity=0.12)
    for x in range(10, 720, 24):
        p.path(f"M{x} {812 + (x % 5) * 3} l4 -18 l4 18", "#2a3422", opacity=0.8)
    vignette(p, 0.8)
    return p


def tanaka():
    """Tanaka: a tall man in a long grey-blue coat, hat brim low."""
    p = Picture(90, 160, "Tanaka")
    coat = "#56627a"
    p.ellipse(45, 157, 26, 3, NIGHT, opacity=0.45)
    for s in (-1, 1):
        p.rect(45 + s * 9 - 5, 118, 10, 36, mix(coat, NIGHT, 0.5)).rect(45 + s * 9 - 7, 152, 14, 6, NIGHT, rx=2)
    p.path("M28 34 H62 L70 124 H20 Z", coat).path("M45 34 V124", "none", stroke=mix(coat, NIGHT, 0.4),
                                                  stroke_width=2)
    for s in (-1, 1):
        p.path(f"M{45 + s * 17} 38 L{45 + s * 24} 96", "none", stroke=mix(coat, NIGHT, 0.15), stroke_width=9,
               stroke_linecap="round")
        p.circle(45 + s * 24, 100, 4.5, SKIN)
    p.rect(39, 26, 12, 10, SKIN).ellipse(45, 18, 12, 14, SKIN)
    p.ellipse(45, 8, 22, 4, "#2a2e38").path("M34 8 Q35 -4 45 -3 Q55 -4 56 8 Z", "#2a2e38")
    p.circle(41, 19, 1.6, NIGHT).circle(50, 19, 1.6, NIGHT)
    p.path("M30 36 L45 50 L60 36", "none", stroke=BONE, stroke_width=2, opacity=0.5)
    return p


# --- Kako on the bridge and the last moon (85, 86) -------------------------

def bg_bridge_night():
    p = Picture(720, 1280, "the night over the bridge")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#06070c"), (0.45, "#10141e"), (0.62, "#1a2232"), (1, "#05070a")]))
    stars(p, 70, 480, seed=11)
    glow(p, 180, 160, 300, BONE, 0.14)
    p.circle(180, 160, 26, mix(MOON, NIGHT, 0.15))
    # The water under the bridge, a glitter of the moon on it.
    p.rect(0, 700, 720, 580, p.linear([(0, "#1a2434"), (1, "#05070a")]))
    for i in range(10):
        p.rect(120 + (i * 53) % 140, 720 + i * 44, 50 + (i * 17) % 60, 3, MOON, opacity=0.25)
    vignette(p, 0.8)
    return p


def bridge_far_bg():
    p = Picture(1200, 400, "the far shore")
    # Hills and, small on them, the house and its chapel.
    p.path("M0 300 Q150 220 320 260 Q500 200 700 250 Q900 210 1200 270 V400 H0 Z", "#121722")
    p.rect(640, 190, 140, 70, "#0e1219").rect(600, 160, 30, 100, "#0e1219").rect(790, 150, 30, 110, "#0e1219")
    p.poly([(596, 160), (615, 128), (634, 160)], "#0e1219").poly([(786, 150), (805, 116), (824, 150)], "#0e1219")
    p.rect(700, 210, 8, 12, LAMP, opacity=0.8)
    p.rect(980, 196, 40, 70, "#0e1219").poly([(976, 196), (1000, 150), (1024, 196)], "#0e1219")
    p.rect(0, 300, 1200, 100, p.linear([(0, "#1a2434", 0), (1, "#1a2434", 0.9)]))
    for x in (300, 704, 1000):
        p.rect(x - 20, 320, 40, 2, LAMP, opacity=0.25)
    return p


def bridge_planks():
    """The deck seen from the side: planks and posts repeating every 384
    pixels, so that the scroll that slides it by that much each time loops
    without a seam."""
    p = Picture(1520, 60, "the bridge")
    p.rect(0, 16, 1520, 20, mix(WOOD, NIGHT, 0.2)).rect(0, 16, 1520, 4, mix(WOOD, BONE, 0.25))
    for x in range(0, 1520, 24):
        p.rect(x, 20, 2, 16, NIGHT, opacity=0.55)
    # The beams under the deck, crossed between the piers.
    p.rect(0, 36, 1520, 6, mix(WOOD, NIGHT, 0.5))
    for x in range(0, 1520, 192):
        p.rect(x + 90, 36, 10, 24, mix(WOOD, NIGHT, 0.45))
        p.path(f"M{x + 100} 42 L{x + 186} 58 M{x + 100} 58 L{x + 186} 42", "none", stroke=mix(WOOD, NIGHT, 0.5),
               stroke_width=3)
    p.path("M0 10 " + " ".join(f"Q{x + 48} 14 {x + 96} 10" for x in range(0, 1520, 96)), "none", stroke="#b8915a",
           stroke_width=2.5, opacity=0.8)
    for x in range(0, 1520, 96):
        p.rect(x - 2, 6, 4, 12, mix(WOOD, NIGHT, 0.3))
    return p


def bridge_piece():
    p = Picture(20, 90, "post")
    p.rect(4, 0, 12, 90, mix(WOOD, NIGHT, 0.3)).rect(4, 0, 4, 90, mix(WOOD, BONE, 0.2)).rect(2, 0, 16, 6, WOOD)
    return p


def bg_last_moon():
    p = Picture(720, 1280, "the last moon")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#05060c"), (0.6, "#0c0e18"), (1, "#020304")]))
    stars(p, 60, 700, seed=5)
    glow(p, 480, 300, 520, MOON, 0.18)
    p.rect(0, 760, 720, 520, p.linear([(0, "#141a26"), (1, "#020304")]))
    # The moon's road on the sea, and the rock Kako stands on.
    # The moon's road: glints on the swell, wider and fainter towards the
    # rock, scattered either side of the line under the moon.
    for i in range(18):
        y = 780 + i * 28
        w = 20 + i * 6
        x = 480 - w / 2 + (-1) ** i * (4 + i * 3 + (i * 7) % 5 * 4)
        p.rect(x, y, w, 2 + i // 6, MOON, opacity=0.45 - i * 0.015, rx=1)
    p.path("M120 1280 L180 900 Q300 870 420 910 L480 1280 Z", "#0a0c12")
    p.path("M190 902 Q300 874 412 906", "none", stroke=mix(MOON, NIGHT, 0.6), stroke_width=3)
    vignette(p, 0.85)
    return p


def moon():
    p = Picture(160, 160, "the moon")
    p.circle(80, 80, 80, p.radial([(0, MOON, 0.3), (1, MOON, 0)]))
    p.circle(80, 80, 52, p.radial([(0, "#fbf8ea"), (1, MOON)], 0.4, 0.4, 0.7))
    for x, y, r in ((66, 70, 10), (96, 92, 7), (84, 58, 5), (70, 100, 6)):
        p.circle(x, y, r, mix(MOON, DUST, 0.35), opacity=0.6)
    return p


def kako_moon():
    """Kako from behind, looking up at the moon: hair, twin tails, her
    rose dress."""
    p = Picture(80, 150, "A.KAKO")
    own, hair = girls.colour(KAKO), girls.HAIR[KAKO][0]
    for s in (-1, 1):
        p.rect(40 + s * 7 - 3.5, 108, 7, 36, mix(SKIN, NIGHT, 0.3)).rect(40 + s * 7 - 4.5, 142, 9, 6, NIGHT, rx=2)
        p.path(f"M{40 + s * 12} 40 L{40 + s * 22} 84", "none", stroke=mix(SKIN, NIGHT, 0.3), stroke_width=6,
               stroke_linecap="round")
    p.path("M28 36 H52 L64 112 H16 Z", own)
    p.path("M28 36 H52 L64 112 H16 Z", p.linear([(0, NIGHT, 0), (1, NIGHT, 0.4)], 0, 0, 1, 0))
    for s in (-1, 1):
        p.ellipse(40 + s * 17, 34, 6, 16, hair)
    p.circle(40, 20, 14, hair).path("M30 12 q10 -8 20 0", "none", stroke=mix(hair, MOON, 0.4), stroke_width=2)
    p.circle(50, 10, 3, own)
    return p


# --- The dining hall (87, 88) ---------------------------------------------

def dining_hall(title, lamp_x, lamp_y, floor):
    p = Picture(720, 1280, title)
    p.rect(0, 0, 720, floor, p.linear([(0, "#140e0c"), (1, "#2e201a")]))
    # Wallpaper stripes and a wainscot, the floor boards under the lamp.
    for x in range(0, 720, 48):
        p.rect(x, 0, 20, floor - 70, "#3a2820", opacity=0.35)
    p.rect(0, floor - 70, 720, 70, mix(WOOD, NIGHT, 0.45)).rect(0, floor - 70, 720, 5, mix(WOOD, BONE, 0.2))
    p.rect(0, floor, 720, 1280 - floor, p.linear([(0, mix(WOOD, NIGHT, 0.2)), (1, NIGHT)]))
    for i, y in enumerate((floor + 30, floor + 80, floor + 150, floor + 240, floor + 360)):
        p.rect(0, y, 720, 2 + i, NIGHT, opacity=0.35)
    # The one lamp, hung on its cord, and its circle of light.
    p.line(lamp_x, 0, lamp_x, lamp_y - 20, "#2a2420", 3)
    p.path(f"M{lamp_x - 44} {lamp_y} Q{lamp_x} {lamp_y - 50} {lamp_x + 44} {lamp_y} Z", mix(RUST, NIGHT, 0.3))
    p.ellipse(lamp_x, lamp_y, 16, 8, mix(LAMP, "#ffffff", 0.5))
    spread = (floor + 120 - lamp_y) * 0.5
    p.path(f"M{lamp_x - 40} {lamp_y} L{lamp_x - spread} {floor + 120} H{lamp_x + spread} L{lamp_x + 40} {lamp_y} Z",
           p.linear([(0, LAMP, 0.16), (1, LAMP, 0.02)]))
    glow(p, lamp_x, floor + 40, 300, LAMP, 0.24)
    p.rect(0, 0, 720, 1280, p.radial([(0.3, NIGHT, 0), (1, NIGHT, 0.97)], lamp_x / 720, (floor + 20) / 1280, 0.6))
    return p


def bg_dinner_table():
    p = dining_hall("the dining hall", 350, 540, 690)
    p.path("M600 300 q4 60 -2 120 q8 -50 8 -120 Z", BLOOD, opacity=0.5)
    return p


def bg_dinner_battle():
    p = dining_hall("the dining hall, the fight", 360, 300, 800)
    # The table pushed aside, a chair on its back, blood on the boards.
    p.rect(560, 740, 150, 20, mix(WOOD, NIGHT, 0.3)).rect(570, 760, 10, 50, NIGHT).rect(690, 760, 10, 50, NIGHT)
    p.path("M60 840 l40 -40 l8 8 l-40 40 Z M70 830 l-20 -20", mix(WOOD, NIGHT, 0.4), stroke=mix(WOOD, NIGHT, 0.4),
           stroke_width=6)
    p.ellipse(250, 880, 60, 10, BLOOD, opacity=0.6).ellipse(480, 920, 30, 6, GORE, opacity=0.7)
    return p


def dinner_table():
    p = Picture(200, 60, "the table")
    p.poly([(14, 10), (186, 10), (198, 30), (2, 30)], p.linear([(0, "#efe8da"), (1, "#c8bfae")]))
    p.rect(2, 30, 196, 14, "#d6cdbb").rect(2, 42, 196, 3, mix("#d6cdbb", NIGHT, 0.3))
    for x in (14, 180):
        p.rect(x, 44, 6, 16, mix(WOOD, NIGHT, 0.3))
    # A candle, and a stain on the cloth where something was set down.
    p.rect(96, 0, 5, 12, BONE).circle(98.5, -1 + 2, 2.2, LAMP)
    p.ellipse(150, 24, 14, 3.5, BLOOD, opacity=0.6)
    return p


def dinner_chair():
    p = Picture(30, 50, "chair")
    p.rect(4, 0, 22, 6, WOOD, rx=2).rect(4, 0, 4, 34, mix(WOOD, NIGHT, 0.2)).rect(22, 0, 4, 34, mix(WOOD, NIGHT, 0.2))
    p.rect(10, 10, 10, 3, mix(WOOD, NIGHT, 0.3)).rect(2, 30, 26, 6, WOOD, rx=2)
    for x in (3, 23):
        p.rect(x, 36, 4, 14, mix(WOOD, NIGHT, 0.4))
    return p


def dinner_plate():
    p = Picture(20, 10, "plate")
    p.ellipse(10, 6, 10, 4, "#f2efe6").ellipse(10, 5.6, 6.5, 2.6, mix("#f2efe6", DUST, 0.25))
    p.ellipse(10, 4.4, 4.5, 2.2, BLOOD).ellipse(9, 3.8, 1.8, 0.8, mix(FRESH, BONE, 0.3))
    return p


def sensei_serve():
    p = standing("SENSEI serves", SENSEI, 40, 90, "serve", face=1)
    p.rect(24, 30, 16, 3, STEEL_LIT, rx=1.5)  # the tray on her hands
    return p


# The fighters: 40 x 80 units, big enough at phone size to see who strikes
# and who is hit. Drawn in a 60 x 120 frame scaled up.
FIGHTER = (80, 160)


def fighter(title, draw):
    w, h = FIGHTER
    p = Picture(w, h, title)
    p.ellipse(w / 2, h - 3, w * 0.3, 3, NIGHT, opacity=0.45)
    p.begin(f"scale({w / 60})")
    draw(p)
    p.end()
    return p


def sensei_fight():
    """The teacher turned on Omiyo, facing right, a cleaver raised."""
    def draw(p):
        figure(p, SENSEI, 28, 4, 114, "raise", face=-1)
        p.rect(38, 0, 14, 14, STEEL_LIT, rx=2).rect(42, 12, 4, 8, WOOD)
        p.path("M38 2 h6 v4 Z", FRESH, opacity=0.9)
        bloodied(p, 60, 120, 0.6)
    return fighter("SENSEI", draw)


def sensei_enter():
    def draw(p):
        figure(p, SENSEI, 30, 4, 114, "stand")
        for x in (12, 48):
            p.circle(x, 62, 4, BLOOD)
        p.path("M12 64 q1 8 0 12 M48 64 q1 6 -1 10", "none", stroke=BLOOD, stroke_width=2)
    return fighter("SENSEI", draw)


def omiyo_fight():
    """Omiyo facing left with the caught sword held out before her."""
    def draw(p):
        figure(p, OMIYO, 34, 4, 114, "serve", face=-1)
        p.line(2, 28, 16, 44, STEEL_LIT, 3, stroke_linecap="round")
        p.line(16, 44, 20, 48, "#2a2420", 4)
        p.line(12, 48, 20, 40, LAMP, 2)
    return fighter("Omiyo", draw)


def omiyo_provoke():
    """Omiyo taunting the teacher: one hand beckoning high."""
    def draw(p):
        figure(p, OMIYO, 30, 4, 114, "raise", face=-1)
        p.path("M16 8 q-4 -4 -2 -8 M12 12 q-6 -2 -6 -6", "none", stroke=BONE, stroke_width=1.6, opacity=0.8)
    return fighter("Omiyo taunts", draw)


def sword():
    p = Picture(16, 60, "sword")
    p.path("M8 0 L11 6 V42 H5 V6 Z", p.linear([(0, "#eef4fa"), (1, "#a8b4c0")], 0, 0, 1, 0))
    p.rect(1, 42, 14, 4, LAMP, rx=1.5).rect(5, 46, 6, 14, "#2a2420", rx=2)
    return p


def sword_zanzou():
    p = Picture(80, 30, "slash")
    p.path("M2 26 Q40 -6 78 10 Q40 4 6 28 Z", p.linear([(0, "#e0f0ff", 0), (0.6, "#e0f0ff", 0.8),
                                                       (1, "#ffffff", 1)], 0, 0, 1, 0))
    p.path("M10 24 Q40 2 74 10", "none", stroke="#ffffff", stroke_width=1.5, opacity=0.9)
    return p


def mosaic():
    """The mosaic laid over what should not be seen: coarse squares of skin,
    blood and cloth over the middle of the hall."""
    p = Picture(720, 1280, "mosaic")
    tones = [SKIN, BLOOD, mix(SKIN, BLOOD, 0.4), girls.colour(OMIYO), girls.colour(SENSEI), GORE, mix(SKIN, NIGHT, 0.3)]
    for row, y in enumerate(range(520, 920, 40)):
        for col, x in enumerate(range(160, 560, 40)):
            if (row in (0, 9) or col in (0, 9)) and (row * 7 + col * 3) % 3 == 0:
                continue
            p.rect(x, y, 40, 40, tones[(row * 5 + col * 3 + row * col) % len(tones)])
    return p


def waza_button():
    """The special attack: a blade in a ring of light on a dark plate, the
    one bright thing at the bottom of the fight."""
    p = Picture(240, 80, "SPECIAL")
    p.rect(4, 4, 232, 72, p.linear([(0, mix(BLOOD, DUST, 0.3)), (1, mix(GORE, NIGHT, 0.4))]), rx=36,
           stroke=mix(FRESH, LAMP, 0.4), stroke_width=4)
    p.rect(30, 8, 180, 4, mix(BONE, FRESH, 0.4), rx=2, opacity=0.6)
    glow(p, 120, 40, 44, LAMP, 0.5)
    p.begin("rotate(-35 120 40)")
    p.path("M120 6 L125 14 V54 H115 V14 Z", "#eef4fa").rect(106, 54, 28, 5, LAMP, rx=2).rect(116, 59, 8, 16, NIGHT)
    p.end()
    for x in (52, 188):
        p.path(f"M{x} 24 l6 16 l-6 16 l-6 -16 Z", LAMP, opacity=0.8)
    return p


# --- The satellite (90) ----------------------------------------------------

def bg_server_room():
    """Tall: the night sky over the roof (seen after the view rises), the
    roof, and the server room below in the machines' light."""
    p = Picture(720, 2320, "the server room below, the roof and the night sky above")
    p.rect(0, 0, 720, 1100, p.linear([(0, "#020308"), (1, "#101a2a")]))
    stars(p, 120, 1040, seed=17)
    p.rect(0, 1040, 720, 60, mix(CONCRETE, NIGHT, 0.4)).rect(0, 1040, 720, 5, DUST)
    p.rect(300, 990, 120, 50, mix(STONE, NIGHT, 0.2)).rect(316, 1000, 88, 40, "#0a1a24")  # the hatch
    p.rect(0, 1100, 720, 1220, p.linear([(0, "#0a1218"), (1, "#05080a")]))
    glow(p, 360, 1500, 560, MACHINE, 0.14)
    for i, x in enumerate(range(40, 700, 130)):
        p.rect(x, 1200, 100, 560, mix("#1a242c", NIGHT, 0.2), rx=4).rect(x, 1200, 100, 6, "#3a4a56")
        for row in range(14):
            y = 1230 + row * 38
            p.rect(x + 10, y, 80, 26, "#0c1418", rx=2)
            for k in range(4):
                lit = (i * 7 + row * 3 + k * 5) % 6
                colour = MACHINE if lit < 2 else ("#7dff9a" if lit == 2 else "#1e2e36")
                p.rect(x + 16 + k * 12, y + 10, 6, 6, colour, rx=1, opacity=0.9)
    p.rect(0, 1760, 720, 560, p.linear([(0, "#0e161c"), (1, NIGHT)]))
    for x in range(0, 720, 60):
        p.rect(x, 1760, 2, 560, "#1e2e36", opacity=0.6)
    p.rect(0, 1100, 720, 1220, p.radial([(0.5, NIGHT, 0), (1, NIGHT, 0.8)], 0.5, 0.3, 0.8))
    return p


def satellite_body():
    p = Picture(120, 120, "the satellite")
    p.rect(20, 14, 80, 96, p.linear([(0, "#c8ccd2"), (1, "#6a7078")], 0, 0, 1, 0), rx=8)
    p.rect(20, 14, 80, 8, "#eef0f2", rx=4)
    for y in (40, 64, 88):
        p.rect(26, y, 68, 3, "#4a5058")
    p.rect(0, 52, 22, 12, STEEL).rect(98, 52, 22, 12, STEEL)  # the panels' arms
    p.circle(60, 52, 12, "#24303a").circle(56, 48, 4, MACHINE, opacity=0.8)
    p.rect(30, 100, 60, 14, "#d8b040", rx=3)  # its gold foil skirt
    return p


def satellite_panel():
    p = Picture(100, 60, "solar panel")
    p.rect(2, 2, 96, 56, "#1a2a58", rx=2, stroke=STEEL_LIT, stroke_width=2)
    for x in range(2, 98, 16):
        p.rect(x, 2, 1.5, 56, "#4a6ab0")
    for y in (20, 40):
        p.rect(2, y, 96, 1.5, "#4a6ab0")
    p.rect(4, 4, 40, 20, "#ffffff", opacity=0.12)
    return p


def satellite_nozzle():
    p = Picture(40, 50, "nozzle")
    p.path("M8 2 H32 L26 36 H14 Z", p.linear([(0, "#d0d4d8"), (1, "#7a8088")], 0, 0, 1, 0))
    p.ellipse(20, 3, 12, 3, "#1a2228").rect(12, 36, 16, 14, STEEL, rx=2)
    p.ellipse(20, 4, 7, 1.6, MACHINE, opacity=0.6)
    return p


def energy_spark():
    p = Picture(60, 60, "spark")
    p.circle(30, 30, 30, p.radial([(0, "#ffffff", 1), (0.3, MACHINE, 0.8), (1, MACHINE, 0)]))
    p.poly(star(30, 30, 8, (18, 28), 5), "#e8fbff", opacity=0.9)
    return p


def satellite_laser():
    p = Picture(24, 600, "laser")
    p.rect(0, 0, 24, 600, p.linear([(0, MACHINE, 0), (0.5, MACHINE, 0.5), (1, MACHINE, 0)], 0, 0, 1, 0))
    p.rect(8, 0, 8, 600, p.linear([(0, "#ffffff", 0.4), (1, "#ffffff", 1)]))
    return p


# --- The gate blown up (ending G) -----------------------------------------

def bg_gate():
    p = Picture(720, 1280, "the main gate")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#0a0a0c"), (0.7, "#2c2a26"), (1, NIGHT)]))
    glow(p, 360, 980, 520, GLOW, 0.2)
    # The pillars, the arch over the gate and its bars.
    for x in (20, 640):
        p.rect(x, 160, 60, 830, mix(STONE, BONE, 0.12)).rect(x - 8, 150, 76, 24, mix(STONE, BONE, 0.2))
    p.path("M80 260 Q360 110 640 260 V280 Q360 140 80 280 Z", "#1a1b1e")
    for x in range(96, 640, 36):
        p.rect(x, 220 if 200 < x < 520 else 250, 8, 760, "#1a1b1e")
        p.poly([(x - 2, 226 if 200 < x < 520 else 256), (x + 4, 200 if 200 < x < 520 else 230),
                (x + 10, 226 if 200 < x < 520 else 256)], "#1a1b1e")
    p.rect(80, 560, 560, 12, "#1a1b1e").rect(80, 900, 560, 12, "#1a1b1e")
    p.rect(0, 984, 720, 296, p.linear([(0, "#3a352c"), (1, NIGHT)]))
    p.rect(0, 984, 720, 4, mix(DUST, GLOW, 0.3), opacity=0.6)
    vignette(p, 0.85)
    return p


def gate_lump(burst):
    p = Picture(200 if burst else 160, 40 if burst else 50, "torn lump" if burst else "lump")
    if burst:
        p.ellipse(100, 28, 98, 11, BLOOD).ellipse(90, 30, 60, 7, GORE)
        for x, y, r in ((30, 20, 7), (70, 16, 6), (130, 18, 8), (170, 24, 5)):
            p.circle(x, y, r, mix(BONE, BLOOD, 0.35))
        p.path("M60 24 q30 -14 80 0", "none", stroke=BONE, stroke_width=3, opacity=0.7)
    else:
        # Someone, lying under a sheet beyond the bars.
        p.ellipse(80, 44, 78, 6, NIGHT, opacity=0.5)
        p.path("M6 46 Q10 20 40 18 Q60 8 80 18 Q130 14 154 46 Z", mix(BONE, DUST, 0.3))
        p.path("M40 22 Q80 30 150 42", "none", stroke=mix(DUST, NIGHT, 0.2), stroke_width=2)
        p.ellipse(110, 36, 10, 6, BLOOD, opacity=0.6)
    return p


def gate_scorch():
    p = Picture(220, 30, "scorch mark")
    p.ellipse(110, 15, 110, 15, p.radial([(0, "#050303", 0.95), (0.7, "#1a1010", 0.7), (1, "#1a1010", 0)]))
    p.ellipse(110, 15, 40, 5, GORE, opacity=0.7)
    return p


def gate_tree_pot():
    p = Picture(70, 90, "tree pot")
    p.path("M14 58 H56 L50 90 H20 Z", mix(RUST, STONE, 0.3)).rect(10, 54, 50, 8, mix(RUST, BONE, 0.2), rx=2)
    p.rect(33, 34, 4, 22, WOOD)
    for x, y, r in ((35, 24, 20), (20, 32, 12), (50, 32, 12)):
        p.circle(x, y, r, "#2e3a24")
    p.circle(30, 18, 8, "#4a6030", opacity=0.7)
    return p


def rson_float():
    p = Picture(70, 120, "R.SON")
    figure(p, RSON, 35, 4, 114, "float", awake=False)
    return p


def rson_shining():
    p = Picture(110, 160, "light")
    p.ellipse(55, 80, 55, 80, p.radial([(0, "#ffffff", 1), (0.35, "#fff8e0", 0.9), (1, "#fff8e0", 0)]))
    return p


def rson_burst():
    p = Picture(240, 240, "burst")
    p.circle(120, 120, 118, p.radial([(0, FRESH, 0.9), (0.5, BLOOD, 0.7), (1, GORE, 0)]))
    p.poly(star(120, 120, 18, (70, 112), 40), BLOOD)
    for i in range(10):
        a = i * 0.63
        r = 60 + (i * 17) % 50
        p.circle(120 + r * math.cos(a), 120 + r * math.sin(a), 5 + i % 4 * 2, GORE if i % 2 else FRESH)
    p.circle(120, 120, 30, GORE).circle(104, 100, 8, mix(BONE, BLOOD, 0.3))
    return p


def blood_rain():
    p = Picture(720, 1280, "blood rain")
    x = 11
    for i in range(90):
        x = (x * 1103515245 + 12345) % 2147483648
        sx, sy = x % 720, (x // 7919) % 1280
        length = 30 + i % 5 * 14
        p.line(sx, sy, sx - length * 0.12, sy + length, BLOOD, 2 + i % 3, stroke_linecap="round", opacity=0.8)
    return p


def sand_smoke():
    p = Picture(40, 24, "sand")
    for x, y, r in ((12, 16, 9), (24, 13, 10), (32, 17, 7), (20, 8, 6)):
        p.circle(x, y, r, "#b0a080", opacity=0.55)
    return p


# --- The credits ------------------------------------------------------------

def credit_label(name):
    text = (SPRITES / f"{EP}credit/{name}.sprite.yaml").read_text(encoding="utf-8")
    return re.search(r'^label:\s*"(.*)"', text, re.M).group(1)


def credit_card(name):
    """A credit: its role small in the lamp's colour, the names under it
    in bone, on a soft shadow that fades out at the edges and no plate, so
    whatever plays under the roll shows around the letters."""
    role, _, names = credit_label(name).partition(": ")
    p = Picture(560, 56, credit_label(name))
    p.ellipse(280, 30, 270, 28, p.radial([(0, NIGHT, 0.25), (0.7, NIGHT, 0.12), (1, NIGHT, 0)]))
    outlined(p, outline(role, 15, 280, 20, spacing=1, max_width=520), LAMP, 3)
    outlined(p, outline(names, 20, 280, 48, max_width=540), BONE, 3.5)
    return p


def outlined(p, d, colour, edge):
    """Letters ringed in the dark, so they read over snow as over night."""
    p.path(d, NIGHT, stroke=NIGHT, stroke_width=edge, stroke_linejoin="round", opacity=0.75)
    p.path(d, colour)


def credit_line(name, w, h, text, size, face, colour):
    p = Picture(w, h, text)
    p.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 2, p.radial([(0, NIGHT, 0.25), (0.7, NIGHT, 0.12), (1, NIGHT, 0)]))
    outlined(p, outline(text, size, w / 2, h / 2 + size * 0.36, face=face, spacing=2, max_width=w - 30), colour, 5)
    return p


def credit_title():
    p = credit_line("title", 520, 90, system_text("title_logo", "en"), 56, "serif", BONE)
    p.rect(140, 78, 240, 2, BLOOD, opacity=0.8)
    return p


# --- The game-over screen ---------------------------------------------------

def gameover_screen():
    """Under the ending's title: the dark, a low red light behind the title,
    blood run down from the top; the house small and far at the foot."""
    p = Picture(180, 320, "tap to return to the title")
    p.rect(0, 0, 180, 320, p.linear([(0, NIGHT), (1, "#050506")]))
    p.circle(90, 120, 120, p.radial([(0, BLOOD, 0.35), (1, BLOOD, 0)]))
    p.path("M0 0 H180 V3 Q160 4 156 14 Q153 5 128 4 Q100 5 96 22 Q92 5 60 3 Q30 4 24 10 Q20 4 0 4 Z", BLOOD)
    p.path("M96 20 q1 8 0 14 q2 -4 1.6 -14 Z M156 12 q1 6 0 9 q1.5 -3 1 -9 Z", BLOOD)
    # The house, small and far: the long block, its two towers, the spire.
    p.rect(48, 272, 84, 26, SHADOW).rect(36, 258, 18, 40, SHADOW).rect(126, 254, 18, 44, SHADOW)
    p.poly([(34, 258), (45, 244), (56, 258)], SHADOW).poly([(124, 254), (135, 238), (146, 254)], SHADOW)
    p.rect(86, 262, 8, 12, SHADOW).poly([(84, 262), (90, 248), (96, 262)], SHADOW)
    p.rect(106, 280, 4, 6, LAMP, opacity=0.85)
    p.rect(0, 298, 180, 22, "#050506")
    return p


def gameover_title(n, lang):
    """Title n of the game-over screen, lettered from the game's text: the
    heading in tall serif letters (blood for a game over, bone for an end),
    a second line, where there is one, small under it."""
    heading, _, note = system_text(f"gameover_title_{n}", lang).partition("\n")
    p = Picture(160, 26, system_text(f"gameover_title_{n}", lang).replace("\n", " - "))
    colour = FRESH if n == 0 else BONE
    size = (18 if not note else 14) if lang != "ja" else (16 if not note else 12)
    base = 19 if not note else 14
    d = outline(heading, size, 80, base, face="serif", spacing=1.5 if lang != "ja" else 0.5, max_width=150)
    p.path(d, NIGHT, transform="translate(0.8 1)", opacity=0.8)
    p.path(d, p.linear([(0, colour), (1, mix(colour, GLOW if n else GORE, 0.45))]))
    if note:
        p.path(outline(note, 7 if lang != "ja" else 6.5, 80, 23.5, spacing=0.3, max_width=150), mix(DUST, BONE, 0.4))
    else:
        p.rect(40, 23, 80, 0.8, BLOOD if n == 0 else GLOW, opacity=0.8)
    return p


RUNNERS = [("kako", KAKO), ("rson", RSON), ("cson", CSON), ("agatsuma", AGATSUMA), ("jblair", JBLAIR),
           ("yagami", YAGAMI), ("omiyo", OMIYO), ("sensei", SENSEI)]
FACES = [("kako", KAKO), ("rson", RSON), ("cson", CSON), ("jack", JBLAIR), ("yagami", YAGAMI),
         ("agatsuma", AGATSUMA), ("omiyo", OMIYO), ("sensei", SENSEI)]
FALLERS = [("agatsuma", AGATSUMA), ("jblair", JBLAIR), ("kako", KAKO), ("sensei", SENSEI), ("yagami", YAGAMI)]
CREDITS = ("story", "stages", "program", "pictures", "sound", "words", "testing", "thanks")


def pictures():
    out = {
        "bg_077": bg_crypt(), "seal": seal(), "seal_message": seal_message(), "chain_intact": chain(False),
        "chain_broken": chain(True), "bg_079": bg_garden(), "omiyo_fading": omiyo_fading(),
        "bg_080": bg_telepod_yard(), "telepod_booth": telepod_booth(),
        "bg_081": bg_pedestal(), "empty_hook": empty_hook(), "omiyo_glide": omiyo_glide(),
        "omiyo_walk": red_omiyo("omiyo_walk", 80, 150, "walk", "red Omiyo"), "omiyo_gun": omiyo_gun(),
        "gun_efx": gun_efx(), "gun_flyby": gun_flyby(),
        "bg_082": bg_snow_road(), "bg_083": bg_snow_end(), "kuma_walk": kuma_walk(), "jack_ride": jack_ride(),
        "kuma_footsteps": kuma_footsteps(), "kuma_rest": kuma_rest(),
        "bg_084": bg_hill(), "tanaka": tanaka(),
        "kako_walk": standing("A.KAKO", KAKO, 80, 150, "walk", face=1),
        "bg_085": bg_bridge_night(), "bridge_far_bg": bridge_far_bg(), "bridge_planks": bridge_planks(),
        "bridge_piece": bridge_piece(), "kako_run": standing("A.KAKO runs", KAKO, 90, 140, "run"),
        "bg_086": bg_last_moon(), "moon": moon(), "kako_moon": kako_moon(),
        "bg_087": bg_dinner_battle(), "bg_088": bg_dinner_table(), "dinner_table": dinner_table(),
        "dinner_chair": dinner_chair(), "dinner_plate": dinner_plate(), "sensei_serve": sensei_serve(),
        "kako_dinner": standing("A.KAKO", KAKO, 60, 110, "walk"),
        "sensei_enter": sensei_enter(), "sensei_fight": sensei_fight(), "omiyo_fight": omiyo_fight(),
        "omiyo_provoke": omiyo_provoke(), "sword": sword(), "sword_zanzou": sword_zanzou(), "mosaic": mosaic(),
        "waza_button": waza_button(),
        "bg_090": bg_server_room(), "satellite_body": satellite_body(), "satellite_panel": satellite_panel(),
        "satellite_nozzle": satellite_nozzle(), "energy_spark": energy_spark(),
        "satellite_laser": satellite_laser(),
        "gate_blowup_bg": bg_gate(), "gate_lump": gate_lump(False), "gate_lump_burst": gate_lump(True),
        "gate_scorch": gate_scorch(), "gate_tree_pot": gate_tree_pot(), "rson_float": rson_float(),
        "rson_shining": rson_shining(), "rson_burst": rson_burst(), "blood_rain": blood_rain(),
        "sand_smoke": sand_smoke(),
        "credit/title": credit_title(),
        "credit/playing": credit_line("playing", 560, 70, credit_label("playing"), 36, "serif", BONE),
    }
    for name, girl in RUNNERS:
        out[f"escape_{name}"] = standing(f"{name} runs", girl, 60, 130, "run")
    for name, girl in FACES:
        out[f"face_{name}"] = booth_face(girl, name)
    for name, girl in FALLERS:
        out[f"fall_{name}"] = standing(name, girl, 50, 110, "fall")
    for name in CREDITS:
        out[f"credit/{name}"] = credit_card(name)
    out = {EP + k: v for k, v in out.items()}
    for n in range(4):
        out[f"ui/gameover_title_{n}"] = gameover_title(n, "en")
        out[f"ja/gameover_title_{n}"] = gameover_title(n, "ja")
    out["ui/gameover_screen"] = gameover_screen()
    return out
