"""Match effects: punch hit, lucky shot, gloves, name tags, diaper, switch, spawn marker."""

import common
from common import hexc


def _dot(colour, r=0.4):
    return lambda c, w, h: common.shaded(c, lambda cc: common.circle_path(cc, w / 2, h / 2, min(w, h) * r), colour)


def _anim(name, cols, rows, fw, fh, clip, count, colour):
    tex = common.Texture(name, cols, rows, fw, fh)
    for i in range(count):
        tex.draw(i, _dot(colour, 0.1 + 0.3 * i / count))
    tex.add_clip(clip, 0, count - 1)
    return tex


def generate(out_dir):
    out = [
        _anim("BashAni", 4, 2, 128, 128, "pow", 8, hexc("#ffe14d")),
        _anim("LuckyAni", 4, 4, 256, 128, "lucky", 16, hexc("#3dff8a")),
        _anim("AlpacaPunch", 4, 1, 64, 64, "spin", 4, hexc("#ffffff")),
        common.single("RedGlove", 64, 64, _dot(common.PLAYER[1]["main"])),
        common.single("BlueGlove", 64, 64, _dot(common.PLAYER[2]["main"])),
        common.single("SpawnMarker", 64, 64, _dot(hexc("#ffffff"))),
    ]
    for p in (1, 2):
        tag = common.Texture("PlayerTag%d" % p, 4, 1, 96, 48)
        for i in range(4):
            tag.draw(i, _dot(common.PLAYER[p]["main"], 0.1 * (i + 1)))
        out.append(tag)
    switch = common.Texture("Switch", 2, 1, 64, 96)
    for i in range(2):
        switch.draw(i, _dot(hexc("#888888")))
    switch.add_clip("off", 0, 0)
    switch.add_clip("on", 1, 1)
    out.append(switch)
    return out
