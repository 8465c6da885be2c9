"""The particle atlas "particles" and its sixteen clips.

Particles are tinted by their emitter's colours, so most shapes are drawn in
white and light greys that take any tint; the explosion, the basketballs of
"Basket1" and the gold coins of "Basket2" keep light colours of their own.
Every cell is 64 x 64 texels and its shape stays 3 texels inside the cell,
so filtering never bleeds a neighbour in. Frames of a clip are consecutive
cells, row by row.

Sections: [shapes] [clips] [generate]
"""

import math

import cairo

import common
from common import hexc

CELL = 64
COLS, ROWS = 16, 8
C = CELL / 2

# --------------------------------------------------------------------------
# [shapes]  Each painter draws one cell: painter(ctx, w, h, i, n).


def radial(ctx, cx, cy, r, stops):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for t, rgba in stops:
        g.add_color_stop_rgba(t, *rgba)
    ctx.set_source(g)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.fill()


def soft_dot(ctx, w, h, i, n):
    radial(ctx, C, C, 28, [(0, (1, 1, 1, 1)), (0.35, (1, 1, 1, 0.75)), (1, (1, 1, 1, 0))])


def bubble(ctx, w, h, i, n):
    a = 2 * math.pi * i / n
    ctx.save()
    ctx.translate(C, C)
    ctx.scale(1 + 0.06 * math.cos(a), 1 - 0.06 * math.cos(a))
    radial(ctx, 0, 0, 25, [(0, (1, 1, 1, 0.08)), (0.75, (1, 1, 1, 0.22)), (0.92, (1, 1, 1, 0.85)), (1, (1, 1, 1, 0))])
    ctx.restore()
    common.highlight_spot(ctx, C - 9, C - 10, 6, 4, 0.95)
    common.highlight_spot(ctx, C + 10, C + 11, 3, 2, 0.6)


def disc(ctx, w, h, i, n):
    ctx.arc(C, C, 26, 0, 2 * math.pi)
    g = cairo.LinearGradient(0, C - 26, 0, C + 26)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(1, 0.82, 0.82, 0.86, 1)
    ctx.set_source(g)
    ctx.fill()


def square(ctx, w, h, i, n):
    common.round_rect_path(ctx, 8, 8, 48, 48, 7)
    g = cairo.LinearGradient(0, 8, 0, 56)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(1, 0.84, 0.84, 0.88, 1)
    ctx.set_source(g)
    ctx.fill()


def star(ctx, w, h, i, n):
    turn = -math.pi / 2 + i * (2 * math.pi / 5) / n
    s = 1.0 - 0.12 * (i % 2)
    radial(ctx, C, C, 30, [(0, (1, 1, 1, 0.55)), (1, (1, 1, 1, 0))])
    common.star_path(ctx, C, C, 25 * s, 11 * s, 5, turn)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


def circle(ctx, w, h, i, n):
    radial(ctx, C, C, 28, [(0, (1, 1, 1, 1)), (0.7, (1, 1, 1, 1)), (0.82, (1, 1, 1, 0.6)), (1, (1, 1, 1, 0))])


def ring(ctx, w, h, i, n):
    t = i / (n - 1)
    r = 12 + 14 * t
    width = 9 - 6 * t
    ctx.set_line_width(width + 4)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.arc(C, C, r, 0, 2 * math.pi)
    ctx.stroke()
    ctx.set_line_width(width)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.arc(C, C, r, 0, 2 * math.pi)
    ctx.stroke()


def sphere(ctx, w, h, i, n):
    g = cairo.RadialGradient(C - 8, C - 9, 2, C, C, 27)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.6, 0.86, 0.86, 0.9, 1)
    g.add_color_stop_rgba(1, 0.55, 0.55, 0.62, 1)
    ctx.set_source(g)
    ctx.arc(C, C, 26, 0, 2 * math.pi)
    ctx.fill()


def flare(ctx, w, h, i, n):
    turn = i * (math.pi / 4) / n
    radial(ctx, C, C, 29, [(0, (1, 1, 1, 0.9)), (0.25, (1, 1, 1, 0.4)), (1, (1, 1, 1, 0))])
    for k in range(4):
        a = turn + k * math.pi / 2
        length = 28 if k % 2 == 0 else 20
        ctx.save()
        ctx.translate(C, C)
        ctx.rotate(a)
        g = cairo.LinearGradient(0, 0, length, 0)
        g.add_color_stop_rgba(0, 1, 1, 1, 1)
        g.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(g)
        common.poly_path(ctx, [(0, -3), (length, 0), (0, 3)])
        ctx.fill()
        ctx.restore()
    radial(ctx, C, C, 8, [(0, (1, 1, 1, 1)), (1, (1, 1, 1, 0.2))])


def spark(ctx, w, h, i, n):
    # A four-point sparkle whose arms pulse: frame 0 is the full sparkle.
    k = [1.0, 0.8, 0.6, 0.8][i % 4]
    radial(ctx, C, C, 18 * k + 6, [(0, (1, 1, 0.92, 0.9)), (1, (1, 1, 0.9, 0))])
    common.star_path(ctx, C, C, 28 * k, 4.5 * k + 1, 4, -math.pi / 2 + (i * 0.2))
    ctx.set_source_rgba(1, 1, 0.96, 1)
    ctx.fill()


