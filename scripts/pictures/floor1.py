"""The building's first floor and the grounds in front of it, at 2 pixels
per stage unit. Inside, each room lies under one hanging lamp: warm light
on worn walls and boards, the corners sinking into the dark. Outside it is
night: the moon is the one light, cold and blue over wet paving, the main
gate's bars, the sensor post, the flower bed and the grave.

Stage points (x, y) are in units from the stage's middle, y up; a picture's
pixel is ((x + 180) * 2, (320 - y) * 2)."""
import math
import random

from . import girls, items
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, RUST, SHADOW, SKIN, STONE,
                  WOOD, Picture, mix)

STEEL = "#8d949b"
STEEL_LIT = "#c4c9ce"
ROPE = "#b8915a"
# Inside: plaster gone brown with age, boards, tiles.
PLASTER = mix(mix(CONCRETE, STONE, 0.4), WOOD, 0.3)
BOARD = mix(WOOD, STONE, 0.4)
TILE = "#7d878c"
# Outside: the moon and what its light touches.
MOON = "#d6dfea"
COLD = "#5d7690"
SKY = "#0a0f1b"
WET = "#1a2029"
LEAF = "#223128"
LEAF_LIT = "#3f5648"
# The teacher, captive: her silver gone grey.
SENSEI = girls.colour(7)
CLOTH = mix(SENSEI, STONE, 0.55)
FLESH = mix(SKIN, STONE, 0.45)
DEAD = mix(FLESH, "#55614f", 0.45)


def embed(p, other, transform):
    """Draws a finished picture without gradients (an item's thumbnail)
    into p, moved by `transform`."""
    assert not other.defs, "an embedded picture must not bring gradients"
    p.begin(transform)
    p.body.extend(other.body)
    return p.end()


def vignette(p):
    return p.rect(0, 0, p.w, p.h, p.radial([(0.5, NIGHT, 0), (1, NIGHT, 0.92)], 0.5, 0.52, 0.75))


# Inside -------------------------------------------------------------------


def room(title, floor):
    """Plaster wall over a skirting board and boards that widen towards the
    front, unlit: `lamp` adds the light when the room's things are in."""
    p = Picture(720, 1280, title)
    p.rect(0, 0, 720, floor, p.linear([(0, mix(SHADOW, PLASTER, 0.3)), (1, PLASTER)]))
    p.rect(0, floor - 120, 720, 120, mix(PLASTER, WOOD, 0.45)).rect(0, floor - 124, 720, 6, mix(WOOD, BONE, 0.15))
    p.rect(0, floor, 720, 1280 - floor, p.linear([(0, BOARD), (1, mix(BOARD, NIGHT, 0.7))]))
    for i in range(1, 9):
        y = floor + (1280 - floor) * (i / 9) ** 1.5
        p.rect(0, y, 720, 2 + i * 0.4, NIGHT, opacity=0.35)
    p.rect(0, floor, 720, 5, NIGHT, opacity=0.5)
    return p


def stain(p, x, y, w, h, colour=NIGHT, opacity=0.25):
    return p.ellipse(x, y, w, h, colour, opacity=opacity)


def lamp(p, lx, ly, top=0, reach=520):
    """The room's one lamp hanging at (lx, ly) on a cord from `top`: its
    light over everything drawn so far, the edges into the dark, the lamp
    itself bright over the dark."""
    p.circle(lx, ly + 60, reach, p.radial([(0, LAMP, 0.34), (0.45, LAMP, 0.1), (1, LAMP, 0)]))
    vignette(p)
    p.line(lx, top, lx, ly - 22, NIGHT, 3)
    p.path(f"M{lx - 12} {ly - 24} h24 l22 26 h-68 Z", mix(ASH, NIGHT, 0.3))
    p.path(f"M{lx - 12} {ly - 24} h8 l-14 26 h-14 Z", DUST, opacity=0.6)
    p.ellipse(lx, ly + 4, 14, 9, mix(LAMP, "#ffffff", 0.45))
    return p.circle(lx, ly + 4, 40, p.radial([(0, LAMP, 0.5), (1, LAMP, 0)]))


def bg_elevator_hall():
    """The elevator's walls take the middle: the stairs climb on the left,
    the front doors to the grounds stand dark blue on the right."""
    p = room("first floor: elevator hall", 760)
    # The lower flight climbs to a landing on the left; the upper flight
    # (its own picture) turns back above it.
    steps = [(210, 760)]
    for i in range(9):
        x, y = 210 - i * 20, 760 - (i + 1) * 30
        steps += [(x, y), (x - 20, y)]
    p.poly(steps + [(0, 490), (0, 760)], mix(CONCRETE, DUST, 0.2))
    for i in range(9):
        p.rect(190 - i * 20, 730 - i * 30, 20, 4, mix(DUST, BONE, 0.3))
    p.line(214, 700, 34, 430, mix(WOOD, NIGHT, 0.2), 6)
    for i in range(0, 9, 2):
        p.line(204 - i * 20, 726 - i * 30, 204 - i * 20, 700 - i * 30 + 4, mix(WOOD, NIGHT, 0.3), 3)
    # The front doors: glass onto the night outside.
    p.rect(526, 420, 178, 344, mix(WOOD, NIGHT, 0.45))
    for x in (540, 618):
        p.rect(x, 436, 72, 320, p.linear([(0, "#1d2a3d"), (1, "#0b1019")]))
        p.path(f"M{x + 10} 450 l30 0 l-26 120 h-4 Z", MOON, opacity=0.12)
        p.rect(x + (62 if x == 540 else 4), 600, 6, 40, STEEL)
    p.rect(610, 436, 8, 320, mix(WOOD, NIGHT, 0.45))
    p.rect(540, 770, 156, 16, mix(STONE, NIGHT, 0.3), rx=3)
    stain(p, 620, 900, 70, 14)
    return lamp(p, 110, 236, reach=560)


def bg_reception():
    """Under the gallery: pigeonholes behind the desk, the pendant lamp, and
    the stairs down to the cellar at the front."""
    p = room("first floor: reception", 760)
    # The gallery above: its floor's edge and railing, the dark beyond.
    p.rect(0, 0, 720, 330, p.linear([(0, NIGHT), (1, mix(SHADOW, PLASTER, 0.2))]))
    p.rect(0, 330, 720, 44, mix(WOOD, NIGHT, 0.25)).rect(0, 330, 720, 6, mix(WOOD, BONE, 0.35))
    p.rect(0, 236, 720, 10, mix(WOOD, NIGHT, 0.15))
    for x in range(14, 720, 34):
        p.rect(x, 246, 8, 84, mix(WOOD, NIGHT, 0.35))
    p.rect(0, 374, 720, 18, NIGHT, opacity=0.4)
    # Pigeonholes for keys and mail behind the desk.
    p.rect(190, 470, 340, 230, mix(WOOD, NIGHT, 0.4))
    rng = random.Random(2)
    for row in range(4):
        for col in range(8):
            x, y = 200 + col * 41, 480 + row * 54
            p.rect(x, y, 35, 46, mix(SHADOW, NIGHT, 0.4))
            if rng.random() < 0.35:
                p.rect(x + 6, y + 18, 22, 28, BONE, opacity=0.55)
            if rng.random() < 0.25:
                p.rect(x + 15, y + 8, 4, 12, GLOW, opacity=0.8)
    # A clock stopped on the wall.
    p.circle(610, 520, 34, mix(WOOD, NIGHT, 0.3)).circle(610, 520, 28, BONE, opacity=0.85)
    p.line(610, 520, 610, 498, NIGHT, 3).line(610, 520, 626, 530, NIGHT, 3)
    # The cellar stairs go down at the front.
    p.path("M270 990 H450 L480 1120 H240 Z", p.linear([(0, mix(STONE, NIGHT, 0.3)), (1, "#000000")]))
    for i in range(5):
        p.rect(268 - i * 6, 1006 + i * 24, 184 + i * 12, 6, ASH, opacity=0.5 - i * 0.09)
    for x in (252, 458):
        p.rect(x, 930, 10, 120, mix(WOOD, NIGHT, 0.2))
    p.line(257, 934, 246, 1120, mix(WOOD, NIGHT, 0.2), 8).line(463, 934, 474, 1120, mix(WOOD, NIGHT, 0.2), 8)
    p.rect(248, 926, 18, 8, mix(WOOD, BONE, 0.3)).rect(454, 926, 18, 8, mix(WOOD, BONE, 0.3))
    stain(p, 200, 960, 80, 16)
    return lamp(p, 470, 455, top=374, reach=560)


