"""The ball, the hoop with its three score animations, the aim-preview dot
and the ball-holder indicator.

Sections: [ball] [hoop] [hoop clips] [aim dot] [indicator] [generate]
"""

import math

import cairo

import common
from common import OUTLINE, BALL, hexc, darken, with_alpha

# --------------------------------------------------------------------------
# [ball]


def draw_ball(ctx, cx, cy, r, outline=3.0, glow_strength=0.0):
    """A glossy orange ball with dark seams; usable at any size."""
    if glow_strength > 0:
        common.glow(ctx, cx, cy, r * 1.6, hexc("#ffd27a"), glow_strength)
    common.shaded(ctx, lambda c: common.circle_path(c, cx, cy, r), BALL["main"], width=outline,
                  shade=0.4, light=0.3)
    ctx.save()
    common.circle_path(ctx, cx, cy, r)
    ctx.clip()
    ctx.new_path()
    ctx.set_line_width(max(1.2, r * 0.085))
    common.set_colour(ctx, BALL["seam"])
    ctx.move_to(cx - r, cy)
    ctx.line_to(cx + r, cy)
    ctx.move_to(cx, cy - r)
    ctx.line_to(cx, cy + r)
    ctx.stroke()
    for side in (-1, 1):
        ctx.new_path()
        ctx.arc(cx + side * r * 1.25, cy, r * 0.95, 0, 2 * math.pi)
        ctx.stroke()
    ctx.restore()
    common.highlight_spot(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.38, r * 0.24, 0.75)


def ball_texture():
    return common.single("Ball", 64, 64, lambda c, w, h: draw_ball(c, w / 2, h / 2, 27, 3.2))


# --------------------------------------------------------------------------
# [hoop]

HOOP = 160
RIM = hexc("#ff4b1f")
BOARD = hexc("#f4f8ff")
NET = hexc("#ffffff")
RIM_Y = 84
RIM_RX, RIM_RY = 40, 11


def _net_points(sway=0.0, stretch=1.0, flare=0.0):
    """Net strings hanging from the rim: rows of points across the net."""
    rows = []
    depth = 42 * stretch
    for j in range(5):
        t = j / 4
        half = RIM_RX * (1 - 0.42 * t) + flare * t * (1 - t) * 14
        y = RIM_Y + t * depth
        x_off = sway * t * t
        rows.append([(HOOP / 2 + x_off + half * math.cos(math.pi * k / 7) * -1, y + RIM_RY * 0.55 * math.sin(math.pi * k / 7) * (1 - t))
                     for k in range(8)])
    return rows


def draw_net(ctx, sway=0.0, stretch=1.0, flare=0.0, colour=NET, burn=0.0):
    """A diamond mesh: every knot ties to its two neighbours on the row below."""
    rows = _net_points(sway, stretch, flare)
    col = common.mix(colour, hexc("#ff7a1a"), burn)
    for width, c in ((4.2, OUTLINE), (2.0, col)):
        ctx.set_line_width(width)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        common.set_colour(ctx, c)
        for j in range(4):
            for k in range(8):
                for kk in (k - 1, k + 1):
                    if 0 <= kk < 8:
                        ctx.move_to(*rows[j][k])
                        ctx.line_to(*rows[j + 1][kk])
        # The two side strings and the bottom hem.
        for k in (0, 7):
            ctx.move_to(*rows[0][k])
            for j in range(1, 5):
                ctx.line_to(*rows[j][k])
        ctx.move_to(*rows[4][0])
        for k in range(1, 8):
            ctx.line_to(*rows[4][k])
        ctx.stroke()


