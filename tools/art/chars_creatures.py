"""The creature characters: Moleman, Discharge the robot, the Alpaca, and
the "Random" mystery silhouette.

Sections: [moleman] [discharge] [alpaca] [random]
"""

import math

import cairo

import common
import rig
from common import OUTLINE, hexc, darken, lighten, with_alpha
from rig import add, rot

from char_base import Character, eye, in_head, local_path, wave, blinking, shouting, open_mouth


# --------------------------------------------------------------------------
# [moleman]  Moleman: a wide, low mole in a miner's helmet with a lamp,
# a huge pink nose and digging claws.


class Moleman(Character):
    name = "MolemanAni"
    build = rig.Build(thigh=12, shin=11, torso=32, upper_arm=14, forearm=13, shoulder_drop=11,
                      shoulder_x=4, stride=22, lift=7, arm_swing=0.42, bounce=2.5, leg_gap=18, stance=24,
                      shoulder_spread=12)
    fur = hexc("#7a4a2a")
    sleeve = hexc("#7a4a2a")
    pants = hexc("#6a3f22")
    shoe = hexc("#ff9aa2")
    skin = hexc("#ff9aa2")
    leg_r = (6.5, 5.5)
    arm_r = (6.0, 5.5)
    hand_r = 6.5
    shoe_size = (18, 6)
    head_offset = (9, 6)
    head_r = 14
    head_scale = 1.25

    def draw_torso(self, ctx, pose):
        b = self.build

        def body(c):
            common.smooth_path(c, [(2, -b.torso - 6), (24, -b.torso + 4), (31, -12), (24, 5), (0, 9),
                                   (-25, 5), (-32, -12), (-22, -b.torso + 1)], tension=0.8)
        common.shaded(ctx, local_path(pose, body), self.fur, width=self.outline)
        common.shaded(ctx, local_path(pose, lambda c: common.ellipse_path(c, 8, -12, 16, 15)),
                      hexc("#c99a6a"), width=0, shade=0.1)
        # Fur tufts along the back.
        ctx.save()
        rig.in_torso(ctx, pose)
        for k in range(4):
            x0, y0 = -29 + k * 3, -8 - k * 7
            common.stroke_line(ctx, [(x0, y0), (x0 - 4, y0 - 2)], OUTLINE, 2)
        # Tool belt.
        common.shaded(ctx, lambda c: common.round_rect_path(c, -29, -2, 55, 6, 3), hexc("#5a3a1a"), width=2)
        common.shaded(ctx, lambda c: common.round_rect_path(c, 6, -3, 7, 8, 2), hexc("#c0c0c0"), width=1.6)
        ctx.restore()

    def draw_arm(self, ctx, pose, k):
        sh, elbow, hand = pose.arms[k]
        col = self.fur if k else darken(self.fur, 0.2)
        rig.draw_limb(ctx, [sh, elbow, hand], self.arm_r[0], self.arm_r[1], col, self.outline)
        a = math.atan2(hand[1] - elbow[1], hand[0] - elbow[0])
        rig.draw_hand(ctx, hand, self.hand_r, self.skin if k else darken(self.skin, 0.15), self.outline)
        # Three big digging claws over the paw.
        for j in (-1, 0, 1):
            base = add(hand, rot((2, j * 3.5), a))
            tip = add(hand, rot((13, j * 6), a + j * 0.1))
            common.shaded(ctx, lambda c, base=base, tip=tip: common.capsule_path(c, base[0], base[1], tip[0], tip[1], 2.2, 0.8),
                          hexc("#fff6e0"), width=1.6, shade=0.15)

    def draw_head(self, ctx, pose):
        ctx.save()
        in_head(ctx, self, pose)
        # Snout: a fur cone to a huge pink nose.
        common.shaded(ctx, lambda c: common.smooth_path(c, [(-10, -10), (6, -9), (18, -2), (18, 4), (4, 8), (-10, 6)],
                                                         tension=0.6), self.fur, width=self.outline)
        common.shaded(ctx, lambda c: common.ellipse_path(c, 20, 1, 6.5, 5.5), hexc("#ff6f91"), width=2.2)
        common.set_colour(ctx, hexc("#b03060"))
        ctx.arc(22, 2, 1.3, 0, 2 * math.pi)
        ctx.fill()
        common.stroke_line(ctx, [(12, 6), (15, 7)], OUTLINE, 1.6)
        # Whiskers.
        for dy in (-2, 2):
            common.stroke_line(ctx, [(14, 1 + dy), (26, dy * 2.5 + 1)], hexc("#fff6e0", 0.9), 1.0)
        # Miner's helmet with a glowing lamp and its beam.
        reach = 20 if pose.clip == "dive" else 34
        beam = cairo.LinearGradient(6, -17, reach, -17)
        beam.add_color_stop_rgba(0, 1, 0.95, 0.6, 0.55)
        beam.add_color_stop_rgba(1, 1, 0.95, 0.6, 0.0)
        ctx.set_source(beam)
        common.poly_path(ctx, [(6, -19), (reach, -27), (reach, -8), (6, -15)])
        ctx.fill()
        common.shaded(ctx, lambda c: (c.new_sub_path(), c.arc(-2, -9, 13, math.pi, 2 * math.pi), c.close_path()),
                      hexc("#ffc400"), width=self.outline)
        common.shaded(ctx, lambda c: common.round_rect_path(c, -17, -11, 30, 4, 2), hexc("#e0a000"), width=2)
        common.glow(ctx, 9, -17, 9, hexc("#fff2a0"))
        common.shaded(ctx, lambda c: common.circle_path(c, 8, -17, 3.6), hexc("#fffbe0"), width=1.8, shade=0)
        # Little squinting eyes behind round goggles.
        common.shaded(ctx, lambda c: common.circle_path(c, 6, -3, 4.4), hexc("#9ad8ff"), width=2.0, shade=0.1)
        common.stroke_line(ctx, [(4.5, -3), (7.5, -3.5)], OUTLINE, 1.8)
        ctx.restore()


