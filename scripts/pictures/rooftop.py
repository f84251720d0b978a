"""The rooftop's five stages and everything their scripts show, at 2 pixels
per stage unit. One light per stage (a caged lamp on the stairhouse, the
lift's sodium lamp, the alternator's bulb), the concrete lit under it, the
edges of the picture sinking into shadow. Tap targets stand out by light
and by their silhouette against the flat wall, never by a frame."""
from . import girls
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, RUST, SHADOW, STONE, WOOD,
                  Picture, mix)

STEEL = "#8d949b"
STEEL_LIT = "#c4c9ce"
ROPE = "#b8915a"


def ground(title, light, horizon=560):
    """Sky, the parapet and the roof's concrete floor, lit from `light`."""
    p = Picture(720, 1280, title)
    p.rect(0, 0, 720, horizon, p.linear([(0, "#08090c"), (1, mix(STONE, "#232a36", 0.5))]))
    for x, w, h in ((0, 140, 120), (150, 90, 200), (520, 200, 150)):
        p.rect(x, horizon - h, w, h, mix(SHADOW, NIGHT, 0.4))
    p.rect(0, horizon, 720, 1280 - horizon, p.linear([(0, CONCRETE), (1, mix(STONE, NIGHT, 0.4))]))
    p.rect(0, horizon - 40, 720, 40, mix(CONCRETE, DUST, 0.25)).rect(0, horizon - 40, 720, 5, mix(DUST, BONE, 0.2))
    lx, ly = light
    p.circle(lx, ly, 420, p.radial([(0, LAMP, 0.28), (0.5, LAMP, 0.08), (1, LAMP, 0)]))
    p.rect(lx - 14, ly - 10, 28, 22, mix(LAMP, "#ffffff", 0.4), rx=6).rect(lx - 18, ly - 14, 36, 6, ASH)
    for x in range(0, 720, 120):
        p.rect(x, horizon + 2, 2, 1280 - horizon, NIGHT, opacity=0.25)
    p.rect(0, 0, 720, 1280, p.radial([(0.55, NIGHT, 0), (1, NIGHT, 0.9)], 0.5, 0.55, 0.78))
    return p


def bg_start():
    p = ground("rooftop: the gray door", (360, 170))
    p.rect(180, 200, 360, 520, mix(CONCRETE, STONE, 0.4)).rect(170, 190, 380, 20, DUST)
    return p


def bg_capsule():
    p = ground("rooftop: capsule lift", (560, 330), horizon=520)
    p.rect(230, 300, 330, 460, mix(STONE, NIGHT, 0.3)).rect(220, 290, 350, 18, DUST)
    p.rect(100, 1150, 60, 30, NIGHT, opacity=0.5)
    p.path("M120 1030 q40 10 70 -6 q-10 30 -60 26 Z", GORE, opacity=0.7)
    return p


def bg_kitchen():
    p = ground("rooftop: kitchen", (520, 150))
    p.rect(300, 150, 340, 560, mix(CONCRETE, STONE, 0.4)).rect(290, 140, 360, 20, DUST)
    p.rect(40, 700, 200, 80, mix(STONE, NIGHT, 0.2))
    return p


def bg_alternator():
    p = ground("rooftop: alternator", (220, 250))
    # The notched gauge over the machine: the indicator bar moves along it.
    p.rect(400, 380, 160, 80, mix(STONE, NIGHT, 0.3), rx=6, stroke=ASH, stroke_width=3)
    for i in range(7):
        p.rect(412 + i * 22, 396 if i % 3 else 390, 4, 28 if i % 3 else 40, BONE, opacity=0.8)
    p.rect(420, 440, 120, 6, FRESH, opacity=0.7)
    p.path("M270 640 L270 560 L330 560", "none", stroke=RUST, stroke_width=6)
    return p


def bg_edge():
    p = ground("rooftop: the edge", (120, 260), horizon=600)
    # The parapet broken open at the front: the drop below.
    p.rect(240, 1080, 240, 200, NIGHT).poly([(240, 1080), (260, 1050), (300, 1075), (420, 1060), (480, 1080)],
                                             mix(CONCRETE, NIGHT, 0.3))
    p.rect(240, 1100, 240, 180, p.linear([(0, "#000000", 0.4), (1, "#000000", 1)]))
    return p


def gray_door_frame():
    p = Picture(260, 420, "gray door frame")
    p.rect(0, 0, 260, 420, mix(CONCRETE, STONE, 0.3)).rect(0, 0, 260, 14, DUST)
    p.rect(10, 20, 240, 400, p.linear([(0, "#050506"), (1, SHADOW)]))
    p.rect(10, 20, 240, 400, p.radial([(0, GORE, 0.35), (1, GORE, 0)], 0.5, 0.8, 0.5))
    return p


