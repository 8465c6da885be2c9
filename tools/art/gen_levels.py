"""Level art for the four themes: backgrounds, platforms, ground strips and
walls, the main-menu wallpapers ("abyss", "Icemountain", "volcano", "wind")
and the level pictures of the level choice ("Level_Abyss1" ... "Level_Wind2").

Sizes follow 60 texels per world unit where it matters for sharpness:
platforms are 8 x 1.2 and 4 x 1.2 units, the ground strip 32 x 2.1, a wall
1.6 x 12.8; the top edge of a platform or ground strip is its walking
surface and the picture fills its whole box, so a collider of the sprite's
size fits it. Backgrounds and wallpapers are 1280 x 720 and fill the
camera's view (about 32.2 x 18.2 units), which they may be stretched to.

LAYOUTS holds the platform layout each level picture shows (world units,
the camera's view spans x -16..16, y -9..9). The level scenes are built from
it (tools/scenes), whose checks prove every platform top and hoop spawn
reachable with the weakest character's jump: change a layout, rebuild the
scenes, and the checks say whether it still plays.
"""

import math

import cairo

import common
import uikit
from common import OUTLINE, WHITE, hexc, THEMES

BG_W, BG_H = 1280, 720
PIC_W, PIC_H = 640, 360

THEME_KEYS = ["abyss", "icy", "volcano", "wind"]
SUFFIX = {"abyss": "Abyss", "icy": "Icy", "volcano": "Volcano", "wind": "Wind"}
WALLPAPER = {"abyss": "abyss", "icy": "Icemountain", "volcano": "volcano", "wind": "wind"}
TITLE = {"abyss": "THE ABYSS", "icy": "ICY MOUNTAIN", "volcano": "VOLCANO", "wind": "WINDY PEAKS"}

# Per level: (centre x, centre y, width) of each platform in world units;
# every level also has the ground strip at y = -8 and walls at x = +-15.4.
LAYOUTS = {
    "Level_Abyss1": [(-9, -3, 8), (9, -3, 8), (0, 1.5, 8)],
    "Level_Abyss2": [(-10, -1, 4), (10, -1, 4), (-4.5, -4.5, 4), (4.5, -4.5, 4), (0, 3, 8)],
    "Level_Icy1": [(-8, -3, 8), (8, -3, 8), (-12, 1.5, 4), (12, 1.5, 4), (0, 0.5, 4)],
    "Level_Icy2": [(-11, -4, 4), (11, -4, 4), (-5, -0.5, 8), (5, -0.5, 8), (0, 4, 4)],
    "Level_Volcano1": [(-9, -4, 8), (9, -4, 8), (0, -0.5, 8), (-9.5, 3, 4), (9.5, 3, 4)],
    "Level_Volcano2": [(0, -3.5, 8), (-11, 0.5, 8), (11, 0.5, 8), (0, 4, 8)],
    "Level_Wind1": [(-7, -3, 8), (7, -3, 8), (-12, 1.5, 4), (12, 1.5, 4), (0, 1, 4)],
    "Level_Wind2": [(-10, -2, 8), (10, -2, 8), (0, -5, 4), (0, 2.5, 8)],
}
LEVEL_THEME = {name: key for key in THEME_KEYS for name in LAYOUTS if name.startswith("Level_" + SUFFIX[key])}

# --------------------------------------------------------------------------
# Backgrounds, drawn in a 1280 x 720 design space scaled to the frame.


def _ridge(ctx, w, base, amp, count, rnd, colour, outline=None, jag=False, top=None):
    """A filled mountain/rock ridge along the bottom from y=base."""
    pts = [(0, base)]
    for i in range(count + 1):
        x = w * i / count
        y = base - rnd.uniform(0.3, 1.0) * amp
        pts.append((x, y))
    ctx.new_path()
    ctx.move_to(-10, BG_H + 10)
    if jag:
        for x, y in pts:
            ctx.line_to(x, y)
    else:
        ctx.line_to(*pts[0])
        for i in range(1, len(pts)):
            x0, y0 = pts[i - 1]
            x1, y1 = pts[i]
            mx = (x0 + x1) / 2
            ctx.curve_to(mx, y0, mx, y1, x1, y1)
    ctx.line_to(w + 10, BG_H + 10)
    ctx.close_path()
    common.set_colour(ctx, colour)
    if outline:
        ctx.fill_preserve()
        common.set_colour(ctx, outline)
        ctx.set_line_width(3)
        ctx.stroke()
    else:
        ctx.fill()
    return pts


