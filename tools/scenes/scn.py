"""The scene text format, written exactly as the engine writes it.

Every item is a line break followed by its text, so a scene starts with an empty
line and has no line break after its last value. Floats are 32-bit values printed
like C's "%g" (6 significant digits, the shorter of fixed and exponent form), so
a file the tool writes reads back and writes out again byte for byte.

A component is a type name and a list of fields; each field knows its kind:

    f  float        i  int          u  u16         b  bool
    s  string       v2 / v3 / v4  vector block (key alone, then x, y, z, w lines)
"""

import struct

# Object tags.
DEFAULT, PLAYER, BALL, HOOP, PLATFORM, SWITCHES, WALL, UI, DIAPER = range(9)


def f32(value):
    """The float32 the engine stores for `value`; -0 becomes 0 (C prints "-0")."""
    return struct.unpack("<f", struct.pack("<f", float(value)))[0] + 0.0


def fmt_float(value):
    return "%g" % f32(value)


def _lines(kind, key, value):
    if kind == "f":
        return ["%s %s" % (key, fmt_float(value))]
    if kind == "i":
        value = int(value)
        if not -2**31 <= value < 2**31:
            raise ValueError("int out of range for %s: %r" % (key, value))
        return ["%s %d" % (key, value)]
    if kind == "u":
        value = int(value)
        if not 0 <= value < 2**16:
            raise ValueError("u16 out of range for %s: %r" % (key, value))
        return ["%s %d" % (key, value)]
    if kind == "b":
        return ["%s %d" % (key, 1 if value else 0)]
    if kind == "s":
        text = str(value)
        if "\n" in text or not text.isascii() or len(text) > 1023:
            raise ValueError("string for %s must be one ASCII line of at most 1023 characters" % key)
        return ["%s %s" % (key, text)]
    if kind in ("v2", "v3", "v4"):
        n = int(kind[1])
        if len(value) != n:
            raise ValueError("%s needs %d coordinates" % (key, n))
        return [key] + ["%s %s" % (axis, fmt_float(v)) for axis, v in zip("xyzw", value)]
    raise ValueError("unknown field kind %r" % kind)


class Component:
    def __init__(self, type_name, fields=()):
        self.type_name = type_name
        # (kind, key, value) in the type's key order.
        self.fields = list(fields)

    def get(self, key):
        for _, k, v in self.fields:
            if k == key:
                return v
        raise KeyError(key)

    def lines(self):
        out = ["Component " + self.type_name]
        for kind, key, value in self.fields:
            out += _lines(kind, key, value)
        return out


class GameObject:
    """One object block: the header, its tag, its transform, then its components
    in the order given (the order the engine keeps and writes them)."""

    def __init__(self, name, tag=DEFAULT, pos=(0.0, 0.0), scale=(1.0, 1.0), z=0, rotation=0.0, components=()):
        if not name or any(c.isspace() for c in name):
            raise ValueError("object names are one word: %r" % name)
        self.name = name
        self.tag = tag
        self.pos = tuple(pos)
        self.scale = tuple(scale)
        self.z = int(z)
        self.rotation = rotation
        self.components = list(components)

    def add(self, *components):
        self.components.extend(components)
        return self

    def find(self, type_name):
        return next((c for c in self.components if c.type_name == type_name), None)

    def lines(self):
        out = ["GameObject " + self.name, "Tag %d" % self.tag, "Component TransformComponent"]
        out += _lines("v2", "Scale", self.scale)
        out += _lines("v2", "Translate", self.pos)
        out += _lines("f", "Rotation", self.rotation)
        out += _lines("i", "ZIndex", self.z)
        for component in self.components:
            out += component.lines()
        return out


class Scene:
    def __init__(self, name):
        self.name = name
        self.objects = []

    def add(self, *objects):
        self.objects.extend(objects)
        return objects[0] if len(objects) == 1 else objects

    def find(self, name):
        return next((o for o in self.objects if o.name == name), None)

    def find_all(self, name):
        return [o for o in self.objects if o.name == name]

    def text(self):
        if len(self.objects) > 300:
            raise ValueError("%s: %d objects, the scene holds at most 300" % (self.name, len(self.objects)))
        lines = []
        for obj in self.objects:
            lines += obj.lines()
        return "".join("\n" + line for line in lines)
