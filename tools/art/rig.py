"""A small 2D puppet rig for the characters: poses per clip and limb drawing.

Frame coordinates: x to the right, y down, the character faces right and
stands on the ground line GROUND. A pose gives the hip position, the torso
lean (radians, positive leans forward), the two legs (back, front) as
hip -> knee -> foot and the two arms (back, front) as shoulder -> elbow ->
hand, found by two-bone inverse kinematics from foot and hand targets, so
feet stay planted on the ground line and hands can hold props.

Sections: [math] [proportions] [clips] [drawing]
"""

import math

import common

GROUND = 119.0
CENTRE = 64.0

# --------------------------------------------------------------------------
# [math]


def rot(v, a):
    c, s = math.cos(a), math.sin(a)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def ik(root, target, l1, l2, bend):
    """Middle joint of a two-bone chain from root toward target. bend = -1
    bends forward (knees), +1 backward (elbows). Returns (joint, end); the
    end is pulled in when the target is out of reach."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    d = math.hypot(dx, dy)
    reach = (l1 + l2) * 0.999
    if d > reach:
        dx, dy = dx * reach / d, dy * reach / d
        d = reach
    d = max(d, abs(l1 - l2) + 1e-3, 1e-3)
    a = math.atan2(dy, dx)
    cos_r = max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))
    ang = a + bend * math.acos(cos_r)
    joint = (root[0] + l1 * math.cos(ang), root[1] + l1 * math.sin(ang))
    return joint, (root[0] + dx, root[1] + dy)


# --------------------------------------------------------------------------
# [proportions]


class Build:
    """Body proportions of one character, in texels."""

    def __init__(self, thigh=20, shin=20, torso=34, upper_arm=17, forearm=16, shoulder_drop=6,
                 shoulder_x=0, hunch=0.0, stride=30, lift=10, arm_swing=0.6, bounce=2.0,
                 leg_gap=5, stance=10, elbow_bend=1, shoulder_spread=3):
        self.thigh, self.shin, self.torso = thigh, shin, torso
        self.upper_arm, self.forearm = upper_arm, forearm
        self.shoulder_drop, self.shoulder_x = shoulder_drop, shoulder_x
        self.hunch, self.stride, self.lift = hunch, stride, lift
        self.arm_swing, self.bounce = arm_swing, bounce
        self.leg_gap, self.stance = leg_gap, stance
        self.elbow_bend = elbow_bend
        self.shoulder_spread = shoulder_spread

    @property
    def leg(self):
        return self.thigh + self.shin

    @property
    def arm(self):
        return self.upper_arm + self.forearm


class Pose:
    def __init__(self, clip, index, count):
        self.clip, self.index, self.count = clip, index, count
        self.u = index / count
        self.hip = (CENTRE, GROUND - 40)
        self.lean = 0.0
        self.squash = 1.0
        self.head_tilt = 0.0
        self.legs = []   # [(hip, knee, foot)] back, front
        self.arms = []   # [(shoulder, elbow, hand)] back, front
        self.foot_angle = [0.0, 0.0]
        self.flow = (-1.0, 0.0)   # where loose cloth and hair trail to
        self.airborne = False

    def local(self, p):
        """A point given in torso coordinates (origin at the hip, y up is
        negative) in frame coordinates."""
        return add(self.hip, rot((p[0], p[1] * self.squash), self.lean))

    @property
    def neck(self):
        return self._neck

    def finish(self, b, feet, hands, foot_angle=None):
        self._neck = self.local((0, -b.torso))
        hips = [self.local((-b.leg_gap / 2, 0)), self.local((b.leg_gap / 2, 0))]
        self.legs = []
        for hip, foot in zip(hips, feet):
            knee, end = ik(hip, foot, b.thigh, b.shin, -1)
            self.legs.append((hip, knee, end))
        shoulders = [self.shoulder(b, 0), self.shoulder(b, 1)]
        self.arms = []
        for sh, hand in zip(shoulders, hands):
            elbow, end = ik(sh, hand, b.upper_arm, b.forearm, b.elbow_bend)
            self.arms.append((sh, elbow, end))
        if foot_angle is not None:
            self.foot_angle = foot_angle
        return self

    def shoulder(self, b, k):
        return self.local((b.shoulder_x + (b.shoulder_spread if k else -b.shoulder_spread), -b.torso + b.shoulder_drop))

    def set_hand(self, b, k, target):
        sh = self.shoulder(b, k)
        elbow, end = ik(sh, target, b.upper_arm, b.forearm, b.elbow_bend)
        self.arms[k] = (sh, elbow, end)


# --------------------------------------------------------------------------
# [clips]

CLIPS = [("idle", 8), ("walk", 8), ("jump", 6), ("dive", 6), ("Climbing", 6)]


def stand_height(b):
    return b.leg * 0.96


def idle(b, i, n):
    p = Pose("idle", i, n)
    breath = math.sin(2 * math.pi * p.u)
    h = stand_height(b) - 1.2 - breath * 1.2
    p.hip = (CENTRE, GROUND - h)
    p.lean = b.hunch + breath * 0.015
    p.squash = 1.0 + breath * 0.025
    p.head_tilt = -breath * 0.04
    feet = [(CENTRE - b.stance / 2 - 2, GROUND), (CENTRE + b.stance / 2 + 2, GROUND)]
    hands = []
    for k in (0, 1):
        sh = Pose.local(p, (b.shoulder_x + (b.shoulder_spread if k else -b.shoulder_spread), -b.torso + b.shoulder_drop))
        sway = (0.18 if k else -0.12) + breath * 0.05
        hands.append(add(sh, rot((0, b.arm * 0.92), -sway)))
    # Loose cloth hangs and sways a little in a light breeze.
    p.flow = (-0.55 - 0.1 * breath, 0.85)
    return p.finish(b, feet, hands)


def walk(b, i, n):
    p = Pose("walk", i, n)
    s = b.stride
    spread = math.sqrt(max((b.leg * 0.985) ** 2 - (s / 2) ** 2, 1.0))
    high = min(b.leg * 0.97, spread + 2 * b.bounce)
    up = 0.5 - 0.5 * math.cos(4 * math.pi * p.u)
    p.hip = (CENTRE, GROUND - (spread + (high - spread) * up))
    p.lean = b.hunch + 0.08
    p.squash = 1.0 - 0.02 * (1 - up)
    feet, angles = [], []
    for k in (0, 1):
        u = (p.u + (0.5 if k == 0 else 0.0)) % 1.0
        if u < 0.5:
            x = CENTRE + s / 2 - s * (u / 0.5)
            y = GROUND
            ang = 0.0
        else:
            v = (u - 0.5) / 0.5
            x = CENTRE - s / 2 + s * smooth(v)
            y = GROUND - b.lift * math.sin(math.pi * v)
            ang = -0.35 * math.sin(math.pi * v)
        feet.append((x, y))
        angles.append(ang)
    hands = []
    for k in (0, 1):
        sh = Pose.local(p, (b.shoulder_x + (b.shoulder_spread if k else -b.shoulder_spread), -b.torso + b.shoulder_drop))
        # Arms swing against the leg on the same side.
        swing = b.arm_swing * math.sin(2 * math.pi * p.u + (0 if k else math.pi))
        hands.append(add(sh, rot((0, b.arm * 0.9), -swing)))
    p.flow = (-1.0, -0.1 * math.sin(4 * math.pi * p.u))
    return p.finish(b, feet, hands, angles)


def jump(b, i, n):
    p = Pose("jump", i, n)
    w = math.sin(2 * math.pi * p.u)
    p.airborne = True
    p.hip = (CENTRE - 2, GROUND - stand_height(b) * 0.9 + 1.5 * w)
    p.lean = b.hunch * 0.5 - 0.12
    p.squash = 1.04
    p.head_tilt = -0.15
    tuck = 0.55 + 0.12 * w
    hipx, hipy = p.hip
    feet = [(hipx - b.leg * 0.35, min(GROUND - 3, hipy + b.leg * 0.8)),
            (hipx + b.leg * 0.35, min(GROUND - 3, hipy + b.leg * (0.95 - tuck)))]
    hands = []
    for k in (0, 1):
        sh = Pose.local(p, (b.shoulder_x + (b.shoulder_spread if k else -b.shoulder_spread), -b.torso + b.shoulder_drop))
        # Front arm thrust forward, back arm flung up behind: the face stays clear.
        a = (0.5 * math.pi if k else -0.75 * math.pi) + 0.18 * math.sin(2 * math.pi * p.u + (0 if k else 1.6))
        hands.append(add(sh, rot((0, b.arm * 0.92), -a)))
    p.flow = (-0.4, 1.0)
    return p.finish(b, feet, hands, [0.5, -0.5])


def dive(b, i, n, head_size=24):
    p = Pose("dive", i, n)
    w = math.sin(2 * math.pi * p.u)
    p.airborne = True
    # Head first, down and forward, like a ground pound seen from the side.
    p.lean = 2.25 + 0.03 * w
    d = (math.sin(p.lean), -math.cos(p.lean))
    # Centre the body (feet to head top) in the frame.
    mid = (b.torso + head_size - 0.9 * b.leg) / 2
    p.hip = (CENTRE + 2 - mid * d[0], CENTRE + 6 - mid * d[1])
    p.head_tilt = -0.25
    feet = []
    for k in (0, 1):
        a = p.lean + math.pi + (0.22 if k == 0 else -0.05) + 0.16 * w * (1 if k else -1)
        reach = b.leg * (0.97 if k == 0 else 0.8)
        feet.append(add(p.hip, rot((0, -reach), a)))
    hands = []
    for k in (0, 1):
        sh = Pose.local(p, (b.shoulder_x + (b.shoulder_spread if k else -b.shoulder_spread), -b.torso + b.shoulder_drop))
        a = p.lean + (0.22 if k else 0.05) + 0.04 * w
        hands.append(add(sh, rot((0, -b.arm * 0.97), a)))
    p.flow = (-d[0], -d[1])
    return p.finish(b, feet, hands, [-1.2, -1.0])


def climbing(b, i, n):
    """Hands and feet on a wall just ahead: one arm stretches up while the
    other pulls at shoulder height, one knee high, the other leg pushing."""
    p = Pose("Climbing", i, n)
    u = p.u
    wall = CENTRE + 24
    rise = 4 * math.sin(2 * math.pi * u)
    p.hip = (CENTRE - 4, GROUND - stand_height(b) * 0.92 - 2 + rise)
    p.lean = 0.1
    p.head_tilt = -0.3
    p.airborne = True
    feet, hands = [], []
    for k in (0, 1):
        # 0 = foot low and pushing, 1 = knee up; the two legs trade places.
        up = 0.5 + 0.5 * math.sin(2 * math.pi * u + (0 if k else math.pi))
        feet.append((wall - 3 - 6 * (1 - up), min(GROUND - 4, p.hip[1] + b.leg * (0.9 - 0.55 * up))))
    for k in (0, 1):
        up = 0.5 + 0.5 * math.sin(2 * math.pi * u + (math.pi if k else 0))
        sh = p.local((b.shoulder_x + (b.shoulder_spread if k else -b.shoulder_spread), -b.torso + b.shoulder_drop))
        # The highest reach stays inside the frame.
        hands.append((wall, max(10.0, sh[1] - b.arm * (0.1 + 0.85 * up))))
    p.flow = (-0.7, 0.7)
    return p.finish(b, feet, hands, [-0.5, -0.5])


POSERS = {"idle": idle, "walk": walk, "jump": jump, "dive": dive, "Climbing": climbing}


# --------------------------------------------------------------------------
# [drawing]


def limb_path(points, r0, r1):
    """Path builder for a limb through points, tapering from r0 to r1."""
    def build(ctx):
        k = len(points) - 1
        for j in range(k):
            ra = r0 + (r1 - r0) * j / k
            rb = r0 + (r1 - r0) * (j + 1) / k
            common.capsule_path(ctx, points[j][0], points[j][1], points[j + 1][0], points[j + 1][1], ra, rb)
    return build


def draw_limb(ctx, points, r0, r1, colour, width=2.5, shade=0.3):
    common.shaded(ctx, limb_path(points, r0, r1), colour, width=width, shade=shade)


def draw_shoe(ctx, foot, angle, length, height, colour, width=2.5):
    """A shoe whose sole passes through `foot` (the sole's bottom edge)."""
    def build(c):
        c.save()
        c.translate(foot[0], foot[1])
        c.rotate(angle)
        common.round_rect_path(c, -length * 0.3, -height, length, height, height * 0.45)
        c.restore()
    common.shaded(ctx, build, colour, width=width)


def draw_hand(ctx, hand, r, colour, width=2.5):
    common.shaded(ctx, lambda c: common.circle_path(c, hand[0], hand[1], r), colour, width=width)


def in_torso(ctx, pose):
    """Context transform into torso coordinates (origin at the hip)."""
    ctx.translate(*pose.hip)
    ctx.rotate(pose.lean)
    ctx.scale(1.0, pose.squash)


def head_centre(pose, b, offset):
    return pose.local((b.shoulder_x * 0.3 + offset[0], -b.torso - offset[1]))


def speed_lines(ctx, pose, colour=(1, 1, 1, 0.6)):
    """Motion streaks trailing a diving body, along its direction of travel."""
    d = (math.sin(pose.lean), -math.cos(pose.lean))
    n = (-d[1], d[0])
    r = common.rng("dive-lines")
    shift = (pose.index % 3) * 5
    for k in range(5):
        off = (k - 2) * 11 + r.uniform(-2, 2)
        base = add(pose.hip, (n[0] * off - d[0] * (8 + shift + r.uniform(0, 8)), n[1] * off - d[1] * (8 + shift + r.uniform(0, 8))))
        length = 16 + r.uniform(0, 12)
        tail = (base[0] - d[0] * length, base[1] - d[1] * length)
        common.stroke_line(ctx, [tail, base], colour, 2.0)
