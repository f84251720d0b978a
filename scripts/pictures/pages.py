"""The caution page and the tutorial's fourteen pages, per language. A
tutorial page shows what it teaches: a small picture of the game's screen
(the rooftop, the HUD, the slots) with the part it explains ringed in the
warm light, over its caption. Every word is lettered from the game's texts
(caution_*, tutorial_N in system.xml)."""
from .lettering import outline, system_text, wrap
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, LAMP, NIGHT, SHADOW, STONE, Picture, mix)

LANGS = ("en", "ja")
PAGES = 14


def caption(p, text, x, y, size, max_width, line_gap=1.35, colour=BONE, face="sans"):
    for i, line in enumerate(l for part in text.split("\n") for l in wrap(part, size, max_width, face)):
        p.path(outline(line, size, x, y + i * size * line_gap, face=face, max_width=max_width), colour)


def caution(lang):
    p = Picture(180, 320, f"caution ({lang})")
    p.rect(0, 0, 180, 320, p.linear([(0, SHADOW), (1, NIGHT)]))
    p.circle(90, 70, 110, p.radial([(0, LAMP, 0.12), (1, LAMP, 0)]))
    p.path("M0 0 H180 V6 Q150 8 146 20 Q144 8 120 7 Q80 9 74 30 Q70 9 40 6 Q20 6 0 8 Z", BLOOD)
    p.path("M74 26 q1.5 10 0 16 q3 -5 2 -16 Z", BLOOD)
    p.path(outline(system_text("caution_title", lang), 22, 90, 120, face="serif", spacing=2), FRESH)
    p.rect(50, 130, 80, 0.8, BLOOD)
    caption(p, system_text("caution_body", lang), 90, 158, 8.5, 160)
    p.path(outline(system_text("caution_tap", lang), 7, 90, 290), DUST)
    return p


# The miniature of the screen, in HUD reference units (180 x 320).
def mini_screen(p, mark, extra=None):
    p.rect(0, 0, 180, 320, mix(STONE, "#2f3640", 0.5))
    p.rect(0, 60, 180, 200, p.linear([(0, "#2b313a"), (1, "#1b1f25")]))
    p.rect(20, 255, 140, 12, mix(CONCRETE, NIGHT, 0.2))
    p.rect(95, 120, 60, 100, "#6e737c").rect(100, 125, 50, 95, "#8a8f99").circle(142, 172, 3, BONE)
    p.rect(20, 215, 60, 30, "#6a5a46")
    p.rect(0, 0, 180, 28, NIGHT).rect(4, 2, 72, 24, SHADOW, rx=3)
    p.rect(10, 11, 14, 4, DUST).rect(36, 7, 10, 14, BONE).circle(66, 14, 7, "none", stroke=BONE, stroke_width=2)
    p.rect(124, 2, 24, 24, mix(STONE, "#6a4a2a", 0.45), rx=3).rect(152, 2, 24, 24, STONE, rx=3)
    p.rect(129, 8, 14, 8, BONE).rect(157, 8, 14, 2, BONE).rect(157, 12, 14, 2, BONE).rect(157, 16, 14, 2, BONE)
    heart_colours = [mix(DUST, NIGHT, 0.2)] * 8
    if mark == "hearts":
        heart_colours = [mix(DUST, NIGHT, 0.2), FRESH, "#108080"] + heart_colours[3:]
    for i, c in enumerate(heart_colours):
        p.circle(13 + i * 22, 41, 8, c)
    p.poly([(12, 170), (26, 158), (26, 182)], BONE, opacity=0.85)
    p.poly([(168, 170), (154, 158), (154, 182)], BONE, opacity=0.85)
    for i in range(4):
        p.rect(16 + i * 40, 276, 32, 32, SHADOW, rx=4, stroke=ASH, stroke_width=1.5)
    if extra:
        extra(p)
    ring = {"room": (10, 60, 160, 200), "door": (92, 117, 66, 106), "arrow": (148, 150, 28, 40),
            "slots": (10, 270, 160, 44), "step": (2, 0, 76, 28), "quick": (56, 2, 22, 24),
            "hearts": (2, 30, 176, 22), "books": (121, 0, 30, 28), "menu": (149, 0, 30, 28),
            "slot": (12, 272, 40, 40), "item": (40, 195, 40, 36), "dialog": (30, 110, 120, 90)}.get(mark)
    if ring:
        x, y, w, h = ring
        p.rect(x - 4, y - 4, w + 8, h + 8, LAMP, rx=8, opacity=0.18)
        p.rect(x, y, w, h, "none", rx=5, stroke=LAMP, stroke_width=4)


