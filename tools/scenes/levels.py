"""The eight levels: one short description each, built into scenes from the
shared parts.

A description names the theme, the platform layout, the hoop's spawn positions
(the first is where the hoop starts, on the axis), the switches, the wind and
the environment event (the camera quake's duration and strength; both non-zero
also knock grounded players back). The platform layouts are those the level
pictures of the level choice show: they are read from LAYOUTS in
tools/art/gen_levels.py, so a picture and its level cannot drift apart.
"""

import ast
import os

import components as C
import parts
from scn import GameObject as Obj, Scene, DEFAULT

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL_ART = os.path.join(HERE, "..", "art", "gen_levels.py")


def read_layouts(path=LEVEL_ART):
    """LAYOUTS from the level-art module, read without running it (it needs cairo)."""
    tree = ast.parse(open(path).read(), path)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(getattr(t, "id", None) == "LAYOUTS" for t in node.targets):
            return ast.literal_eval(node.value)
    raise ValueError("no LAYOUTS in %s" % path)


class Theme:
    def __init__(self, suffix, music, ambience, ambience_at):
        self.background = "Bg" + suffix
        self.platform = "Platform" + suffix
        self.platform_short = "PlatformShort" + suffix
        self.ground = "Ground" + suffix
        self.wall = "Wall" + suffix
        self.music = music
        self.ambience = ambience
        self.ambience_at = ambience_at


def _fade(colour):
    return (colour[0], colour[1], colour[2], 0.0)


# Each theme's drifting particles come from one emitter ("EnviromentEmitter")
# whose spread of velocities fans them over the whole view.
THEMES = {
    "abyss": Theme("Abyss", "AbyssMusic", C.emitter(
        "Bubble", emitting=True, rate=1, period=0.12, life=(5.0, 7.0), size=(0.9, 1.8),
        velocity=((-5.0, 2.0, 0.0), (5.0, 3.5, 0.0)), acceleration=((-0.3, 0.2, 0.0), (0.3, 0.4, 0.0)),
        start_colour=((0.55, 0.95, 1.0, 0.45), (0.8, 1.0, 1.0, 0.75)),
        end_colour=((0.55, 0.95, 1.0, 0.0), (0.8, 1.0, 1.0, 0.1))), (0.0, -9.0)),
    "icy": Theme("Icy", "IcyMountainMusic", C.emitter(
        "Snow", emitting=True, rate=2, period=0.1, life=(6.0, 8.0), size=(0.5, 1.0),
        velocity=((-6.0, -2.5, 0.0), (6.0, -1.2, 0.0)), acceleration=((-0.2, -0.1, 0.0), (0.2, 0.0, 0.0)),
        start_colour=((0.9, 0.95, 1.0, 0.8), (1.0, 1.0, 1.0, 1.0)), end_colour=((1.0, 1.0, 1.0, 0.0), (1.0, 1.0, 1.0, 0.3)),
        turn=(-60.0, 60.0)), (0.0, 9.5)),
    "volcano": Theme("Volcano", "VolcanoMusic", C.emitter(
        "Flare", emitting=True, rate=1, period=0.08, life=(4.0, 6.0), size=(0.5, 1.0),
        velocity=((-5.0, 2.5, 0.0), (5.0, 4.0, 0.0)), acceleration=((-0.4, -0.1, 0.0), (0.4, 0.1, 0.0)),
        start_colour=((1.0, 0.55, 0.1, 0.9), (1.0, 0.85, 0.3, 1.0)), end_colour=((0.6, 0.1, 0.0, 0.0), (1.0, 0.3, 0.0, 0.0)),
        animate=(3.0, 6.0), animating=True, size_change=-0.03), (0.0, -9.0)),
    "wind": Theme("Wind", "WindMusic", C.emitter(
        "Cloud", emitting=True, rate=1, period=0.15, life=(6.0, 8.0), size=(1.5, 3.0),
        velocity=((3.5, -1.0, 0.0), (6.0, 1.0, 0.0)), acceleration=((0.0, -0.1, 0.0), (0.3, 0.1, 0.0)),
        start_colour=((1.0, 1.0, 1.0, 0.35), (1.0, 1.0, 1.0, 0.6)), end_colour=((1.0, 1.0, 1.0, 0.0), (1.0, 1.0, 1.0, 0.0)),
        turn=(-40.0, 40.0)), (-17.0, 1.0)),
}

LAYOUTS = read_layouts()


