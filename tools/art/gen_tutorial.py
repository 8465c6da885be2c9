"""The five animated tutorial pages. Each teaches one thing in a small
arena on the left, with the keys of both players and the gamepad on the
right lighting up as the figure uses them:

  "TutorialAni"  clip "tutorial"  (23 frames)  move
  "TutorialJAni" clip "tutorialj" (13 frames)  jump and climb
  "Tutorial2Ani" clip "tutorial2" (17 frames)  aim and shoot
  "Tutorial3Ani" clip "tutorial3" (21 frames)  punch and snatch
  "Tutorial4Ani" clip "tutorial4" (20 frames)  scoring and multipliers

The tutorial screen moves to the next page when the clip reaches its last
frame, so each clip is the whole page and the frame counts are fixed.
"""

import math

import cairo

import common
import charart
import gen_levels
import uikit
from common import OUTLINE, WHITE, hexc
from uikit import GOLD, CREAM, P1, P2

FRAME_W, FRAME_H = 640, 360
COLS = 5

# The arena on the left of every page.
SX, SY, SW, SH = 14, 66, 396, 236
FLOOR = SY + SH - 26
FIG_SCALE = 0.82

PAGES = [
    # texture, clip, frames, number, title, tip
    ("TutorialAni", "tutorial", 23, 1, "MOVE", "Hold a direction to run, let go to stop. Facing follows your last press."),
    ("TutorialJAni", "tutorialj", 13, 2, "JUMP + CLIMB", "Jump on the ground; hold jump against a platform's side to climb."),
    ("Tutorial2Ani", "tutorial2", 17, 3, "AIM + SHOOT", "Press throw to aim, steer the dots, press throw again to shoot."),
    ("Tutorial3Ani", "tutorial3", 21, 4, "PUNCH + SNATCH", "Punch your rival: they are stunned and drop the ball to you."),
    ("Tutorial4Ani", "tutorial4", 20, 5, "SCORE BIG", "Long flights and banks off walls or platforms multiply the points."),
]

# Which keys each page shows: (P1 keys, P2 keys, pad items); names are
# looked up in the pressed set of a frame.
PAGE_KEYS = {
    1: (["A", "D"], ["LEFT", "RIGHT"], [("stick", "L")]),
    2: (["W"], ["UP"], [("btn", "A"), ("stick", "L")]),
    3: (["T", "W"], ["NUM 0", "UP"], [("pill", "RT"), ("stick", "L")]),
    4: (["Y"], ["NUM ."], [("btn", "B")]),
    5: (["T"], ["NUM 0"], [("pill", "RT")]),
}


def _lerp(a, b, t):
    return a + (b - a) * t


def _smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


# --------------------------------------------------------------------------
# Page furniture.

_backgrounds = {}


def _stage_background(theme):
    if theme not in _backgrounds:
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, SW, SH)
        ctx = cairo.Context(surface)
        gen_levels.draw_background(ctx, SW, SH, theme, "tutorial-" + theme)
        ctx.set_source_rgba(0.05, 0.05, 0.12, 0.25)
        ctx.paint()
        _backgrounds[theme] = surface
    return _backgrounds[theme]


