"""The eight girls: one head drawn at any size (portrait, heart face, the
title's walking figure, the rooftop's captives), each told apart by her
hair and by her own colour (svg.GIRLS), which her clothes, her portrait's
ground and her heart face share. A captive is drawn grey-lit with her eyes
shut; a rescued girl in her colour with her eyes open."""
from .svg import BLOOD, BONE, GIRLS, NIGHT, SHADOW, SKIN, STONE, Picture, mix

# Hair: colour and style, by girl id.
HAIR = [
    ("#2b1c18", "twin"),      # kako: twin tails
    ("#c9a466", "bob"),       # rson: fair bob
    ("#7b4a2a", "short"),     # cson: short, brown
    ("#1d1a1c", "long"),      # agatsuma: long black
    ("#d6c08a", "pony"),      # jblair: blonde ponytail
    ("#3a2418", "bun"),       # yagami: a bun
    ("#16181f", "hime"),      # omiyo: straight fringe, long
    ("#5c5660", "wave"),      # sensei: wavy, grey-brown
]


def colour(girl):
    return GIRLS[girl][1]


def head(p, girl, cx, cy, r, awake=True, human=False):
    """The girl's head of radius r centred at (cx, cy): hair behind, the
    face, hair in front, eyes."""
    hair, style = HAIR[girl]
    if human:
        hair, style = "#5a3a22", "long"
    own = colour(girl)
    skin = SKIN if awake else mix(SKIN, STONE, 0.45)
    if not awake:
        hair = mix(hair, STONE, 0.3)
    if style in ("long", "hime", "wave"):
        p.path(f"M{cx - r * 1.05} {cy - r * 0.2} Q{cx - r * 1.2} {cy + r * 1.8} {cx - r * 0.9} {cy + r * 2.1} "
               f"H{cx + r * 0.9} Q{cx + r * 1.2} {cy + r * 1.8} {cx + r * 1.05} {cy - r * 0.2} Z", hair)
    if style == "twin":
        for s in (-1, 1):
            p.ellipse(cx + s * r * 1.15, cy + r * 0.9, r * 0.38, r * 0.9, hair)
    if style == "pony":
        p.path(f"M{cx + r * 0.6} {cy - r * 0.7} Q{cx + r * 1.8} {cy - r * 0.2} {cx + r * 1.3} {cy + r * 1.4} "
               f"Q{cx + r * 1.1} {cy + r * 0.4} {cx + r * 0.7} {cy} Z", hair)
    if style == "bun":
        p.circle(cx, cy - r * 1.05, r * 0.45, hair)
    p.ellipse(cx, cy + r * 0.08, r * 0.82, r * 0.92, skin)
    # The fringe: a cap of hair over the brow, cut by style.
    cut = {"hime": 0.05, "bob": 0.2, "short": -0.25, "wave": -0.1}.get(style, -0.15)
    p.path(f"M{cx - r * 0.98} {cy + r * (cut + 0.5)} Q{cx - r} {cy - r * 1.05} {cx} {cy - r * 1.02} "
           f"Q{cx + r} {cy - r * 1.05} {cx + r * 0.98} {cy + r * (cut + 0.5)} "
           f"L{cx + r * 0.7} {cy + r * cut} H{cx - r * 0.7} Z", hair)
    if style == "bob":
        for s in (-1, 1):
            p.path(f"M{cx + s * r * 0.98} {cy} Q{cx + s * r * 1.1} {cy + r * 0.9} {cx + s * r * 0.5} {cy + r * 0.95} "
                   f"L{cx + s * r * 0.75} {cy} Z", hair)
    if style in ("twin", "pony", "bun"):
        p.circle(cx + r * 0.72, cy - r * 0.62, r * 0.2, own)  # her ribbon
    ey = cy + r * 0.22
    for s in (-1, 1):
        if awake:
            p.ellipse(cx + s * r * 0.33, ey, r * 0.11, r * 0.16, NIGHT)
        else:
            p.path(f"M{cx + s * r * 0.33 - r * 0.15} {ey} q{r * 0.15} {r * 0.1} {r * 0.3} 0", "none",
                   stroke=NIGHT, stroke_width=max(0.6, r * 0.07), stroke_linecap="round")


def body(p, girl, cx, top, h, awake=True, chained=False):
    """A standing girl `h` tall whose head's top is at `top`: a flat
    silhouette in her clothes' colour, arms at her sides."""
    r = h * 0.085
    own = colour(girl) if awake else mix(colour(girl), STONE, 0.55)
    skin = SKIN if awake else mix(SKIN, STONE, 0.45)
    neck = top + r * 2.1
    for s in (-1, 1):
        p.rect(cx + s * h * 0.05 - h * 0.025, top + h * 0.72, h * 0.05, h * 0.27, skin)
        p.rect(cx + s * h * 0.05 - h * 0.03, top + h * 0.96, h * 0.06, h * 0.04, NIGHT)
    p.path(f"M{cx - h * 0.09} {neck} H{cx + h * 0.09} L{cx + h * 0.17} {top + h * 0.76} "
           f"H{cx - h * 0.17} Z", own)
    for s in (-1, 1):
        p.path(f"M{cx + s * h * 0.09} {neck + h * 0.02} L{cx + s * h * 0.15} {top + h * 0.52}", "none",
               stroke=skin, stroke_width=h * 0.04, stroke_linecap="round")
    head(p, girl, cx, top + r * 1.05, r, awake)
    if chained:
        p.rect(cx - h * 0.2, top + h * 0.45, h * 0.4, h * 0.035, "#8b9096")


def portrait(girl):
    """The 32 x 32 thumbnail of the rescue question."""
    p = Picture(32, 32, GIRLS[girl][0])
    own = colour(girl)
    p.rect(0.5, 0.5, 31, 31, p.radial([(0, mix(own, BONE, 0.25)), (1, mix(own, NIGHT, 0.55))], 0.5, 0.35, 0.7),
           rx=4)
    p.path("M5 32 Q6 23 16 22 Q26 23 27 32 Z", mix(own, NIGHT, 0.3))
    head(p, girl, 16, 14.5, 8.2)
    return p


def face(girl, rescued, human=False):
    """The 16 x 16 face inside her heart, small enough that the heart's tint
    shows around it: her collar in her colour, grey and with shut eyes while
    she is captive."""
    p = Picture(16, 16, f"{GIRLS[girl][0]} {'rescued' if rescued else 'captive'}")
    own = colour(girl) if rescued else mix(colour(girl), SHADOW, 0.55)
    p.path("M3.5 15 Q4 11.5 8 11.2 Q12 11.5 12.5 15 Z", own)
    head(p, girl, 8, 7.4, 3.6, awake=rescued, human=human)
    return p


def figure(girl):
    """The title's walking figure, 34 x 80, facing left."""
    p = Picture(34, 80, f"{GIRLS[girl][0]} walking")
    p.ellipse(17, 78.5, 10, 1.5, NIGHT, opacity=0.5)
    body(p, girl, 17, 2, 78)
    return p


def pictures():
    out = {}
    for girl, (name, _) in enumerate(GIRLS):
        out[f"girl/girl_{girl}_{name}"] = portrait(girl)
        out[f"ui/face/{name}_detain"] = face(girl, False)
        out[f"ui/face/{name}_rescued"] = face(girl, True)
        out[f"title/girl_{girl}_{name}"] = figure(girl)
    out["ui/face/cson_human"] = face(2, True, human=True)
    return out
