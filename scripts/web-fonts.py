#!/usr/bin/python3
"""The fonts of the web build, laid out as the desktop finds them under
/usr/share/fonts: DejaVu Sans as it is, and the Japanese font cut down to the
characters the game can show (every character of its texts, templates and
sources, with ASCII and the kana), since the whole font is 40 MB.
Usage: scripts/web-fonts.py OUT_DIR   (writes nothing when OUT_DIR is up to date)
"""
import hashlib
import pathlib
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

ROOT = pathlib.Path(__file__).resolve().parent.parent
FONTS = pathlib.Path("/usr/share/fonts")
LATIN = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]
CJK = ["NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"]
TEXT_SOURCES = [("assets", ("*.xml", "*.yaml")), ("game", ("*.cpp", "*.h")),
                ("app", ("*.cpp", "*.h")), ("engine", ("*.cpp", "*.h"))]
# The Japanese font's face the renderer opens (index 0: Japanese).
CJK_FACE = 0


def characters():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= {chr(c) for c in range(0x3000, 0x3100)}  # punctuation, hiragana, katakana
    chars |= {chr(c) for c in range(0xFF00, 0xFFF0)}  # full-width forms
    for folder, patterns in TEXT_SOURCES:
        for pattern in patterns:
            for f in sorted((ROOT / folder).rglob(pattern)):
                chars |= set(f.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(c for c in chars if c.isprintable()))


def find(name):
    for f in FONTS.rglob(name):
        return f
    sys.exit(f"web-fonts: {name} not found under {FONTS}")


def cut(source, out, text):
    options = subset.Options()
    options.font_number = CJK_FACE
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    # Kept a collection of one face, so the file is what the desktop opens.
    collection = TTCollection()
    collection.fonts = [font]
    collection.save(str(out))


def main():
    out = pathlib.Path(sys.argv[1])
    text = characters()
    stamp = out / ".characters"
    digest = hashlib.sha256(text.encode()).hexdigest()
    if stamp.is_file() and stamp.read_text() == digest:
        return
    (out / "truetype/dejavu").mkdir(parents=True, exist_ok=True)
    (out / "opentype/noto").mkdir(parents=True, exist_ok=True)
    for name in LATIN:
        shutil.copyfile(find(name), out / "truetype/dejavu" / name)
    for name in CJK:
        cut(find(name), out / "opentype/noto" / name, text)
    stamp.write_text(digest)
    print(f"web-fonts: {len(text)} characters")


if __name__ == "__main__":
    main()