def _page_frame(ctx, w, h, number, title, tip, theme):
    common.vertical_gradient(ctx, 0, 0, w, h, [(0, hexc("#26335e")), (1, hexc("#141b36"))])
    uikit.court_lines(ctx, 0, 0, w, h, alpha=0.05)
    # Header: step badge and title.
    common.shaded(ctx, lambda c: common.circle_path(c, 38, 34, 24), GOLD, width=4)
    uikit.centred_label(ctx, str(number), 38, 34, 30, fill=WHITE)
    uikit.centred_label(ctx, title, 72, 34, 38, fill=WHITE, align="left", max_width=330)
    # Step dots showing where this page is among the five.
    for k in range(5):
        x = w - 120 + k * 22
        common.circle_path(ctx, x, 34, 7 if k + 1 == number else 5)
        common.set_colour(ctx, GOLD if k + 1 == number else common.with_alpha(CREAM, 0.35))
        ctx.fill()
    # Arena.
    box = lambda c: common.round_rect_path(c, SX, SY, SW, SH, 14)
    ctx.save()
    box(ctx)
    ctx.clip()
    ctx.set_source_surface(_stage_background(theme), SX, SY)
    ctx.paint()
    ctx.restore()
    # Tip and the skip hint.
    uikit.body(ctx, tip, w / 2, h - 36, 17, colour=CREAM, align="center", max_width=w - 40)
    uikit.body(ctx, "T, NUM 0 or A: choose characters", w / 2, h - 12, 13, colour=common.with_alpha(GOLD, 0.9),
               align="center")
    # Everything until _close_stage is drawn inside the arena.
    ctx.save()
    box(ctx)
    ctx.clip()
    return box


def _close_stage(ctx, box):
    ctx.restore()
    box(ctx)
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(5)
    ctx.stroke()


def _floor(ctx, theme, x0=SX, x1=SX + SW):
    ctx.save()
    common.round_rect_path(ctx, SX, SY, SW, SH, 14)
    ctx.clip()
    ctx.translate(x0, FLOOR)
    scale = 0.42
    ctx.scale(scale, scale)
    gen_levels._slab(ctx, (x1 - x0) / scale, 70, theme, common.rng("tut-floor-" + theme), True)
    ctx.restore()


def _block(ctx, theme, x, y, w, h, seed):
    ctx.save()
    ctx.translate(x, y)
    scale = 0.42
    ctx.scale(scale, scale)
    gen_levels._slab(ctx, w / scale, h / scale, theme, common.rng(seed))
    ctx.restore()


def _controls(ctx, number, pressed):
    """The three rows on the right: P1 keys, P2 keys, gamepad."""
    k1, k2, pad = PAGE_KEYS[number]
    x0, top = SX + SW + 12, SY
    row_h = SH / 3
    rows = [("P1", P1["main"]), ("P2", P2["main"]), ("PAD", GOLD)]
    for i, (tag, colour) in enumerate(rows):
        cy = top + row_h * i + row_h / 2
        common.round_rect_path(ctx, x0, top + row_h * i + 4, FRAME_W - x0 - 12, row_h - 8, 14)
        common.set_colour(ctx, common.with_alpha(hexc("#0b1020"), 0.5))
        ctx.fill()
        common.round_rect_path(ctx, x0 + 6, cy - 15, 46, 30, 10)
        common.set_colour(ctx, colour)
        ctx.fill_preserve()
        common.set_colour(ctx, OUTLINE)
        ctx.set_line_width(3)
        ctx.stroke()
        uikit.centred_label(ctx, tag, x0 + 29, cy, 17, fill=WHITE, max_width=40)
        x = x0 + 64
        size = 46
        if i < 2:
            keys = k1 if i == 0 else k2
            for key in keys:
                wide = size if key in uikit.ARROW_KEYS or len(key) == 1 else uikit.text_width(ctx, key, size * 0.46) + size * 0.5
                uikit.keycap(ctx, x + wide / 2, cy, key, size, pressed=("%d:%s" % (i + 1, key)) in pressed,
                             accent=colour, wide=wide)
                x += wide + 8
        else:
            for kind, value in pad:
                if kind == "btn":
                    uikit.pad_button(ctx, x + 20, cy, value, r=19, pressed=("pad:" + value) in pressed)
                    x += 50
                elif kind == "pill":
                    w = uikit.pill_button(ctx, x + 28, cy, value, h=32, pressed=("pad:" + value) in pressed)
                    x += w + 10
                elif kind == "stick":
                    direction = None
                    for name, vec in (("left", (-1, 0)), ("right", (1, 0)), ("up", (0, -1)), ("down", (0, 1))):
                        if ("pad:stick-" + name) in pressed:
                            direction = vec
                    uikit.stick(ctx, x + 26, cy, r=21, direction=direction)
                    x += 62


