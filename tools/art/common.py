"""Shared pieces of the Courtclash art generators.

Sections:
  [environment]  importing cairo and numpy (stops with one line when missing)
  [palette]      colours: outline, players, characters, level themes
  [colour]       colour arithmetic
  [paths]        shape paths (ellipse, rounded box, capsule limb, star, blob)
  [drawing]      flat fill + soft shading + dark outline, glows, text
  [texture]      Texture: one sprite sheet, its grid, clips and particle clips
  [png]          deterministic PNG writer

Everything here is deterministic: randomness comes from `rng(name)`, which
is seeded from the name, and PNGs are written with fixed zlib settings and no
time or software chunks, so the same code always writes the same bytes.
"""

import hashlib
import math
import os
import random
import struct
import sys
import zlib

# --------------------------------------------------------------------------
# [environment]

# tools/art/build.sh installs the Debian packages (through tools/deps.sh) and
# runs Debian's /usr/bin/python3, the interpreter that sees python3-cairo.
# Importing this module installs nothing: without cairo or numpy it stops
# with one line that says so.
try:
    import cairo
    import numpy as np
except ImportError as error:
    sys.exit("art: %s cannot import %s; run tools/art/build.sh, which installs python3-cairo "
             "and python3-numpy and runs /usr/bin/python3" % (sys.executable, error.name))

# Texels per world unit: the visible world is about 32 units across a
# 1920-pixel-wide screen, so one texel lands on about one screen pixel.
PX_PER_UNIT = 60

FONT = "DejaVu Sans"

# --------------------------------------------------------------------------
# [palette]


def hexc(code, alpha=1.0):
    """'#rrggbb' -> (r, g, b, a) floats."""
    code = code.lstrip("#")
    return (int(code[0:2], 16) / 255.0, int(code[2:4], 16) / 255.0, int(code[4:6], 16) / 255.0, alpha)


OUTLINE = hexc("#1b1424")
WHITE = hexc("#ffffff")
SHADOW = hexc("#1b1424", 0.35)

# Player 1 is red, player 2 cyan-blue: gloves, name tags and score text agree.
PLAYER = {
    1: {"main": hexc("#ff3b3b"), "light": hexc("#ff8a7a"), "dark": hexc("#a3122a")},
    2: {"main": hexc("#22b8ff"), "light": hexc("#8fe3ff"), "dark": hexc("#0b5fa8")},
}

# Saturated palette per level theme; backgrounds go from sky (top) to deep (bottom).
THEMES = {
    "abyss": {
        "sky": hexc("#05233f"), "deep": hexc("#010914"), "mid": hexc("#0b4f6c"),
        "rock": hexc("#16324f"), "rock_light": hexc("#2a6f8f"), "accent": hexc("#3ff5d6"),
        "glow": hexc("#8afff0"), "accent2": hexc("#ff5fd2"),
    },
    "icy": {
        "sky": hexc("#bfe6ff"), "deep": hexc("#6fa8dc"), "mid": hexc("#e8f6ff"),
        "rock": hexc("#7d9bbf"), "rock_light": hexc("#ffffff"), "accent": hexc("#66d9ff"),
        "glow": hexc("#ffffff"), "accent2": hexc("#b49bff"),
    },
    "volcano": {
        "sky": hexc("#3a0a0a"), "deep": hexc("#0d0505"), "mid": hexc("#7a1a0a"),
        "rock": hexc("#1d1718"), "rock_light": hexc("#3c3033"), "accent": hexc("#ff5a1f"),
        "glow": hexc("#ffc23d"), "accent2": hexc("#ff2a00"),
    },
    "wind": {
        "sky": hexc("#4fc3ff"), "deep": hexc("#b8ecff"), "mid": hexc("#e9fbff"),
        "rock": hexc("#4f9a3a"), "rock_light": hexc("#8fdc5a"), "accent": hexc("#ffffff"),
        "glow": hexc("#fff6b0"), "accent2": hexc("#2e7d32"),
    },
}

