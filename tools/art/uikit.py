"""Shared pieces of the front-end art: the display font, panels, buttons,
key caps and gamepad glyphs, and the ball and hoop icons used in pictures.

Sections:
  [font]      the display font (League Spartan, Debian fonts-league-spartan)
  [palette]   front-end colours on top of common's palette
  [text]      outlined display text that fits a width
  [panels]    panels, title bands, buttons
  [glyphs]    key caps, arrows, gamepad buttons, sticks, triggers
  [icons]     ball, hoop, character figure placement

Everything is deterministic; text goes through cairo's font lookup, so the
font package must be installed (check_font stops the build unless the family
resolves to the League Spartan files; tools/art/build.sh installs the package).
"""

import math
import subprocess
import sys

import cairo

import common
from common import OUTLINE, WHITE, hexc

# --------------------------------------------------------------------------
# [font]

FONT_PACKAGE = "fonts-league-spartan"
DISPLAY = "League Spartan Black"      # headings, button labels, key caps
BODY = "League Spartan"               # with bold=True: body lines


def _resolves(family, expect):
    try:
        out = subprocess.run(["fc-match", family], capture_output=True, text=True).stdout
    except OSError:
        return False
    return expect in out


def check_font():
    """Stops the build when the display font is missing: cairo would quietly
    fall back to another font and the pictures would change."""
    if _resolves(DISPLAY, "LeagueSpartan-Black") and _resolves(BODY + ":bold", "LeagueSpartan-Bold"):
        return
    sys.exit("art: the font League Spartan does not resolve; tools/art/build.sh installs " + FONT_PACKAGE)


check_font()


def one(name, w, h, painter, *args, **kwargs):
    """A one-frame texture drawn by painter(ctx, w, h, *args)."""
    tex = common.Texture(name, 1, 1, w, h, **kwargs)
    tex.draw(0, painter, *args)
    return tex


# --------------------------------------------------------------------------
# [palette]

GOLD = hexc("#ffcf3d")
GOLD_DARK = hexc("#e08a00")
CREAM = hexc("#fff4d6")
NAVY = hexc("#1c2747")
NAVY_LIGHT = hexc("#2f3f6e")
INK = hexc("#0f1424")
P1 = common.PLAYER[1]
P2 = common.PLAYER[2]

BUTTON_STYLES = {
    "go": {"main": hexc("#ff8a1f"), "light": hexc("#ffc070"), "dark": hexc("#b04a00")},
    "info": {"main": hexc("#2bb5c8"), "light": hexc("#8fe9f2"), "dark": hexc("#136b87")},
    "stop": {"main": hexc("#e8384f"), "light": hexc("#ff8f9b"), "dark": hexc("#8f1029")},
}

# Gamepad face buttons in their usual colours.
PAD_COLOURS = {"A": hexc("#3fcf4e"), "B": hexc("#ec3b3b"), "X": hexc("#2f8cff"), "Y": hexc("#ffc21c")}

# --------------------------------------------------------------------------
# [text]


def text_width(ctx, text, size, font=DISPLAY, bold=False):
    ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    return ctx.text_extents(text).width


def fit_size(ctx, text, size, max_width, font=DISPLAY, bold=False):
    """The largest size up to `size` at which `text` fits `max_width`."""
    width = text_width(ctx, text, size, font, bold)
    if width > max_width > 0:
        size = size * max_width / width
    return size


def label(ctx, text, x, y, size, fill=WHITE, outline=OUTLINE, width=None, align="center",
          font=DISPLAY, max_width=None, shade=0.25, bold=None):
    """Outlined display text with its baseline at y; shrinks to max_width."""
    if bold is None:
        bold = font != DISPLAY
    if max_width:
        size = fit_size(ctx, text, size, max_width, font, bold)
    if width is None:
        width = max(2.0, size * 0.18)
    common.outlined_text(ctx, text, x, y, size, fill=fill, outline=outline, width=width, bold=bold,
                         align=align, font=font, shade=shade)
    return size


def centred_label(ctx, text, cx, cy, size, **kwargs):
    """Like label, but centred vertically on cy by the capital height."""
    return label(ctx, text, cx, cy + size * 0.36, size, **kwargs)


