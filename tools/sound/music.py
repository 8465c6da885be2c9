"""A small note sequencer and synthesiser for the looping music.

A song (see songs.py) is a list of sections; each section has a chord per bar
(or per half bar), and names the melody motifs, bass line, arpeggio, pad and
drum patterns that play over it.  The sequencer turns that into note events,
the instruments below render each note, and the mixer sums the instrument
buses, adds a hall reverb and an echo, all wrapped circularly so that the end
of the loop flows into its start without a click or a cut-off tail.
"""

import numpy as np

import dsp
from dsp import SR, samples, seconds

# ----------------------------------------------------------------- harmony

QUALITY = {
    "maj": (0, 4, 7), "min": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7),
    "maj7": (0, 4, 7, 11), "min7": (0, 3, 7, 10), "dom7": (0, 4, 7, 10),
    "m7b5": (0, 3, 6, 10), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14),
}

# The scale a melody moves in over a chord that is not simply a degree of the key.
CHORD_SCALE = {
    "maj": (0, 2, 4, 5, 7, 9, 11), "maj7": (0, 2, 4, 5, 7, 9, 11), "add9": (0, 2, 4, 5, 7, 9, 11),
    "min": (0, 2, 3, 5, 7, 8, 10), "min7": (0, 2, 3, 5, 7, 9, 10), "madd9": (0, 2, 3, 5, 7, 8, 10),
    "dom7": (0, 2, 4, 5, 7, 9, 10), "sus4": (0, 2, 4, 5, 7, 9, 10), "sus2": (0, 2, 4, 5, 7, 9, 10),
    "dim": (0, 1, 3, 5, 6, 8, 10), "m7b5": (0, 1, 3, 5, 6, 8, 10), "aug": (0, 2, 4, 6, 8, 9, 11),
}

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def parse_chord(text):
    """'Bb', 'F#m', 'Gm7', 'Dsus4', 'Em7b5', 'E7', 'Cmaj7' -> (pitch class, quality)."""
    pc = NOTE_NAMES[text[0]]
    rest = text[1:]
    if rest.startswith("#"):
        pc += 1
        rest = rest[1:]
    elif rest.startswith("b") and not rest.startswith("b5"):
        pc -= 1
        rest = rest[1:]
    quality = {"": "maj", "m": "min", "7": "dom7", "m7": "min7", "maj7": "maj7",
               "dim": "dim", "sus4": "sus4", "sus2": "sus2", "m7b5": "m7b5",
               "add9": "add9", "madd9": "madd9", "aug": "aug"}[rest]
    return pc % 12, quality


class Chord:
    def __init__(self, text, key_pc, key_scale):
        self.pc, self.quality = parse_chord(text)
        self.tones = QUALITY[self.quality]
        # A chord that is a plain degree of the key keeps the key's own notes
        # for the melody; any other chord brings its usual scale.
        rel = (self.pc - key_pc) % 12
        self.scale = CHORD_SCALE[self.quality]
        if rel in key_scale:
            i = key_scale.index(rel)
            mode = tuple(sorted(((key_scale[(i + k) % 7] - rel) % 12) for k in range(7)))
            if all((t % 12) in mode for t in self.tones[:3]):
                self.scale = mode

    def degree(self, d):
        """Semitones above the chord root of scale step d (any integer)."""
        octave, step = divmod(d, 7)
        return self.scale[step] + 12 * octave

    def tone(self, i):
        """Semitones above the root of chord tone i (wrapping up in octaves)."""
        octave, k = divmod(i, len(self.tones))
        return self.tones[k] + 12 * octave


def place(pc, lo, hi, near):
    """The pitch of class pc within [lo, hi] closest to `near`."""
    best = None
    for p in range(lo, hi + 1):
        if p % 12 == pc % 12:
            if best is None or abs(p - near) < abs(best - near):
                best = p
    return best


# -------------------------------------------------------------- instruments
#
# Each renders one note: (frequency Hz, held seconds, velocity 0..1, seed)
# -> mono samples, which may ring on past the held time.