def desk():
    p = Picture(440, 140, "reception desk")
    p.rect(0, 0, 440, 18, mix(WOOD, BONE, 0.25), rx=3).rect(0, 14, 440, 6, mix(WOOD, NIGHT, 0.3))
    p.rect(8, 20, 424, 120, p.linear([(0, WOOD), (1, mix(WOOD, NIGHT, 0.55))]))
    for x in (20, 162, 304):
        p.rect(x, 34, 116, 92, "none", stroke=mix(WOOD, NIGHT, 0.45), stroke_width=4, rx=3)
    p.rect(0, 0, 440, 3, mix(LAMP, WOOD, 0.4))
    p.path("M330 20 q6 30 -2 60 q8 -28 8 -60 Z", NIGHT, opacity=0.35)
    return p


def phone():
    p = Picture(100, 72, "phone")
    p.ellipse(50, 66, 46, 6, NIGHT, opacity=0.5)
    p.path("M14 66 L24 30 H76 L86 66 Z", "#24211f").path("M24 30 H76 L78 38 H22 Z", "#3a3633")
    p.circle(50, 50, 13, BONE).circle(50, 50, 5, "#24211f")
    for i in range(8):
        a = -math.pi * 0.8 + i * math.pi * 0.2
        p.circle(50 + 9 * math.cos(a), 50 + 9 * math.sin(a), 1.8, "#24211f")
    # The receiver on its cradle.
    p.path("M8 22 Q10 8 26 10 H74 Q90 8 92 22 L80 26 Q76 18 70 20 H30 Q24 18 20 26 Z", "#1c1a18")
    p.path("M26 10 H74 L72 14 H28 Z", mix("#4d4844", LAMP, 0.35))
    p.path("M86 40 q14 8 6 26", "none", stroke="#1c1a18", stroke_width=3)
    return p


def chandelier_fallen():
    p = Picture(280, 100, "fallen chandelier")
    p.ellipse(140, 86, 136, 12, NIGHT, opacity=0.55)
    # The crown lies on its side, its arms bent, glass everywhere.
    p.ellipse(140, 60, 110, 26, "none", stroke=GLOW, stroke_width=6)
    p.ellipse(140, 60, 110, 26, "none", stroke=mix(GLOW, LAMP, 0.5), stroke_width=2, opacity=0.6)
    for x, y, dx, dy in ((60, 56, -30, -30), (110, 42, -6, -34), (170, 42, 20, -30), (220, 58, 40, -16),
                         (90, 80, -20, 10), (190, 80, 26, 8)):
        p.path(f"M{x} {y} q{dx * 0.3} {dy} {dx} {dy}", "none", stroke=RUST, stroke_width=4)
        p.circle(x + dx, y + dy, 5, mix(LAMP, "#ffffff", 0.3))
    p.rect(128, 30, 24, 40, mix(GLOW, RUST, 0.4), rx=6)
    for x, y, s in ((30, 84, 6), (70, 92, 4), (250, 86, 7), (210, 94, 4), (150, 94, 5), (110, 90, 3)):
        p.poly([(x, y - s), (x + s * 0.7, y), (x, y + s * 0.5), (x - s * 0.6, y)], "#dfe8ea", opacity=0.8)
    p.path("M140 30 v-28", "none", stroke=STEEL, stroke_width=4, stroke_dasharray="6 3")
    return p


def lightbox(colour, title):
    """The light box: a small lamp housing whose face glows in its colour."""
    p = Picture(60, 32, title)
    p.rect(2, 2, 56, 28, STONE, rx=4).rect(2, 2, 56, 5, ASH, rx=3)
    p.rect(8, 8, 44, 18, colour, rx=2).rect(8, 8, 44, 6, mix(colour, "#ffffff", 0.6), rx=2)
    p.rect(-4, -4, 68, 40, p.radial([(0.4, colour, 0.25), (1, colour, 0)]))
    return p


def stairs_up():
    p = Picture(180, 180, "stairs up")
    steps = [(0, 180)]
    for i in range(6):
        x, y = i * 30, 180 - (i + 1) * 30
        steps += [(x, y), (x + 30, y)]
    p.poly(steps + [(180, 180)], mix(CONCRETE, DUST, 0.15))
    for i in range(6):
        p.rect(i * 30, 180 - (i + 1) * 30, 30, 4, mix(DUST, BONE, 0.35))
    p.poly([(0, 180), (180, 0), (180, 180)], NIGHT, opacity=0.25)
    p.line(0, 120, 170, -50, mix(WOOD, NIGHT, 0.2), 6)
    for i in range(1, 6, 2):
        p.line(i * 30 + 15, 180 - (i + 1) * 30, i * 30 + 15, 180 - (i + 1) * 30 - 46, mix(WOOD, NIGHT, 0.3), 3)
    return p


# The teacher's room ---------------------------------------------------------
# She hangs by her wrists from two chains off the ceiling beam, arms up, feet
# off the floor; a rope from the pipe on the left wall round her waist. The
# stage places the pieces: body (0, 20), head (0, 125), raised arms
# (+-38, 136), chains (+-48, 236) down to the cuffs at y 176.


def bg_teacher_room():
    p = room("first floor: the teacher's room", 1000)
    p.rect(0, 0, 720, 110, mix(SHADOW, PLASTER, 0.3))
    p.rect(0, 108, 720, 30, mix(WOOD, NIGHT, 0.35)).rect(0, 108, 720, 5, mix(WOOD, BONE, 0.2))
    for x in (264, 456):
        p.circle(x, 140, 9, "none", stroke=STEEL, stroke_width=4)
    # The pipe on the left wall that the rope is tied to.
    p.rect(16, 0, 26, 1000, p.linear([(0, ASH), (0.4, STEEL), (1, mix(ASH, NIGHT, 0.4))], 0, 0, 1, 0))
    for y in (280, 640, 940):
        p.rect(10, y, 38, 12, mix(ASH, NIGHT, 0.3), rx=3)
    # Scratches on the plaster, old blood under her.
    for x, y in ((130, 580), (150, 600), (570, 680), (600, 720)):
        p.line(x, y, x + 30, y + 70, NIGHT, 2, opacity=0.5)
    p.ellipse(360, 1040, 150, 26, GORE, opacity=0.75).ellipse(340, 1044, 80, 12, BLOOD, opacity=0.7)
    p.ellipse(480, 1080, 30, 7, GORE, opacity=0.6)
    p.rect(560, 990, 90, 70, mix(STEEL, NIGHT, 0.5), rx=6).ellipse(605, 990, 45, 10, mix(STEEL, NIGHT, 0.3))
    return lamp(p, 590, 330, top=138, reach=600)