def draw_board(ctx, lit=0.0, tilt=0.0):
    """The backboard behind and above the rim, with its target square."""
    ctx.save()
    ctx.translate(HOOP / 2, RIM_Y - 30)
    ctx.rotate(tilt)
    if lit > 0:
        common.glow(ctx, 0, 0, 52, hexc("#fff3a0"), lit)
    common.shaded(ctx, lambda c: common.round_rect_path(c, -52, -36, 104, 58, 8), BOARD, width=3.2, shade=0.25)
    ctx.set_source_rgba(0.55, 0.8, 1.0, 0.35)
    common.round_rect_path(ctx, -46, -30, 92, 46, 6)
    ctx.fill()
    # Diagonal shine on the glass.
    ctx.set_source_rgba(1, 1, 1, 0.55)
    common.poly_path(ctx, [(-40, -30), (-26, -30), (-46, 4), (-46, -20)])
    ctx.fill()
    sq = common.mix(RIM, hexc("#ffe14d"), lit)
    ctx.set_line_width(3.6)
    common.set_colour(ctx, sq)
    ctx.rectangle(-17, -8, 34, 24)
    ctx.stroke()
    common.stroke_line(ctx, [(0, 22), (0, 30)], hexc("#8a94a6"), 6)
    ctx.restore()


def draw_rim(ctx, part, colour=RIM, glow_amount=0.0, scale=1.0):
    """part 'back' draws the far half of the rim (behind the ball and net),
    'front' the near half."""
    cx, cy = HOOP / 2, RIM_Y
    rx, ry = RIM_RX * scale, RIM_RY * scale
    if part == "back":
        a0, a1 = math.pi, 2 * math.pi
    else:
        a0, a1 = 0, math.pi
    if glow_amount > 0 and part == "front":
        common.glow(ctx, cx, cy, rx * 1.6, hexc("#ffd23d"), glow_amount)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_path()
    ctx.arc(0, 0, 1, a0, a1)
    ctx.restore()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(9)
    ctx.stroke_preserve()
    common.set_colour(ctx, colour if part == "front" else darken(colour, 0.3))
    ctx.set_line_width(4.6)
    ctx.stroke_preserve()
    if part == "front":
        ctx.set_source_rgba(1, 1, 1, 0.5)
        ctx.set_line_width(1.4)
        ctx.stroke()
    ctx.new_path()


def draw_hoop(ctx, sway=0.0, stretch=1.0, flare=0.0, rim_colour=RIM, rim_glow=0.0, board_lit=0.0,
              burn=0.0, tilt=0.0, ball_at=None, bounce=0.0):
    ctx.save()
    ctx.translate(0, bounce)
    draw_board(ctx, board_lit, tilt)
    draw_rim(ctx, "back", rim_colour)
    if ball_at is not None:
        bx, by, br = ball_at
        draw_ball(ctx, bx, by, br, 2.6)
    draw_net(ctx, sway, stretch, flare, burn=burn)
    draw_rim(ctx, "front", rim_colour, rim_glow)
    ctx.restore()


# --------------------------------------------------------------------------
# [hoop clips]


def sparkle(ctx, x, y, s, colour=hexc("#fff6a0"), alpha=1.0):
    common.shaded(ctx, lambda c: common.star_path(c, x, y, s, s * 0.32, 4), with_alpha(colour, alpha),
                  outline=with_alpha(OUTLINE, alpha * 0.8), width=1.4, shade=0)


def hoop_idle(ctx, w, h, i, n):
    t = i / n
    draw_hoop(ctx, sway=2.2 * math.sin(2 * math.pi * t))
    # A glint travels along the rim.
    a = 2 * math.pi * t
    gx = HOOP / 2 + RIM_RX * math.cos(a * 0.5 + 0.3) * 0.9
    sparkle(ctx, gx, RIM_Y + RIM_RY * 0.7, 4 + 2 * math.sin(math.pi * t), alpha=0.9)


