"""The eight playable characters and the "Random" mystery silhouette.

Every character is a puppet on the rig of rig.py with its own proportions,
colours, silhouette and prop. Sheets are 8 x 5 frames of 128 x 128 texels,
one clip per row (idle 8, walk 8, jump 6, dive 6, Climbing 6 frames).

Sections: [base] one class per character: [auntie] [granny] [moleman]
[fisherman] [scarlet] [discharge] [alpaca] [opman] [random] [sheets]
"""

import math

import cairo

import common
import rig
from common import OUTLINE, hexc, darken, lighten, with_alpha
from rig import add, rot, sub, lerp

FRAME = 128
COLS = 8
SKIN = hexc("#f2c29b")
SKIN_PALE = hexc("#f7d9c4")
EYE_WHITE = hexc("#ffffff")
PUPIL = hexc("#1b1424")

# --------------------------------------------------------------------------
# [base]


def eye(ctx, x, y, r, look=(1, 0), lid=0.0, white=EYE_WHITE, width=1.8):
    """A cartoon eye looking along `look`; lid closes it from the top (0..1)."""
    common.shaded(ctx, lambda c: common.ellipse_path(c, x, y, r * 0.8, r), white, width=width, shade=0.1, light=0)
    common.set_colour(ctx, PUPIL)
    ctx.arc(x + look[0] * r * 0.35, y + look[1] * r * 0.3, r * 0.48, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.arc(x + look[0] * r * 0.35 - r * 0.18, y - r * 0.25, r * 0.16, 0, 2 * math.pi)
    ctx.fill()
    if lid > 0:
        ctx.save()
        common.ellipse_path(ctx, x, y, r * 0.8, r)
        ctx.clip()
        common.set_colour(ctx, lid_colour(ctx))
        ctx.rectangle(x - r, y - r - 1, 2 * r, 2 * r * lid + 1)
        ctx.fill()
        ctx.restore()


_LID = [SKIN]


def lid_colour(ctx):
    return _LID[0]


class Character:
    name = "Character"
    build = rig.Build()
    skin = SKIN
    sleeve = hexc("#888888")
    pants = hexc("#555566")
    shoe = hexc("#333333")
    glove = None
    leg_r = (5.5, 4.5)
    arm_r = (4.5, 3.8)
    hand_r = 4.6
    shoe_size = (15, 7)
    head_offset = (2, 14)
    head_r = 13
    head_scale = 1.2
    outline = 2.6
    # Front-hand target relative to the front shoulder while standing or
    # walking (None lets the arm swing), for characters holding a prop.
    hold = None

    def head_angle(self, pose):
        k = 0.85 if pose.clip == "dive" else 0.35
        return pose.lean * k + pose.head_tilt

    def head_pos(self, pose):
        b = self.build
        lift = self.head_offset[1] + self.head_r * (self.head_scale - 1)
        off = rot((self.head_offset[0], -lift), pose.lean * (0.8 if pose.clip == "dive" else 0.3))
        return add(pose.neck, off)

    # Parts; override for a different look.
    def draw_behind(self, ctx, pose):
        pass

    def draw_leg(self, ctx, pose, k):
        hip, knee, foot = pose.legs[k]
        col = self.pants if k else darken(self.pants, 0.22)
        rig.draw_limb(ctx, [hip, knee, foot], self.leg_r[0], self.leg_r[1], col, self.outline)
        self.draw_shoe(ctx, pose, k)

    def draw_shoe(self, ctx, pose, k):
        hip, knee, foot = pose.legs[k]
        col = self.shoe if k else darken(self.shoe, 0.2)
        rig.draw_shoe(ctx, (foot[0], foot[1] + 3), pose.foot_angle[k],
                      self.shoe_size[0], self.shoe_size[1], col, self.outline)

    def draw_arm(self, ctx, pose, k):
        sh, elbow, hand = pose.arms[k]
        col = self.sleeve if k else darken(self.sleeve, 0.2)
        rig.draw_limb(ctx, [sh, elbow, hand], self.arm_r[0], self.arm_r[1], col, self.outline)
        hc = self.glove or self.skin
        rig.draw_hand(ctx, hand, self.hand_r, hc if k else darken(hc, 0.15), self.outline)

    def draw_torso(self, ctx, pose):
        b = self.build

        def build(c):
            c.save()
            rig.in_torso(c, pose)
            common.round_rect_path(c, -12, -b.torso - 2, 24, b.torso + 8, 10)
            c.restore()
        common.shaded(ctx, build, self.sleeve, width=self.outline)

    def draw_head(self, ctx, pose):
        x, y = self.head_pos(pose)
        common.shaded(ctx, lambda c: common.circle_path(c, x, y, self.head_r), self.skin, width=self.outline)

    def draw_prop(self, ctx, pose):
        pass

    def draw_back_prop(self, ctx, pose):
        pass

    def draw_front(self, ctx, pose):
        pass

    def draw(self, ctx, w, h, pose):
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        if pose.clip == "dive":
            rig.speed_lines(ctx, pose)
        self.draw_behind(ctx, pose)
        self.draw_back_prop(ctx, pose)
        self.draw_arm(ctx, pose, 0)
        self.draw_leg(ctx, pose, 0)
        self.draw_leg(ctx, pose, 1)
        self.draw_torso(ctx, pose)
        self.draw_head(ctx, pose)
        self.draw_arm(ctx, pose, 1)
        self.draw_prop(ctx, pose)
        self.draw_front(ctx, pose)

    def pose(self, clip, i, n):
        if clip == "dive":
            pose = rig.dive(self.build, i, n, head_size=self.head_offset[1] + self.head_r * self.head_scale)
        else:
            pose = rig.POSERS[clip](self.build, i, n)
        if self.hold is not None and clip in ("idle", "walk"):
            sh = pose.shoulder(self.build, 1)
            bob = math.sin(2 * math.pi * pose.u * (2 if clip == "walk" else 1))
            pose.set_hand(self.build, 1, (sh[0] + self.hold[0], sh[1] + self.hold[1] + bob))
        return pose


def in_head(ctx, char, pose):
    x, y = char.head_pos(pose)
    ctx.translate(x, y)
    ctx.rotate(char.head_angle(pose))
    ctx.scale(char.head_scale, char.head_scale)


def local_path(pose, fn):
    """Path builder that runs fn(ctx) in torso coordinates."""
    def build(c):
        c.save()
        rig.in_torso(c, pose)
        fn(c)
        c.restore()
    return build


def head_path(char, pose, fn):
    def build(c):
        c.save()
        in_head(c, char, pose)
        fn(c)
        c.restore()
    return build


def forearm_angle(pose, k=1):
    sh, elbow, hand = pose.arms[k]
    return math.atan2(hand[1] - elbow[1], hand[0] - elbow[0])


def wave(pose, speed=1.0, phase=0.0):
    return math.sin(2 * math.pi * (pose.u * speed) + phase)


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
# [moleman]  Moleman: a wide, low mole in a miner's helmet with a lamp,
# a huge pink nose and digging claws.


class Moleman(Character):
    name = "MolemanAni"
    build = rig.Build(thigh=12, shin=11, torso=32, upper_arm=14, forearm=13, shoulder_drop=11,
                      shoulder_x=4, stride=22, lift=7, arm_swing=0.6, bounce=2.5, leg_gap=18, stance=24,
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
        beam = cairo.LinearGradient(6, -17, 50, -17)
        beam.add_color_stop_rgba(0, 1, 0.95, 0.6, 0.55)
        beam.add_color_stop_rgba(1, 1, 0.95, 0.6, 0.0)
        ctx.set_source(beam)
        common.poly_path(ctx, [(6, -19), (52, -32), (52, -4), (6, -15)])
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
# [fisherman]  FishAman: a tall, lanky old salt in a yellow raincoat and
# sou'wester, with a white beard, tall boots and a rod with a fish on the line.


class Fisherman(Character):
    name = "FishermanAni"
    build = rig.Build(thigh=23, shin=22, torso=36, upper_arm=18, forearm=17, shoulder_drop=6,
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
    head_offset = (2, 12)
    head_r = 11.5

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
        eye(ctx, 6, -3, 3.0)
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
        tip = add(hand, rot((58, 0), a))
        ctx.save()
        common.stroke_line(ctx, [butt, tip], OUTLINE, 5.2)
        common.stroke_line(ctx, [butt, tip], hexc("#8b5a2b"), 2.4)
        common.shaded(ctx, lambda c: common.circle_path(c, *add(hand, rot((6, 3.5), a)), 3.4), hexc("#c0c0c0"), width=1.6)
        # Line and a little fish swinging under the rod tip.
        sway = 6 * wave(pose, 1, 0.8)
        fish = (tip[0] + sway, tip[1] + 26)
        if fish[1] > 122:
            fish = (fish[0], 122)
        if fish[0] > 118:
            fish = (118, fish[1])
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
# [discharge]  Discharge: a boxy electric robot with a screen face, an antenna
# spark, a battery pack and arcs crackling around it.


class Discharge(Character):
    name = "DischargeAni"
    build = rig.Build(thigh=18, shin=18, torso=30, upper_arm=15, forearm=15, shoulder_drop=7,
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
        eye(ctx, 4, -3, 3.6)
        common.stroke_line(ctx, [(5, -7.5), (7, -9), (9, -8)], OUTLINE, 1.2)
        common.set_colour(ctx, hexc("#ff9ec7", 0.6))
        ctx.arc(6, 4, 2.6, 0, 2 * math.pi)
        ctx.fill()
        common.set_colour(ctx, OUTLINE)
        common.ellipse_path(ctx, 15, 1, 1.3, 1.0)
        ctx.fill()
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
        common.shaded(ctx, lambda c: common.smooth_path(c, [(4, 5), (12, 4), (10, 8), (5, 8)], tension=0.4),
                      hexc("#ffffff"), width=1.4, shade=0)
        common.stroke_line(ctx, [(8, 11), (8.5, 13)], darken(self.skin, 0.35), 1.2)
        common.shaded(ctx, lambda c: common.ellipse_path(c, -8, 1, 2.2, 3.2), darken(self.skin, 0.05), width=1.4)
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


# --------------------------------------------------------------------------
# [sheets]

CHARACTERS = [Auntie(), Granny(), Moleman(), Fisherman(), Scarlet(), Discharge(), Alpaca(), OPMan()]


def character_sheet(char, clips):
    tex = common.Texture(char.name, COLS, len(clips), FRAME, FRAME, preview=[c for c, _ in clips], preview_fps=10)
    for row, (clip, count) in enumerate(clips):
        first = row * COLS
        for i in range(count):
            pose = char.pose(clip, i, count)
            _LID[0] = char.skin
            tex.draw(first + i, char.draw, pose)
        tex.add_clip(clip, first, first + count - 1)
    return tex


def generate(out_dir):
    out = [character_sheet(c, rig.CLIPS) for c in CHARACTERS]
    out.append(character_sheet(Mystery(), rig.CLIPS[:2]))
    return out
