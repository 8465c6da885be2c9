#!/usr/bin/env python3
"""Build every game sound into a folder of .ogg files.

    build.py OUT_DIR [NAME ...]

Each sound is generated, set to its category's loudness, peak-limited,
written as 16-bit 44.1 kHz PCM and encoded with oggenc (fixed quality and
stream serial number, so the same input gives the same file).  After encoding
the file is decoded again and, should the codec have pushed a peak above the
limit, encoded once more a little quieter.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave
import zlib

try:
    import numpy as np
except ImportError:
    sys.exit("sound: %s cannot import numpy; run tools/sound/build.sh, which installs "
             "python3-numpy and runs /usr/bin/python3" % sys.executable)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dsp        # noqa: E402
import effects    # noqa: E402
import music      # noqa: E402
import voices     # noqa: E402

# Loudness targets in LUFS-like units of dsp.loudness_*: effects and voices
# are measured on their loudest 400 ms, music over its whole length and kept
# a little lower so effects and calls sit on top of it.
TARGET = {"effect": -15.0, "cue": -15.0, "voice": -15.0, "music": -19.0}
# Vorbis quality per category: short sounds are tiny anyway; music is long
# and stays modest so the repository stays small.
QUALITY = {"effect": 5, "cue": 5, "voice": 5, "music": 3}
PEAK_LIMIT_DB = -1.0      # what the files promise after decoding
PEAK_AIM_DB = -1.6        # what the limiter aims for before encoding


def _voice(name):
    return lambda: voices.line(name)


# name -> (category, generator).  "cue" is an effect that follows the on-screen
# count, so it lasts as long as that count.
SOUNDS = {
    "Jump": ("effect", effects.jump),
    "Snatch": ("effect", effects.snatch),
    "HitPunch": ("effect", effects.hit_punch),
    "Doi": ("effect", effects.doi),
    "AlpacaSound": ("effect", effects.alpaca),
    "Score": ("effect", effects.score),
    "Rolling": ("effect", effects.rolling),
    "Ownage": ("voice", _voice("Ownage")),
    "Comeback": ("voice", _voice("Comeback")),
    "LUCKY": ("voice", _voice("LUCKY")),
    "EndCountdown": ("cue", effects.end_countdown),
    "End": ("effect", effects.end),
    "TimeExtend": ("voice", _voice("TimeExtend")),
    "P1win": ("voice", _voice("P1win")),
    "P2win": ("voice", _voice("P2win")),
    "Selection": ("effect", effects.selection),
    "Kopi-soh": ("voice", _voice("Kopi-soh")),
    "AhMaZone": ("voice", _voice("AhMaZone")),
    "Moleman": ("voice", _voice("Moleman")),
    "FishAman": ("voice", _voice("FishAman")),
    "Scarlett": ("voice", _voice("Scarlett")),
    "Discharge": ("voice", _voice("Discharge")),
    "Alpaca": ("voice", _voice("Alpaca")),
    "Random": ("voice", _voice("Random")),
    "BallImpact": ("effect", effects.ball_impact),
    "PunchWhoosh": ("effect", effects.punch_whoosh),
    "Countdown": ("cue", effects.countdown),
    "Cheer": ("effect", effects.cheer),
    "MenuMusic": ("music", lambda: music.render("menu")),
    "AbyssMusic": ("music", lambda: music.render("abyss")),
    "IcyMountainMusic": ("music", lambda: music.render("icy")),
    "VolcanoMusic": ("music", lambda: music.render("volcano")),
    "WindMusic": ("music", lambda: music.render("wind")),
    "EndMusic": ("music", lambda: music.render("end")),
}


def finish(x, category):
    """Loudness, limiting and edges for one sound."""
    loop = category == "music"
    if not loop:
        x = dsp.highpass(x, 25.0, order=1)       # no DC or sub-sonic rumble
    level = dsp.loudness_integrated(x) if loop else dsp.loudness_max(x)
    x = x * 10 ** ((TARGET[category] - level) / 20.0)
    x = dsp.limit(x, 10 ** (PEAK_AIM_DB / 20.0), circular=loop)
    if not loop:
        x = dsp.fade(x, 0.0, 0.01)
    return x


def to_pcm16(x):
    return np.clip(np.round(x * 32767.0), -32767, 32767).astype("<i2")


def write_wav(path, pcm):
    chans = 1 if pcm.ndim == 1 else pcm.shape[1]
    with wave.open(path, "wb") as w:
        w.setnchannels(chans)
        w.setsampwidth(2)
        w.setframerate(dsp.SR)
        w.writeframes(pcm.tobytes())


def decode_peak(ogg, tmp):
    out = os.path.join(tmp, "check.wav")
    subprocess.run(["oggdec", "-Q", "-o", out, ogg], check=True)
    with wave.open(out, "rb") as w:
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return np.max(np.abs(data.astype(np.int32))) / 32768.0


def encode(name, x, category, out_dir):
    path = os.path.join(out_dir, name + ".ogg")
    serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
    with tempfile.TemporaryDirectory(prefix="ccsound") as tmp:
        gain = 1.0
        for _ in range(6):
            wav = os.path.join(tmp, "in.wav")
            write_wav(wav, to_pcm16(x * gain))
            subprocess.run(["oggenc", "-Q", "-q", str(QUALITY[category]),
                            "--serial", str(serial), "-o", path, wav], check=True)
            pk = decode_peak(path, tmp)
            if dsp.db(pk) <= PEAK_LIMIT_DB - 0.2:
                return pk
            gain *= 10 ** ((PEAK_LIMIT_DB - 0.4 - dsp.db(pk)) / 20.0)
    raise RuntimeError(f"{name}: decoded peak stays above {PEAK_LIMIT_DB} dBFS")


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    out_dir = argv[1]
    names = argv[2:] or list(SOUNDS)
    missing = [tool for tool in ("espeak-ng", "sox", "oggenc", "oggdec") if shutil.which(tool) is None]
    if missing:
        sys.exit("sound: %s not found; run tools/sound/build.sh, which installs espeak-ng, sox and vorbis-tools"
                 % ", ".join(missing))
    os.makedirs(out_dir, exist_ok=True)
    total = time.time()
    for name in names:
        category, gen = SOUNDS[name]
        start = time.time()
        x = finish(gen(), category)
        loud = dsp.loudness_integrated(x) if category == "music" else dsp.loudness_max(x)
        pk = encode(name, x, category, out_dir)
        size = os.path.getsize(os.path.join(out_dir, name + ".ogg"))
        print(f"{name:18s} {category:6s} {len(x) / dsp.SR:7.2f} s  "
              f"{'stereo' if x.ndim == 2 else 'mono  '}  loudness {loud:6.1f}  "
              f"peak {dsp.db(pk):5.1f} dBFS  {size / 1024:7.1f} KiB  {time.time() - start:5.1f} s",
              flush=True)
    print(f"built {len(names)} sounds in {time.time() - total:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