def teacher_body(p, skin, cloth, dead=False):
    """Her hanging body in the 300 x 520 box, without head and arms: the
    shoulders at y 108, the waist at 270, the feet hanging to 515."""
    p.rect(138, 80, 24, 36, skin)
    for s in (-1, 1):
        x = 150 + s * 22
        p.path(f"M{x - 13} 370 L{x - 11} 492 Q{x} 520 {x + 9} 494 L{x + 13} 370 Z", skin)
        p.rect(x - 11, 488, 22, 6, NIGHT, opacity=0.3)
    p.path("M94 110 Q150 96 206 110 L196 262 Q150 274 104 262 Z", cloth)
    p.path("M94 110 Q118 104 132 106 L118 250 L104 262 Z", mix(cloth, "#ffffff", 0.12))
    p.path("M104 258 Q150 272 196 258 L214 380 Q150 392 86 380 Z", mix(cloth, NIGHT, 0.35))
    p.path("M150 110 L140 140 L150 150 L160 140 Z", mix(cloth, NIGHT, 0.4))
    # Torn hem and the marks of what was done to her.
    p.path("M150 388 l10 -26 l8 22 Z", NIGHT, opacity=0.6)
    p.path("M176 170 q8 18 2 36", "none", stroke=BLOOD, stroke_width=3, opacity=0.7)
    # The rope's turns round her waist, knotted at her left hip.
    for y in (262, 276):
        p.path(f"M100 {y} Q150 {y + 8} 200 {y}", "none", stroke=ROPE, stroke_width=5)
    p.circle(104, 270, 7, mix(ROPE, NIGHT, 0.2))
    if dead:
        p.path("M120 140 q-8 120 6 240 M176 150 q10 80 0 220", "none", stroke=GORE, stroke_width=8, opacity=0.8)
        p.ellipse(170, 200, 14, 22, GORE, opacity=0.6)


def sensei():
    p = Picture(300, 520, "the teacher in chains")
    teacher_body(p, FLESH, CLOTH)
    return p


def sensei_head():
    p = Picture(100, 100, "the teacher's head")
    girls.head(p, 7, 50, 50, 34, awake=False)
    # A wide grin under the shut eyes: she laughs at nothing.
    p.path("M34 70 Q50 86 66 70 Q50 78 34 70 Z", NIGHT)
    p.path("M64 72 q2 6 0 10", "none", stroke=BLOOD, stroke_width=2)
    return p


def raised_arm(p, s, skin):
    """A raised arm in a 40 x 160 box, `s` the side (-1 left): from the
    shoulder at the foot, inner side, to the cuffed wrist at the top."""
    x0, x1 = (28, 14) if s < 0 else (12, 26)
    p.path(f"M{x0 - 9} 160 L{x1 - 7} 18 L{x1 + 7} 18 L{x0 + 9} 160 Z", skin)
    p.path(f"M{x0 - 11} 160 L{x0 - 9} 128 L{x0 + 9} 128 L{x0 + 11} 160 Z", CLOTH)
    p.ellipse(x1, 12, 8, 11, skin)
    p.rect(x1 - 10, 16, 20, 10, STEEL, rx=2).rect(x1 - 10, 16, 20, 3, STEEL_LIT, rx=1)


def arm(side):
    p = Picture(40, 160, f"{side} arm")
    raised_arm(p, -1 if side == "left" else 1, FLESH)
    return p


def free_arm(side):
    """Freed, the arm hangs at her side, the cuff still on it."""
    s = -1 if side == "left" else 1
    p = Picture(40, 140, f"{side} arm, free")
    x0, x1 = (26, 18) if s < 0 else (14, 22)
    p.path(f"M{x0 - 9} 0 L{x1 - 7} 124 L{x1 + 7} 124 L{x0 + 9} 0 Z", FLESH)
    p.path(f"M{x0 - 11} 0 L{x0 - 9} 30 L{x0 + 9} 30 L{x0 + 11} 0 Z", CLOTH)
    p.ellipse(x1, 128, 8, 11, FLESH)
    p.rect(x1 - 10, 110, 20, 10, STEEL, rx=2)
    p.path(f"M{x1} 120 v10 m-4 2 h8", "none", stroke=STEEL_LIT, stroke_width=2.5)
    return p


def arm_stump():
    p = Picture(40, 48, "stump")
    p.path("M8 48 L10 16 Q20 6 30 16 L32 48 Z", CLOTH)
    p.ellipse(20, 16, 11, 7, GORE).ellipse(20, 15, 7, 4, FRESH).circle(19, 15, 2, BONE)
    return p


def blood_run():
    p = Picture(32, 60, "blood")
    p.path("M8 0 Q22 0 24 10 Q26 30 20 50 Q18 60 15 50 Q12 30 8 14 Z", FRESH, opacity=0.9)
    p.path("M12 0 q6 20 4 40", "none", stroke=BLOOD, stroke_width=3)
    return p.circle(17, 56, 3, FRESH)


def chain_links(p, x, top, bottom, broken=False):
    """Links hanging from a ceiling ring at `top` down to `bottom`."""
    p.circle(x, top + 8, 8, "none", stroke=STEEL, stroke_width=4)
    y = top + 16
    i = 0
    while y < bottom - 4:
        if i % 2:
            p.rect(x - 2.5, y, 5, 18, STEEL, rx=2.5)
        else:
            p.ellipse(x, y + 9, 7, 11, "none", stroke=STEEL_LIT, stroke_width=3.5)
        y += 16
        i += 1
    if broken:
        p.path(f"M{x - 7} {y + 4} q0 -10 7 -12 M{x + 7} {y + 6} q2 -8 -2 -12", "none", stroke=STEEL_LIT,
               stroke_width=3.5)


def chain(title, h=240):
    p = Picture(60, h, title)
    chain_links(p, 30, 0, h)
    return p


def chain_cut():
    p = Picture(60, 100, "cut chain")
    chain_links(p, 30, 0, 80, broken=True)
    return p


def chain_with_arm():
    """The right chain after the saw: the arm still hangs from its cuff, the
    cut end bleeding at the foot."""
    p = Picture(60, 400, "chain with arm")
    chain_links(p, 30, 0, 236)
    p.ellipse(30, 250, 9, 12, FLESH)
    p.path("M22 256 L24 380 Q30 392 38 380 L40 256 Z", FLESH)
    p.rect(20, 234, 20, 10, STEEL, rx=2)
    p.ellipse(31, 384, 9, 6, GORE).ellipse(31, 384, 5, 3, FRESH)
    p.path("M28 390 q2 6 0 10", "none", stroke=FRESH, stroke_width=3)
    return p


def rope():
    """From the pipe on the left wall to the knot at her hip (the turns
    round her waist are her body's, and stay there once this is cut)."""
    p = Picture(290, 32, "rope")
    p.path("M10 10 Q150 24 284 16", "none", stroke=ROPE, stroke_width=6)
    p.path("M10 10 Q150 24 284 16", "none", stroke=mix(ROPE, NIGHT, 0.4), stroke_width=2, stroke_dasharray="5 6")
    p.circle(14, 12, 9, "none", stroke=ROPE, stroke_width=5)
    return p.circle(280, 16, 7, mix(ROPE, NIGHT, 0.2))