def body(ctx, text, x, y, size, colour=CREAM, align="left", max_width=None):
    """Plain (non-outlined) body text."""
    if max_width:
        size = fit_size(ctx, text, size, max_width, BODY, True)
    common.text_path(ctx, text, x, y, size, bold=True, align=align, font=BODY)
    common.set_colour(ctx, colour)
    ctx.fill()
    return size


# --------------------------------------------------------------------------
# [panels]


def drop_shadow(ctx, path, offset=(0, 8), alpha=0.35):
    ctx.save()
    ctx.translate(*offset)
    path(ctx)
    ctx.set_source_rgba(0.02, 0.0, 0.06, alpha)
    ctx.fill()
    ctx.restore()


def panel(ctx, x, y, w, h, fill=NAVY, border=GOLD, radius=28, outline_w=6, shadow=True, court=True):
    """A rounded panel: drop shadow, shaded fill, a thin light inner rim and a
    dark outline; the house look for every menu surface."""
    path = lambda c: common.round_rect_path(c, x, y, w, h, radius)
    if shadow:
        drop_shadow(ctx, path, (0, max(4, h * 0.015)))
    common.shaded(ctx, path, fill, outline=OUTLINE, width=outline_w, shade=0.35, light=0.12)
    inset = outline_w * 1.4
    common.round_rect_path(ctx, x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(4, radius - inset))
    common.set_colour(ctx, common.with_alpha(border, 0.85))
    ctx.set_line_width(max(2.0, outline_w * 0.5))
    ctx.stroke()
    if court:
        court_lines(ctx, x + inset, y + inset, w - 2 * inset, h - 2 * inset)


def court_lines(ctx, x, y, w, h, alpha=0.07):
    """Faint court markings (centre circle, keys, three-point arcs) inside a
    panel, so large surfaces are not flat."""
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    common.set_colour(ctx, (1, 1, 1, alpha))
    lw = max(3.0, min(w, h) * 0.012)
    ctx.set_line_width(lw)
    cx, cy = x + w / 2, y + h / 2
    r = min(w, h) * 0.16
    ctx.new_path()
    if w >= h:
        ctx.move_to(cx, y)
        ctx.line_to(cx, y + h)
        ctx.stroke()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.stroke()
        for side in (-1, 1):
            ex = cx + side * w / 2
            ctx.rectangle(ex - (w * 0.16 if side > 0 else 0), cy - h * 0.18, w * 0.16, h * 0.36)
            ctx.stroke()
            ctx.arc(ex, cy, h * 0.42, math.pi / 2 if side > 0 else -math.pi / 2,
                    3 * math.pi / 2 if side > 0 else math.pi / 2)
            ctx.stroke()
    else:
        ctx.move_to(x, cy)
        ctx.line_to(x + w, cy)
        ctx.stroke()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.stroke()
        for side in (-1, 1):
            ey = cy + side * h / 2
            ctx.rectangle(cx - w * 0.18, ey - (h * 0.16 if side > 0 else 0), w * 0.36, h * 0.16)
            ctx.stroke()
            ctx.new_path()
            ctx.arc(cx, ey, w * 0.42, math.pi if side > 0 else 0, 2 * math.pi if side > 0 else math.pi)
            ctx.stroke()
    ctx.restore()


def title_band(ctx, cx, y, w, h, text, fill=GOLD, text_fill=WHITE, size=None):
    """A ribbon across the top of a panel carrying its title."""
    x = cx - w / 2
    notch = h * 0.35

    def ribbon(c):
        common.poly_path(c, [(x - notch, y + h * 0.15), (x + w + notch, y + h * 0.15),
                             (x + w + notch * 0.4, y + h * 0.55), (x + w + notch, y + h * 0.95),
                             (x - notch, y + h * 0.95), (x - notch * 0.4, y + h * 0.55)])

    common.shaded(ctx, ribbon, common.darken(fill, 0.25), width=5)
    body_path = lambda c: common.round_rect_path(c, x, y, w, h, h * 0.22)
    common.shaded(ctx, body_path, fill, width=5, shade=0.3, light=0.3)
    centred_label(ctx, text, cx, y + h / 2, size or h * 0.62, fill=text_fill, max_width=w * 0.86)


