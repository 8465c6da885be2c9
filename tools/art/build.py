#!/usr/bin/env python3
"""Draws every Courtclash texture and writes the sprite-sheet descriptions.

Module contract
---------------
Each generator is a module in this folder listed in MODULES below. It exposes

    def generate(out_dir) -> list[common.Texture]

and returns the textures it drew (it must not write into `out_dir` itself;
the argument is there for generators that need to know where assets live).
A `common.Texture` carries the picture (a cairo surface), its grid (columns,
rows, frame size), its clips in order, and, for the "particles" atlas only,
its particle clips. build.py then

  1. writes `<out_dir>/<name>.png` for every texture (deterministic PNG),
  2. writes `TextureInfo.txt`: every texture sorted by name, its grid as
     columns then rows, then its clips in the order the generator added them,
  3. writes `ParticleInfo.txt` from the particle clips (texture coordinates
     left, top, right, bottom of each frame),
  4. renders `docs/art/contact-sheet.png`, `docs/art/lineup.png` and a GIF
     for every texture that asks for a preview (see preview.py).

Texture names must be unique across all modules; a clash stops the build.
To add a generator: create `gen_<thing>.py` with `generate(out_dir)` and add
its name to MODULES (one line; the order only affects the log).

Usage: build.py [--out DIR] [--docs DIR] [--only MODULE ...] [--no-preview]
`--only` redraws just the named modules' PNGs (and their GIFs) for quick
iteration; it leaves the description files and the contact sheet alone.
"""

import argparse
import importlib
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import common  # noqa: E402  (stops with one line when cairo is missing)

MODULES = [
    "gen_characters",
    "gen_ball_hoop",
    "gen_effects",
    "gen_particles",
    "gen_menus",
    "gen_screens",
    "gen_tutorial",
    "gen_select",
    "gen_levels",
    "gen_icon",
]

REPO = os.path.abspath(os.path.join(HERE, "..", ".."))


def collect(module_names, out_dir):
    textures = []
    seen = {}
    for mod_name in module_names:
        started = time.time()
        module = importlib.import_module(mod_name)
        made = module.generate(out_dir)
        for tex in made:
            if not isinstance(tex, common.Texture):
                raise TypeError("%s returned %r, not a Texture" % (mod_name, tex))
            if tex.name in seen:
                raise ValueError("texture %s made by both %s and %s" % (tex.name, seen[tex.name], mod_name))
            seen[tex.name] = mod_name
            if tex.padded:
                touching = tex.frames_touching_border()
                if touching:
                    raise ValueError("%s: frames %s draw on their border" % (tex.name, touching))
            textures.append(tex)
        print("art: %-16s %3d textures  %5.1f s" % (mod_name, len(made), time.time() - started))
    return textures


def texture_info_text(textures):
    lines = []
    for tex in sorted(textures, key=lambda t: t.name):
        lines.append("Texturename %s.png %d %d" % (tex.name, tex.cols, tex.rows))
        if tex.clips:
            lines.append("Animations")
            for clip, first, last in tex.clips:
                lines.append("%s %d %d" % (clip, first, last))
    return "\n".join(lines) + "\n"


def _num(value):
    text = "%.6f" % value
    text = text.rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def particle_info_text(textures):
    atlases = [t for t in textures if t.particle_clips]
    if len(atlases) > 1:
        raise ValueError("particle clips on more than one texture: %s" % ", ".join(t.name for t in atlases))
    if not atlases:
        return None
    atlas = atlases[0]
    if atlas.name != "particles":
        raise ValueError("particle clips must live on the texture \"particles\", not %s" % atlas.name)
    lines = []
    for clip, rects in atlas.particle_clips:
        lines.append("Clipname %s" % clip)
        for left, top, right, bottom in rects:
            lines.append(" ".join(_num(v) for v in (left / atlas.width, top / atlas.height,
                                                     right / atlas.width, bottom / atlas.height)))
    return "\n".join(lines) + "\n"


def write_text(path, text):
    with open(path, "w", encoding="ascii", newline="\n") as fh:
        fh.write(text)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(REPO, "Assets", "Textures"))
    parser.add_argument("--docs", default=os.path.join(REPO, "docs", "art"))
    parser.add_argument("--only", nargs="*", default=None)
    parser.add_argument("--no-preview", action="store_true")
    args = parser.parse_args(argv)

    started = time.time()
    modules = MODULES if not args.only else [m for m in MODULES if m in args.only]
    if args.only and len(modules) != len(args.only):
        sys.exit("art: unknown module in --only: %s" % ", ".join(sorted(set(args.only) - set(MODULES))))
    os.makedirs(args.out, exist_ok=True)
    textures = collect(modules, args.out)

    total = 0
    for tex in textures:
        total += common.write_png(tex.surface, os.path.join(args.out, tex.name + ".png"))
    print("art: wrote %d PNGs, %.2f MB" % (len(textures), total / 1e6))

    if args.only is None:
        write_text(os.path.join(args.out, "TextureInfo.txt"), texture_info_text(textures))
        particles = particle_info_text(textures)
        if particles is not None:
            write_text(os.path.join(args.out, "ParticleInfo.txt"), particles)
        written = {t.name + ".png" for t in textures}
        foreign = sorted(f for f in os.listdir(args.out) if f.endswith(".png") and f not in written)
        for name in foreign:
            print("art: note: %s is in %s but no generator made it" % (name, args.out))

    if not args.no_preview:
        import preview
        os.makedirs(args.docs, exist_ok=True)
        if args.only is None:
            preview.contact_sheet(textures, os.path.join(args.docs, "contact-sheet.png"))
            preview.lineup(textures, os.path.join(args.docs, "lineup.png"))
        preview.gifs(textures, args.docs)
    print("art: done in %.1f s" % (time.time() - started))


if __name__ == "__main__":
    main()