def _rays(ctx, rnd, colour, count, alpha):
    for _ in range(count):
        x = rnd.uniform(0, BG_W)
        width = rnd.uniform(40, 140)
        slant = rnd.uniform(-200, -80)
        g = cairo.LinearGradient(0, 0, 0, BG_H)
        g.add_color_stop_rgba(0, colour[0], colour[1], colour[2], alpha)
        g.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0)
        ctx.set_source(g)
        common.poly_path(ctx, [(x, -10), (x + width, -10), (x + width + slant * 3.5, BG_H),
                               (x + slant * 3.5, BG_H)])
        ctx.fill()


def _bg_abyss(ctx, rnd):
    t = THEMES["abyss"]
    common.vertical_gradient(ctx, 0, 0, BG_W, BG_H, [(0, hexc("#0e6b86")), (0.35, t["sky"]), (1, t["deep"])])
    _rays(ctx, rnd, hexc("#8afff0"), 7, 0.13)
    # Far rock arches and ridges.
    _ridge(ctx, BG_W, 600, 200, 9, rnd, hexc("#0a2a44"))
    for cx in (260, 980):
        ctx.new_path()
        ctx.arc(cx, 560, 150, math.pi, 2 * math.pi)
        ctx.arc_negative(cx, 560, 95, 2 * math.pi, math.pi)
        ctx.close_path()
        common.set_colour(ctx, hexc("#0d3150"))
        ctx.fill()
    _ridge(ctx, BG_W, 690, 120, 12, rnd, hexc("#071b2e"), outline=hexc("#0f3f5c"))
    # Kelp.
    for i in range(14):
        x = rnd.uniform(0, BG_W)
        height = rnd.uniform(180, 420)
        sway = rnd.uniform(-40, 40)
        colour = common.mix(hexc("#0f5a4a"), hexc("#1b8a6a"), rnd.random())
        ctx.new_path()
        ctx.move_to(x, BG_H)
        ctx.curve_to(x + sway, BG_H - height * 0.3, x - sway, BG_H - height * 0.7, x + sway * 0.5, BG_H - height)
        common.set_colour(ctx, common.with_alpha(colour, 0.85))
        ctx.set_line_width(rnd.uniform(6, 11))
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
        for k in range(1, 6):
            ly = BG_H - height * k / 6
            lx = x + sway * math.sin(k) * 0.6
            side = 1 if k % 2 else -1
            common.ellipse_path(ctx, lx + side * 12, ly, 16, 6, side * 0.6)
            common.set_colour(ctx, common.with_alpha(colour, 0.85))
            ctx.fill()
    # Glowing jellyfish.
    for i in range(5):
        x, y = rnd.uniform(80, BG_W - 80), rnd.uniform(80, 420)
        r = rnd.uniform(18, 34)
        colour = hexc("#ff5fd2") if i % 2 else hexc("#3ff5d6")
        common.glow(ctx, x, y, r * 3, colour, 0.5)
        ctx.new_path()
        ctx.arc(x, y, r, math.pi, 2 * math.pi)
        ctx.curve_to(x + r, y + r * 0.3, x - r, y + r * 0.3, x - r, y)
        common.set_colour(ctx, common.with_alpha(common.lighten(colour, 0.4), 0.8))
        ctx.fill()
        for k in range(4):
            tx = x - r * 0.6 + k * r * 0.4
            common.stroke_line(ctx, [(tx, y + 2), (tx + 5, y + r), (tx - 3, y + r * 1.8)],
                               common.with_alpha(colour, 0.6), 2.5)
    # Bioluminescent specks and bubbles.
    for _ in range(90):
        x, y = rnd.uniform(0, BG_W), rnd.uniform(0, BG_H)
        colour = hexc("#8afff0") if rnd.random() < 0.7 else hexc("#ff9ae6")
        common.glow(ctx, x, y, rnd.uniform(3, 9), colour, 0.8)
    for _ in range(40):
        x, y, r = rnd.uniform(0, BG_W), rnd.uniform(0, BG_H), rnd.uniform(3, 10)
        common.circle_path(ctx, x, y, r)
        common.set_colour(ctx, (0.75, 1, 1, 0.35))
        ctx.set_line_width(1.6)
        ctx.stroke()
        common.circle_path(ctx, x - r * 0.35, y - r * 0.35, r * 0.25)
        common.set_colour(ctx, (1, 1, 1, 0.45))
        ctx.fill()


