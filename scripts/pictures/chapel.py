"""The chapel (stages 56-67) and the bridge with its terminal (68, 69, 75,
76), at 2 pixels per stage unit.

The chapel is cold stone lit only through its stained glass: the window is
the stage's one light, and its colours fall on the floor and the walls in
soft pools. Pews, clocks and bells are dark wood and bronze against the
stone. Outside, the bridge and the terminal have no warm light at all: one
cold machine lamp over steel, the drop below sinking into darkness and the
night wind drawn as thin streaks across it."""
import math

from . import girls, items
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GORE, LAMP, NIGHT, RUST, SHADOW, SKIN, STONE, WOOD,
                  Picture, mix, num)

# The chapel's stone, a little violet, and the lead and panes of its glass.
WALL = mix(STONE, "#3a3448", 0.45)
WALL_LIT = mix(WALL, DUST, 0.35)
LEAD = "#121016"
GLASS = ["#a3283c", "#2c4f9e", "#d8a040", "#2f8a5e", "#6a3f8f"]
BRONZE = "#7a6142"
BRONZE_LIT = "#b8955f"
IRON = "#2a2c31"
# The bridge's cold light and its steel.
COLD = "#c6e6ee"
COLD_GLOW = "#7fb2c2"
STEEL = "#8d949b"
STEEL_LIT = "#c4c9ce"
STEEL_DARK = "#3c434a"
SEA = "#14222d"
ROPE = "#b8915a"


# ---------------------------------------------------------------- grounds

def stone_room(title, horizon):
    """A chapel room: coursed stone down to `horizon`, a flagged floor
    below it. The light and the vignette come last, from finish()."""
    p = Picture(720, 1280, title)
    p.rect(0, 0, 720, horizon, p.linear([(0, mix(WALL, NIGHT, 0.6)), (1, WALL)]))
    for i, y in enumerate(range(48, horizon - 20, 60)):
        p.rect(0, y, 720, 3, NIGHT, opacity=0.35)
        for x in range(-60 + (i % 2) * 70, 720, 140):
            p.rect(x, y + 3, 3, 57, NIGHT, opacity=0.25)
    p.rect(0, horizon, 720, 1280 - horizon, p.linear([(0, mix(WALL, ASH, 0.15)), (1, mix(WALL, NIGHT, 0.7))]))
    gap, y = 26, horizon
    while y < 1280:
        p.rect(0, y, 720, 2, NIGHT, opacity=0.4)
        gap *= 1.45
        y += gap
    for x in range(-720, 1500, 160):
        p.line(360 + (x - 360) * 0.3, horizon, x, 1280, NIGHT, 2, opacity=0.3)
    p.rect(0, horizon - 16, 720, 16, mix(WALL, NIGHT, 0.5)).rect(0, horizon - 16, 720, 3, WALL_LIT, opacity=0.5)
    return p


def night_sky(title, horizon, lamp):
    """Outside, at night: a sky with no moon, the dark water far below it,
    the wind in thin streaks, and one cold lamp at `lamp`."""
    p = Picture(720, 1280, title)
    p.rect(0, 0, 720, horizon, p.linear([(0, "#06080b"), (1, mix(SHADOW, "#1d2a36", 0.6))]))
    p.rect(0, horizon, 720, 1280 - horizon, p.linear([(0, mix(SEA, "#2a3c4a", 0.3)), (1, "#05070a")]))
    for i in range(7):
        y = 90 + i * 110 + (i % 3) * 23
        x = (i * 211) % 600 - 80
        p.path(f"M{x} {y} q140 -18 300 -6 q90 8 160 -10", "none", stroke=COLD, stroke_width=1.6,
               opacity=0.12 + (i % 2) * 0.06, stroke_linecap="round")
    cold_light(p, lamp)
    return p


def cold_light(p, at, r=460, strength=0.3):
    x, y = at
    p.circle(x, y, r, p.radial([(0, COLD, strength), (0.45, COLD_GLOW, strength * 0.3), (1, COLD_GLOW, 0)]))


def finish(p, cy=0.55):
    """The edges sink into night, as on every stage."""
    p.rect(0, 0, 720, 1280, p.radial([(0.55, NIGHT, 0), (1, NIGHT, 0.92)], 0.5, cy, 0.8))
    return p


def glass_glow(p, cx, cy, r, strength=0.32):
    """The coloured light around a window, its panes mixed."""
    warm, cool = mix(GLASS[0], GLASS[2], 0.5), mix(GLASS[1], GLASS[4], 0.5)
    p.circle(cx, cy, r, p.radial([(0, mix(warm, BONE, 0.3), strength), (0.4, warm, strength * 0.45),
                                  (0.75, cool, strength * 0.2), (1, cool, 0)]))


def pools(p, spots):
    """Patches of coloured light the glass throws on floor or wall."""
    for i, (cx, cy, rx, ry) in enumerate(spots):
        c = GLASS[i % len(GLASS)]
        p.ellipse(cx, cy, rx, ry, p.radial([(0, mix(c, BONE, 0.25), 0.38), (1, c, 0)]))


def shaft(p, top, bottom, colour=None):
    """A beam of coloured light from the window (`top`: x0, x1, y) down to
    where it falls (`bottom`)."""
    colour = colour or mix(GLASS[2], BONE, 0.3)
    (a, b, y0), (c, d, y1) = top, bottom
    p.poly([(a, y0), (b, y0), (d, y1), (c, y1)], p.linear([(0, colour, 0.11), (1, colour, 0.01)]))


def arch(x0, x1, bottom, spring, apex):
    """A pointed arch from x0 to x1, its sides rising to `spring`."""
    cx, rise = (x0 + x1) / 2, (spring - apex) * 0.3
    return (f"M{x0} {bottom} V{spring} Q{x0} {apex + rise} {cx} {apex} Q{x1} {apex + rise} {x1} {spring} "
            f"V{bottom} Z")


def lancet(p, cx, top, w, h, seed=0, glow=True):
    """A tall stained-glass window: lead, panes in a grid, a round pane in
    its point; it is the room's light, so it glows."""
    x0, x1, spring = cx - w / 2, cx + w / 2, top + w * 0.7
    p.path(arch(x0 - 8, x1 + 8, top + h + 10, spring, top - 10), mix(WALL, NIGHT, 0.55))
    p.path(arch(x0, x1, top + h, spring, top), LEAD)
    cols, rows = 2, max(2, int((h - w * 0.7) // 44))
    pw, ph = (w - 6 * (cols + 1)) / cols, (top + h - spring - 6 * (rows + 1)) / rows
    for r in range(rows):
        for c in range(cols):
            colour = GLASS[(r * 2 + c * 3 + seed) % len(GLASS)]
            x, y = x0 + 6 + c * (pw + 6), spring + 6 + r * (ph + 6)
            p.rect(x, y, pw, ph, colour).rect(x, y, pw, ph * 0.4, mix(colour, BONE, 0.35), opacity=0.5)
    p.path(arch(x0 + 6, x1 - 6, spring, spring - 2, top + 8), GLASS[(seed + 2) % 5])
    p.circle(cx, spring - w * 0.18, w * 0.16, GLASS[(seed + 1) % 5], stroke=LEAD, stroke_width=4)
    if glow:
        p.path(arch(x0, x1, top + h, spring, top), p.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)], 0.5, 0.3, 0.7))
        glass_glow(p, cx, top + h * 0.45, max(w, h) * 0.95)


