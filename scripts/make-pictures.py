#!/usr/bin/python3
"""Draws the game's SVG pictures (scripts/pictures/: the art direction's
palette and helpers, and one module per set) into assets/murkhold/sprite/.
The output is the same on every run; words on pictures are lettered from
the game's own texts (assets/murkhold/system.xml). Uses Debian's
python3-fonttools for the lettering.

    scripts/make-pictures.py            # writes the pictures
    scripts/make-pictures.py --check    # exits 1 when one is missing or differs
"""
import argparse
import importlib
import pkgutil
import sys

import pictures
from pictures import ROOT, SPRITES

# Helper modules of the package, which draw no set of their own.
HELPERS = {"svg", "lettering"}


def sets():
    """Every module of scripts/pictures/ that draws a set, in name order, so
    that a new area's drawings are one new file and no list to keep. A set
    that copies others' drawings from disk says so with a higher ORDER
    (default 0) and runs after them."""
    names = sorted(m.name for m in pkgutil.iter_modules(pictures.__path__) if m.name not in HELPERS)
    modules = [importlib.import_module("pictures." + name) for name in names]
    return sorted((m for m in modules if hasattr(m, "pictures")), key=lambda m: getattr(m, "ORDER", 0))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for module in sets():
        for name, picture in module.pictures().items():
            # A name may leave sprite/ ("../article/thumbnail/t_101").
            path = (SPRITES / (name + ".svg")).resolve()
            data = picture.text()
            if path.exists() and path.read_text(encoding="utf-8") == data:
                continue
            if args.check:
                stale.append(path)
            else:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(data, encoding="utf-8")
    for path in stale:
        print(f"out of date: {path.relative_to(ROOT)}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