def explosion(ctx, w, h, i, n):
    # A flash, a fireball that swells, then smoke that thins out.
    t = i / (n - 1)
    r = common.rng("explosion")
    size = 12 + 10 * (1 - (1 - t) ** 2)
    heat = max(0.0, 1 - t * 1.25)
    alpha = 1.0 if t < 0.55 else max(0.0, 1 - (t - 0.55) / 0.5)
    puffs = [(r.uniform(-0.45, 0.45), r.uniform(-0.45, 0.45), r.uniform(0.55, 0.8)) for _ in range(7)]
    # Centre the cluster of puffs on the cell.
    mx = sum(p[0] for p in puffs) / len(puffs)
    my = sum(p[1] for p in puffs) / len(puffs)
    puffs = [(px - mx, py - my, pr) for px, py, pr in puffs]
    smoke = (0.5, 0.47, 0.5)
    fire = (1.0, 0.5 + 0.45 * heat, 0.1 + 0.5 * heat)
    col = tuple(smoke[j] + (fire[j] - smoke[j]) * min(1.0, heat * 1.5) for j in range(3))
    for px, py, pr in puffs:
        radial(ctx, C + px * size, C + py * size - t * 3, pr * size + 3,
               [(0, col + (alpha,)), (0.7, col + (alpha * 0.95,)), (1, col + (0,))])
    if heat > 0:
        radial(ctx, C, C, size * 0.75 + 3, [(0, (1, 1, 0.9, heat)), (0.6, (1, 0.85, 0.3, heat * 0.7)), (1, (1, 0.6, 0.1, 0))])


def cloud(ctx, w, h, i, n):
    r = common.rng("cloud%d" % i)
    lobes = [(r.uniform(-14, 14), r.uniform(-6, 4), r.uniform(9, 14)) for _ in range(5)]
    lobes.append((0, 2, 15))
    for lx, ly, lr in lobes:
        g = cairo.RadialGradient(C + lx - 3, C + ly - 4, 1, C + lx, C + ly, lr)
        g.add_color_stop_rgba(0, 1, 1, 1, 1)
        g.add_color_stop_rgba(0.85, 0.9, 0.92, 0.96, 1)
        g.add_color_stop_rgba(1, 0.9, 0.92, 0.96, 0)
        ctx.set_source(g)
        ctx.arc(C + lx, C + ly, lr, 0, 2 * math.pi)
        ctx.fill()


def smoke(ctx, w, h, i, n):
    t = i / (n - 1)
    r = common.rng("smoke")
    size = 10 + 17 * t
    alpha = 0.9 * (1 - t) + 0.1
    for k in range(5):
        a = r.uniform(0, 2 * math.pi) + t * 0.8
        d = size * 0.35
        x, y = C + d * math.cos(a), C + d * math.sin(a)
        radial(ctx, x, y, size * 0.7, [(0, (0.92, 0.92, 0.94, alpha)), (1, (0.8, 0.8, 0.84, 0))])


def snow(ctx, w, h, i, n):
    ctx.translate(C, C)
    ctx.rotate(i * 0.25)
    radial(ctx, 0, 0, 26, [(0, (1, 1, 1, 0.35)), (1, (1, 1, 1, 0))])
    arm = 22 - 2 * (i % 2)
    for k in range(6):
        ctx.save()
        ctx.rotate(k * math.pi / 3)
        common.stroke_line(ctx, [(0, 0), (arm, 0)], (1, 1, 1, 1), 3.2)
        for b in (0.45, 0.72):
            bl = 6 if (i + k) % 2 == 0 else 4.5
            common.stroke_line(ctx, [(arm * b, 0), (arm * b + bl * 0.7, -bl)], (1, 1, 1, 1), 2.2)
            common.stroke_line(ctx, [(arm * b, 0), (arm * b + bl * 0.7, bl)], (1, 1, 1, 1), 2.2)
        ctx.restore()
    ctx.arc(0, 0, 4, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


def basketball(ctx, w, h, i, n):
    import gen_ball_hoop
    ctx.translate(C, C)
    ctx.rotate(i * 2 * math.pi / n)
    ctx.translate(-C, -C)
    gen_ball_hoop.draw_ball(ctx, C, C, 22, 2.6, glow_strength=0.0)


def coin(ctx, w, h, i, n):
    # A gold star coin turning around its vertical axis.
    k = math.cos(2 * math.pi * i / n)
    ctx.translate(C, C)
    ctx.scale(max(0.3, abs(k)), 1)
    face = hexc("#ffe066") if k >= 0 else hexc("#ffc83d")
    common.shaded(ctx, lambda c: common.circle_path(c, 0, 0, 23), face, outline=hexc("#8a5a00"), width=2.8,
                  shade=0.3, light=0.4)
    common.set_colour(ctx, hexc("#fff6c0"))
    common.star_path(ctx, 0, 0, 13, 6, 5)
    ctx.fill()


# --------------------------------------------------------------------------
# [clips]  In the order the particle emitter lists them.

CLIPS = [
    ("default", 1, soft_dot),
    ("Bubble", 4, bubble),
    ("Disc", 1, disc),
    ("Square", 1, square),
    ("Star", 4, star),
    ("Circle", 1, circle),
    ("Ring", 4, ring),
    ("Sphere", 1, sphere),
    ("Flare", 4, flare),
    ("Spark", 4, spark),
    ("Explosion", 8, explosion),
    ("Cloud", 4, cloud),
    ("Smoke", 8, smoke),
    ("Snow", 4, snow),
    ("Basket1", 8, basketball),
    ("Basket2", 8, coin),
]


# --------------------------------------------------------------------------
# [generate]


def generate(out_dir):
    tex = common.Texture("particles", COLS, ROWS, CELL, CELL, padded=True)
    index = 0
    for name, count, painter in CLIPS:
        rects = []
        for i in range(count):
            tex.draw(index, painter, i, count)
            rects.append(tex.frame_rect(index))
            index += 1
        tex.add_particle_clip(name, rects)
    return [tex]