def gray_door_leaf():
    p = Picture(240, 400, "gray door")
    p.rect(0, 0, 240, 400, p.linear([(0, "#9ba0a8"), (1, "#6c7078")], 0, 0, 1, 0.3))
    for y in (30, 220):
        p.rect(26, y, 188, 150, "none", stroke=mix("#6c7078", NIGHT, 0.3), stroke_width=4, rx=4)
    p.rect(196, 190, 14, 40, STEEL_LIT, rx=4)
    p.path("M40 0 q6 60 0 120 q10 -60 8 -120 Z", RUST, opacity=0.6)
    p.rect(0, 0, 240, 400, "none", stroke=NIGHT, stroke_width=3)
    return p


def kitchen_table():
    p = Picture(320, 160, "kitchen table")
    p.rect(0, 0, 320, 22, STEEL_LIT).rect(0, 18, 320, 8, STEEL)
    p.rect(10, 26, 300, 134, mix(STEEL, STONE, 0.45))
    for x in (14, 296):
        p.rect(x, 26, 10, 134, mix(STEEL, NIGHT, 0.3))
    p.path("M210 0 q20 4 30 0 q-6 14 -20 12 Z", BLOOD, opacity=0.8)
    return p


def kitchen_door(open_):
    p = Picture(140, 110, "storage door open" if open_ else "storage door")
    if open_:
        p.rect(0, 0, 140, 110, p.linear([(0, "#050506"), (1, SHADOW)])).rect(6, 60, 128, 4, ASH)
    else:
        p.rect(0, 0, 140, 110, p.linear([(0, "#a3a9af"), (1, "#7c8289")]), stroke=NIGHT, stroke_width=2)
        p.rect(58, 10, 24, 6, STEEL_LIT, rx=3)
    return p


def coiled_ladder():
    p = Picture(70, 70, "rope ladder")
    for r in (30, 22, 14):
        p.circle(35, 38, r, "none", stroke=ROPE, stroke_width=5)
    for a in (8, 26, 44, 62):
        p.rect(a - 3, 30, 6, 16, WOOD)
    return p


def capsule():
    p = Picture(150, 240, "capsule")
    p.rect(0, 0, 150, 30, STEEL, rx=10).rect(0, 210, 150, 30, STEEL, rx=10)
    p.rect(0, 0, 150, 8, STEEL_LIT, rx=4)
    for x in (4, 134):
        p.rect(x, 24, 12, 192, mix(STEEL, NIGHT, 0.3))
    p.rect(16, 30, 118, 180, mix(SHADOW, "#1e3036", 0.5))
    return p


def capsule_glass(cracked):
    p = Picture(130, 200, "cracked glass" if cracked else "capsule glass")
    p.rect(0, 0, 130, 200, "#a9d6e0", opacity=0.22, rx=8)
    p.path("M18 10 q-6 90 0 180", "none", stroke="#ffffff", stroke_width=6, opacity=0.35)
    if cracked:
        p.path("M70 90 l-30 -40 M70 90 l34 -30 M70 90 l-40 30 M70 90 l20 60 M70 90 l44 22 M40 50 l-20 -8 M104 60 l6 -22",
               "none", stroke="#eef8fa", stroke_width=2.5, opacity=0.9)
    return p


def standing(title, girl, w, h, awake=False):
    p = Picture(w, h, title)
    girls.body(p, girl, w / 2, 4, h - 6, awake=awake)
    return p


def someone():
    p = Picture(80, 170, "someone")
    p.path("M20 168 Q10 80 22 30 Q40 0 58 30 Q70 80 60 168 Z", BONE)
    for y in (50, 110):
        p.path(f"M16 {y} Q40 {y + 8} 64 {y}", "none", stroke=ROPE, stroke_width=4)
    p.ellipse(40, 90, 10, 14, BLOOD, opacity=0.7)
    return p


def remains(title):
    p = Picture(80, 60, title)
    p.ellipse(40, 40, 38, 16, BLOOD).ellipse(34, 38, 20, 8, GORE)
    p.rect(22, 30, 26, 5, BONE, rx=2.5).circle(56, 34, 6, BONE)
    return p


def shaft_cover():
    p = Picture(320, 460, "capsule shaft")
    p.rect(0, 0, 320, 460, p.linear([(0, mix(CONCRETE, DUST, 0.2)), (1, mix(STONE, NIGHT, 0.3))]))
    p.rect(0, 0, 320, 12, DUST)
    for y in (60, 180, 300):
        p.rect(20, y, 280, 6, NIGHT, opacity=0.4)
    p.rect(120, 320, 80, 100, mix(STONE, NIGHT, 0.2), stroke=ASH, stroke_width=3)
    return p