def button(ctx, w, h, text, style="go", icon=None):
    """A menu button filling a w x h frame: a chunky pill with a bevel, a
    gloss band and the label in the display font."""
    colours = BUTTON_STYLES[style]
    pad = h * 0.1
    x, y, bw, bh = pad, pad * 0.8, w - 2 * pad, h - 2 * pad
    r = bh * 0.42
    path = lambda c: common.round_rect_path(c, x, y, bw, bh, r)
    drop_shadow(ctx, path, (0, h * 0.05), 0.4)
    # Bevel: the darker lower lip first, the face above it.
    lip = lambda c: common.round_rect_path(c, x, y + bh * 0.08, bw, bh * 0.92, r)
    common.flat(ctx, lip, colours["dark"], width=0)
    face = lambda c: common.round_rect_path(c, x, y, bw, bh * 0.9, r)
    common.shaded(ctx, face, colours["main"], outline=None, shade=0.18, light=0.25)
    # Gloss across the top half.
    ctx.save()
    face(ctx)
    ctx.clip()
    g = cairo.LinearGradient(0, y, 0, y + bh * 0.5)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.45)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.05)
    ctx.set_source(g)
    common.round_rect_path(ctx, x + bh * 0.18, y + bh * 0.08, bw - bh * 0.36, bh * 0.34, bh * 0.17)
    ctx.fill()
    ctx.restore()
    path(ctx)
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(max(4.0, h * 0.05))
    ctx.stroke()
    label(ctx, text, w / 2, y + bh * 0.45 + bh * 0.2, bh * 0.5, fill=WHITE, max_width=bw - bh * 0.9,
          width=bh * 0.11, shade=0.3)


# --------------------------------------------------------------------------
# [glyphs]


def arrow_path(ctx, cx, cy, size, direction):
    """A fat arrow pointing 'left', 'right', 'up' or 'down'."""
    angle = {"right": 0.0, "down": math.pi / 2, "left": math.pi, "up": -math.pi / 2}[direction]
    s = size / 2
    pts = [(-s * 0.9, -s * 0.32), (s * 0.05, -s * 0.32), (s * 0.05, -s * 0.8), (s * 0.95, 0),
           (s * 0.05, s * 0.8), (s * 0.05, s * 0.32), (-s * 0.9, s * 0.32)]
    c, sn = math.cos(angle), math.sin(angle)
    common.poly_path(ctx, [(cx + px * c - py * sn, cy + px * sn + py * c) for px, py in pts])


ARROW_KEYS = {"LEFT": "left", "RIGHT": "right", "UP": "up", "DOWN": "down"}


def keycap(ctx, cx, cy, text, size=48, pressed=False, accent=None, wide=None):
    """A keyboard key seen from the front: a light cap on a darker base; when
    pressed the cap sinks and glows in the accent colour. `text` is the
    legend, or LEFT/RIGHT/UP/DOWN for an arrow."""
    w = wide if wide is not None else size
    h = size
    x, y = cx - w / 2, cy - h / 2
    sink = h * 0.1 if pressed else 0.0
    base = lambda c: common.round_rect_path(c, x, y + h * 0.1, w, h * 0.9, h * 0.18)
    common.flat(ctx, base, hexc("#5b6178"), width=max(2.0, h * 0.06))
    cap_colour = accent if (pressed and accent) else hexc("#f3f1ea")
    cap = lambda c: common.round_rect_path(c, x + h * 0.04, y + sink, w - h * 0.08, h * 0.8, h * 0.16)
    common.shaded(ctx, cap, cap_colour, width=max(2.0, h * 0.05), shade=0.2, light=0.35)
    ink = WHITE if (pressed and accent) else INK
    mid_y = y + sink + h * 0.4
    if text in ARROW_KEYS:
        arrow_path(ctx, cx, mid_y, h * 0.5, ARROW_KEYS[text])
        common.set_colour(ctx, ink)
        ctx.fill()
    else:
        size_t = fit_size(ctx, text, h * 0.46, w - h * 0.3)
        common.text_path(ctx, text, cx, mid_y + size_t * 0.36, size_t, bold=False, font=DISPLAY)
        common.set_colour(ctx, ink)
        ctx.fill()


