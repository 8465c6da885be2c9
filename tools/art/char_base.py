"""The character puppet: body parts drawn on the rig of rig.py.

A Character subclass sets its proportions (a rig.Build), colours and limb
sizes, and overrides the parts that make its silhouette: draw_torso,
draw_head, draw_prop (held in the front hand), draw_behind (capes, scarves,
back packs) and draw_front (effects over the body). draw() paints them back
to front for one pose.
"""

import math

import cairo

import common
import rig
from common import hexc, darken
from rig import add, rot

SKIN = hexc("#f2c29b")
SKIN_PALE = hexc("#f7d9c4")
EYE_WHITE = hexc("#ffffff")
PUPIL = hexc("#1b1424")

# --------------------------------------------------------------------------
# [base]


def eye(ctx, x, y, r, look=(1, 0), white=EYE_WHITE, width=1.8, closed=False):
    """A cartoon eye looking along `look`; closed draws a blink."""
    if closed:
        ctx.new_path()
        ctx.arc(x, y - r * 0.2, r * 0.8, 0.15 * math.pi, 0.85 * math.pi)
        common.set_colour(ctx, PUPIL)
        ctx.set_line_width(1.8)
        ctx.stroke()
        return
    common.shaded(ctx, lambda c: common.ellipse_path(c, x, y, r * 0.8, r), white, width=width, shade=0.1, light=0)
    common.set_colour(ctx, PUPIL)
    ctx.arc(x + look[0] * r * 0.35, y + look[1] * r * 0.3, r * 0.48, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.arc(x + look[0] * r * 0.35 - r * 0.18, y - r * 0.25, r * 0.16, 0, 2 * math.pi)
    ctx.fill()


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
        k = 0.5 if pose.clip == "dive" else 0.35
        return pose.lean * k + pose.head_tilt

    def head_pos(self, pose):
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


def blinking(pose):
    """One idle frame has the eyes shut, so the breathing loop also blinks."""
    return pose.clip == "idle" and pose.index == 6


def shouting(pose):
    """Airborne poses open the mouth."""
    return pose.clip in ("jump", "dive")


def open_mouth(ctx, x, y, rx, ry):
    common.shaded(ctx, lambda c: common.ellipse_path(c, x, y, rx, ry), hexc("#5a1020"), width=1.6, shade=0, light=0)
    common.set_colour(ctx, hexc("#ff6f7f"))
    common.ellipse_path(ctx, x + rx * 0.15, y + ry * 0.45, rx * 0.6, ry * 0.4)
    ctx.fill()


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


