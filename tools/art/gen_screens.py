"""Screens: the game's logo (the splash clip and the still "Logo"), the
credits crawl picture and the closing "Thankyou" picture.

The splash shows frame 0 while fading in, plays its clip once when fully
visible and then holds frame 9 while fading out, so the clip has exactly
ten frames: frame 0 is the plain logo, frames 1-9 a ball swishing through
the hoop and a burst of light, frame 9 the finished pose.
"""

import math

import cairo

import common
import uikit
from common import OUTLINE, WHITE, hexc
from uikit import GOLD, CREAM

SPLASH_FRAMES = 10
TITLE = "COURTCLASH"


def _smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def _word(ctx, text, cx, baseline, size, fill_top, fill_bottom, extrude, angle=0.0):
    """A chunky title word: a dark extrusion, a thick outline and a two-tone
    fill with a gloss line across its middle."""
    ctx.save()
    ctx.translate(cx, baseline)
    ctx.rotate(angle)
    depth = max(3, int(size * 0.07))
    for i in range(depth, 0, -1):
        common.text_path(ctx, text, i * 0.6, i, size, bold=False, font=uikit.DISPLAY)
        common.set_colour(ctx, extrude)
        ctx.fill_preserve()
        common.set_colour(ctx, OUTLINE)
        ctx.set_line_width(size * 0.14)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    common.text_path(ctx, text, 0, 0, size, bold=False, font=uikit.DISPLAY)
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(size * 0.14)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    g = cairo.LinearGradient(0, -size * 0.75, 0, 0)
    g.add_color_stop_rgba(0.0, *fill_top)
    g.add_color_stop_rgba(0.52, *common.mix(fill_top, fill_bottom, 0.35))
    g.add_color_stop_rgba(0.56, *fill_bottom)
    g.add_color_stop_rgba(1.0, *common.darken(fill_bottom, 0.15))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.clip()
    common.set_colour(ctx, (1, 1, 1, 0.35))
    ctx.rectangle(-2000, -size * 0.72, 4000, size * 0.08)
    ctx.fill()
    ctx.restore()


