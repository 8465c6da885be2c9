"""The game's music, written for the sequencer in music.py.

Melody motifs are two bars long: (beat, length in beats, scale step above the
root of the chord sounding at that beat).  Writing them against the chord
root lets one motif follow the harmony as a sequence; the sequencer picks the
octave that keeps the line smooth.

Drum patterns give one character per sixteenth note: X accent, x loud,
o medium, g ghost, . rest (spaces are ignored).  Part settings:
  pad   (instrument, lowest note, highest note, velocity)
  comp  (instrument, lowest, highest, velocity, [(beat in chord, beats, velocity)])
  arp   (instrument, lowest note, velocity, chord-tone indices, step in beats, pan)
  bass  (instrument, lowest note, velocity, [(beat in chord, beats, r|o|5|3|a)])
  lead  (instrument, velocity[, pan]);  double (instrument, velocity, octaves)
Mix settings per instrument: (loudness in dB relative to the lead, reverb send,
echo send[, pan offset]); the mixer measures each part and sets it to that level.
"""

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)


def _bubbles(arr, beat0, sec, r):
    """Bubbles rising now and then through the deep-water theme."""
    beats = sec["bars"] * 4
    b = 0.0
    while b < beats:
        if r.random() < 0.35:
            base = 79 + int(r.random() * 12)
            for k in range(2 + int(r.random() * 4)):
                arr.note("bubble", beat0 + b + k * 0.125, 0.1, base + 2 * k, 0.5 + 0.3 * r.random(),
                         r.random() * 1.2 - 0.6)
        b += 2.0


