"""Static checks of a level, made on the objects the level file holds.

  fair      the arena is the same for both sides: solids, hoop spawns, switches
            and the players' starts mirror about x = 0, the hoop starts on the
            axis, and a wind can be reversed from either side
  reach     every hoop spawn, switch and platform top can be reached from each
            player's start by walking, dropping, jumping and climbing with the
            weakest jump and the weakest run
  clear     nothing spawns inside a solid: the hoop at every spawn, the ball,
            the players and the switches
  arena     everything that plays stays between the walls, above the ground and
            under the ceiling

Movement follows the engine: bodies step by explicit Euler at 1/60 s (the
position moves with the velocity from before the step), acceleration =
drive / mass + gravity - drag * velocity; a jump adds the jump height to the
vertical velocity; a climb holds the vertical velocity at 0.7 x the jump height
while the player touches a platform's side, which counts while the player's
vertical extent (0.49 of its height either side of its centre) overlaps the
platform's (0.49 of its height either side).
"""

import math

import scn

STEP = 1.0 / 60.0
# Character classes: JumpHeight and RunSpeed factors (class 4 jumps lowest, class 3 runs slowest).
BASE_JUMP, BASE_RUN = 7.5, 80.0
JUMP_FACTORS = {1: 1.0, 2: 1.2, 3: 0.9, 4: 0.8, 5: 0.9, 6: 1.0, 7: 1.1, 8: 1.1}
RUN_FACTORS = {1: 1.0, 2: 1.2, 3: 0.8, 4: 0.9, 5: 1.0, 6: 1.0, 7: 0.9, 8: 1.1}
CLIMB_FACTOR = 0.7
EXTENT_RULE = 0.49
# How far into a platform's side the player must reach for a climb to take hold,
# and the least overlap of a reach with the hoop's collider.
CLIMB_MARGIN = 0.15
REACH_MARGIN = 0.2
EPS = 1e-4


class Box:
    def __init__(self, name, cx, cy, hw, hh, tag):
        self.name, self.cx, self.cy, self.hw, self.hh, self.tag = name, cx, cy, hw, hh, tag

    @property
    def left(self):
        return self.cx - self.hw

    @property
    def right(self):
        return self.cx + self.hw

    @property
    def top(self):
        return self.cy + self.hh

    @property
    def bottom(self):
        return self.cy - self.hh

    def overlaps(self, other, slack=0.0):
        """Strict overlap, deeper than `slack` on both axes."""
        return (abs(self.cx - other.cx) < self.hw + other.hw - slack and
                abs(self.cy - other.cy) < self.hh + other.hh - slack)

    def mirror(self):
        return (round(-self.cx, 4), round(self.cy, 4), round(self.hw, 4), round(self.hh, 4), self.tag)

    def key(self):
        return (round(self.cx, 4), round(self.cy, 4), round(self.hw, 4), round(self.hh, 4), self.tag)


def collider_box(obj):
    c = obj.find("BoxCollider")
    half = c.get("HalfSize")
    return Box(obj.name, obj.pos[0], obj.pos[1], abs(obj.scale[0]) * half[0], abs(obj.scale[1]) * half[1], obj.tag)


class Body:
    """The movement numbers of the weakest player, from the level's own files."""

    def __init__(self, scene):
        player = scene.find("Player1")
        phys = player.find("PhysicsComponent")
        box = collider_box(player)
        self.hw, self.hh = box.hw, box.hh
        self.height = 2 * box.hh
        self.scale_height = abs(player.scale[1])
        self.mass = phys.get("Mass")
        self.drag = phys.get("Drag")
        self.gravity = phys.get("Gravity")
        self.wind = phys.get("Wind")
        self.jump = BASE_JUMP * min(JUMP_FACTORS.values())
        self.run = BASE_RUN * min(RUN_FACTORS.values())

    def jump_rise(self, jump=None):
        """Highest rise of the feet in a standing jump."""
        y, vy, best = 0.0, self.jump if jump is None else jump, 0.0
        for _ in range(600):
            y += vy * STEP
            vy += (self.gravity - self.drag * vy) * STEP
            best = max(best, y)
            if vy < 0 and y < best:
                break
        return best


