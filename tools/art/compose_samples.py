#!/usr/bin/env python3
"""Composes sample screens from the shipped textures, for review:

  docs/art/sample-menu.png    the main menu over a wallpaper
  docs/art/sample-level.png   a level: background, ground, walls, platforms,
                              the hoop, the ball and both players
  docs/art/sample-select.png  the character select screen
  docs/art/sample-pause.png   a paused match with the how-to-play panel

It reads `Assets/Textures/*.png` and `TextureInfo.txt` (sheet grids and
clips), places sprites the way the game does (60 texels per world unit,
the camera's view 32.2 x 18.2 units) and renders at 1280 x 720.
Usage: compose_samples.py [--textures DIR] [--docs DIR]
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import common  # noqa: E402
import cairo  # noqa: E402

import gen_levels  # noqa: E402

REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT_W, OUT_H = 1280, 720
VIEW_W, VIEW_H = 32.2, 18.2


class Library:
    def __init__(self, folder):
        self.folder = folder
        self.grids, self.clips, self._images = {}, {}, {}
        current = None
        words = open(os.path.join(folder, "TextureInfo.txt")).read().split()
        i = 0
        while i < len(words):
            if words[i] == "Texturename":
                current = words[i + 1][:-4]
                self.grids[current] = (int(words[i + 2]), int(words[i + 3]))
                self.clips[current] = {}
                i += 4
            elif words[i] == "Animations":
                i += 1
            else:
                self.clips[current][words[i]] = (int(words[i + 1]), int(words[i + 2]))
                i += 3

    def has(self, name):
        return name in self.grids and os.path.exists(os.path.join(self.folder, name + ".png"))

    def image(self, name):
        if name not in self._images:
            self._images[name] = cairo.ImageSurface.create_from_png(os.path.join(self.folder, name + ".png"))
        return self._images[name]

    def frame(self, name, clip=None, offset=0):
        """(surface, source rect) of a frame: the clip's first frame + offset."""
        surface = self.image(name)
        cols, rows = self.grids[name]
        fw, fh = surface.get_width() // cols, surface.get_height() // rows
        index = offset
        if clip and clip in self.clips.get(name, {}):
            first, last = self.clips[name][clip]
            index = first + offset % (last - first + 1)
        return surface, ((index % cols) * fw, (index // cols) * fh, fw, fh)


def world_to_px(x, y):
    return OUT_W / 2 + x * OUT_W / VIEW_W, OUT_H / 2 - y * OUT_H / VIEW_H


def sprite(ctx, lib, name, x, y, sx, sy, clip=None, offset=0, flip=False, alpha=1.0):
    """Draws a sprite as the game does: a unit quad centred at (x, y) scaled
    by (sx, sy) world units."""
    if not lib.has(name):
        return
    surface, (fx, fy, fw, fh) = lib.frame(name, clip, offset)
    cx, cy = world_to_px(x, y)
    w, h = sx * OUT_W / VIEW_W, sy * OUT_H / VIEW_H
    ctx.save()
    ctx.translate(cx - w / 2, cy - h / 2)
    if flip:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    ctx.scale(w / fw, h / fh)
    ctx.rectangle(0, 0, fw, fh)
    ctx.clip()
    ctx.set_source_surface(surface, -fx, -fy)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def ui(ctx, lib, name, x, y, sx, sy, clip=None, offset=0, alpha=1.0):
    """A UI picture at UIPosition (x, y) in [-1, 1] (y up) with a UIScale:
    fractions of the view's half height, x also times the aspect."""
    px, py = OUT_W / 2 * (1 + x), OUT_H / 2 * (1 - y)
    w, h = sx * OUT_H / 2 * (OUT_W / OUT_H), sy * OUT_H / 2
    surface, (fx, fy, fw, fh) = lib.frame(name, clip, offset)
    ctx.save()
    ctx.translate(px - w / 2, py - h / 2)
    ctx.scale(w / fw, h / fh)
    ctx.rectangle(0, 0, fw, fh)
    ctx.clip()
    ctx.set_source_surface(surface, -fx, -fy)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def ui_native(ctx, lib, name, x, y, height, clip=None, offset=0, alpha=1.0):
    """A UI picture at (x, y) with its height a fraction of the view's half
    height and its own aspect kept."""
    surface, (_, _, fw, fh) = lib.frame(name, clip, offset)
    aspect = OUT_W / OUT_H
    ui(ctx, lib, name, x, y, height * fw / fh / aspect, height, clip, offset, alpha)


def level(ctx, lib, theme="volcano", layout="Level_Volcano1"):
    sfx = gen_levels.SUFFIX[theme]
    sprite(ctx, lib, "Bg" + sfx, 0, 0, VIEW_W, VIEW_H)
    for side in (-1, 1):
        sprite(ctx, lib, "Wall" + sfx, side * 15.4, 0, 1.6, 19.2)
    sprite(ctx, lib, "Ground" + sfx, 0, -8, 32.8, 2.1)
    for cx, cy, width in gen_levels.LAYOUTS[layout]:
        name = ("Platform" if width > 5 else "PlatformShort") + sfx
        sprite(ctx, lib, name, cx, cy, width, 1.2)
    top = max(p[1] for p in gen_levels.LAYOUTS[layout])
    hoop = next((n for n in ("Hoop", "HoopAni") if lib.has(n)), None)
    if hoop:
        sprite(ctx, lib, hoop, 0, min(top + 3.2, 6.6), 2.7, 2.7, clip="idle")
    # Players stand on the ground (its top at y = -6.95) and the left ledge.
    sprite(ctx, lib, "AuntieAni", -9, -4.0 + 0.6 + 1.05, 2.1, 2.1, clip="walk", offset=2)
    sprite(ctx, lib, "GrannyAni", 6, -6.95 + 1.05, 2.1, 2.1, clip="idle", flip=True)
    if lib.has("Ball"):
        sprite(ctx, lib, "Ball", 2.5, 0.5, 0.9, 0.9)


def sample_menu(lib, path):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, OUT_W, OUT_H)
    ctx = cairo.Context(surface)
    sprite(ctx, lib, "abyss", 0, 0, VIEW_W, VIEW_H)
    ui_native(ctx, lib, "Logo", -0.45, 0.4, 0.85)
    ui_native(ctx, lib, "MenuPanel", 0.45, -0.05, 1.75)
    labels = ["ButtonPlay", "ButtonHowToPlay", "ButtonOptions", "ButtonCredits", "ButtonQuit"]
    for i, name in enumerate(labels):
        ui_native(ctx, lib, name, 0.45, 0.58 - i * 0.3, 0.24)
    ui_native(ctx, lib, "MenuIndicator", 0.45 - 0.2 - 0.065 - 0.02, 0.58, 0.2, clip="idle", offset=2)
    common.write_png(surface, path)


def sample_level(lib, path):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, OUT_W, OUT_H)
    ctx = cairo.Context(surface)
    level(ctx, lib)
    common.write_png(surface, path)