def sensei_dead():
    """Laid over her when the flies have killed her: the same hanging body
    gone grey-green, the head dropped, hair over the face."""
    p = Picture(300, 520, "the dead teacher")
    teacher_body(p, DEAD, mix(CLOTH, "#4a5046", 0.5), dead=True)
    for s in (-1, 1):
        p.begin(f"translate({150 + s * 76 - 20} -52)")
        raised_arm(p, s, DEAD)
        p.end()
    hair = mix(girls.HAIR[7][0], NIGHT, 0.3)
    p.ellipse(150, 58, 44, 50, hair)
    p.path("M112 60 Q108 130 124 150 Q150 120 176 150 Q192 130 188 60 Z", hair)
    p.ellipse(150, 98, 20, 14, mix(DEAD, NIGHT, 0.3))
    p.path("M146 108 q2 30 -2 60", "none", stroke=GORE, stroke_width=4)
    p.ellipse(150, 520, 60, 10, GORE, opacity=0.7)
    return p


def flies(w, h, count, title, seed):
    """A swarm: dark specks thickest at the middle, a few wings catching
    the light."""
    p = Picture(w, h, title)
    rng = random.Random(seed)
    for _ in range(count):
        a = rng.random() * math.tau
        r = rng.random() ** 0.7 * 0.48
        x, y = w / 2 + math.cos(a) * r * w, h / 2 + math.sin(a) * r * h
        p.ellipse(x, y, 2.6, 1.8, NIGHT, opacity=0.9)
        if rng.random() < 0.25:
            p.ellipse(x - 2, y - 2, 2.2, 1.2, "#b8c4cc", opacity=0.45)
    return p


# The freezer room and the bathroom -------------------------------------------


def tiled(p, x0, y0, x1, y1, step, colour, opacity=0.35):
    for x in range(x0, x1, step):
        p.rect(x, y0, 2, y1 - y0, colour, opacity=opacity)
    for y in range(y0, y1, step):
        p.rect(x0, y, x1 - x0, 2, colour, opacity=opacity)
    return p


def bg_freezer_room():
    p = room("first floor: freezer room", 860)
    p.rect(0, 0, 720, 740, p.linear([(0, mix(SHADOW, TILE, 0.25)), (1, mix(STONE, TILE, 0.5))]))
    tiled(p, 0, 0, 720, 740, 40, NIGHT, 0.3)
    # The freezer's frame set in the wall, frost creeping out at its foot.
    p.rect(190, 330, 340, 530, mix(STEEL, NIGHT, 0.55)).rect(190, 330, 340, 8, mix(STEEL, BONE, 0.2))
    p.rect(206, 346, 308, 514, NIGHT)
    p.rect(560, 120, 30, 740, mix(ASH, NIGHT, 0.2)).rect(600, 120, 18, 740, mix(ASH, NIGHT, 0.35))
    p.rect(560, 120, 160, 24, mix(ASH, NIGHT, 0.2))
    p.ellipse(360, 880, 240, 24, "#cfe0ea", opacity=0.08)
    stain(p, 120, 1000, 90, 16)
    return lamp(p, 360, 250, reach=560)


def freezer_closed():
    """The heavy door, frosted at the seams, its handle bound with a seal."""
    p = Picture(300, 480, "freezer, sealed")
    p.rect(0, 0, 300, 480, p.linear([(0, "#a3acb2"), (1, "#5c646b")], 0, 0, 1, 0.4), rx=6)
    p.rect(0, 0, 300, 8, "#d3dadf", rx=4)
    for y in (40, 250):
        p.rect(24, y, 200, 190, "none", stroke=mix("#6f787f", NIGHT, 0.3), stroke_width=4, rx=6)
    for y in (70, 400):
        p.rect(-2, y, 22, 44, mix(STEEL, NIGHT, 0.3), rx=4)
    # The latch handle.
    p.rect(244, 180, 30, 120, mix(STEEL, NIGHT, 0.3), rx=8).rect(250, 200, 18, 80, STEEL_LIT, rx=6)
    p.path("M236 226 L290 252 M236 252 L290 226", "none", stroke=BONE, stroke_width=7)
    p.rect(244, 232, 40, 14, mix(BONE, BLOOD, 0.25), rx=2)
    # Frost breathes out of the seams: something cold holds it from inside.
    p.rect(1, 1, 298, 478, "none", stroke="#e9f1f5", stroke_width=3, opacity=0.45, rx=6)
    for x, h in ((30, 18), (70, 10), (130, 22), (190, 12), (250, 16)):
        p.path(f"M{x - 5} 6 l5 {h} l5 -{h} Z", "#eef5f8", opacity=0.7)
    p.rect(4, 440, 292, 40, "#e9f1f5", opacity=0.35)
    p.path("M4 440 q30 -14 60 0 q40 -18 80 0 q50 -12 90 0 q30 -10 60 0", "#e9f1f5", opacity=0.4)
    return p


def freezer_leaf():
    """The door swung open to the left, seen on its edge."""
    p = Picture(80, 480, "freezer door, open")
    p.path("M6 30 L74 0 V480 L6 450 Z", p.linear([(0, "#5e676e"), (1, "#a7b0b6")], 0, 0, 1, 0))
    p.path("M6 30 L20 24 V456 L6 450 Z", "#d2dadf")
    p.rect(30, 200, 14, 80, STEEL_LIT, rx=4)
    p.path("M6 420 L74 440 V480 L6 450 Z", "#e9f1f5", opacity=0.35)
    return p


def freezer_depths():
    """Behind the door: cold dark going back further than a freezer can."""
    p = Picture(260, 440, "freezer depths")
    p.rect(0, 0, 260, 440, p.radial([(0, "#020305"), (0.6, "#0c1620"), (1, "#26384a")], 0.5, 0.45, 0.7))
    for i in range(4):
        inset = 18 + i * 22
        p.rect(inset, inset * 1.4, 260 - inset * 2, 440 - inset * 2.6, "none", stroke="#5a7a90",
               stroke_width=2, opacity=0.35 - i * 0.07)
    for x, h in ((10, 80), (60, 50), (190, 70), (236, 90)):
        p.path(f"M{x} 0 l6 {h} l6 -{h} Z", "#dfeaf0", opacity=0.5)
    p.ellipse(130, 250, 30, 40, "#8fb8d0", opacity=0.06)
    return p


def bg_bathroom():
    p = room("first floor: bathroom", 740)
    p.rect(0, 0, 720, 620, p.linear([(0, mix(SHADOW, TILE, 0.2)), (1, mix(STONE, TILE, 0.55))]))
    tiled(p, 0, 0, 720, 620, 48, NIGHT, 0.3)
    p.rect(0, 620, 720, 120, mix(STONE, TILE, 0.35))
    tiled(p, 0, 740, 720, 1280, 80, NIGHT, 0.3)
    # The hole in the ceiling the winch rope comes through.
    p.ellipse(370, 18, 60, 16, NIGHT).line(370, 18, 370, 392, ROPE, 5)
    p.path("M370 390 v14 a10 10 0 1 1 -14 8", "none", stroke=STEEL, stroke_width=5)
    # Grime running down the tiles, a drain in the floor.
    for x, h in ((80, 260), (520, 180), (640, 320)):
        p.rect(x, 200, 14, h, p.linear([(0, "#3a3a2a", 0.5), (1, "#3a3a2a", 0)]))
    p.ellipse(600, 980, 26, 8, NIGHT).ellipse(600, 980, 18, 5, mix(STEEL, NIGHT, 0.5))
    stain(p, 200, 1100, 120, 20, GORE, 0.4)
    return lamp(p, 560, 200, reach=560)


