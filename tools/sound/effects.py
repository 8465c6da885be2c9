"""Synthesised sound effects.  Each function returns mono (or stereo) float
samples at dsp.SR; loudness and peak are set later by the build step."""

import numpy as np

import dsp
from dsp import SR, samples, seconds


def _sweep(f0, f1, n, curve="exp"):
    t = np.linspace(0.0, 1.0, n)
    if curve == "exp":
        return f0 * (f1 / f0) ** t
    return f0 + (f1 - f0) * t


def jump():
    """A springy rising 'hup': a triangle-ish tone gliding up with a puff of air."""
    n = samples(0.26)
    f = _sweep(210.0, 720.0, n) * (1 + 0.015 * np.sin(2 * np.pi * 30 * seconds(n)))
    ph = dsp.phase_from_freq(f)
    tone = dsp.table_osc(dsp.wavetable("triangle", 15), ph) * 0.8 + np.sin(2 * np.pi * ph * 2) * 0.15
    tone *= dsp.env_adsr(n, 0.006, 0.08, 0.55, 0.12)
    air = dsp.swept_noise(samples(0.12), 900, 3000, 2.0, seed=11) * dsp.env_exp(samples(0.12), 0.03)
    return dsp.fade(dsp.mix((tone, 0.0, 1.0), (air, 0.0, 0.35)))


def punch_whoosh():
    """The glove flying out: a short band-passed air rush that rises and falls."""
    n = samples(0.24)
    w = dsp.swept_noise(n, 500, 2600, 1.6, seed=23)
    t = seconds(n) / (n / SR)
    e = np.sin(np.pi * np.clip(t, 0, 1)) ** 1.5
    return dsp.fade(w * e)


def hit_punch():
    """A meaty punch: low body thump, a crack of noise on the attack and a
    short rattle, slightly overdriven."""
    n = samples(0.42)
    f = 48 + 115 * np.exp(-seconds(n) / 0.035)
    thump = np.sin(2 * np.pi * dsp.phase_from_freq(f)) * dsp.env_exp(n, 0.09, 0.001)
    crack_n = samples(0.09)
    crack = dsp.bandpass(dsp.noise(crack_n, 41), 900, 5000) * dsp.env_exp(crack_n, 0.014, 0.0005)
    slap_n = samples(0.05)
    slap = dsp.bandpass(dsp.noise(slap_n, 43), 250, 1400) * dsp.env_exp(slap_n, 0.01, 0.0003)
    x = dsp.mix((thump, 0.0, 1.0), (crack, 0.0, 0.9), (slap, 0.003, 0.8))
    return dsp.fade(dsp.saturate(x * 1.5, 2.2))


def snatch():
    """Grabbing the ball: a quick upward swipe, a leathery grip slap and a bright
    two-note blip that says 'got it'."""
    swipe_n = samples(0.11)
    swipe = dsp.swept_noise(swipe_n, 1200, 5000, 2.0, seed=51) * np.hanning(swipe_n)
    grip_n = samples(0.06)
    grip = dsp.bandpass(dsp.noise(grip_n, 53), 300, 2500) * dsp.env_exp(grip_n, 0.012, 0.0005)
    blips = []
    for i, note in enumerate((83, 90)):                      # B5 then F#6
        bn = samples(0.12)
        ph = dsp.phase_from_freq(dsp.midi_hz(note), bn)
        b = (np.sin(2 * np.pi * ph) + 0.3 * np.sin(4 * np.pi * ph)) * dsp.env_exp(bn, 0.04, 0.002)
        blips.append((b, 0.07 + 0.06 * i, 0.5))
    return dsp.fade(dsp.mix((swipe, 0.0, 0.6), (grip, 0.08, 1.0), *blips))


def doi():
    """Knocked back: a cartoon 'doyoyoing', a bent tone wobbling and falling."""
    n = samples(0.7)
    t = seconds(n)
    base = 520 * np.exp(-t / 0.5) + 170
    wobble = 1 + 0.12 * np.sin(2 * np.pi * 17 * t) * np.exp(-t / 0.35)
    ph = dsp.phase_from_freq(base * wobble)
    x = dsp.table_osc(dsp.wavetable("soft", 12), ph) * dsp.env_exp(n, 0.2, 0.004)
    knock_n = samples(0.05)
    knock = np.sin(2 * np.pi * dsp.phase_from_freq(_sweep(300, 120, knock_n))) * dsp.env_exp(knock_n, 0.015)
    return dsp.fade(dsp.mix((x, 0.0, 0.9), (knock, 0.0, 0.7)))


