"""Announcer lines: espeak-ng speaks the text, sox turns the dry speech into an
arena PA voice (deeper, slower, compressed, bright presence, a hall and a
slap-back echo), and a few lines get a small synthesised sting underneath."""

import os
import subprocess
import tempfile

import numpy as np

import dsp
import effects

# A low male espeak-ng voice; the pitch and speed below make it an announcer.
VOICE = "en-us+Gene"
PITCH = 28          # espeak-ng 0..99
SPEED = 128         # words per minute
AMPLITUDE = 140

# The sox chain applied to every line.  Order matters: the speech is made
# louder and denser first, then placed in the room.
SOX_CHAIN = [
    "rate", "-v", "44100",
    "highpass", "90",
    "pitch", "-120",                      # a touch deeper than espeak allows
    "equalizer", "140", "0.9q", "+4",     # chest
    "equalizer", "2800", "1.2q", "+5",    # PA presence
    "overdrive", "4", "10",               # megaphone grit, kept light
    "compand", "0.004,0.15", "6:-70,-70,-36,-16,-12,-8,0,-4", "-5", "-90", "0.004",
    "chorus", "0.7", "0.9", "28", "0.35", "0.3", "1.5", "-t",
    "echo", "0.85", "0.7", "140", "0.22", "290", "0.1",
    "reverb", "38", "45", "85", "100", "12", "-2",
]


def speak(text, voice=VOICE, pitch=PITCH, speed=SPEED, tail=0.6):
    """Render `text` through espeak-ng and the announcer chain; returns mono
    float samples at dsp.SR with `tail` seconds left for the hall to ring."""
    with tempfile.TemporaryDirectory(prefix="ccvoice") as tmp:
        dry = os.path.join(tmp, "dry.wav")
        wet = os.path.join(tmp, "wet.f32")
        subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed),
                        "-a", str(AMPLITUDE), "-g", "1", "-w", dry, text],
                       check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["sox", "-D", "-R", "-V1", dry,
                        "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", wet,
                        *SOX_CHAIN, "pad", "0", str(tail)],
                       check=True)
        x = np.fromfile(wet, dtype="<f4").astype(np.float64)
    # espeak-ng leaves some silence at both ends; trim it to a short margin
    return trim(x)


def trim(x, threshold_db=-50.0, keep_before=0.02, keep_after=0.5):
    level = dsp.peak(x) * 10 ** (threshold_db / 20)
    idx = np.nonzero(np.abs(x) > level)[0]
    if len(idx) == 0:
        return x
    a = max(0, idx[0] - dsp.samples(keep_before))
    b = min(len(x), idx[-1] + dsp.samples(keep_after))
    return dsp.fade(x[a:b], 0.003, 0.08)


# Spellings that make espeak-ng say the names the way the characters are called.
LINES = {
    "Kopi-soh": "Kopee-soh!",
    "AhMaZone": "Ah Mah Zone!",
    "Moleman": "Mole man!",
    "FishAman": "Fish a man!",
    "Scarlett": "Scarlett!",
    "Discharge": "Discharge!",
    "Alpaca": "Alpaca!",
    "Random": "Random!",
    "Comeback": "Comeback!",
    "Ownage": "Ohnidge!",
    "LUCKY": "Lucky!",
    "P1win": "Player one wins!",
    "P2win": "Player two wins!",
    "TimeExtend": "Time extension!",
}


def line(name):
    """The finished (not yet loudness-normalised) voice line `name`.  Stings
    are set relative to the voice's own loudness so the words stay on top."""
    v = dsp.at_loudness(speak(LINES[name]), -15.0)
    if name == "LUCKY":
        # a twinkling glissando under the word
        return dsp.mix((v, 0.08, 1.0), (dsp.at_loudness(effects.sparkle(0.9, seed=31), -24.0), 0.0, 1.0))
    if name == "TimeExtend":
        # two blasts of the alarm, then the call
        return dsp.mix((dsp.at_loudness(effects.alarm(0.9), -18.0), 0.0, 1.0), (v, 0.85, 1.0))
    if name in ("P1win", "P2win"):
        return dsp.mix((v, 0.0, 1.0), (dsp.at_loudness(effects.fanfare_hit(seed=7), -23.0), 0.0, 1.0))
    if name in ("Ownage", "Comeback"):
        crowd = effects.crowd(1.6, seed=61 if name == "Ownage" else 67, swell=0.25)
        return dsp.mix((v, 0.0, 1.0), (dsp.at_loudness(crowd, -23.0), 0.05, 1.0))
    return v