def bath():
    """A deep tub seen a little from above: the murky water under the rim,
    the enamel gone yellow."""
    p = Picture(460, 220, "bath")
    p.rect(0, 0, 460, 220, p.linear([(0, "#cfc8b4"), (1, "#857e6c")]), rx=24)
    p.rect(18, 10, 424, 56, p.linear([(0, "#1f2418"), (1, "#3b3d2a")]), rx=20)
    p.rect(0, 0, 460, 8, "#ece6d2", rx=4)
    p.path("M60 66 q10 60 -6 130 M380 66 q-8 50 10 120", "none", stroke="#6b5e44", stroke_width=6, opacity=0.5)
    p.path("M300 66 q6 24 2 44 q-6 -16 -8 -44 Z", GORE, opacity=0.7)
    for x in (30, 410):
        p.rect(x, 206, 24, 14, mix(RUST, NIGHT, 0.3), rx=4)
    return p


def bath_lid():
    p = Picture(460, 60, "bath lid")
    p.rect(0, 8, 460, 46, p.linear([(0, "#7a7668"), (1, "#4a4840")]), rx=6)
    p.rect(0, 8, 460, 6, "#a29e8e", rx=3)
    for x in range(40, 460, 70):
        p.rect(x, 14, 3, 40, NIGHT, opacity=0.3)
    p.path("M210 10 v-8 a20 10 0 0 1 40 0 v8", "none", stroke=STEEL, stroke_width=5)
    p.rect(0, 50, 460, 10, NIGHT, opacity=0.4)
    return p


def light_socket():
    """A holder on the wall with a slot at its top that takes a light box."""
    p = Picture(100, 100, "light-box socket")
    p.rect(10, 26, 80, 66, p.linear([(0, "#5a5d64"), (1, "#2e3036")]), rx=6)
    p.rect(16, 20, 68, 20, NIGHT, rx=3).rect(16, 20, 68, 3, ASH, rx=1)
    p.rect(10, 26, 80, 4, DUST, rx=2)
    p.circle(50, 66, 10, mix(NIGHT, STONE, 0.3)).circle(50, 66, 4, mix(GLOW, STONE, 0.4))
    p.path("M50 92 v8", "none", stroke=NIGHT, stroke_width=4)
    return p


def womens_hair():
    p = Picture(60, 32, "a woman's hair")
    for i, c in enumerate(("#2a1d16", "#3b2a1f", "#241811", "#32241b")):
        p.path(f"M4 {8 + i * 5} Q20 {2 + i * 6} 34 {10 + i * 4} T58 {8 + i * 5}", "none", stroke=c,
               stroke_width=4.5, stroke_linecap="round")
    return p.rect(18, 6, 6, 22, girls.colour(0), rx=2)


# Outside --------------------------------------------------------------------


def night(title, horizon, moon):
    """The sky with its moon, a far treeline, and the wet ground."""
    p = Picture(720, 1280, title)
    p.rect(0, 0, 720, horizon, p.linear([(0, SKY), (1, "#1c2638")]))
    mx, my = moon
    p.circle(mx, my, 150, p.radial([(0, MOON, 0.3), (1, MOON, 0)]))
    p.circle(mx, my, 34, MOON).circle(mx - 9, my - 6, 6, mix(MOON, COLD, 0.35)).circle(mx + 10, my + 8, 4,
                                                                                       mix(MOON, COLD, 0.3))
    for x, y, w in ((120, 150, 160), (420, 90, 120), (mx - 40, my + 30, 140)):
        p.ellipse(x, y, w, 10, "#2a3448", opacity=0.5)
    rng = random.Random(horizon)
    crowns = [(0, horizon)]
    x = 0
    while x < 720:
        crowns.append((x, horizon - 40 - rng.random() * 70))
        x += 30 + rng.random() * 30
    crowns.append((720, horizon))
    p.poly(crowns, mix(LEAF, NIGHT, 0.55))
    p.rect(0, horizon, 720, 1280 - horizon, p.linear([(0, mix(WET, COLD, 0.2)), (1, mix(WET, NIGHT, 0.6))]))
    return p


def wet(p, horizon, moon_x, puddles):
    """Puddles holding the moon's light, and a sheen down the ground under
    the moon."""
    p.ellipse(moon_x, horizon + 200, 60, 240, p.radial([(0, MOON, 0.07), (1, MOON, 0)]))
    for x, y, w in puddles:
        p.ellipse(x, y, w, w * 0.14, mix(SKY, COLD, 0.3), opacity=0.8)
        p.ellipse(x - w * 0.2, y - 2, w * 0.4, w * 0.04, MOON, opacity=0.35)
    return p


def moonlit(p, moon):
    """The moon's cold light over the scene, the edges into the night."""
    p.circle(moon[0], moon[1] + 200, 700, p.radial([(0, MOON, 0.12), (1, MOON, 0)]))
    return vignette(p)


def paving(p, horizon, step=90):
    for i in range(1, 8):
        y = horizon + (1280 - horizon) * (i / 8) ** 1.5
        p.rect(0, y, 720, 2, NIGHT, opacity=0.4)
    for x in range(-360, 1080, step):
        p.line(360 + (x - 360) * 0.25, horizon, x, 1280, NIGHT, 2, opacity=0.3)
    return p


def bg_main_gate():
    """The building's front: the tall wall with the rope ladder on the left,
    the low wing under the moon on the right, the gateway in the middle with
    the dark entrance beyond the bars."""
    p = night("the grounds: main gate", 770, (600, 300))
    wall = p.linear([(0, mix(CONCRETE, COLD, 0.15)), (1, mix(STONE, NIGHT, 0.2))])
    p.rect(0, 0, 440, 770, wall).rect(440, 420, 280, 350, wall)
    p.rect(440, 410, 280, 14, mix(DUST, COLD, 0.3)).rect(436, 0, 8, 770, MOON, opacity=0.12)
    for x, y in ((40, 200), (230, 200), (620, 470)):
        p.rect(x, y, 90 if x < 440 else 70, 110, NIGHT).rect(x, y, 90 if x < 440 else 70, 6, ASH)
    # The gateway and the entrance hall inside, a faint glow from its far door.
    p.rect(126, 430, 468, 340, mix(CONCRETE, DUST, 0.2))
    p.rect(150, 448, 420, 322, p.linear([(0, "#07080b"), (1, mix(SHADOW, WOOD, 0.3))]))
    p.rect(320, 520, 80, 160, mix(LAMP, NIGHT, 0.85)).rect(150, 700, 420, 70, mix(BOARD, NIGHT, 0.55))
    p.rect(126, 770, 468, 12, mix(DUST, COLD, 0.2))
    # The lever's box on the right of the gateway.
    p.rect(562, 850, 56, 130, mix(STEEL, NIGHT, 0.5), rx=4).rect(562, 850, 56, 6, STEEL, rx=2)
    p.path("M568 980 L560 1000 H620 L612 980 Z", mix(STONE, NIGHT, 0.3))
    paving(p, 782)
    wet(p, 782, 620, ((360, 900, 120), (600, 1100, 90), (180, 1180, 140)))
    return moonlit(p, (600, 300))


def gate():
    """The bars that slide up out of the gateway: the key hole's plate on
    the lower rail."""
    p = Picture(440, 320, "main gate")
    for x in range(14, 440, 36):
        p.rect(x, 0, 10, 310, p.linear([(0, STEEL), (1, mix(STEEL, NIGHT, 0.5))], 0, 0, 1, 0))
        p.poly([(x - 3, 310), (x + 5, 320), (x + 13, 310)], mix(STEEL, NIGHT, 0.3))
    for y in (10, 106, 280):
        p.rect(0, y, 440, 16, mix(STEEL, NIGHT, 0.35)).rect(0, y, 440, 4, STEEL_LIT)
    p.rect(190, 236, 60, 50, mix(STEEL, NIGHT, 0.5), rx=4).rect(190, 236, 60, 4, STEEL_LIT, rx=2)
    p.path("M30 0 q4 120 -2 300", "none", stroke=RUST, stroke_width=4, opacity=0.5)
    return p