def lever(broken):
    p = Picture(40, 90 if broken else 110, "broken lever" if broken else "lever")
    h = 90 if broken else 110
    if broken:
        p.rect(14, 20, 12, 70, RUST, rx=3).path("M14 20 l6 -10 l6 10 Z", mix(RUST, NIGHT, 0.2))
    else:
        p.rect(8, h - 24, 24, 24, ASH, rx=3).rect(16, 16, 8, h - 36, STEEL).circle(20, 16, 12, FRESH)
        p.circle(16, 12, 4, mix(FRESH, "#ffffff", 0.5))
    return p


def lamp(size, colour, title):
    p = Picture(size, size, title)
    c = size / 2
    p.circle(c, c, c, p.radial([(0, colour, 0.6), (1, colour, 0)]))
    p.circle(c, c, c * 0.5, colour).circle(c * 0.8, c * 0.8, c * 0.18, "#ffffff", opacity=0.7)
    return p


def kako(satisfied):
    p = Picture(130, 210, "Kako, fed" if satisfied else "Kako, chained")
    girls.body(p, 0, 65, 8, 196, awake=satisfied)
    if not satisfied:
        # Chained at wrists and waist; drool from her slack mouth.
        p.rect(22, 92, 86, 8, STEEL).circle(30, 96, 7, "none", stroke=STEEL_LIT, stroke_width=3)
        p.circle(100, 96, 7, "none", stroke=STEEL_LIT, stroke_width=3)
        p.path("M66 46 q2 14 -1 24 q-1 -10 -3 -22 Z", "#d8e4ea", opacity=0.8)
    else:
        p.path("M58 46 q7 6 14 0 q-2 8 -7 8 q-5 0 -7 -8 Z", BLOOD)
        p.path("M62 52 q1 8 0 12", "none", stroke=FRESH, stroke_width=2)
    return p