def _vibrato(n, rate=5.2, depth=0.004, delay=0.18):
    t = seconds(n)
    ramp = np.clip((t - delay) / 0.25, 0.0, 1.0)
    return 1.0 + depth * ramp * np.sin(2 * np.pi * rate * t)


def _bright_dark(f, n, bright_hz, dark_hz, env, kind="saw", freq_curve=None):
    """A wavetable voice that fades from a bright to a dark table by env."""
    ph = dsp.phase_from_freq(freq_curve if freq_curve is not None else f, n)
    hb = dsp.harmonics_for(f, bright_hz)
    hd = dsp.harmonics_for(f, dark_hz)
    b = dsp.table_osc(dsp.wavetable(kind, hb), ph)
    if hd == hb:
        return b
    d = dsp.table_osc(dsp.wavetable(kind, hd), ph)
    return d + (b - d) * env


def inst_pad(f, held, vel, seed, attack=0.35, release=1.2, bright=2400, kind="soft", detune=0.005):
    n = samples(held + release)
    x = np.zeros(n)
    r = dsp.rng(seed)
    for k, det in enumerate((-detune, 0.0, detune)):
        fc = f * (1 + det)
        ph = dsp.phase_from_freq(fc * _vibrato(n, 4.3 + k * 0.7, 0.002, 0.0)) + r.random()
        x += dsp.table_osc(dsp.wavetable(kind, dsp.harmonics_for(fc, bright)), ph)
    return x / 3 * dsp.env_adsr(n, attack, 0.4, 0.85, release, hold=held) * vel


def inst_strings(f, held, vel, seed):
    return inst_pad(f, held, vel, seed, attack=0.5, release=0.9, bright=3500, kind="saw", detune=0.004)


def inst_pluck(f, held, vel, seed, decay=0.45, bright=6000):
    """A plucked string: bright attack mellowing as it rings."""
    n = samples(min(held, 1.2) + decay * 2.5)
    env = np.exp(-seconds(n) / 0.09)
    x = _bright_dark(f, n, bright, 900, env, "saw")
    amp = dsp.env_exp(n, decay, 0.002)
    rel = samples(held + 0.05)
    if rel < n:   # the string is damped when the note is released
        amp[rel:] *= np.exp(-seconds(n - rel) / 0.06)
    return x * amp * vel


def inst_harp(f, held, vel, seed):
    return inst_pluck(f, held, vel, seed, decay=0.8, bright=4500)


def inst_bell(f, held, vel, seed, ratio=3.5, index=2.2, decay=0.9):
    """FM bell / celesta: a bright metallic strike that softens as it rings."""
    n = samples(held * 0.5 + decay * 3)
    t = seconds(n)
    mod_env = index * np.exp(-t / (decay * 0.35))
    ph = dsp.phase_from_freq(f, n)
    x = np.sin(2 * np.pi * ph + mod_env * np.sin(2 * np.pi * ph * ratio))
    return x * dsp.env_exp(n, decay, 0.001) * vel


def inst_celesta(f, held, vel, seed):
    return inst_bell(f, held, vel, seed, ratio=4.0, index=1.2, decay=0.7)


def inst_epiano(f, held, vel, seed):
    """Electric piano: a soft FM tone with a short metallic tine."""
    n = samples(min(held, 2.0) + 0.5)
    t = seconds(n)
    ph = dsp.phase_from_freq(f, n)
    body = np.sin(2 * np.pi * ph + (1.2 * vel + 0.3) * np.exp(-t / 0.4) * np.sin(2 * np.pi * ph))
    tine = np.sin(2 * np.pi * ph * 14) * np.exp(-t / 0.02) * 0.25
    amp = dsp.env_exp(n, 1.2, 0.002)
    rel = samples(held)
    if rel < n:
        amp[rel:] *= np.exp(-seconds(n - rel) / 0.12)
    return (body + tine) * amp * vel


def inst_lead(f, held, vel, seed, kind="square", bright=5000):
    n = samples(held + 0.15)
    fc = f * _vibrato(n, 5.5, 0.006, 0.2)
    x = dsp.table_osc(dsp.wavetable(kind, dsp.harmonics_for(f, bright)), dsp.phase_from_freq(fc))
    x2 = dsp.table_osc(dsp.wavetable(kind, dsp.harmonics_for(f, bright)), dsp.phase_from_freq(fc * 1.003) + 0.3)
    return (x + 0.6 * x2) / 1.6 * dsp.env_adsr(n, 0.01, 0.12, 0.7, 0.12, hold=held) * vel