# --------------------------------------------------------------------------
# Figures, ball and effects inside the arena.


def _figure(ctx, name, clip, i, foot_x, foot_y, facing=1, tag=None, alpha=1.0, blink=False):
    sheet = charart.sheet(name)
    surface = sheet.frame(clip, i, FIG_SCALE)
    w, h = surface.get_width(), surface.get_height()
    ctx.save()
    common.round_rect_path(ctx, SX, SY, SW, SH, 14)
    ctx.clip()
    common.soft_shadow(ctx, foot_x, foot_y, 26, 6, 0.35)
    uikit.blit(ctx, surface, foot_x - w / 2, foot_y - h * (125.0 / 128.0), 1.0, flip=facing < 0,
               alpha=0.45 if blink else alpha)
    ctx.restore()
    if tag:
        colours = P1 if tag == "P1" else P2
        x0, y0, x1, y1 = charart.figure_box(surface)
        top = foot_y - h * (125.0 / 128.0) + y0
        common.poly_path(ctx, [(foot_x - 7, top - 14), (foot_x + 7, top - 14), (foot_x, top - 5)])
        common.set_colour(ctx, colours["main"])
        ctx.fill()
        uikit.centred_label(ctx, tag, foot_x, top - 24, 16, fill=colours["light"])
        return top
    return None


def _held_ball(ctx, x, top):
    """The held ball is hidden in a match; here it floats over the holder."""
    uikit.ball(ctx, x, top - 16, 10)


def _aim_dots(ctx, x, y, angle, power, count=7):
    vx, vy = math.cos(angle) * power, -math.sin(angle) * power
    for k in range(count):
        t = (k + 1) * 0.12
        px, py = x + vx * t * 60, y + vy * t * 60 + 0.5 * 9.8 * t * t * 60
        common.circle_path(ctx, px, py, max(2.0, 5 - k * 0.4))
        common.set_colour(ctx, (1, 1, 1, max(0.25, 1 - k * 0.11)))
        ctx.fill()


def _pow(ctx, x, y, size, text="POW!"):
    common.shaded(ctx, lambda c: common.star_path(c, x, y, size, size * 0.55, 10, 0.2), hexc("#ffe14a"), width=4)
    uikit.centred_label(ctx, text, x, y, size * 0.5, fill=hexc("#ff3b3b"), width=4)


def _stun_stars(ctx, x, y, phase):
    for k in range(3):
        a = phase + k * 2 * math.pi / 3
        sx, sy = x + math.cos(a) * 16, y + math.sin(a) * 5
        common.shaded(ctx, lambda c, sx=sx, sy=sy: common.star_path(c, sx, sy, 6, 2.6), GOLD, width=1.5)


def _glove(ctx, x, y, colours, facing=1):
    common.shaded(ctx, lambda c: common.circle_path(c, x, y, 11), colours["main"], width=3)
    common.shaded(ctx, lambda c: common.round_rect_path(c, x - facing * 17, y - 6, 9, 12, 3), WHITE, width=2.5)


def _pop_text(ctx, text, x, y, size, colour):
    uikit.centred_label(ctx, text, x, y, size, fill=colour, width=max(3, size * 0.16))


# --------------------------------------------------------------------------
# The pages.


def _page_move(ctx, w, h, f, n):
    box = _page_frame(ctx, w, h, *PAGES[0][3:], theme="wind")
    _floor(ctx, "wind")
    pressed = set()
    left, right = SX + 60, SX + SW - 60
    if f == 0:
        x, clip, i, facing = left, "idle", 0, 1
    elif f <= 10:
        x, clip, i, facing = _lerp(left, right, f / 10.0), "walk", f - 1, 1
        pressed |= {"1:D", "2:RIGHT", "pad:stick-right"}
    elif f <= 21:
        x, clip, i, facing = _lerp(right, left, (f - 11) / 10.0), "walk", f - 11, -1
        pressed |= {"1:A", "2:LEFT", "pad:stick-left"}
    else:
        x, clip, i, facing = left, "idle", 1, -1
    # Speed lines behind a running figure.
    if clip == "walk":
        for k in range(3):
            y = FLOOR - 30 - k * 22
            x0 = x - facing * (36 + k * 6)
            common.stroke_line(ctx, [(x0, y), (x0 - facing * 22, y)], (1, 1, 1, 0.7), 4)
    _figure(ctx, "AuntieAni", clip, i, x, FLOOR, facing, tag="P1")
    _close_stage(ctx, box)
    _controls(ctx, 1, pressed)


