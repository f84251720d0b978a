"""Small helpers for writing the game's SVG pictures by hand in Python: the
palette of the art direction (docs/art.md), a picture with its gradients,
and shapes as SVG elements. Only what SDL2_image's SVG reader draws is used:
paths and basic shapes, fills and strokes with opacity, linear and radial
gradients, transforms. No text, filters, masks or clip paths."""

# The ground: dark, desaturated, a little blue.
NIGHT = "#0d0e11"
SHADOW = "#16181c"
STONE = "#24272c"
CONCRETE = "#363a40"
ASH = "#4b5057"
DUST = "#6c7178"
# The one warm light of a place, and what it touches.
LAMP = "#f0cf8e"
GLOW = "#c99a58"
BONE = "#d9cdb8"
SKIN = "#cdb7a0"
RUST = "#7d4a2e"
WOOD = "#5e4633"
# Blood, used sparingly: on what has bled, never as decoration.
BLOOD = "#8e1116"
GORE = "#5a0a0d"
FRESH = "#b5161d"
# The girls' own colours, by girl id: each shared by her heart face, her
# portrait and her walking figure on the title.
GIRLS = [
    ("kako", "#c65f7b"),      # rose
    ("rson", "#5d8cc2"),      # blue
    ("cson", "#67a676"),      # green
    ("agatsuma", "#cf8a3c"),  # amber
    ("jblair", "#9470c4"),    # violet
    ("yagami", "#c9b23f"),    # yellow
    ("omiyo", "#4aa9aa"),     # teal
    ("sensei", "#b8b6c4"),    # silver
]


def mix(a, b, t):
    """The colour t of the way from a to b ("#rrggbb")."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def num(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def pc(v):
    return num(round(v * 100, 2)) + "%"


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{num(v)}"')
    return " ".join(out)


class Picture:
    """One SVG picture of width x height pixels (the sprite's size)."""

    def __init__(self, width, height, title=""):
        self.w, self.h = width, height
        self.title = title
        self.defs = []
        self.body = []
        self.ids = 0

    def _id(self, kind):
        self.ids += 1
        return f"{kind}{self.ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient from (x1, y1) to (x2, y2) of the shape's box;
        stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self._id("l")
        # In percent: the reader takes bare numbers as user units.
        self.defs.append(f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">'
                         + "".join(self._stop(s) for s in stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id("r")
        self.defs.append(f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">'
                         + "".join(self._stop(s) for s in stops) + "</radialGradient>")
        return f"url(#{gid})"

    @staticmethod
    def _stop(s):
        op = f' stop-opacity="{num(s[2])}"' if len(s) > 2 else ""
        return f'<stop offset="{num(s[0])}" stop-color="{s[1]}"{op}/>'

    def add(self, element):
        self.body.append(element)
        return self

    def rect(self, x, y, w, h, fill, rx=None, **kw):
        return self.add(f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)}/>")

    def circle(self, cx, cy, r, fill, **kw):
        return self.add(f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>")

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        return self.add(f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>")

    def path(self, d, fill, **kw):
        return self.add(f'<path d="{d}" {attrs(fill=fill, **kw)}/>')

    def line(self, x1, y1, x2, y2, stroke, width=1, **kw):
        return self.add(f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **kw)}/>")

    def poly(self, points, fill, **kw):
        pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
        return self.add(f'<polygon points="{pts}" {attrs(fill=fill, **kw)}/>')

    def begin(self, transform, opacity=None):
        """Elements added until end() are moved by `transform`."""
        op = f' opacity="{num(opacity)}"' if opacity is not None else ""
        return self.add(f'<g transform="{transform}"{op}>')

    def end(self):
        return self.add("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.w)}" height="{num(self.h)}" '
                f'viewBox="0 0 {num(self.w)} {num(self.h)}">')
        desc = f"<desc>{self.title}</desc>" if self.title else ""
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + desc + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


# --- Drawing one picture inside another (misc, articles) ---------------------
# The SVG reader draws no nested <svg> or <use>: a picture is copied in as a
# group, its gradients renamed so that they cannot collide with the host's.
import re  # noqa: E402


def embed(p, defs, body, transform, opacity=None):
    """Adds another picture's `defs` and `body` (lists of element strings)
    to p inside a group moved by `transform`."""
    p.ids += 1
    prefix = f"e{p.ids}_"

    def rename(element):
        return re.sub(r'(id="|url\(#)', lambda m: m.group(1) + prefix, element)

    p.defs.extend(rename(d) for d in defs)
    p.begin(transform, opacity)
    p.body.extend(rename(b) for b in body)
    return p.end()
