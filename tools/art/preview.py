"""Review pictures: the contact sheet of every texture and animated GIFs.

contact_sheet(textures, path): one card per texture, sorted by name, with
its picture on a checkerboard, its name, grid, size and clips.
gifs(textures, docs_dir): for every texture whose `preview` lists clips,
`<docs_dir>/<name>.gif` plays those clips side by side (ImageMagick).
lineup(textures, path): the characters at game scale on each level palette.
"""

import math
import os
import shutil
import subprocess
import tempfile

import cairo

import common
from common import OUTLINE, hexc

CARD_W, CARD_H = 420, 380
THUMB_W, THUMB_H = 396, 250
SHEET_COLS = 5
PAD = 12
BG = hexc("#20202c")
CARD = hexc("#2d2d3d")
TEXT = hexc("#f2f2f7")
DIM = hexc("#a7a7bd")
GIF_BG = hexc("#2f3a55")


def _checker(ctx, x, y, w, h, size=8):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.36, 0.36, 0.42)
    ctx.paint()
    ctx.set_source_rgb(0.44, 0.44, 0.50)
    for j in range(int(h // size) + 1):
        for i in range(int(w // size) + 1):
            if (i + j) % 2 == 0:
                ctx.rectangle(x + i * size, y + j * size, size, size)
    ctx.fill()
    ctx.restore()


def _wrap(ctx, text, width):
    words, lines, cur = text.split(" "), [], ""
    for word in words:
        trial = word if not cur else cur + " " + word
        if ctx.text_extents(trial).x_advance > width and cur:
            lines.append(cur)
            cur = word
        else:
            cur = trial
    if cur:
        lines.append(cur)
    return lines


def _card(ctx, tex, x, y):
    common.round_rect_path(ctx, x, y, CARD_W - PAD, CARD_H - PAD, 10)
    ctx.set_source_rgba(*CARD)
    ctx.fill()
    tx, ty = x + (CARD_W - PAD - THUMB_W) / 2, y + 8
    scale = min(THUMB_W / tex.width, THUMB_H / tex.height, 2.0)
    w, h = tex.width * scale, tex.height * scale
    ox, oy = tx + (THUMB_W - w) / 2, ty + (THUMB_H - h) / 2
    _checker(ctx, ox, oy, w, h)
    ctx.save()
    ctx.translate(ox, oy)
    ctx.scale(scale, scale)
    ctx.set_source_surface(tex.surface, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.paint()
    ctx.restore()
    # Grid lines show how the sheet divides into frames.
    if tex.cols * tex.rows > 1:
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.set_line_width(1)
        for i in range(1, tex.cols):
            ctx.move_to(ox + i * w / tex.cols + 0.5, oy)
            ctx.line_to(ox + i * w / tex.cols + 0.5, oy + h)
        for j in range(1, tex.rows):
            ctx.move_to(ox, oy + j * h / tex.rows + 0.5)
            ctx.line_to(ox + w, oy + j * h / tex.rows + 0.5)
        ctx.stroke()
    ctx.select_font_face(common.FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(17)
    ctx.set_source_rgba(*TEXT)
    ctx.move_to(x + 10, y + THUMB_H + 32)
    ctx.show_text(tex.name)
    ctx.select_font_face(common.FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(12)
    ctx.set_source_rgba(*DIM)
    ctx.move_to(x + 10, y + THUMB_H + 50)
    ctx.show_text("grid %d x %d   %d x %d px   frame %d x %d" % (tex.cols, tex.rows, tex.width, tex.height,
                                                             tex.frame_w, tex.frame_h))
    if tex.particle_clips:
        clips = ", ".join("%s %d" % (n, len(r)) for n, r in tex.particle_clips)
    else:
        clips = ", ".join("%s %d-%d" % c for c in tex.clips) or "no clips"
    lines = _wrap(ctx, clips, CARD_W - PAD - 20)
    ctx.set_source_rgba(*TEXT)
    for i, line in enumerate(lines[:4]):
        ctx.move_to(x + 10, y + THUMB_H + 68 + i * 15)
        ctx.show_text(line)


def contact_sheet(textures, path):
    items = sorted(textures, key=lambda t: t.name)
    rows = max(1, math.ceil(len(items) / SHEET_COLS))
    header = 70
    width = SHEET_COLS * CARD_W + PAD
    height = header + rows * CARD_H + PAD
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_source_rgba(*BG)
    ctx.paint()
    common.outlined_text(ctx, "Courtclash textures (%d)" % len(items), PAD + 4, 48, 34,
                         fill=hexc("#ffcf3d"), outline=OUTLINE, align="left")
    for i, tex in enumerate(items):
        _card(ctx, tex, PAD + (i % SHEET_COLS) * CARD_W, header + (i // SHEET_COLS) * CARD_H)
    size = common.write_png(surface, path)
    print("art: contact sheet %dx%d, %.2f MB" % (width, height, size / 1e6))


def _lcm(a, b):
    return a * b // math.gcd(a, b)


def gifs(textures, docs_dir):
    convert = shutil.which("convert")
    wanted = [t for t in textures if t.preview]
    if not wanted:
        return
    if convert is None:
        print("art: ImageMagick convert is missing; no GIF previews (tools/art/build.sh installs imagemagick)")
        return
    for tex in wanted:
        clips = [(name, tex.clip_frames(name)) for name in tex.preview]
        length = 1
        for _, frames in clips:
            length = _lcm(length, len(frames))
        length = min(length, 120)
        label_h = 24
        cell_w, cell_h = tex.frame_w + 16, tex.frame_h + label_h + 8
        width, height = cell_w * len(clips), cell_h
        with tempfile.TemporaryDirectory() as tmp:
            names = []
            for step in range(length):
                surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
                ctx = cairo.Context(surface)
                # A flat backdrop keeps the GIF palette small and its frames cheap to diff.
                ctx.set_source_rgba(*GIF_BG)
                ctx.paint()
                for i, (name, frames) in enumerate(clips):
                    fx, fy = tex.cell_origin(frames[step % len(frames)])
                    ctx.save()
                    ctx.translate(i * cell_w + 8 - fx, 4 - fy)
                    ctx.rectangle(fx, fy, tex.frame_w, tex.frame_h)
                    ctx.clip()
                    ctx.set_source_surface(tex.surface, 0, 0)
                    ctx.paint()
                    ctx.restore()
                    common.outlined_text(ctx, name, i * cell_w + cell_w / 2, height - 10, 14,
                                         fill=hexc("#ffffff"), width=3)
                frame_path = os.path.join(tmp, "f%03d.png" % step)
                surface.write_to_png(frame_path)
                names.append(frame_path)
            out = os.path.join(docs_dir, tex.name + ".gif")
            delay = max(2, round(100 / tex.preview_fps))
            subprocess.run([convert, "-delay", str(delay), "-loop", "0"] + names +
                           ["-dither", "None", "-layers", "Optimize", out], check=True)
    print("art: %d GIF previews" % len(wanted))


LINEUP = ["AuntieAni", "GrannyAni", "MolemanAni", "FishermanAni", "ScarletAni", "DischargeAni",
          "AlpacaAni", "OPManAni", "RandomAni"]


def lineup(textures, path):
    """Frame 0 of each character's idle clip at one texel per pixel, on a
    backdrop of each level theme, with the two name tags under the first two."""
    by_name = {t.name: t for t in textures}
    chars = [by_name[n] for n in LINEUP if n in by_name]
    if not chars:
        return
    step, band = 140, 210
    width = step * len(chars) + 20
    themes = list(common.THEMES.items())
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, band * len(themes))
    ctx = cairo.Context(surface)
    tags = [by_name.get("PlayerTag1"), by_name.get("PlayerTag2")]
    for row, (theme, pal) in enumerate(themes):
        y0 = row * band
        common.vertical_gradient(ctx, 0, y0, width, band, [(0, pal["sky"]), (1, pal["deep"])])
        ground = y0 + 160
        common.vertical_gradient(ctx, 0, ground, width, band - 160, [(0, pal["rock_light"]), (0.25, pal["rock"]), (1, pal["rock"])])
        common.outlined_text(ctx, theme, 12, y0 + 26, 18, fill=common.WHITE, align="left", width=4)
        for k, tex in enumerate(chars):
            x = 10 + k * step + (step - tex.frame_w) / 2
            ctx.save()
            ctx.rectangle(x, ground - tex.frame_h + 4, tex.frame_w, tex.frame_h)
            ctx.clip()
            ctx.set_source_surface(tex.surface, x, ground - tex.frame_h + 4)
            ctx.paint()
            ctx.restore()
            tag = tags[k] if k < 2 else None
            if tag is not None:
                # Frame 3 of a tag is the "skill ready" picture.
                fx, fy = tag.cell_origin(3)
                tx, ty = 10 + k * step + (step - tag.frame_w) / 2, ground + 8
                ctx.save()
                ctx.rectangle(tx, ty, tag.frame_w, tag.frame_h)
                ctx.clip()
                ctx.set_source_surface(tag.surface, tx - fx, ty - fy)
                ctx.paint()
                ctx.restore()
    size = common.write_png(surface, path)
    print("art: lineup %dx%d, %.2f MB" % (width, band * len(themes), size / 1e6))