def tap(x, y):
    def draw(p):
        p.circle(x, y, 14, "none", stroke=BONE, stroke_width=3, opacity=0.8).circle(x, y, 5, BONE)
    return draw


def dialog(kind):
    def draw(p):
        p.rect(30, 110, 120, 90, mix(STONE, NIGHT, 0.25), rx=8, stroke=GLOW, stroke_width=2)
        if kind == "item":
            p.rect(72, 120, 36, 36, NIGHT, rx=4).rect(80, 128, 20, 20, FRESH, rx=3)
        else:
            p.rect(72, 120, 36, 36, "#c65f7b", rx=4).circle(90, 136, 9, mix(BONE, "#cdb7a0", 0.5))
        p.rect(38, 170, 46, 20, STONE, rx=5).circle(50, 180, 5, "none", stroke=LAMP, stroke_width=2)
        p.rect(96, 170, 46, 20, STONE, rx=5).path("M104 175 l8 10 M112 175 l-8 10", "none", stroke=FRESH,
                                                  stroke_width=2)
    return draw


def using(p):
    p.rect(16, 276, 32, 32, "none", rx=4, stroke=LAMP, stroke_width=3).rect(24, 284, 16, 16, "#9aa1a8", rx=2)
    p.path("M40 268 Q60 200 110 180", "none", stroke=LAMP, stroke_width=3, stroke_dasharray="8 6")
    tap(120, 175)(p)


def countdown(p):
    p.rect(80, 4, 40, 20, BLOOD, rx=4).path(outline("-1", 14, 100, 19), BONE)


def item_on_floor(p):
    p.rect(50, 205, 20, 20, FRESH, rx=3)
    tap(60, 215)(p)


# What each page shows: the part ringed and anything drawn into the screen.
SHOWS = [
    ("room", None), ("door", tap(125, 170)), ("arrow", tap(160, 170)), ("door", None),
    ("item", item_on_floor), ("slots", None), ("slot", using), ("step", None), ("step", countdown),
    ("quick", tap(66, 14)), ("hearts", None), ("dialog", dialog("girl")), ("books", tap(136, 14)),
    ("menu", tap(164, 14)),
]


def tutorial(lang, n):
    p = Picture(150, 216, f"tutorial {n + 1} ({lang})")
    p.rect(0.5, 0.5, 149, 215, p.linear([(0, mix(STONE, NIGHT, 0.2)), (1, NIGHT)]), rx=6,
           stroke=mix(GLOW, NIGHT, 0.55), stroke_width=1)
    p.path(outline(f"{n + 1} / {PAGES}", 7, 75, 13), DUST)
    # The screen at 0.38 of its size, centred under the page number.
    p.begin("translate(40.8 19) scale(0.38)")
    p.rect(-6, -6, 192, 332, NIGHT, rx=10)
    mark, extra = SHOWS[n]
    if mark == "item":
        mini_screen(p, None, extra)
        dialog("item")(p)
        p.rect(30, 110, 120, 90, "none", rx=8, stroke=LAMP, stroke_width=4)
    else:
        mini_screen(p, mark, extra)
    p.end()
    caption(p, system_text(f"tutorial_{n}", lang), 75, 160, 8 if lang == "en" else 7.5, 136)
    return p


def pictures():
    out = {}
    for lang in LANGS:
        out[f"{lang}/z_caution"] = caution(lang)
        for n in range(PAGES):
            out[f"{lang}/tutorial/tutorial_{n}"] = tutorial(lang, n)
    return out
