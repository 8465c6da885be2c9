"""The characters' own drawings, borrowed for portraits and tutorial pages.

`gen_characters` draws every frame through `Texture.draw(index, painter)`.
Here its `generate` runs once with a stand-in Texture class that only
records each frame's painter; a frame is then painted on demand at any
scale, so a portrait is as crisp as the sprite sheet while the drawing stays
in one place. Should the characters module ever draw in another way, the
frames are cut from its real sheets instead (and scaled up).

    sheet = charart.sheet("AuntieAni")
    surface = sheet.frame("idle", 0, scale=3.0)
"""

import sys

import cairo

import common

CHARACTERS = ["AuntieAni", "GrannyAni", "MolemanAni", "FishermanAni", "ScarletAni", "DischargeAni", "AlpacaAni",
              "OPManAni"]

_sheets = None


class _Recorder:
    """Looks like common.Texture to a generator but only records painters."""

    def __init__(self, name, cols, rows, frame_w, frame_h, *args, **kwargs):
        self.name = name
        self.cols, self.rows = cols, rows
        self.frame_w, self.frame_h = frame_w, frame_h
        self.clips = []
        self.particle_clips = []
        self.painters = {}
        self.preview = kwargs.get("preview")
        self.note = kwargs.get("note", "")

    @property
    def width(self):
        return self.cols * self.frame_w

    @property
    def height(self):
        return self.rows * self.frame_h

    @property
    def frame_count(self):
        return self.cols * self.rows

    def draw(self, index, painter, *args, **kwargs):
        self.painters[index] = (painter, args, kwargs, _module_state())

    def add_clip(self, name, first, last):
        self.clips.append((name, first, last))

    def add_particle_clip(self, name, rects):
        self.particle_clips.append((name, list(rects)))

    def context(self):
        raise _Unsupported()

    @property
    def surface(self):
        raise _Unsupported()


class _Unsupported(Exception):
    pass


class Sheet:
    """One character's frames, by clip and position in the clip."""

    def __init__(self, name, frame_w, frame_h, clips, paint):
        self.name = name
        self.frame_w, self.frame_h = frame_w, frame_h
        self.clips = {clip: (first, last) for clip, first, last in clips}
        self._paint = paint
        self._cache = {}

    def clip_length(self, clip):
        first, last = self.clips.get(clip, self.clips.get("idle", (0, 0)))
        return last - first + 1

    def index(self, clip, i):
        first, last = self.clips.get(clip, self.clips.get("idle", (0, 0)))
        return first + (i % (last - first + 1))

    def frame(self, clip, i, scale=1.0):
        """The frame as a surface of frame size x scale (transparent around the figure)."""
        key = (self.index(clip, i), round(scale, 4))
        if key not in self._cache:
            self._cache[key] = self._paint(key[0], scale)
        return self._cache[key]


def _module_state():
    """The characters module sets its eyelid colour in a module-level list
    before drawing each frame; keep it with the recorded painter."""
    module = sys.modules.get("gen_characters")
    lid = getattr(module, "_LID", None)
    return list(lid) if isinstance(lid, list) else None


def _restore_state(state):
    module = sys.modules.get("gen_characters")
    lid = getattr(module, "_LID", None)
    if state is not None and isinstance(lid, list):
        lid[:] = state


def _record():
    import gen_characters
    patched = []
    for module in list(sys.modules.values()):
        if module is not None and getattr(module, "Texture", None) is common.Texture and module is not common:
            patched.append(module)
    original = common.Texture
    try:
        common.Texture = _Recorder
        for module in patched:
            module.Texture = _Recorder
        made = gen_characters.generate(None)
    finally:
        common.Texture = original
        for module in patched:
            module.Texture = original
    sheets = {}
    for tex in made:
        if not isinstance(tex, _Recorder) or not tex.painters:
            raise _Unsupported()

        def paint(index, scale, tex=tex):
            w, h = int(round(tex.frame_w * scale)), int(round(tex.frame_h * scale))
            surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
            if index in tex.painters:
                painter, args, kwargs, state = tex.painters[index]
                _restore_state(state)
                ctx = cairo.Context(surface)
                ctx.scale(scale, scale)
                ctx.rectangle(0, 0, tex.frame_w, tex.frame_h)
                ctx.clip()
                painter(ctx, tex.frame_w, tex.frame_h, *args, **kwargs)
            return surface

        sheets[tex.name] = Sheet(tex.name, tex.frame_w, tex.frame_h, tex.clips, paint)
    return sheets


def _cut():
    import gen_characters
    sheets = {}
    for tex in gen_characters.generate(None):
        def paint(index, scale, tex=tex):
            w, h = int(round(tex.frame_w * scale)), int(round(tex.frame_h * scale))
            surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
            x, y = tex.cell_origin(index)
            ctx = cairo.Context(surface)
            ctx.scale(scale, scale)
            ctx.set_source_surface(tex.surface, -x, -y)
            ctx.get_source().set_filter(cairo.FILTER_BEST)
            ctx.rectangle(0, 0, tex.frame_w, tex.frame_h)
            ctx.fill()
            return surface

        sheets[tex.name] = Sheet(tex.name, tex.frame_w, tex.frame_h, tex.clips, paint)
    return sheets


def sheets():
    global _sheets
    if _sheets is None:
        try:
            _sheets = _record()
        except _Unsupported:
            _sheets = _cut()
    return _sheets


def sheet(name):
    return sheets()[name]


def figure_box(surface):
    """The bounding box (x0, y0, x1, y1) of the opaque texels of a frame."""
    import numpy as np
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    alpha = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, 3: w * 4: 4]
    ys, xs = np.nonzero(alpha > 24)
    if len(xs) == 0:
        return 0, 0, w, h
    return int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1