def _burst(ctx, cx, cy, r, colour, rays=16, turn=0.0, alpha=1.0, stretch=1.0):
    """Light rays fading out at radius r; `stretch` widens them into an
    ellipse so they fit a wide frame without touching its edges."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(stretch, 1.0)
    ctx.rotate(turn)
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        ctx.move_to(0, 0)
        ctx.arc(0, 0, r, a0, a1)
        ctx.close_path()
    g = cairo.RadialGradient(0, 0, 0, 0, 0, r)
    g.add_color_stop_rgba(0, colour[0], colour[1], colour[2], 0.8 * alpha)
    g.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0.0)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def draw_logo(ctx, w, h, phase=1.0, ball_path=None):
    """The Courtclash logo in a w x h frame (designed at 1024 x 512).
    phase 0: the plain logo; 0..1 the ball's shot through the hoop; 1 the
    final pose with the light burst behind."""
    s = min(w / 1024.0, h / 512.0)
    ctx.save()
    ctx.translate((w - 1024 * s) / 2, (h - 512 * s) / 2)
    ctx.scale(s, s)
    hoop_x, hoop_y = 868, 104
    flash = _smooth((phase - 0.62) / 0.25)
    # Light burst behind everything once the ball has scored.
    if flash > 0:
        _burst(ctx, 512, 256, 200 + 50 * flash, hexc("#ffd75e"), rays=18, turn=phase * 0.6, alpha=flash,
               stretch=1.95)
        ctx.save()
        ctx.translate(512, 256)
        ctx.scale(1.9, 1.0)
        common.glow(ctx, 0, 0, 250, hexc("#ff9a2e"), 0.5 * flash)
        ctx.restore()
    # Slash of the clash behind the words.
    ctx.save()
    ctx.translate(512, 256)
    ctx.rotate(-0.12)
    common.poly_path(ctx, [(-470, -18), (430, -58), (470, -30), (-440, 30)])
    common.set_colour(ctx, hexc("#ff3b3b"))
    ctx.fill_preserve()
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(8)
    ctx.stroke()
    common.poly_path(ctx, [(-440, 40), (450, 8), (480, 34), (-410, 82)])
    common.set_colour(ctx, hexc("#22b8ff"))
    ctx.fill_preserve()
    common.set_colour(ctx, OUTLINE)
    ctx.stroke()
    ctx.restore()
    uikit.hoop(ctx, hoop_x, hoop_y, 66, glow_colour=hexc("#ffd75e") if flash > 0 else None,
               swish=_smooth((phase - 0.55) / 0.3) * (1 - flash * 0.6))
    _word(ctx, "COURT", 470, 232, 190, hexc("#fff3b0"), hexc("#ffb21f"), hexc("#b04a00"), angle=-0.06)
    _word(ctx, "CLASH", 560, 430, 190, hexc("#ffffff"), hexc("#ff5a3c"), hexc("#8f1029"), angle=-0.06)
    # The ball: resting beside the C in the still logo; in the clip it
    # arcs from the lower left up through the hoop.
    if ball_path is None or phase >= 1.0 or phase <= 0.0:
        bx, by, angle = 112, 330, 0.4
    else:
        bx, by, angle = ball_path(phase)
    if phase > 0.0 and phase < 1.0:
        # Motion streaks behind the flying ball.
        for k in range(1, 4):
            px, py, _ = ball_path(max(0.0, phase - 0.05 * k))
            common.set_colour(ctx, (1, 0.85, 0.4, 0.35 - 0.09 * k))
            common.circle_path(ctx, px, py, 46 - 8 * k)
            ctx.fill()
    uikit.ball(ctx, bx, by, 48, angle=angle, outline_w=7)
    # Sparkles.
    if flash > 0:
        rnd = common.rng("logo-sparkles")
        for _ in range(9):
            sx, sy = rnd.uniform(120, 920), rnd.uniform(40, 470)
            r = rnd.uniform(12, 26) * flash
            common.shaded(ctx, lambda c, sx=sx, sy=sy, r=r: common.star_path(c, sx, sy, r, r * 0.38, 4),
                          hexc("#fff6c8"), width=3)
    ctx.restore()


def _shot(phase):
    """Where the ball is during the splash clip: from the lower left, up over
    the words, down through the hoop rim."""
    t = _smooth(min(1.0, phase / 0.8))
    x0, y0 = 112, 330
    x1, y1 = 868, 140
    x = x0 + (x1 - x0) * t
    peak = -150
    y = y0 + (y1 - y0) * t + peak * 4 * t * (1 - t)
    if phase > 0.8:
        # Dropping out of the net.
        d = (phase - 0.8) / 0.2
        x, y = x1, y1 + 90 * d
    return x, y, phase * 9.0


def _splash(ctx, w, h, index):
    phase = index / (SPLASH_FRAMES - 1)
    if index == SPLASH_FRAMES - 1:
        draw_logo(ctx, w, h, 1.0)
    else:
        draw_logo(ctx, w, h, phase, ball_path=_shot)


# Credits: (kind, text). Roles, no personal names: this game is made by its team.
CREDITS = [
    ("logo", ""),
    ("sub", "A two-player arcade brawl over one ball"),
    ("gap", ""),
    ("head", "GAME DESIGN"),
    ("line", "The Courtclash team"),
    ("head", "ENGINE"),
    ("line", "TarnEngine,"),
    ("line", "built by the Courtclash team"),
    ("head", "ART TOOLS"),
    ("line", "Every picture drawn by code,"),
    ("line", "by the Courtclash team"),
    ("head", "SOUND TOOLS"),
    ("line", "Every sound made by code,"),
    ("line", "by the Courtclash team"),
    ("gap", ""),
    ("head", "BUILT WITH FREE SOFTWARE"),
    ("line", "SDL2 and SDL2_mixer"),
    ("line", "Mesa"),
    ("line", "stb"),
    ("line", "espeak-ng"),
    ("line", "sox"),
    ("line", "oggenc (vorbis-tools)"),
    ("line", "cairo"),
    ("line", "League Spartan font"),
    ("small", "by The League of Moveable Type, SIL Open Font License 1.1"),
    ("line", "DejaVu fonts"),
    ("gap", ""),
    ("head", "AND YOU"),
    ("line", "Thanks for playing!"),
]


def _credits(ctx, w, h):
    y = 40
    for kind, text in CREDITS:
        if kind == "logo":
            ctx.save()
            ctx.translate(0, y)
            draw_logo(ctx, w, w * 0.5, 1.0)
            ctx.restore()
            y += w * 0.5 + 20
        elif kind == "sub":
            uikit.label(ctx, text, w / 2, y + 50, 54, fill=CREAM, max_width=w * 0.92)
            y += 90
        elif kind == "head":
            y += 60
            uikit.label(ctx, text, w / 2, y + 76, 84, fill=GOLD, max_width=w * 0.92)
            y += 110
        elif kind == "line":
            uikit.label(ctx, text, w / 2, y + 60, 62, fill=WHITE, max_width=w * 0.92, font=uikit.BODY)
            y += 80
        elif kind == "small":
            uikit.label(ctx, text, w / 2, y + 40, 38, fill=CREAM, max_width=w * 0.92, font=uikit.BODY)
            y += 60
        elif kind == "gap":
            y += 90
    return y


def _thank_you(ctx, w, h):
    rnd = common.rng("thankyou")
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(w / h, 1.0)
    common.glow(ctx, 0, 0, h * 0.5, hexc("#ffb21f"), 0.45)
    ctx.restore()
    _burst(ctx, w / 2, h / 2, h * 0.5, hexc("#ffe27a"), rays=20, alpha=0.7, stretch=w / h * 0.98)
    for _ in range(40):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(20, h - 20)
        colour = rnd.choice([hexc("#ff3b3b"), hexc("#22b8ff"), hexc("#ffcf3d"), hexc("#3fcf4e"), hexc("#ff5fd2")])
        a = rnd.uniform(0, math.pi)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        common.flat(ctx, lambda c: c.rectangle(-9, -4, 18, 8), colour, width=2)
        ctx.restore()
    _word(ctx, "THANK YOU", w / 2 + 10, h * 0.5, 150, hexc("#ffffff"), hexc("#ffb21f"), hexc("#b04a00"), angle=-0.05)
    _word(ctx, "FOR PLAYING!", w / 2 + 10, h * 0.8, 100, hexc("#ffffff"), hexc("#22b8ff"), hexc("#0b5fa8"), angle=-0.05)
    uikit.ball(ctx, w * 0.1, h * 0.24, 42, angle=0.7, outline_w=6)


def _credits_height(w):
    probe = cairo.ImageSurface(cairo.FORMAT_ARGB32, 8, 8)
    return int(math.ceil(_credits(cairo.Context(probe), w, 0) / 64.0) * 64) + 64


def generate(out_dir):
    out = []
    splash = common.Texture("SplashLogo", 5, 2, 768, 384, preview=["splash"], preview_fps=8)
    for i in range(SPLASH_FRAMES):
        splash.draw(i, _splash, i)
    splash.add_clip("splash", 0, SPLASH_FRAMES - 1)
    out.append(splash)
    out.append(uikit.one("Logo", 1024, 512, draw_logo))
    out.append(uikit.one("credits", 1024, _credits_height(1024), _credits))
    out.append(uikit.one("Thankyou", 1024, 512, _thank_you))
    return out
