"""Character select: the portraits of both sides, the ready prompts, the
arrows, the skills panels, the star ratings and the star marker.

Portraits ("PortraitsP1", "PortraitsP2"): frame = selection, 0-6 the
characters of classes 1-7, 7 "Random" (class 8 is only reached through
it); clip "Move" spans those eight so the screen can show any of them by
frame. Confirming a pick switches the portrait to the clip "Freeze",
stopped at its frame 1, which is the "ready" card (frame 9; frame 8 is the
white flash before it). Player 2's portraits face left, toward the middle.

Per-character panels ("SkillsPanel", "StarPanel") have one frame per
selection in the same order plus class 8 ("OPMan") as frame 8, and one
single-frame clip per character name, so each character's panel object
sets its own clip.
"""

import math

import cairo

import common
import charart
import uikit
from common import OUTLINE, WHITE, hexc
from uikit import GOLD, CREAM, P1, P2

PORTRAIT_W, PORTRAIT_H = 320, 400

# Selection order (frame numbers) and what each panel says.
ROSTER = [
    # texture, display name, clip name, skill title, skill text, (speed, jump, throw, grit) stars
    ("AuntieAni", "AUNTIE", "Auntie", "ALL-ROUNDER", "Good at everything, weak at nothing.", (3, 3, 3, 3)),
    ("GrannyAni", "GRANNY", "Granny", "SPRY LEGS", "Fastest runner, highest jumper, weakest arm.", (5, 5, 1, 1)),
    ("MolemanAni", "MOLEMAN", "Moleman", "IMMOVABLE", "Punches never knock him back or stun him.", (1, 2, 3, 5)),
    ("FishermanAni", "FISHERMAN", "Fisherman", "LONG CAST", "The strongest throw on the court.", (2, 1, 5, 2)),
    ("ScarletAni", "SCARLET", "Scarlet", "BLINK", "Skill: teleport two steps sideways. 3 s cooldown.", (3, 2, 2, 2)),
    ("DischargeAni", "DISCHARGE", "Discharge", "SHORT FUSE", "Aim fast: after 3.5 s of aiming the shot fizzles.",
     (3, 3, 3, 2)),
    ("AlpacaAni", "ALPACA", "Alpaca", "DIAPER TOSS", "Skill: throw a stunning diaper. Quakes can't budge her.",
     (2, 4, 2, 3)),
    ("RandomAni", "RANDOM", "Random", "WHO KNOWS?", "Roll the dice. Might even be the secret OP MAN!", (0, 0, 0, 0)),
    ("OPManAni", "OP MAN", "OPMan", "OVERPOWERED", "Better at everything. Only Random finds him.", (4, 4, 4, 3)),
]
STAT_NAMES = ["SPEED", "JUMP", "THROW", "GRIT"]


def _mean_colour(surface):
    import numpy as np
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    buf = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4].reshape(h, w, 4)
    a = buf[..., 3].astype(np.float64)
    mask = a > 200
    if not mask.any():
        return hexc("#556080")
    b, g, r = (buf[..., i][mask].astype(np.float64).mean() / 255.0 for i in range(3))
    return (r, g, b, 1.0)


def _card_background(ctx, w, h, colour, side):
    side_colours = P1 if side == 1 else P2
    card = lambda c: common.round_rect_path(c, 6, 6, w - 12, h - 12, 26)
    base = common.mix(common.darken(colour, 0.35), hexc("#1c2747"), 0.35)
    common.shaded(ctx, card, base, width=0, outline=None, shade=0.3, light=0.15)
    ctx.save()
    card(ctx)
    ctx.clip()
    # Diagonal speed stripes and a glow behind the figure.
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-0.45 if side == 1 else 0.45)
    for k in range(-6, 7):
        ctx.rectangle(k * 46 - 12, -h, 18, 2 * h)
    common.set_colour(ctx, common.with_alpha(common.lighten(colour, 0.3), 0.13))
    ctx.fill()
    ctx.restore()
    common.glow(ctx, w / 2, h * 0.45, w * 0.6, common.lighten(colour, 0.35), 0.55)
    ctx.restore()
    return card, side_colours