def key_hole():
    p = Picture(24, 24, "key hole")
    p.circle(12, 12, 11, mix(STEEL, NIGHT, 0.2)).circle(12, 12, 11, "none", stroke=STEEL_LIT, stroke_width=1.5)
    p.circle(12, 9, 3.5, NIGHT).path("M10 10 L8 19 H16 L14 10 Z", NIGHT)
    return p


def gate_lever():
    """The lever turns on its hub at the middle of the picture; the bars'
    box behind it is the background's."""
    p = Picture(60, 140, "gate lever")
    p.rect(26, 14, 8, 60, p.linear([(0, STEEL_LIT), (1, STEEL)], 0, 0, 1, 0), rx=3)
    p.rect(27, 70, 6, 26, mix(STEEL, NIGHT, 0.3), rx=2)
    p.circle(30, 70, 14, mix(STEEL, NIGHT, 0.4)).circle(30, 70, 6, STEEL_LIT)
    p.circle(30, 14, 12, FRESH).circle(26, 10, 4, mix(FRESH, "#ffffff", 0.5))
    return p


def tree_pot(w, h, title, trunk_h, base_y):
    """A concrete planter and its tree; the planter's base at `base_y`."""
    p = Picture(w, h, title)
    cx = w / 2
    top = base_y - trunk_h
    p.path(f"M{cx - w * 0.4} {base_y} L{cx - w * 0.34} {top} H{cx + w * 0.34} L{cx + w * 0.4} {base_y} Z",
           p.linear([(0, mix(ASH, COLD, 0.3)), (1, mix(CONCRETE, NIGHT, 0.3))]))
    p.rect(cx - w * 0.38, top - 10, w * 0.76, 16, mix(DUST, MOON, 0.3), rx=3)
    p.rect(cx - w * 0.3, top - 8, w * 0.6, 6, mix(WET, NIGHT, 0.3))
    # The crown fills the room above the planter, clear of its rim.
    u = min(w, top * 1.3)
    crown = top - u * 0.42
    p.path(f"M{cx - 6} {top - 8} L{cx - 10} {crown} H{cx + 10} L{cx + 6} {top - 8} Z", mix(WOOD, NIGHT, 0.35))
    for dx, dy, r in ((-0.22, 0.06, 0.24), (0.2, 0.05, 0.22), (0, -0.06, 0.28), (-0.1, 0.12, 0.18), (0.12, 0.12, 0.18)):
        p.circle(cx + dx * u, crown + dy * u, r * u, LEAF)
    for dx, dy, r in ((0.12, -0.16, 0.11), (0.24, -0.02, 0.07)):
        p.circle(cx + dx * u, crown + dy * u, r * u, LEAF_LIT, opacity=0.7)
    return p


def someone():
    p = Picture(120, 48, "someone")
    p.ellipse(60, 42, 58, 6, NIGHT, opacity=0.5)
    p.path("M6 34 Q4 14 22 12 L96 10 Q116 12 114 28 Q112 42 90 40 L20 42 Q8 42 6 34 Z", BONE)
    p.ellipse(20, 24, 14, 13, mix(BONE, STONE, 0.15))
    for x in (40, 84):
        p.path(f"M{x} 11 Q{x + 4} 26 {x} 41", "none", stroke=ROPE, stroke_width=3.5)
    p.ellipse(62, 28, 12, 7, BLOOD, opacity=0.75)
    return p


def someone_remains():
    p = Picture(120, 48, "remains")
    p.ellipse(60, 32, 56, 14, BLOOD).ellipse(50, 30, 30, 8, GORE)
    p.path("M30 26 Q50 12 80 22 Q70 30 40 32 Z", mix(BONE, BLOOD, 0.4))
    p.rect(70, 22, 30, 5, BONE, rx=2.5).circle(98, 24, 5, BONE).circle(28, 34, 6, BONE)
    return p.path("M84 34 q6 4 12 2", "none", stroke=ROPE, stroke_width=3)


def kako_watching():
    """Kako stands beyond the bars, grey-lit; her eyes have opened, pale
    points in the dark."""
    p = Picture(80, 180, "Kako, watching")
    p.ellipse(40, 176, 26, 4, NIGHT, opacity=0.5)
    girls.body(p, 0, 40, 6, 170, awake=False)
    r = 170 * 0.085
    for s in (-1, 1):
        p.circle(40 + s * r * 0.33, 6 + r * 1.05 + r * 0.26, 1.8, "#f4e6e0")
    return p


def kako_feeding():
    """Crouched over what is left of Someone, facing us: hunched shoulders,
    knees out, both hands down in the meat, her mouth red."""
    p = Picture(140, 120, "Kako, feeding")
    own = mix(girls.colour(0), STONE, 0.55)
    skin = mix(SKIN, STONE, 0.45)
    p.ellipse(70, 112, 64, 8, BLOOD, opacity=0.85)
    for s in (-1, 1):
        p.ellipse(70 + s * 36, 96, 16, 14, skin).rect(70 + s * 36 - 10, 104, 20, 8, NIGHT, rx=3)
    p.path("M38 62 Q70 50 102 62 L96 100 Q70 108 44 100 Z", own)
    p.path("M38 62 Q52 56 62 56 L56 98 L44 100 Z", mix(own, "#ffffff", 0.12))
    for s in (-1, 1):
        p.path(f"M{70 + s * 28} 64 Q{70 + s * 30} 90 {70 + s * 14} 104", "none", stroke=skin, stroke_width=8,
               stroke_linecap="round")
    p.ellipse(70, 106, 22, 8, mix(BLOOD, BONE, 0.25)).ellipse(70, 105, 12, 4, GORE)
    for s in (-1, 1):
        p.ellipse(70 + s * 13, 104, 7, 5, BLOOD)
    p.path("M46 108 q10 -6 18 -2", "none", stroke=BONE, stroke_width=4, stroke_linecap="round")
    girls.head(p, 0, 70, 36, 19, awake=False)
    p.path("M60 46 q10 7 20 0 q-2 8 -10 9 q-8 -1 -10 -9 Z", FRESH)
    return p.path("M66 54 q1 6 -1 10 M76 54 q1 5 0 8", "none", stroke=FRESH, stroke_width=2)


def rope_ladder_hanging(h):
    """The rope ladder from the roof's edge, down the front wall."""
    p = Picture(80, h, "rope ladder")
    for x in (14, 66):
        p.path(f"M{x} 0 Q{x + 3} {h / 2} {x} {h}", "none", stroke=ROPE, stroke_width=5)
    for y in range(24, h, 40):
        p.rect(12, y, 56, 8, WOOD).rect(12, y, 56, 2, mix(WOOD, MOON, 0.4))
    return p


# The sensor post, the sunk tree, the flower bed, the grave ---------------------


def pit(p, x0, x1, y):
    """The square shaft the big tree pot sinks into: dark back, stone lip
    in front at `y`."""
    p.rect(x0, y - 16, x1 - x0, 18, "#05070a")
    p.rect(x0 - 10, y, x1 - x0 + 20, 18, mix(DUST, COLD, 0.2)).rect(x0 - 10, y, x1 - x0 + 20, 4, MOON, opacity=0.5)
    return p.rect(x0 - 10, y + 18, x1 - x0 + 20, 10, NIGHT, opacity=0.5)


