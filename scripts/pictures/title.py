"""The title: the house at night under a murky sky, one warm window lit,
the yard where the rescued girls stroll; the saw and the teacher's head are
laid over it by the title scene. The logo and the button labels are
lettered from the game's texts in each language."""
import math

from . import girls
from .lettering import outline, system_text
from .svg import (ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, GORE, LAMP, NIGHT, SHADOW, STONE, Picture,
                  mix)


def backdrop():
    p = Picture(720, 1280, "Murkhold at night")
    p.rect(0, 0, 720, 1280, p.linear([(0, "#07080a"), (0.55, mix(STONE, "#2a2230", 0.4)), (1, NIGHT)]))
    p.circle(560, 250, 260, p.radial([(0, LAMP, 0.22), (1, LAMP, 0)]))
    p.circle(560, 250, 46, mix(LAMP, BONE, 0.5), opacity=0.55)
    # The house: a long block, two towers, a chapel spire; flat silhouettes.
    house = SHADOW
    p.rect(90, 560, 540, 420, house)
    p.rect(40, 430, 130, 550, house).poly([(30, 430), (105, 340), (180, 430)], house)
    p.rect(550, 400, 130, 580, house).poly([(540, 400), (615, 300), (690, 400)], house)
    p.rect(330, 450, 60, 120, house).poly([(320, 450), (360, 330), (400, 450)], house)
    for row in range(4):
        for col in range(8):
            x, y = 120 + col * 62, 600 + row * 90
            lit = (row, col) == (1, 5)
            p.rect(x, y, 30, 46, LAMP if lit else NIGHT, opacity=1 if lit else 0.9)
    p.rect(430, 690, 30, 46, p.radial([(0, "#fff0c8"), (1, LAMP)]))
    p.circle(445, 713, 90, p.radial([(0, LAMP, 0.25), (1, LAMP, 0)]))
    # The yard, and its shadowed edges.
    p.rect(0, 980, 720, 300, p.linear([(0, mix(STONE, NIGHT, 0.3)), (1, NIGHT)]))
    p.rect(0, 1238, 720, 4, mix(ASH, NIGHT, 0.3))
    p.rect(0, 0, 720, 1280, p.radial([(0.6, NIGHT, 0), (1, NIGHT, 0.85)], 0.5, 0.5, 0.75))
    p.path("M300 985 q6 30 2 60 q10 -25 8 -60 Z", BLOOD, opacity=0.6)
    return p


def saw():
    """The saw wheel, turned by the scene; blood on its teeth."""
    p = Picture(120, 120, "saw")
    teeth = []
    for i in range(24):
        a = i * math.tau / 24
        teeth += [(60 + 58 * math.cos(a), 60 + 58 * math.sin(a)),
                  (60 + 50 * math.cos(a + math.tau / 48), 60 + 50 * math.sin(a + math.tau / 48))]
    p.poly(teeth, "#8f969c")
    p.circle(60, 60, 49, p.radial([(0, "#c7ccd0"), (1, "#7b8288")], 0.4, 0.35, 0.7))
    p.circle(60, 60, 12, ASH).circle(60, 60, 5, NIGHT)
    for a in (0.3, 2.2, 4.1):
        p.path(f"M{60 + 20 * math.cos(a)} {60 + 20 * math.sin(a)} L{60 + 40 * math.cos(a + 0.4)} "
               f"{60 + 40 * math.sin(a + 0.4)}", "none", stroke=mix("#7b8288", NIGHT, 0.3), stroke_width=3)
    p.path("M100 20 q12 14 14 30 q-8 -6 -18 -4 q6 -10 4 -26 Z", BLOOD)
    p.path("M18 92 q10 12 24 18 q-12 2 -22 -2 Z", GORE)
    return p


def sensei_head():
    p = Picture(70, 80, "the teacher's head")
    p.ellipse(35, 76, 20, 3, NIGHT, opacity=0.6)
    girls.head(p, 7, 35, 36, 24, awake=False)
    p.path("M22 62 q13 8 26 0 l-2 10 q-11 5 -22 0 Z", BLOOD)
    p.path("M30 71 q2 6 0 9 q3 -3 3 -9 Z", FRESH)
    for s in (-1, 1):
        p.circle(35 + s * 8, 42, 5.5, "none", stroke=mix(DUST, NIGHT, 0.2), stroke_width=1.6)
    return p


def logo(lang):
    """The name in tall serif capitals of bone, a drop of blood from one
    letter; the game's own name in the player's language."""
    text = system_text("title_logo", lang)
    p = Picture(150, 50, text)
    size = 30 if lang != "ja" else 24
    d = outline(text, size, 75, 34, face="serif", spacing=1.5 if lang != "ja" else 0.5, max_width=144)
    p.path(d, NIGHT, transform="translate(1.2 1.6)", opacity=0.8)
    p.path(d, p.linear([(0, BONE), (1, mix(BONE, GLOW, 0.45))]))
    p.path("M112 33 q1.6 6 0.6 11 q1.6 -1 2 -4 q0.2 -4 -1 -7 Z", FRESH)
    p.rect(20, 42, 110, 1.2, BLOOD, opacity=0.8)
    return p


def label(tag, lang):
    text = system_text(tag, lang)
    p = Picture(60, 16, text)
    p.path(outline(text, 10 if lang != "ja" else 9.5, 30, 12, spacing=0.6, max_width=58), BONE)
    return p


def button_frame():
    p = Picture(80, 24, "title button")
    p.rect(0.5, 0.5, 79, 23, p.linear([(0, mix(STONE, "#3a2422", 0.5)), (1, NIGHT)]), rx=3,
           stroke=mix(BLOOD, DUST, 0.3), stroke_width=1)
    p.rect(6, 20.5, 68, 0.8, BLOOD, opacity=0.7)
    return p


def mute(playing):
    p = Picture(20, 20, "music on" if playing else "music off")
    p.circle(10, 10, 9.3, mix(STONE, NIGHT, 0.3), stroke=DUST, stroke_width=0.8)
    p.path("M4.5 8 h2.5 l3.5 -3 v10 l-3.5 -3 h-2.5 Z", BONE if playing else DUST)
    if playing:
        for r in (3, 5.5):
            p.path(f"M{12 + r * 0.2} {10 - r * 0.8} a{r} {r} 0 0 1 0 {r * 1.6}", "none", stroke=BONE,
                   stroke_width=1.1, stroke_linecap="round")
    else:
        p.path("M12.5 7.5 L16.5 12.5 M16.5 7.5 L12.5 12.5", "none", stroke=FRESH, stroke_width=1.4,
               stroke_linecap="round")
    return p


def loading():
    p = Picture(60, 14, "loading")
    for i in range(3):
        p.circle(22 + i * 8, 7, 2.2, BONE, opacity=0.4 + 0.3 * i)
    return p


def pictures():
    out = {
        "title/bg_title": backdrop(),
        "title/saw": saw(),
        "title/sensei_head": sensei_head(),
        "title/button_frame": button_frame(),
        "title/mute_on": mute(True),
        "title/mute_off": mute(False),
        "title/loading": loading(),
    }
    for lang in ("en", "ja"):
        out[f"title/logo_{lang}"] = logo(lang)
        out[f"title/label_start_{lang}"] = label("title_start", lang)
        out[f"title/label_continue_{lang}"] = label("title_continue", lang)
    return out