def inst_saw_lead(f, held, vel, seed):
    n = samples(held + 0.12)
    fc = f * _vibrato(n, 6.0, 0.005, 0.15)
    env = np.exp(-seconds(n) / 0.25)
    x = _bright_dark(f, n, 7000, 2200, env, "saw", fc)
    x2 = _bright_dark(f, n, 7000, 2200, env, "saw", fc * 0.995)
    x = dsp.saturate((x + x2) * 0.8, 1.8)
    return x * dsp.env_adsr(n, 0.008, 0.1, 0.8, 0.1, hold=held) * vel


def inst_flute(f, held, vel, seed):
    n = samples(held + 0.15)
    t = seconds(n)
    fc = f * _vibrato(n, 5.0, 0.007, 0.25)
    ph = dsp.phase_from_freq(fc)
    x = np.sin(2 * np.pi * ph) + 0.22 * np.sin(4 * np.pi * ph) + 0.07 * np.sin(6 * np.pi * ph)
    breath = dsp.bandpass(dsp.noise(n, seed), f * 0.8, f * 3.5, order=1)
    chiff = np.exp(-t / 0.05)
    x = x + breath * (0.25 + 0.6 * chiff)
    return x * dsp.env_adsr(n, 0.05, 0.1, 0.85, 0.12, hold=held) * vel


def inst_brass(f, held, vel, seed):
    """Brass: the tone brightens as the note swells, then settles."""
    n = samples(held + 0.2)
    t = seconds(n)
    swell = np.clip(t / 0.08, 0, 1) * (0.55 + 0.45 * np.exp(-t / 0.3))
    fc = f * _vibrato(n, 5.0, 0.004, 0.3)
    x = _bright_dark(f, n, 4500, 700, swell, "saw", fc)
    x2 = _bright_dark(f, n, 4500, 700, swell, "saw", fc * 1.004)
    return (x + x2) / 2 * dsp.env_adsr(n, 0.04, 0.15, 0.8, 0.18, hold=held) * vel


def inst_bass(f, held, vel, seed):
    """Round synth bass: a saw that closes quickly, over a pure sub."""
    n = samples(held + 0.08)
    env = np.exp(-seconds(n) / 0.07)
    x = _bright_dark(f, n, 2500, 400, env, "saw")
    sub = np.sin(2 * np.pi * dsp.phase_from_freq(f, n))
    return (0.55 * x + 0.8 * sub) * dsp.env_adsr(n, 0.004, 0.2, 0.8, 0.06, hold=held) * vel


def inst_sub_bass(f, held, vel, seed):
    n = samples(held + 0.2)
    ph = dsp.phase_from_freq(f, n)
    x = np.sin(2 * np.pi * ph) + 0.25 * np.sin(4 * np.pi * ph) + 0.1 * np.sin(6 * np.pi * ph)
    return x * dsp.env_adsr(n, 0.03, 0.3, 0.85, 0.2, hold=held) * vel


def inst_dirty_bass(f, held, vel, seed):
    n = samples(held + 0.05)
    env = np.exp(-seconds(n) / 0.12)
    x = _bright_dark(f, n, 3000, 600, env, "saw")
    x2 = _bright_dark(f, n, 3000, 600, env, "saw", f * 1.006)
    sub = np.sin(2 * np.pi * dsp.phase_from_freq(f, n))
    x = dsp.saturate((x + x2) * 0.6 + 0.6 * sub, 2.5)
    return x * dsp.env_adsr(n, 0.003, 0.1, 0.85, 0.04, hold=held) * vel


