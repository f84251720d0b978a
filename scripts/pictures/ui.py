"""The HUD and the dialogs, in HUD reference units: dark panels of worn
metal lit from above (a lighter top edge, a deep rim), one warm accent for
what is chosen or new, blood red only for what is lost. Pictures carry no
words: labels are the game's texts, drawn over them (SystemText)."""
from .svg import ASH, BLOOD, BONE, CONCRETE, DUST, FRESH, GLOW, LAMP, NIGHT, SHADOW, STONE, Picture, mix


def panel(w, h, title, rx=4, ground=STONE, rim=NIGHT):
    """A plate: a vertical gradient, a lit top edge and a dark rim."""
    p = Picture(w, h, title)
    p.rect(0.5, 0.5, w - 1, h - 1, p.linear([(0, mix(ground, DUST, 0.35)), (0.15, ground), (1, mix(ground, NIGHT, 0.5))]),
           rx=rx, stroke=rim, stroke_width=1)
    p.rect(rx, 1.2, w - 2 * rx, 0.7, mix(ground, BONE, 0.35), opacity=0.7)
    return p


def button(w, h, title, mark=None, tone=STONE):
    p = panel(w, h, title, rx=min(5, h / 3), ground=tone)
    if mark == "yes":
        p.circle(h * 0.62, h / 2, h * 0.24, "none", stroke=LAMP, stroke_width=h * 0.1)
    elif mark == "no":
        c, r = h * 0.62, h * 0.2
        p.path(f"M{c - r} {h / 2 - r} L{c + r} {h / 2 + r} M{c + r} {h / 2 - r} L{c - r} {h / 2 + r}", "none",
               stroke=FRESH, stroke_width=h * 0.1, stroke_linecap="round")
    elif mark == "ok":
        p.circle(h * 0.62, h / 2, h * 0.12, LAMP)
    return p


def arrow_button(w, h, direction, title):
    p = panel(w, h, title, rx=4)
    cx, cy, s = w / 2, h / 2, min(w, h) * 0.26
    pts = {"left": [(cx + s * 0.6, cy - s), (cx - s * 0.7, cy), (cx + s * 0.6, cy + s)],
           "right": [(cx - s * 0.6, cy - s), (cx + s * 0.7, cy), (cx - s * 0.6, cy + s)],
           "up": [(cx - s, cy + s * 0.6), (cx, cy - s * 0.7), (cx + s, cy + s * 0.6)],
           "down": [(cx - s, cy - s * 0.6), (cx, cy + s * 0.7), (cx + s, cy - s * 0.6)]}[direction]
    p.poly(pts, BONE)
    return p


def close_button():
    p = panel(24, 24, "close", rx=12, ground=mix(STONE, BLOOD, 0.35))
    p.path("M8 8 L16 16 M16 8 L8 16", "none", stroke=BONE, stroke_width=2.4, stroke_linecap="round")
    return p


def library_button():
    p = panel(24, 24, "library", ground=mix(STONE, "#6a4a2a", 0.45))
    # An open book over the caption drawn under it.
    p.path("M4 6 Q8 4.5 12 6.5 V15 Q8 13 4 14.5 Z", BONE).path("M20 6 Q16 4.5 12 6.5 V15 Q16 13 20 14.5 Z",
                                                                mix(BONE, STONE, 0.2))
    p.line(12, 6.5, 12, 15, mix("#6a4a2a", NIGHT, 0.3), 0.6)
    return p


def menu_button():
    p = panel(24, 24, "menu")
    for y in (6, 9.5, 13):
        p.rect(6, y, 12, 1.8, BONE, rx=0.9)
    return p


def hud_bar():
    p = Picture(180, 28, "HUD bar")
    p.rect(0, 0, 180, 28, p.linear([(0, NIGHT), (1, SHADOW)]))
    p.rect(0, 27, 180, 1, mix(GLOW, SHADOW, 0.55))
    return p


def step_counter():
    p = Picture(72, 24, "step counter")
    p.rect(0.5, 0.5, 71, 23, p.linear([(0, NIGHT), (1, SHADOW)]), rx=3, stroke=ASH, stroke_width=0.8)
    p.rect(2, 21.5, 68, 0.6, mix(GLOW, SHADOW, 0.4))
    return p


def quick_load_mark():
    """A turning-back arrow; the HUD tints it bright when a quick load is
    offered, dim when not."""
    p = Picture(17, 20, "quick load")
    p.circle(8.5, 8.5, 7.6, mix(STONE, NIGHT, 0.3), stroke=DUST, stroke_width=0.7)
    p.path("M13.2 10.5 A5 5 0 1 1 11.5 4.6", "none", stroke=BONE, stroke_width=1.6, stroke_linecap="round")
    p.poly([(9.2, 2.2), (13.6, 3.2), (11, 7)], BONE)
    p.rect(3, 17.2, 11, 1.4, BONE, rx=0.7, opacity=0.8)
    return p