def _mountains(ctx, rnd, base, amp, count, colour, snow, outline):
    peaks = []
    x = -80
    while x < BG_W + 80:
        width = rnd.uniform(0.7, 1.3) * BG_W / count
        height = rnd.uniform(0.55, 1.0) * amp
        peaks.append((x + width / 2, base - height, width))
        x += width * 0.7
    for px, py, width in peaks:
        left, right = px - width * 0.75, px + width * 0.75
        common.poly_path(ctx, [(left, base + 200), (px, py), (right, base + 200)])
        common.set_colour(ctx, colour)
        ctx.fill_preserve()
        common.set_colour(ctx, outline)
        ctx.set_line_width(3)
        ctx.stroke()
        # Snow cap with a jagged lower edge.
        cap = 0.32
        lx, rx = px + (left - px) * cap, px + (right - px) * cap
        cy = py + (base + 200 - py) * cap
        pts = [(px, py), (rx, cy)]
        steps = 5
        for k in range(1, steps):
            t = k / steps
            pts.append((rx + (lx - rx) * t, cy + (14 if k % 2 else -6)))
        pts.append((lx, cy))
        common.poly_path(ctx, pts)
        common.set_colour(ctx, snow)
        ctx.fill()


def _bg_icy(ctx, rnd):
    t = THEMES["icy"]
    common.vertical_gradient(ctx, 0, 0, BG_W, BG_H, [(0, hexc("#6cb6ef")), (0.55, t["sky"]), (1, t["mid"])])
    common.glow(ctx, 230, 150, 260, hexc("#fffbe0"), 0.8)
    common.circle_path(ctx, 230, 150, 58)
    common.set_colour(ctx, hexc("#fffdf0"))
    ctx.fill()
    # Aurora ribbons.
    for k, colour in enumerate((hexc("#9dffd8"), hexc("#c8b4ff"))):
        ctx.new_path()
        y = 90 + 50 * k
        ctx.move_to(-20, y)
        for i in range(1, 7):
            ctx.curve_to(i * 220 - 150, y - 50, i * 220 - 70, y + 60, i * 220, y + rnd.uniform(-20, 20))
        common.set_colour(ctx, common.with_alpha(colour, 0.28))
        ctx.set_line_width(34)
        ctx.stroke()
    # Clouds.
    for _ in range(5):
        cx, cy = rnd.uniform(0, BG_W), rnd.uniform(60, 260)
        for k in range(4):
            common.ellipse_path(ctx, cx + k * 38 - 60, cy + rnd.uniform(-12, 8), rnd.uniform(40, 70), rnd.uniform(20, 30))
        common.set_colour(ctx, (1, 1, 1, 0.55))
        ctx.fill()
    _mountains(ctx, rnd, 470, 300, 4, hexc("#a9c4e8"), hexc("#f4faff"), hexc("#8aa8d0"))
    _mountains(ctx, rnd, 560, 230, 5, hexc("#7d9bbf"), hexc("#ffffff"), hexc("#5d7aa0"))
    # Near snowy hills with pines.
    _ridge(ctx, BG_W, 640, 90, 6, rnd, hexc("#e8f4ff"), outline=hexc("#9fc0e0"))
    for _ in range(22):
        x, base = rnd.uniform(0, BG_W), rnd.uniform(600, 700)
        hgt = rnd.uniform(50, 110)
        for k in range(3):
            ww = hgt * (0.42 - k * 0.1)
            top = base - hgt + k * hgt * 0.22
            common.poly_path(ctx, [(x - ww, base - k * hgt * 0.28), (x, top - hgt * 0.1), (x + ww, base - k * hgt * 0.28)])
            common.set_colour(ctx, hexc("#2f5d74"))
            ctx.fill_preserve()
            common.set_colour(ctx, hexc("#1f3f55"))
            ctx.set_line_width(2)
            ctx.stroke()
            common.poly_path(ctx, [(x - ww * 0.4, top + hgt * 0.12), (x, top - hgt * 0.1), (x + ww * 0.4, top + hgt * 0.12)])
            common.set_colour(ctx, hexc("#ffffff"))
            ctx.fill()
    # Snowflakes.
    for _ in range(120):
        x, y, r = rnd.uniform(0, BG_W), rnd.uniform(0, BG_H), rnd.uniform(1.5, 4.5)
        common.circle_path(ctx, x, y, r)
        common.set_colour(ctx, (1, 1, 1, rnd.uniform(0.5, 0.95)))
        ctx.fill()