def _gusts(arr, beat0, sec, r):
    """Wind gusts sweeping across the stereo field every four bars."""
    for bar in range(0, sec["bars"], 4):
        arr.note("gust", beat0 + bar * 4 + 1.0, 6.0, 60 + int(r.random() * 6), 0.8,
                 -0.6 if (bar // 4) % 2 == 0 else 0.6)


# ----------------------------------------------------------------- drums

FUNK = {
    "kick":  "X.....x. X.....x.",
    "snare": "....X... ....X..g",
    "hat":   "x.o.x.o. x.o.x.oo",
}
FUNK_FILL = {
    "kick":  "X.....x. X.......",
    "snare": "....X... X.XoXxXX",
    "hat":   "x.o.x.o. ........",
}
FUNK_LIGHT = {"kick": "X....... X.......", "hat": "..o...o. ..o...oo", "rim": "....x... ....x..."}

DEEP = {
    "kick":   "X....... ..X.....",
    "rim":    "........ x.......",
    "shaker": "o.g.o.g. o.g.o.gg",
}
DEEP_FILL = {
    "kick":   "X....... ..X.....",
    "rim":    "........ x.....g.",
    "tomlow": "........ ....o.x.",
    "shaker": "o.g.o.g. o.g.o.gg",
}
DEEP_SPARSE = {"shaker": "o...o... o...o.g.", "kick": "X....... ........"}

ICE = {
    "kick":  "X.....x. ..x.....",
    "snare": "....o... ....o...",
    "hat":   "g.o.g.o. g.o.g.og",
    "ride":  "x....... x.......",
}
ICE_FILL = {
    "kick":  "X.....x. ..x.....",
    "snare": "....o... o.ogoxox",
    "hat":   "g.o.g.o. ........",
}
ICE_SPARSE = {"hat": "g.o.g.o. g.o.g.og", "kick": "X....... ........"}

LAVA = {
    "kick":  "X.x...x. X.x...x.",
    "snare": "....X... ....X...",
    "hat":   "x.x.x.x. x.x.x.xo",
}
LAVA_FILL = {
    "kick":    "X.x...x. X.......",
    "snare":   "....X... ........",
    "tomhigh": "........ X.x.....",
    "tommid":  "........ ....X.x.",
    "tomlow":  "........ ........",
    "hat":     "x.x.x.x. ........",
}
LAVA_DRIVE = {
    "kick":  "X.X.X.X. X.X.X.X.",
    "snare": "....X... ....X...",
    "hat":   "xoxoxoxo xoxoxoxo",
}
LAVA_TOMS = {
    "kick":    "X....... X.......",
    "tomlow":  "X..o..X. ..o.X...",
    "tommid":  "...o.... o.......",
    "hat":     "..x...x. ..x...x.",
}

BREEZE = {
    "kick":   "X....... X.x.....",
    "rim":    "....x... ....x...",
    "shaker": "x.oox.oo x.oox.oo",
}
BREEZE_FILL = {
    "kick":   "X....... X.x.....",
    "snare":  "........ ..o.oxox",
    "shaker": "x.oox.oo ........",
}
BREEZE_LIGHT = {"shaker": "x.oox.oo x.oox.oo", "kick": "X....... ........"}

MARCH = {
    "kick":  "X....... X.......",
    "snare": "....X... ....X..g",
    "hat":   "x.o.x.o. x.o.x.o.",
}
MARCH_FILL = {
    "kick":  "X....... X.......",
    "snare": "....X... X.ggXgXX",
    "hat":   "x.o.x.o. ........",
}
MARCH_LIGHT = {"kick": "X....... ........", "ride": "x...o... x...o...", "snare": "........ ....o..."}

# ------------------------------------------------------------- bass lines

BASS_FUNK = [(0, 0.5, "r"), (0.75, 0.25, "o"), (1.5, 0.5, "r"), (2, 0.5, "5"), (2.5, 0.5, "o"),
             (3, 0.5, "r"), (3.5, 0.5, "a")]
BASS_PULSE = [(0, 2.5, "r"), (2.5, 0.5, "r"), (3, 1, "5")]
BASS_ROUND = [(0, 1.5, "r"), (1.5, 0.5, "r"), (2, 1, "5"), (3, 0.5, "o"), (3.5, 0.5, "a")]
BASS_EIGHTS = [(i * 0.5, 0.45, "o" if i in (3, 7) else "r") for i in range(8)]
BASS_WALK = [(0, 1, "r"), (1, 1, "5"), (2, 1, "o"), (3, 1, "a")]
BASS_MARCH = [(0, 1, "r"), (1, 1, "5"), (2, 1, "r"), (3, 0.5, "3"), (3.5, 0.5, "a")]

SONGS = {}

# ------------------------------------------------------------------ menu
# Bright, bouncy and friendly: square-wave lead with a bell an octave up,
# electric piano on the off-beats, a busy bass and a funky beat.

_menu_parts = {
    "pad": ("pad", 53, 72, 0.35),
    "comp": ("epiano", 55, 74, 0.5, [(0.5, 0.4, 1.0), (1.5, 0.3, 0.7), (2.5, 0.4, 1.0), (3.25, 0.5, 0.8)]),
    "bass": ("slapbass", 36, 0.9, BASS_FUNK),
    "lead": ("lead", 0.7, 0.0),
}
_menu_full = dict(_menu_parts, double=("bell", 0.35, 1), arp=("pluck", 65, 0.3, [0, 1, 2, 3, 2, 1], 0.25, 0.4))
SONGS["menu"] = {
    "bpm": 116, "key": 65, "scale": MAJOR, "seed": 11, "melody_range": (67, 86),
    "motifs": {
        "a": [(0, 0.5, 4), (0.5, 0.5, 4), (1, 0.5, 2), (1.5, 1, 4), (2.5, 0.5, 5), (3, 1, 4),
              (4.5, 0.5, 2), (5, 0.5, 4), (5.5, 0.5, 2), (6, 1, 0), (7, 1, 1)],
        "b": [(0, 1, 2), (1, 0.5, 4), (1.5, 0.5, 5), (2, 1.5, 4), (3.5, 0.5, 2),
              (4, 0.5, 4), (4.5, 0.5, 2), (5, 0.5, 1), (5.5, 2.5, 0)],
        "c": [(0, 0.5, 0), (0.5, 0.5, 2), (1, 0.5, 4), (1.5, 0.5, 6), (2, 1, 7), (3, 1, 6),
              (4, 0.75, 4), (4.75, 0.75, 3), (5.5, 0.5, 2), (6, 2, 1)],
        "d": [(0, 1.5, 4), (1.5, 0.5, 2), (2, 2, 0), (4, 1.5, 4), (5.5, 0.5, 5), (6, 2, 4)],
        "e": [(0, 0.5, 2), (0.5, 0.5, 4), (1, 1, 7), (2, 1, 6), (3, 1, 4), (4, 1, 4), (5, 1, 2), (6, 2, 0)],
        "f": [(0, 1, 0), (1, 1, 2), (2, 1, 4), (3, 1, 6), (4, 3, 4)],
    },
    "drums": {"funk": FUNK, "fill": FUNK_FILL, "light": FUNK_LIGHT},
    "sections": [
        {"bars": 8, "chords": "F Dm Bb C F Dm Gm7 C".split(), "parts": _menu_parts,
         "melody": ["a", "b", "a", "c"], "drums": "funk", "fill": "fill"},
        {"bars": 8, "chords": "F Dm Bb C F Dm Gm7 C".split(), "parts": _menu_full,
         "melody": ["a", "b", "a", "c"], "drums": "funk", "fill": "fill"},
        {"bars": 8, "chords": "Bb C Am Dm Bb C Gm7 C".split(), "parts": _menu_full,
         "melody": ["d", "e", "d", "f"], "drums": "funk", "fill": "fill"},
        {"bars": 8, "chords": "F Dm Bb C F Dm Gm7 C".split(), "parts": _menu_full,
         "melody": ["a", "b", "a", "c"], "drums": "funk", "fill": "fill"},
        {"bars": 4, "chords": "Bb C Dm C".split(),
         "parts": {k: v for k, v in _menu_parts.items() if k != "lead"},
         "drums": "light", "fill": "fill", "crash": False},
    ],
    "mix": {"pad": (-8, 0.35, 0.0), "epiano": (-7, 0.25, 0.1), "slapbass": (-3, 0.05, 0.0),
            "lead": (0, 0.25, 0.25), "bell": (-7, 0.35, 0.2), "pluck": (-10, 0.3, 0.15, 0.0),
            "drum:kick": (-4, 0.05, 0.0), "drum:snare": (-6, 0.2, 0.0), "drum:hat": (-15, 0.05, 0.0, 0.3),
            "drum:crash": (-14, 0.2, 0.0, -0.3), "drum:rim": (-12, 0.2, 0.0)},
    "reverb_decay": 1.8,
}

# ------------------------------------------------------------------ abyss
# Deep water: slow, wide pads, a celesta line in a dark hall, a sub bass,
# harp ripples and bubbles rising past.

_abyss_parts = {
    "pad": ("pad", 50, 69, 0.45),
    "bass": ("subbass", 38, 0.9, BASS_PULSE),
    "lead": ("celesta", 0.75, 0.1),
    "arp": ("harp", 57, 0.25, [0, 2, 1, 2, 3, 2, 1, 2], 0.5, -0.35),
}
SONGS["abyss"] = {
    "bpm": 88, "key": 62, "scale": MINOR, "seed": 23, "melody_range": (69, 89), "soft": True,
    "motifs": {
        "a": [(0, 1.5, 4), (1.5, 0.5, 3), (2, 2, 2), (4, 1, 4), (5, 1, 2), (6, 2, 0)],
        "b": [(0, 2, 2), (2, 1, 1), (3, 1, 0), (4, 3, 4), (7, 1, 3)],
        "c": [(0, 1, 4), (1, 1, 3), (2, 1, 2), (3, 1, 1), (4, 4, 2)],
        "d": [(0, 3, 4), (3, 1, 5), (4, 2, 4), (6, 2, 2)],
        "e": [(0, 1, 2), (1, 1, 4), (2, 2, 7), (4, 2, 6), (6, 2, 4)],
        "f": [(0, 2, 2), (2, 2, 4), (4, 2, 3), (6, 2, 2)],
    },
    "drums": {"deep": DEEP, "fill": DEEP_FILL, "sparse": DEEP_SPARSE},
    "sections": [
        {"bars": 8, "chords": "Dm Bb F C Dm Gm Bb A".split(),
         "parts": {k: v for k, v in _abyss_parts.items() if k != "arp"},
         "melody": ["a", "b", "a", "c"], "drums": "sparse", "extras": [_bubbles], "crash": False},
        {"bars": 8, "chords": "Dm Bb F C Dm Gm Bb A".split(), "parts": _abyss_parts,
         "melody": ["a", "b", "a", "c"], "drums": "deep", "fill": "fill", "extras": [_bubbles]},
        {"bars": 8, "chords": "Gm Dm Bb F Gm Dm Em7b5 A".split(), "parts": _abyss_parts,
         "melody": ["d", "e", "d", "f"], "drums": "deep", "fill": "fill", "extras": [_bubbles]},
        {"bars": 8, "chords": "Dm Bb F C Dm Gm Bb A".split(), "parts": _abyss_parts,
         "melody": ["a", "b", "a", "c"], "drums": "deep", "fill": "fill", "extras": [_bubbles]},
    ],
    "mix": {"pad": (-4, 0.6, 0.0), "subbass": (-4, 0.0, 0.0), "celesta": (0, 0.6, 0.35),
            "harp": (-9, 0.5, 0.2), "bubble": (-12, 0.6, 0.3),
            "drum:kick": (-7, 0.1, 0.0), "drum:rim": (-12, 0.5, 0.2), "drum:shaker": (-16, 0.3, 0.0, 0.3),
            "drum:tomlow": (-10, 0.4, 0.0), "drum:crash": (-16, 0.5, 0.0)},
    "reverb_len": 4.0, "reverb_decay": 3.5, "reverb_gain": 0.6,
}

# -------------------------------------------------------------- icy mountain
# Crystalline and crisp: bell melody with a celesta an octave up, rippling
# harp sixteenths, string pad and a light, airy beat.

_icy_parts = {
    "pad": ("strings", 52, 71, 0.4),
    "bass": ("bass", 33, 0.8, BASS_ROUND),
    "lead": ("bell", 0.7, -0.1),
    "arp": ("harp", 64, 0.25, [0, 1, 2, 3, 4, 3, 2, 1], 0.25, 0.35),
}
SONGS["icy"] = {
    "bpm": 100, "key": 69, "scale": MINOR, "seed": 37, "melody_range": (72, 93),
    "motifs": {
        "a": [(0, 0.5, 0), (0.5, 0.5, 2), (1, 0.5, 4), (1.5, 0.5, 7), (2, 1, 6), (3, 1, 4),
              (4, 1.5, 4), (5.5, 0.5, 5), (6, 2, 2)],
        "b": [(0, 1, 4), (1, 0.5, 5), (1.5, 0.5, 4), (2, 1, 2), (3, 1, 1), (4, 2, 2), (6, 1, 1), (7, 1, 0)],
        "c": [(0, 0.5, 4), (0.5, 0.5, 2), (1, 1, 0), (2, 1, 2), (3, 1, 4), (4, 3, 2), (7, 1, 1)],
        "d": [(0, 2, 4), (2, 1, 2), (3, 1, 4), (4, 2, 4), (6, 1, 5), (7, 1, 4)],
        "e": [(0, 1, 2), (1, 1, 4), (2, 1, 7), (3, 1, 4), (4, 4, 2)],
        "f": [(0, 2, 2), (2, 2, 0), (4, 4, 0)],
    },
    "drums": {"ice": ICE, "fill": ICE_FILL, "sparse": ICE_SPARSE},
    "sections": [
        {"bars": 8, "chords": "Am F C G Am F Dm E".split(), "parts": {k: v for k, v in _icy_parts.items() if k != "bass"},
         "melody": ["a", "b", "a", "c"], "drums": "sparse", "crash": False},
        {"bars": 8, "chords": "Am F C G Am F Dm E".split(), "parts": dict(_icy_parts, double=("celesta", 0.3, 1)),
         "melody": ["a", "b", "a", "c"], "drums": "ice", "fill": "fill"},
        {"bars": 8, "chords": "F G Em Am F G Dm E".split(), "parts": _icy_parts,
         "melody": ["d", "e", "d", "f"], "drums": "ice", "fill": "fill"},
        {"bars": 8, "chords": "Am F C G Am F Dm E".split(), "parts": dict(_icy_parts, double=("celesta", 0.3, 1)),
         "melody": ["a", "b", "a", "c"], "drums": "ice", "fill": "fill"},
        {"bars": 4, "chords": "F G Dm E".split(), "parts": {k: v for k, v in _icy_parts.items() if k != "lead"},
         "drums": "sparse", "crash": False},
    ],
    "mix": {"strings": (-6, 0.5, 0.0), "bass": (-4, 0.05, 0.0), "bell": (0, 0.45, 0.3),
            "celesta": (-7, 0.5, 0.3), "harp": (-9, 0.4, 0.15),
            "drum:kick": (-5, 0.05, 0.0), "drum:snare": (-8, 0.35, 0.0), "drum:hat": (-16, 0.2, 0.0, 0.3),
            "drum:ride": (-15, 0.3, 0.0, -0.3), "drum:crash": (-14, 0.4, 0.0)},
    "reverb_len": 3.5, "reverb_decay": 2.8, "reverb_gain": 0.55,
}

# ------------------------------------------------------------------ volcano
# Heat and pressure: a driving overdriven bass in eighths, brass stabs, a
# biting saw lead, heavy kick and tom breaks.

_lava_parts = {
    "pad": ("strings", 52, 71, 0.3),
    "bass": ("dirtybass", 28, 0.85, BASS_EIGHTS),
    "comp": ("brass", 55, 72, 0.55, [(0, 0.4, 1.0), (1.5, 0.4, 0.8), (3, 0.4, 0.9)]),
    "lead": ("sawlead", 0.7, 0.0),
}
SONGS["volcano"] = {
    "bpm": 140, "key": 64, "scale": MINOR, "seed": 41, "melody_range": (64, 88), "heavy": True,
    "motifs": {
        "a": [(0, 0.5, 0), (0.5, 0.5, 0), (1, 0.5, 2), (1.5, 0.5, 0), (2, 0.5, 4), (2.5, 0.5, 3), (3, 1, 2),
              (4, 0.5, 0), (4.5, 0.5, 0), (5, 0.5, 2), (5.5, 0.5, 4), (6, 1, 7), (7, 0.5, 6), (7.5, 0.5, 4)],
        "b": [(0, 1.5, 4), (1.5, 0.5, 2), (2, 1, 4), (3, 1, 5), (4, 1.5, 4), (5.5, 0.5, 2), (6, 2, 0)],
        "c": [(0, 0.5, 2), (0.5, 0.5, 4), (1, 1, 7), (2, 1, 6), (3, 1, 4), (4, 2, 2), (6, 2, 0)],
        "d": [(0, 2, 4), (2, 1, 5), (3, 1, 4), (4, 2, 2), (6, 2, 0)],
        "e": [(0, 2, 4), (2, 2, 2), (4, 2, 3), (6, 2, 2)],
    },
    "drums": {"lava": LAVA, "fill": LAVA_FILL, "drive": LAVA_DRIVE, "toms": LAVA_TOMS},
    "sections": [
        {"bars": 8, "chords": "Em Em C D Em Em C B".split(), "parts": _lava_parts,
         "melody": ["a", "b", "a", "c"], "drums": "lava", "fill": "fill"},
        {"bars": 8, "chords": "Em Em C D Em Em C B".split(), "parts": dict(_lava_parts, double=("brass", 0.3, -1)),
         "melody": ["a", "b", "a", "c"], "drums": "drive", "fill": "fill"},
        {"bars": 8, "chords": "Am Em F B Am Em C B".split(), "parts": _lava_parts,
         "melody": ["d", "e", "d", "e"], "drums": "lava", "fill": "fill"},
        {"bars": 8, "chords": "Em Em C D Em Em C B".split(), "parts": dict(_lava_parts, double=("brass", 0.3, -1)),
         "melody": ["a", "b", "a", "c"], "drums": "drive", "fill": "fill"},
        {"bars": 8, "chords": "Em C Em D Em C Am B".split(),
         "parts": {k: v for k, v in _lava_parts.items() if k not in ("lead", "comp")},
         "drums": "toms", "fill": "fill"},
    ],
    "mix": {"strings": (-9, 0.4, 0.0), "dirtybass": (-3, 0.0, 0.0), "brass": (-5, 0.3, 0.05),
            "sawlead": (0, 0.3, 0.25),
            "drum:kick": (-3, 0.03, 0.0), "drum:snare": (-5, 0.25, 0.0), "drum:hat": (-14, 0.05, 0.0, 0.3),
            "drum:crash": (-12, 0.3, 0.0, -0.3), "drum:tomlow": (-6, 0.2, 0.0, -0.3),
            "drum:tommid": (-6, 0.2, 0.0, 0.0), "drum:tomhigh": (-6, 0.2, 0.0, 0.3)},
    "reverb_decay": 1.8,
}

# ------------------------------------------------------------------- wind
# Open sky: a breathy flute with a gentle swing, plucked guitar-like
# arpeggios, soft pad, shaker and wind gusts sweeping across.

_wind_parts = {
    "pad": ("pad", 55, 74, 0.3),
    "bass": ("bass", 31, 0.75, BASS_WALK),
    "lead": ("flute", 0.7, 0.0),
    "arp": ("pluck", 55, 0.35, [0, 1, 2, 3, 2, 1, 2, 3], 0.5, -0.3),
}
SONGS["wind"] = {
    "bpm": 118, "key": 67, "scale": MAJOR, "seed": 53, "melody_range": (69, 88), "swing": 0.18,
    "motifs": {
        "a": [(0, 1, 4), (1, 0.5, 5), (1.5, 0.5, 4), (2, 1, 2), (3, 1, 0), (4, 1.5, 2), (5.5, 0.5, 1), (6, 2, 0)],
        "b": [(0, 0.5, 2), (0.5, 0.5, 4), (1, 1, 7), (2, 1, 5), (3, 1, 4), (4, 2, 4), (6, 1, 2), (7, 1, 1)],
        "c": [(0, 1, 2), (1, 1, 4), (2, 1, 5), (3, 1, 6), (4, 3, 4), (7, 1, 3)],
        "d": [(0, 3, 4), (3, 1, 2), (4, 2, 4), (6, 2, 5)],
        "e": [(0, 1, 2), (1, 1, 4), (2, 2, 5), (4, 1, 4), (5, 1, 2), (6, 2, 0)],
        "f": [(0, 1, 0), (1, 1, 2), (2, 1, 4), (3, 1, 6), (4, 4, 4)],
    },
    "drums": {"breeze": BREEZE, "fill": BREEZE_FILL, "light": BREEZE_LIGHT},
    "sections": [
        {"bars": 8, "chords": "G D Em C G D C D".split(), "parts": _wind_parts,
         "melody": ["a", "b", "a", "c"], "drums": "light", "extras": [_gusts], "crash": False},
        {"bars": 8, "chords": "G D Em C G D C D".split(), "parts": _wind_parts,
         "melody": ["a", "b", "a", "c"], "drums": "breeze", "fill": "fill", "extras": [_gusts]},
        {"bars": 8, "chords": "C D Bm Em C D Am7 D".split(), "parts": _wind_parts,
         "melody": ["d", "e", "d", "f"], "drums": "breeze", "fill": "fill", "extras": [_gusts]},
        {"bars": 8, "chords": "G D Em C G D C D".split(), "parts": dict(_wind_parts, double=("celesta", 0.2, 1)),
         "melody": ["a", "b", "a", "c"], "drums": "breeze", "fill": "fill", "extras": [_gusts]},
        {"bars": 4, "chords": "C D Em D".split(), "parts": {k: v for k, v in _wind_parts.items() if k != "lead"},
         "drums": "light", "extras": [_gusts], "crash": False},
    ],
    "mix": {"pad": (-8, 0.45, 0.0), "bass": (-4, 0.05, 0.0), "flute": (0, 0.35, 0.3),
            "pluck": (-7, 0.3, 0.15), "celesta": (-8, 0.4, 0.2), "gust": (-12, 0.5, 0.0),
            "drum:kick": (-5, 0.05, 0.0), "drum:rim": (-10, 0.3, 0.0), "drum:snare": (-9, 0.3, 0.0),
            "drum:shaker": (-14, 0.2, 0.0, 0.35), "drum:crash": (-14, 0.3, 0.0)},
    "reverb_decay": 2.4,
}

# --------------------------------------------------------------------- end
# After the final whistle: a proud, warm brass tune over strings and a
# marching beat, relaxed enough to sit under the statistics.

_end_parts = {
    "pad": ("strings", 53, 72, 0.4),
    "bass": ("bass", 34, 0.8, BASS_MARCH),
    "lead": ("brass", 0.75, 0.0),
    "arp": ("harp", 58, 0.25, [0, 1, 2, 3], 0.5, 0.35),
}
SONGS["end"] = {
    "bpm": 96, "key": 70, "scale": MAJOR, "seed": 67, "melody_range": (65, 89),
    "motifs": {
        "a": [(0, 1, 0), (1, 0.5, 2), (1.5, 0.5, 4), (2, 2, 7), (4, 1, 4), (5, 1, 5), (6, 2, 4)],
        "b": [(0, 1.5, 4), (1.5, 0.5, 3), (2, 1, 2), (3, 1, 0), (4, 2, 4), (6, 2, 2)],
        "c": [(0, 0.5, 4), (0.5, 0.5, 5), (1, 1, 4), (2, 1, 2), (3, 1, 4), (4, 3, 6), (7, 1, 4)],
        "d": [(0, 2, 2), (2, 1, 4), (3, 1, 5), (4, 3, 4), (7, 1, 2)],
        "e": [(0, 1, 4), (1, 1, 2), (2, 2, 0), (4, 1, 2), (5, 1, 4), (6, 2, 7)],
        "f": [(0, 1, 0), (1, 1, 2), (2, 1, 4), (3, 1, 6), (4, 4, 4)],
    },
    "drums": {"march": MARCH, "fill": MARCH_FILL, "light": MARCH_LIGHT},
    "sections": [
        {"bars": 8, "chords": "Bb F Gm Eb Bb F Eb F".split(), "parts": _end_parts,
         "melody": ["a", "b", "a", "c"], "drums": "light", "crash": False},
        {"bars": 8, "chords": "Bb F Gm Eb Bb F Eb F".split(), "parts": dict(_end_parts, double=("strings", 0.35, 1)),
         "melody": ["a", "b", "a", "c"], "drums": "march", "fill": "fill"},
        {"bars": 8, "chords": "Eb F Dm Gm Eb F Cm7 F".split(), "parts": _end_parts,
         "melody": ["d", "e", "d", "f"], "drums": "march", "fill": "fill"},
        {"bars": 8, "chords": "Bb F Gm Eb Bb F Eb F".split(), "parts": dict(_end_parts, double=("strings", 0.35, 1)),
         "melody": ["a", "b", "a", "c"], "drums": "march", "fill": "fill"},
    ],
    "mix": {"strings": (-5, 0.45, 0.0), "bass": (-4, 0.05, 0.0), "brass": (0, 0.35, 0.15),
            "harp": (-9, 0.4, 0.1),
            "drum:kick": (-4, 0.05, 0.0), "drum:snare": (-6, 0.3, 0.0), "drum:hat": (-15, 0.1, 0.0, 0.3),
            "drum:ride": (-14, 0.3, 0.0, -0.3), "drum:crash": (-13, 0.35, 0.0)},
    "reverb_decay": 2.3,
}

# In every piece the fourth section is the theme's last return before the
# loop starts over: it is ornamented so the repeat does not sound pasted.
for _song in SONGS.values():
    _song["sections"][3]["vary"] = True