def _page_jump(ctx, w, h, f, n):
    box = _page_frame(ctx, w, h, *PAGES[1][3:], theme="icy")
    _floor(ctx, "icy")
    bx, by = SX + 250, FLOOR - 78
    _block(ctx, "icy", bx, by, 120, 78, "tut-block")
    pressed = set()
    start, jump_end, wall = SX + 60, SX + 150, bx - 22
    if f == 0:
        x, y, clip, i = start, FLOOR, "idle", 0
    elif f <= 4:
        t = f / 4.0
        x, y, clip, i = _lerp(start, jump_end, t), FLOOR - 70 * 4 * t * (1 - t), "jump", f - 1
        if f <= 2:
            pressed |= {"1:W", "2:UP", "pad:A"}
    elif f <= 6:
        x, y, clip, i = _lerp(jump_end, wall, (f - 4) / 2.0), FLOOR, "walk", f
    elif f <= 11:
        t = (f - 6) / 5.0
        x, y, clip, i = wall, _lerp(FLOOR, by + 2, t), "Climbing", f - 7
        pressed |= {"1:W", "2:UP", "pad:stick-up"}
        # Effort marks at the wall.
        common.stroke_line(ctx, [(wall + 18, y - 40), (wall + 26, y - 48)], WHITE, 3)
    else:
        x, y, clip, i = bx + 40, by + 2, "idle", 0
    _figure(ctx, "AuntieAni", clip, i, x, y, 1, tag="P1")
    if f in (1, 2):
        uikit.label(ctx, "JUMP!", SX + 190, SY + 40, 24, fill=WHITE)
    if 7 <= f <= 11:
        uikit.label(ctx, "CLIMB!", wall - 80, SY + 40, 24, fill=WHITE)
    _close_stage(ctx, box)
    _controls(ctx, 2, pressed)


def _hoop_pos():
    return SX + SW - 78, SY + 64


def _page_shoot(ctx, w, h, f, n):
    box = _page_frame(ctx, w, h, *PAGES[2][3:], theme="abyss")
    _floor(ctx, "abyss")
    hx, hy = _hoop_pos()
    swish = _smooth((f - 13) / 3.0) if f >= 13 else 0.0
    uikit.hoop(ctx, hx, hy, 30, glow_colour=hexc("#ffd75e") if f >= 15 else None, swish=swish)
    px = SX + 80
    pressed = set()
    aiming = 1 <= f <= 8
    angle = math.radians(_lerp(25, 58, _smooth((f - 2) / 6.0))) if f >= 2 else math.radians(25)
    if f in (1, 9):
        pressed |= {"1:T", "2:NUM 0"}
    if 1 <= f <= 8:
        pressed.add("pad:RT")
    if 2 <= f <= 8:
        pressed |= {"1:W", "2:UP", "pad:stick-up"}
    top = _figure(ctx, "AuntieAni", "idle", 0, px, FLOOR, 1, tag="P1")
    hand_x, hand_y = px + 14, FLOOR - 70
    if f <= 9:
        _held_ball(ctx, px, top - 26)
    if aiming:
        _aim_dots(ctx, hand_x, hand_y, angle, 6.8)
        uikit.label(ctx, "AIM", hand_x + 40, hand_y - 60, 20, fill=GOLD)
    if 9 <= f <= 14:
        t = (f - 9) / 5.0
        bx = _lerp(hand_x, hx, t)
        by = _lerp(hand_y, hy - 8, t) - 80 * 4 * t * (1 - t)
        if f == 14:
            bx, by = hx, hy + 10
        uikit.ball(ctx, bx, by, 11, angle=f)
    if f >= 15:
        uikit.ball(ctx, hx, hy + 30 + (f - 15) * 14, 11)
        _pop_text(ctx, "+1", hx - 40, hy + 10 - (f - 15) * 6, 30, P1["light"])
    if f == 9:
        uikit.label(ctx, "THROW!", hand_x + 30, hand_y - 80, 24, fill=WHITE)
    _close_stage(ctx, box)
    _controls(ctx, 3, pressed)