def pad_button(ctx, cx, cy, letter, r=22, pressed=False):
    """A round gamepad face button in its colour with its letter."""
    colour = PAD_COLOURS.get(letter, hexc("#9aa0b5"))
    if pressed:
        common.glow(ctx, cx, cy, r * 2.0, common.lighten(colour, 0.3), 0.9)
    dark = hexc("#2a2d3a")
    common.flat(ctx, lambda c: common.circle_path(c, cx, cy + r * 0.12, r), dark, width=max(2.0, r * 0.12))
    face = common.lighten(colour, 0.25) if pressed else colour
    common.shaded(ctx, lambda c: common.circle_path(c, cx, cy - (0 if pressed else r * 0.06), r * 0.92),
                  face, width=max(2.0, r * 0.12), shade=0.25, light=0.35)
    size = r * 1.05
    common.text_path(ctx, letter, cx, cy + size * 0.36 - (0 if pressed else r * 0.06), size, bold=False, font=DISPLAY)
    common.set_colour(ctx, WHITE)
    ctx.fill_preserve()
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(max(1.0, r * 0.06))
    ctx.stroke()


def pill_button(ctx, cx, cy, text, h=36, pressed=False):
    """Oblong gamepad buttons: triggers (RT), Start, Back."""
    w = text_width(ctx, text, h * 0.55) + h * 0.9
    x, y = cx - w / 2, cy - h / 2
    colour = hexc("#ffcf3d") if pressed else hexc("#4a5068")
    if pressed:
        common.glow(ctx, cx, cy, w * 0.8, hexc("#ffe9a0"), 0.7)
    common.shaded(ctx, lambda c: common.round_rect_path(c, x, y, w, h, h * 0.45), colour,
                  width=max(2.0, h * 0.08), shade=0.25, light=0.3)
    size = h * 0.55
    common.text_path(ctx, text, cx, cy + size * 0.36, size, bold=False, font=DISPLAY)
    common.set_colour(ctx, INK if pressed else WHITE)
    ctx.fill()
    return w


def stick(ctx, cx, cy, r=24, direction=None, label_text="L"):
    """A thumbstick from above, tilted toward `direction` (dx, dy) or resting."""
    common.flat(ctx, lambda c: common.circle_path(c, cx, cy, r), hexc("#2a2d3a"), width=max(2.0, r * 0.1))
    dx, dy = direction or (0.0, 0.0)
    tx, ty = cx + dx * r * 0.45, cy + dy * r * 0.45
    active = direction is not None and (dx or dy)
    common.shaded(ctx, lambda c: common.circle_path(c, tx, ty, r * 0.68),
                  hexc("#ffcf3d") if active else hexc("#707792"), width=max(2.0, r * 0.1), shade=0.3, light=0.35)
    size = r * 0.6
    common.text_path(ctx, label_text, tx, ty + size * 0.36, size, bold=False, font=DISPLAY)
    common.set_colour(ctx, INK if active else WHITE)
    ctx.fill()
    if active:
        # Motion marks behind the tilted cap.
        length = math.hypot(dx, dy) or 1.0
        ux, uy = dx / length, dy / length
        for k in (1.0, 1.35):
            ax, ay = cx + ux * r * (0.9 + 0.35 * k), cy + uy * r * (0.9 + 0.35 * k)
            arrow_path(ctx, ax, ay, r * 0.55, _dir_name(ux, uy))
            common.set_colour(ctx, common.with_alpha(hexc("#ffcf3d"), 1.0 if k == 1.0 else 0.5))
            ctx.fill()


def _dir_name(ux, uy):
    if abs(ux) >= abs(uy):
        return "right" if ux > 0 else "left"
    return "down" if uy > 0 else "up"