def _bg_volcano(ctx, rnd):
    t = THEMES["volcano"]
    common.vertical_gradient(ctx, 0, 0, BG_W, BG_H, [(0, hexc("#1a0506")), (0.45, t["sky"]), (0.75, hexc("#a2290d")),
                                                       (1, t["deep"])])
    # Smoke plume from the crater.
    cx, top = 820, 250
    for k in range(14):
        y = top - k * 26
        x = cx + math.sin(k * 0.7) * 30 + k * 14
        r = 50 + k * 9
        common.circle_path(ctx, x, y, r)
        common.set_colour(ctx, common.with_alpha(common.mix(hexc("#3a2626"), hexc("#6a4a40"), k / 14), 0.55))
        ctx.fill()
    common.glow(ctx, cx, top + 20, 260, hexc("#ff7a1f"), 0.9)
    # The volcano.
    ctx.new_path()
    ctx.move_to(cx - 520, 720)
    ctx.curve_to(cx - 300, 560, cx - 140, 330, cx - 70, top + 10)
    ctx.line_to(cx + 70, top + 10)
    ctx.curve_to(cx + 140, 330, cx + 300, 560, cx + 560, 720)
    ctx.close_path()
    common.set_colour(ctx, hexc("#241a1c"))
    ctx.fill_preserve()
    common.set_colour(ctx, hexc("#120c0d"))
    ctx.set_line_width(4)
    ctx.stroke()
    # Lava rivers down its slopes.
    for k in range(4):
        x0 = cx - 50 + k * 33
        pts = [(x0, top + 14)]
        x, y = x0, top + 14
        while y < 720:
            y += 40
            x += rnd.uniform(-28, 28) + (k - 1.5) * 16
            pts.append((x, y))
        common.stroke_line(ctx, pts, common.with_alpha(hexc("#ff5a1f"), 0.5), 16)
        common.stroke_line(ctx, pts, hexc("#ffb23d"), 6)
    # Lava spurts.
    for k in range(7):
        a = -math.pi / 2 + rnd.uniform(-0.7, 0.7)
        d = rnd.uniform(60, 150)
        x, y = cx + math.cos(a) * d, top + math.sin(a) * d
        common.glow(ctx, x, y, 20, hexc("#ffc23d"), 0.9)
        common.circle_path(ctx, x, y, rnd.uniform(5, 9))
        common.set_colour(ctx, hexc("#ffd76a"))
        ctx.fill()
    # Foreground black rock with glowing cracks.
    _ridge(ctx, BG_W, 630, 160, 10, rnd, hexc("#1d1718"), outline=hexc("#4a2220"), jag=True)
    _ridge(ctx, BG_W, 705, 80, 14, rnd, hexc("#0e0a0b"), outline=hexc("#5a2418"), jag=True)
    for _ in range(12):
        x, y = rnd.uniform(0, BG_W), rnd.uniform(640, 710)
        pts = [(x, y)]
        for _ in range(4):
            x += rnd.uniform(-18, 18)
            y += rnd.uniform(-8, 8)
            pts.append((x, y))
        common.stroke_line(ctx, pts, hexc("#ff6a1f"), 2.5)
    # Embers.
    for _ in range(110):
        x, y = rnd.uniform(0, BG_W), rnd.uniform(0, BG_H)
        common.glow(ctx, x, y, rnd.uniform(3, 8), hexc("#ffb23d"), 0.9)


def _cloud(ctx, cx, cy, scale, rnd, fill=WHITE, outline=hexc("#7cc6ee")):
    lobes = [(-1.0, 0.2, 0.55), (-0.45, -0.2, 0.75), (0.25, -0.3, 0.8), (0.9, 0.1, 0.6), (0.1, 0.25, 0.7)]

    def path(c):
        for dx, dy, r in lobes:
            common.circle_path(c, cx + dx * 60 * scale, cy + dy * 60 * scale, r * 60 * scale)

    ctx.save()
    path(ctx)
    common.set_colour(ctx, outline)
    ctx.set_line_width(6)
    ctx.stroke()
    path(ctx)
    common.set_colour(ctx, fill)
    ctx.fill()
    # Soft blue shade along the bottom.
    path(ctx)
    ctx.clip()
    g = cairo.LinearGradient(0, cy - 30 * scale, 0, cy + 50 * scale)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(1, 0.55, 0.8, 0.95, 0.6)
    ctx.set_source(g)
    ctx.paint()
    ctx.restore()


