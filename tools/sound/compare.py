#!/usr/bin/env python3
"""Compare two folders of .ogg files: byte for byte first, and where the bytes
differ, by their decoded samples.

    compare.py COMMITTED_DIR REGENERATED_DIR

Exit status 0 when every file is byte-identical or decodes to the same sound
within a tolerance far below hearing (see SAME_SOUND_*), 1 otherwise.
"""

import os
import subprocess
import sys
import tempfile
import wave

try:
    import numpy as np
except ImportError:
    sys.exit("sound: %s cannot import numpy; run tools/sound/build.sh, which installs "
             "python3-numpy and runs /usr/bin/python3" % sys.executable)

# A different libvorbis, sox or numpy build may round a few samples the other
# way; anything beyond this is a real change of the sound.
SAME_SOUND_RMS_DB = -60.0
SAME_SOUND_PEAK = 0.02


def decode(path, tmp):
    out = os.path.join(tmp, os.path.basename(path) + ".wav")
    subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
    with wave.open(out, "rb") as w:
        ch = w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
    return data.reshape(-1, ch)


def main(committed, regenerated):
    names = sorted(set(os.listdir(committed)) | set(os.listdir(regenerated)))
    names = [n for n in names if n.endswith(".ogg")]
    status = 0
    same_bytes = 0
    with tempfile.TemporaryDirectory(prefix="ccsoundcmp") as tmp:
        for name in names:
            a = os.path.join(committed, name)
            b = os.path.join(regenerated, name)
            if not os.path.exists(a) or not os.path.exists(b):
                print(f"{name}: only in {'the regenerated set' if os.path.exists(b) else 'Assets/Audio'}")
                status = 1
                continue
            with open(a, "rb") as fa, open(b, "rb") as fb:
                if fa.read() == fb.read():
                    same_bytes += 1
                    continue
            x, y = decode(a, tmp), decode(b, tmp)
            if x.shape != y.shape:
                print(f"{name}: decoded shapes differ {x.shape} vs {y.shape}")
                status = 1
                continue
            d = x - y
            rms = 10 * np.log10(max(np.mean(d ** 2), 1e-20))
            pk = float(np.max(np.abs(d)))
            ok = rms <= SAME_SOUND_RMS_DB and pk <= SAME_SOUND_PEAK
            print(f"{name}: bytes differ; decoded difference rms {rms:.1f} dBFS, peak {pk:.4f} "
                  f"-> {'same sound' if ok else 'DIFFERENT SOUND'}")
            if not ok:
                status = 1
    print(f"sound: {same_bytes} of {len(names)} files byte-identical"
          + ("" if status else "; every file reproduces"))
    return status


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
