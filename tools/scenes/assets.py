"""What the shipped assets offer: textures with their sheet grids, frame sizes
and clips, particle clips and sound names, read from Assets/ with the standard
library only."""

import os
import struct


class Assets:
    def __init__(self, root):
        self.root = root
        textures = os.path.join(root, "Assets", "Textures")
        self.grids, self.clips = _read_texture_info(os.path.join(textures, "TextureInfo.txt"))
        self.particle_clips = _read_particle_clips(os.path.join(textures, "ParticleInfo.txt"))
        audio = os.path.join(root, "Assets", "Audio")
        self.sounds = sorted(n[:-4] for n in os.listdir(audio) if n.endswith(".ogg"))
        self._sizes = {}
        self._textures = textures

    def frame_size(self, texture):
        """(width, height) in texels of one frame of `texture`."""
        if texture not in self._sizes:
            with open(os.path.join(self._textures, texture + ".png"), "rb") as f:
                head = f.read(24)
            if head[:8] != b"\x89PNG\r\n\x1a\n":
                raise ValueError("%s.png is not a PNG" % texture)
            w, h = struct.unpack(">II", head[16:24])
            cols, rows = self.grids[texture]
            self._sizes[texture] = (w / cols, h / rows)
        return self._sizes[texture]

    def aspect(self, texture):
        w, h = self.frame_size(texture)
        return w / h

    def clip_frames(self, texture, clip):
        first, last = self.clips[texture][clip]
        return last - first + 1


def _read_texture_info(path):
    grids, clips = {}, {}
    words = open(path).read().split()
    i, current = 0, None
    while i < len(words):
        if words[i] == "Texturename":
            current = words[i + 1][:-4]
            grids[current] = (int(words[i + 2]), int(words[i + 3]))
            clips[current] = {}
            i += 4
        elif words[i] == "Animations":
            i += 1
        else:
            clips[current][words[i]] = (int(words[i + 1]), int(words[i + 2]))
            i += 3
    return grids, clips


def _read_particle_clips(path):
    words = open(path).read().split()
    return [words[i + 1] for i, w in enumerate(words) if w == "Clipname"]


def check_names(scene, assets):
    """Every texture, clip, sound and particle clip a scene names exists. Returns
    a list of problems."""
    problems = []
    for obj in scene.objects:
        for c in obj.components:
            where = "%s: %s %s" % (scene.name, obj.name, c.type_name)
            if c.type_name == "GraphicsComponent":
                texture, clip = c.get("Texture"), c.get("ClipName")
                if texture not in assets.grids:
                    problems.append("%s: no texture %r" % (where, texture))
                elif assets.clips[texture] and clip not in assets.clips[texture]:
                    problems.append("%s: texture %r has no clip %r" % (where, texture, clip))
                elif not assets.clips[texture] and clip != "None":
                    problems.append("%s: texture %r has no clips, name the clip None" % (where, texture))
            elif c.type_name == "AudioComponent":
                name = c.get("AudioName")
                if name and name not in assets.sounds:
                    problems.append("%s: no sound %r" % (where, name))
            elif c.type_name == "ParticleEmitter":
                if c.get("clipname") not in assets.particle_clips:
                    problems.append("%s: no particle clip %r" % (where, c.get("clipname")))
    return problems