def _windmill(ctx, x, base, height, angle):
    common.poly_path(ctx, [(x - 14, base), (x - 7, base - height), (x + 7, base - height), (x + 14, base)])
    common.set_colour(ctx, hexc("#f4ead2"))
    ctx.fill_preserve()
    common.set_colour(ctx, hexc("#3d6b2a"))
    ctx.set_line_width(2.5)
    ctx.stroke()
    hx, hy = x, base - height
    for k in range(4):
        a = angle + k * math.pi / 2
        ex, ey = hx + math.cos(a) * height * 0.55, hy + math.sin(a) * height * 0.55
        common.stroke_line(ctx, [(hx, hy), (ex, ey)], hexc("#3d6b2a"), 3)
        px, py = -math.sin(a) * 8, math.cos(a) * 8
        common.poly_path(ctx, [(hx + (ex - hx) * 0.25, hy + (ey - hy) * 0.25), (ex, ey), (ex + px, ey + py),
                               (hx + (ex - hx) * 0.25 + px, hy + (ey - hy) * 0.25 + py)])
        common.set_colour(ctx, hexc("#ffffff"))
        ctx.fill()
    common.circle_path(ctx, hx, hy, 4)
    common.set_colour(ctx, hexc("#3d6b2a"))
    ctx.fill()


