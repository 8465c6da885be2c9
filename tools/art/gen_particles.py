"""The single particle atlas "particles" and its clips."""

import common

CELL = 64
CLIPS = [("default", 1), ("Bubble", 4), ("Disc", 1), ("Square", 1), ("Star", 4), ("Circle", 1),
         ("Ring", 4), ("Sphere", 1), ("Flare", 4), ("Spark", 4), ("Explosion", 8), ("Cloud", 4),
         ("Smoke", 8), ("Snow", 4), ("Basket1", 8), ("Basket2", 8)]


def generate(out_dir):
    tex = common.Texture("particles", 16, 16, CELL, CELL)
    index = 0
    for name, count in CLIPS:
        rects = []
        for i in range(count):
            tex.draw(index, lambda c, w, h: common.shaded(c, lambda cc: common.circle_path(cc, w / 2, h / 2, w * 0.4), common.WHITE, outline=None))
            rects.append(tex.frame_rect(index))
            index += 1
        tex.add_particle_clip(name, rects)
    return [tex]