def bg_sensor_post():
    p = night("the grounds: sensor post", 640, (150, 330))
    # The building's corner on the left; the paving in front.
    p.rect(0, 0, 70, 640, mix(STONE, COLD, 0.15)).rect(64, 0, 6, 640, MOON, opacity=0.15)
    paving(p, 640, 110)
    p.rect(200, 820, 80, 16, NIGHT, opacity=0.5)
    pit(p, 386, 654, 780)
    wet(p, 640, 150, ((160, 980, 130), (520, 1150, 160), (330, 880, 60)))
    return moonlit(p, (150, 330))


def ground_cut(scene, x, y, w, h, title):
    """A piece of a background, drawn again above the tree pot so that the
    pot sinks behind the pit's lip."""
    p = Picture(w, h, title)
    p.defs = list(scene.defs)
    p.ids = scene.ids
    p.begin(f"translate({-x} {-y})")
    p.body.extend(scene.body)
    return p.end()


def sensor_post():
    p = Picture(120, 300, "sensor post")
    p.rect(14, 8, 92, 278, p.linear([(0, "#7a8088"), (1, "#41464d")], 0, 0, 1, 0.3), rx=6)
    p.rect(8, 0, 104, 16, mix(STEEL, MOON, 0.2), rx=4)
    p.rect(14, 8, 6, 278, MOON, opacity=0.2)
    p.circle(60, 20, 10, NIGHT).circle(60, 20, 10, "none", stroke=ASH, stroke_width=3)
    # The sensor's eye, and the slot the lever is pushed down along.
    p.circle(88, 36, 9, "#1a2230").circle(85, 33, 3, MOON, opacity=0.6)
    p.rect(52, 56, 16, 116, NIGHT, rx=6)
    for y in (200, 214, 228):
        p.rect(32, y, 56, 5, NIGHT, opacity=0.5)
    p.rect(4, 282, 112, 18, mix(STONE, NIGHT, 0.3), rx=3)
    return p


def sensor_lever():
    p = Picture(40, 60, "lever")
    p.rect(16, 20, 8, 40, mix(STEEL, NIGHT, 0.3))
    p.rect(2, 6, 36, 22, "#c9b23f", rx=6)
    for x in (8, 20, 32):
        p.path(f"M{x - 4} 28 L{x + 2} 6 h5 L{x + 1} 28 Z", NIGHT, opacity=0.6)
    return p.rect(2, 6, 36, 5, "#efe28e", rx=3)


def led():
    p = Picture(24, 24, "LED")
    p.circle(12, 12, 12, p.radial([(0, "#6cff7a", 0.8), (1, "#6cff7a", 0)]))
    return p.circle(12, 12, 5, "#8cff96").circle(10, 10, 2, "#ffffff")


def bg_sunk_tree():
    """Past the sunk tree: the east tower standing off against the sky, the
    bush on the right."""
    p = night("the grounds: beside the sunk tree", 640, (600, 320))
    p.rect(420, 250, 110, 390, mix(STONE, COLD, 0.15)).poly([(410, 250), (475, 160), (540, 250)],
                                                              mix(STONE, NIGHT, 0.3))
    p.rect(462, 330, 26, 40, mix(NIGHT, STONE, 0.2)).rect(452, 560, 46, 80, NIGHT)
    paving(p, 640, 110)
    pit(p, 34, 286, 780)
    wet(p, 640, 600, ((560, 960, 120), (250, 1150, 150)))
    return moonlit(p, (600, 320))


def bush():
    """The cocklebur bush: spiny leaves and burrs on their stalks."""
    p = Picture(180, 160, "cocklebur bush")
    p.ellipse(90, 154, 80, 6, NIGHT, opacity=0.5)
    for i in range(9):
        a = math.pi * (1.1 + i * 0.1)
        p.line(90, 156, 90 + 90 * math.cos(a), 150 + 120 * math.sin(a), mix(LEAF, WOOD, 0.3), 4)
    for x, y, r in ((50, 100, 42), (120, 96, 46), (86, 60, 44), (40, 60, 26), (140, 56, 28)):
        p.circle(x, y, r, LEAF)
    for x, y, r in ((70, 40, 18), (120, 44, 14)):
        p.circle(x, y, r, LEAF_LIT, opacity=0.7)
    for x, y in ((34, 84), (66, 116), (104, 84), (146, 104), (64, 58)):
        embed(p, items.cocklebur(), f"translate({x - 11} {y - 11}) scale(0.7)")
    return p


def cocklebur():
    p = Picture(60, 60, "cocklebur")
    return embed(p, items.cocklebur(), "scale(1.875)")


def bg_flower_bed():
    """The west flower bed; the west tower up beyond it, the yard's ivy wall
    away on the left."""
    p = night("the grounds: west flower bed", 660, (520, 320))
    p.rect(200, 200, 130, 460, mix(STONE, COLD, 0.15)).poly([(190, 200), (265, 100), (340, 200)],
                                                              mix(STONE, NIGHT, 0.3))
    p.rect(250, 290, 30, 46, NIGHT).rect(240, 570, 50, 90, NIGHT)
    p.rect(0, 480, 140, 180, mix(LEAF, NIGHT, 0.3))
    for x, y in ((20, 500), (70, 530), (110, 490), (40, 590), (96, 610)):
        p.circle(x, y, 28, LEAF, opacity=0.9)
    paving(p, 660, 100)
    wet(p, 660, 520, ((160, 1040, 130), (560, 1120, 110), (620, 720, 60)))
    return moonlit(p, (520, 320))


def flower_bed():
    p = Picture(520, 140, "flower bed")
    p.rect(0, 40, 520, 100, p.linear([(0, "#6a6258"), (1, "#3b3733")]), rx=4)
    for x in range(0, 520, 52):
        for y, off in ((56, 0), (90, 26)):
            p.rect(x + off, y, 2, 34, NIGHT, opacity=0.4)
    p.rect(0, 86, 520, 2, NIGHT, opacity=0.4).rect(0, 40, 520, 6, mix(DUST, MOON, 0.3), rx=3)
    p.rect(10, 30, 500, 16, "#2b2219", rx=6)
    rng = random.Random(41)
    for i in range(22):
        x = 20 + i * 22 + rng.random() * 8
        h = 14 + rng.random() * 26
        p.path(f"M{x} 34 q{rng.random() * 8 - 4} {-h / 2} {rng.random() * 10 - 5} {-h}", "none",
               stroke=mix(LEAF_LIT, WOOD, 0.4), stroke_width=2.5)
        if i % 3 == 0:
            p.circle(x + 2, 34 - h, 5, mix(BONE, "#9470c4", 0.25), opacity=0.7)
    return p


def heavy_stone():
    p = Picture(180, 140, "heavy stone")
    p.ellipse(90, 132, 84, 8, NIGHT, opacity=0.55)
    p.path("M10 128 Q0 70 30 40 Q60 8 110 14 Q166 24 174 80 Q178 120 160 130 Z",
           p.linear([(0, "#8c8e90"), (1, "#45484c")], 0, 0, 0.6, 1))
    p.path("M30 40 Q60 8 110 14 Q90 24 60 34 Q40 44 30 40 Z", "#b6b9bc", opacity=0.6)
    p.path("M96 30 l-10 28 l14 16 l-8 30 M100 74 l26 8 l10 22", "none", stroke=NIGHT, stroke_width=3)
    p.path("M40 104 q20 -10 40 4", "none", stroke=NIGHT, stroke_width=2, opacity=0.5)
    return p