def _streak(ctx, x, y, length, rnd, alpha=0.8):
    """A white wind swoosh ending in a curl."""
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.curve_to(x + length * 0.35, y - 18, x + length * 0.7, y + 16, x + length, y)
    r = 14
    ctx.arc_negative(x + length, y - r, r, math.pi / 2, -math.pi * 0.9)
    common.set_colour(ctx, (1, 1, 1, alpha))
    ctx.set_line_width(5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()


def _bg_wind(ctx, rnd):
    t = THEMES["wind"]
    common.vertical_gradient(ctx, 0, 0, BG_W, BG_H, [(0, hexc("#2fa8f0")), (0.6, t["sky"]), (1, t["deep"])])
    common.glow(ctx, 1060, 120, 200, hexc("#fff6b0"), 0.8)
    common.circle_path(ctx, 1060, 120, 50)
    common.set_colour(ctx, hexc("#fff6c8"))
    ctx.fill()
    for cx, cy, s in ((180, 140, 1.1), (560, 90, 0.8), (880, 230, 1.0), (1180, 330, 0.7), (330, 330, 0.6)):
        _cloud(ctx, cx, cy, s, rnd)
    # Floating islands far away.
    for cx, cy, s in ((470, 430, 0.7), (1150, 250, 0.8)):
        common.poly_path(ctx, [(cx - 90 * s, cy), (cx + 90 * s, cy), (cx + 40 * s, cy + 60 * s), (cx, cy + 110 * s),
                               (cx - 50 * s, cy + 55 * s)])
        common.set_colour(ctx, hexc("#9a7b55"))
        ctx.fill()
        common.ellipse_path(ctx, cx, cy, 95 * s, 16 * s)
        common.set_colour(ctx, hexc("#8fdc5a"))
        ctx.fill()
    # Rolling hills.
    _ridge(ctx, BG_W, 600, 150, 5, rnd, hexc("#a6e07a"), outline=hexc("#6fb84a"))
    _windmill(ctx, 250, 540, 120, 0.3)
    _windmill(ctx, 880, 560, 100, 1.1)
    _ridge(ctx, BG_W, 680, 110, 6, rnd, hexc("#6cc24a"), outline=hexc("#3d8a2a"))
    _ridge(ctx, BG_W, 730, 60, 8, rnd, hexc("#3f9a35"), outline=hexc("#2e7d32"))
    # Wind streaks and leaves.
    for _ in range(11):
        _streak(ctx, rnd.uniform(-100, BG_W - 100), rnd.uniform(60, 560), rnd.uniform(120, 260), rnd,
                rnd.uniform(0.5, 0.85))
    for _ in range(26):
        x, y, a = rnd.uniform(0, BG_W), rnd.uniform(0, 600), rnd.uniform(0, math.pi)
        common.ellipse_path(ctx, x, y, 8, 3.5, a)
        common.set_colour(ctx, hexc("#5cc23a") if rnd.random() < 0.6 else hexc("#ffd23d"))
        ctx.fill()


BACKGROUNDS = {"abyss": _bg_abyss, "icy": _bg_icy, "volcano": _bg_volcano, "wind": _bg_wind}


def draw_background(ctx, w, h, theme, seed):
    ctx.save()
    ctx.scale(w / BG_W, h / BG_H)
    BACKGROUNDS[theme](ctx, common.rng(seed))
    ctx.restore()


# --------------------------------------------------------------------------
# Platforms, ground strips and walls: the walking surface is the top edge.


def _slab(ctx, w, h, theme, rnd, ground=False):
    t = THEMES[theme]
    ow = 4
    if theme == "abyss":
        body, top = hexc("#1d4266"), hexc("#2fb3a0")
    elif theme == "icy":
        body, top = hexc("#8fc3ec"), hexc("#ffffff")
    elif theme == "volcano":
        body, top = hexc("#2a2224"), hexc("#4a3e40")
    else:
        body, top = hexc("#9a6a3e"), hexc("#6cc83f")
    r = min(h * 0.3, 18)
    rect = lambda c: common.round_rect_path(c, ow / 2, ow / 2, w - ow, h - ow, r)
    common.shaded(ctx, rect, body, width=ow, shade=0.35, light=0.15)
    ctx.save()
    rect(ctx)
    ctx.clip()
    # Texture inside the body.
    if theme == "abyss":
        for _ in range(int(w / 30)):
            x, y = rnd.uniform(0, w), rnd.uniform(h * 0.4, h)
            common.circle_path(ctx, x, y, rnd.uniform(3, 7))
            common.set_colour(ctx, hexc("#143350"))
            ctx.fill()
        for _ in range(int(w / 45)):
            common.glow(ctx, rnd.uniform(0, w), rnd.uniform(h * 0.4, h), rnd.uniform(4, 8), t["glow"], 0.9)
    elif theme == "icy":
        for _ in range(int(w / 60)):
            x = rnd.uniform(0, w)
            common.stroke_line(ctx, [(x, h * 0.4), (x + rnd.uniform(-10, 10), h * 0.7), (x + rnd.uniform(-16, 16), h)],
                               (1, 1, 1, 0.6), 2)
        g = cairo.LinearGradient(0, 0, w, h)
        for k in range(6):
            g.add_color_stop_rgba(k / 5, 1, 1, 1, 0.18 if k % 2 else 0.0)
        ctx.set_source(g)
        ctx.paint()
    elif theme == "volcano":
        # Basalt blocks with glowing seams.
        x = rnd.uniform(-20, 10)
        while x < w:
            step = rnd.uniform(40, 80)
            pts = [(x, h * 0.3), (x + rnd.uniform(-6, 6), h * 0.65), (x + rnd.uniform(-8, 8), h)]
            common.stroke_line(ctx, pts, common.with_alpha(hexc("#ff5a1f"), 0.5), 7)
            common.stroke_line(ctx, pts, hexc("#ffb23d"), 2.5)
            x += step
        g = cairo.LinearGradient(0, h, 0, h * 0.4)
        g.add_color_stop_rgba(0, 1, 0.35, 0.1, 0.45)
        g.add_color_stop_rgba(1, 1, 0.35, 0.1, 0)
        ctx.set_source(g)
        ctx.paint()
    else:
        for _ in range(int(w / 26)):
            x, y = rnd.uniform(0, w), rnd.uniform(h * 0.45, h)
            common.ellipse_path(ctx, x, y, rnd.uniform(4, 9), rnd.uniform(3, 6))
            common.set_colour(ctx, hexc("#7a5030"))
            ctx.fill()
    ctx.restore()
    # The top layer: moss, snow, ash or grass with a wavy lower edge.
    depth = h * (0.34 if not ground else 0.22)
    ctx.new_path()
    ctx.move_to(ow / 2, r * 0.6)
    ctx.arc(ow / 2 + r, ow / 2 + r, r, math.pi, 1.5 * math.pi)
    ctx.line_to(w - ow / 2 - r, ow / 2)
    ctx.arc(w - ow / 2 - r, ow / 2 + r, r, 1.5 * math.pi, 2 * math.pi)
    x = w - ow / 2
    n = max(4, int(w / 24))
    for k in range(n + 1):
        px = w - ow / 2 - (w - ow) * k / n
        py = depth + (rnd.uniform(-0.25, 0.35) * depth if theme != "volcano" else rnd.uniform(-0.15, 0.1) * depth)
        if theme == "icy" and k % 3 == 1:
            py += depth * 0.5
        ctx.line_to(px, py)
    ctx.close_path()
    path_pts = ctx.copy_path()

    def top_path(c):
        c.append_path(path_pts)

    common.shaded(ctx, top_path, top, width=3, shade=0.2, light=0.4)
    # Details on the surface.
    if theme == "wind":
        for _ in range(int(w / 22)):
            x = rnd.uniform(8, w - 8)
            common.poly_path(ctx, [(x - 4, depth * 0.6), (x, -1 + depth * 0.1), (x + 4, depth * 0.6)])
            common.set_colour(ctx, hexc("#4fb02c"))
            ctx.fill()
        for _ in range(int(w / 120)):
            x = rnd.uniform(16, w - 16)
            common.circle_path(ctx, x, depth * 0.45, 5)
            common.set_colour(ctx, rnd.choice([hexc("#ffffff"), hexc("#ffd23d"), hexc("#ff7aa8")]))
            ctx.fill()
    elif theme == "abyss":
        for _ in range(int(w / 80)):
            x = rnd.uniform(16, w - 16)
            common.glow(ctx, x, depth * 0.5, 12, hexc("#ff5fd2"), 0.8)
            common.circle_path(ctx, x, depth * 0.5, 4)
            common.set_colour(ctx, hexc("#ffd0f2"))
            ctx.fill()
    elif theme == "volcano":
        common.stroke_line(ctx, [(r, 3), (w - r, 3)], common.with_alpha(hexc("#ff7a3d"), 0.8), 2.5)
    elif theme == "icy":
        common.stroke_line(ctx, [(r, 5), (w - r, 5)], (1, 1, 1, 0.9), 3)


def _wall(ctx, w, h, theme, rnd):
    t = THEMES[theme]
    colours = {"abyss": hexc("#17395a"), "icy": hexc("#9ccbf0"), "volcano": hexc("#231c1e"), "wind": hexc("#8f8a7c")}
    body = colours[theme]
    ow = 4
    rect = lambda c: common.round_rect_path(c, ow / 2, -10, w - ow, h + 20, 10)
    common.shaded(ctx, rect, body, width=ow, shade=0.35, light=0.2)
    ctx.save()
    rect(ctx)
    ctx.clip()
    # Stacked blocks so the column tiles vertically (period 96 texels).
    block = 96
    for k in range(int(h / block) + 1):
        y = k * block
        common.stroke_line(ctx, [(0, y), (w, y)], common.darken(body, 0.45), 3)
        off = w * 0.3 if k % 2 else w * 0.65
        common.stroke_line(ctx, [(off, y), (off, y + block)], common.darken(body, 0.45), 3)
        if theme == "abyss":
            common.glow(ctx, w * 0.3 + (k % 3) * 12, y + 48, 9, t["glow"], 0.9)
            common.circle_path(ctx, w * 0.7, y + 70, 6)
            common.set_colour(ctx, hexc("#ffd0f2"))
            ctx.fill()
        elif theme == "icy":
            common.stroke_line(ctx, [(w * 0.2, y + 20), (w * 0.5, y + 50), (w * 0.35, y + 80)], (1, 1, 1, 0.7), 2.5)
        elif theme == "volcano":
            common.stroke_line(ctx, [(off, y + 4), (off, y + block - 4)], common.with_alpha(hexc("#ff5a1f"), 0.55), 6)
            common.stroke_line(ctx, [(off, y + 8), (off, y + block - 8)], hexc("#ffb23d"), 2)
        else:
            # Vines.
            vx = w * (0.25 if k % 2 else 0.7)
            common.stroke_line(ctx, [(vx, y), (vx + 10, y + 48), (vx - 4, y + block)], hexc("#3d8a2a"), 5)
            for j in range(3):
                common.ellipse_path(ctx, vx + (8 if j % 2 else -6), y + 20 + j * 28, 9, 5, 0.6 if j % 2 else -0.6)
                common.set_colour(ctx, hexc("#6cc83f"))
                ctx.fill()
    # Light edge on the left, shade on the right.
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.25)
    g.add_color_stop_rgba(0.3, 1, 1, 1, 0)
    g.add_color_stop_rgba(0.7, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0, 0, 0.05, 0.35)
    ctx.set_source(g)
    ctx.paint()
    ctx.restore()