# --------------------------------------------------------------------------
# [discharge]  Discharge: a boxy electric robot with a screen face, an antenna
# spark, a battery pack and arcs crackling around it.


class Discharge(Character):
    name = "DischargeAni"
    build = rig.Build(thigh=18, shin=18, torso=28, upper_arm=15, forearm=15, shoulder_drop=7,
                      stride=28, lift=9, arm_swing=0.5, bounce=1.5, leg_gap=9, stance=14)
    metal = hexc("#1f9cff")
    sleeve = hexc("#8fa3bf")
    pants = hexc("#8fa3bf")
    shoe = hexc("#2b3a55")
    glove = hexc("#2b3a55")
    leg_r = (4.2, 4.2)
    arm_r = (3.6, 3.6)
    hand_r = 5.2
    shoe_size = (15, 7)
    head_offset = (2, 13)
    head_r = 13
    volt = hexc("#ffe94d")

    def draw_leg(self, ctx, pose, k):
        Character.draw_leg(self, ctx, pose, k)
        hip, knee, foot = pose.legs[k]
        common.shaded(ctx, lambda c: common.circle_path(c, knee[0], knee[1], 4.4),
                      self.metal if k else darken(self.metal, 0.2), width=2.0)

    def draw_arm(self, ctx, pose, k):
        Character.draw_arm(self, ctx, pose, k)
        sh, elbow, hand = pose.arms[k]
        common.shaded(ctx, lambda c: common.circle_path(c, elbow[0], elbow[1], 3.8),
                      self.metal if k else darken(self.metal, 0.2), width=2.0)

    def draw_behind(self, ctx, pose):
        b = self.build
        # Battery pack with a charge coil on the back.
        common.shaded(ctx, local_path(pose, lambda c: common.round_rect_path(c, -21, -b.torso + 2, 12, 24, 3)),
                      hexc("#3a4a6a"), width=self.outline)
        ctx.save()
        rig.in_torso(ctx, pose)
        for j in range(4):
            common.shaded(ctx, lambda c, j=j: common.round_rect_path(c, -19, -b.torso + 5 + j * 5, 8, 3, 1),
                          self.volt if j < 1 + pose.index % 4 else hexc("#55607a"), width=0, shade=0)
        ctx.restore()

    def draw_torso(self, ctx, pose):
        b = self.build
        common.shaded(ctx, local_path(pose, lambda c: common.round_rect_path(c, -13, -b.torso - 1, 26, b.torso + 5, 7)),
                      self.metal, width=self.outline)
        ctx.save()
        rig.in_torso(ctx, pose)
        common.shaded(ctx, lambda c: common.round_rect_path(c, -13, -4, 26, 6, 2), hexc("#2b3a55"), width=1.8)
        # Lightning bolt emblem.
        common.shaded(ctx, lambda c: common.poly_path(c, [(2, -b.torso + 4), (-5, -14), (0, -14), (-3, -6),
                                                          (6, -18), (1, -18), (5, -b.torso + 4)]),
                      self.volt, width=1.8, shade=0.1)
        ctx.restore()

    def draw_head(self, ctx, pose):
        r = self.head_r
        ctx.save()
        in_head(ctx, self, pose)
        # Antenna with a glowing spark ball.
        common.stroke_line(ctx, [(-2, -r), (-4, -r - 9)], OUTLINE, 4.5)
        common.stroke_line(ctx, [(-2, -r), (-4, -r - 9)], hexc("#c0c8d8"), 2)
        common.glow(ctx, -4, -r - 11, 9 + 2 * wave(pose, 2), self.volt)
        common.shaded(ctx, lambda c: common.circle_path(c, -4, -r - 11, 3.5), hexc("#fffbe0"), width=1.6, shade=0)
        common.shaded(ctx, lambda c: common.round_rect_path(c, -r, -r, 2 * r + 2, 2 * r - 2, 6), hexc("#c9d6ea"),
                      width=self.outline)
        common.shaded(ctx, lambda c: common.round_rect_path(c, -r + 5, -r + 4, 2 * r - 4, 2 * r - 11, 4),
                      hexc("#10243a"), width=1.6, shade=0, light=0.1)
        # Screen eyes: blink on one idle frame.
        blink = pose.clip == "idle" and pose.index == 6
        for ex in (2, 9):
            common.set_colour(ctx, hexc("#5ff6ff"))
            if blink:
                ctx.rectangle(ex - 2, -2, 4.5, 1.4)
            else:
                common.round_rect_path(ctx, ex - 2, -6, 4.5, 7, 1.5)
            ctx.fill()
        common.stroke_line(ctx, [(3, 4), (5, 5), (7, 4), (9, 5)], hexc("#5ff6ff"), 1.3)
        common.shaded(ctx, lambda c: common.round_rect_path(c, -r - 3, -5, 4, 9, 1.5), hexc("#8fa3bf"), width=1.6)
        ctx.restore()

    def draw_front(self, ctx, pose):
        # Crackling arcs: a fresh random zigzag every frame.
        r = common.rng("%s-%s-%d" % (self.name, pose.clip, pose.index))
        centre = pose.local((0, -self.build.torso * 0.6))
        for _ in range(2):
            a = r.uniform(0, 2 * math.pi)
            start = add(centre, rot((18, 0), a))
            pts = [start]
            for j in range(4):
                pts.append(add(pts[-1], rot((6, r.uniform(-5, 5)), a)))
            # Arcs that would run off the frame are cut short.
            pts = [p for p in pts if 4 < p[0] < 124 and 4 < p[1] < 124] or [start]
            if len(pts) < 2:
                continue
            common.stroke_line(ctx, pts, with_alpha(self.volt, 0.5), 4.0)
            common.stroke_line(ctx, pts, hexc("#ffffff"), 1.4)


