"""The game's pictures, drawn as SVG by scripts/make-pictures.py."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SPRITES = ROOT / "assets" / "murkhold" / "sprite"