def _formant_voice(f0, n, formants, seed, breath=0.05):
    """A vocal-ish buzz: a pulse train shaped by formant peaks, given a pitch
    curve f0 (per sample) and a list of (frequency, bandwidth_octaves, gain)."""
    ph = dsp.phase_from_freq(f0)
    buzz = dsp.table_osc(dsp.wavetable("saw", 60), ph)
    buzz += breath * dsp.noise(n, seed)
    out = np.zeros(n)
    for fc, bw, g in formants:
        out += g * dsp.bandpass(buzz, fc * 2 ** (-bw / 2), fc * 2 ** (bw / 2), order=2)
    return out


def alpaca():
    """The alpaca's cry: a nasal, wavering 'mmweeh' that slides up and sags."""
    n = samples(0.85)
    t = seconds(n)
    f0 = 330 + 140 * np.sin(np.pi * np.clip(t / 0.6, 0, 1)) ** 0.7
    f0 *= 1 + 0.04 * np.sin(2 * np.pi * 7.5 * t)
    v = _formant_voice(f0, n, [(350, 0.5, 1.0), (1900, 0.4, 0.5), (2900, 0.4, 0.3)], seed=71)
    vowel = _formant_voice(f0, n, [(650, 0.6, 1.0), (1700, 0.4, 0.6), (2700, 0.4, 0.25)], seed=73)
    mm = np.clip(1 - t / 0.12, 0, 1)
    x = v * mm + vowel * (1 - mm)
    x *= dsp.env_adsr(n, 0.03, 0.1, 0.8, 0.25)
    return dsp.fade(x)


def bell(note, dur, bright=1.0, seed=0):
    """A struck metal bell: inharmonic partials, the high ones dying first."""
    n = samples(dur)
    f = dsp.midi_hz(note)
    partials = [(1.0, 1.0, 1.0), (2.0, 0.5, 0.6), (2.76, 0.45 * bright, 0.4),
                (5.4, 0.25 * bright, 0.25), (8.93, 0.12 * bright, 0.15)]
    x = np.zeros(n)
    for ratio, amp, life in partials:
        if f * ratio < dsp.NYQUIST * 0.9:
            x += amp * np.sin(2 * np.pi * dsp.phase_from_freq(f * ratio, n)) * dsp.env_exp(n, dur * 0.35 * life, 0.001)
    return x


def score():
    """The basket chime: a quick rising major arpeggio of bells with a shimmer."""
    notes = (72, 76, 79, 84, 88)
    parts = [(bell(m, 1.0, seed=i), 0.055 * i, 0.7 - 0.05 * i) for i, m in enumerate(notes)]
    parts.append((sparkle(0.8, seed=81), 0.12, 0.2))
    return dsp.fade(dsp.mix(*parts), 0.0, 0.05)


def sparkle(dur, seed):
    """Glittering high blips falling like sparks."""
    r = dsp.rng(seed)
    n = samples(dur)
    x = np.zeros(n)
    count = int(dur * 28)
    for i in range(count):
        pos = int((i / count) * (n - samples(0.12)))
        note = 88 + int(r.random() * 14)
        bn = samples(0.12)
        ph = dsp.phase_from_freq(dsp.midi_hz(note), bn)
        x[pos:pos + bn] += np.sin(2 * np.pi * ph) * dsp.env_exp(bn, 0.03, 0.001) * (0.4 + 0.6 * r.random())
    return x * np.linspace(1.0, 0.4, n)


def _snare(seed, dur=0.18, tone=190.0):
    n = samples(dur)
    body = np.sin(2 * np.pi * dsp.phase_from_freq(tone, n)) * dsp.env_exp(n, 0.03, 0.001)
    rattle = dsp.bandpass(dsp.noise(n, seed), 1500, 9000) * dsp.env_exp(n, 0.05, 0.0005)
    return body * 0.6 + rattle


def rolling():
    """On a roll: a snare roll that swells, then a bright brass-like stab."""
    roll_len = 0.95
    strokes = []
    t = 0.0
    i = 0
    while t < roll_len:
        vel = 0.25 + 0.75 * (t / roll_len) ** 1.5
        strokes.append((_snare(1000 + i, 0.15), t, vel))
        t += 0.045 if t < 0.6 else 0.035
        i += 1
    stab = chord_stab((60, 64, 67, 72, 76), 0.8)
    crash_n = samples(1.0)
    crash = dsp.highpass(dsp.noise(crash_n, 91), 4000) * dsp.env_exp(crash_n, 0.3, 0.001)
    return dsp.fade(dsp.mix(*strokes, (stab, roll_len, 0.9), (crash, roll_len, 0.35)), 0.0, 0.08)