def chain(w, h, title, broken=False):
    p = Picture(w, h, title)
    n = int(w // 14)
    for i in range(n):
        x = 7 + i * 14
        if i % 2:
            p.rect(x - 7, h / 2 - 2.5, 14, 5, STEEL, rx=2.5)
        else:
            p.ellipse(x, h / 2, 8, h * 0.32, "none", stroke=STEEL_LIT, stroke_width=3)
    if broken:
        p.path(f"M{w - 10} {h / 2 - 6} l6 4 l-4 4 l6 4", "none", stroke=STEEL_LIT, stroke_width=2)
    return p


def stud(cracked):
    p = Picture(70, 30, "crack" if cracked else "stud")
    p.ellipse(35, 18, 32, 10, mix(CONCRETE, NIGHT, 0.3))
    if cracked:
        p.path("M6 18 l14 -4 l10 6 l12 -8 l10 6 l14 -2", "none", stroke=NIGHT, stroke_width=3)
        p.ellipse(35, 18, 8, 4, NIGHT)
    else:
        p.rect(28, 8, 14, 12, STEEL, rx=3).circle(35, 8, 7, "none", stroke=STEEL_LIT, stroke_width=3)
    return p


def collapsed_body():
    p = Picture(220, 90, "collapsed body")
    p.ellipse(110, 66, 104, 20, BLOOD, opacity=0.9).ellipse(90, 70, 60, 12, GORE)
    p.path("M20 56 Q30 36 70 40 L170 44 Q196 46 200 58 Q150 66 60 64 Z", mix("#4d5564", NIGHT, 0.2))
    p.circle(34, 46, 16, mix(SKIN_GREY, NIGHT, 0.1)).path("M22 36 q12 -10 26 0 q-10 -2 -26 0 Z", NIGHT)
    return p


SKIN_GREY = "#9a8c80"


def ladder_target():
    p = Picture(90, 60, "hook point")
    p.rect(8, 34, 74, 20, mix(CONCRETE, DUST, 0.2)).rect(8, 34, 74, 4, DUST)
    p.path("M30 36 V16 a15 15 0 0 1 30 0 V36", "none", stroke=RUST, stroke_width=7)
    p.path("M32 14 a13 13 0 0 1 12 -10", "none", stroke=mix(RUST, LAMP, 0.5), stroke_width=2)
    return p


def rope_ladder_hooked():
    p = Picture(60, 240, "rope ladder")
    for x in (12, 48):
        p.rect(x - 2.5, 0, 5, 240, ROPE)
    for y in range(24, 240, 36):
        p.rect(10, y, 40, 7, WOOD)
    return p


def alternator():
    p = Picture(200, 260, "alternator")
    p.rect(10, 30, 180, 220, p.linear([(0, "#6e767d"), (1, "#3f454b")]), rx=8)
    p.rect(10, 30, 180, 8, STEEL_LIT, rx=4)
    for y in range(60, 170, 14):
        p.rect(30, y, 140, 6, NIGHT, opacity=0.5)
    p.circle(100, 210, 22, ASH).circle(100, 210, 10, NIGHT)
    p.rect(40, 250, 120, 10, NIGHT)
    p.path("M180 60 q30 20 14 60", "none", stroke=RUST, stroke_width=6)
    return p


def gear():
    import math
    p = Picture(110, 110, "gear")
    teeth = []
    for i in range(12):
        for da, r in ((-0.12, 54), (0.12, 54), (0.26, 44), (0.52 - 0.26, 44)):
            pass
    for i in range(12):
        a = i * math.tau / 12
        for da, r in ((-0.16, 44), (-0.1, 54), (0.1, 54), (0.16, 44)):
            teeth.append((55 + r * math.cos(a + da), 55 + r * math.sin(a + da)))
    p.poly(teeth, "#9a9080")
    p.circle(55, 55, 44, "#8a8072").circle(55, 55, 30, "#6d6559").circle(55, 55, 10, NIGHT)
    p.rect(52, 8, 6, 20, FRESH, rx=2)
    return p


def stone_table():
    p = Picture(220, 40, "stone table")
    p.rect(0, 0, 220, 30, p.linear([(0, "#a09c92"), (1, "#6c695f")]), rx=4).rect(10, 30, 200, 10, NIGHT, opacity=0.6)
    return p


def stone():
    p = Picture(90, 70, "stone weight")
    p.path("M10 68 L18 18 H72 L80 68 Z", "#b0ac9f").path("M18 18 H72 L74 30 H16 Z", "#cfcbbf")
    p.path("M32 18 V8 a13 13 0 0 1 26 0 V18 h-7 V9 a6 6 0 0 0 -12 0 V18 Z", RUST)
    return p


def indicator_bar():
    p = Picture(4, 4, "indicator")
    p.rect(0, 0, 4, 4, "#ffffff")
    return p


def arrow(direction):
    """A light chevron on a soft halo: it reads against the dark like a way
    out, not like a button."""
    p = Picture(80, 80, f"way {direction}")
    p.circle(40, 40, 38, p.radial([(0, LAMP, 0.28), (1, LAMP, 0)]))
    shape = [(26, 16), (52, 40), (26, 64), (34, 40)]
    turn = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    p.begin(f"rotate({turn} 40 40)")
    p.poly([(x + 2, y + 2) for x, y in shape], NIGHT, opacity=0.6)
    p.poly(shape, BONE)
    p.end()
    return p


def fade():
    p = Picture(720, 1280, "fade")
    p.rect(0, 0, 720, 1280, "#ffffff")
    return p


def pictures():
    rf = "stage/rf/"
    out = {
        rf + "bg_rooftop_1": bg_capsule(), rf + "bg_rooftop_2": bg_kitchen(), rf + "bg_rooftop_3": bg_start(),
        rf + "bg_rooftop_4": bg_alternator(), rf + "bg_rooftop_5": bg_edge(),
        rf + "gray_door_frame": gray_door_frame(), rf + "gray_door_leaf": gray_door_leaf(),
        rf + "kitchen_table": kitchen_table(), rf + "kitchen_door_closed": kitchen_door(False),
        rf + "kitchen_door_open": kitchen_door(True), rf + "item_rope_ladder": coiled_ladder(),
        rf + "capsule": capsule(), rf + "capsule_glass": capsule_glass(False),
        rf + "capsule_glass_crack": capsule_glass(True),
        rf + "agatsuma": standing("N. Agatsuma", 3, 80, 170), rf + "agatsuma_empty": remains("remains"),
        rf + "someone": someone(), rf + "someone_empty": remains("remains"),
        rf + "shaft_cover": shaft_cover(), rf + "capsule_lever": lever(False),
        rf + "capsule_broken_lever": lever(True), rf + "capsule_indicator": lamp(40, "#4fd06a", "indicator"),
        rf + "led_red": lamp(16, FRESH, "red lamp"), rf + "kako_binded": kako(False),
        rf + "kako_satisfied": kako(True), rf + "chain_with_uncle": chain(120, 20, "chain"),
        rf + "chain_tearoff": chain(70, 20, "torn chain", broken=True), rf + "stud_chain": stud(False),
        rf + "floor_stud_crack": stud(True), rf + "collapsed_body": collapsed_body(),
        rf + "ladder_target": ladder_target(), rf + "rope_ladder_hooked": rope_ladder_hooked(),
        rf + "alternator": alternator(), rf + "gear": gear(), rf + "stone_table": stone_table(),
        rf + "stone": stone(), rf + "indicator_bar": indicator_bar(),
        "stage/common/fade": fade(),
    }
    for d in ("left", "right", "up", "down"):
        out[f"stage/common/arrow_{d}"] = arrow(d)
    return out