def plus(ctx, cx, cy, size=16, colour=CREAM):
    ctx.set_line_width(size * 0.28)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    common.set_colour(ctx, colour)
    ctx.move_to(cx - size / 2, cy)
    ctx.line_to(cx + size / 2, cy)
    ctx.move_to(cx, cy - size / 2)
    ctx.line_to(cx, cy + size / 2)
    ctx.stroke()


# --------------------------------------------------------------------------
# [icons]


def ball(ctx, cx, cy, r, angle=0.0, outline_w=None):
    """The match ball: orange with dark seams, house shading."""
    ow = outline_w if outline_w is not None else max(1.5, r * 0.12)
    common.shaded(ctx, lambda c: common.circle_path(c, cx, cy, r), common.BALL["main"], width=ow,
                  shade=0.35, light=0.3)
    ctx.save()
    common.circle_path(ctx, cx, cy, r)
    ctx.clip()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    common.set_colour(ctx, common.BALL["seam"])
    ctx.set_line_width(max(1.0, r * 0.09))
    ctx.move_to(-r, 0)
    ctx.line_to(r, 0)
    ctx.move_to(0, -r)
    ctx.line_to(0, r)
    ctx.stroke()
    for s in (-1, 1):
        ctx.new_path()
        ctx.arc(s * r * 1.25, 0, r * 0.85, 0, 2 * math.pi)
        ctx.stroke()
    ctx.restore()
    common.highlight_spot(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.22, 0.5)


def hoop(ctx, cx, cy, r, glow_colour=None, swish=0.0):
    """A hoop seen from the side: backboard, rim and net. (cx, cy) is the
    rim centre, r its half width; `swish` (0..1) ripples the net."""
    if glow_colour:
        common.glow(ctx, cx, cy + r * 0.4, r * 2.2, glow_colour, 0.8)
    bw, bh = r * 0.28, r * 1.7
    common.shaded(ctx, lambda c: common.round_rect_path(c, cx + r * 1.05, cy - bh * 0.8, bw, bh, bw * 0.3),
                  hexc("#f2f6ff"), width=max(2.0, r * 0.08))
    # Net: a tapering set of strings below the rim.
    net_h = r * 1.1 * (1 + 0.25 * swish)
    common.set_colour(ctx, hexc("#f7f7ff"))
    ctx.set_line_width(max(1.0, r * 0.06))
    for i in range(7):
        t = i / 6.0
        x0 = cx - r + 2 * r * t
        x1 = cx - r * 0.55 + 1.1 * r * t + math.sin(swish * math.pi * 2 + i) * r * 0.08 * swish
        ctx.move_to(x0, cy)
        ctx.line_to(x1, cy + net_h)
    for j in range(1, 4):
        t = j / 4.0
        y = cy + net_h * t
        half = r * (1 - 0.45 * t)
        ctx.move_to(cx - half, y)
        ctx.line_to(cx + half, y)
    ctx.stroke()
    common.shaded(ctx, lambda c: common.ellipse_path(c, cx, cy, r, r * 0.22), hexc("#ff5a1f"),
                  width=max(2.0, r * 0.1), shade=0.3, light=0.3)
    common.ellipse_path(ctx, cx, cy, r * 0.72, r * 0.1)
    common.set_colour(ctx, hexc("#5a1a08"))
    ctx.fill()


def blit(ctx, surface, x, y, scale=1.0, flip=False, alpha=1.0, src_rect=None):
    """Paints (a rectangle of) a surface with its top-left at (x, y)."""
    sx, sy, sw, sh = src_rect if src_rect else (0, 0, surface.get_width(), surface.get_height())
    ctx.save()
    ctx.translate(x, y)
    if flip:
        ctx.translate(sw * scale, 0)
        ctx.scale(-scale, scale)
    else:
        ctx.scale(scale, scale)
    ctx.rectangle(0, 0, sw, sh)
    ctx.clip()
    ctx.set_source_surface(surface, -sx, -sy)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def vignette(ctx, w, h, strength=0.45):
    g = cairo.RadialGradient(w / 2, h / 2, min(w, h) * 0.35, w / 2, h / 2, max(w, h) * 0.75)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0.02, 0, 0.06, strength)
    ctx.set_source(g)
    ctx.paint()