class Segment:
    """Where a player can stand on one surface: the range of its centre."""

    def __init__(self, surface, lo, hi, open_lo, open_hi):
        self.surface, self.lo, self.hi = surface, lo, hi
        # An open end is the surface's edge: the player can walk off it.
        self.open_lo, self.open_hi = open_lo, open_hi

    @property
    def top(self):
        return self.surface.top

    def name(self):
        return "%s[%.2f..%.2f]" % (self.surface.name, self.lo, self.hi)


class Level:
    def __init__(self, scene):
        self.scene = scene
        self.body = Body(scene)
        self.solids = [collider_box(o) for o in scene.objects
                       if o.tag in (scn.PLATFORM, scn.WALL) and o.find("BoxCollider") is not None
                       and not o.find("BoxCollider").get("IsTrigger")]
        self.platforms = [b for b in self.solids if b.tag == scn.PLATFORM]
        walls = [b for b in self.solids if b.tag == scn.WALL]
        self.inner_left = max(b.right for b in walls if b.cx < 0)
        self.inner_right = min(b.left for b in walls if b.cx > 0)
        self.ceiling = min(b.bottom for b in walls if b.hw > 5)
        self.outer = max(b.right for b in walls)
        self.ground = min(self.platforms, key=lambda b: b.cy)
        self.segments = self._segments()

    # ------------------------------------------------------------------
    # Standing places

    def _segments(self):
        body = self.body
        segments = []
        for s in self.platforms:
            lo, hi = max(s.left, self.inner_left + body.hw), min(s.right, self.inner_right - body.hw)
            open_lo, open_hi = s.left > self.inner_left + body.hw, s.right < self.inner_right - body.hw
            blocked = []
            for o in self.solids:
                if o is s:
                    continue
                # Anything in the space a standing player fills splits the surface.
                if o.bottom < s.top + body.height - EPS and o.top > s.top + EPS and o.right > lo - body.hw and o.left < hi + body.hw:
                    blocked.append((o.left - body.hw, o.right + body.hw))
            pieces = [(lo, hi, open_lo, open_hi)]
            for b_lo, b_hi in sorted(blocked):
                nxt = []
                for p_lo, p_hi, o_lo, o_hi in pieces:
                    if b_hi <= p_lo or b_lo >= p_hi:
                        nxt.append((p_lo, p_hi, o_lo, o_hi))
                        continue
                    if b_lo > p_lo:
                        nxt.append((p_lo, b_lo, o_lo, False))
                    if b_hi < p_hi:
                        nxt.append((b_hi, p_hi, False, o_hi))
                pieces = nxt
            segments += [Segment(s, a, b, oa, ob) for a, b, oa, ob in pieces if b - a > EPS]
        return segments

    def segment_at(self, surface, x):
        best = None
        for g in self.segments:
            if g.surface is surface:
                d = 0.0 if g.lo <= x <= g.hi else min(abs(x - g.lo), abs(x - g.hi))
                if best is None or d < best[0]:
                    best = (d, g)
        return best[1] if best and best[0] <= self.body.hw + EPS else None

    def landing(self, x, below):
        """The segment a player falling at centre x from height `below` lands on."""
        hits = [s for s in self.platforms if s.top <= below + EPS and s.left < x + self.body.hw and s.right > x - self.body.hw]
        if not hits:
            return None
        s = max(hits, key=lambda b: b.top)
        return self.segment_at(s, min(max(x, s.left), s.right))

    # ------------------------------------------------------------------
    # Moves

    # Ways to set off: how far from the target's side the take-off is, and how many
    # frames the player rises before driving toward it (driving at once would slip
    # under a platform that is still above the head).
    OFFSETS = (0.0, 0.5, 1.0, 2.0, 3.0)
    DELAYS = (0, 6, 12, 18, 24)

    def jump_to(self, seg, target, direction):
        """Whether the weakest player gets from `seg` onto `target` by jumping
        toward its `direction` (+1 right, -1 left) side: ("land" | "climb",
        segment) or None."""
        for offset in self.OFFSETS:
            for delay in self.DELAYS:
                r = self._jump(seg, target, direction, offset, delay)
                if r:
                    return r
        return None

    def _jump(self, seg, target, direction, offset, delay):
        body = self.body
        side = target.left if direction > 0 else target.right
        x = min(max(side - direction * (body.hw + offset), seg.lo), seg.hi)
        y = seg.top + body.hh
        # The take-off needs room above the head.
        for o in self.solids:
            if o is not seg.surface and o.bottom < seg.top + body.height + 0.05 and o.top > seg.top + EPS and abs(o.cx - x) < o.hw + body.hw - EPS:
                return None
        vx, vy = 0.0, body.jump
        for frame in range(240):
            drive = direction * body.run / (abs(vx) + 1.0) / body.mass if frame >= delay else 0.0
            ax = drive + body.wind - body.drag * vx
            ay = body.gravity - body.drag * vy
            x += vx * STEP
            y += vy * STEP
            vx += ax * STEP
            vy += ay * STEP
            me = Box("player", x, y, body.hw, body.hh, scn.PLAYER)
            for o in self.solids:
                if o is seg.surface or not me.overlaps(o, -EPS):
                    continue
                if o is not target:
                    return None
                # The collision pushes out along the axis of least penetration.
                pen_x = body.hw + target.hw - abs(x - target.cx)
                pen_y = body.hh + target.hh - abs(y - target.cy)
                if pen_y <= pen_x:
                    if y > target.cy:
                        g = self.segment_at(target, x)
                        return ("land", g) if g else None
                    return None  # head first into its underside
                # Against its side: pushed back out, the player keeps rising along
                # it; the climb takes hold once the 0.49 extents overlap enough.
                my_bottom = y - EXTENT_RULE * body.scale_height
                my_top = y + EXTENT_RULE * body.scale_height
                t_top = target.cy + EXTENT_RULE * 2 * target.hh
                t_bottom = target.cy - EXTENT_RULE * 2 * target.hh
                if t_top - my_bottom >= CLIMB_MARGIN and my_top - t_bottom >= CLIMB_MARGIN:
                    g = self.segment_at(target, side + direction * body.hw)
                    return ("climb", g) if g else None
                x, vx = side - direction * body.hw, 0.0
            if vy < 0 and y - body.hh < seg.top - 3.0:
                return None
            if x - body.hw < self.inner_left or x + body.hw > self.inner_right:
                return None
        return None

    def moves(self, seg):
        out = []
        for end, is_open, direction in ((seg.lo, seg.open_lo, -1), (seg.hi, seg.open_hi, 1)):
            if is_open:
                x = end + direction * (2 * self.body.hw + 0.05)
                g = self.landing(x, seg.top - 0.1)
                if g:
                    out.append(("drop", g))
        for target in self.platforms:
            if target is seg.surface:
                continue
            for direction in (1, -1):
                r = self.jump_to(seg, target, direction)
                if r and r[1] is not seg:
                    out.append(r)
        return out

    def reachable(self, start):
        """Least number of climbs to every segment reachable from `start`, and the
        path to it."""
        best = {id(start): (0, [start.name()])}
        frontier = [(0, start)]
        by_id = {id(g): g for g in self.segments}
        while frontier:
            frontier.sort(key=lambda t: t[0])
            climbs, seg = frontier.pop(0)
            if best[id(seg)][0] < climbs:
                continue
            for kind, g in self.moves(seg):
                c = climbs + (1 if kind == "climb" else 0)
                if id(g) not in best or best[id(g)][0] > c:
                    best[id(g)] = (c, best[id(seg)][1] + ["%s %s" % (kind, g.name())])
                    frontier.append((c, g))
        return {by_id[k]: v for k, v in best.items()}

    def start_segment(self, player):
        box = collider_box(player)
        below = [s for s in self.platforms if abs(s.top - box.bottom) < 0.01 and s.left < box.cx < s.right]
        if not below:
            return None
        return self.segment_at(below[0], box.cx)