def inst_slap_bass(f, held, vel, seed):
    n = samples(held + 0.06)
    t = seconds(n)
    env = np.exp(-t / 0.04)
    x = _bright_dark(f, n, 4000, 500, env, "saw")
    sub = np.sin(2 * np.pi * dsp.phase_from_freq(f, n))
    pop = np.sin(2 * np.pi * dsp.phase_from_freq(f * 4, n)) * np.exp(-t / 0.015) * 0.3
    return (0.6 * x + 0.7 * sub + pop) * dsp.env_adsr(n, 0.002, 0.15, 0.7, 0.05, hold=held) * vel


def inst_bubble(f, held, vel, seed):
    """An underwater blip: a sine that chirps upward, like a rising bubble."""
    n = samples(0.18)
    t = seconds(n)
    fc = f * (1 + 0.8 * t / 0.18)
    return np.sin(2 * np.pi * dsp.phase_from_freq(fc)) * dsp.env_exp(n, 0.05, 0.004) * vel


def inst_gust(f, held, vel, seed):
    """A gust of wind: noise whose band drifts up and back as it swells."""
    n = samples(held)
    t = seconds(n) / held
    lo = dsp.swept_noise(n, f, f * 2.5, 3.0, seed, steps=12)
    e = np.sin(np.pi * t) ** 2
    return lo * e * vel


INSTRUMENTS = {
    "gust": inst_gust,
    "pad": inst_pad, "strings": inst_strings, "pluck": inst_pluck, "harp": inst_harp,
    "bell": inst_bell, "celesta": inst_celesta, "epiano": inst_epiano, "lead": inst_lead,
    "sawlead": inst_saw_lead, "flute": inst_flute, "brass": inst_brass, "bass": inst_bass,
    "subbass": inst_sub_bass, "dirtybass": inst_dirty_bass, "slapbass": inst_slap_bass,
    "bubble": inst_bubble,
}


# ------------------------------------------------------------------- drums

def drum_kit(seed, heavy=False, soft=False):
    """One hit of each drum, rendered once per song from seeded noise."""
    kit = {}
    n = samples(0.45)
    t = seconds(n)
    f = (45 if heavy else 50) + (110 if heavy else 90) * np.exp(-t / 0.03)
    kick = np.sin(2 * np.pi * dsp.phase_from_freq(f)) * dsp.env_exp(n, 0.16 if heavy else 0.12, 0.001)
    click = dsp.bandpass(dsp.noise(samples(0.01), seed), 1500, 6000) * dsp.env_exp(samples(0.01), 0.002, 0.0002)
    kick[:len(click)] += click * (0.15 if soft else 0.3)
    kit["kick"] = dsp.saturate(kick, 1.5 if heavy else 1.1)

    n = samples(0.3)
    body = np.sin(2 * np.pi * dsp.phase_from_freq(185 * (1 + 0.5 * np.exp(-seconds(n) / 0.01)))) * dsp.env_exp(n, 0.05, 0.0008)
    rattle = dsp.bandpass(dsp.noise(n, seed + 1), 1800, 9000) * dsp.env_exp(n, 0.08 if not soft else 0.05, 0.0005)
    kit["snare"] = body * 0.7 + rattle * (0.9 if not soft else 0.6)

    clap = np.zeros(samples(0.25))
    for i, off in enumerate((0.0, 0.011, 0.023, 0.034)):
        cn = samples(0.2) if i == 3 else samples(0.012)
        burst = dsp.bandpass(dsp.noise(cn, seed + 10 + i), 900, 4000) * dsp.env_exp(cn, 0.05 if i == 3 else 0.004, 0.0002)
        s = samples(off)
        clap[s:s + cn] += burst[:len(clap) - s]
    kit["clap"] = clap

    n = samples(0.06)
    kit["hat"] = dsp.highpass(dsp.noise(n, seed + 2), 7000) * dsp.env_exp(n, 0.012, 0.0003)
    n = samples(0.35)
    kit["openhat"] = dsp.highpass(dsp.noise(n, seed + 3), 6000) * dsp.env_exp(n, 0.11, 0.0005)
    n = samples(1.8)
    kit["crash"] = dsp.highpass(dsp.noise(n, seed + 4), 4500) * dsp.env_exp(n, 0.55, 0.0008)
    n = samples(0.6)
    ride = dsp.highpass(dsp.noise(n, seed + 5), 5000) * dsp.env_exp(n, 0.2, 0.0005) * 0.6
    ride += np.sin(2 * np.pi * dsp.phase_from_freq(5200.0, n)) * dsp.env_exp(n, 0.25, 0.0005) * 0.1
    kit["ride"] = ride
    n = samples(0.09)
    kit["shaker"] = dsp.bandpass(dsp.noise(n, seed + 6), 5000, 12000) * dsp.env_adsr(n, 0.025, 0.02, 0.5, 0.04)
    n = samples(0.05)
    kit["rim"] = (dsp.bandpass(dsp.noise(n, seed + 7), 1500, 5000) * 0.5
                  + np.sin(2 * np.pi * dsp.phase_from_freq(1700.0, n))) * dsp.env_exp(n, 0.008, 0.0002)
    for name, base in (("tomlow", 90), ("tommid", 130), ("tomhigh", 180)):
        n = samples(0.5)
        tt = seconds(n)
        kit[name] = np.sin(2 * np.pi * dsp.phase_from_freq(base * (1 + 0.4 * np.exp(-tt / 0.04)))) * dsp.env_exp(n, 0.18, 0.001)
        kit[name] += dsp.lowpass(dsp.noise(n, seed + 20 + base), 2000) * dsp.env_exp(n, 0.02, 0.0005) * 0.3
    for k in kit:
        kit[k] = kit[k] / (dsp.peak(kit[k]) + 1e-12)
    return kit


