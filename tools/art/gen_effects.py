"""Match effects: the punch hit "BashAni", the lucky-shot banner, the punch
gloves, the players' name tags with their skill gauge, the alpaca's diaper
projectile, the switch and the spawn marker.

Sections: [bash] [lucky] [gloves] [name tags] [diaper] [switch] [spawn] [generate]
"""

import math

import cairo

import common
from common import OUTLINE, PLAYER, hexc, darken, lighten, with_alpha

# --------------------------------------------------------------------------
# [bash]  A comic-book "POW!" burst: a jagged star pops out, wobbles and fades.

BASH_FRAMES = 12


def burst_points(cx, cy, r_out, r_in, spikes, rand, jitter=0.18, turn=0.0):
    pts = []
    for k in range(spikes * 2):
        a = turn + k * math.pi / spikes
        r = (r_out if k % 2 == 0 else r_in) * (1 + rand.uniform(-jitter, jitter))
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def bash(ctx, w, h, i, n):
    t = i / (n - 1)
    grow = 1 - (1 - min(1.0, t / 0.3)) ** 3
    pop = 1 + 0.12 * math.sin(min(1.0, t / 0.45) * math.pi)
    fade = 1.0 if t < 0.65 else max(0.0, 1 - (t - 0.65) / 0.35)
    s = max(0.05, grow * pop)
    cx, cy = w / 2, h / 2
    ctx.push_group()
    r = common.rng("bash")
    outer = burst_points(cx, cy, 46 * s, 27 * s, 11, r, turn=0.1 * t)
    common.shaded(ctx, lambda c: common.poly_path(c, outer), hexc("#ff3b3b"), width=4, shade=0.3)
    inner = burst_points(cx, cy, 36 * s, 21 * s, 11, r, turn=0.1 * t + 0.2)
    common.shaded(ctx, lambda c: common.poly_path(c, inner), hexc("#ffe14d"), width=3, shade=0.2, light=0.4)
    # Speed lines radiating out.
    if 0.1 < t < 0.8:
        k = (t - 0.1) / 0.7
        for j in range(10):
            a = j * 2 * math.pi / 10 + 0.3
            r0, r1 = 44 + 12 * k, 52 + 8 * k
            common.stroke_line(ctx, [(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                                     (cx + r1 * math.cos(a), cy + r1 * math.sin(a))],
                               (1, 1, 1, 1 - k), 3.0)
    if s > 0.35:
        ctx.save()
        ctx.translate(cx, cy + 9 * s)
        ctx.rotate(-0.18 + 0.05 * math.sin(t * 12))
        ctx.scale(s, s)
        common.outlined_text(ctx, "POW!", 0, 0, 26, fill=hexc("#ffffff"), outline=OUTLINE, width=5.5, shade=0.3)
        ctx.restore()
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(fade)


def bash_texture():
    tex = common.Texture("BashAni", 4, 3, 128, 128, preview=["pow"], preview_fps=30, padded=True)
    for i in range(BASH_FRAMES):
        tex.draw(i, bash, i, BASH_FRAMES)
    tex.add_clip("pow", 0, BASH_FRAMES - 1)
    return tex


# --------------------------------------------------------------------------
# [lucky]  "LUCKY!" springs up with a four-leaf clover and sparkles, then
# fades; the last frame is empty so a clip that holds its end disappears.

LUCKY_FRAMES = 16


def clover(ctx, cx, cy, s, turn):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(turn)
    ctx.scale(s, s)

    # Stem first, then four heart-shaped leaves, each with its own outline.
    common.stroke_line(ctx, [(0, 2), (4, 17)], OUTLINE, 4.5)
    common.stroke_line(ctx, [(0, 2), (4, 17)], hexc("#1f9e3f"), 2)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4

        def leaf(c, a=a):
            for side in (-1, 1):
                la = a + side * 0.38
                common.circle_path(c, 7.5 * math.cos(la), 7.5 * math.sin(la), 4.6)
            c.new_sub_path()
            c.move_to(0.8 * math.cos(a), 0.8 * math.sin(a))
            c.line_to(9 * math.cos(a + 0.8), 9 * math.sin(a + 0.8))
            c.line_to(9 * math.cos(a - 0.8), 9 * math.sin(a - 0.8))
            c.close_path()
        common.shaded(ctx, leaf, hexc("#2fd45a"), width=1.8, shade=0.25)
        common.stroke_line(ctx, [(1.5 * math.cos(a), 1.5 * math.sin(a)), (8 * math.cos(a), 8 * math.sin(a))],
                           hexc("#1f9e3f"), 1.2)
    ctx.restore()


def lucky(ctx, w, h, i, n):
    t = i / (n - 1)
    if i == n - 1:
        return
    pop = min(1.0, t / 0.22)
    scale = max(0.05, (1 - (1 - pop) ** 2) * (1 + 0.18 * math.sin(pop * math.pi)))
    rise = -10 * t
    fade = 1.0 if t < 0.7 else max(0.0, 1 - (t - 0.7) / 0.25)
    ctx.push_group()
    cx, cy = w / 2, h / 2 + 8 + rise
    ctx.save()
    ctx.translate(cx, cy - 8)
    ctx.scale(1.0, 0.45)
    common.glow(ctx, 0, 0, 110 * scale + 1, hexc("#8aff6a"), 0.45)
    ctx.restore()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(scale, scale)
    ctx.rotate(-0.06 + 0.04 * math.sin(t * 10))
    common.outlined_text(ctx, "LUCKY!", 0, 12, 38, fill=hexc("#7dff5a"), outline=OUTLINE, width=7, shade=0.35)
    ctx.restore()
    clover(ctx, cx - 88 * scale, cy - 22 * scale, 1.1 * scale + 0.01, 0.4 * math.sin(t * 8))
    clover(ctx, cx + 90 * scale, cy - 18 * scale, 0.9 * scale + 0.01, -0.5 * math.sin(t * 8))
    r = common.rng("lucky")
    for s in range(9):
        a = r.uniform(0, 2 * math.pi)
        start = r.uniform(0.05, 0.4)
        if t < start:
            continue
        k = (t - start) / (1 - start)
        d = 50 + 60 * k
        x, y = cx + d * math.cos(a) * 1.3, cy - 8 + d * math.sin(a) * 0.45
        size = 7 * (1 - k) + 2
        common.shaded(ctx, lambda c, x=x, y=y, size=size: common.star_path(c, x, y, size, size * 0.35, 4),
                      hexc("#fff6a0"), width=1.4, shade=0)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(fade)


def lucky_texture():
    tex = common.Texture("LuckyAni", 4, 4, 256, 128, preview=["lucky"], preview_fps=12, padded=True)
    for i in range(LUCKY_FRAMES):
        tex.draw(i, lucky, i, LUCKY_FRAMES)
    tex.add_clip("lucky", 0, LUCKY_FRAMES - 1)
    return tex


# --------------------------------------------------------------------------
# [gloves]  Boxing gloves pointing right (the punch direction); the game
# mirrors them for a left punch.


def glove(ctx, w, h, player):
    col = PLAYER[player]
    ctx.translate(w / 2, h / 2)
    # Speed streaks behind the glove.
    for k, y in enumerate((-10, 0, 10)):
        common.stroke_line(ctx, [(-30, y), (-18 + 3 * (k % 2), y)], (1, 1, 1, 0.7), 2.4)
    # Cuff.
    common.shaded(ctx, lambda c: common.round_rect_path(c, -20, -12, 13, 24, 4), hexc("#ffffff"), width=3, shade=0.3)
    common.stroke_line(ctx, [(-16, -8), (-11, -8)], col["dark"], 2)
    # Fist: a big rounded mitt with a thumb on top.
    common.shaded(ctx, lambda c: common.smooth_path(c, [(-10, -16), (8, -20), (24, -10), (26, 6), (14, 18), (-8, 17), (-12, 0)],
                                                     tension=0.7), col["main"], width=3.2, shade=0.35, light=0.35)
    common.shaded(ctx, lambda c: common.ellipse_path(c, 4, -15, 10, 5.5, -0.15), col["main"], width=2.6, shade=0.2, light=0.4)
    common.stroke_line(ctx, [(12, -4), (20, 2)], col["dark"], 2.0)
    common.highlight_spot(ctx, 8, -6, 7, 4, 0.6)


# --------------------------------------------------------------------------
# [name tags]  "P1" / "P2" tag under each player, doubling as the skill
# gauge. The game shows frame floor(3 * remaining cooldown / cooldown time),
# so frame 3 is "ready", frame 2 is just after use, then 1, then 0 (almost
# recharged): the gauge fills as 1/4, 2/4, 3/4 over frames 2, 1, 0.

TAG_W, TAG_H = 128, 48
TAG_CHARGE = {2: 0.25, 1: 0.5, 0: 0.75, 3: 1.0}


def name_tag(ctx, w, h, frame, player):
    col = PLAYER[player]
    charge = TAG_CHARGE[frame]
    ready = frame == 3
    # Label pill, centred under the player, with a notch pointing up at them.
    def pill(c):
        common.round_rect_path(c, 38, 8, 52, 24, 12)
        common.poly_path(c, [(56, 10), (72, 10), (64, 4)])
    common.shaded(ctx, pill, col["main"], width=3, shade=0.3, light=0.3)
    common.outlined_text(ctx, "P%d" % player, 64, 27.5, 18, fill=hexc("#ffffff"), outline=col["dark"], width=4)
    # Gauge under the pill: a dark track, the charge, three notches.
    x0, y0, gw, gh = 26, 34, 76, 10
    common.shaded(ctx, lambda c: common.round_rect_path(c, x0, y0, gw, gh, 5.5), hexc("#2a2438"), width=2.5, shade=0, light=0)
    fill_col = hexc("#ffe14d") if ready else col["light"]
    ctx.save()
    common.round_rect_path(ctx, x0 + 1.5, y0 + 1.5, gw - 3, gh - 3, 4)
    ctx.clip()
    g = cairo.LinearGradient(0, y0, 0, y0 + gh)
    g.add_color_stop_rgba(0, *lighten(fill_col, 0.4))
    g.add_color_stop_rgba(1, *darken(fill_col, 0.15))
    ctx.set_source(g)
    ctx.rectangle(x0 + 1.5, y0 + 1.5, (gw - 3) * charge, gh - 3)
    ctx.fill()
    ctx.restore()
    for k in (1, 2, 3):
        x = x0 + gw * k / 4
        common.stroke_line(ctx, [(x, y0 + 2.5), (x, y0 + gh - 2.5)], with_alpha(OUTLINE, 0.6), 1.4)
    if ready:
        for sx in (x0 - 8, x0 + gw + 8):
            common.shaded(ctx, lambda c, sx=sx: common.star_path(c, sx, y0 + gh / 2, 6.5, 3.0, 5), hexc("#fff6a0"), width=2.0)


def tag_texture(player):
    tex = common.Texture("PlayerTag%d" % player, 4, 1, TAG_W, TAG_H, padded=True)
    for f in range(4):
        tex.draw(f, name_tag, f, player)
    # A sprite shows frames through a clip: "gauge" lets the game pick the
    # frame by play position (0..3), "ready" holds the full gauge.
    tex.add_clip("gauge", 0, 3)
    tex.add_clip("ready", 3, 3)
    return tex


# --------------------------------------------------------------------------
# [diaper]  The alpaca's thrown diaper; the game scales it to 0.7 x 1.0
# units, so frames are 56 x 80 texels. "spin" tumbles it.


def diaper_frame(ctx, w, h, i, n):
    ctx.translate(w / 2, h / 2 + 4)
    ctx.scale(0.95, 1.36)
    ctx.rotate(0.35 * math.sin(2 * math.pi * i / n))
    # Stink lines.
    for k in (-1, 1):
        pts = [(k * 8 + 2.5 * math.sin(j * 1.6 + i), -14 - j * 4) for j in range(4)]
        common.stroke_line(ctx, pts, hexc("#9be36a", 0.85), 1.8)
    common.shaded(ctx, lambda c: common.smooth_path(c, [(-18, -8), (18, -8), (15, 3), (5, 14), (-5, 14), (-15, 3)],
                                                     tension=0.5), hexc("#9fdcff"), width=2.8, shade=0.3)
    common.shaded(ctx, lambda c: common.round_rect_path(c, -20, -11, 40, 7, 3.5), hexc("#ffffff"), width=2.4)
    common.stroke_line(ctx, [(4, -7.5), (13, -7.5)], hexc("#d0d8e0"), 2.0)
    common.shaded(ctx, lambda c: common.circle_path(c, 4, -7.5, 2.4), hexc("#ff9ec7"), width=1.4, shade=0)


def diaper_texture():
    tex = common.Texture("AlpacaPunch", 4, 1, 56, 80, preview=["spin"], preview_fps=10, padded=True)
    for i in range(4):
        tex.draw(i, diaper_frame, i, 4)
    tex.add_clip("spin", 0, 3)
    return tex


# --------------------------------------------------------------------------
# [switch]  A lever on a metal base with a glowing gem. "idle" pulses the
# gem to draw the eye; "pulled" throws the lever and flashes.


def switch(ctx, w, h, mode, t):
    ctx.translate(w / 2, 0)
    base_y = h - 6
    pulled = mode == "pulled"
    throw = min(1.0, t * 2.2) if pulled else 0.0
    a = -0.7 + 1.4 * (1 - (1 - throw) ** 2)
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * t)
    gem = hexc("#3ff5d6") if not pulled else common.mix(hexc("#3ff5d6"), hexc("#ffe14d"), throw)
    glow_amt = 0.35 + 0.35 * pulse if not pulled else 0.9 * (1 - 0.5 * t)
    # Lever.
    pivot = (0, base_y - 22)
    tip = (pivot[0] + 40 * math.sin(a), pivot[1] - 40 * math.cos(a))
    common.stroke_line(ctx, [pivot, tip], OUTLINE, 9)
    common.stroke_line(ctx, [pivot, tip], hexc("#c9d3e3"), 4.5)
    common.shaded(ctx, lambda c: common.circle_path(c, tip[0], tip[1], 8), hexc("#ff4b4b"), width=3, shade=0.35, light=0.35)
    # Base.
    common.shaded(ctx, lambda c: common.round_rect_path(c, -26, base_y - 26, 52, 26, 7), hexc("#5b6478"), width=3.2,
                  shade=0.35)
    common.shaded(ctx, lambda c: common.round_rect_path(c, -20, base_y - 8, 40, 6, 3), hexc("#3b4256"), width=2, shade=0)
    for bx in (-19, 19):
        common.shaded(ctx, lambda c, bx=bx: common.circle_path(c, bx, base_y - 19, 2.4), hexc("#c9d3e3"), width=1.4, shade=0)
    common.glow(ctx, 0, base_y - 15, 24, gem, glow_amt)
    common.shaded(ctx, lambda c: common.smooth_path(c, [(0, base_y - 22), (7, base_y - 15), (0, base_y - 8), (-7, base_y - 15)],
                                                     tension=0.1), gem, width=2.2, shade=0.2, light=0.5)


