"""Signal building blocks shared by the effect, voice and music generators.

Everything works on float64 numpy arrays at SR samples per second, mono arrays
of shape (n,) or stereo arrays of shape (n, 2).  Randomness always comes from a
Generator seeded by the caller, so every run produces the same samples.
"""

import numpy as np

SR = 44100
NYQUIST = SR / 2


def rng(seed):
    """A deterministic random source; uniform draws only (their stream is stable)."""
    return np.random.Generator(np.random.PCG64(seed))


def noise(n, seed):
    return rng(seed).random(n) * 2.0 - 1.0


def seconds(n):
    return np.arange(n) / SR


def samples(sec):
    return int(round(sec * SR))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---------------------------------------------------------------- envelopes

def env_exp(n, tau, attack=0.002):
    """Fast linear attack, then exponential decay with time constant tau."""
    t = seconds(n)
    e = np.exp(-t / tau)
    a = max(1, samples(attack))
    e[:a] *= np.linspace(0.0, 1.0, a, endpoint=False)
    return e


def env_adsr(n, a, d, s, r, hold=None):
    """Attack/decay/sustain for `hold` seconds (default: up to the release),
    then a release of r seconds.  Linear segments, ends at zero."""
    total = n / SR
    if hold is None:
        hold = max(0.0, total - r)
    t = seconds(n)
    e = np.empty(n)
    e[:] = s
    att = t < a
    e[att] = t[att] / max(a, 1e-6)
    dec = (t >= a) & (t < a + d)
    e[dec] = 1.0 - (1.0 - s) * (t[dec] - a) / max(d, 1e-6)
    # level reached at the release point, then a linear fall to zero
    if hold < a:
        lvl = hold / max(a, 1e-6)
    elif hold < a + d:
        lvl = 1.0 - (1.0 - s) * (hold - a) / max(d, 1e-6)
    else:
        lvl = s
    rel = t >= hold
    e[rel] = lvl * np.clip(1.0 - (t[rel] - hold) / max(r, 1e-6), 0.0, 1.0)
    return e


def fade(x, fade_in=0.0, fade_out=0.005):
    """Short raised-cosine fades so a sound never starts or stops on a step."""
    x = x.copy()
    n = len(x)
    fi = min(n, samples(fade_in))
    fo = min(n, samples(fade_out))
    if fi > 1:
        w = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, fi))
        x[:fi] = (x[:fi].T * w).T
    if fo > 1:
        w = 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, fo))
        x[n - fo:] = (x[n - fo:].T * w).T
    return x


# -------------------------------------------------------------- oscillators

def phase_from_freq(freq, n=None):
    """Phase in cycles for a constant or per-sample frequency (Hz)."""
    if np.isscalar(freq):
        return np.arange(n) * (freq / SR)
    return np.cumsum(freq) / SR - freq[0] / SR


def sine(freq, n=None):
    return np.sin(2 * np.pi * phase_from_freq(freq, n))


_tables = {}


