"""Menu art: the buttons with their labels, the selection indicator, the menu
panels, the check box and slider, the how-to-play panel, the end-of-match
panel and the quit prompt.

Widgets show a frame picked by their state (check box 0/1, slider 0..10),
so those sheets carry one clip over all their frames ("toggle", "level");
the scene sets that clip and the widget sets the frame.
"""

import math

import common
import uikit
from common import OUTLINE, WHITE, hexc
from uikit import GOLD, NAVY, CREAM, P1, P2

BUTTON_W, BUTTON_H = 512, 128

# Texture name, label, colour family.
BUTTONS = [
    ("ButtonPlay", "PLAY", "go"),
    ("ButtonHowToPlay", "HOW TO PLAY", "info"),
    ("ButtonOptions", "OPTIONS", "info"),
    ("ButtonCredits", "CREDITS", "info"),
    ("ButtonQuit", "QUIT", "stop"),
    ("ButtonResume", "RESUME", "go"),
    ("ButtonMainMenu", "MAIN MENU", "info"),
    ("ButtonYes", "YES", "stop"),
    ("ButtonNo", "NO", "info"),
    ("ButtonBack", "BACK", "info"),
    ("ButtonReplay", "REPLAY", "go"),
]

# Options rows: label and vertical centre as a fraction of the panel height.
OPTION_ROWS = [("MUSIC", 0.275), ("SOUND EFFECTS", 0.425), ("SCREEN SHAKE", 0.575), ("FULL SCREEN", 0.725)]


def _indicator(ctx, w, h, step):
    """A gold arrow pointing at the selected button, its glow pulsing."""
    pulse = 0.5 + 0.5 * math.sin(step / 6.0 * 2 * math.pi)
    common.glow(ctx, w * 0.52, h / 2, w * (0.34 + 0.08 * pulse), hexc("#ffe27a"), 0.55 + 0.35 * pulse)
    push = 4 * pulse

    def shape(c):
        uikit.arrow_path(c, w * 0.52 + push, h / 2, w * 0.72, "right")

    uikit.drop_shadow(ctx, shape, (0, 5), 0.35)
    common.shaded(ctx, shape, GOLD, width=6, shade=0.35, light=0.35)
    # A small ball rides in the tail of the arrow.
    uikit.ball(ctx, w * 0.3 + push, h / 2, h * 0.14, angle=step * 0.5)


def _slider(ctx, w, h, level):
    """Eleven states of a volume slider: a track of ten pips, `level` lit."""
    pad = 10
    x, y, tw, th = pad, h * 0.22, w - 2 * pad, h * 0.56
    common.shaded(ctx, lambda c: common.round_rect_path(c, x, y, tw, th, th / 2), hexc("#141a30"), width=5,
                  shade=0.1, light=0.1)
    pips = 10
    gap = 6
    inner_x = x + th * 0.35
    inner_w = tw - th * 0.7
    pw = (inner_w - gap * (pips - 1)) / pips
    ph = th * 0.56
    for i in range(pips):
        px = inner_x + i * (pw + gap)
        py = y + (th - ph) / 2
        lit = i < level
        colour = common.mix(hexc("#ffb02e"), hexc("#ff5a1f"), i / 9.0) if lit else hexc("#2d3656")
        common.shaded(ctx, lambda c, px=px, py=py: common.round_rect_path(c, px, py, pw, ph, ph * 0.25), colour,
                      width=2.5 if lit else 2.0, outline=OUTLINE, shade=0.3, light=0.35 if lit else 0.05)
    # The knob sits at the end of the lit run.
    kx = inner_x + level * (pw + gap) - gap / 2 if level > 0 else inner_x - gap / 2
    kx = max(x + th * 0.5, min(x + tw - th * 0.5, kx))
    common.shaded(ctx, lambda c: common.circle_path(c, kx, h / 2, h * 0.36), hexc("#fff4d6"), width=5,
                  shade=0.3, light=0.4)
    s = h * 0.34
    common.text_path(ctx, str(level), kx, h / 2 + s * 0.36, s, bold=False, font=uikit.DISPLAY)
    common.set_colour(ctx, uikit.INK)
    ctx.fill()


def _checkbox(ctx, w, h, checked):
    m = w * 0.12
    box = lambda c: common.round_rect_path(c, m, m, w - 2 * m, h - 2 * m, w * 0.16)
    uikit.drop_shadow(ctx, box, (0, 5), 0.35)
    common.shaded(ctx, box, hexc("#fff4d6") if checked else hexc("#3a4570"), width=6, shade=0.25, light=0.3)
    if checked:
        pts = [(w * 0.24, h * 0.52), (w * 0.43, h * 0.72), (w * 0.8, h * 0.26)]
        common.stroke_line(ctx, pts, OUTLINE, w * 0.2)
        common.stroke_line(ctx, pts, hexc("#3fcf4e"), w * 0.12)
    else:
        common.round_rect_path(ctx, m + 10, m + 10, w - 2 * m - 20, h - 2 * m - 20, w * 0.1)
        common.set_colour(ctx, common.with_alpha(WHITE, 0.15))
        ctx.set_line_width(3)
        ctx.stroke()


