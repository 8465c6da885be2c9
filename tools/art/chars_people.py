"""The five human(ish) characters: Auntie, Granny, Fisherman, Scarlet, OP Man.

Sections: [auntie] [granny] [fisherman] [scarlet] [opman]
"""

import math

import common
import rig
from common import OUTLINE, hexc, darken
from rig import add, rot, sub, lerp

from char_base import (Character, SKIN, SKIN_PALE, PUPIL, eye, in_head, local_path, head_path,
                       forearm_angle, wave, blinking, shouting, open_mouth)


# --------------------------------------------------------------------------
# [auntie]  Kopi-soh: a round coffee-shop auntie with a big perm, a floral
# blouse and a steaming cup of kopi on a saucer.


class Auntie(Character):
    name = "AuntieAni"
    build = rig.Build(thigh=16, shin=16, torso=34, upper_arm=15, forearm=14, shoulder_drop=7,
                      stride=26, lift=9, arm_swing=0.5, bounce=2.5, leg_gap=9, stance=14, shoulder_spread=6)
    blouse = hexc("#ff8c1a")
    skirt = hexc("#1f8a8a")
    sleeve = hexc("#ff8c1a")
    pants = SKIN
    shoe = hexc("#e8334a")
    leg_r = (6.5, 4.6)
    arm_r = (5.8, 4.4)
    hand_r = 5.0
    shoe_size = (15, 5)
    head_offset = (3, 12)
    head_r = 14
    hair = hexc("#3a2340")
    hold = (13, 15)

    def draw_torso(self, ctx, pose):
        b = self.build
        # Skirt: a bell from the waist to the knees.
        def skirt(c):
            common.smooth_path(c, [(-18, -6), (18, -6), (22, 11), (0, 13), (-22, 11)], tension=0.6)
        common.shaded(ctx, local_path(pose, skirt), self.skirt, width=self.outline)

        def body(c):
            common.smooth_path(c, [(0, -b.torso - 3), (15, -b.torso + 4), (21, -12), (18, 2), (0, 5),
                                   (-18, 2), (-21, -12), (-15, -b.torso + 4)], tension=0.75)
        common.shaded(ctx, local_path(pose, body), self.blouse, width=self.outline)
        # Floral print, clipped to the blouse.
        ctx.save()
        local_path(pose, body)(ctx)
        ctx.clip()
        ctx.save()
        rig.in_torso(ctx, pose)
        r = common.rng("auntie-flowers")
        for _ in range(9):
            fx, fy = r.uniform(-18, 18), r.uniform(-b.torso, 0)
            for pk in range(5):
                a = pk * 2 * math.pi / 5
                common.set_colour(ctx, hexc("#ff3d8b"))
                ctx.arc(fx + 2.6 * math.cos(a), fy + 2.6 * math.sin(a), 1.8, 0, 2 * math.pi)
                ctx.fill()
            common.set_colour(ctx, hexc("#ffe14d"))
            ctx.arc(fx, fy, 1.4, 0, 2 * math.pi)
            ctx.fill()
        ctx.restore()
        ctx.restore()

    def draw_head(self, ctx, pose):
        r = self.head_r
        # Perm: a cloud of curls behind and above the face.
        def hair(c):
            for (hx, hy, hr) in [(-8, -10, 9), (0, -14, 9), (8, -12, 8), (-13, -1, 8), (-11, 8, 6), (12, -5, 5)]:
                common.circle_path(c, hx, hy, hr)
        common.shaded(ctx, head_path(self, pose, hair), self.hair, width=self.outline, light=0.3)
        common.shaded(ctx, head_path(self, pose, lambda c: common.ellipse_path(c, 2, 1, r * 0.95, r)),
                      self.skin, width=self.outline)
        ctx.save()
        in_head(ctx, self, pose)
        common.shaded(ctx, lambda c: [common.circle_path(c, -2, -9, 6), common.circle_path(c, 6, -11, 5)],
                      self.hair, width=2.0, light=0.3)
        # Hibiscus clip.
        common.shaded(ctx, lambda c: common.star_path(c, -8, -13, 5.5, 3, 5), hexc("#ff2a6a"), width=1.6)
        # Face: happy closed eyes, big red smile, blush, gold earring.
        lid = pose.clip in ("idle",) and pose.index == 5
        if lid:
            common.stroke_line(ctx, [(5, -2), (11, -2)], OUTLINE, 2)
        else:
            eye(ctx, 8, -2, 3.6)
        common.set_colour(ctx, hexc("#ff7a7a", 0.55))
        ctx.arc(5, 5, 3.2, 0, 2 * math.pi)
        ctx.fill()
        if shouting(pose):
            open_mouth(ctx, 9, 7, 3.2, 3.8)
        else:
            ctx.new_path()
            ctx.arc(9, 5, 4.0, 0.15 * math.pi, 0.85 * math.pi)
            common.set_colour(ctx, hexc("#c8102e"))
            ctx.set_line_width(2.6)
            ctx.stroke()
        common.shaded(ctx, lambda c: common.circle_path(c, -4, 8, 2.4), hexc("#ffc83d"), width=1.4)
        ctx.restore()

    def draw_prop(self, ctx, pose):
        sh, elbow, hand = pose.arms[1]
        ang = forearm_angle(pose) - math.pi / 2 if pose.clip in ("jump", "dive", "Climbing") else 0.0
        ang = max(-0.9, min(0.9, ang))
        ctx.save()
        ctx.translate(hand[0] + 2, hand[1] - 4)
        ctx.rotate(ang * 0.4)
        # Saucer and cup of kopi.
        common.shaded(ctx, lambda c: common.ellipse_path(c, 0, 4, 11, 2.8), hexc("#ffffff"), width=2.0)
        common.shaded(ctx, lambda c: common.poly_path(c, [(-7, -8), (7, -8), (5, 3), (-5, 3)]), hexc("#f7f7f7"), width=2.0)
        common.shaded(ctx, lambda c: common.ellipse_path(c, 9, -3, 3.2, 3.5), hexc("#f7f7f7"), width=1.8, shade=0)
        common.set_colour(ctx, hexc("#6b3a1f"))
        common.ellipse_path(ctx, 0, -8, 6.5, 1.6)
        ctx.fill()
        common.set_colour(ctx, hexc("#2a9d8f"))
        ctx.rectangle(-6, -4, 12, 2)
        ctx.fill()
        # Steam curls that drift with the frame.
        for k in range(2):
            ph = 2 * math.pi * pose.u + k * 2.2
            xs = -2 + k * 4
            pts = [(xs + 2.5 * math.sin(ph + t * 1.3), -11 - t * 4) for t in range(4)]
            common.stroke_line(ctx, pts, (1, 1, 1, 0.75), 1.6)
        ctx.restore()