BALL = {"main": hexc("#ff8a1f"), "light": hexc("#ffc070"), "dark": hexc("#b04a00"), "seam": hexc("#3a1a10")}

# --------------------------------------------------------------------------
# [colour]


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def lighten(c, t):
    return mix(c, (1.0, 1.0, 1.0, c[3]), t)


def darken(c, t):
    return mix(c, (0.0, 0.0, 0.0, c[3]), t)


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


def rng(name):
    """A random generator seeded from a name, so each picture has its own
    stable randomness that does not shift when another picture changes."""
    seed = int.from_bytes(hashlib.sha256(name.encode("utf-8")).digest()[:8], "little")
    return random.Random(seed)


# --------------------------------------------------------------------------
# [paths]  Each function only builds the path; callers fill or stroke it.


def ellipse_path(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(max(rx, 1e-3), max(ry, 1e-3))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def circle_path(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)


def round_rect_path(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def capsule_path(ctx, x0, y0, x1, y1, r0, r1=None):
    """A tapered limb from (x0, y0) with radius r0 to (x1, y1) with radius r1."""
    if r1 is None:
        r1 = r0
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    ang = math.atan2(dy, dx)
    ctx.new_sub_path()
    if length < 1e-6:
        ctx.arc(x0, y0, max(r0, r1), 0, 2 * math.pi)
        return
    # Tangent angle offset for circles of different radii.
    off = math.asin(max(-1.0, min(1.0, (r0 - r1) / length)))
    ctx.arc(x1, y1, r1, ang - math.pi / 2 - off, ang + math.pi / 2 + off)
    ctx.arc(x0, y0, r0, ang + math.pi / 2 + off, ang + 3 * math.pi / 2 - off)
    ctx.close_path()


def poly_path(ctx, pts, close=True):
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth_path(ctx, pts, close=True, tension=0.5):
    """Catmull-Rom curve through the points (closed by default)."""
    n = len(pts)
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    count = n if close else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        ctx.close_path()


def star_path(ctx, cx, cy, r_out, r_in, points=5, angle=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = angle + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    poly_path(ctx, pts)


def blob_points(cx, cy, r, count, wobble, rand):
    pts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        rr = r * (1 + rand.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


# --------------------------------------------------------------------------
# [drawing]


def set_colour(ctx, c):
    ctx.set_source_rgba(*c)


def shaded(ctx, path, fill, outline=OUTLINE, width=3.0, shade=0.28, light=0.22, light_dir=(-0.6, -0.8)):
    """The house style: a dark outline around a flat fill, with a soft shade
    toward the lower right and a highlight toward the upper left inside the
    shape. `path(ctx)` builds the shape's path; several sub-paths are drawn
    as one shape (their union), so limbs made of pieces get one outline."""
    ctx.new_path()
    path(ctx)
    if outline is not None and width > 0:
        # Stroke twice the width first, then fill over its inner half: the
        # outline stays outside the fill and inner seams disappear.
        set_colour(ctx, outline)
        ctx.set_line_width(width * 2)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke_preserve()
    x0, y0, x1, y1 = ctx.fill_extents()
    set_colour(ctx, fill)
    ctx.fill_preserve()
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    size = max(x1 - x0, y1 - y0, 1.0)
    if shade > 0 or light > 0:
        ctx.save()
        ctx.clip()
        lx, ly = light_dir
        grad = cairo.LinearGradient(cx + lx * size * 0.55, cy + ly * size * 0.55,
                                    cx - lx * size * 0.55, cy - ly * size * 0.55)
        grad.add_color_stop_rgba(0.0, 1, 1, 1, light)
        grad.add_color_stop_rgba(0.45, 1, 1, 1, 0.0)
        grad.add_color_stop_rgba(0.6, 0, 0, 0.08, 0.0)
        grad.add_color_stop_rgba(1.0, 0.02, 0.0, 0.08, shade)
        ctx.set_source(grad)
        ctx.paint()
        ctx.restore()
    ctx.new_path()


def flat(ctx, path, fill, outline=OUTLINE, width=3.0):
    shaded(ctx, path, fill, outline, width, shade=0, light=0)


def stroke_line(ctx, pts, colour, width, cap=cairo.LINE_CAP_ROUND):
    ctx.new_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    set_colour(ctx, colour)
    ctx.set_line_width(width)
    ctx.set_line_cap(cap)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def glow(ctx, cx, cy, r, colour, strength=1.0):
    """A soft radial glow (additive-looking on dark backgrounds)."""
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0.0, colour[0], colour[1], colour[2], 0.85 * strength)
    g.add_color_stop_rgba(0.35, colour[0], colour[1], colour[2], 0.35 * strength)
    g.add_color_stop_rgba(1.0, colour[0], colour[1], colour[2], 0.0)
    ctx.set_source(g)
    ctx.new_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.fill()


def highlight_spot(ctx, cx, cy, rx, ry, alpha=0.55):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.1), max(ry, 0.1))
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 1, 1, 1, alpha)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def text_path(ctx, text, x, y, size, bold=True, align="center", font=FONT, italic=False):
    """Builds the path of `text` with its baseline centre (or left/right end) at (x, y)."""
    ctx.select_font_face(font, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(text)
    if align == "center":
        tx = x - (ext.x_bearing + ext.width / 2)
    elif align == "right":
        tx = x - (ext.x_bearing + ext.width)
    else:
        tx = x - ext.x_bearing
    ctx.new_path()
    ctx.move_to(tx, y)
    ctx.text_path(text)
    return ext


def outlined_text(ctx, text, x, y, size, fill=WHITE, outline=OUTLINE, width=None, bold=True,
                  align="center", font=FONT, italic=False, shade=0.0):
    """Text with a thick dark outline behind the fill, readable on any background."""
    if width is None:
        width = max(2.0, size * 0.16)
    text_path(ctx, text, x, y, size, bold, align, font, italic)
    if outline is not None:
        set_colour(ctx, outline)
        ctx.set_line_width(width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    set_colour(ctx, fill)
    if shade > 0:
        ctx.fill_preserve()
        x0, y0, x1, y1 = ctx.fill_extents()
        g = cairo.LinearGradient(0, y0, 0, y1)
        g.add_color_stop_rgba(0, 1, 1, 1, 0.35 * shade / 0.3)
        g.add_color_stop_rgba(0.5, 1, 1, 1, 0)
        g.add_color_stop_rgba(0.55, 0, 0, 0, 0)
        g.add_color_stop_rgba(1, 0, 0, 0, shade)
        ctx.set_source(g)
    ctx.fill()


def soft_shadow(ctx, cx, cy, rx, ry, alpha=0.3):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.1), max(ry, 0.1))
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 0.05, 0.02, 0.1, alpha)
    g.add_color_stop_rgba(1, 0.05, 0.02, 0.1, 0)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def vertical_gradient(ctx, x, y, w, h, stops):
    """Fills a rectangle with a top-to-bottom gradient; stops = [(t, colour), ...]."""
    g = cairo.LinearGradient(0, y, 0, y + h)
    for t, c in stops:
        g.add_color_stop_rgba(t, *c)
    ctx.set_source(g)
    ctx.rectangle(x, y, w, h)
    ctx.fill()