def rose(p, cx, cy, r):
    """The round window over the great door: eight petals round a golden
    heart."""
    p.circle(cx, cy, r + 10, mix(WALL, NIGHT, 0.55)).circle(cx, cy, r, LEAD)
    for i in range(8):
        p.begin(f"rotate({i * 45} {cx} {cy})")
        p.ellipse(cx, cy - r * 0.56, r * 0.2, r * 0.36, GLASS[i % 2 * 3 + (i // 2) % 2])
        p.circle(cx, cy - r * 0.9, r * 0.07, GLASS[2])
        p.end()
    p.circle(cx, cy, r * 0.22, GLASS[2]).circle(cx, cy, r * 0.12, mix(GLASS[2], BONE, 0.5))
    p.circle(cx, cy, r, p.radial([(0, "#ffffff", 0.3), (1, "#ffffff", 0)]))
    glass_glow(p, cx, cy, r * 3.2)


def pew(p, x, y, w, h):
    """The back of a pew seen from behind: its rail catches the light."""
    p.rect(x, y, w, h, mix(WOOD, NIGHT, 0.35)).rect(x, y, w, h * 0.16, mix(WOOD, BONE, 0.2))
    p.rect(x, y + h, w, h * 0.5, NIGHT, opacity=0.5)
    for s in (x + w * 0.04, x + w * 0.92):
        p.rect(s, y - h * 0.15, w * 0.04, h * 1.4, mix(WOOD, NIGHT, 0.5))


def doorway(p, x0, x1, bottom, top, depth=NIGHT):
    """A dark arched opening in the wall: a way out of the room."""
    p.path(arch(x0 - 10, x1 + 10, bottom, top + (x1 - x0) * 0.6, top - 12), mix(WALL, DUST, 0.15))
    p.path(arch(x0, x1, bottom, top + (x1 - x0) * 0.6, top), p.linear([(0, depth), (1, SHADOW)]))


def statue(p, cx, bottom, h):
    """A veiled figure of stone in a shallow niche, its face hidden."""
    w = h * 0.42
    p.path(arch(cx - w * 0.75, cx + w * 0.75, bottom + 10, bottom - h * 0.9, bottom - h - 20), mix(WALL, NIGHT, 0.5))
    stone = mix(WALL, BONE, 0.16)
    p.path(f"M{cx - w / 2} {bottom} Q{cx - w * 0.55} {bottom - h * 0.55} {cx - w * 0.22} {bottom - h * 0.78} "
           f"Q{cx - w * 0.3} {bottom - h} {cx} {bottom - h} Q{cx + w * 0.3} {bottom - h} {cx + w * 0.22} "
           f"{bottom - h * 0.78} Q{cx + w * 0.55} {bottom - h * 0.55} {cx + w / 2} {bottom} Z", stone)
    p.path(f"M{cx - w * 0.22} {bottom - h * 0.78} Q{cx - w * 0.3} {bottom - h} {cx} {bottom - h} "
           f"Q{cx - w * 0.12} {bottom - h * 0.9} {cx - w * 0.1} {bottom - h * 0.5} Z", mix(stone, BONE, 0.3))
    p.ellipse(cx, bottom - h * 0.84, w * 0.13, h * 0.06, mix(WALL, NIGHT, 0.4))
    p.rect(cx - w * 0.6, bottom, w * 1.2, 12, mix(WALL, DUST, 0.3))


def beams(p, y, n=3):
    """Roof timbers across the top of a room."""
    for i in range(n):
        yy = y + i * 70
        p.rect(0, yy, 720, 26 - i * 4, mix(WOOD, NIGHT, 0.55)).rect(0, yy, 720, 4, mix(WOOD, BONE, 0.15))


# ------------------------------------------------------------- the stages

def bg_nave():
    p = stone_room("chapel nave", 790)
    rose(p, 130, 330, 66)
    shaft(p, (90, 170, 380), (60, 460, 1000))
    for x0, x1 in ((0, 70), (650, 720)):
        doorway(p, x0 + 10, x1 - 10, 790, 520)
    # The stair up to the second floor behind the right-hand pews.
    for i in range(6):
        p.rect(520 + i * 18, 790 - i * 40, 120, 40, mix(WALL, DUST, 0.1 + i * 0.03))
        p.rect(520 + i * 18, 790 - i * 40, 120, 4, WALL_LIT, opacity=0.6)
    pools(p, [(300, 900, 110, 30), (420, 980, 130, 36), (250, 1080, 150, 40), (480, 1150, 160, 42)])
    for i, (y, h) in enumerate(((830, 40), (920, 54), (1050, 72))):
        inset = 40 - i * 14
        pew(p, inset, y, 250 - inset + i * 10, h)
        pew(p, 470 - i * 10, y, 250 - inset + i * 10, h)
    return finish(p)


def bg_clock_pictures():
    p = stone_room("chapel, clock and pictures", 920)
    lancet(p, 600, 200, 96, 380, seed=1)
    shaft(p, (560, 640, 560), (320, 620, 1150))
    pools(p, [(520, 1000, 140, 34), (330, 1110, 150, 40), (600, 1200, 120, 36)])
    # The clock's stone niche and the rails the two pictures hang from.
    p.circle(360, 440, 134, mix(WALL, NIGHT, 0.45)).circle(360, 440, 128, mix(WALL, NIGHT, 0.65))
    statue(p, 110, 560, 260)
    p.rect(40, 630, 640, 6, mix(WOOD, NIGHT, 0.3))
    for x in (140, 440):
        p.line(x, 636, x - 40, 660, BRONZE, 2).line(x, 636, x + 40, 660, BRONZE, 2)
    return finish(p)


def bg_vestry():
    p = stone_room("chapel vestry", 880)
    lancet(p, 600, 200, 80, 280, seed=3)
    shaft(p, (570, 630, 470), (360, 620, 1100))
    # A press of vestments on the left and the rail the peg is set in.
    p.rect(60, 360, 220, 520, mix(WOOD, NIGHT, 0.45)).rect(60, 360, 220, 10, mix(WOOD, BONE, 0.15))
    for i, c in enumerate(("#3b2f4a", "#4a2230", "#2c3346")):
        x = 80 + i * 64
        p.path(f"M{x + 30} 410 L{x} 440 L{x - 6} 800 H{x + 66} L{x + 60} 440 Z", c)
        p.rect(x + 26, 396, 8, 18, BRONZE)
    p.rect(340, 534, 280, 14, mix(WOOD, NIGHT, 0.2)).rect(340, 534, 280, 3, mix(WOOD, BONE, 0.3))
    # A table with a dead candle.
    p.rect(330, 800, 240, 18, mix(WOOD, BONE, 0.1)).rect(350, 818, 14, 90, WOOD).rect(536, 818, 14, 90, WOOD)
    p.rect(420, 770, 12, 30, BONE).rect(410, 796, 32, 6, BRONZE)
    pools(p, [(480, 960, 130, 34), (560, 1080, 150, 40), (380, 1180, 140, 40)])
    return finish(p)


def bg_outside():
    p = Picture(720, 1280, "outside the chapel")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#06080b"), (1, mix(SHADOW, "#1d2a36", 0.5))]))
    # The chapel's front: a gable of stone against the night.
    p.poly([(-20, 300), (360, 20), (740, 300), (740, 910), (-20, 910)], mix(WALL, NIGHT, 0.25))
    for i, y in enumerate(range(320, 900, 60)):
        p.rect(0, y, 720, 3, NIGHT, opacity=0.35)
        for x in range(-40 + (i % 2) * 70, 720, 140):
            p.rect(x, y + 3, 3, 57, NIGHT, opacity=0.25)
    p.poly([(-20, 300), (360, 20), (740, 300), (740, 318), (360, 40), (-20, 318)], mix(WALL, DUST, 0.2))
    p.circle(200, 420, 116, mix(WALL, NIGHT, 0.55))
    lancet(p, 540, 190, 90, 300, seed=4)
    shaft(p, (500, 580, 480), (380, 720, 1000), colour=mix(GLASS[1], BONE, 0.3))
    # The doorway of the outer gate, the steps and the ground.
    p.path(arch(340, 620, 910, 620, 500), mix(WALL, DUST, 0.15))
    p.rect(0, 900, 720, 380, p.linear([(0, mix(CONCRETE, WALL, 0.5)), (1, NIGHT)]))
    for i in range(3):
        p.rect(330 - i * 30, 900 + i * 30, 300 + i * 60, 30, mix(WALL, DUST, 0.25 - i * 0.05))
    pools(p, [(470, 1010, 160, 40), (600, 1120, 130, 36)])
    for x, h in ((40, 200), (110, 150), (650, 170)):
        p.path(f"M{x} 1280 q-10 -{h} 6 -{h + 40} q10 {h * 0.5} 16 {h + 40} Z", "#0a0c0e")
    return finish(p)


def bg_reference_clocks():
    p = stone_room("chapel, reference clocks", 900)
    # The low ceiling and the hatch in it the ladder comes down from, low
    # enough to show under the HUD's hearts.
    p.rect(0, 0, 720, 320, mix(WOOD, NIGHT, 0.6))
    beams(p, 230, 2)
    p.rect(504, 230, 152, 100, mix(WOOD, NIGHT, 0.3)).rect(516, 230, 128, 92, NIGHT)
    lancet(p, 270, 500, 70, 300, seed=2)
    shaft(p, (240, 300, 780), (140, 420, 1100))
    # The three reference clocks share one bronze bracket.
    p.rect(30, 392, 480, 16, mix(BRONZE, NIGHT, 0.3)).rect(30, 392, 480, 3, BRONZE_LIT, opacity=0.6)
    doorway(p, 0, 60, 900, 600)
    doorway(p, 660, 720, 900, 600)
    # The stair down under the down arrow.
    p.rect(270, 970, 180, 130, NIGHT, opacity=0.7).rect(260, 964, 200, 8, WALL_LIT, opacity=0.6)
    pools(p, [(200, 960, 110, 26), (440, 1040, 120, 30), (160, 1080, 130, 34)])
    return finish(p)


def bg_telepod():
    p = stone_room("chapel telepod", 820)
    lancet(p, 620, 210, 80, 280, seed=0)
    shaft(p, (590, 650, 480), (420, 700, 1100))
    # Cables from the booth into the stone.
    p.path("M480 760 q60 40 120 10 t90 30", "none", stroke=IRON, stroke_width=8)
    p.path("M240 700 q-80 60 -140 30 t-110 40", "none", stroke=IRON, stroke_width=8)
    doorway(p, 0, 60, 820, 560)
    statue(p, 142, 800, 220)
    pools(p, [(560, 920, 120, 30), (470, 1030, 150, 38), (600, 1160, 130, 40)])
    return finish(p)


def bell(p, cx, top, w, colour=BRONZE):
    h = w * 1.05
    p.rect(cx - w * 0.08, top - 30, w * 0.16, 34, IRON)
    p.path(f"M{cx - w * 0.22} {top} Q{cx - w * 0.3} {top + h * 0.55} {cx - w * 0.5} {top + h} "
           f"H{cx + w * 0.5} Q{cx + w * 0.3} {top + h * 0.55} {cx + w * 0.22} {top} Z", colour)
    p.path(f"M{cx - w * 0.16} {top + 8} Q{cx - w * 0.24} {top + h * 0.55} {cx - w * 0.38} {top + h - 8}",
           "none", stroke=mix(colour, BONE, 0.45), stroke_width=w * 0.05, opacity=0.7)
    p.rect(cx - w * 0.52, top + h - 6, w * 1.04, 12, mix(colour, NIGHT, 0.3), rx=6)
    p.circle(cx, top + h + 14, w * 0.08, IRON)


def bg_clock_room():
    p = stone_room("chapel, clock room", 860)
    beams(p, 20, 2)
    lancet(p, 110, 200, 70, 260, seed=3)
    # The works behind the clock: a wheel and an arbor through the wall.
    p.circle(360, 350, 150, mix(WALL, NIGHT, 0.5))
    for cx, cy, r in ((560, 300, 70), (600, 420, 40)):
        p.circle(cx, cy, r, "none", stroke=mix(BRONZE, NIGHT, 0.45), stroke_width=10)
        p.circle(cx, cy, r * 0.2, mix(BRONZE, NIGHT, 0.3))
    bell(p, 560, 560, 170)
    bell(p, 200, 600, 110, mix(BRONZE, NIGHT, 0.15))
    p.rect(470, 520, 200, 14, mix(WOOD, NIGHT, 0.3)).rect(140, 560, 120, 12, mix(WOOD, NIGHT, 0.3))
    p.path("M610 760 q8 120 -4 260", "none", stroke=ROPE, stroke_width=5)
    glass_glow(p, 110, 330, 300)
    pools(p, [(240, 960, 140, 34), (380, 1060, 150, 40), (200, 1180, 140, 40)])
    return finish(p)


def bg_balcony():
    p = Picture(720, 1280, "chapel balcony")
    p.rect(0, 0, 720, 700, p.linear([(0, "#05070a"), (1, mix(SHADOW, "#1e2c3a", 0.7))]))
    for i, (x, y, w) in enumerate(((80, 260, 260), (380, 330, 300), (160, 470, 380), (420, 560, 260))):
        p.ellipse(x + w / 2, y, w / 2, 18, mix(SHADOW, "#34424f", 0.6), opacity=0.6)
    p.rect(0, 680, 720, 260, mix(SEA, NIGHT, 0.3))
    p.path("M40 684 Q80 650 140 660 Q190 640 230 684 Z", "#07090b")
    p.path("M520 684 Q580 664 640 670 L680 684 Z", "#07090b")
    # The arch of the balcony, its columns at the sides.
    p.path("M0 0 H720 V900 H680 V190 Q360 -40 40 190 V900 H0 Z", mix(WALL, NIGHT, 0.3))
    p.path("M40 190 Q360 -40 680 190 L664 196 Q360 -14 56 196 Z", mix(WALL, DUST, 0.2))
    # The balustrade and the balcony's floor, lit from the window behind.
    p.rect(0, 920, 720, 360, p.linear([(0, mix(WALL, ASH, 0.2)), (1, mix(WALL, NIGHT, 0.6))]))
    p.rect(0, 904, 720, 26, mix(WALL, DUST, 0.35)).rect(0, 904, 720, 4, mix(DUST, BONE, 0.3))
    for x in range(30, 720, 60):
        p.path(f"M{x} 930 q-14 40 0 80 q14 40 0 80 h26 q-14 -40 0 -80 q14 -40 0 -80 Z", mix(WALL, DUST, 0.15))
    p.rect(0, 1090, 720, 20, mix(WALL, DUST, 0.3))
    pools(p, [(300, 980, 200, 50), (520, 1040, 160, 40), (140, 1060, 150, 36)])
    # The window behind the player colours the inner faces of the arch.
    for x, c in ((40, GLASS[0]), (680, GLASS[1])):
        p.ellipse(x, 640, 60, 320, p.radial([(0, c, 0.3), (1, c, 0)]))
    glass_glow(p, 360, 1300, 700, 0.3)
    return finish(p, 0.5)


def bg_rope():
    p = stone_room("chapel top floor, the rope", 740)
    beams(p, 30, 2)
    lancet(p, 330, 200, 80, 260, seed=1)
    shaft(p, (300, 360, 450), (260, 560, 1000))
    # The beam the rope is tied to, and the hole it runs down through.
    p.rect(380, 236, 340, 28, mix(WOOD, NIGHT, 0.25)).rect(380, 236, 340, 5, mix(WOOD, BONE, 0.2))
    p.ellipse(590, 1000, 124, 76, mix(WALL, NIGHT, 0.5))
    p.ellipse(590, 1006, 108, 64, p.radial([(0, "#000000"), (0.8, "#030405"), (1, SHADOW)]))
    p.path("M480 980 l20 -16 l14 12 l22 -20 l18 14", "none", stroke=mix(WALL, NIGHT, 0.2), stroke_width=6)
    pools(p, [(260, 860, 120, 30), (400, 960, 150, 36), (300, 1080, 150, 40)])
    return finish(p)


def bg_chest_room():
    p = stone_room("chapel top floor, the chest", 700)
    beams(p, 30, 3)
    p.poly([(0, 0), (260, 0), (0, 300)], mix(WOOD, NIGHT, 0.6)).poly([(720, 0), (460, 0), (720, 300)],
                                                                      mix(WOOD, NIGHT, 0.6))
    p.circle(360, 330, 70, mix(WALL, NIGHT, 0.55)).circle(360, 330, 58, LEAD)
    for i in range(6):
        p.begin(f"rotate({i * 60} 360 330)")
        p.ellipse(360, 298, 12, 22, GLASS[i % 5])
        p.end()
    p.circle(360, 330, 14, GLASS[2])
    glass_glow(p, 360, 330, 360)
    shaft(p, (320, 400, 380), (200, 520, 860))
    pools(p, [(360, 880, 200, 40), (260, 1000, 150, 36), (470, 1060, 150, 40)])
    return finish(p)


def bg_passage():
    p = stone_room("chapel top floor, passage", 720)
    # The passage runs away to the right, its end lit by a window.
    p.poly([(470, 200), (720, 0), (720, 1280), (470, 720)], mix(WALL, NIGHT, 0.35))
    for k in range(1, 4):
        x = 470 + k * 62
        p.line(x, 200 - k * 50, x, 720 + k * 140, NIGHT, 3, opacity=0.5)
    lancet(p, 610, 210, 70, 300, seed=2)
    shaft(p, (580, 640, 500), (300, 720, 1000))
    doorway(p, 0, 60, 720, 460)
    statue(p, 140, 690, 250)
    pools(p, [(460, 860, 130, 30), (330, 960, 150, 36), (530, 1060, 130, 36)])
    # Plaster fallen earlier from the same wall.
    for x, y in ((200, 760), (420, 780), (150, 820)):
        p.poly([(x, y), (x + 18, y - 10), (x + 30, y + 4), (x + 10, y + 12)], mix(WALL, DUST, 0.3))
    return finish(p)


def bg_bridgehead():
    p = night_sky("bridgehead", 820, (300, 250))
    # The chapel's wall on the left with the door back in.
    p.rect(0, 0, 250, 1280, mix(WALL, NIGHT, 0.3))
    for i, y in enumerate(range(40, 1280, 60)):
        p.rect(0, y, 250, 3, NIGHT, opacity=0.35)
    p.path(arch(40, 170, 820, 600, 520), NIGHT)
    # The chapel's glass seen from outside, dim: the light here is the lamp's.
    lancet(p, 105, 250, 60, 200, seed=0, glow=False)
    p.path(arch(75, 135, 450, 292, 250), NIGHT, opacity=0.45)
    # Far below the edge, the water; the drop between sinks into the dark.
    p.rect(384, 820, 336, 460, p.linear([(0, mix(SEA, NIGHT, 0.3)), (1, "#000000")]))
    for y, w in ((900, 120), (980, 180), (1080, 90)):
        p.rect(480 + (y % 7) * 20, y, w, 2, COLD_GLOW, opacity=0.2)
    # The landing, its steel plates running to the edge where the bridge lands.
    p.poly([(0, 820), (384, 820), (384, 1280), (0, 1280)], p.linear([(0, mix(CONCRETE, STEEL_DARK, 0.5)),
                                                                     (1, mix(CONCRETE, NIGHT, 0.6))]))
    for y in (880, 980, 1120):
        p.rect(0, y, 384, 3, NIGHT, opacity=0.5)
    for x in (100, 220, 330):
        p.line(x, 820, x - (384 - x) * 0.6, 1280, NIGHT, 3, opacity=0.4)
    p.rect(0, 814, 388, 10, STEEL).rect(374, 814, 14, 466, STEEL_DARK).rect(374, 814, 4, 466, STEEL, opacity=0.6)
    for y in range(840, 1280, 60):
        p.poly([(378, y), (388, y), (388, y + 30), (378, y + 20)], LAMP, opacity=0.35)
    # The hinge blocks the bridge turns on.
    for x in (376, 660):
        p.rect(x - 16, 790, 32, 36, STEEL_DARK, rx=6).circle(x, 806, 8, STEEL)
    # The lamp on its post and the stair down to the flag panel.
    p.rect(296, 260, 10, 560, STEEL_DARK).rect(280, 240, 42, 26, mix(COLD, "#ffffff", 0.4), rx=6)
    p.rect(276, 234, 50, 8, STEEL)
    p.rect(280, 1120, 160, 160, NIGHT, opacity=0.7).rect(270, 1114, 180, 8, STEEL)
    return finish(p)


# ---------------------------------------------------------------- objects

def great_door():
    """Two leaves of planks and iron under a pointed arch; the frame takes
    the tap and the leaf, the same picture, swings aside."""
    p = Picture(280, 460, "great door")
    p.path(arch(0, 280, 460, 150, 0), p.linear([(0, mix(WOOD, BONE, 0.12)), (1, mix(WOOD, NIGHT, 0.4))], 0, 0, 1, 0.4))
    for x in range(35, 280, 35):
        p.rect(x - 1.5, 20 if 70 < x < 210 else 60, 3, 440, NIGHT, opacity=0.4)
    p.rect(138, 10, 4, 450, NIGHT, opacity=0.7)
    for y in (120, 260, 400):
        p.rect(6, y, 268, 14, IRON).rect(6, y, 268, 3, mix(IRON, BONE, 0.35))
        for x in (20, 120, 160, 260):
            p.circle(x, y + 7, 4, mix(IRON, BONE, 0.5))
    for x in (112, 168):
        p.circle(x, 310, 16, "none", stroke=mix(BRONZE_LIT, LAMP, 0.2), stroke_width=5).rect(x - 5, 288, 10, 10, BRONZE)
    return p


def great_door_frame():
    p = Picture(280, 460, "great door's arch")
    p.path(arch(0, 280, 460, 150, 0), mix(WALL, DUST, 0.2))
    p.path(arch(14, 266, 460, 156, 14), p.linear([(0, "#06080b"), (1, mix(SHADOW, "#1e2c3a", 0.6))]))
    p.rect(14, 380, 252, 80, mix(CONCRETE, NIGHT, 0.5))
    return p


def clock_hand():
    """A single iron hand pointing up from its hub (the sprite's pivot);
    a tail balances it below."""
    p = Picture(10, 80, "clock hand")
    p.poly([(5, 1), (9, 12), (6.4, 14), (6.6, 72), (3.4, 72), (3.6, 14), (1, 12)], IRON)
    p.poly([(5, 1), (1, 12), (3.6, 14), (4.2, 72), (3.4, 72), (3.6, 14)], mix(IRON, BONE, 0.35))
    p.rect(3.5, 72, 3, 8, IRON).circle(5, 73.6, 4.4, BRONZE_LIT).circle(5, 73.6, 1.6, IRON)
    return p


def clock(size, title, frame=BRONZE):
    """A clock face with eight marks, one for each position of its hand;
    the mark at the top is a diamond."""
    p = Picture(size, size, title)
    c = size / 2
    p.circle(c, c, c * 0.99, mix(frame, NIGHT, 0.35)).circle(c, c, c * 0.93, frame)
    p.path(f"M{c - c * 0.8} {c - c * 0.35} A{c * 0.88} {c * 0.88} 0 0 1 {c + c * 0.35} {c - c * 0.8}", "none",
           stroke=mix(frame, BONE, 0.45), stroke_width=c * 0.04, opacity=0.7)
    p.circle(c, c, c * 0.82, p.radial([(0, BONE), (0.75, mix(BONE, DUST, 0.3)), (1, mix(BONE, NIGHT, 0.5))],
                                      0.4, 0.38, 0.65))
    for k in range(8):
        a = math.radians(k * 45)
        x, y = c + math.sin(a) * c * 0.68, c - math.cos(a) * c * 0.68
        if k == 0:
            p.poly([(x, y - c * 0.1), (x + c * 0.06, y), (x, y + c * 0.08), (x - c * 0.06, y)], GORE)
        else:
            p.begin(f"rotate({k * 45} {num(x)} {num(y)})")
            p.rect(x - c * 0.025, y - c * 0.08, c * 0.05, c * 0.16, IRON)
            p.end()
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        p.circle(c + math.sin(a) * c * 0.88, c - math.cos(a) * c * 0.88, c * 0.035, mix(frame, BONE, 0.4))
    return p


def clock_button():
    p = Picture(70, 44, "adjust")
    p.rect(2, 14, 66, 28, mix(BRONZE, NIGHT, 0.45), rx=8)
    p.rect(12, 4, 46, 28, p.linear([(0, BRONZE_LIT), (1, BRONZE)]), rx=8)
    p.rect(16, 6, 38, 6, mix(BRONZE_LIT, BONE, 0.5), rx=3, opacity=0.8)
    p.path("M28 14 l12 6 l-12 6 Z", IRON)
    return p


def picture_frame(p, x, y, w, h):
    p.rect(x, y, w, h, p.linear([(0, BRONZE_LIT), (1, mix(BRONZE, NIGHT, 0.3))], 0, 0, 1, 1), rx=3)
    p.rect(x + 10, y + 10, w - 20, h - 20, mix(SHADOW, WOOD, 0.4))


def portrait_girl():
    """The smaller picture: one girl in a white dress, a brass plate below
    with a name scratched out."""
    p = Picture(160, 200, "portrait of a girl")
    picture_frame(p, 14, 12, 132, 168)
    p.rect(24, 22, 112, 148, p.radial([(0, mix(WOOD, BONE, 0.3)), (1, mix(WOOD, NIGHT, 0.5))], 0.5, 0.4, 0.7))
    p.path("M44 170 Q46 112 80 104 Q114 112 116 170 Z", mix(BONE, "#ffffff", 0.3))
    girls.head(p, 6, 80, 82, 22)
    p.rect(56, 184, 48, 12, BRONZE_LIT, rx=2).path("M60 190 l6 -3 l6 4 l6 -4 l6 4 l6 -3 l6 3", "none",
                                                   stroke=IRON, stroke_width=1.5)
    return p


def portrait_family():
    """The family: father and mother behind eight daughters in a row; the
    father's face scraped away."""
    p = Picture(160, 200, "portrait of a family")
    picture_frame(p, 0, 0, 160, 200)
    p.rect(10, 10, 140, 180, p.radial([(0, mix(WOOD, BONE, 0.25)), (1, mix(WOOD, NIGHT, 0.5))], 0.5, 0.4, 0.7))
    p.path("M22 150 Q26 92 52 88 Q76 92 78 150 Z", mix(IRON, WOOD, 0.3))
    p.circle(50, 68, 16, SKIN)
    p.path("M38 58 l24 6 l-20 6 l22 6 l-18 4", "none", stroke=mix(BONE, "#ffffff", 0.4), stroke_width=3)
    p.path("M84 150 Q86 92 110 88 Q134 92 138 150 Z", mix(GLASS[4], WOOD, 0.4))
    girls.head(p, 7, 110, 70, 15)
    for i in range(8):
        x = 20 + i * 17
        p.path(f"M{x - 7} 186 Q{x - 7} 160 {x} 158 Q{x + 7} 160 {x + 7} 186 Z", girls.colour(i))
        girls.head(p, i, x, 150, 6.2)
    return p


def peg():
    p = Picture(80, 60, "peg")
    p.rect(4, 8, 72, 20, mix(WOOD, NIGHT, 0.2), rx=4).rect(4, 8, 72, 4, mix(WOOD, BONE, 0.3), rx=2)
    p.path("M40 24 v22 q0 8 8 8", "none", stroke=BRONZE_LIT, stroke_width=7, stroke_linecap="round")
    return p


def item_scaled(item, w, h, title):
    """An item's own thumbnail drawn at the size of its pickup on the
    stage, so the two are one object."""
    p = Picture(w, h, title)
    source = item()
    s = min(w, h) / 32
    p.begin(f"translate({num((w - 32 * s) / 2)} {num((h - 32 * s) / 2)}) scale({num(s)})")
    p.body.extend(source.body)
    p.defs.extend(source.defs)
    return p.end()


def outer_gate():
    """The outer gate, shut for good: iron bars over dark oak, a chain and
    a padlock across them."""
    p = Picture(240, 360, "outer gate")
    p.path(arch(0, 240, 360, 130, 0), mix(WOOD, NIGHT, 0.45))
    for x in range(20, 240, 30):
        p.rect(x - 4, 10 if 60 < x < 180 else 50, 8, 350, IRON).rect(x - 4, 10 if 60 < x < 180 else 50, 2, 350,
                                                                      mix(IRON, BONE, 0.4))
    for y in (150, 290):
        p.rect(0, y, 240, 12, IRON).rect(0, y, 240, 3, mix(IRON, BONE, 0.4))
    for i in range(9):
        p.ellipse(30 + i * 22, 214 + (i - 4) ** 2 * 1.2, 11, 6, "none", stroke=STEEL, stroke_width=4)
    p.rect(104, 222, 32, 30, mix(RUST, BRONZE, 0.4), rx=4).path("M110 224 v-10 a10 10 0 0 1 20 0 v10", "none",
                                                                  stroke=STEEL, stroke_width=4)
    return p


def ref_clock():
    return clock(120, "reference clock", frame=mix(BRONZE, STONE, 0.35))


def ladder(h):
    p = Picture(120, h, "ladder")
    for x in (18, 102):
        p.rect(x - 8, 0, 16, h, mix(WOOD, NIGHT, 0.1)).rect(x - 8, 0, 4, h, mix(WOOD, BONE, 0.3))
    for y in range(30, h, 48):
        p.rect(14, y, 92, 12, WOOD).rect(14, y, 92, 3, mix(WOOD, BONE, 0.35))
    return p


# The telepod: a steel booth of the building's own make, cold-lit within.

def telepod_booth():
    p = Picture(300, 480, "telepod")
    p.rect(0, 20, 300, 460, p.linear([(0, STEEL), (1, STEEL_DARK)], 0, 0, 1, 0.2), rx=16)
    p.rect(0, 20, 300, 10, STEEL_LIT, rx=5)
    p.rect(30, 50, 240, 370, p.linear([(0, "#0b1418"), (1, "#162a30")]), rx=10)
    p.ellipse(150, 400, 110, 20, COLD_GLOW, opacity=0.35).ellipse(150, 400, 80, 12, COLD, opacity=0.35)
    p.rect(40, 60, 220, 40, p.linear([(0, COLD, 0.35), (1, COLD, 0)]), rx=8)
    for y in (140, 240, 340):
        p.rect(34, y, 10, 60, STEEL_DARK).rect(256, y, 10, 60, STEEL_DARK)
    p.rect(110, 0, 80, 30, STEEL_DARK, rx=8).circle(150, 14, 7, COLD)
    return p


def telepod_aura():
    """The warp's glow, white so that the sprite's colour (cold blue, or
    red when it goes wrong) is what shows."""
    p = Picture(260, 400, "aura")
    p.ellipse(130, 200, 130, 200, p.radial([(0, "#ffffff", 0.9), (0.5, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    for x in (70, 130, 190):
        p.rect(x - 6, 20, 12, 360, p.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.6), (1, "#ffffff", 0)]), rx=6)
    return p


def telepod_gate():
    """The gate's glass, drawn faint by its sprite colour."""
    p = Picture(220, 340, "gate")
    p.rect(0, 0, 220, 340, "none", stroke=STEEL_LIT, stroke_width=10, rx=12)
    p.rect(10, 10, 200, 320, COLD, opacity=0.25, rx=8)
    p.path("M40 30 q-10 140 0 280", "none", stroke="#ffffff", stroke_width=8, opacity=0.5)
    return p


def telepod_leaf():
    p = Picture(200, 320, "gate shut")
    p.rect(0, 0, 200, 320, p.linear([(0, STEEL_LIT), (1, STEEL)], 0, 0, 1, 0.4), rx=8)
    for y in range(40, 320, 56):
        p.rect(10, y, 180, 6, STEEL_DARK, opacity=0.6)
    p.rect(80, 140, 40, 40, STEEL_DARK, rx=6).circle(100, 160, 10, COLD)
    p.rect(0, 300, 200, 20, STEEL_DARK, rx=6)
    return p


def telepod_step():
    p = Picture(220, 70, "step")
    p.rect(0, 20, 220, 50, STEEL_DARK, rx=10)
    p.rect(10, 6, 200, 40, p.linear([(0, STEEL_LIT), (1, STEEL)]), rx=10)
    p.ellipse(110, 24, 70, 10, COLD, opacity=0.8).ellipse(110, 24, 40, 5, "#ffffff", opacity=0.8)
    return p


def telepod_broken():
    """The booth after it broke for good: glass smashed, a leaf torn, the
    inside dead but for a dull red glow."""
    p = Picture(300, 480, "broken telepod")
    p.rect(0, 20, 300, 460, p.linear([(0, mix(STEEL, RUST, 0.3)), (1, STEEL_DARK)], 0, 0, 1, 0.2), rx=16)
    p.rect(30, 50, 240, 370, p.linear([(0, "#100808"), (1, "#1a0c0c")]), rx=10)
    p.ellipse(150, 380, 110, 60, p.radial([(0, FRESH, 0.45), (1, FRESH, 0)]))
    p.poly([(30, 50), (150, 50), (120, 120), (160, 170), (60, 260), (30, 200)], STEEL_LIT, opacity=0.18)
    p.path("M150 50 l-30 70 l40 50 l-100 90 M120 120 l80 40 l40 -30 M160 170 l30 110 M60 260 l-30 40",
           "none", stroke="#e8f2f4", stroke_width=2.5, opacity=0.8)
    p.poly([(270, 60), (300, 80), (280, 300), (250, 280)], mix(STEEL, NIGHT, 0.4))
    p.path("M90 420 l20 -40 l10 30 l16 -50", "none", stroke=LAMP, stroke_width=3, opacity=0.8)
    p.rect(110, 0, 80, 30, STEEL_DARK, rx=8).circle(150, 14, 7, FRESH)
    p.rect(0, 430, 300, 50, STEEL_DARK, rx=10)
    return p


def sea_far():
    """The sea seen from the balcony, to the horizon."""
    p = Picture(640, 240, "the sea")
    p.rect(0, 0, 640, 240, p.linear([(0, mix(SEA, "#2d4252", 0.5)), (1, mix(SEA, NIGHT, 0.5))]))
    for i in range(9):
        y = 14 + i * i * 3.2
        p.path(f"M{(i * 97) % 200 - 100} {y} q80 -4 160 0 t160 0 t160 0 t160 0 t160 0", "none",
               stroke=mix(COLD_GLOW, SEA, 0.4), stroke_width=1.2 + i * 0.3, opacity=0.35)
    p.rect(0, 0, 640, 3, mix(COLD_GLOW, SEA, 0.3), opacity=0.6)
    return p


def rope(w, h, line):
    """The rope from its knot on the beam down to the sprite's foot, along
    the line the gliding figures ride."""
    p = Picture(w, h, "rope")
    (x0, y0), (x1, y1) = line
    p.line(x0 + 2, y0, x1 + 2, y1, NIGHT, 8, opacity=0.4)
    p.line(x0, y0, x1, y1, ROPE, 6)
    p.line(x0 - 1.5, y0, x1 - 1.5, y1, mix(ROPE, BONE, 0.5), 1.5, opacity=0.8)
    p.ellipse(x0, y0 + 8, 10, 12, mix(ROPE, WOOD, 0.3)).path(f"M{x0 - 6} {y0 + 4} q6 6 12 0", "none",
                                                               stroke=WOOD, stroke_width=2)
    return p


def pedestal():
    p = Picture(140, 90, "pedestal")
    p.rect(10, 20, 120, 70, p.linear([(0, mix(WALL, DUST, 0.4)), (1, mix(WALL, NIGHT, 0.3))]))
    p.rect(0, 6, 140, 18, mix(WALL, DUST, 0.5)).rect(0, 6, 140, 4, mix(DUST, BONE, 0.3))
    p.rect(20, 34, 100, 44, "none", stroke=mix(WALL, NIGHT, 0.4), stroke_width=3)
    return p


def wood_door():
    p = Picture(180, 400, "wooden door")
    p.path(arch(0, 180, 400, 90, 0), p.linear([(0, mix(WOOD, BONE, 0.15)), (1, mix(WOOD, NIGHT, 0.35))], 0, 0, 1, 0.3))
    for x in (45, 90, 135):
        p.rect(x - 1.5, 10, 3, 390, NIGHT, opacity=0.45)
    for y in (110, 300):
        p.rect(4, y, 172, 12, IRON)
    p.circle(150, 220, 10, BRONZE_LIT).rect(146, 226, 8, 18, BRONZE)
    return p


def wood_door_frame():
    p = Picture(180, 400, "wooden door's frame")
    p.path(arch(0, 180, 400, 90, 0), mix(WALL, DUST, 0.25))
    p.path(arch(10, 170, 400, 96, 10), p.linear([(0, "#050506"), (1, SHADOW)]))
    return p


def hook():
    """The dummy hook: a steel hook on a short handle hung on the rope."""
    p = Picture(60, 80, "hook")
    p.path("M30 4 a10 10 0 1 1 -10 10", "none", stroke=STEEL_LIT, stroke_width=5, stroke_linecap="round")
    p.rect(8, 30, 44, 12, WOOD, rx=5).rect(8, 30, 44, 3, mix(WOOD, BONE, 0.35), rx=2)
    p.path("M30 42 v22 q0 12 -12 10 q-8 -2 -6 -10", "none", stroke=STEEL, stroke_width=5, stroke_linecap="round")
    p.rect(26, 14, 8, 18, STEEL)
    return p


# ---------------------------------------------------------------- figures

def hanging(p, girl, cx, top, h, colour=None, head=None):
    """A figure hanging from a glide hanger at `top`: the hanger's bar,
    both arms up to it, the body below, legs together."""
    own = colour or girls.colour(girl)
    r = h * 0.11
    hy = top + h * 0.12
    p.path(f"M{cx} {top} l{-h * 0.18} {h * 0.1} h{h * 0.36} Z", "none", stroke=STEEL_LIT, stroke_width=2)
    p.rect(cx - h * 0.22, hy - 2, h * 0.44, 5, WOOD, rx=2)
    head_y = hy + h * 0.22
    for s in (-1, 1):
        p.path(f"M{cx + s * h * 0.17} {hy + 2} L{cx + s * h * 0.09} {head_y + r * 1.6}", "none", stroke=SKIN,
               stroke_width=h * 0.05, stroke_linecap="round")
    for s in (-1, 1):
        p.rect(cx + s * h * 0.035 - h * 0.025, top + h * 0.7, h * 0.05, h * 0.27, SKIN)
    p.path(f"M{cx - h * 0.09} {head_y + r} H{cx + h * 0.09} L{cx + h * 0.14} {top + h * 0.76} "
           f"H{cx - h * 0.14} Z", own)
    if head:
        head(p, cx, head_y, r)
    else:
        girls.head(p, girl, cx, head_y, r)


def glider(girl, title):
    p = Picture(70, 110, title)
    hanging(p, girl, 35, 2, 106)
    return p


def man_head(p, cx, cy, r):
    """Tanaka's head: short dark hair, open eyes, a tired mouth."""
    p.ellipse(cx, cy + r * 0.08, r * 0.82, r * 0.95, SKIN)
    p.path(f"M{cx - r * 0.86} {cy + r * 0.1} Q{cx - r * 0.9} {cy - r * 1.05} {cx} {cy - r * 1.02} "
           f"Q{cx + r * 0.9} {cy - r * 1.05} {cx + r * 0.86} {cy + r * 0.1} L{cx + r * 0.7} {cy - r * 0.35} "
           f"H{cx - r * 0.7} Z", "#2a241f")
    for s in (-1, 1):
        p.ellipse(cx + s * r * 0.32, cy + r * 0.18, r * 0.1, r * 0.13, NIGHT)
    p.rect(cx - r * 0.22, cy + r * 0.55, r * 0.44, r * 0.07, mix(SKIN, NIGHT, 0.5))


TANAKA = "#90a0b8"


def tanaka_glide():
    p = Picture(70, 110, "Tanaka")
    hanging(p, None, 35, 2, 106, colour=TANAKA, head=man_head)
    return p


def tanaka_wait():
    p = Picture(90, 170, "Tanaka waits")
    h, cx, top = 164, 45, 4
    r = h * 0.085
    for s in (-1, 1):
        p.rect(cx + s * h * 0.05 - h * 0.03, top + h * 0.6, h * 0.06, h * 0.38, mix(STEEL_DARK, NIGHT, 0.2))
    p.path(f"M{cx - h * 0.12} {top + r * 2} H{cx + h * 0.12} L{cx + h * 0.15} {top + h * 0.62} "
           f"H{cx - h * 0.15} Z", TANAKA)
    for s in (-1, 1):
        p.path(f"M{cx + s * h * 0.12} {top + r * 2.2} L{cx + s * h * 0.16} {top + h * 0.55}", "none",
               stroke=mix(TANAKA, NIGHT, 0.2), stroke_width=h * 0.05, stroke_linecap="round")
    man_head(p, cx, top + r * 1.05, r)
    return p


def standing(girl, w, h, title):
    p = Picture(w, h, title)
    girls.body(p, girl, w / 2, 4, h - 8)
    return p


def kako_mouth(p, cx, y, w, open_):
    p.ellipse(cx, y, w, w * (0.8 if open_ else 0.3), GORE)
    for s in (-1, 1):
        p.poly([(cx + s * w * 0.6, y - w * 0.3), (cx + s * w * 0.3, y - w * 0.3), (cx + s * w * 0.45, y + w * 0.05)],
               BONE)
    p.path(f"M{cx - w * 0.3} {y + w * 0.4} q2 {w} 0 {w * 1.6}", "none", stroke=BLOOD, stroke_width=2)


def kako(w, h, title, pose):
    """Kako after she has eaten: in her rose, eyes open, blood at her mouth;
    hungry she shows her teeth, spitting she bends over retching."""
    p = Picture(w, h, title)
    if pose == "spit":
        p.begin(f"rotate(18 {w / 2} {h - 10})")
    girls.body(p, 0, w / 2, 6, h - 12)
    r = (h - 12) * 0.085
    kako_mouth(p, w / 2, 6 + r * 1.75, r * 0.32 if pose != "walk" else r * 0.22, pose != "walk")
    if pose == "spit":
        p.end()
        p.path(f"M{w * 0.72} {h * 0.2} q14 30 10 {h * 0.7}", "none", stroke=BLOOD, stroke_width=6, opacity=0.9)
        p.ellipse(w * 0.8, h - 8, 18, 5, BLOOD)
    if pose == "hunger":
        for s in (-1, 1):
            p.path(f"M{w / 2 + s * (h - 12) * 0.15} {h * 0.52} l{s * 6} 8 m{-s * 4} -6 l{s * 2} 10", "none",
                   stroke=BLOOD, stroke_width=2)
    return p


def omiyo_red(title, sitting):
    """Omiyo as she came out of Kako: soaked red, hair plastered down."""
    w, h = (100, 120) if sitting else (80, 150)
    p = Picture(w, h, title)
    red = mix(BLOOD, GORE, 0.3)
    if sitting:
        p.path(f"M{w * 0.3} {h * 0.42} H{w * 0.7} L{w * 0.82} {h * 0.8} H{w * 0.18} Z", red)
        p.path(f"M{w * 0.3} {h * 0.42} H{w * 0.7} L{w * 0.72} {h * 0.5} H{w * 0.28} Z", girls.colour(6), opacity=0.5)
        p.path(f"M{w * 0.2} {h * 0.78} L{w * 0.16} {h * 0.98} H{w * 0.3} L{w * 0.36} {h * 0.8}", mix(SKIN, BLOOD, 0.5))
        p.path(f"M{w * 0.64} {h * 0.8} L{w * 0.7} {h * 0.98} H{w * 0.84} L{w * 0.8} {h * 0.78}", mix(SKIN, BLOOD, 0.5))
        girls.head(p, 6, w / 2, h * 0.28, h * 0.15, awake=False)
    else:
        hh = h - 8
        girls.body(p, 6, w / 2, 4, hh)
        p.path(f"M{w / 2 - hh * 0.09} {4 + hh * 0.18} H{w / 2 + hh * 0.09} L{w / 2 + hh * 0.17} {4 + hh * 0.76} "
               f"H{w / 2 - hh * 0.17} Z", red, opacity=0.8)
    for i in range(5):
        x = w * (0.3 + i * 0.1)
        p.path(f"M{x} {h * 0.12} q{(i - 2) * 3} {h * 0.3} 0 {h * (0.4 + 0.08 * (i % 3))}", "none",
               stroke=FRESH, stroke_width=3, opacity=0.85)
    p.ellipse(w / 2, h * 0.32, w * 0.3, h * 0.28, BLOOD, opacity=0.45)
    return p


def splash_blood():
    p = Picture(220, 120, "blood")
    p.ellipse(110, 80, 100, 30, BLOOD).ellipse(96, 84, 60, 16, GORE)
    for x, y, r in ((20, 40, 8), (190, 30, 6), (160, 104, 7), (40, 106, 5), (120, 20, 5), (210, 70, 4)):
        p.circle(x, y, r, FRESH)
    p.ellipse(130, 72, 30, 6, FRESH, opacity=0.6)
    return p


def chest(open_):
    """The chest: oak in iron bands, locked shut; open, its lid stands up
    behind and the dark inside shows above the front."""
    p = Picture(320, 220 if open_ else 200, "open chest" if open_ else "chest")
    top = 70 if open_ else 50
    if open_:
        p.path("M20 74 L40 0 H280 L300 74 Z", mix(WOOD, NIGHT, 0.2))
        p.path("M44 10 H276 L290 66 H30 Z", mix(WOOD, NIGHT, 0.5))
        p.rect(20, 64, 280, 10, IRON)
        p.rect(24, 74, 272, 56, p.linear([(0, "#0b0806"), (1, mix(WOOD, NIGHT, 0.55))]))
        front = 120
    else:
        p.path("M14 60 Q160 -10 306 60 Z", mix(WOOD, BONE, 0.1))
        p.path("M14 60 Q160 -10 306 60 L306 70 H14 Z", mix(WOOD, NIGHT, 0.2))
        front = top + 16
    bottom = 220 if open_ else 200
    p.rect(10, front, 300, bottom - front, p.linear([(0, WOOD), (1, mix(WOOD, NIGHT, 0.45))]), rx=6)
    p.rect(10, front, 300, 5, mix(WOOD, BONE, 0.35), rx=2)
    for x in (50, 270):
        p.rect(x - 10, front, 20, bottom - front, IRON)
    lock_y = front + 10
    p.rect(140, lock_y, 40, 44, BRONZE, rx=5).rect(140, lock_y, 40, 6, BRONZE_LIT, rx=3)
    p.path(f"M160 {lock_y + 18} v12", "none", stroke=NIGHT, stroke_width=5, stroke_linecap="round")
    return p


def hair_lying():
    """The woman's hair as it lies in the chest: one long dark tress in a
    curve, tied with a rose ribbon near its end."""
    p = Picture(90, 60, "hair")
    for i, (c, w) in enumerate((("#1c130e", 14), ("#3b2a1f", 9), ("#5a4232", 3))):
        p.path(f"M8 {22 + i} C26 {4 + i} 44 {50 - i} 62 {30 + i} S80 {14 + i} 86 {40 - i}", "none", stroke=c,
               stroke_width=w, stroke_linecap="round")
    p.rect(14, 14, 8, 20, girls.colour(0), rx=2, transform="rotate(-30 18 24)")
    return p


def wall_crack():
    p = Picture(180, 220, "wall")
    p.path("M20 30 Q90 0 160 26 Q182 110 158 196 Q90 222 22 198 Q0 110 20 30 Z", mix(WALL, DUST, 0.25))
    p.path("M50 60 Q90 40 130 62 Q146 116 128 170 Q90 188 52 170 Q34 116 50 60 Z", mix(WALL, NIGHT, 0.55))
    p.path("M90 10 l-10 40 l14 20 l-16 30 M160 80 l-34 10 l-6 30 M20 140 l34 -6 l10 24 M120 200 l-10 -30 l-22 -8",
           "none", stroke=NIGHT, stroke_width=3)
    return p


def face():
    """A face pushing out of the wall: grey as plaster, hollow eyes, its
    mouth open."""
    p = Picture(140, 170, "a face")
    grey = mix(BONE, WALL, 0.4)
    p.ellipse(70, 84, 58, 76, grey)
    p.ellipse(50, 62, 22, 18, mix(grey, BONE, 0.3), opacity=0.6)
    for x in (46, 94):
        p.ellipse(x, 74, 14, 12, NIGHT).ellipse(x, 76, 6, 5, GORE, opacity=0.7)
    p.path("M70 80 l-8 30 h14 Z", mix(grey, NIGHT, 0.3))
    p.ellipse(70, 130, 20, 14, NIGHT)
    p.path("M30 30 q-12 50 -8 90 M110 30 q14 50 8 90", "none", stroke=mix(grey, NIGHT, 0.4), stroke_width=3)
    return p


def rubble():
    p = Picture(80, 60, "rubble")
    for x, y, s, c in ((20, 40, 16, 0.3), (50, 34, 20, 0.2), (34, 22, 10, 0.4), (64, 48, 9, 0.35)):
        p.poly([(x - s, y), (x - s * 0.3, y - s * 0.8), (x + s * 0.8, y - s * 0.4), (x + s, y + s * 0.5),
                (x - s * 0.4, y + s * 0.6)], mix(WALL, DUST, c))
    return p


def bridge_raised():
    """The bridge drawn up on end: a steel deck seen from below, chains
    from its top to the tower, the bar across its foot."""
    p = Picture(320, 440, "raised bridge")
    p.rect(30, 20, 260, 420, p.linear([(0, STEEL_LIT), (1, STEEL_DARK)], 0, 0, 1, 0.3))
    for y in range(50, 440, 40):
        p.rect(30, y, 260, 6, STEEL_DARK, opacity=0.6)
    for x in (40, 280):
        p.rect(x - 10, 20, 20, 420, mix(STEEL, NIGHT, 0.3))
    for x0 in (40, 280):
        p.line(x0, 24, 160 + (x0 - 160) * 1.1, 0, STEEL, 5)
    p.rect(30, 20, 260, 8, STEEL_LIT)
    return p


def bridge_bar():
    p = Picture(40, 200, "bar")
    p.rect(6, 0, 28, 200, p.linear([(0, mix(RUST, BRONZE, 0.5)), (1, RUST)], 0, 0, 1, 0), rx=6)
    p.rect(6, 0, 8, 200, mix(BRONZE_LIT, BONE, 0.2), rx=4, opacity=0.7)
    p.rect(0, 20, 40, 16, STEEL_DARK, rx=4).rect(0, 164, 40, 16, STEEL_DARK, rx=4)
    return p


def bridge_down():
    """The bridge let down across the drop, running away to the right."""
    p = Picture(320, 160, "bridge down")
    p.poly([(0, 60), (320, 20), (320, 130), (0, 160)], p.linear([(0, STEEL), (1, STEEL_DARK)]))
    for i in range(1, 8):
        x = i * 40
        p.line(x, 60 - x / 8, x, 160 - x * 0.094, STEEL_DARK, 3, opacity=0.7)
    p.line(0, 60, 320, 20, STEEL_LIT, 4)
    for i in range(9):
        x = i * 40
        p.rect(x, 20 - x / 8, 5, 40, STEEL_LIT)
    p.line(0, 22, 320, -18, STEEL_LIT, 4)
    return p


def pictures():
    c = "stage/chapel/"
    out = {
        c + "bg_056": bg_nave(), c + "bg_057": bg_clock_pictures(), c + "bg_058": bg_vestry(),
        c + "bg_059": bg_outside(), c + "bg_060": bg_reference_clocks(), c + "bg_061": bg_telepod(),
        c + "bg_062": bg_clock_room(), c + "bg_063": bg_balcony(), c + "bg_064": bg_rope(),
        c + "bg_065": bg_chest_room(), c + "bg_066": bg_passage(), c + "bg_067": bg_bridgehead(),
        c + "great_door_056": great_door(), c + "great_door_frame_056": great_door_frame(),
        c + "clock_hand": clock_hand(), c + "clock_057": clock(220, "clock 1"), c + "clock_059": clock(200, "clock 3"),
        c + "clock_062": clock(240, "clock 2"), c + "clock_button": clock_button(),
        c + "picture_l_057": portrait_girl(), c + "picture_r_057": portrait_family(), c + "peg_058": peg(),
        c + "item_glide_hanger": item_scaled(items.glide_hanger, 80, 80, "glide hanger"),
        c + "door_059": outer_gate(), c + "ref_clock_060": ref_clock(), c + "ladder_060": ladder(720),
        c + "telepod_booth_061": telepod_booth(), c + "telepod_aura_061": telepod_aura(),
        c + "telepod_gate_061": telepod_gate(), c + "telepod_leaf_061": telepod_leaf(),
        c + "telepod_step_061": telepod_step(), c + "telepod_broken_061": telepod_broken(),
        c + "item_telepod_marker_3": item_scaled(lambda: items.telepod_marker(3), 60, 60, "marker 3"),
        c + "sea_063": sea_far(), c + "rope_064": rope(120, 760, ((14.8, 0), (106.6, 760))),
        c + "pedestal_064": pedestal(), c + "wood_door_064": wood_door(), c + "wood_door_frame_064": wood_door_frame(),
        c + "dummy_hook": hook(), c + "tanaka_glide": tanaka_glide(), c + "tanaka_wait": tanaka_wait(),
        c + "sensei_wait": standing(7, 100, 200, "the teacher waits"),
        c + "kako_walk": kako(110, 200, "Kako", "walk"), c + "kako_hunger": kako(110, 200, "hungry Kako", "hunger"),
        c + "kako_spitout": kako(120, 200, "Kako spits", "spit"),
        c + "omiyo_red_walk": omiyo_red("Omiyo", False), c + "omiyo_red_sit": omiyo_red("Omiyo sits", True),
        c + "splash_blood": splash_blood(), c + "chest_065": chest(False), c + "chest_open_065": chest(True),
        c + "item_womens_hair": hair_lying(),
        c + "wall_crack_066": wall_crack(), c + "face_066": face(), c + "rubble_066": rubble(),
        c + "bridge_067": bridge_raised(), c + "bridge_bar_067": bridge_bar(), c + "bridge_open_067": bridge_down(),
    }
    for girl, (name, _) in enumerate(girls.GIRLS):
        out[c + f"glide_{name}"] = glider(girl, name)
    out.update(bridge_pictures())
    return out


# ------------------------------------------------------ the bridge side

def truss(p, y0, y1, x0=0, x1=720, step=120, colour=STEEL_DARK):
    """A steel girder between two chords, braced in Xs."""
    p.rect(x0, y0, x1 - x0, 14, colour).rect(x0, y1 - 14, x1 - x0, 14, colour)
    for x in range(x0, x1, step):
        p.line(x, y0 + 7, x + step, y1 - 7, colour, 8).line(x + step, y0 + 7, x, y1 - 7, colour, 8)
        p.rect(x - 5, y0, 10, y1 - y0, colour)
    p.rect(x0, y0, x1 - x0, 3, STEEL, opacity=0.6)


def caged_lamp(p, x, y):
    p.rect(x - 4, y - 60, 8, 50, STEEL_DARK)
    p.rect(x - 18, y - 12, 36, 28, mix(COLD, "#ffffff", 0.5), rx=8)
    for dx in (-10, 0, 10):
        p.rect(x + dx - 1.5, y - 12, 3, 28, STEEL_DARK)
    p.rect(x - 22, y - 16, 44, 6, STEEL).rect(x - 22, y + 14, 44, 6, STEEL)


def grating(p, y0, y1):
    p.rect(0, y0, 720, y1 - y0, p.linear([(0, mix(STEEL_DARK, STEEL, 0.3)), (1, NIGHT)]))
    for y in range(int(y0) + 12, int(y1), 22):
        p.rect(0, y, 720, 3, NIGHT, opacity=0.5)
    p.rect(0, y0, 720, 5, STEEL, opacity=0.8)


def bg_flag_panel():
    p = night_sky("bridge flag panel", 980, (600, 250))
    truss(p, 190, 330)
    # The steel plate the panel is bolted to, and pipes along it.
    p.rect(80, 360, 560, 480, p.linear([(0, mix(STEEL_DARK, STEEL, 0.35)), (1, mix(STEEL_DARK, NIGHT, 0.4))]))
    for x in (96, 624):
        for y in range(380, 840, 60):
            p.circle(x, y, 5, STEEL)
    p.rect(80, 846, 560, 12, STEEL_DARK)
    for y, c in ((880, RUST), (910, STEEL_DARK)):
        p.rect(0, y, 720, 16, c, rx=8)
    grating(p, 960, 1280)
    caged_lamp(p, 600, 250)
    cold_light(p, (600, 250), 520, 0.34)
    return finish(p)


def flag_panel():
    """Nine flags in a window, in three sets of three over the button that
    turns them; a flag up is 0, hung down 1."""
    p = Picture(480, 360, "flag panel")
    p.rect(0, 0, 480, 360, p.linear([(0, STEEL), (1, STEEL_DARK)]), rx=18)
    p.rect(0, 0, 480, 8, STEEL_LIT, rx=4)
    p.rect(20, 26, 440, 148, "#0a1014", rx=8)
    p.rect(20, 97, 440, 6, STEEL_DARK)
    for g in range(3):
        x0, x1, b = 30 + g * 144, 162 + g * 144, 120 + g * 120
        p.rect(x0 + 4, 26, x1 - x0 - 8, 148, COLD, opacity=0.06, rx=4)
        p.path(f"M{x0} 186 V196 H{x1} V186 M{(x0 + x1) / 2} 196 L{b} 214", "none", stroke=COLD_GLOW,
               stroke_width=3, opacity=0.8)
        p.circle(b, 260, 46, mix(STEEL_DARK, NIGHT, 0.4)).circle(b, 260, 46, "none", stroke=STEEL_LIT,
                                                                    stroke_width=2, opacity=0.5)
    for x, y in ((22, 22), (458, 22), (22, 338), (458, 338)):
        p.circle(x, y, 7, STEEL_DARK).circle(x - 2, y - 2, 2.5, STEEL_LIT)
    return p


def flag():
    """A flag on a short pole above its hinge (the sprite's pivot)."""
    p = Picture(30, 60, "flag")
    p.rect(13, 4, 4, 56, STEEL_LIT)
    p.poly([(17, 4), (30, 12), (17, 26)], mix(LAMP, "#d0c040", 0.5)).poly([(17, 4), (30, 12), (17, 12)],
                                                                        mix(LAMP, "#ffffff", 0.4))
    p.circle(15, 57, 3, STEEL_DARK)
    return p


def push_button():
    p = Picture(80, 80, "push")
    p.circle(40, 42, 36, STEEL_DARK).circle(40, 40, 30, p.radial([(0, "#e0484c"), (0.7, FRESH), (1, BLOOD)],
                                                                     0.38, 0.35, 0.7))
    p.ellipse(32, 30, 10, 6, "#ffffff", opacity=0.5)
    return p


def bg_bridge():
    p = night_sky("on the bridge", 560, (560, 300))
    p.path("M0 560 Q120 520 240 540 T520 530 T720 550 V560 H0 Z", "#07090b")
    # Cables down from the tower, lamp posts along the span.
    for i in range(5):
        p.line(720, 40, 80 + i * 120, 690, STEEL_DARK, 4)
    for x, s in ((140, 0.6), (560, 1.0)):
        p.rect(x - 4 * s, 300, 8 * s, 400, STEEL_DARK)
    caged_lamp(p, 560, 300)
    cold_light(p, (560, 300), 480, 0.34)
    p.rect(0, 680, 720, 30, STEEL_DARK).rect(0, 680, 720, 4, STEEL, opacity=0.7)
    grating(p, 830, 1280)
    for x in range(40, 720, 160):
        p.line(x, 830, x - 200, 1280, NIGHT, 3, opacity=0.5)
    return finish(p)


def railing():
    """The railing's nine slots, each a groove a bar slides along: left
    for 0, right for 1."""
    p = Picture(640, 120, "railing bars")
    p.rect(0, 0, 640, 120, mix(STEEL_DARK, NIGHT, 0.2), rx=6)
    p.rect(0, 0, 640, 14, STEEL, rx=6).rect(0, 0, 640, 4, STEEL_LIT, rx=2).rect(0, 106, 640, 14, STEEL, rx=6)
    # In each groove a lit mark the bar uncovers at 0 and a dull one it
    # uncovers at 1, so its place reads at a glance.
    for i in range(9):
        c = 64 + i * 64
        p.rect(c - 14, 24, 42, 72, NIGHT, rx=5)
        p.rect(c + 14, 34, 8, 52, COLD, opacity=0.55, rx=3).rect(c - 8, 34, 6, 52, STEEL_DARK, rx=3)
    return p


def bar():
    p = Picture(20, 60, "bar")
    p.rect(0, 0, 20, 60, p.linear([(0, mix(LAMP, "#d0c040", 0.4)), (1, BRONZE)], 0, 0, 1, 0), rx=4)
    p.rect(2, 2, 5, 56, "#ffffff", opacity=0.35, rx=2)
    return p


def bg_west_end():
    p = night_sky("the bridge's west end", 460, (170, 270))
    # The last pier of the bridge and the deck's end overhead.
    truss(p, 200, 320, 0, 520)
    p.rect(440, 320, 80, 400, STEEL_DARK).rect(440, 320, 8, 400, STEEL, opacity=0.5)
    caged_lamp(p, 170, 270)
    cold_light(p, (170, 270), 520, 0.34)
    # The sea darkening towards the shore, and the wet sand the waves run up.
    p.rect(0, 460, 720, 260, p.linear([(0, mix(SEA, "#2d4252", 0.4)), (1, mix(SEA_WAVE, NIGHT, 0.25))]))
    p.rect(0, 700, 720, 580, p.linear([(0, mix(SEA_WAVE, "#3a3630", 0.6)), (1, "#0e0d0b")]))
    for x, y, r in ((90, 1060, 60), (620, 1000, 44), (300, 1180, 80)):
        p.ellipse(x, y, r, r * 0.45, "#0a0a09").ellipse(x - r * 0.2, y - r * 0.15, r * 0.5, r * 0.15, ASH, opacity=0.4)
    return finish(p)


SEA_WAVE = "#2b4456"


def sea_block():
    """One band of the sea running up the sand: open water above, fading
    into the sea behind, a broken crest of foam at its front."""
    p = Picture(720, 120, "waves")
    p.rect(0, 0, 720, 120, p.linear([(0, SEA_WAVE, 0), (0.35, SEA_WAVE, 1), (0.8, mix(SEA_WAVE, COLD_GLOW, 0.25))]))
    crest = "M0 104 " + " ".join(f"q30 {-10 if i % 2 else -4} 60 {2 if i % 3 else -3}" for i in range(12)) + " V120 H0 Z"
    p.path(crest, mix(COLD, "#ffffff", 0.3), opacity=0.75)
    for i in range(10):
        p.ellipse(30 + i * 72, 96 - (i % 3) * 3, 20, 3, "#ffffff", opacity=0.5)
    return p


def sea_shore():
    """The surf left on the sand: white, faded in and out by its sprite
    colour."""
    p = Picture(720, 80, "surf")
    for i in range(14):
        x = i * 52 + (i % 3) * 9
        p.ellipse(x + 24, 40 + (i % 2) * 10 - (i % 3) * 4, 34, 7 + (i % 3) * 2, "#ffffff", opacity=0.7)
    p.path("M0 30 " + " ".join(f"q30 {6 if i % 2 else -6} 60 0" for i in range(12)), "none", stroke="#ffffff",
           stroke_width=3, opacity=0.8)
    return p


def bg_terminal():
    p = night_sky("the terminal", 880, (180, 270))
    # The terminal's roof trusses, the cable wheel at the end of the line.
    truss(p, 200, 300)
    p.circle(560, 280, 120, "none", stroke=STEEL_DARK, stroke_width=18)
    for a in range(0, 180, 30):
        p.begin(f"rotate({a} 560 280)")
        p.rect(556, 160, 8, 240, STEEL_DARK)
        p.end()
    for x in (60, 660):
        p.rect(x - 14, 300, 28, 600, STEEL_DARK).rect(x - 14, 300, 6, 600, STEEL, opacity=0.4)
    caged_lamp(p, 180, 270)
    cold_light(p, (180, 270), 560, 0.36)
    p.rect(0, 880, 720, 400, p.linear([(0, mix(CONCRETE, STEEL_DARK, 0.5)), (1, NIGHT)]))
    p.rect(0, 874, 720, 10, STEEL)
    for x in (200, 520):
        p.line(x, 884, x + (x - 360) * 1.4, 1280, STEEL_DARK, 10)
    return finish(p)


BEAR = mix(WOOD, ASH, 0.35)
BEAR_LIT = mix(BEAR, BONE, 0.25)
BEAR_PAD = mix(BONE, WOOD, 0.45)


def ear(p, x, y, r):
    p.circle(x, y, r, BEAR).circle(x, y, r * 0.55, BEAR_PAD)


def kuma():
    """The great bear sitting at the end of the line: worn plush, one
    button eye and one stitched shut, its other ear a sprite of its own
    that twitches."""
    p = Picture(400, 560, "the bear")
    ear(p, 62, 38, 34)
    p.path("M70 560 Q20 420 70 300 Q200 230 330 300 Q380 420 330 560 Z", BEAR)
    p.path("M90 320 Q200 260 300 318 Q240 300 150 320 Q100 380 96 470 Q70 400 90 320 Z", BEAR_LIT, opacity=0.6)
    p.ellipse(200, 430, 90, 100, BEAR_PAD, opacity=0.55)
    for s in (-1, 1):
        p.ellipse(200 + s * 150, 400, 38, 90, mix(BEAR, NIGHT, 0.15))
        p.ellipse(200 + s * 110, 520, 70, 40, BEAR).ellipse(200 + s * 110, 530, 40, 26, BEAR_PAD)
    p.circle(200, 160, 130, BEAR)
    p.path("M90 110 Q130 40 200 34 Q120 60 104 140 Z", BEAR_LIT, opacity=0.7)
    p.ellipse(200, 222, 66, 46, BEAR_PAD)
    p.ellipse(200, 196, 20, 13, NIGHT).path("M200 208 v18 M180 232 q20 10 40 0", "none", stroke=NIGHT,
                                            stroke_width=4)
    p.circle(150, 130, 16, NIGHT).circle(146, 126, 4, STEEL_LIT)
    p.path("M238 118 l24 24 M262 118 l-24 24", "none", stroke=NIGHT, stroke_width=5, stroke_linecap="round")
    p.path("M200 290 V560", "none", stroke=mix(BEAR, NIGHT, 0.5), stroke_width=3, stroke_dasharray="10 8")
    p.path("M300 60 q20 40 0 80", "none", stroke=mix(BEAR, NIGHT, 0.5), stroke_width=3, stroke_dasharray="8 6")
    # A seam torn open at its side, the stuffing coming out.
    p.path("M296 330 q14 30 4 70 q-18 -30 -4 -70 Z", mix(BEAR, NIGHT, 0.6))
    for x, y, r in ((300, 350, 10), (306, 368, 8), (296, 384, 9)):
        p.circle(x, y, r, mix(BONE, DUST, 0.2))
    p.path("M100 470 l10 6 m-6 -14 l10 6", "none", stroke=NIGHT, stroke_width=3)
    return p


def kuma_ear():
    p = Picture(70, 70, "ear")
    ear(p, 35, 35, 33)
    return p


def kuma_mouth():
    """The bear's mouth open wide: a dark throat the film comes out of."""
    p = Picture(120, 60, "mouth")
    p.ellipse(60, 30, 58, 29, mix(BEAR, NIGHT, 0.3)).ellipse(60, 30, 50, 24, "#0b0606")
    p.ellipse(60, 44, 26, 9, GORE, opacity=0.8)
    return p


def jack():
    """J. Blair, her hand out to the bear."""
    p = Picture(90, 170, "J. Blair")
    h, cx = 162, 40
    girls.body(p, 4, cx, 4, h)
    p.path(f"M{cx + h * 0.09} {4 + h * 0.22} L{cx + h * 0.28} {4 + h * 0.36}", "none", stroke=SKIN,
           stroke_width=h * 0.04, stroke_linecap="round")
    return p


def bridge_pictures():
    b = "stage/bridge/"
    return {
        b + "bg_068": bg_flag_panel(), b + "flag_panel_068": flag_panel(), b + "flag_068": flag(),
        b + "push_button_068": push_button(), b + "bg_069": bg_bridge(), b + "railing_069": railing(),
        b + "bar_069": bar(), b + "bg_075": bg_west_end(), b + "sea_block_075": sea_block(),
        b + "sea_shore_075": sea_shore(), b + "bg_076": bg_terminal(), b + "kuma_076": kuma(),
        b + "kuma_ear_076": kuma_ear(), b + "kuma_mouth_076": kuma_mouth(),
        b + "item_film_076": item_scaled(items.mothers_film, 70, 50, "film"), b + "jack_076": jack(),
    }