def _menu_panel(ctx, w, h, title=None):
    uikit.panel(ctx, 18, 60 if title else 18, w - 36, h - (78 if title else 36))
    if title:
        uikit.title_band(ctx, w / 2, 8, w * 0.7, 110, title)


def _options_panel(ctx, w, h):
    _menu_panel(ctx, w, h, "OPTIONS")
    for text, fy in OPTION_ROWS:
        cy = h * fy
        # A darker row strip the slider or check box sits on.
        common.round_rect_path(ctx, 70, cy - 52, w - 140, 104, 26)
        common.set_colour(ctx, common.with_alpha(hexc("#0b1020"), 0.45))
        ctx.fill()
        uikit.centred_label(ctx, text, 110, cy, 50, align="left", fill=CREAM, max_width=w * 0.4)


def _quit_prompt(ctx, w, h):
    uikit.panel(ctx, 18, 18, w - 36, h - 36, fill=hexc("#3a1730"), border=hexc("#ff8f9b"))
    uikit.centred_label(ctx, "QUIT COURTCLASH?", w / 2, h * 0.27, 78, fill=WHITE, max_width=w * 0.84)
    uikit.body(ctx, "Sure you want to leave the court?", w / 2, h * 0.45, 34, colour=CREAM,
               align="center", max_width=w * 0.8)


def _keys_row(ctx, x, cy, keys, size, accent):
    """Draws key caps left to right from x; returns the x after the last."""
    for key in keys:
        if key == "+":
            uikit.plus(ctx, x + size * 0.22, cy, size * 0.3)
            x += size * 0.44
            continue
        wide = uikit.text_width(ctx, key, size * 0.46) + size * 0.5 if len(key) > 1 and key not in uikit.ARROW_KEYS else size
        uikit.keycap(ctx, x + wide / 2, cy, key, size, accent=accent, wide=wide)
        x += wide + size * 0.14
    return x


def _pad_row(ctx, x, cy, items, size):
    for item in items:
        kind, value = item
        if kind == "btn":
            uikit.pad_button(ctx, x + size * 0.45, cy, value, r=size * 0.42)
            x += size * 1.0
        elif kind == "stick":
            uikit.stick(ctx, x + size * 0.5, cy, r=size * 0.46, direction=value)
            x += size * 1.1
        elif kind == "pill":
            w = uikit.pill_button(ctx, x + (uikit.text_width(ctx, value, size * 0.7 * 0.55) + size * 0.63) / 2,
                                  cy, value, h=size * 0.7)
            x += w + size * 0.14
        elif kind == "text":
            uikit.body(ctx, value, x, cy + size * 0.14, size * 0.42, colour=CREAM)
            x += uikit.text_width(ctx, value, size * 0.42, uikit.BODY, True) + size * 0.15
    return x


# The controls every screen teaches, row by row: what, P1 keys, P2 keys, gamepad.
CONTROLS = [
    ("MOVE", ["A", "D"], ["LEFT", "RIGHT"], [("stick", (-1, 0)), ("text", "or"), ("stick", (1, 0))]),
    ("JUMP / CLIMB", ["W"], ["UP"], [("btn", "A"), ("text", "climb:"), ("stick", (0, -1))]),
    ("DIVE (IN AIR)", ["S"], ["DOWN"], [("stick", (0, 1))]),
    ("AIM + THROW", ["T"], ["NUM 0"], [("pill", "RT"), ("text", "hold, aim, let go")]),
    ("PUNCH / SNATCH", ["Y"], ["NUM ."], [("btn", "B")]),
    ("SKILL", ["U"], ["NUM ENTER"], [("btn", "X")]),
]


