#!/usr/bin/env python3
"""Writes every scene of the game into Assets/Scenes: the screens, the eight
levels, .init (the start scene) and .play (the levels of the level choice).

Before anything is written each level is checked (checks.py) and every
texture, clip, sound and particle clip a scene names is looked up in the
shipped assets; a failed check stops the tool with the reasons and writes
nothing.

Usage:
  python3 tools/scenes/build.py              write Assets/Scenes
  python3 tools/scenes/build.py --out DIR    write into DIR instead
  python3 tools/scenes/build.py --verify     write nothing; exit 1 if a committed
                                             file differs from what the tool makes
  python3 tools/scenes/build.py --report     also print each level's checks
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assets as asset_lists  # noqa: E402
import checks  # noqa: E402
import levels  # noqa: E402
import screens  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
START_SCENE = "Splash"


def build(root=ROOT):
    """Every file of the scene folder as {name: text}, and the check report.
    Raises SystemExit with the problems when a check fails."""
    assets = asset_lists.Assets(root)
    scenes = [make(assets) for make in screens.SCREENS]
    problems, report = [], []
    for desc in levels.LEVELS:
        scene = levels.build_level(desc, assets)
        level_problems, lines = checks.check_level(scene, desc)
        report.append("%s (%s): %s" % (desc["name"], desc["theme"], desc["feel"]))
        report += ["  " + line for line in lines]
        problems += ["%s: %s" % (desc["name"], p) for p in level_problems]
        scenes.append(scene)
    for scene in scenes:
        problems += asset_lists.check_names(scene, assets)
    names = [s.name for s in scenes]
    if len(set(names)) != len(names):
        problems.append("two scenes share a name")
    if problems:
        raise SystemExit("scene checks failed:\n  " + "\n  ".join(problems))
    files = {scene.name + ".scn": scene.text() for scene in scenes}
    files[".init"] = START_SCENE
    # No trailing whitespace: the level choice would offer an empty name after it.
    files[".play"] = "\n".join(desc["name"] for desc in levels.LEVELS)
    return files, report


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the game's scenes.")
    parser.add_argument("--out", default=os.path.join(ROOT, "Assets", "Scenes"))
    parser.add_argument("--verify", action="store_true", help="compare with the files in --out; write nothing")
    parser.add_argument("--report", action="store_true", help="print each level's check results")
    args = parser.parse_args(argv)
    files, report = build()
    if args.report:
        print("\n".join(report))
    if args.verify:
        differ = []
        for name, text in sorted(files.items()):
            path = os.path.join(args.out, name)
            if not os.path.exists(path) or open(path, "rb").read() != text.encode("ascii"):
                differ.append(name)
        if differ:
            print("scenes differ from what tools/scenes/build.py makes: " + ", ".join(differ))
            return 1
        print("scenes: %d files reproduced" % len(files))
        return 0
    os.makedirs(args.out, exist_ok=True)
    for name, text in sorted(files.items()):
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(text.encode("ascii"))
    print("scenes: wrote %d files to %s" % (len(files), os.path.relpath(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