# --------------------------------------------------------------------------
# Wallpapers and level pictures.


def _world_to_pic(w, h):
    sx = w / 32.2
    sy = h / 18.2
    return lambda x, y: (w / 2 + x * sx, h / 2 - y * sy), sx, sy


def _draw_layout(ctx, w, h, theme, platforms, seed, hoop_at=None, figures=True):
    """Paints a level's platforms, ground, walls and hoop at picture scale."""
    to_pic, sx, sy = _world_to_pic(w, h)
    rnd = common.rng(seed)
    thick = 1.2 * sy

    def slab_at(x0, y0, width, height, ground=False):
        ctx.save()
        ctx.translate(x0, y0)
        scale = sx / 60.0
        ctx.scale(scale, scale)
        _slab(ctx, width / scale, height / scale, theme, rnd, ground)
        ctx.restore()

    # Walls.
    for side in (-1, 1):
        x, _ = to_pic(side * 15.4, 0)
        ctx.save()
        ctx.translate(x - 0.8 * sx, 0)
        ctx.scale(sx / 60.0, sx / 60.0)
        _wall(ctx, 96, h / (sx / 60.0), theme, rnd)
        ctx.restore()
    gx, gy = to_pic(-16.5, -8 + 1.05)
    slab_at(gx, gy, 33 * sx, 2.1 * sy + 4, ground=True)
    for cx, cy, width in platforms:
        x, y = to_pic(cx - width / 2, cy + 0.6)
        slab_at(x, y, width * sx, thick)
    if hoop_at is not None:
        hx, hy = to_pic(*hoop_at)
        uikit.hoop(ctx, hx, hy, 0.9 * sx, glow_colour=hexc("#ffd75e"))