# --------------------------------------------------------------------------
# [alpaca]  Alpaca: a fluffy cream alpaca on two legs, with a long neck,
# tall ears, buck teeth and a baby-blue diaper (its projectile of choice).


class Alpaca(Character):
    name = "AlpacaAni"
    build = rig.Build(thigh=15, shin=15, torso=28, upper_arm=13, forearm=13, shoulder_drop=8,
                      stride=24, lift=10, arm_swing=0.5, bounce=3, leg_gap=8, stance=12)
    wool = hexc("#f4ead2")
    sleeve = hexc("#f4ead2")
    pants = hexc("#e8dcc0")
    shoe = hexc("#5a4a42")
    skin = hexc("#5a4a42")
    leg_r = (5.0, 3.6)
    arm_r = (5.0, 4.0)
    hand_r = 3.8
    shoe_size = (11, 6)
    head_offset = (8, 22)
    head_r = 11
    hold = (15, 9)

    def draw_torso(self, ctx, pose):
        b = self.build
        r = common.rng("alpaca-wool")
        bumps = []
        for k in range(12):
            a = 2 * math.pi * k / 12
            rr = 1 + r.uniform(-0.05, 0.08)
            bumps.append((19 * rr * math.cos(a), -b.torso * 0.45 + (b.torso * 0.62) * rr * math.sin(a)))

        def wool(c):
            common.smooth_path(c, bumps, tension=0.9)
            for (x, y) in bumps:
                common.circle_path(c, x * 0.95, y * 0.97 + (-b.torso * 0.45) * 0.03, 5.5)
        # Long fluffy neck up to the head.
        head = self.head_pos(pose)
        base = pose.local((4, -b.torso + 4))
        common.shaded(ctx, lambda c: common.capsule_path(c, base[0], base[1], head[0] - 3, head[1] + 4, 9, 7.5),
                      self.wool, width=self.outline)
        common.shaded(ctx, local_path(pose, wool), self.wool, width=self.outline)
        # Diaper with a safety pin.
        common.shaded(ctx, local_path(pose, lambda c: common.smooth_path(c, [(-16, -6), (16, -6), (13, 6), (0, 10), (-13, 6)],
                                                                          tension=0.5)),
                      hexc("#9fdcff"), width=self.outline, shade=0.25)
        ctx.save()
        rig.in_torso(ctx, pose)
        common.stroke_line(ctx, [(8, -3), (13, -3)], hexc("#d0d8e0"), 1.6)
        common.shaded(ctx, lambda c: common.circle_path(c, 8, -3, 1.6), hexc("#ff9ec7"), width=1.0, shade=0)
        ctx.restore()

    def draw_head(self, ctx, pose):
        r = self.head_r
        ctx.save()
        in_head(ctx, self, pose)
        ear_a = 0.15 * wave(pose, 1, 0.5)
        for ex, col in ((-7, darken(self.wool, 0.12)), (-2, self.wool)):
            common.shaded(ctx, lambda c, ex=ex: common.ellipse_path(c, ex, -r - 3, 3.4, 8, -0.25 + ear_a), col,
                          width=2.2)
        # Long head with a rounded muzzle pointing forward.
        common.shaded(ctx, lambda c: common.smooth_path(c, [(-9, -8), (4, -10), (13, -4), (17, 3), (12, 9), (-2, 8), (-10, 2)],
                                                         tension=0.65), self.wool, width=self.outline)
        # Wool tuft on top.
        common.shaded(ctx, lambda c: [common.circle_path(c, x, y, 5) for x, y in ((-7, -10), (-2, -12), (3, -11))],
                      lighten(self.wool, 0.3), width=2.0, shade=0.15)
        eye(ctx, 4, -3, 3.6, closed=blinking(pose))
        common.stroke_line(ctx, [(5, -7.5), (7, -9), (9, -8)], OUTLINE, 1.2)
        common.set_colour(ctx, hexc("#ff9ec7", 0.6))
        ctx.arc(6, 4, 2.6, 0, 2 * math.pi)
        ctx.fill()
        common.set_colour(ctx, OUTLINE)
        common.ellipse_path(ctx, 15, 1, 1.3, 1.0)
        ctx.fill()
        if shouting(pose):
            open_mouth(ctx, 12, 7.5, 3.0, 2.6)
        else:
            common.stroke_line(ctx, [(10, 7), (13, 6.5), (16, 5)], OUTLINE, 1.4)
        common.shaded(ctx, lambda c: common.round_rect_path(c, 12, 6.3, 3.5, 3.5, 0.8), hexc("#ffffff"), width=1.2, shade=0)
        ctx.restore()


    def draw_prop(self, ctx, pose):
        sh, elbow, hand = pose.arms[1]
        ctx.save()
        ctx.translate(hand[0] + 3, hand[1] - 2)
        ctx.rotate(0.3 * wave(pose))
        draw_diaper(ctx, 0.7)
        ctx.restore()
        rig.draw_hand(ctx, hand, self.hand_r, self.skin, self.outline)