# --------------------------------------------------------------------------
# [granny]  Ah Ma: a tiny hunched granny with a white bun, round glasses,
# a lilac cardigan and a walking cane she waves around in the air.


class Granny(Character):
    name = "GrannyAni"
    build = rig.Build(thigh=13, shin=13, torso=27, upper_arm=13, forearm=13, shoulder_drop=6,
                      hunch=0.42, stride=20, lift=7, arm_swing=0.35, bounce=1.5, leg_gap=6, stance=10)
    cardigan = hexc("#9b59d0")
    sleeve = hexc("#9b59d0")
    skirt = hexc("#4a2a6a")
    pants = hexc("#4a2a6a")
    shoe = hexc("#2b2b3a")
    skin = SKIN_PALE
    leg_r = (4.2, 3.4)
    arm_r = (4.2, 3.4)
    hand_r = 4.0
    shoe_size = (12, 5)
    head_offset = (5, 11)
    head_r = 12.5

    def draw_torso(self, ctx, pose):
        b = self.build

        def skirt(c):
            common.smooth_path(c, [(-11, -4), (11, -4), (15, 15), (0, 17), (-15, 15)], tension=0.6)
        common.shaded(ctx, local_path(pose, skirt), self.skirt, width=self.outline)

        def body(c):
            # A round hump on the back gives her the hunched silhouette.
            common.smooth_path(c, [(2, -b.torso - 2), (12, -b.torso + 6), (13, -6), (10, 3), (-12, 3),
                                   (-15, -10), (-14, -b.torso + 2), (-6, -b.torso - 3)], tension=0.75)
        common.shaded(ctx, local_path(pose, body), self.cardigan, width=self.outline)
        ctx.save()
        rig.in_torso(ctx, pose)
        for k in range(3):
            common.shaded(ctx, lambda c, k=k: common.circle_path(c, 8, -b.torso + 8 + k * 7, 1.8),
                          hexc("#ffe14d"), width=1.2, shade=0)
        common.stroke_line(ctx, [(6, -b.torso + 2), (6, 2)], darken(self.cardigan, 0.35), 1.4)
        ctx.restore()

    def draw_head(self, ctx, pose):
        r = self.head_r
        hair = hexc("#f2f2f7")
        common.shaded(ctx, head_path(self, pose, lambda c: common.circle_path(c, -9, -11, 7.5)), hair,
                      width=self.outline, shade=0.2)
        common.shaded(ctx, head_path(self, pose, lambda c: common.ellipse_path(c, 0, 0, r, r * 0.95)),
                      self.skin, width=self.outline)
        ctx.save()
        in_head(ctx, self, pose)
        common.shaded(ctx, lambda c: common.smooth_path(c, [(-r, 2), (-r + 1, -8), (-3, -r - 2), (8, -r + 1),
                                                             (r, -5), (3, -6), (-5, -2)], tension=0.6),
                      hair, width=2.0, shade=0.2)
        # Round glasses with a glint, a small smile and a wrinkle.
        for gx in (4, 12):
            ctx.new_path()
            ctx.arc(gx, -1, 4.2, 0, 2 * math.pi)
            ctx.set_source_rgba(0.85, 0.95, 1.0, 0.5)
            ctx.fill_preserve()
            common.set_colour(ctx, hexc("#7a4a1a"))
            ctx.set_line_width(1.8)
            ctx.stroke()
            common.set_colour(ctx, PUPIL)
            ctx.arc(gx + 1.2, -1, 1.5, 0, 2 * math.pi)
            ctx.fill()
        common.stroke_line(ctx, [(-1, -2), (0, -1)], hexc("#7a4a1a"), 1.5)
        common.stroke_line(ctx, [(8, -1), (8.2, -1)], hexc("#7a4a1a"), 1.5)
        if shouting(pose):
            open_mouth(ctx, 10, 8, 2.6, 3.0)
        else:
            common.stroke_line(ctx, [(7, 7), (10, 8.5), (13, 7)], OUTLINE, 1.6)
        common.set_colour(ctx, hexc("#ff8a9a", 0.5))
        ctx.arc(3, 5, 2.6, 0, 2 * math.pi)
        ctx.fill()
        common.stroke_line(ctx, [(-6, 4), (-3, 6)], darken(self.skin, 0.3), 1.0)
        ctx.restore()

    def draw_prop(self, ctx, pose):
        sh, elbow, hand = pose.arms[1]
        if pose.clip in ("idle", "walk"):
            # The cane plants on the ground ahead of her.
            tip = (hand[0] + 5 + (2 * math.sin(2 * math.pi * pose.u) if pose.clip == "walk" else 0), rig.GROUND)
        else:
            a = forearm_angle(pose)
            tip = (hand[0] + 34 * math.cos(a), hand[1] + 34 * math.sin(a))
        d = sub(tip, hand)
        ln = math.hypot(*d)
        u = (d[0] / ln, d[1] / ln)
        top = (hand[0] - u[0] * 5, hand[1] - u[1] * 5)
        hook = add(top, rot((7, 0), math.atan2(u[1], u[0]) - math.pi / 2 - 0.3))
        cane = hexc("#a0522d")
        common.stroke_line(ctx, [tip, top], OUTLINE, 6.5)
        ctx.new_path()
        ctx.move_to(*top)
        ctx.curve_to(top[0] - u[0] * 6, top[1] - u[1] * 6, hook[0] - u[0] * 6, hook[1] - u[1] * 6, hook[0], hook[1])
        common.set_colour(ctx, OUTLINE)
        ctx.set_line_width(6.5)
        ctx.stroke_preserve()
        common.set_colour(ctx, cane)
        ctx.set_line_width(2.8)
        ctx.stroke()
        common.stroke_line(ctx, [tip, top], cane, 2.8)
        rig.draw_hand(ctx, hand, self.hand_r, self.skin, self.outline)


