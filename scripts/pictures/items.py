"""The item thumbnails, 32 x 32: one object each, its silhouette filling the
slot, lit from the top left, readable at phone size. Tools that could be
confused are told apart by shape and colour: the bolt cutter's long red
handles and short jaws, the shears' green grips and long blades, the
handsaw's toothed blade."""
from .svg import (ASH, BLOOD, BONE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, RUST, SHADOW, STONE, WOOD,
                  Picture, mix)

STEEL = "#9aa1a8"
STEEL_LIT = "#d2d7dc"
ROPE = "#b8915a"


def _pic(title):
    return Picture(32, 32, title)


def rope_ladder(hooks=False):
    p = _pic("rope ladder with hooks" if hooks else "rope ladder")
    for x in (9, 23):
        p.rect(x - 1.2, 5 if hooks else 2, 2.4, 26 if hooks else 28, ROPE)
    for y in (7, 13, 19, 25):
        p.rect(8, y, 16, 3, WOOD).rect(8, y, 16, 1, mix(WOOD, LAMP, 0.4))
    if hooks:
        for x in (9, 23):
            p.path(f"M{x} 6 v-1 a2.5 2.5 0 1 1 5 0 v1", "none", stroke=STEEL_LIT, stroke_width=1.6)
    return p


def glide_hanger():
    p = _pic("glide hanger")
    p.path("M16 4 a3 3 0 1 1 3 3 v2", "none", stroke=STEEL_LIT, stroke_width=1.8, stroke_linecap="round")
    p.path("M19 9 L3 22 h26 Z", "none", stroke=STEEL, stroke_width=2.2, stroke_linejoin="round")
    p.rect(2, 21, 28, 4, WOOD, rx=2).rect(6, 25, 3, 5, DUST).rect(23, 25, 3, 5, DUST)
    return p


def bolt_cutter():
    p = _pic("bolt cutter")
    # Two long handles from the bottom left, red grips, short heavy jaws top right.
    p.path("M3 27 L18 14 L20 16 L6 30 Z", FRESH).path("M2 22 L17 11 L19 13 L4 25 Z", mix(FRESH, GORE, 0.4))
    p.path("M17 10 L25 3 L29 5 L21 14 Z", STEEL).path("M19 15 L27 8 L29 12 L22 17 Z", STEEL_LIT)
    p.circle(19, 13, 2.2, ASH)
    return p


def pickaxe():
    p = _pic("pickaxe")
    p.path("M7 29 L24 8 L26 10 L9 31 Z", WOOD)
    p.path("M4 9 Q16 1 29 12 L27 13 Q16 6 6 12 Z", STEEL).path("M4 9 Q16 1 29 12 L28 11 Q16 3 5 9 Z", STEEL_LIT)
    return p


def red_key():
    p = _pic("red key")
    p.circle(10, 11, 7, FRESH).circle(10, 11, 3, NIGHT)
    p.path("M14 15 L28 27 L26 29 L23 26 L21 28 L19 26 L21 24 L12 17 Z", FRESH)
    p.path("M6 7 a6 6 0 0 1 7 -1", "none", stroke=mix(FRESH, LAMP, 0.5), stroke_width=1.5)
    return p


def mattress():
    p = _pic("mattress")
    p.path("M3 14 L20 8 L30 13 L13 20 Z", BONE)
    p.path("M3 14 L13 20 L13 26 L3 20 Z", mix(BONE, STONE, 0.35)).path("M13 20 L30 13 L30 19 L13 26 Z",
                                                                       mix(BONE, STONE, 0.2))
    for i in range(3):
        p.line(7 + i * 6, 12.5 - i * 2, 17 + i * 6, 17.5 - i * 2, mix(BONE, "#6f86a0", 0.5), 1.4)
    p.ellipse(20, 14, 3, 1.5, mix(GORE, BONE, 0.5), opacity=0.6)
    return p


def meat_freezed():
    p = _pic("frozen meat")
    p.path("M4 18 Q4 7 15 6 Q27 6 28 15 Q29 26 16 27 Q5 27 4 18 Z", "#b0545c")
    p.path("M8 17 Q9 10 16 10 Q23 11 23 17", "none", stroke=mix("#b0545c", BONE, 0.5), stroke_width=2)
    p.circle(25, 24, 3, BONE).rect(21, 21, 6, 3, BONE)
    p.path("M5 14 Q8 7 15 6 L14 9 Q9 10 7 15 Z", "#e6f2f7", opacity=0.8)
    p.circle(20, 9, 1.2, "#e6f2f7").circle(11, 22, 1, "#e6f2f7")
    return p