def weight():
    """The stone weight, bared from its shell, its rusted iron ring up."""
    p = Picture(80, 60, "stone weight")
    p.ellipse(40, 56, 36, 4, NIGHT, opacity=0.5)
    p.path("M8 56 L15 20 H65 L72 56 Z", "#a9a597").path("M15 20 H65 L67 30 H13 Z", "#cbc7ba")
    p.path("M28 20 V12 a12 12 0 0 1 24 0 V20 h-7 V13 a5 5 0 0 0 -10 0 V20 Z", RUST)
    return p


def rubble():
    p = Picture(200, 60, "rubble")
    rng = random.Random(7)
    for _ in range(16):
        x, y, s = 10 + rng.random() * 180, 26 + rng.random() * 28, 6 + rng.random() * 14
        p.poly([(x - s, y + s * 0.4), (x - s * 0.3, y - s * 0.6), (x + s * 0.8, y - s * 0.2), (x + s * 0.5, y + s * 0.5)],
               mix("#8c8e90", NIGHT, rng.random() * 0.5))
    return p


def bg_grave():
    """East of the building: a lone grave under a dead tree, the building's
    wall closing the left."""
    p = night("the grounds: the grave", 560, (470, 300))
    p.rect(0, 0, 110, 560, mix(STONE, COLD, 0.12)).rect(104, 0, 6, 560, MOON, opacity=0.15)
    p.path("M600 560 L608 300 Q580 240 540 220 M606 330 Q650 260 690 250 M604 380 Q560 350 530 360", "none",
           stroke=mix(WOOD, NIGHT, 0.5), stroke_width=10, stroke_linecap="round")
    p.path("M600 560 L612 300", "none", stroke=mix(WOOD, NIGHT, 0.5), stroke_width=18)
    p.rect(0, 560, 720, 720, p.linear([(0, mix(LEAF, WET, 0.5)), (1, mix(WET, NIGHT, 0.6))]))
    rng = random.Random(42)
    for _ in range(60):
        x, y = rng.random() * 720, 580 + rng.random() * 680
        p.line(x, y, x + rng.random() * 8 - 4, y - 4 - rng.random() * 6, LEAF_LIT, 2, opacity=0.4)
    # The headstone stands behind the slab.
    p.path("M300 560 V470 Q360 430 420 470 V560 Z", mix("#7c8078", COLD, 0.2))
    p.path("M300 560 V470 Q318 458 330 454 V560 Z", MOON, opacity=0.15)
    p.rect(354, 480, 12, 50, NIGHT, opacity=0.5).rect(338, 494, 44, 10, NIGHT, opacity=0.5)
    wet(p, 560, 470, ((560, 940, 110), (160, 1100, 140)))
    return moonlit(p, (470, 300))


def grave_slab():
    """The slab over the grave, lying flat, seen from its foot."""
    p = Picture(320, 240, "grave slab")
    p.path("M40 40 H280 L316 212 H4 Z", p.linear([(0, "#8a8e86"), (1, "#53574f")]))
    p.path("M4 212 H316 V236 H4 Z", mix("#53574f", NIGHT, 0.35))
    p.path("M40 40 H280 L284 56 H36 Z", mix(MOON, "#8a8e86", 0.5), opacity=0.7)
    p.path("M160 70 V170 M122 104 H198", "none", stroke=mix(NIGHT, "#53574f", 0.4), stroke_width=8)
    for x, y, r in ((40, 200, 26), (290, 190, 20), (260, 60, 14)):
        p.ellipse(x, y, r, r * 0.5, LEAF, opacity=0.7)
    return p


def grave_hole():
    """The way down under the slab: steps into the dark."""
    p = Picture(240, 180, "way down")
    p.path("M40 30 H200 L226 172 H14 Z", mix(WET, NIGHT, 0.4))
    p.path("M50 40 H190 L212 162 H28 Z", "#010203")
    for i in range(4):
        y = 50 + i * 26
        p.rect(54 - i * 4, y, 132 + i * 8, 8, ASH, opacity=0.6 - i * 0.14)
    return p


def pictures():
    f1, gr = "stage/1f/", "stage/grounds/"
    sensor_scene, sunk_scene = bg_sensor_post(), bg_sunk_tree()
    return {
        f1 + "bg_001": bg_elevator_hall(), f1 + "stairs_001": stairs_up(),
        f1 + "bg_002": bg_reception(), f1 + "desk_002": desk(), f1 + "phone_002": phone(),
        f1 + "chandelier_fall_002": chandelier_fallen(),
        f1 + "item_lightbox_white": lightbox("#f4f1e4", "white light box"),
        f1 + "item_lightbox_red": lightbox(FRESH, "red light box"),
        f1 + "bg_003": bg_teacher_room(), f1 + "sensei_003": sensei(), f1 + "sensei_head_003": sensei_head(),
        f1 + "sensei_dead_003": sensei_dead(), f1 + "arm_l_003": arm("left"), f1 + "arm_r_003": arm("right"),
        f1 + "arm_l_free_003": free_arm("left"), f1 + "arm_r_free_003": free_arm("right"),
        f1 + "arm_r_stump_003": arm_stump(), f1 + "blood_r_003": blood_run(),
        f1 + "chain_l_003": chain("chain"), f1 + "chain_r_003": chain("chain"),
        f1 + "chain_cut_003": chain_cut(), f1 + "chain_r_arm_003": chain_with_arm(), f1 + "rope_003": rope(),
        f1 + "flies_003": flies(220, 220, 140, "flies", 3), f1 + "flies_chain_003": flies(120, 120, 60, "flies", 4),
        f1 + "bg_010": bg_freezer_room(), f1 + "freezer_closed_010": freezer_closed(),
        f1 + "freezer_leaf_010": freezer_leaf(), f1 + "freezer_depths_010": freezer_depths(),
        f1 + "bg_012": bg_bathroom(), f1 + "bath_012": bath(), f1 + "bath_lid_012": bath_lid(),
        f1 + "light_socket_012": light_socket(), f1 + "item_womens_hair": womens_hair(),
        f1 + "flies_012": flies(400, 120, 260, "swarm of flies", 12),
        f1 + "flies_thin_012": flies(400, 120, 40, "a few flies", 13),
        gr + "bg_038": bg_main_gate(), gr + "gate_038": gate(), gr + "key_hole_038": key_hole(),
        gr + "lever_038": gate_lever(), gr + "tree_pot_038": tree_pot(180, 160, "tree pot", 60, 156),
        gr + "someone_038": someone(), gr + "someone_empty_038": someone_remains(),
        gr + "kako_watch_038": kako_watching(), gr + "kako_eat_038": kako_feeding(),
        gr + "rope_ladder_038": rope_ladder_hanging(720),
        gr + "bg_039": sensor_scene, gr + "sensor_post_039": sensor_post(), gr + "sensor_lever_039": sensor_lever(),
        gr + "led_039": led(), gr + "sink_tree_039": tree_pot(280, 400, "big tree pot", 130, 396),
        gr + "ground_039": ground_cut(sensor_scene, 360, 780, 360, 320, "ground"),
        gr + "bg_040": sunk_scene, gr + "sink_tree_040": tree_pot(280, 360, "big tree pot", 120, 356),
        gr + "ground_040": ground_cut(sunk_scene, 0, 780, 360, 320, "ground"),
        gr + "bush_040": bush(), gr + "item_cocklebur": cocklebur(),
        gr + "bg_041": bg_flower_bed(), gr + "flower_bed_041": flower_bed(), gr + "heavy_stone_041": heavy_stone(),
        gr + "item_weight_041": weight(), gr + "rubble_041": rubble(),
        gr + "bg_042": bg_grave(), gr + "grave_042": grave_slab(), gr + "grave_hole_042": grave_hole(),
    }