def _card_frame(ctx, w, h, card, side_colours, name):
    card(ctx)
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(10)
    ctx.stroke()
    common.round_rect_path(ctx, 13, 13, w - 26, h - 26, 20)
    common.set_colour(ctx, side_colours["main"])
    ctx.set_line_width(6)
    ctx.stroke()
    # Name plate.
    plate = lambda c: common.round_rect_path(c, 24, h - 86, w - 48, 62, 18)
    common.shaded(ctx, plate, side_colours["dark"], width=5, shade=0.3, light=0.25)
    uikit.centred_label(ctx, name, w / 2, h - 55, 40, fill=WHITE, max_width=w - 80)


def _portrait(ctx, w, h, entry, side):
    tex_name, display = entry[0], entry[1]
    sheet = charart.sheet(tex_name)
    scale = 2.6
    figure = sheet.frame("idle", 0, scale)
    colour = _mean_colour(figure)
    card, side_colours = _card_background(ctx, w, h, colour, side)
    x0, y0, x1, y1 = charart.figure_box(figure)
    fw, fh = x1 - x0, y1 - y0
    # Fit the figure's height (head to knees) into the card above the plate.
    target_h = h * 1.05
    k = min(1.0, target_h / max(fh, 1), (w * 0.95) / max(fw, 1))
    ctx.save()
    card(ctx)
    ctx.clip()
    ox = w / 2 - (x0 + fw / 2) * k
    oy = 28 - y0 * k
    common.soft_shadow(ctx, w / 2, oy + y1 * k, fw * k * 0.5, 16, 0.45)
    if side == 2:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    uikit.blit(ctx, figure, ox, oy, k)
    ctx.restore()
    _card_frame(ctx, w, h, card, side_colours, display)


def _flash(ctx, w, h, side):
    side_colours = P1 if side == 1 else P2
    card = lambda c: common.round_rect_path(c, 6, 6, w - 12, h - 12, 26)
    common.shaded(ctx, card, hexc("#ffffff"), width=10, shade=0.1, light=0.0)
    common.glow(ctx, w / 2, h / 2, w * 0.7, common.lighten(side_colours["main"], 0.5), 0.6)


def _ready_card(ctx, w, h, side):
    colour = hexc("#3fcf4e")
    card, side_colours = _card_background(ctx, w, h, colour, side)
    ctx.save()
    card(ctx)
    ctx.clip()
    ctx.translate(w / 2, h * 0.4)
    ctx.rotate(-0.12)
    common.shaded(ctx, lambda c: common.circle_path(c, 0, 0, 92), hexc("#3fcf4e"), width=8, shade=0.3, light=0.35)
    pts = [(-46, 2), (-12, 36), (48, -34)]
    common.stroke_line(ctx, pts, OUTLINE, 30)
    common.stroke_line(ctx, pts, WHITE, 18)
    ctx.restore()
    uikit.label(ctx, "LOCKED IN", w / 2, h * 0.73, 46, fill=GOLD, max_width=w - 60)
    _card_frame(ctx, w, h, card, side_colours, "READY!")


def _portraits(side):
    tex = common.Texture("PortraitsP%d" % side, 5, 2, PORTRAIT_W, PORTRAIT_H)
    for i, entry in enumerate(ROSTER[:8]):
        tex.draw(i, _portrait, entry, side)
    tex.draw(8, _flash, side)
    tex.draw(9, _ready_card, side)
    tex.add_clip("Move", 0, 7)
    tex.add_clip("Freeze", 8, 9)
    return tex


def _skills(ctx, w, h, entry):
    _, display, _, title, text, _ = entry
    uikit.panel(ctx, 8, 8, w - 16, h - 16, radius=24, court=False)
    uikit.label(ctx, display, 40, 78, 56, fill=WHITE, align="left", max_width=w * 0.5)
    # Skill badge.
    common.round_rect_path(ctx, 40, 100, w - 80, 50, 16)
    common.set_colour(ctx, common.with_alpha(GOLD, 0.95))
    ctx.fill_preserve()
    common.set_colour(ctx, OUTLINE)
    ctx.set_line_width(4)
    ctx.stroke()
    uikit.centred_label(ctx, title, w / 2, 125, 34, fill=WHITE, max_width=w - 120)
    uikit.body(ctx, text, w / 2, 196, 28, colour=CREAM, align="center", max_width=w - 70)