def heart():
    """White, so that the HUD's tint (captive grey, dead red, rescued teal)
    is the colour the player sees; shaded from the top left."""
    p = Picture(20, 20, "heart")
    d = "M10 18.2 C4 13.5 1.2 10.4 1.2 6.6 C1.2 3.6 3.5 1.6 6 1.6 C7.8 1.6 9.2 2.6 10 4 C10.8 2.6 12.2 1.6 14 1.6 " \
        "C16.5 1.6 18.8 3.6 18.8 6.6 C18.8 10.4 16 13.5 10 18.2 Z"
    p.path(d, p.radial([(0, "#ffffff"), (1, "#b8b8b8")], 0.35, 0.3, 0.8))
    p.path(d, "none", stroke="#ffffff", stroke_width=0.6, opacity=0.5)
    return p


def heart_dead_mark():
    p = Picture(20, 20, "dead")
    p.path("M4 3 L16 17 M16 3 L4 17", "none", stroke=GORE_DARK, stroke_width=2.6, stroke_linecap="round",
           opacity=0.9)
    p.path("M12 2 l-2 5 l3 3 l-3 4 l1 4", "none", stroke=NIGHT, stroke_width=1.2)
    return p


GORE_DARK = "#6e0b10"


def slot_frame():
    p = Picture(36, 36, "item slot")
    p.rect(0.6, 0.6, 34.8, 34.8, p.linear([(0, NIGHT), (1, SHADOW)]), rx=5, stroke=ASH, stroke_width=1.2,
           opacity=0.92)
    p.rect(3, 33.2, 30, 0.8, mix(ASH, BONE, 0.3), opacity=0.5)
    return p


def slot_selected():
    p = Picture(36, 36, "selected slot")
    p.rect(1.2, 1.2, 33.6, 33.6, "none", rx=5, stroke=LAMP, stroke_width=2.4)
    p.rect(3.4, 3.4, 29.2, 29.2, "none", rx=3.5, stroke=LAMP, stroke_width=0.6, opacity=0.5)
    return p


def dialog_panel(w, h, title):
    p = panel(w, h, title, rx=6, ground=mix(STONE, NIGHT, 0.25), rim=mix(GLOW, NIGHT, 0.6))
    p.rect(4, 4, w - 8, h - 8, "none", rx=4, stroke=ASH, stroke_width=0.5, opacity=0.6)
    return p


def thumb_frame():
    p = Picture(40, 40, "thumbnail frame")
    p.rect(0.5, 0.5, 39, 39, p.radial([(0, CONCRETE), (1, NIGHT)]), rx=4, stroke=mix(GLOW, NIGHT, 0.5),
           stroke_width=1)
    return p


def library_glow():
    p = Picture(24, 8, "new book")
    p.rect(0, 0, 24, 8, p.linear([(0, LAMP, 0), (1, LAMP, 0.85)]), rx=2)
    p.rect(2, 6, 20, 1.2, "#fff2cc", rx=0.6)
    return p


def volume(level):
    p = Picture(56, 12, f"volume {level}")
    p.rect(0.5, 0.5, 55, 11, SHADOW, rx=2, stroke=ASH, stroke_width=0.6)
    for i in range(5):
        on = i < level
        p.rect(3 + i * 10.4, 8 - i * 1.2, 8.4, 2.5 + i * 1.2, LAMP if on else CONCRETE, rx=0.6)
    return p


def save_prohibit():
    p = Picture(44, 16, "not now")
    p.rect(0.5, 0.5, 43, 15, mix(BLOOD, NIGHT, 0.3), rx=3, opacity=0.82)
    p.path("M18 4 L26 12 M26 4 L18 12", "none", stroke=BONE, stroke_width=1.6, stroke_linecap="round")
    return p


def menu_mark():
    p = Picture(8, 8, "mark")
    p.circle(4, 4, 3.2, LAMP).circle(4, 4, 1.4, "#fff2cc")
    return p


def pictures():
    out = {
        "ui/button_yes": button(48, 22, "yes", "yes"),
        "ui/button_no": button(48, 22, "no", "no"),
        "ui/button_ok": button(48, 22, "ok", "ok"),
        "ui/button_left": arrow_button(24, 24, "left", "left"),
        "ui/button_right": arrow_button(24, 24, "right", "right"),
        "ui/button_up": arrow_button(24, 18, "up", "up"),
        "ui/button_down": arrow_button(24, 18, "down", "down"),
        "ui/button_close": close_button(),
        "ui/button_library": library_button(),
        "ui/button_menu": menu_button(),
        "ui/hud_bar": hud_bar(),
        "ui/step_counter": step_counter(),
        "ui/quick_load_mark": quick_load_mark(),
        "ui/heart": heart(),
        "ui/heart_dead_mark": heart_dead_mark(),
        "ui/itemslot_frame": slot_frame(),
        "ui/itemslot_selected": slot_selected(),
        "ui/dialog_panel": dialog_panel(150, 100, "dialog"),
        "ui/article_panel": dialog_panel(168, 232, "article"),
        "ui/menu_window": dialog_panel(160, 220, "menu window"),
        "ui/library_window": dialog_panel(176, 232, "library window"),
        "ui/menu_entry": panel(112, 16, "menu entry", rx=3),
        "ui/menu_slot_button": panel(44, 16, "slot button", rx=3, ground=mix(STONE, "#3a3a46", 0.6)),
        "ui/menu_mark": menu_mark(),
        "ui/thumb_frame": thumb_frame(),
        "ui/library_glow": library_glow(),
        "ui/save_prohibit": save_prohibit(),
    }
    for level in range(6):
        out[f"ui/volume_{level}"] = volume(level)
    return out