def hoop_swish(ctx, w, h, i, n):
    """hoop0: the ball drops through, the net whips and white rings burst."""
    t = i / (n - 1)
    fall = min(1.0, t / 0.35)
    ball = None
    if t < 0.45:
        ball = (HOOP / 2, RIM_Y - 30 + fall * 62, 17)
    whip = math.exp(-4 * max(0, t - 0.2)) * math.sin(18 * max(0, t - 0.2)) if t > 0.2 else 0
    stretch = 1.0 + (0.35 * math.sin(math.pi * min(1, (t - 0.15) / 0.35)) if 0.15 < t < 0.5 else 0) + 0.08 * whip
    glow_amount = max(0.0, 1 - abs(t - 0.3) / 0.3)
    draw_hoop(ctx, sway=9 * whip, stretch=stretch, rim_glow=glow_amount, board_lit=glow_amount * 0.8, ball_at=ball)
    if 0.25 < t < 0.95:
        k = (t - 0.25) / 0.7
        for j in range(2):
            kk = max(0.0, k - j * 0.18)
            if kk <= 0:
                continue
            ctx.save()
            ctx.translate(HOOP / 2, RIM_Y + 10)
            ctx.scale(1, 0.45)
            ctx.new_path()
            ctx.arc(0, 0, 30 + 45 * kk, 0, 2 * math.pi)
            ctx.restore()
            ctx.set_source_rgba(1, 1, 1, 0.8 * (1 - kk))
            ctx.set_line_width(5 * (1 - kk) + 1)
            ctx.stroke()
    r = common.rng("swish")
    for s in range(10):
        a = r.uniform(0, 2 * math.pi)
        start = r.uniform(0.25, 0.45)
        if t < start:
            continue
        k = (t - start) / (1 - start)
        d = 20 + 60 * k
        sparkle(ctx, HOOP / 2 + d * math.cos(a), RIM_Y - 4 + d * math.sin(a) * 0.8 - 20 * k,
                5 * (1 - k) + 2, alpha=max(0.0, 1 - k))


def hoop_spin(ctx, w, h, i, n):
    """hoop1: the hoop bounces with joy, turns gold and a ring of stars orbits it."""
    t = i / (n - 1)
    env = math.sin(math.pi * t)
    bounce = -10 * abs(math.sin(3 * math.pi * t)) * (1 - t)
    gold = common.mix(RIM, hexc("#ffd21f"), env)
    ball = (HOOP / 2, RIM_Y - 20 + 50 * min(1, t / 0.25), 17) if t < 0.3 else None
    tilt = 0.12 * math.sin(6 * math.pi * t) * (1 - t)
    draw_hoop(ctx, sway=5 * math.sin(8 * math.pi * t) * (1 - t), rim_colour=gold, rim_glow=env * 0.9,
              board_lit=env * 0.6, tilt=tilt, bounce=bounce, ball_at=ball)
    for s in range(6):
        a = 2 * math.pi * (s / 6 + t * 1.5)
        x = HOOP / 2 + (RIM_RX + 18) * math.cos(a)
        y = RIM_Y - 6 + bounce + 26 * math.sin(a) * 0.6
        size = 7 * env + 1
        if env > 0.05:
            common.shaded(ctx, lambda c, x=x, y=y, size=size: common.star_path(c, x, y, size, size * 0.45, 5, a),
                          hexc("#ffe14d"), width=1.6, shade=0.2)