def _page_punch(ctx, w, h, f, n):
    box = _page_frame(ctx, w, h, *PAGES[3][3:], theme="volcano")
    _floor(ctx, "volcano")
    pressed = set()
    p1_start, meet = SX + 60, SX + 170
    p2_x = SX + 230
    # Player 1 walks up, punches, takes the ball and runs back.
    if f == 0:
        x1, clip1, i1, face1 = p1_start, "idle", 0, 1
    elif f <= 5:
        x1, clip1, i1, face1 = _lerp(p1_start, meet, f / 5.0), "walk", f - 1, 1
        pressed |= {"1:D"}
    elif f <= 14:
        x1, clip1, i1, face1 = meet, "idle", 0, 1
    else:
        x1, clip1, i1, face1 = _lerp(meet, p1_start, (f - 15) / 5.0), "walk", f - 15, -1
        pressed |= {"1:A"}
    if f in (6, 7):
        pressed |= {"1:Y", "2:NUM .", "pad:B"}
    # Player 2 is knocked back and stunned.
    stunned = 7 <= f <= 17
    if f >= 7:
        x2 = p2_x + 60 * _smooth((f - 6) / 3.0)
    else:
        x2 = p2_x
    top2 = _figure(ctx, "GrannyAni", "idle", 0 if not stunned else 1, x2, FLOOR, -1, tag="P2",
                   blink=stunned and f % 2 == 1)
    top1 = _figure(ctx, "AuntieAni", clip1, i1, x1, FLOOR, face1, tag="P1")
    if f <= 6:
        _held_ball(ctx, x2, top2 - 26)
    elif f <= 9:
        t = (f - 6) / 3.0
        bx, by = _lerp(x2, x1, t), _lerp(top2 - 42, top1 - 42, t) - 40 * math.sin(t * math.pi)
        uikit.ball(ctx, bx, by, 10, angle=f)
    else:
        _held_ball(ctx, x1, top1 - 26)
    if f in (6, 7, 8):
        _glove(ctx, x1 + 36 + (f - 6) * 4, FLOOR - 54, P1, 1)
    if f in (6, 7):
        _pow(ctx, (x1 + x2) / 2 + 10, FLOOR - 70, 34)
    if stunned:
        _stun_stars(ctx, x2, top2 - 6, f * 1.3)
    if 9 <= f <= 13:
        _pop_text(ctx, "SNATCH!", x1, top1 - 72, 22, GOLD)
    _close_stage(ctx, box)
    _controls(ctx, 4, pressed)