def sample_select(lib, path):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, OUT_W, OUT_H)
    ctx = cairo.Context(surface)
    backdrop = lib.image("SelectBackdrop")
    ctx.save()
    ctx.scale(OUT_W / backdrop.get_width(), OUT_H * 2 / backdrop.get_height())
    ctx.set_source_surface(backdrop, 0, 0)
    ctx.paint()
    ctx.restore()
    ui_native(ctx, lib, "PortraitsP1", -0.6, 0.3, 1.0, clip="Move", offset=0)
    ui_native(ctx, lib, "PortraitsP2", 0.6, 0.3, 1.0, clip="Move", offset=3)
    ui_native(ctx, lib, "SelectArrow", -0.9, 0.3, 0.2, clip="P1Left")
    ui_native(ctx, lib, "SelectArrow", -0.29, 0.3, 0.2, clip="P1Right", offset=2)
    ui_native(ctx, lib, "SelectArrow", 0.29, 0.3, 0.2, clip="P2Left")
    ui_native(ctx, lib, "SelectArrow", 0.9, 0.3, 0.2, clip="P2Right")
    sprite(ctx, lib, "AuntieAni", -2.0, 3.0, 3.2, 3.2, clip="idle")
    sprite(ctx, lib, "FishermanAni", 2.0, 3.0, 3.2, 3.2, clip="walk", offset=3, flip=True)
    ui_native(ctx, lib, "SkillsPanel", -0.7, -0.5, 0.3, clip="Auntie")
    ui_native(ctx, lib, "StarPanel", -0.26, -0.5, 0.3, clip="Auntie")
    ui_native(ctx, lib, "StarPanel", 0.26, -0.5, 0.3, clip="Fisherman")
    ui_native(ctx, lib, "SkillsPanel", 0.7, -0.5, 0.3, clip="Fisherman")
    ui_native(ctx, lib, "ReadyPrompt", -0.6, -0.84, 0.2, clip="StartKey1")
    ui_native(ctx, lib, "ReadyPrompt", 0.6, -0.84, 0.2, clip="Standby", offset=2)
    common.write_png(surface, path)


def sample_pause(lib, path):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, OUT_W, OUT_H)
    ctx = cairo.Context(surface)
    level(ctx, lib, "icy", "Level_Icy2")
    ctx.set_source_rgba(0.02, 0.03, 0.08, 0.55)
    ctx.paint()
    ui_native(ctx, lib, "HowToPlayPanel", 0, 0, 1.8)
    common.write_png(surface, path)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--textures", default=os.path.join(REPO, "Assets", "Textures"))
    parser.add_argument("--docs", default=os.path.join(REPO, "docs", "art"))
    args = parser.parse_args(argv)
    lib = Library(args.textures)
    os.makedirs(args.docs, exist_ok=True)
    sample_menu(lib, os.path.join(args.docs, "sample-menu.png"))
    sample_level(lib, os.path.join(args.docs, "sample-level.png"))
    sample_select(lib, os.path.join(args.docs, "sample-select.png"))
    sample_pause(lib, os.path.join(args.docs, "sample-pause.png"))
    print("art: sample compositions in %s" % args.docs)


if __name__ == "__main__":
    main()