# --------------------------------------------------------------------------
# [texture]


class Texture:
    """One sprite sheet: `cols` x `rows` frames of `frame_w` x `frame_h` pixels.

    Frames are numbered row by row from the top-left, starting at 0; clips
    are inclusive frame ranges in that numbering, kept in the order added.
    `particle_clips` (only on the "particles" atlas) maps a clip name to a list
    of pixel rectangles (left, top, right, bottom) on this sheet.
    `preview` asks the preview step for an animated GIF of the listed clips
    (None for no GIF); `preview_fps` is its playback speed.
    `padded` promises that no frame has visible texels on its border, so
    texture filtering never bleeds a neighbouring frame in; the build checks it.
    """

    def __init__(self, name, cols, rows, frame_w, frame_h, preview=None, preview_fps=10, note="", padded=False):
        if cols < 1 or rows < 1:
            raise ValueError("%s: grid must be at least 1x1" % name)
        w, h = cols * frame_w, rows * frame_h
        if w > 4096 or h > 4096:
            raise ValueError("%s: %dx%d is larger than 4096 on a side" % (name, w, h))
        self.name = name
        self.cols, self.rows = cols, rows
        self.frame_w, self.frame_h = frame_w, frame_h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.clips = []
        self.particle_clips = []
        self.preview = preview
        self.preview_fps = preview_fps
        self.note = note
        self.padded = padded

    @property
    def width(self):
        return self.cols * self.frame_w

    @property
    def height(self):
        return self.rows * self.frame_h

    @property
    def frame_count(self):
        return self.cols * self.rows

    def cell_origin(self, index):
        if not 0 <= index < self.frame_count:
            raise IndexError("%s: frame %d outside %dx%d grid" % (self.name, index, self.cols, self.rows))
        return (index % self.cols) * self.frame_w, (index // self.cols) * self.frame_h

    def draw(self, index, painter, *args, **kwargs):
        """Calls painter(ctx, frame_w, frame_h, *args) with the origin at the
        frame's top-left and drawing clipped to the frame."""
        x, y = self.cell_origin(index)
        ctx = cairo.Context(self.surface)
        ctx.rectangle(x, y, self.frame_w, self.frame_h)
        ctx.clip()
        ctx.translate(x, y)
        painter(ctx, self.frame_w, self.frame_h, *args, **kwargs)
        del ctx

    def context(self):
        """A context over the whole sheet, for single-picture textures."""
        return cairo.Context(self.surface)

    def add_clip(self, name, first, last):
        if not (0 <= first <= last < self.frame_count):
            raise ValueError("%s: clip %s %d..%d outside the grid" % (self.name, name, first, last))
        if any(c[0] == name for c in self.clips):
            raise ValueError("%s: clip %s added twice" % (self.name, name))
        self.clips.append((name, first, last))

    def clip_frames(self, name):
        for clip, first, last in self.clips:
            if clip == name:
                return list(range(first, last + 1))
        raise KeyError(name)

    def add_particle_clip(self, name, rects):
        if any(c[0] == name for c in self.particle_clips):
            raise ValueError("%s: particle clip %s added twice" % (self.name, name))
        self.particle_clips.append((name, list(rects)))

    def frames_touching_border(self, threshold=24):
        """Frames with a texel more opaque than `threshold` (0..255) on their border."""
        alpha = surface_rgba(self.surface)[..., 3]
        touching = []
        for index in range(self.frame_count):
            x, y = self.cell_origin(index)
            cell = alpha[y:y + self.frame_h, x:x + self.frame_w]
            border = max(cell[0].max(), cell[-1].max(), cell[:, 0].max(), cell[:, -1].max())
            if border > threshold:
                touching.append(index)
        return touching

    def frame_rect(self, index):
        x, y = self.cell_origin(index)
        return (x, y, x + self.frame_w, y + self.frame_h)


def new_texture(name, cols, rows, frame_w, frame_h, **kwargs):
    return Texture(name, cols, rows, frame_w, frame_h, **kwargs)


def single(name, w, h, painter, **kwargs):
    """A one-frame texture drawn by painter(ctx, w, h)."""
    tex = Texture(name, 1, 1, w, h, **kwargs)
    tex.draw(0, painter)
    return tex


# --------------------------------------------------------------------------
# [png]


def surface_rgba(surface):
    """cairo's premultiplied BGRA -> straight RGBA uint8 array (h, w, 4)."""
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    buf = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4].reshape(h, w, 4)
    b, g, r, a = (buf[..., i].astype(np.uint32) for i in range(4))
    out = np.zeros((h, w, 4), dtype=np.uint8)
    nz = a > 0
    for dst, src in ((0, r), (1, g), (2, b)):
        chan = np.zeros((h, w), dtype=np.uint32)
        chan[nz] = (src[nz] * 255 + a[nz] // 2) // a[nz]
        out[..., dst] = np.minimum(chan, 255).astype(np.uint8)
    out[..., 3] = a.astype(np.uint8)
    if surface.get_format() == cairo.FORMAT_RGB24:
        out[..., 3] = 255
    # Fully transparent texels keep black colour so they compress to nothing.
    return out


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def _filter_rows(img, ftype, bpp):
    """PNG filter `ftype` over every row of an (h, w*bpp) uint8 array."""
    h, n = img.shape
    cur = img.astype(np.int16)
    left = np.zeros_like(cur)
    left[:, bpp:] = cur[:, :-bpp]
    up = np.zeros_like(cur)
    up[1:] = cur[:-1]
    if ftype == 0:
        res = cur
    elif ftype == 1:
        res = cur - left
    elif ftype == 2:
        res = cur - up
    elif ftype == 3:
        res = cur - ((left + up) >> 1)
    else:
        ul = np.zeros_like(cur)
        ul[1:, bpp:] = cur[:-1, :-bpp]
        p = left + up - ul
        pa, pb, pc = np.abs(p - left), np.abs(p - up), np.abs(p - ul)
        pred = np.where((pa <= pb) & (pa <= pc), left, np.where(pb <= pc, up, ul))
        res = cur - pred
    out = np.empty((h, n + 1), dtype=np.uint8)
    out[:, 0] = ftype
    out[:, 1:] = (res & 0xFF).astype(np.uint8)
    return out


def encode_png(rgba):
    """Deterministic PNG bytes for an (h, w, 4) uint8 array: a palette image
    when the picture has at most 256 distinct colours, else 8-bit RGBA; the
    smallest of the five whole-image filters; zlib level 9; no metadata."""
    h, w, _ = rgba.shape
    flat_px = rgba.reshape(-1, 4)
    packed = (flat_px[:, 0].astype(np.uint32) << 24) | (flat_px[:, 1].astype(np.uint32) << 16) | \
             (flat_px[:, 2].astype(np.uint32) << 8) | flat_px[:, 3].astype(np.uint32)
    colours, inverse = np.unique(packed, return_inverse=True)
    chunks = []
    if len(colours) <= 256:
        # Opaque colours last so the tRNS chunk stays short.
        order = np.argsort((colours & 0xFF) == 255, kind="stable")
        remap = np.empty(len(colours), dtype=np.uint8)
        remap[order] = np.arange(len(colours), dtype=np.uint8)
        pal = colours[order]
        idx = remap[inverse].reshape(h, w)
        plte = b"".join(struct.pack("BBB", (c >> 24) & 255, (c >> 16) & 255, (c >> 8) & 255) for c in pal)
        alphas = [int(c & 255) for c in pal]
        while alphas and alphas[-1] == 255:
            alphas.pop()
        ihdr = struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)
        chunks.append(_chunk(b"PLTE", plte))
        if alphas:
            chunks.append(_chunk(b"tRNS", bytes(alphas)))
        rows, bpp, filters = idx, 1, (0,)
    else:
        ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
        rows, bpp, filters = rgba.reshape(h, w * 4), 4, (0, 1, 2, 3, 4)
    best = None
    for f in filters:
        data = zlib.compress(_filter_rows(rows, f, bpp).tobytes(), 9)
        if best is None or len(data) < len(best):
            best = data
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr) + b"".join(chunks) + _chunk(b"IDAT", best) + _chunk(b"IEND", b"")


def write_png(surface, path):
    data = encode_png(surface_rgba(surface))
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as fh:
        fh.write(data)
    return len(data)
