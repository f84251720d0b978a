"""Words on pictures, drawn as outlines: the SVG reader draws no text, so a
word is turned into a path from the glyphs of the Debian fonts the game's
own text uses (DejaVu for Latin, Noto CJK for Japanese; the serif faces for
the title's lettering). The words always come from the game's texts
(assets/murkhold/system.xml), so a Japanese picture reads as Japanese.
Needs python3-fonttools (a Debian package)."""
import functools
import xml.etree.ElementTree as ET

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from . import ROOT

FACES = {
    "sans": ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
             "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"),
    "serif": ("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
              "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"),
}


@functools.lru_cache(maxsize=None)
def _font(path):
    return TTFont(path, fontNumber=0) if path.endswith(".ttc") else TTFont(path)


def _glyph(face, ch):
    """The font that has `ch` (Latin first), and the glyph's name in it."""
    for path in FACES[face]:
        font = _font(path)
        name = font.getBestCmap().get(ord(ch))
        if name:
            return font, name
    raise ValueError(f"no font has {ch!r}")


def width(text, size, face="sans", spacing=0.0):
    total = 0.0
    for ch in text:
        font, name = _glyph(face, ch)
        total += font["hmtx"][name][0] * size / font["head"].unitsPerEm + spacing
    return total - (spacing if text else 0)


def outline(text, size, x, y, face="sans", anchor="middle", spacing=0.0, max_width=None):
    """Path data of `text` with its baseline at y, `size` pixels to the em,
    starting at x (anchor "start"), centred on it or ending at it; squeezed
    sideways to fit max_width."""
    w = width(text, size, face, spacing)
    squeeze = min(1.0, max_width / w) if max_width and w > 0 else 1.0
    w *= squeeze
    pen_x = x - (w / 2 if anchor == "middle" else w if anchor == "end" else 0)
    d = []
    for ch in text:
        font, name = _glyph(face, ch)
        scale = size / font["head"].unitsPerEm
        pen = SVGPathPen(font.getGlyphSet())
        font.getGlyphSet()[name].draw(TransformPen(pen, (scale * squeeze, 0, 0, -scale, pen_x, y)))
        d.append(pen.getCommands())
        pen_x += (font["hmtx"][name][0] * scale + spacing) * squeeze
    return " ".join(c for c in d if c)


def wrap(text, size, max_width, face="sans"):
    """Lines of `text` no wider than max_width: at spaces for Latin, between
    any two characters for Japanese (closing marks stay on their line)."""
    lines, line = [], ""
    cjk = any(ord(c) > 0x2e80 for c in text)
    units = list(text) if cjk else text.split(" ")
    for unit in units:
        trial = line + unit if cjk else (line + " " + unit if line else unit)
        if line and width(trial, size, face) > max_width and not (cjk and unit in "、。」）！？ー"):
            lines.append(line)
            line = unit
        else:
            line = trial
    if line:
        lines.append(line)
    return lines


@functools.lru_cache(maxsize=None)
def _system():
    return ET.parse(ROOT / "assets" / "murkhold" / "system.xml").getroot()


def system_text(tag, lang):
    """The game's text of `tag` (any section) in `lang`, line breaks kept."""
    for section in _system():
        node = section.find(tag)
        if node is not None:
            for t in node.findall("text"):
                if t.get("lang") == lang:
                    return (t.text or "").replace("\\n", "\n")
    raise KeyError(f"system.xml has no {tag} in {lang}")