def window_handle():
    p = _pic("window handle")
    p.rect(5, 6, 10, 20, ASH, rx=2).rect(6, 7, 3, 18, STEEL, rx=1)
    p.path("M10 14 h16 a3 3 0 0 1 0 6 h-16 Z", STEEL).path("M10 14 h16 a3 3 0 0 1 2.5 1.5 h-18.5 Z", STEEL_LIT)
    p.circle(10, 17, 3, DUST)
    return p


def plastic_bomb():
    p = _pic("plastic explosive")
    p.rect(3, 11, 26, 15, "#7c7f4e", rx=3).rect(3, 11, 26, 3, "#9ea067", rx=2)
    p.rect(12, 15, 10, 7, NIGHT, rx=1).rect(14, 17, 6, 3, FRESH)
    p.path("M8 11 Q6 4 12 5 Q18 6 16 2", "none", stroke=FRESH, stroke_width=1.4)
    p.path("M24 11 Q26 5 21 5", "none", stroke="#d0c040", stroke_width=1.4)
    return p


def rib_spreader():
    p = _pic("rib spreader")
    p.rect(3, 6, 26, 4, STEEL).rect(3, 6, 26, 1.2, STEEL_LIT)
    for x in (6, 20):
        p.path(f"M{x} 10 h5 v12 q0 5 -5 6 Z", STEEL)
    p.rect(26, 3, 4, 10, ASH, rx=1).circle(28, 14, 2.5, DUST)
    p.path("M10 27 q2 -3 1 -6", "none", stroke=BLOOD, stroke_width=1.2, opacity=0.8)
    return p


def lightbox(colour, title):
    p = _pic(title)
    p.circle(16, 16, 15, colour, opacity=0.18)
    p.rect(6, 6, 20, 20, STONE, rx=2)
    p.rect(8, 8, 16, 16, colour, rx=1).rect(8, 8, 16, 5, mix(colour, "#ffffff", 0.6), rx=1)
    p.rect(14, 26, 4, 3, ASH)
    return p


def mothers_film():
    p = _pic("mother's film")
    p.rect(2, 10, 28, 13, "#3a2a20", rx=1)
    for x in range(3, 30, 4):
        p.rect(x, 11, 2, 1.6, BONE).rect(x, 20.4, 2, 1.6, BONE)
    for x in (4, 14, 24):
        p.rect(x - 1, 13.5, 7, 6, "#b98a58", opacity=0.85)
    p.circle(7.5, 16, 1.6, "#3a2a20").circle(17.5, 16, 1.6, "#3a2a20")
    return p


def cocklebur():
    p = _pic("cocklebur")
    spikes = []
    import math
    for i in range(16):
        a = i * math.pi / 8
        spikes.append((16 + 14 * math.cos(a), 16 + 14 * math.sin(a)))
        a2 = a + math.pi / 16
        spikes.append((16 + 8 * math.cos(a2), 16 + 8 * math.sin(a2)))
    p.poly(spikes, "#7d7a3c")
    p.ellipse(16, 16, 8, 6, "#96924a").ellipse(13, 13, 3, 2, "#b8b46a")
    return p


def cracked_vase(blood=False):
    p = _pic("vase of blood" if blood else "cracked vase")
    body = "M11 4 h10 v3 q-2 1 -2 3 q9 4 8 12 q-1 7 -11 8 q-10 -1 -11 -8 q-1 -8 8 -12 q0 -2 -2 -3 Z"
    p.path(body, "#4f6f8c" if not blood else "#6d7f94")
    p.path("M8 14 q-2 5 0 10", "none", stroke=mix("#4f6f8c", "#ffffff", 0.5), stroke_width=1.6)
    if blood:
        p.ellipse(16, 5.5, 4.5, 1.5, FRESH).path("M13 6 q-1 5 0 8 q1 -4 2 -8 Z", BLOOD)
        p.path("M19 7 q2 6 1 10 q-2 -5 -2 -10 Z", BLOOD)
    else:
        p.path("M18 8 l-3 5 l3 3 l-4 5 l2 4", "none", stroke=NIGHT, stroke_width=1.3)
    return p


def garden_scissors():
    p = _pic("garden shears")
    p.path("M15 17 L29 2 L30 4 L18 19 Z", STEEL_LIT).path("M15 17 L27 7 L29 9 L17 19 Z", STEEL)
    p.path("M15 17 L6 30 L3 28 L13 16 Z", "#4f8a4c").path("M16 19 L12 31 L9 30 L14 17 Z", "#3f7340")
    p.circle(15.5, 17.5, 2, ASH)
    return p


def surgical_suture():
    p = _pic("surgical suture")
    p.path("M6 22 A11 11 0 0 1 26 12", "none", stroke=STEEL_LIT, stroke_width=2.2, stroke_linecap="round")
    p.path("M6 22 Q8 28 16 27 Q24 26 22 19 Q20 14 27 20", "none", stroke="#2c3a60", stroke_width=1.4)
    p.circle(26, 12, 1.6, STEEL)
    return p