def _level_picture(ctx, w, h, name):
    theme = LEVEL_THEME[name]
    draw_background(ctx, w, h, theme, name + "-bg")
    platforms = LAYOUTS[name]
    top = max(p[1] for p in platforms)
    _draw_layout(ctx, w, h, theme, platforms, name, hoop_at=(0, min(top + 3.2, 6.6)))
    # Both players' start marks and the ball.
    to_pic, sx, sy = _world_to_pic(w, h)
    for side, colours in ((-1, uikit.P1), (1, uikit.P2)):
        x, y = to_pic(side * 11, -6.9 + 1.0)
        common.shaded(ctx, lambda c, x=x, y=y: common.capsule_path(c, x, y - sy * 0.6, x, y + sy * 0.35, sx * 0.45),
                      colours["main"], width=2.5)
        common.circle_path(ctx, x, y - sy * 1.15, sx * 0.42)
        common.set_colour(ctx, colours["light"])
        ctx.fill_preserve()
        common.set_colour(ctx, OUTLINE)
        ctx.set_line_width(2.5)
        ctx.stroke()
    bx, by = to_pic(0, -6.3)
    uikit.ball(ctx, bx, by, sx * 0.45)
    uikit.vignette(ctx, w, h, 0.35)
    # Frame and the level badge.
    common.round_rect_path(ctx, 3, 3, w - 6, h - 6, 18)
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(6)
    ctx.stroke()
    common.round_rect_path(ctx, 9, 9, w - 18, h - 18, 13)
    common.set_colour(ctx, common.with_alpha(uikit.GOLD, 0.9))
    ctx.set_line_width(3)
    ctx.stroke()
    number = name[-1]
    bx, by = w - 70, 62
    common.shaded(ctx, lambda c: common.circle_path(c, bx, by, 40), uikit.GOLD, width=5)
    uikit.centred_label(ctx, number, bx, by, 50, fill=WHITE)
    uikit.label(ctx, TITLE[theme], 28, h - 26, 40, fill=WHITE, align="left", max_width=w * 0.7)


def _rounded_clip(ctx, w, h, r):
    common.round_rect_path(ctx, 0, 0, w, h, r)
    ctx.clip()


def _level_picture_clipped(ctx, w, h, name):
    ctx.save()
    _rounded_clip(ctx, w, h, 20)
    _level_picture(ctx, w, h, name)
    ctx.restore()


def _wallpaper(ctx, w, h, theme):
    """The level's scenery with a few ledges; no hoop or ball, so a logo or
    a menu can sit anywhere on top of it."""
    draw_background(ctx, w, h, theme, "wallpaper-" + theme)
    layout = [(-11, -2.5, 8), (11, -2.5, 8), (-4, -5, 4), (12.5, 3, 4)]
    _draw_layout(ctx, w, h, theme, layout, "wallpaper-" + theme)
    uikit.vignette(ctx, w, h, 0.5)


def generate(out_dir):
    out = []
    for theme in THEME_KEYS:
        sfx = SUFFIX[theme]
        out.append(uikit.one("Bg" + sfx, BG_W, BG_H, draw_background, theme, "Bg" + sfx))
        out.append(uikit.one("Platform" + sfx, 480, 72, _slab, theme, common.rng("Platform" + sfx)))
        out.append(uikit.one("PlatformShort" + sfx, 240, 72, _slab, theme, common.rng("PlatformShort" + sfx)))
        out.append(uikit.one("Ground" + sfx, 1920, 128, _slab, theme, common.rng("Ground" + sfx), True))
        out.append(uikit.one("Wall" + sfx, 96, 768, _wall, theme, common.rng("Wall" + sfx)))
        out.append(uikit.one(WALLPAPER[theme], BG_W, BG_H, _wallpaper, theme))
    for name in LAYOUTS:
        out.append(uikit.one(name, PIC_W, PIC_H, _level_picture_clipped, name))
    return out
