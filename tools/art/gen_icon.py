"""The window icon: the ball swishing through the hoop on a rounded tile.

The game loads the icon from `Assets/Icon.png` (beside the Textures
folder), so this module writes that file itself, next to the texture
folder it is given. It also returns the same picture as the texture
"IconBadge" so it appears on the contact sheet and can be used in menus.
"""

import math
import os

import cairo

import common
import uikit
from common import OUTLINE, hexc

SIZE = 128


def draw_icon(ctx, w, h):
    s = w / 128.0
    ctx.save()
    ctx.scale(s, s)
    tile = lambda c: common.round_rect_path(c, 4, 4, 120, 120, 26)
    common.shaded(ctx, tile, hexc("#2a3a6e"), width=6, shade=0.4, light=0.25)
    ctx.save()
    tile(ctx)
    ctx.clip()
    # Red and blue clash stripes behind the hoop.
    ctx.translate(64, 64)
    ctx.rotate(-0.5)
    ctx.rectangle(-100, -14, 200, 14)
    common.set_colour(ctx, hexc("#ff3b3b"))
    ctx.fill()
    ctx.rectangle(-100, 0, 200, 14)
    common.set_colour(ctx, hexc("#22b8ff"))
    ctx.fill()
    ctx.restore()
    uikit.hoop(ctx, 70, 44, 30)
    uikit.ball(ctx, 52, 82, 27, angle=0.5, outline_w=5)
    # Motion marks behind the ball.
    for dx, dy in ((-30, 4), (-24, 20)):
        common.stroke_line(ctx, [(52 + dx, 82 + dy), (52 + dx - 16, 82 + dy + 10)], (1, 1, 1, 0.8), 5)
    ctx.restore()


# Sizes of the desktop icon in the hicolor theme (drawn at each size, not scaled).
DESKTOP_SIZES = (16, 24, 32, 48, 64, 128, 256)
PACKAGING_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging")


def write_desktop_icons(packaging_dir=PACKAGING_DIR):
    """The installed menu icon: packaging/icons/<size>/courtclash.png."""
    for size in DESKTOP_SIZES:
        tex = uikit.one("DesktopIcon", size, size, draw_icon)
        common.write_png(tex.surface, os.path.join(packaging_dir, "icons", str(size), "courtclash.png"))


def generate(out_dir):
    tex = uikit.one("IconBadge", SIZE, SIZE, draw_icon)
    # The window icon file itself.
    icon_path = os.path.join(os.path.dirname(os.path.abspath(out_dir)), "Icon.png")
    common.write_png(tex.surface, icon_path)
    write_desktop_icons()
    return [tex]


if __name__ == "__main__":
    write_desktop_icons()