def chord_stab(notes, dur):
    """A bright detuned-saw chord with a short swell, like a horn section hit."""
    n = samples(dur)
    x = np.zeros(n)
    for m in notes:
        f = dsp.midi_hz(m)
        for det in (-0.004, 0.004):
            tab = dsp.wavetable("saw", dsp.harmonics_for(f * (1 + det), 7000))
            x += dsp.table_osc(tab, dsp.phase_from_freq(f * (1 + det), n))
    x /= len(notes) * 2
    bright = dsp.lowpass(x, 5000)
    dark = dsp.lowpass(x, 900)
    e = np.exp(-seconds(n) / 0.12)
    x = bright * e + dark * (1 - e)
    return x * dsp.env_adsr(n, 0.01, 0.15, 0.5, 0.4)


def beep(note, dur, seed=0):
    n = samples(dur)
    ph = dsp.phase_from_freq(dsp.midi_hz(note), n)
    x = dsp.table_osc(dsp.wavetable("square", 9), ph) * 0.6 + np.sin(2 * np.pi * ph) * 0.5
    return dsp.fade(x * dsp.env_adsr(n, 0.004, 0.05, 0.75, 0.05), 0.0, 0.01)


def horn(dur, notes=(55, 59, 62), seed=0):
    """The arena buzzer: a loud, slightly rough chord with a short swell."""
    n = samples(dur)
    x = np.zeros(n)
    for m in notes:
        f = dsp.midi_hz(m)
        ph = dsp.phase_from_freq(f * (1 + 0.002 * np.sin(2 * np.pi * 5 * seconds(n))))
        x += dsp.table_osc(dsp.wavetable("square", dsp.harmonics_for(f, 6000)), ph)
        x += 0.5 * dsp.table_osc(dsp.wavetable("saw", dsp.harmonics_for(f, 6000)), ph * 1.003)
    x = dsp.saturate(x / len(notes), 1.6)
    x = dsp.lowpass(x, 3500)
    return dsp.fade(x * dsp.env_adsr(n, 0.02, 0.1, 0.85, 0.2), 0.0, 0.05)


def countdown():
    """The match start: one beep per second for 4, 3, 2, 1, 0, then the start
    horn at five seconds, when play begins."""
    parts = [(beep(69, 0.16), float(i), 1.0) for i in range(5)]
    parts.append((horn(0.7, notes=(69, 73, 76, 81)), 5.0, 1.0))
    return dsp.mix(*parts)


def end_countdown():
    """The last seconds of the match: ticks for 3, 2, 1 and a higher one for 0."""
    parts = [(beep(76, 0.14), float(i), 1.0) for i in range(3)]
    parts.append((beep(81, 0.22), 3.0, 1.0))
    return dsp.mix(*parts)


def end():
    """Final buzzer of the match."""
    return horn(1.5, notes=(50, 53, 57, 62))


def alarm(dur):
    """A two-tone siren (used under the 'Time extension' call)."""
    n = samples(dur)
    t = seconds(n)
    f = np.where((t * 5).astype(int) % 2 == 0, dsp.midi_hz(81), dsp.midi_hz(76))
    f = dsp.lowpass(f, 60)                           # slur the steps a little
    x = dsp.table_osc(dsp.wavetable("square", 11), dsp.phase_from_freq(f))
    return dsp.fade(x * dsp.env_adsr(n, 0.01, 0.05, 0.9, 0.08), 0.0, 0.02)


def selection():
    """Menu click: a tiny woody tick with a soft high blip."""
    n = samples(0.07)
    ph = dsp.phase_from_freq(_sweep(2300, 1700, n))
    blip = np.sin(2 * np.pi * ph) * dsp.env_exp(n, 0.015, 0.0008)
    tick_n = samples(0.012)
    tick = dsp.bandpass(dsp.noise(tick_n, 101), 2000, 8000) * dsp.env_exp(tick_n, 0.002, 0.0002)
    return dsp.fade(dsp.mix((blip, 0.0, 0.8), (tick, 0.0, 0.5)))