def switch_texture():
    tex = common.Texture("Switch", 4, 3, 96, 96, preview=["idle", "pulled"], preview_fps=10, padded=True)
    for i in range(8):
        tex.draw(i, switch, "idle", i / 8)
    tex.add_clip("idle", 0, 7)
    for i in range(4):
        tex.draw(8 + i, switch, "pulled", i / 3)
    tex.add_clip("pulled", 8, 11)
    return tex


# --------------------------------------------------------------------------
# [spawn]  Where the ball and hoop may appear: a dashed glowing ring with a
# star; the game hides spawn markers while a match runs.


def spawn_marker(ctx, w, h):
    cx, cy = w / 2, h / 2
    common.glow(ctx, cx, cy, 30, hexc("#8afff0"), 0.5)
    ctx.set_dash([6, 4])
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(6)
    ctx.arc(cx, cy, 24, 0, 2 * math.pi)
    ctx.stroke()
    common.set_colour(ctx, hexc("#8afff0"))
    ctx.set_line_width(3)
    ctx.arc(cx, cy, 24, 0, 2 * math.pi)
    ctx.stroke()
    ctx.set_dash([])
    common.shaded(ctx, lambda c: common.star_path(c, cx, cy, 13, 6, 5), hexc("#ffe14d"), width=2.4)


# --------------------------------------------------------------------------
# [generate]


def generate(out_dir):
    return [
        bash_texture(),
        lucky_texture(),
        common.single("RedGlove", 64, 64, lambda c, w, h: glove(c, w, h, 1)),
        common.single("BlueGlove", 64, 64, lambda c, w, h: glove(c, w, h, 2)),
        tag_texture(1),
        tag_texture(2),
        diaper_texture(),
        switch_texture(),
        common.single("SpawnMarker", 64, 64, spawn_marker),
    ]