def hoop_boxes(level, spawn):
    """The hoop's collider and the box its picture fills, at a spawn position."""
    hoop = level.scene.find("Hoop")
    collider = collider_box(hoop)
    collider.cx, collider.cy = spawn
    s = abs(hoop.scale[0])
    # The picture: backboard from 15 to 78 texels of a 160-texel frame, the net down to 128.
    picture = Box("HoopPicture", spawn[0], spawn[1] + s * (80 - (15 + 128) / 2) / 160, s * 55 / 160, s * (128 - 15) / 320, scn.HOOP)
    return collider, picture


def check_level(scene, description):
    """Runs every check; returns (problems, report lines)."""
    problems, report = [], []
    level = Level(scene)
    body = level.body
    rise = body.jump_rise()
    report.append("weakest jump %.2f (feet rise %.3f), climb %.2f, gravity %g, wind %g" %
                  (body.jump, rise, CLIMB_FACTOR * body.jump, body.gravity, body.wind))
    spawns = [o.pos for o in scene.find_all("SpawnPoint")]
    players = [scene.find("Player1"), scene.find("Player2")]
    switches = [o for o in scene.objects if o.tag == scn.SWITCHES]

    # fair ---------------------------------------------------------------
    keys = sorted(b.key() for b in level.solids)
    if keys != sorted(b.mirror() for b in level.solids):
        problems.append("solids are not mirror-symmetric")
    spawn_keys = sorted((round(x, 4), round(y, 4)) for x, y in spawns)
    if spawn_keys != sorted((round(-x, 4), round(y, 4)) for x, y in spawns):
        problems.append("hoop spawns are not mirror-symmetric")
    if not spawns or abs(spawns[0][0]) > EPS:
        problems.append("the hoop must start on the axis (the first SpawnPoint at x = 0)")
    p1, p2 = players
    if abs(p1.pos[0] + p2.pos[0]) > EPS or abs(p1.pos[1] - p2.pos[1]) > EPS or p1.pos[0] >= 0:
        problems.append("players do not start mirrored (Player1 left, Player2 right)")
    sw_keys = sorted((round(o.pos[0], 4), round(o.pos[1], 4), o.find("Switch").get("SwitchTarget")) for o in switches)
    if sw_keys != sorted((round(-x, 4), y, t) for x, y, t in sw_keys):
        problems.append("switches are not mirrored pairs with the same targets")
    if abs(body.wind) > EPS and not any(t == "Ball" for _, _, t in sw_keys):
        problems.append("a wind needs switches on both sides that reverse it (target Ball)")
    gravities = {(c.get("Gravity"), c.get("Wind")) for o in scene.objects for c in o.components if c.type_name == "PhysicsComponent"}
    if len(gravities) != 1:
        problems.append("physics blocks disagree on gravity and wind: %s" % sorted(gravities))

    # arena ----------------------------------------------------------------
    ground_top = level.ground.top
    for b in level.platforms:
        # A ledge may run into a wall, never through it.
        if b is not level.ground and (b.right < level.inner_left or b.left > level.inner_right or
                                      b.left < -level.outer or b.right > level.outer or
                                      b.bottom < ground_top - EPS or b.top > level.ceiling + EPS):
            problems.append("%s sticks out of the arena" % b.name)

    for name, (x, y) in [("Ball", scene.find("Ball").pos)] + [(o.name, o.pos) for o in players + switches] + \
            [("SpawnPoint %d" % i, s) for i, s in enumerate(spawns)]:
        if not (level.inner_left < x < level.inner_right and ground_top < y < level.ceiling):
            problems.append("%s at (%g, %g) is outside the arena" % (name, x, y))

    # clear ----------------------------------------------------------------
    for i, spawn in enumerate(spawns):
        collider, picture = hoop_boxes(level, spawn)
        for o in level.solids:
            if picture.overlaps(o):
                problems.append("hoop at spawn %d %s overlaps %s" % (i, spawn, o.name))
        if picture.left < level.inner_left or picture.right > level.inner_right or picture.top > level.ceiling:
            problems.append("hoop at spawn %d %s leaves the arena" % (i, spawn))
        # The hoop hangs over whatever it is above, higher than a head: players
        # walk under it and jump to it, never into it.
        below = [s for s in level.platforms if s.top <= collider.bottom and s.left < collider.right and s.right > collider.left]
        if below:
            surface = max(below, key=lambda b: b.top)
            if collider.bottom - surface.top < body.height + 0.1:
                problems.append("hoop at spawn %d %s hangs at head height over %s" % (i, spawn, surface.name))
    for obj in players + switches:
        box = collider_box(obj)
        for o in level.solids:
            if box.overlaps(o, 1e-3):
                problems.append("%s starts inside %s" % (obj.name, o.name))
    ball = scene.find("Ball")
    for i, spawn in enumerate(spawns + [ball.pos]):
        r = ball.find("CircleCollider").get("Radius") * max(abs(ball.scale[0]), abs(ball.scale[1])) * 0.5
        for o in level.solids:
            if abs(spawn[0] - o.cx) < o.hw + r and abs(spawn[1] - o.cy) < o.hh + r:
                problems.append("the ball would start inside %s at %s" % (o.name, spawn))

    # reach ----------------------------------------------------------------
    # A switch can turn the wind round, so both directions must work.
    winds = [body.wind, -body.wind] if abs(body.wind) > EPS else [body.wind]
    reach_sets = []
    for player in players:
        start = level.start_segment(player)
        if start is None:
            problems.append("%s does not stand on a surface" % player.name)
            continue
        for wind in winds:
            body.wind = wind
            name = player.name if len(winds) == 1 else "%s with wind %g" % (player.name, wind)
            reach_sets.append((name, level.reachable(start)))
    body.wind = winds[0]
    if len(reach_sets) == 2 * len(winds):
        top_reach = body.height + rise
        spawn_climbs = []
        for i, (hx, hy) in enumerate(spawns):
            collider, _ = hoop_boxes(level, (hx, hy))
            for name, reach in reach_sets:
                best = None
                for g, (climbs, path) in reach.items():
                    near = max(g.lo - hx, hx - g.hi, 0.0) <= body.hw + collider.hw - REACH_MARGIN
                    if near and collider.bottom <= g.top + top_reach - REACH_MARGIN and collider.top >= g.top + REACH_MARGIN:
                        if best is None or climbs < best[0]:
                            best = (climbs, path)
                if best is None:
                    problems.append("hoop spawn %d (%g, %g) cannot be reached by %s" % (i, hx, hy, name))
                elif name.startswith("Player1") and len(spawn_climbs) == i:
                    spawn_climbs.append(best[0])
                    report.append("spawn %d (%g, %g): %d climb(s): %s" % (i, hx, hy, best[0], " / ".join(best[1])))
        for o in switches:
            box = collider_box(o)
            for name, reach in reach_sets:
                if not any(g.lo - box.hw <= box.cx <= g.hi + box.hw and g.top - EPS <= box.bottom <= g.top + body.height
                           for g in reach):
                    problems.append("%s cannot be reached by %s" % (o.name, name))
        for s in level.platforms:
            for name, reach in reach_sets:
                if not any(g.surface is s for g in reach):
                    problems.append("the top of %s cannot be reached by %s" % (s.name, name))
        # A level built around a climb must have a hoop spawn that no path reaches
        # with fewer climbs.
        need = description.get("climbs", 0)
        if need and spawn_climbs and max(spawn_climbs) < need:
            problems.append("no hoop spawn needs %d climbs (the most is %d)" % (need, max(spawn_climbs)))
    return problems, report