def hoop_fire(ctx, w, h, i, n):
    """hoop2: the rim catches fire, flames leap up and die down."""
    t = i / (n - 1)
    env = math.sin(math.pi * min(1, t * 1.15))
    if env < 0:
        env = 0
    ball = (HOOP / 2, RIM_Y - 40 + 70 * min(1, t / 0.3), 17) if t < 0.32 else None
    hot = common.mix(RIM, hexc("#ffb000"), env)
    r = common.rng("fire%d" % i)
    # Flames rise from the whole rim: a layer behind the net and a lower,
    # brighter layer in front of it.
    def flames(scale_y, colour, width_k, base_y, count=9):
        ctx.new_path()
        for f in range(count):
            x = HOOP / 2 - RIM_RX + f * RIM_RX * 2 / (count - 1)
            hgt = (34 + 34 * r.random()) * scale_y * env * (1 - abs(f - (count - 1) / 2) / (count + 1))
            ctx.move_to(x - 9 * width_k, base_y)
            ctx.curve_to(x - 7 * width_k, base_y - hgt * 0.5, x + r.uniform(-7, 7), base_y - hgt * 0.7, x + r.uniform(-4, 4), base_y - hgt)
            ctx.curve_to(x + 5, base_y - hgt * 0.6, x + 8 * width_k, base_y - hgt * 0.3, x + 9 * width_k, base_y)
            ctx.close_path()
        common.set_colour(ctx, colour)
        ctx.fill()
    draw_board(ctx, env * 0.5, 0)
    if env > 0.02:
        common.glow(ctx, HOOP / 2, RIM_Y - 10, 70, hexc("#ff6a00"), env)
        flames(1.0, hexc("#ff3d00", 0.95), 1.1, RIM_Y - 2)
        flames(0.72, hexc("#ff9a1a", 0.95), 0.85, RIM_Y - 2)
        flames(0.42, hexc("#fff06a", 0.95), 0.6, RIM_Y - 2)
    draw_rim(ctx, "back", hot)
    if ball is not None:
        draw_ball(ctx, ball[0], ball[1], ball[2], 2.6, glow_strength=0.5)
    draw_net(ctx, sway=3 * math.sin(5 * math.pi * t), stretch=1.0 + 0.1 * env, burn=env)
    draw_rim(ctx, "front", hot, env)
    if env > 0.02:
        flames(0.45, hexc("#ff6a00", 0.85), 0.9, RIM_Y + RIM_RY, 7)
        flames(0.25, hexc("#ffe14d", 0.9), 0.6, RIM_Y + RIM_RY, 7)
    # Embers rising.
    er = common.rng("embers")
    for s in range(12):
        start = er.uniform(0.1, 0.6)
        if t < start:
            continue
        k = (t - start) / (1 - start)
        x = HOOP / 2 + er.uniform(-RIM_RX, RIM_RX) + 6 * math.sin(k * 7 + s)
        y = RIM_Y - 10 - 70 * k
        ctx.set_source_rgba(1, 0.75 - 0.4 * k, 0.2, 1 - k)
        ctx.arc(x, y, 2.6 * (1 - k) + 0.8, 0, 2 * math.pi)
        ctx.fill()


def hoop_texture():
    cols = 8
    clips = [("idle", 8, hoop_idle), ("hoop0", 16, hoop_swish), ("hoop1", 16, hoop_spin), ("hoop2", 16, hoop_fire)]
    rows = sum(math.ceil(n / cols) for _, n, _ in clips)
    tex = common.Texture("Hoop", cols, rows, HOOP, HOOP, preview=[c for c, _, _ in clips], preview_fps=12, padded=True,
                         note="rim centre at (80, 84) of each 160x160 frame")
    index = 0
    for name, n, painter in clips:
        for i in range(n):
            tex.draw(index + i, painter, i, n)
        tex.add_clip(name, index, index + n - 1)
        index += math.ceil(n / cols) * cols
    return tex


# --------------------------------------------------------------------------
# [aim dot]


def aim_dot(ctx, w, h):
    common.glow(ctx, w / 2, h / 2, w / 2, hexc("#ffffff"), 0.7)
    common.shaded(ctx, lambda c: common.circle_path(c, w / 2, h / 2, w * 0.27), hexc("#ffffff"), width=2.4,
                  shade=0.25, light=0)


# --------------------------------------------------------------------------
# [indicator]


def indicator(ctx, w, h, i, n):
    t = i / n
    bob = 5 * math.sin(2 * math.pi * t)
    squash = 1 + 0.08 * math.cos(2 * math.pi * t)
    ctx.save()
    ctx.translate(w / 2, 34 + bob * 0.8)
    ctx.scale(0.85 / squash, 0.85 * squash)
    common.glow(ctx, 0, 0, 26, hexc("#ffe14d"), 0.55)
    # A down-pointing chevron with a tiny ball above it.
    common.shaded(ctx, lambda c: common.smooth_path(c, [(-20, -6), (0, 6), (20, -6), (20, 6), (0, 22), (-20, 6)], tension=0.1),
                  hexc("#ffe14d"), width=3.2)
    draw_ball(ctx, 0, -16, 10, 2.4)
    ctx.restore()


def indicator_texture():
    tex = common.Texture("BallIndicator", 8, 1, 64, 64, preview=["idle"], preview_fps=12, padded=True)
    for i in range(8):
        tex.draw(i, indicator, i, 8)
    tex.add_clip("idle", 0, 7)
    return tex


# --------------------------------------------------------------------------
# [generate]


def generate(out_dir):
    return [
        ball_texture(),
        hoop_texture(),
        common.single("AimDot", 32, 32, aim_dot),
        indicator_texture(),
    ]