def ball_impact():
    """The ball hitting a wall or floor: a rubbery thump with a short ring
    from the ball's hollow body."""
    n = samples(0.3)
    t = seconds(n)
    f = 95 + 90 * np.exp(-t / 0.02)
    body = np.sin(2 * np.pi * dsp.phase_from_freq(f)) * dsp.env_exp(n, 0.06, 0.0008)
    ring = np.sin(2 * np.pi * dsp.phase_from_freq(410.0, n)) * dsp.env_exp(n, 0.05, 0.001)
    ring += 0.5 * np.sin(2 * np.pi * dsp.phase_from_freq(980.0, n)) * dsp.env_exp(n, 0.025, 0.001)
    slap_n = samples(0.03)
    slap = dsp.bandpass(dsp.noise(slap_n, 111), 400, 3000) * dsp.env_exp(slap_n, 0.006, 0.0002)
    return dsp.fade(dsp.mix((body, 0.0, 1.0), (ring, 0.0, 0.25), (slap, 0.0, 0.6)))


def fanfare_hit(seed=0):
    """A short triumphant chord with a cymbal, for the win calls."""
    stab = chord_stab((58, 62, 65, 70, 74), 1.4)
    crash_n = samples(1.4)
    crash = dsp.highpass(dsp.noise(crash_n, 120 + seed), 3500) * dsp.env_exp(crash_n, 0.4, 0.001)
    return dsp.mix((stab, 0.0, 1.0), (crash, 0.0, 0.3))


def crowd(dur, seed, swell=0.4, claps=True, whistles=True):
    """A cheering crowd: dozens of 'voices' (buzzes through shifting vowel
    resonances, each with its own pitch and glide), a bed of breathy noise,
    hand claps and a few whistles.  Stereo."""
    r = dsp.rng(seed)
    n = samples(dur)
    out = np.zeros((n, 2))
    vowels = [(700, 1200), (500, 1000), (400, 2000), (600, 1700), (300, 2300)]
    t_all = seconds(n)
    shape = np.minimum(np.clip(t_all / max(swell, 1e-3), 0, 1) ** 0.7,
                       np.exp(-np.maximum(t_all - swell - 0.3, 0) / (dur * 0.35)))
    for v in range(36):
        start = r.random() * 0.3 * dur
        length = dur * (0.35 + 0.5 * r.random())
        vn = samples(length)
        f0 = 150 + 250 * r.random()
        t = seconds(vn)
        f = f0 * (1 + 0.25 * r.random() * np.sin(np.pi * t / length)) * (1 + 0.02 * np.sin(2 * np.pi * (4 + 3 * r.random()) * t))
        buzz = dsp.table_osc(dsp.wavetable("saw", 30), dsp.phase_from_freq(f))
        a, b = vowels[int(r.random() * len(vowels))]
        voice = dsp.bandpass(buzz, a * 0.8, a * 1.25) + 0.6 * dsp.bandpass(buzz, b * 0.85, b * 1.2)
        voice *= dsp.env_adsr(vn, 0.08 + 0.1 * r.random(), 0.1, 0.8, 0.3 * length)
        s = samples(start)
        e = min(n, s + vn)
        out[s:e] += dsp.pan(voice[:e - s], r.random() * 1.6 - 0.8) * (0.3 + 0.7 * r.random())
    for c in range(2):
        bed = dsp.bandpass(dsp.noise(n, seed * 10 + c), 300, 4000)
        out[:, c] = out[:, c] / 6.0 + bed * 0.5
    if claps:
        for k in range(int(dur * 30)):
            cn = samples(0.03)
            s = int(r.random() * (n - cn) * 0.85)
            clap = dsp.bandpass(dsp.noise(cn, seed * 1000 + k), 900, 3500) * dsp.env_exp(cn, 0.006, 0.0003)
            out[s:s + cn] += dsp.pan(clap, r.random() * 1.8 - 0.9) * (0.3 + 0.5 * r.random())
    if whistles:
        for k in range(2):
            wl = 0.5 + 0.3 * r.random()
            wn = samples(wl)
            s = int((0.1 + 0.4 * r.random()) * n)
            if s + wn > n:
                continue
            wt = seconds(wn)
            f = 2200 + 600 * np.sin(np.pi * wt / wl) * (1 if k else -0.5)
            w = np.sin(2 * np.pi * dsp.phase_from_freq(f)) * dsp.env_adsr(wn, 0.03, 0.05, 0.8, 0.1)
            out[s:s + wn] += dsp.pan(w, 0.6 if k else -0.5) * 0.12
    out *= shape[:, None]
    return dsp.fade(out, 0.0, 0.1)


def cheer():
    """The crowd cheering a basket."""
    return crowd(2.6, seed=201, swell=0.35)