# Step letters in drum patterns: velocity per 16th note.
STEP_VEL = {"X": 1.0, "x": 0.8, "o": 0.55, "g": 0.3, ".": 0.0, "-": 0.0, " ": None}


# ------------------------------------------------------------------ render

class Bus:
    """A stereo buffer one loop long; notes that run past the end wrap round."""

    def __init__(self, length, level=0.0, reverb=0.0, echo=0.0):
        self.length = length
        self.buf = np.zeros((length, 2))
        self.level, self.reverb, self.echo = level, reverb, echo
        self.gain = 1.0

    def add(self, x, start, pan=0.0):
        st = dsp.pan(x, pan)
        s = start % self.length
        end = s + len(st)
        if end <= self.length:
            self.buf[s:end] += st
        else:
            first = self.length - s
            self.buf[s:] += st[:first]
            rest = st[first:]
            while len(rest):
                k = min(len(rest), self.length)
                self.buf[:k] += rest[:k]
                rest = rest[k:]


def render(song_name):
    import songs
    return Arrangement(songs.SONGS[song_name]).render()


class Arrangement:
    def __init__(self, song):
        self.song = song
        self.bpm = song["bpm"]
        self.key = song["key"]                     # MIDI note of the tonic
        self.scale = song["scale"]
        self.spb = 60.0 / self.bpm                 # seconds per beat
        self.swing = song.get("swing", 0.0)
        self.bars = sum(sec["bars"] for sec in song["sections"])
        self.length = samples(self.bars * 4 * self.spb)
        self.seed = song["seed"]
        self.events = {}
        self.counter = 0

    # time ---------------------------------------------------------------
    def at(self, beat):
        """Sample index of a beat, with swing on the off-beat 16ths' 8ths."""
        frac = beat % 1.0
        if self.swing and abs(frac - 0.5) < 1e-6:
            beat += self.swing * 0.5
        elif self.swing and abs(frac - 0.75) < 1e-6:
            beat += self.swing * 0.25
        return samples(beat * self.spb)

    def note(self, inst, beat, dur_beats, midi, vel, pan=0.0):
        self.counter += 1
        self.events.setdefault(inst, []).append((beat, dur_beats, midi, vel, pan, self.counter))

    # chords --------------------------------------------------------------
    def chord_grid(self):
        """One (beat, Chord) per chord change, and a function beat -> Chord."""
        grid = []
        beat = 0.0
        for sec in self.song["sections"]:
            chords = sec["chords"]
            per_bar = len(chords) / sec["bars"]
            span = 4.0 / per_bar
            for c in chords:
                grid.append((beat, span, Chord(c, self.key % 12, self.scale)))
                beat += span
        return grid

    def chord_at(self, beat):
        for b, span, ch in self.grid:
            if b <= beat + 1e-9 < b + span:
                return ch
        return self.grid[-1][2]

    # parts ---------------------------------------------------------------
    def build(self):
        self.grid = self.chord_grid()
        song = self.song
        r = dsp.rng(self.seed)
        beat0 = 0.0
        prev_voicing = None
        last_melody = song["melody_range"][0] + 7
        for si, sec in enumerate(song["sections"]):
            bars = sec["bars"]
            parts = sec.get("parts", song.get("parts", {}))
            sec_beats = bars * 4
            # pads / chords
            for b, span, ch in self.grid:
                if not (beat0 <= b < beat0 + sec_beats):
                    continue
                if "pad" in parts:
                    inst, lo, hi, vel = parts["pad"]
                    voicing = self.voice_chord(ch, lo, hi, prev_voicing)
                    prev_voicing = voicing
                    for i, p in enumerate(voicing):
                        self.note(inst, b, span, p, vel, pan=(i - 1.5) * 0.35)
                if "comp" in parts:
                    inst, lo, hi, vel, rhythm = parts["comp"]
                    voicing = self.voice_chord(ch, lo, hi, None)
                    for (rb, rd, rv) in rhythm:
                        if rb < span:
                            for i, p in enumerate(voicing):
                                self.note(inst, b + rb, rd, p, vel * rv, pan=(i - 1.5) * 0.25)
                if "arp" in parts:
                    inst, lo, vel, pattern, step, pan = parts["arp"]
                    k = 0
                    t = 0.0
                    while t < span - 1e-9:
                        idx = pattern[k % len(pattern)]
                        if idx is not None:
                            # broken chord rising from the root's place in the range
                            p = place(ch.pc, lo, lo + 11, lo) + ch.tone(idx)
                            accent = 1.0 if k % 4 == 0 else 0.75
                            self.note(inst, b + t, step * 0.9, p, vel * accent * (0.9 + 0.2 * r.random()), pan)
                        k += 1
                        t += step
                if "bass" in parts:
                    inst, lo, vel, pattern = parts["bass"]
                    nxt = self.chord_at(b + span)
                    for (rb, rd, what) in pattern:
                        if rb >= span:
                            continue
                        root = place(ch.pc, lo, lo + 11, lo + 5)
                        if what == "r":
                            p = root
                        elif what == "o":
                            p = root + 12
                        elif what == "5":
                            p = root + ch.tones[2]
                        elif what == "3":
                            p = root + ch.tones[1]
                        elif what == "a":   # a step leading into the next chord's root
                            target = place(nxt.pc, lo, lo + 11, root)
                            p = target - 1 if target > root else target + 2
                        else:
                            raise ValueError(what)
                        self.note(inst, b + rb, rd, p, vel, 0.0)
            # melody
            if "melody" in sec:
                inst, vel = parts["lead"][:2]
                lo, hi = song["melody_range"]
                motif_beat = beat0
                for name in sec["melody"]:
                    motif = song["motifs"][name] if name else []
                    prev = None        # (chord, step) of the previous note
                    notes = []
                    for k, (mb, md, deg) in enumerate(motif):
                        # repeats ornament a few long notes with a neighbour
                        # tone; the motif's last note stays put for the cadence
                        if sec.get("vary") and md >= 1 and k < len(motif) - 1 and r.random() < 0.35:
                            step = 1 if r.random() < 0.5 else -1
                            notes += [(mb, md / 2, deg), (mb + md / 2, md / 2, deg + step)]
                        else:
                            notes.append((mb, md, deg))
                    for (mb, md, deg) in notes:
                        beat = motif_beat + mb
                        ch = self.chord_at(beat)
                        pc = (ch.pc + ch.degree(deg)) % 12
                        # Over one chord the line keeps the motif's written
                        # intervals; where the chord changes (or a motif
                        # starts) it takes the nearest note, so it moves by
                        # step rather than leaping with the harmony.
                        if prev is not None and prev[0] is ch:
                            target = last_melody + ch.degree(deg) - ch.degree(prev[1])
                        else:
                            target = last_melody
                        p = place(pc, lo, hi, target)
                        last_melody = p
                        prev = (ch, deg)
                        v = vel * (1.0 if mb % 2 == 0 else 0.85) * (0.92 + 0.16 * r.random())
                        self.note(inst, beat, md, p, v, parts["lead"][2] if len(parts["lead"]) > 2 else 0.0)
                        if "double" in parts:
                            dinst, dvel, doct = parts["double"]
                            self.note(dinst, beat, md, p + 12 * doct, v * dvel, 0.25)
                    motif_beat += 8
            # drums
            if "drums" in sec:
                patt = song["drums"][sec["drums"]]
                for bar in range(bars):
                    last = bar == bars - 1
                    use = patt
                    if last and sec.get("fill") and sec["fill"] in song["drums"]:
                        use = song["drums"][sec["fill"]]
                    for drum, steps in use.items():
                        for i, c in enumerate(steps.replace(" ", "")):
                            v = STEP_VEL[c]
                            if v:
                                self.note("drum:" + drum, beat0 + bar * 4 + i * 0.25, 0.25, 0,
                                          v * (0.94 + 0.12 * r.random()), 0.0)
                if sec.get("crash", True):
                    self.note("drum:crash", beat0, 1, 0, 0.8, 0.0)
            # extras (sweeps, bubbles) are song-specific hooks
            for extra in sec.get("extras", []):
                extra(self, beat0, sec, r)
            beat0 += sec_beats

    def voice_chord(self, ch, lo, hi, prev):
        """Chord tones placed in [lo, hi], moving as little as possible from the
        previous voicing (or packed low in the range without one)."""
        tones = [(ch.pc + t) % 12 for t in ch.tones]
        if prev is None:
            prev = [lo + 4 + 3 * i for i in range(len(tones))]
        centre = sum(prev) / len(prev)
        out = []
        for pc in tones:
            p = place(pc, lo, hi, centre)
            while p in out:
                p += 12
            out.append(p)
        return sorted(out)

    # mix -----------------------------------------------------------------
    def render(self):
        self.build()
        song = self.song
        kit = drum_kit(self.seed + 1000, heavy=song.get("heavy", False), soft=song.get("soft", False))
        buses = {}
        for inst, evs in sorted(self.events.items()):
            conf = song["mix"][inst]
            level, rev, echo, pan_bias = (tuple(conf) + (0.0,))[:4]
            bus = buses.setdefault(inst, Bus(self.length, level, rev, echo))
            for (beat, dur, midi, vel, pan, idx) in evs:
                start = self.at(beat)
                if inst.startswith("drum:"):
                    x = kit[inst[5:]] * vel
                else:
                    held = dur * self.spb
                    x = INSTRUMENTS[inst](dsp.midi_hz(midi), held, vel, self.seed * 7919 + idx)
                bus.add(x, start, max(-1.0, min(1.0, pan + pan_bias)))
        # Balance by ear-weighted loudness rather than raw gain: each part is
        # set to its level relative to the lead, whatever its timbre or density.
        for bus in buses.values():
            bus.gain = 10 ** ((bus.level - dsp.loudness_integrated(bus.buf.sum(axis=1))) / 20.0)
        dry = np.zeros((self.length, 2))
        rev_send = np.zeros((self.length, 2))
        echo_send = np.zeros((self.length, 2))
        for bus in buses.values():
            dry += bus.buf * bus.gain
            rev_send += bus.buf * bus.gain * bus.reverb
            echo_send += bus.buf * bus.gain * bus.echo
        ir = dsp.reverb_ir(song.get("reverb_len", 2.8), song.get("reverb_decay", 2.2), self.seed + 7)
        wet = dsp.convolve(rev_send, ir, circular=True)
        # ping-pong echo of a dotted eighth, three repeats, circular
        d = samples(0.75 * self.spb)
        echo = np.zeros_like(echo_send)
        fb = 1.0
        for k in range(1, 4):
            fb *= 0.45
            shifted = np.roll(echo_send, d * k, axis=0)
            if k % 2:
                shifted = shifted[:, ::-1]
            echo += shifted * fb
        out = dry + wet * song.get("reverb_gain", 0.5) + echo
        return out