def someone():
    p = _pic("someone")
    # A wrapped body, bound at the neck and knees, a dark stain on the sheet.
    p.path("M5 27 Q3 16 9 8 Q14 3 20 5 Q29 9 27 20 Q26 28 17 29 Z", BONE)
    p.ellipse(12, 9, 5, 5, mix(BONE, STONE, 0.15))
    for y in (13, 22):
        p.path(f"M5 {y} Q16 {y + 3} 28 {y - 2}", "none", stroke=ROPE, stroke_width=1.6)
    p.ellipse(18, 18, 4, 3, BLOOD, opacity=0.75)
    return p


def hand_saw():
    p = _pic("handsaw")
    teeth = [(8, 22)] + [(8 + i * 2 + 1, 24 + (i % 2) * 1.6) for i in range(10)] + [(30, 16), (30, 12)]
    p.poly([(8, 14)] + teeth[:-2] + [(29, 24), (30, 12)], STEEL)
    p.path("M8 14 L30 12 L30 13 L8 15.5 Z", STEEL_LIT)
    p.path("M1 11 h9 v14 h-9 Z M4 15 h3 v6 h-3 Z", WOOD, fill_rule="evenodd")
    p.path("M22 21 l2 3 l-3 1 Z", BLOOD, opacity=0.9)
    return p


def weight():
    p = _pic("stone weight")
    p.path("M5 28 L8 11 h16 l3 17 Z", "#8d8a80").path("M8 11 h16 l1 5 h-18 Z", "#aeab9f")
    p.path("M11 11 v-4 a5 5 0 0 1 10 0 v4 h-3 v-4 a2 2 0 0 0 -4 0 v4 Z", RUST)
    return p


def underwear():
    p = _pic("underwear")
    p.path("M3 8 h26 l-2 6 q-7 3 -9 12 h-4 q-2 -9 -9 -12 Z", "#e6dfe6")
    p.path("M3 8 h26 v2.5 h-26 Z", "#c7b8c8").circle(16, 12.5, 1.5, "#c65f7b")
    return p


def womens_hair():
    p = _pic("a woman's hair")
    for i, c in enumerate(("#2a1d16", "#3b2a1f", "#241811")):
        p.path(f"M{9 + i * 5} 4 q{-6 + i * 2} 12 {-2 + i * 2} 26", "none", stroke=c, stroke_width=5,
               stroke_linecap="round")
    p.rect(9, 5, 14, 3, "#c65f7b", rx=1)
    return p


def telepod_marker(number):
    p = _pic(f"marker {number}")
    p.circle(16, 16, 13, "#2f6f78").circle(16, 16, 10, "#7fd6d8")
    if number == 1:
        p.rect(14.5, 10, 3, 12, NIGHT).path("M14.5 10 l-3 3 v-2 l3 -2 Z", NIGHT)
    else:
        p.path("M12 10.5 h7 l-3.5 4.5 a4 4 0 1 1 -4 5.5", "none", stroke=NIGHT, stroke_width=2.6,
               stroke_linejoin="round")
    return p


def empty_slot():
    p = _pic("empty slot")
    p.rect(4, 4, 24, 24, "none", rx=3, stroke=DUST, stroke_width=1, stroke_dasharray="3 3", opacity=0.5)
    return p


ITEMS = {
    0: ("empty", empty_slot),
    1: ("rope_ladder", rope_ladder),
    2: ("rope_ladder_b", lambda: rope_ladder(hooks=True)),
    3: ("glide_hanger", glide_hanger),
    4: ("bolt_cutter", bolt_cutter),
    5: ("pickaxe", pickaxe),
    7: ("red_key", red_key),
    8: ("mattress", mattress),
    9: ("meat_freezed", meat_freezed),
    12: ("window_handle", window_handle),
    13: ("plastic_bomb", plastic_bomb),
    14: ("rib_spreader", rib_spreader),
    15: ("lightbox_white", lambda: lightbox("#eef0f2", "white light box")),
    16: ("lightbox_red", lambda: lightbox(FRESH, "red light box")),
    18: ("mothers_film", mothers_film),
    19: ("cocklebur", cocklebur),
    20: ("cracked_vase", cracked_vase),
    21: ("garden_scissors", garden_scissors),
    22: ("surgical_suture", surgical_suture),
    23: ("someone", someone),
    24: ("hand_saw", hand_saw),
    25: ("weight", weight),
    27: ("underwear", underwear),
    28: ("blood_vase", lambda: cracked_vase(blood=True)),
    29: ("womens_hair", womens_hair),
    30: ("telepod_marker_1", lambda: telepod_marker(1)),
    31: ("telepod_marker_3", lambda: telepod_marker(3)),
}


def pictures():
    return {f"item/item_{i:02d}_{name}": draw() for i, (name, draw) in ITEMS.items()}