def _star(ctx, cx, cy, r, full):
    if full:
        common.shaded(ctx, lambda c: common.star_path(c, cx, cy, r, r * 0.45), GOLD, width=max(2.0, r * 0.14),
                      shade=0.3, light=0.4)
    else:
        common.star_path(ctx, cx, cy, r, r * 0.45)
        common.set_colour(ctx, common.with_alpha(hexc("#0b1020"), 0.6))
        ctx.fill_preserve()
        common.set_colour(ctx, common.with_alpha(CREAM, 0.35))
        ctx.set_line_width(max(1.5, r * 0.1))
        ctx.stroke()


def _stars_panel(ctx, w, h, entry):
    stars = entry[5]
    uikit.panel(ctx, 8, 8, w - 16, h - 16, radius=24, court=False)
    row_h = (h - 40) / 4
    for i, stat in enumerate(STAT_NAMES):
        cy = 20 + row_h * (i + 0.5)
        uikit.centred_label(ctx, stat, 36, cy, 30, fill=CREAM, align="left", max_width=150)
        for k in range(5):
            if entry[1] == "RANDOM":
                uikit.centred_label(ctx, "?", 230 + k * 48, cy, 34, fill=GOLD)
            else:
                _star(ctx, 230 + k * 48, cy, 19, k < stars[i])


def _rating_star(ctx, w, h, full):
    _star(ctx, w / 2, h / 2 + 2, w * 0.42, full)


def _arrow(ctx, w, h, direction, colours, step):
    """Frames 0-5: rest, squash, shoot out, spring back, overshoot, rest."""
    # Everything stays inside the frame, so filtering never picks up a
    # neighbouring frame.
    push = [0, -5, 12, 3, -2, 0][step]
    squash = [1.0, 0.8, 1.15, 0.95, 1.03, 1.0][step]
    sign = 1 if direction == "right" else -1
    cx = w / 2 + sign * push
    if step in (2, 3):
        for k in range(3):
            y = h / 2 + (k - 1) * 20
            x0 = cx - sign * (30 + k * 4)
            common.stroke_line(ctx, [(x0, y), (x0 - sign * (22 - 4 * abs(k - 1)), y)], common.with_alpha(WHITE, 0.8), 5)
    ctx.save()
    ctx.translate(cx, h / 2)
    ctx.scale(squash, 1.0 / squash)

    def shape(c):
        pts = [(-0.27, -0.36), (0.32, 0.0), (-0.27, 0.36), (-0.13, 0.0)]
        common.smooth_path(c, [(sign * x * w, y * h) for x, y in pts], tension=0.25)

    common.glow(ctx, 0, 0, w * 0.34, colours["light"], 0.45 if step in (1, 2, 3) else 0.25)
    uikit.drop_shadow(ctx, shape, (0, 5), 0.35)
    common.shaded(ctx, shape, colours["main"], width=6, shade=0.35, light=0.35)
    ctx.restore()


def _prompt(ctx, w, h, kind, step):
    """The ready prompts; `step` 0-3 animates the key or button press."""
    pressed = step in (1, 2)
    bob = [0, 2, 2, 0][step]
    if kind == "Standby":
        pulse = [1.0, 1.06, 1.1, 1.04][step]
        common.glow(ctx, w / 2, h / 2, w * 0.32 * pulse, hexc("#8dff9a"), 0.5)
        ctx.save()
        ctx.translate(w / 2, h / 2)
        ctx.scale(pulse, pulse)
        uikit.centred_label(ctx, "READY!", 0, 0, 76, fill=hexc("#8dff9a"), width=12)
        ctx.restore()
        return
    pill = lambda c: common.round_rect_path(c, 10, 14, w - 20, h - 28, (h - 28) / 2)
    common.shaded(ctx, pill, common.with_alpha(hexc("#141a30"), 0.9), width=5, shade=0.2, light=0.1)
    uikit.centred_label(ctx, "PRESS", 104, h / 2, 40, fill=CREAM)
    cx = 250
    if kind == "StartA":
        uikit.pad_button(ctx, cx, h / 2 + bob, "A", r=34, pressed=pressed)
    elif kind == "StartKey1":
        uikit.keycap(ctx, cx, h / 2 + 2, "T", 76, pressed=pressed, accent=P1["main"])
    else:
        uikit.keycap(ctx, cx, h / 2 + 2, "NUM 0", 76, pressed=pressed, accent=P2["main"], wide=120)
        cx += 20
    uikit.centred_label(ctx, "TO READY", 392 + (10 if kind == "StartKey2" else 0), h / 2, 40, fill=GOLD,
                        max_width=w - 320 - (20 if kind == "StartKey2" else 0))