# --------------------------------------------------------------------------
# [fisherman]  FishAman: a tall, lanky old salt in a yellow raincoat and
# sou'wester, with a white beard, tall boots and a rod with a fish on the line.


class Fisherman(Character):
    name = "FishermanAni"
    build = rig.Build(thigh=23, shin=22, torso=34, upper_arm=18, forearm=17, shoulder_drop=6,
                      stride=36, lift=12, arm_swing=0.55, bounce=2, leg_gap=6, stance=12, hunch=0.05)
    coat = hexc("#ffd21f")
    sleeve = hexc("#ffd21f")
    pants = hexc("#2e4a7a")
    shoe = hexc("#2f7a3a")
    skin = SKIN
    leg_r = (4.8, 4.2)
    arm_r = (4.4, 3.8)
    hand_r = 4.3
    shoe_size = (15, 12)
    head_offset = (2, 10)
    head_r = 11.5
    hold = (9, 17)

    def draw_shoe(self, ctx, pose, k):
        hip, knee, foot = pose.legs[k]
        col = self.shoe if k else darken(self.shoe, 0.2)
        # Tall rubber boots up to mid-shin.
        top = lerp(foot, knee, 0.55)
        rig.draw_limb(ctx, [top, foot], 5.6, 5.4, col, self.outline)
        rig.draw_shoe(ctx, (foot[0], foot[1] + 3), pose.foot_angle[k], 16, 7, col, self.outline)

    def draw_torso(self, ctx, pose):
        b = self.build
        flap = 3 * math.sin(2 * math.pi * pose.u) if pose.clip == "walk" else 0

        def coat(c):
            common.smooth_path(c, [(-2, -b.torso - 2), (11, -b.torso + 2), (13, -10), (16 + flap, 14),
                                   (0, 16), (-15 - flap, 14), (-13, -10), (-12, -b.torso + 2)], tension=0.45)
        common.shaded(ctx, local_path(pose, coat), self.coat, width=self.outline)
        ctx.save()
        rig.in_torso(ctx, pose)
        common.stroke_line(ctx, [(3, -b.torso + 2), (3, 15)], darken(self.coat, 0.35), 1.6)
        for k in range(3):
            common.shaded(ctx, lambda c, k=k: common.circle_path(c, 6.5, -b.torso + 9 + k * 9, 1.8),
                          hexc("#3a2a1a"), width=1.0, shade=0)
        common.shaded(ctx, lambda c: common.round_rect_path(c, -10, -6, 9, 7, 2), darken(self.coat, 0.1), width=1.6)
        ctx.restore()

    def draw_head(self, ctx, pose):
        r = self.head_r
        common.shaded(ctx, head_path(self, pose, lambda c: common.ellipse_path(c, 1, 0, r * 0.9, r * 1.05)),
                      self.skin, width=self.outline)
        ctx.save()
        in_head(ctx, self, pose)
        # Big white beard.
        common.shaded(ctx, lambda c: common.smooth_path(c, [(-8, 2), (12, 0), (11, 12), (4, 19), (-4, 14)],
                                                         tension=0.6), hexc("#eef0f4"), width=2.2, shade=0.25)
        common.shaded(ctx, lambda c: common.ellipse_path(c, 11, 1, 4, 3.4), hexc("#ff9a7a"), width=1.8)
        eye(ctx, 6, -3, 3.0, closed=blinking(pose))
        common.stroke_line(ctx, [(2, -7.5), (9, -7)], hexc("#d8d8d8"), 2.4)
        # Sou'wester: round crown and a wide brim sloping down at the back.
        common.shaded(ctx, lambda c: (c.new_sub_path(), c.arc(-1, -7, 11, math.pi * 1.02, 2 * math.pi * 0.99), c.close_path()),
                      self.coat, width=self.outline)
        common.shaded(ctx, lambda c: common.smooth_path(c, [(-19, 0), (-10, -9), (10, -9), (15, -6), (8, -5), (-8, -5), (-16, 3)],
                                                         tension=0.4), darken(self.coat, 0.08), width=2.2)
        ctx.restore()

    def draw_prop(self, ctx, pose):
        sh, elbow, hand = pose.arms[1]
        base_a = {"idle": -1.05, "walk": -1.0, "jump": -1.35, "dive": -0.2, "Climbing": -1.7}[pose.clip]
        a = base_a + 0.06 * wave(pose)
        butt = add(hand, rot((-8, 0), a))
        # The rod is 58 texels long unless that would leave the frame.
        length = 58
        direction = rot((1, 0), a)
        if direction[1] < 0:
            length = min(length, (hand[1] - 5) / -direction[1])
        if direction[0] > 0:
            length = min(length, (122 - hand[0]) / direction[0])
        tip = add(hand, rot((length, 0), a))
        ctx.save()
        common.stroke_line(ctx, [butt, tip], OUTLINE, 5.2)
        common.stroke_line(ctx, [butt, tip], hexc("#8b5a2b"), 2.4)
        common.shaded(ctx, lambda c: common.circle_path(c, *add(hand, rot((6, 3.5), a)), 3.4), hexc("#c0c0c0"), width=1.6)
        # Line and a little fish swinging under the rod tip.
        sway = 6 * wave(pose, 1, 0.8)
        fish = (tip[0] + sway, tip[1] + 26)
        # Keep the fish inside the frame whatever the pose.
        fish = (min(fish[0], 116), min(fish[1], 108))
        common.stroke_line(ctx, [tip, fish], (1, 1, 1, 0.8), 1.0)
        ctx.save()
        ctx.translate(fish[0], fish[1] + 6)
        ctx.rotate(math.pi / 2 + sway * 0.05)
        common.shaded(ctx, lambda c: common.poly_path(c, [(4, 0), (9, -4), (9, 4)]), hexc("#3ab0ff"), width=1.6)
        common.shaded(ctx, lambda c: common.ellipse_path(c, -1, 0, 6.5, 3.6), hexc("#3ab0ff"), width=1.6)
        common.set_colour(ctx, PUPIL)
        ctx.arc(-4.5, -0.8, 0.9, 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()
        ctx.restore()
        rig.draw_hand(ctx, hand, self.hand_r, self.skin, self.outline)


# --------------------------------------------------------------------------
# [scarlet]  Scarlett: a nimble rogue in a crimson hood and bodysuit with a
# long golden scarf streaming behind her and two daggers at the belt.


class Scarlet(Character):
    name = "ScarletAni"
    build = rig.Build(thigh=21, shin=21, torso=31, upper_arm=16, forearm=15, shoulder_drop=6,
                      stride=36, lift=13, arm_swing=0.7, bounce=2.5, leg_gap=5, stance=12, hunch=0.06)
    suit = hexc("#e0162b")
    sleeve = hexc("#e0162b")
    pants = hexc("#2a1a3a")
    shoe = hexc("#e0162b")
    glove = hexc("#2a1a3a")
    leg_r = (4.6, 3.6)
    arm_r = (3.8, 3.2)
    hand_r = 3.9
    shoe_size = (13, 6)
    head_offset = (2, 12)
    head_r = 11
    scarf = hexc("#ffb81f")

    def draw_behind(self, ctx, pose):
        # Two scarf tails, rippling along the flow direction.
        neck = pose.local((-2, -self.build.torso + 2))
        fx, fy = pose.flow
        n = math.hypot(fx, fy) or 1.0
        fx, fy = fx / n, fy / n
        px, py = -fy, fx
        for k, (length, phase, width) in enumerate([(44, 0.0, 5.5), (34, 1.7, 4.2)]):
            pts = []
            for j in range(7):
                t = j / 6
                ripple = 5 * t * math.sin(2 * math.pi * pose.u * 2 + t * 5 + phase)
                droop = 6 * t * t
                pts.append((neck[0] + fx * length * t + px * ripple, neck[1] + fy * length * t + py * ripple + droop))
            common.stroke_line(ctx, pts, OUTLINE, width + 5)
            common.stroke_line(ctx, pts, self.scarf if k == 0 else darken(self.scarf, 0.15), width)

    def draw_torso(self, ctx, pose):
        b = self.build

        def body(c):
            common.smooth_path(c, [(0, -b.torso - 2), (10, -b.torso + 3), (8, -12), (9, 3), (0, 5),
                                   (-9, 3), (-8, -12), (-10, -b.torso + 3)], tension=0.6)
        common.shaded(ctx, local_path(pose, body), self.suit, width=self.outline)
        ctx.save()
        rig.in_torso(ctx, pose)
        common.shaded(ctx, lambda c: common.round_rect_path(c, -10, -5, 20, 5, 2), hexc("#2a1a3a"), width=1.8)
        # Daggers on the hip.
        for dx in (-7, 5):
            common.shaded(ctx, lambda c, dx=dx: common.poly_path(c, [(dx, -3), (dx + 3, -3), (dx + 1.5, 10)]),
                          hexc("#d8e4f0"), width=1.6, shade=0.2)
        common.shaded(ctx, lambda c: common.poly_path(c, [(-4, -b.torso + 2), (4, -b.torso + 2), (0, -b.torso + 10)]),
                      self.scarf, width=1.8)
        ctx.restore()

    def draw_head(self, ctx, pose):
        r = self.head_r
        hood = hexc("#b80f24")
        common.shaded(ctx, head_path(self, pose, lambda c: common.smooth_path(
            c, [(-4, -r - 4), (8, -r - 1), (r + 2, 2), (6, r + 2), (-6, r + 1), (-r - 3, 2), (-r - 10, -2), (-r - 3, -8)],
            tension=0.6)), hood, width=self.outline)
        common.shaded(ctx, head_path(self, pose, lambda c: common.ellipse_path(c, 3, 1, r * 0.75, r * 0.85)),
                      self.skin, width=2.0)
        ctx.save()
        in_head(ctx, self, pose)
        # Dark mask band with bright eyes.
        common.shaded(ctx, lambda c: common.round_rect_path(c, -4, -4, 15, 6, 3), hexc("#2a1a3a"), width=1.4, shade=0)
        for ex in (5.5, 10):
            common.set_colour(ctx, hexc("#fff6a0"))
            common.ellipse_path(ctx, ex, -1, 1.8, 1.4)
            ctx.fill()
        common.stroke_line(ctx, [(6, 6), (9, 6.5)], OUTLINE, 1.4)
        # Black fringe peeking from the hood.
        common.shaded(ctx, lambda c: common.poly_path(c, [(-2, -9), (10, -8), (4, -4), (2, -6), (-1, -3)]),
                      hexc("#1b1424"), width=0, shade=0)
        ctx.restore()


# --------------------------------------------------------------------------
# [opman]  OP Man: an overpowered hero: a huge inverted-triangle chest on
# tiny legs, bald head with a square jaw, big white fists and a purple cape.


class OPMan(Character):
    name = "OPManAni"
    build = rig.Build(thigh=16, shin=16, torso=38, upper_arm=17, forearm=16, shoulder_drop=9,
                      stride=28, lift=10, arm_swing=0.65, bounce=2, leg_gap=10, stance=16, elbow_bend=1,
                      shoulder_spread=14)
    suit = hexc("#2fc24f")
    sleeve = hexc("#2fc24f")
    pants = hexc("#2fc24f")
    shoe = hexc("#ffc21f")
    glove = hexc("#ffffff")
    cape = hexc("#7b3fe4")
    skin = hexc("#f5c6a0")
    leg_r = (5.5, 4.6)
    arm_r = (6.2, 5.0)
    hand_r = 7.0
    shoe_size = (14, 8)
    head_offset = (3, 11)
    head_r = 11

    def draw_behind(self, ctx, pose):
        b = self.build
        # The cape hangs from both shoulders and billows against the motion.
        left = pose.local((-22, -b.torso + 2))
        right = pose.local((10, -b.torso))
        fx, fy = pose.flow
        down = rot((0, 1), pose.lean)
        length = 52
        ripple = 3 * wave(pose, 2)
        billow = 14 + 4 * wave(pose, 2, 1.0)
        hem_back = (left[0] + down[0] * length + fx * billow - 6, left[1] + down[1] * length + fy * billow)
        hem_front = (right[0] + down[0] * (length - 8) + fx * billow * 0.5, right[1] + down[1] * (length - 8) + fy * billow * 0.5)
        # The hem stays inside the frame.
        hem_back = (hem_back[0], min(hem_back[1], 118))
        hem_front = (hem_front[0], min(hem_front[1], 118))
        mid = lerp(hem_back, hem_front, 0.5)
        mid = (mid[0] + ripple, mid[1] + 4)
        pts = [right, left, lerp(left, hem_back, 0.5), hem_back, mid, hem_front]
        common.shaded(ctx, lambda c: common.smooth_path(c, pts, tension=0.45), self.cape, width=self.outline)

    def draw_torso(self, ctx, pose):
        b = self.build

        def chest(c):
            common.smooth_path(c, [(-2, -b.torso - 4), (26, -b.torso + 2), (17, -14), (8, 3), (-8, 3), (-17, -14),
                                   (-28, -b.torso + 2)], tension=0.35)
        common.shaded(ctx, local_path(pose, chest), self.suit, width=self.outline)
        ctx.save()
        rig.in_torso(ctx, pose)
        common.stroke_line(ctx, [(-2, -b.torso + 10), (2, -16)], darken(self.suit, 0.3), 1.6)
        common.shaded(ctx, lambda c: common.round_rect_path(c, -9, -4, 18, 6, 2), hexc("#ffc21f"), width=1.8)
        common.shaded(ctx, lambda c: common.star_path(c, 3, -b.torso + 14, 7, 3, 5), hexc("#ffc21f"), width=1.8)
        ctx.restore()

    def draw_head(self, ctx, pose):
        r = self.head_r
        common.shaded(ctx, head_path(self, pose, lambda c: common.smooth_path(
            c, [(0, -r - 1), (r, -6), (r + 2, 6), (7, r + 3), (-4, r + 1), (-r, 4), (-r, -6)], tension=0.6)),
            self.skin, width=self.outline)
        ctx.save()
        in_head(ctx, self, pose)
        highlight = 0.6
        common.highlight_spot(ctx, -3, -7, 5, 3, highlight)
        # Determined brow, tiny eye, heroic grin and a cleft chin.
        common.stroke_line(ctx, [(2, -5), (10, -3.5)], OUTLINE, 2.4)
        common.set_colour(ctx, OUTLINE)
        ctx.arc(7, -1, 1.6, 0, 2 * math.pi)
        ctx.fill()
        if shouting(pose):
            open_mouth(ctx, 8, 6.5, 4.0, 3.4)
            common.set_colour(ctx, hexc("#ffffff"))
            ctx.rectangle(5, 3.6, 6, 1.6)
            ctx.fill()
        else:
            common.shaded(ctx, lambda c: common.smooth_path(c, [(4, 5), (12, 4), (10, 8), (5, 8)], tension=0.4),
                          hexc("#ffffff"), width=1.4, shade=0)
        common.stroke_line(ctx, [(8, 11), (8.5, 13)], darken(self.skin, 0.35), 1.2)
        common.shaded(ctx, lambda c: common.ellipse_path(c, -8, 1, 2.2, 3.2), darken(self.skin, 0.05), width=1.4)
        ctx.restore()