def _how_to_play(ctx, w, h):
    uikit.panel(ctx, 16, 70, w - 32, h - 86, court=False)
    uikit.title_band(ctx, w / 2, 10, w * 0.46, 120, "HOW TO PLAY")
    # How to close the panel, in both menus that show it.
    hint_x = w - 300
    uikit.body(ctx, "CLOSE:", hint_x, 118, 24, colour=CREAM, align="right")
    uikit.keycap(ctx, hint_x + 30, 110, "Y", 40, accent=P1["main"])
    uikit.keycap(ctx, hint_x + 100, 110, "NUM .", 40, accent=P2["main"], wide=84)
    uikit.pad_button(ctx, hint_x + 172, 108, "B", r=17)
    uikit.body(ctx, "Grab the ball, aim, and throw it through the hoop. Punch your rival to snatch it back!",
               w / 2, 186, 34, colour=CREAM, align="center", max_width=w * 0.88)
    cols = [("", 60), ("PLAYER 1", 430), ("PLAYER 2", 760), ("GAMEPAD", 1120)]
    head_y = 244
    for text, x in cols[1:]:
        colour = P1["main"] if text == "PLAYER 1" else P2["main"] if text == "PLAYER 2" else GOLD
        common.round_rect_path(ctx, x - 20, head_y - 34, 300 if text != "GAMEPAD" else 440, 62, 20)
        common.set_colour(ctx, common.with_alpha(colour, 0.9))
        ctx.fill_preserve()
        common.set_colour(ctx, OUTLINE)
        ctx.set_line_width(4)
        ctx.stroke()
        uikit.centred_label(ctx, text, x + (130 if text != "GAMEPAD" else 200), head_y - 3, 36, fill=WHITE)
    row_h = 84
    top = head_y + 46
    for i, (what, k1, k2, pad) in enumerate(CONTROLS):
        cy = top + row_h * i + row_h / 2
        if i % 2 == 0:
            common.round_rect_path(ctx, 50, cy - row_h / 2 + 4, w - 100, row_h - 8, 18)
            common.set_colour(ctx, common.with_alpha(hexc("#0b1020"), 0.4))
            ctx.fill()
        uikit.centred_label(ctx, what, 80, cy, 34, align="left", fill=GOLD, max_width=320)
        _keys_row(ctx, 430, cy, k1, 64, P1["main"])
        _keys_row(ctx, 760, cy, k2, 64, P2["main"])
        _pad_row(ctx, 1110, cy, pad, 64)
    foot = top + row_h * len(CONTROLS) + 34
    lines = [
        ("Keyboard aim: press throw, steer with the move keys, press throw again.", CREAM),
        ("Skill: hold it while moving. Scarlet blinks, Alpaca throws a diaper.", CREAM),
        ("Long flights and bank shots off walls raise the multiplier: up to x4 points!", GOLD),
    ]
    for i, (text, colour) in enumerate(lines):
        uikit.body(ctx, text, w / 2, foot + 34 * i, 27, colour=colour, align="center", max_width=w * 0.9)


# Rows of the end-of-match panel, as fractions of its height: the winner
# banner, then the five statistics lines.
END_ROWS = [0.16, 0.33, 0.44, 0.55, 0.66, 0.77]


def _end_stats(ctx, w, h):
    uikit.panel(ctx, 16, 16, w - 32, h - 32)
    # Side columns in the players' colours, with a podium each for the figures.
    for side, colours, x in ((1, P1, 40), (2, P2, w - 40 - 250)):
        col = lambda c, x=x: common.round_rect_path(c, x, 60, 250, h - 120, 26)
        common.shaded(ctx, col, common.with_alpha(colours["dark"], 0.85), width=4, shade=0.3, light=0.15)
        uikit.centred_label(ctx, "P%d" % side, x + 125, 120, 70, fill=colours["light"])
        podium = lambda c, x=x: common.round_rect_path(c, x + 30, h * 0.7, 190, 56, 14)
        common.shaded(ctx, podium, GOLD, width=4, shade=0.3, light=0.35)
        common.glow(ctx, x + 125, h * 0.55, 120, colours["light"], 0.35)
    # Winner banner.
    bx0, bx1 = 310, w - 310
    uikit.title_band(ctx, w / 2, h * END_ROWS[0] - 55, bx1 - bx0, 110, "")
    # Statistic rows.
    for i, fy in enumerate(END_ROWS[1:]):
        cy = h * fy
        common.round_rect_path(ctx, bx0, cy - 36, bx1 - bx0, 72, 22)
        common.set_colour(ctx, common.with_alpha(hexc("#0b1020"), 0.55 if i % 2 == 0 else 0.35))
        ctx.fill()
    # Stars in the corners of the banner.
    for sx in (bx0 + 10, bx1 - 10):
        common.shaded(ctx, lambda c, sx=sx: common.star_path(c, sx, h * END_ROWS[0], 40, 18), GOLD, width=4)


def generate(out_dir):
    out = []
    for name, text, style in BUTTONS:
        out.append(uikit.one(name, BUTTON_W, BUTTON_H, uikit.button, text, style))

    ind = common.Texture("MenuIndicator", 6, 1, 128, 128, preview=["idle"], preview_fps=10)
    for i in range(6):
        ind.draw(i, _indicator, i)
    ind.add_clip("idle", 0, 5)
    out.append(ind)

    box = common.Texture("CheckBox", 2, 1, 128, 128)
    for i in range(2):
        box.draw(i, _checkbox, bool(i))
    box.add_clip("toggle", 0, 1)
    out.append(box)

    slider = common.Texture("Slider", 3, 4, 512, 96)
    for level in range(11):
        slider.draw(level, _slider, level)
    slider.add_clip("level", 0, 10)
    out.append(slider)

    out.append(uikit.one("MenuPanel", 640, 900, _menu_panel))
    out.append(uikit.one("PausePanel", 640, 900, _menu_panel, "PAUSED"))
    out.append(uikit.one("OptionsPanel", 1280, 900, _options_panel))
    out.append(uikit.one("QuitPrompt", 1024, 512, _quit_prompt))
    out.append(uikit.one("HowToPlayPanel", 1600, 960, _how_to_play))
    out.append(uikit.one("EndStatsPanel", 1280, 800, _end_stats))
    return out