def _backdrop(ctx, w, h):
    """The character screen's backdrop: both stages (the camera pans 18
    units down to the level choice), a red and a blue half and a court."""
    common.vertical_gradient(ctx, 0, 0, w, h, [(0, hexc("#1b2550")), (0.5, hexc("#141b3a")), (1, hexc("#0d1228"))])
    for side, colours in ((0, P1), (1, P2)):
        x0 = 0 if side == 0 else w / 2
        g = cairo.LinearGradient(x0, 0, x0 + w / 2, 0)
        a, b = (0.35, 0.0) if side == 0 else (0.0, 0.35)
        c = colours["main"]
        g.add_color_stop_rgba(0, c[0], c[1], c[2], a)
        g.add_color_stop_rgba(1, c[0], c[1], c[2], b)
        ctx.set_source(g)
        ctx.rectangle(x0, 0, w / 2, h * 0.5)
        ctx.fill()
    # A lightning split between the halves, with "VS" where it ends.
    pts = [(w * 0.53, 0), (w * 0.47, h * 0.1), (w * 0.53, h * 0.19), (w * 0.48, h * 0.26)]
    ctx.save()
    for width, colour in ((26, common.with_alpha(GOLD, 0.18)), (12, common.with_alpha(GOLD, 0.55)),
                          (4, common.with_alpha(WHITE, 0.9))):
        common.stroke_line(ctx, pts, colour, width)
    ctx.restore()
    common.glow(ctx, w * 0.5, h * 0.3, 90, hexc("#ffe27a"), 0.5)
    ctx.save()
    ctx.translate(w * 0.5, h * 0.3)
    ctx.rotate(-0.08)
    uikit.centred_label(ctx, "VS", 0, 0, 92, fill=GOLD, width=14)
    ctx.restore()
    uikit.court_lines(ctx, 0, h * 0.5, w, h * 0.5, alpha=0.08)
    rnd = common.rng("select-backdrop")
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        common.glow(ctx, x, y, rnd.uniform(2, 6), hexc("#ffe9a0"), 0.7)


def generate(out_dir):
    out = [_portraits(1), _portraits(2)]

    skills = common.Texture("SkillsPanel", 3, 3, 640, 240)
    stars = common.Texture("StarPanel", 3, 3, 480, 240)
    for i, entry in enumerate(ROSTER):
        skills.draw(i, _skills, entry)
        stars.draw(i, _stars_panel, entry)
    for tex in (skills, stars):
        tex.add_clip("Move", 0, 7)
        for i, entry in enumerate(ROSTER):
            tex.add_clip(entry[2], i, i)
    out += [skills, stars]

    star = common.Texture("RatingStar", 2, 1, 64, 64)
    star.draw(0, _rating_star, True)
    star.draw(1, _rating_star, False)
    star.add_clip("Full", 0, 0)
    star.add_clip("Empty", 1, 1)
    out.append(star)

    prompts = common.Texture("ReadyPrompt", 4, 4, 512, 128, preview=["StartA", "StartKey1", "StartKey2", "Standby"],
                             preview_fps=6)
    for row, kind in enumerate(["StartA", "StartKey1", "StartKey2", "Standby"]):
        for step in range(4):
            prompts.draw(row * 4 + step, _prompt, kind, step)
        prompts.add_clip(kind, row * 4, row * 4 + 3)
    out.append(prompts)

    arrows = common.Texture("SelectArrow", 6, 6, 128, 128, preview=["Left", "Right"], preview_fps=12)
    gold = {"main": GOLD, "light": hexc("#ffe9a0"), "dark": uikit.GOLD_DARK}
    sets = [("Left", "left", gold), ("Right", "right", gold), ("P1Left", "left", P1), ("P1Right", "right", P1),
            ("P2Left", "left", P2), ("P2Right", "right", P2)]
    for row, (clip, direction, colours) in enumerate(sets):
        for step in range(6):
            arrows.draw(row * 6 + step, _arrow, direction, colours, step)
        arrows.add_clip(clip, row * 6, row * 6 + 5)
    out.append(arrows)

    out.append(uikit.one("SelectBackdrop", 960, 1080, _backdrop))
    return out