def _page_score(ctx, w, h, f, n):
    box = _page_frame(ctx, w, h, *PAGES[4][3:], theme="volcano")
    _floor(ctx, "volcano")
    # A wall on the right and a ledge under the hoop.
    wx = SX + SW - 26
    ctx.save()
    common.round_rect_path(ctx, SX, SY, SW, SH, 14)
    ctx.clip()
    ctx.translate(wx, SY - 10)
    ctx.scale(0.3, 0.3)
    gen_levels._wall(ctx, 96, (SH + 20) / 0.3, "volcano", common.rng("tut-wall"))
    ctx.restore()
    hx, hy = SX + 150, SY + 54
    ledge = (SX + 120, SY + 150, 110, 18)
    _block(ctx, "volcano", *ledge, "tut-ledge")
    px = SX + 50
    pressed = set()
    if f in (0, 1):
        pressed |= {"1:T", "2:NUM 0"}
    if f == 1:
        pressed.add("pad:RT")
    # The ball's path: to the wall, down onto the ledge, up through the hoop.
    p0 = (px + 14, FLOOR - 72)
    p1 = (wx - 10, SY + 70)
    p2 = (ledge[0] + 80, ledge[1] - 10)
    p3 = (hx, hy - 6)
    multiplier = "x1"
    ball_at = None
    if 1 <= f <= 5:
        t = f / 5.0
        ball_at = (_lerp(p0[0], p1[0], t), _lerp(p0[1], p1[1], t) - 60 * math.sin(t * math.pi))
        multiplier = "x1"
    elif 6 <= f <= 9:
        t = (f - 5) / 4.0
        ball_at = (_lerp(p1[0], p2[0], t), _lerp(p1[1], p2[1], t) - 30 * math.sin(t * math.pi))
        multiplier = "x2"
    elif 10 <= f <= 13:
        t = (f - 9) / 4.0
        ball_at = (_lerp(p2[0], p3[0], t), _lerp(p2[1], p3[1], t) - 50 * math.sin(t * math.pi))
        multiplier = "x3"
    swish = _smooth((f - 13) / 3.0) if f >= 13 else 0.0
    uikit.hoop(ctx, hx, hy, 28, glow_colour=hexc("#ffd75e") if f >= 14 else None, swish=swish)
    top = _figure(ctx, "FishermanAni", "idle", 0, px, FLOOR, 1, tag="P1")
    if f == 0:
        _held_ball(ctx, px, top - 26)
    if ball_at:
        uikit.ball(ctx, ball_at[0], ball_at[1], 10, angle=f)
        _pop_text(ctx, multiplier, ball_at[0] - 24, ball_at[1] - 22, 20, GOLD)
    if f == 6:
        _pow(ctx, wx - 12, SY + 70, 22, "x2")
    if f == 10:
        _pow(ctx, p2[0], p2[1] + 4, 22, "x3")
    if f >= 14:
        uikit.ball(ctx, hx, hy + 26 + (f - 14) * 12, 10)
        size = 40 + 6 * min(3, f - 14)
        _pop_text(ctx, "+3", hx + 70, hy + 30 - (f - 14) * 4, size, P1["light"])
        rnd = common.rng("tut-confetti-%d" % f)
        for _ in range(14):
            cx, cy = hx + rnd.uniform(-70, 70), hy + rnd.uniform(-30, 70)
            common.set_colour(ctx, rnd.choice([P1["main"], P2["main"], GOLD, hexc("#3fcf4e")]))
            ctx.rectangle(cx, cy, 6, 3)
            ctx.fill()
    # The score board in the arena's corner.
    score = "03" if f >= 15 else "00"
    common.round_rect_path(ctx, SX + 10, SY + 10, 86, 34, 10)
    common.set_colour(ctx, common.with_alpha(hexc("#0b1020"), 0.8))
    ctx.fill()
    uikit.centred_label(ctx, score, SX + 34, SY + 27, 22, fill=P1["light"])
    uikit.centred_label(ctx, "00", SX + 74, SY + 27, 22, fill=P2["light"])
    _close_stage(ctx, box)
    _controls(ctx, 5, pressed)


PAINTERS = [_page_move, _page_jump, _page_shoot, _page_punch, _page_score]


def generate(out_dir):
    out = []
    for (name, clip, frames, *_), painter in zip(PAGES, PAINTERS):
        rows = (frames + COLS - 1) // COLS
        tex = common.Texture(name, COLS, rows, FRAME_W, FRAME_H, preview=[clip], preview_fps=6)
        for f in range(frames):
            tex.draw(f, painter, f, frames)
        tex.add_clip(clip, 0, frames - 1)
        out.append(tex)
    return out
