"""The eight playable characters and the "Random" mystery silhouette."""

import common
from common import hexc

FRAME = 128
CLIPS = [("idle", 8), ("walk", 8), ("jump", 6), ("dive", 6), ("Climbing", 6)]
NAMES = ["AuntieAni", "GrannyAni", "MolemanAni", "FishermanAni", "ScarletAni", "DischargeAni", "AlpacaAni", "OPManAni"]


def _placeholder(ctx, w, h, colour, step):
    common.shaded(ctx, lambda c: common.ellipse_path(c, w / 2, h * 0.55 + step, w * 0.25, h * 0.38), colour)


def sheet(name, clips, colour):
    tex = common.Texture(name, 8, len(clips), FRAME, FRAME, preview=[c for c, _ in clips])
    for row, (clip, count) in enumerate(clips):
        first = row * 8
        for i in range(count):
            tex.draw(first + i, _placeholder, colour, i)
        tex.add_clip(clip, first, first + count - 1)
    return tex


def generate(out_dir):
    colours = ["#ff8c1a", "#9b59d0", "#8b5a2b", "#ffd21f", "#e0162b", "#2bd9ff", "#f4ead2", "#34c759"]
    out = [sheet(n, CLIPS, hexc(c)) for n, c in zip(NAMES, colours)]
    out.append(sheet("RandomAni", CLIPS[:2], hexc("#333344")))
    return out
