#!/usr/bin/env python3
"""Tests of the scene tool itself: the number format matches the engine's
writer, and the level checks reject broken levels (a check that passes
everything would let a broken level ship). Run: python3 tools/scenes/test_scenes.py"""

import copy
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assets as asset_lists  # noqa: E402
import checks  # noqa: E402
import levels  # noqa: E402
import scn  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
ASSETS = asset_lists.Assets(ROOT)


class NumberFormat(unittest.TestCase):
    def test_floats_print_like_the_engine(self):
        for value, text in ((1.0, "1"), (0.5, "0.5"), (1e-7, "1e-07"), (1e6, "1e+06"), (2 / 3, "0.666667"),
                            (-9.8, "-9.8"), (0.1, "0.1"), (-0.0, "0"), (1.0 / 1.5, "0.666667"), (32.2, "32.2")):
            self.assertEqual(scn.fmt_float(value), text)

    def test_a_scene_starts_with_a_line_break_and_ends_without_one(self):
        scene = scn.Scene("Tiny")
        scene.add(scn.GameObject("Ball", scn.BALL, (0, 3), (0.5, 0.5), 1))
        self.assertEqual(scene.text(), "\nGameObject Ball\nTag 2\nComponent TransformComponent\nScale\nx 0.5\ny 0.5"
                                       "\nTranslate\nx 0\ny 3\nRotation 0\nZIndex 1")

    def test_names_and_strings_that_would_not_read_back_are_refused(self):
        with self.assertRaises(ValueError):
            scn.GameObject("Two words")
        with self.assertRaises(ValueError):
            scn.Scene("S").add(scn.GameObject("A", components=[scn.Component("X", [("s", "Text", "a\nb")])])).lines()


class LevelChecks(unittest.TestCase):
    """Each case breaks the switch level in one way and names the problem the
    checks must report."""

    BASE = next(d for d in levels.LEVELS if d["name"] == "Level_Icy2")

    def problems(self, mutate, layout=None):
        desc = copy.deepcopy(self.BASE)
        saved = levels.LAYOUTS[desc["name"]]
        try:
            if layout is not None:
                levels.LAYOUTS[desc["name"]] = layout
            mutate(desc)
            scene = levels.build_level(desc, ASSETS)
            return checks.check_level(scene, desc)[0]
        finally:
            levels.LAYOUTS[desc["name"]] = saved

    def test_the_shipped_levels_pass(self):
        for desc in levels.LEVELS:
            with self.subTest(desc["name"]):
                self.assertEqual(checks.check_level(levels.build_level(desc, ASSETS), desc)[0], [])

    def test_broken_levels_are_caught(self):
        raised_deck = [(-11, -4, 4), (11, -4, 4), (-5, -0.5, 8), (5, -0.5, 8), (0, 6.5, 4)]
        cases = [
            ("a spawn without its mirror image", lambda d: d["spawns"].append((3, 3)), None, "not mirror-symmetric"),
            ("the hoop starting off the axis", lambda d: d["spawns"].insert(0, d["spawns"].pop(1)), None, "on the axis"),
            ("spawns above the weakest jump", lambda d: d["spawns"].extend([(-12, 6.5), (12, 6.5)]), None,
             "cannot be reached"),
            ("spawns inside platforms", lambda d: d["spawns"].extend([(-5, -0.5), (5, -0.5)]), None, "overlaps Platform"),
            ("a hoop at head height", lambda d: d["spawns"].extend([(-5, 1.8), (5, 1.8)]), None, "head height"),
            ("a switch on one side only", lambda d: d["switches"].pop(), None, "mirrored pairs"),
            ("a wind nobody can turn", lambda d: (d.update(wind=1.0), d.update(switches=[])), None, "wind"),
            ("a platform nobody can climb to", lambda d: d["spawns"].pop(), raised_deck, "top of Platform5"),
            ("a level built on a climb that needs none", lambda d: d.update(climbs=4), None, "needs 4 climbs"),
        ]
        for label, mutate, layout, expected in cases:
            with self.subTest(label):
                found = self.problems(mutate, layout)
                self.assertTrue(any(expected in p for p in found), "%s: %s" % (label, found))

    def test_the_weakest_jump_is_integrated_like_the_engine(self):
        scene = levels.build_level(self.BASE, ASSETS)
        body = checks.Body(scene)
        self.assertEqual(body.jump, 6.0)
        # Explicit Euler at 1/60 s with the players' drag: lower than the drag-free
        # v^2 / 2g (1.84) and well above a quarter of it.
        self.assertAlmostEqual(body.jump_rise(), 1.575, places=2)


if __name__ == "__main__":
    unittest.main()
