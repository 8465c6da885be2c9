"""The ball, the hoop with its score animations, the aim dots and the ball indicator."""

import common
from common import hexc


def generate(out_dir):
    out = []
    out.append(common.single("Ball", 64, 64, lambda c, w, h: common.shaded(
        c, lambda cc: common.circle_path(cc, w / 2, h / 2, w * 0.42), common.BALL["main"])))
    hoop = common.Texture("Hoop", 8, 7, 160, 160, preview=["idle", "hoop0", "hoop1", "hoop2"])
    for i in range(56):
        hoop.draw(i, lambda c, w, h: common.shaded(c, lambda cc: common.ellipse_path(cc, w / 2, h / 2, w * 0.4, h * 0.1), hexc("#ff4400")))
    hoop.add_clip("idle", 0, 7)
    hoop.add_clip("hoop0", 8, 23)
    hoop.add_clip("hoop1", 24, 39)
    hoop.add_clip("hoop2", 40, 55)
    out.append(hoop)
    out.append(common.single("AimDot", 32, 32, lambda c, w, h: common.shaded(
        c, lambda cc: common.circle_path(cc, w / 2, h / 2, w * 0.35), common.WHITE)))
    ind = common.Texture("BallIndicator", 8, 1, 64, 64)
    for i in range(8):
        ind.draw(i, lambda c, w, h: common.shaded(c, lambda cc: common.poly_path(cc, [(10, 10), (54, 10), (32, 54)]), hexc("#ffd21f")))
    ind.add_clip("idle", 0, 7)
    out.append(ind)
    return out