def draw_diaper(ctx, s=1.0):
    """A folded baby-blue diaper with a pink safety pin, centred on the origin."""
    ctx.save()
    ctx.scale(s, s)
    common.shaded(ctx, lambda c: common.smooth_path(c, [(-14, -9), (14, -9), (12, 2), (4, 11), (-4, 11), (-12, 2)],
                                                     tension=0.5), hexc("#9fdcff"), width=3.0)
    common.shaded(ctx, lambda c: common.round_rect_path(c, -15, -11, 30, 6, 3), hexc("#ffffff"), width=2.6)
    common.stroke_line(ctx, [(4, -8), (11, -8)], hexc("#d0d8e0"), 2.0)
    common.shaded(ctx, lambda c: common.circle_path(c, 4, -8, 2.2), hexc("#ff9ec7"), width=1.4, shade=0)
    ctx.restore()


# --------------------------------------------------------------------------
# [random]  The mystery pick: a shadowy figure with a glowing question mark.


class Mystery(Character):
    name = "RandomAni"
    build = rig.Build(thigh=19, shin=19, torso=32, upper_arm=16, forearm=15, shoulder_drop=6,
                      stride=30, lift=10, arm_swing=0.6, bounce=2, leg_gap=6, stance=12)
    shadow = hexc("#2a2340")
    sleeve = shadow
    pants = shadow
    shoe = shadow
    glove = shadow
    skin = shadow
    outline = 3.0

    def draw(self, ctx, w, h, pose):
        # A purple aura behind the whole figure.
        common.glow(ctx, pose.hip[0], pose.hip[1] - 20, 60, hexc("#9a5cff"), 0.55)
        Character.draw(self, ctx, w, h, pose)

    def draw_torso(self, ctx, pose):
        b = self.build
        common.shaded(ctx, local_path(pose, lambda c: common.smooth_path(
            c, [(0, -b.torso - 2), (13, -b.torso + 3), (11, 3), (-11, 3), (-13, -b.torso + 3)], tension=0.5)),
            self.shadow, width=self.outline, shade=0.2, light=0.12)

    def draw_head(self, ctx, pose):
        x, y = self.head_pos(pose)
        common.shaded(ctx, lambda c: common.circle_path(c, x, y, 13), self.shadow, width=self.outline, light=0.12)
        common.outlined_text(ctx, "?", x + 1, y + 8, 22, fill=hexc("#ffe14d"), outline=hexc("#7a2cff"), width=3)

    def draw_front(self, ctx, pose):
        c = pose.local((0, -self.build.torso * 0.5))
        common.glow(ctx, c[0], c[1], 16, hexc("#c9a0ff"), 0.7 + 0.3 * wave(pose))
        common.outlined_text(ctx, "?", c[0], c[1] + 9, 26, fill=hexc("#ffffff"), outline=hexc("#7a2cff"), width=3.5)
        r = common.rng("random-sparkles")
        for k in range(5):
            a = r.uniform(0, 2 * math.pi) + pose.u * 2 * math.pi * (0.5 + 0.1 * k)
            d = 30 + 8 * math.sin(pose.u * 4 * math.pi + k)
            sx, sy = c[0] + d * math.cos(a), c[1] + d * math.sin(a) * 1.3
            s = 3 + 2 * math.sin(pose.u * 2 * math.pi + k)
            common.shaded(ctx, lambda cc: common.star_path(cc, sx, sy, s + 1, s * 0.4, 4), hexc("#fff6a0"), width=1.2, shade=0)