def mirrored(*points):
    """Each (x, y) with its mirror image; points on the axis once."""
    out = []
    for x, y in points:
        out.append((x, y))
        if x != 0:
            out.append((-x, y))
    return out


# One line of design each; the numbers below it make it so. Spawn heights put
# the hoop's collider above head height over the surface beneath it and within
# the weakest jump's reach; the first spawn is where the hoop starts.
LEVELS = [
    dict(name="Level_Abyss1", theme="abyss",
         feel="open floor: an empty floor under two ledges and a centre shelf; calm water, no quakes",
         spawns=mirrored((0, -3.6), (-9, 0.5), (0, 4.9)), shake=(0.0, 0.0)),
    dict(name="Level_Abyss2", theme="abyss",
         feel="stacked tiers: stepping stones, side ledges and a wide top deck, climbed tier by tier; "
              "light tremors",
         spawns=mirrored((0, -3.9), (-4.5, -0.8), (-10, 2.6), (0, 6.6)), shake=(0.8, 0.4), climbs=3),
    dict(name="Level_Icy1", theme="icy",
         feel="high perches: a narrow centre perch and two corner ledges, each two climbs up",
         spawns=mirrored((0, -3.8), (-8, 0.4), (0, 4.2), (-12, 5.0)), shake=(0.0, 0.0), climbs=2),
    dict(name="Level_Icy2", theme="icy",
         feel="switch level: a lever on each low corner ledge sends the hoop elsewhere; "
              "avalanche quakes knock the grounded",
         spawns=mirrored((0, -3.6), (-11, -0.5), (-5, 3.0), (0, 7.4)), shake=(1.2, 0.6),
         switches=[(-12.5, "Platform1", "Hoop"), (12.5, "Platform2", "Hoop")]),
    dict(name="Level_Volcano1", theme="volcano",
         feel="a high hoop reached by climbing: ledge, bridge, then the high ledges three climbs up; "
              "eruptions every 45 s",
         spawns=mirrored((0, 3.0), (-9, -0.5), (0, -3.8), (-9.5, 6.5)), shake=(1.5, 0.9), climbs=3),
    dict(name="Level_Volcano2", theme="volcano",
         feel="a low bridge over the floor, wide wings and a high deck; the hoop roams all three heights",
         spawns=mirrored((0, 0.2), (-6, -3.8), (-11, 3.9), (0, 7.3)), shake=(1.0, 0.7), climbs=3),
    dict(name="Level_Wind1", theme="wind", wind=1.2,
         feel="a steady wind bends every throw; a lever on each side turns it round",
         spawns=mirrored((0, 4.4), (-7, 0.4), (-12, 5.0), (0, -3.8), (-13.2, -3.8)), shake=(0.0, 0.0),
         switches=[(-9.0, "Platform1", "Ball"), (9.0, "Platform2", "Ball")]),
    dict(name="Level_Wind2", theme="wind", wind=-1.5,
         feel="gusts over the valley: a low step splits the floor, wide ledges and a high deck; "
              "levers on the ledges turn the wind",
         spawns=mirrored((0, -1.4), (-4.5, -3.8), (-10, 1.6), (0, 6.0)), shake=(0.6, 0.3),
         switches=[(-13.0, "Platform1", "Ball"), (13.0, "Platform2", "Ball")]),
]


def build_level(desc, assets):
    theme = THEMES[desc["theme"]]
    world = {"gravity": -9.8, "wind": desc.get("wind", 0.0)}
    scene = Scene(desc["name"])
    scene.assets = assets
    platforms = LAYOUTS[desc["name"]]

    parts.main_camera(scene)
    parts.arena(scene, theme, platforms)
    places = []
    for x, platform_name, target in desc.get("switches", []):
        top = next(o for o in scene.objects if o.name == platform_name)
        places.append((x, top.pos[1] + top.scale[1] / 2, target))
    parts.switches(scene, places)
    parts.hoop(scene, desc["spawns"])
    parts.players(scene, world)
    parts.ball(scene, world, (desc["spawns"][0][0], desc["spawns"][0][1] - 1.5))
    parts.effects(scene, theme, world)
    parts.interface(scene, theme)
    scene.add(Obj("LevelBehaviour", DEFAULT, components=[C.audio("EndCountdown"), C.level_behaviour(*desc["shake"])]))
    parts.pause_menu(scene)
    parts.how_to_play(scene)
    parts.end_screen(scene, desc["name"])
    parts.quit_prompt(scene, "PauseMenu")
    parts.indicator(scene)
    return scene