def wavetable(kind, nharm, size=2048):
    """A band-limited single cycle with `nharm` harmonics.  kind: saw, square,
    triangle, or a tuple of harmonic amplitudes."""
    key = (kind if isinstance(kind, str) else tuple(kind), nharm, size)
    tab = _tables.get(key)
    if tab is not None:
        return tab
    ph = np.arange(size) / size
    tab = np.zeros(size + 1)
    if isinstance(kind, str):
        for k in range(1, nharm + 1):
            if kind == "saw":
                a = 1.0 / k
            elif kind == "square":
                a = 1.0 / k if k % 2 else 0.0
            elif kind == "triangle":
                a = (1.0 / (k * k)) * (1 if (k // 2) % 2 == 0 else -1) if k % 2 else 0.0
            elif kind == "soft":      # a mellow, rounded saw
                a = 1.0 / k ** 1.6
            else:
                raise ValueError(kind)
            if a:
                tab[:size] += a * np.sin(2 * np.pi * k * ph)
    else:
        for k, a in enumerate(kind[:nharm], start=1):
            if a:
                tab[:size] += a * np.sin(2 * np.pi * k * ph)
    peak = np.max(np.abs(tab[:size]))
    if peak > 0:
        tab /= peak
    tab[size] = tab[0]
    _tables[key] = tab
    return tab


def table_osc(tab, phase):
    """Read a wavetable (size+1 entries, last = first) at phase in cycles."""
    size = len(tab) - 1
    p = (phase % 1.0) * size
    i = p.astype(np.int64)
    f = p - i
    return tab[i] + f * (tab[i + 1] - tab[i])


def harmonics_for(freq, kind_limit_hz=12000.0):
    """How many harmonics of freq fit below both Nyquist and a soft ceiling."""
    top = min(NYQUIST * 0.92, kind_limit_hz)
    return max(1, int(top // max(freq, 1.0)))


# ------------------------------------------------------------------ filters

def _freqs(n):
    return np.fft.rfftfreq(n, 1.0 / SR)


def spectral_filter(x, response):
    """Zero-phase filter: multiply the spectrum by response(freqs).  The signal is
    padded so the filter's ringing is not wrapped onto the start."""
    mono = x.ndim == 1
    n = len(x)
    pad = min(SR, max(1024, n // 4))
    m = 1
    while m < n + pad:
        m *= 2
    X = np.fft.rfft(x, m, axis=0)
    h = response(_freqs(m))
    if mono:
        y = np.fft.irfft(X * h, m)[:n]
    else:
        y = np.fft.irfft(X * h[:, None], m, axis=0)[:n]
    return y


def lowpass(x, fc, order=2):
    return spectral_filter(x, lambda f: 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order)))


def highpass(x, fc, order=2):
    def h(f):
        r = (np.maximum(f, 1e-3) / fc) ** (2 * order)
        return np.sqrt(r / (1.0 + r))
    return spectral_filter(x, h)


def bandpass(x, lo, hi, order=2):
    def h(f):
        r = (np.maximum(f, 1e-3) / lo) ** (2 * order)
        return np.sqrt(r / (1.0 + r)) / np.sqrt(1.0 + (f / hi) ** (2 * order))
    return spectral_filter(x, h)


def resonance(x, centre, width, gain=1.0):
    """Add a resonant bump (gaussian in log frequency) to the spectrum."""
    def h(f):
        lf = np.log2(np.maximum(f, 1.0) / centre)
        return 1.0 + gain * np.exp(-0.5 * (lf / width) ** 2)
    return spectral_filter(x, h)


def swept_noise(n, f_start, f_end, q, seed, steps=24):
    """Band-passed noise whose centre glides from f_start to f_end: the noise
    is filtered at a few centre frequencies and crossfaded along the glide."""
    src = noise(n, seed)
    out = np.zeros(n)
    centres = np.geomspace(f_start, f_end, steps)
    pos = np.linspace(0, steps - 1, n)
    for i, c in enumerate(centres):
        w = np.clip(1.0 - np.abs(pos - i), 0.0, 1.0)
        if not w.any():
            continue
        band = bandpass(src, c / (1 + 1 / q), c * (1 + 1 / q), order=2)
        out += band * w
    return out


# -------------------------------------------------------------- dynamics

def saturate(x, drive):
    """Soft clipping; drive 1 is gentle, 5 is gritty."""
    return np.tanh(x * drive) / np.tanh(drive)


def _sliding_min(x, radius):
    """Minimum over [i - radius, i + radius] (edges padded with the edge value)."""
    if radius <= 0:
        return x.copy()
    n = len(x)
    w = 2 * radius + 1
    cur = np.concatenate([np.full(radius, x[0]), x, np.full(radius, x[-1])])
    size = 1
    while size * 2 <= w:          # cur[i] = min of `size` samples from i
        cur = np.minimum(cur[:-size], cur[size:])
        size *= 2
    return np.minimum(cur[:n], cur[w - size:w - size + n])


def _moving_average(x, radius):
    if radius <= 0:
        return x
    n = len(x)
    pad = np.concatenate([np.full(radius, x[0]), x, np.full(radius, x[-1])])
    c = np.concatenate([[0.0], np.cumsum(pad)])
    w = 2 * radius + 1
    return (c[w:w + n] - c[:n]) / w


def limit(x, ceiling, lookahead=0.003, circular=False):
    """Look-ahead peak limiter: the gain is the sliding minimum of the gain each
    sample needs, smoothed by a moving average of the same radius, so it never
    lets a sample exceed the ceiling and it never changes abruptly.  With
    circular=True the gain wraps round the ends (for loops)."""
    radius = max(1, samples(lookahead))
    mag = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(mag, 1e-12))
    if circular:
        ext = np.concatenate([need[-2 * radius:], need, need[:2 * radius]])
        g = _moving_average(_sliding_min(ext, radius), radius)[2 * radius:2 * radius + len(need)]
    else:
        g = _moving_average(_sliding_min(need, radius), radius)
    g = np.minimum(g, need)  # guards the float rounding of the average
    return x * (g if x.ndim == 1 else g[:, None])


# ---------------------------------------------------------------- space

def reverb_ir(length, decay, seed, stereo=True, damping=0.5, predelay=0.012):
    """An impulse response: a few early reflections, then a noise tail whose
    high frequencies die faster than its lows (decay = RT60-like seconds)."""
    n = samples(length)
    chans = 2 if stereo else 1
    out = np.zeros((n, chans))
    t = seconds(n)
    for c in range(chans):
        src = noise(n, seed + 17 * c)
        lows = lowpass(src, 1500.0, order=1)
        highs = src - lows
        tau_lo = decay / 6.9
        tau_hi = tau_lo * (1.0 - 0.8 * damping)
        tail = lows * np.exp(-t / tau_lo) + highs * np.exp(-t / tau_hi) * 0.6
        build = np.clip(t / 0.04, 0.0, 1.0)
        tail *= build
        pd = samples(predelay)
        tail = np.concatenate([np.zeros(pd), tail[:n - pd]])
        r = rng(seed + 101 + c)
        for _ in range(8):
            pos = int(r.random() * samples(0.06)) + pd // 2
            if pos < n:
                tail[pos] += (r.random() * 2 - 1) * 0.5
        out[:, c] = tail
    out /= np.sqrt(np.sum(out ** 2, axis=0, keepdims=True)) + 1e-12
    return out if stereo else out[:, 0]


def convolve(x, ir, circular=False):
    """FFT convolution.  Mono x with a stereo IR gives stereo.  With
    circular=True the result has the length of x and the tail wraps onto the
    start, which is what a seamless loop needs."""
    n = len(x)
    xs = x if x.ndim == 2 else x[:, None]
    irs = ir if ir.ndim == 2 else ir[:, None]
    chans = max(xs.shape[1], irs.shape[1])
    if circular:
        m = n
    else:
        m = 1
        while m < n + len(ir):
            m *= 2
    out = np.zeros((n if circular else n + len(ir) - 1, chans))
    for c in range(chans):
        xc = xs[:, min(c, xs.shape[1] - 1)]
        ic = irs[:, min(c, irs.shape[1] - 1)]
        if circular:
            ic = _fold(ic, n)
        y = np.fft.irfft(np.fft.rfft(xc, m) * np.fft.rfft(ic, m), m)
        out[:, c] = y[:len(out)]
    return out if chans > 1 or x.ndim == 2 else out[:, 0]


def _fold(x, n):
    """Wrap a signal longer than n onto length n (sum of its n-long pieces)."""
    if len(x) <= n:
        return np.concatenate([x, np.zeros(n - len(x))])
    m = -(-len(x) // n) * n
    return np.concatenate([x, np.zeros(m - len(x))]).reshape(-1, n).sum(axis=0)


def fold_loop(x, n):
    """Fold a rendering that overhangs a loop of n samples back onto its start."""
    if x.ndim == 1:
        return _fold(x, n)
    return np.stack([_fold(x[:, c], n) for c in range(x.shape[1])], axis=1)


def pan(x, position):
    """Equal-power pan of a mono signal; position -1 (left) .. 1 (right)."""
    a = (position + 1.0) * np.pi / 4.0
    return np.stack([x * np.cos(a), x * np.sin(a)], axis=1)


def to_mono(x):
    return x if x.ndim == 1 else x.mean(axis=1)


def pad_to(x, n):
    if len(x) >= n:
        return x[:n]
    shape = (n - len(x),) + x.shape[1:]
    return np.concatenate([x, np.zeros(shape)])


def mix(*parts):
    """Sum signals of different lengths (all mono or all stereo), each given as
    (signal, start_seconds, gain) or a plain signal starting at 0."""
    items = []
    for p in parts:
        if isinstance(p, tuple):
            sig, start, gain = (p + (1.0,))[:3] if len(p) == 2 else p
        else:
            sig, start, gain = p, 0.0, 1.0
        items.append((sig, samples(start), gain))
    n = max(s + len(sig) for sig, s, _ in items)
    stereo = any(sig.ndim == 2 for sig, _, _ in items)
    out = np.zeros((n, 2)) if stereo else np.zeros(n)
    for sig, s, g in items:
        if stereo and sig.ndim == 1:
            sig = np.stack([sig, sig], axis=1) * np.sqrt(0.5)
        out[s:s + len(sig)] += sig * g
    return out


# ---------------------------------------------------------------- loudness

def _biquad_gain(f, b, a):
    z = np.exp(-2j * np.pi * f / SR)
    return np.abs((b[0] + b[1] * z + b[2] * z * z) / (1.0 + a[0] * z + a[1] * z * z))


def _k_weight_response(f):
    """Magnitude of the loudness meters' pre-filter: a +4 dB high shelf near
    1.7 kHz and a high-pass near 38 Hz (the two biquads broadcast loudness
    meters use, evaluated exactly at each frequency)."""
    k = np.tan(np.pi * 1681.974450955533 / SR)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = _biquad_gain(f, ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0),
                         (2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0))
    k = np.tan(np.pi * 38.13547087602444 / SR)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    hp = _biquad_gain(f, (1.0, -2.0, 1.0), (2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0))
    return shelf * hp


_k_weight_cache = {}


def _k_weighted_energy(frames, m):
    """Energy after the loudness pre-filter of each row of `frames` (rows of
    samples, optionally with a trailing channel axis), by Parseval's theorem on
    an m-point spectrum (m at least twice the row, so the filter's ringing
    stays with the row that caused it)."""
    h = _k_weight_cache.get(m)
    if h is None:
        h = _k_weight_cache[m] = _k_weight_response(_freqs(m)) ** 2
    power = np.abs(np.fft.rfft(frames, m, axis=1)) ** 2
    w = np.full(m // 2 + 1, 2.0)
    w[0] = 1.0
    w[-1] = 1.0
    w *= h
    shape = (1, -1) + (1,) * (power.ndim - 2)
    return np.sum(power * w.reshape(shape), axis=tuple(range(1, power.ndim))) / m


def loudness_curve(x, window=0.4, hop=0.1):
    """Mean-square loudness in LUFS-like dB of 400 ms windows every 100 ms,
    channels summed in power.  A sound shorter than the window is measured as
    a whole."""
    chunk = samples(hop)
    per_block = int(round(window / hop))
    n = len(x)
    if n <= chunk * per_block:
        m = 1
        while m < 2 * n:
            m *= 2
        energy = _k_weighted_energy(x[None], m)[0]
        return np.array([-0.691 + 10 * np.log10(max(energy / max(n, 1), 1e-20))])
    count = -(-n // chunk)
    padded = pad_to(x, count * chunk)
    frames = padded.reshape((count, chunk) + x.shape[1:])
    m = 1
    while m < 2 * chunk:
        m *= 2
    energy = _k_weighted_energy(frames, m)
    c = np.concatenate([[0.0], np.cumsum(energy)])
    blocks = (c[per_block:] - c[:-per_block]) / (chunk * per_block)
    return -0.691 + 10 * np.log10(np.maximum(blocks, 1e-20))


def loudness_max(x):
    """The loudest 400 ms of a sound: how loud a short effect feels."""
    return float(np.max(loudness_curve(x)))


def loudness_integrated(x):
    """Gated average loudness over the whole sound (for music)."""
    blocks = loudness_curve(x)
    blocks = blocks[blocks > -70.0]
    if len(blocks) == 0:
        return -70.0
    mean = 10 * np.log10(np.mean(10 ** (blocks / 10)))
    gated = blocks[blocks > mean - 10.0]
    return float(10 * np.log10(np.mean(10 ** (gated / 10))))


def at_loudness(x, lufs):
    """x scaled so its loudest 400 ms measure `lufs`."""
    return x * 10 ** ((lufs - loudness_max(x)) / 20.0)


def db(x):
    return 20 * np.log10(max(x, 1e-12))


def peak(x):
    return float(np.max(np.abs(x))) if len(x) else 0.0
