#!/usr/bin/env python3
"""Makes the game's sounds: the WAV files of data/sounds/ and their catalog, data/catalog/sounds.json.

The WAV files are committed. Run this again only when a sound changes (or a
catalog name is added to the tables below); the same tools make the same files.

    python3 data/gen/sounds.py                 # every sound, then the catalog
    python3 data/gen/sounds.py coin fanfare    # only these files, then the catalog
    python3 data/gen/sounds.py --catalog       # only the catalog, from the files as they are

Needs sox and espeak-ng (scripts/install-deps) and python3's standard library.
Every file is 16-bit mono at 22.05 kHz, the rate the game's mixer runs at, and
every file is brought to the same loudness (no sound louder than the others),
its peaks kept under PEAK_CEILING. The loops (music, shower, dryer...) are made
circularly: what rings past the loop's end is added at its start, and their
noise repeats with the loop, so the sample after the last one is the first.
"""

import json
import math
import random
import subprocess
import sys
import tempfile
import wave
from array import array
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent
SOUNDS = DATA / "sounds"
CATALOG = DATA / "catalog" / "sounds.json"

RATE = 22050
TAU = 2.0 * math.pi

# Loudness of every file: the gated RMS of its weighted signal (below), and
# the highest peak any file may have.
TARGET_LOUDNESS = 0.1      # -20 dBFS
PEAK_CEILING = 0.79        # about -2 dBFS
LOUDNESS_WINDOW = 0.05     # seconds
LOUDNESS_GATE = 0.01       # windows 20 dB under the loudest one do not count
WEIGHT_CUTOFF = 150.0      # Hz: deep rumble counts for less, as heard
EDGE_FADE = 0.004          # seconds faded at both ends of a one-shot


def samples(seconds):
    return int(round(seconds * RATE))


# ---- building blocks ------------------------------------------------------------

NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(name):
    """'A4' is 440 Hz; 'F#3', 'Bb5' and the like."""
    step = NOTE_STEPS[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((step + 12 * (int(rest) - 4)) / 12.0)


def buffer(seconds):
    return [0.0] * samples(seconds)


def add(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dst from at seconds; with wrap what runs past the end goes on at the start."""
    start = samples(at)
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        dst[j] += gain * v
    return dst


def partials(freq, seconds, parts, attack=0.004, release=0.02, glide=1.0):
    """A tone of (ratio, amplitude, decay time constant in s or None) partials.
    glide multiplies the pitch over the length (1.0: a steady pitch)."""
    n = samples(seconds)
    out = [0.0] * n
    if n == 0:
        return out
    for ratio, amp, decay in parts:
        f0 = freq * ratio
        if f0 * max(1.0, glide) >= 0.45 * RATE:
            continue
        k = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
        a = amp
        phase = 0.0
        for i in range(n):
            f = f0 * glide ** (i / n) if glide != 1.0 else f0
            out[i] += a * math.sin(phase)
            phase += TAU * f / RATE
            a *= k
    envelope(out, attack, release)
    return out


def envelope(x, attack, release):
    n = len(x)
    a = min(samples(attack), n // 2)
    r = min(samples(release), n - a)
    for i in range(a):
        x[i] *= i / a
    for i in range(r):
        x[n - 1 - i] *= i / r
    return x


def sweep(f_from, f_to, seconds, decay=None, wave_parts=((1, 1.0),), vibrato=(0.0, 0.0), curve=1.0):
    """A tone gliding from f_from to f_to (exponentially; curve shapes the glide)."""
    n = samples(seconds)
    out = [0.0] * n
    phase = 0.0
    k = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
    a = 1.0
    vib_rate, vib_depth = vibrato
    for i in range(n):
        t = (i / n) ** curve
        f = f_from * (f_to / f_from) ** t
        if vib_depth:
            f *= 1.0 + vib_depth * math.sin(TAU * vib_rate * i / RATE)
        v = 0.0
        for ratio, amp in wave_parts:
            v += amp * math.sin(phase * ratio)
        out[i] = a * v
        phase += TAU * f / RATE
        a *= k
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def lowpass(x, cutoff, passes=1):
    """One-pole low-pass; cutoff is a number or a function of the position 0..1."""
    n = len(x)
    for _ in range(passes):
        y = 0.0
        out = []
        for i, v in enumerate(x):
            fc = cutoff(i / n) if callable(cutoff) else cutoff
            a = 1.0 - math.exp(-TAU * fc / RATE)
            y += a * (v - y)
            out.append(y)
        x = out
    return x


def highpass(x, cutoff, passes=1):
    for _ in range(passes):
        low = lowpass(x, cutoff)
        x = [v - l for v, l in zip(x, low)]
    return x


def bandpass(x, centre, q):
    """A resonant two-pole band-pass; centre is a number or a function of the position 0..1."""
    n = len(x)
    out = []
    x1 = x2 = y1 = y2 = 0.0
    coeffs = None
    for i, v in enumerate(x):
        if coeffs is None or callable(centre) and i % 16 == 0:
            f = centre(i / n) if callable(centre) else centre
            w = TAU * min(f, 0.45 * RATE) / RATE
            alpha = math.sin(w) / (2.0 * q)
            a0 = 1.0 + alpha
            coeffs = (alpha / a0, -alpha / a0, -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0)
        b0, b2, a1, a2 = coeffs
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out.append(y)
    return out


def shaped(x, shape):
    """Multiplies x by shape(position 0..1)."""
    n = len(x)
    return [v * shape(i / n) for i, v in enumerate(x)]


def decaying(x, tau, attack=0.0):
    k = math.exp(-1.0 / (tau * RATE))
    a = 1.0
    na = samples(attack)
    out = []
    for i, v in enumerate(x):
        rise = i / na if i < na else 1.0
        out.append(v * a * rise)
        a *= k
    return out


def mix(length, *parts):
    """Sums (samples, at seconds, gain) parts into a buffer of length seconds."""
    out = buffer(length)
    for part in parts:
        src, at, gain = part
        add(out, src, at, gain)
    return out


def run(args):
    done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    # sox works in fixed point: a sample it clips is a fault of this generator
    if done.returncode != 0 or "clip" in done.stderr:
        sys.exit(f"sounds.py: {' '.join(args)}: {done.stderr.strip()}")


def read_f32(path):
    data = array("f")
    data.frombytes(Path(path).read_bytes())
    return list(data)


def write_f32(path, x):
    Path(path).write_bytes(array("f", x).tobytes())


RAW = ["-r", str(RATE), "-c", "1", "-b", "32", "-e", "floating-point", "-t", "raw"]


def sox_make(*effects):
    """Samples that sox makes from nothing (its synth effect); -R: the same noise every time."""
    with tempfile.TemporaryDirectory() as d:
        out = Path(d) / "out.raw"
        run(["sox", "-R", "-n", *RAW, str(out), *effects])
        return read_f32(out)


def sox_through(x, *effects):
    """x through sox's (linear) effects, sent at half of full scale so that sox clips nothing."""
    scale = 0.5 / max(1e-9, max(abs(v) for v in x))
    with tempfile.TemporaryDirectory() as d:
        src, out = Path(d) / "in.raw", Path(d) / "out.raw"
        write_f32(src, [v * scale for v in x])
        run(["sox", "-R", *RAW, str(src), *RAW, str(out), *effects])
        return [v / scale for v in read_f32(out)]


def circular(x, effect):
    """A loop through an effect with memory (filters, reverb): the loop twice through it, the
    second turn kept, so what the first turn rings into the second is at the kept turn's start."""
    return effect(x + x)[len(x):2 * len(x)]


def speak(text, pitch_cents):
    """A cheer in a bright young voice: espeak-ng, raised with sox's pitch (formants too)."""
    with tempfile.TemporaryDirectory() as d:
        said, out = Path(d) / "said.wav", Path(d) / "out.raw"
        run(["espeak-ng", "-v", "en-us+f5", "-p", "70", "-s", "140", "-a", "120", "-w", str(said), text])
        run(["sox", "-R", str(said), *RAW, str(out),
             "pitch", str(pitch_cents), "highpass", "120", "lowpass", "7500",
             # the silence espeak leaves around the words
             "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse",
             "pad", "0", "0.06", "reverb", "18", "50", "35", "100", "0", "0"])
        return read_f32(out)


# ---- the sound effects ------------------------------------------------------------

def tap():
    click = decaying(highpass(noise(0.01, 1), 2000), 0.002)
    body = partials(1150, 0.08, [(1, 1.0, 0.012), (2.7, 0.4, 0.006)], attack=0.0005, release=0.01)
    return mix(0.08, (body, 0, 1.0), (click, 0, 0.4))


def pop():
    burst = decaying(highpass(noise(0.02, 2), 1500), 0.004)
    blip = sweep(950, 260, 0.09, decay=0.03, wave_parts=((1, 1.0), (2, 0.2)))
    return mix(0.16, (burst, 0, 0.8), (blip, 0.002, 1.0))


def bloop():
    rise = sweep(380, 1500, 0.16, decay=0.07, curve=0.7)
    return mix(0.2, (envelope(rise, 0.005, 0.03), 0, 1.0))


def bell(freq, seconds, brightness=1.0, tau=0.5):
    return partials(freq, seconds, [(1, 1.0, tau), (2.0, 0.35 * brightness, tau * 0.5),
                                    (3.0, 0.15 * brightness, tau * 0.3), (4.16, 0.08 * brightness, tau * 0.2)],
                    attack=0.002, release=0.05)


def chime():
    return mix(1.0, (bell(hz("G5"), 0.9, tau=0.35), 0, 0.8), (bell(hz("C6"), 0.88, tau=0.4), 0.12, 1.0))


def sparkle():
    out = buffer(1.1)
    notes = ["C6", "E6", "G6", "C7", "E7", "G7", "C8"]
    for i, name in enumerate(notes):
        add(out, bell(hz(name), 0.7, brightness=0.5, tau=0.25), 0.055 * i, 0.6 + 0.05 * i)
    shimmer = shaped(highpass(noise(1.1, 3), 6000, passes=2), lambda t: math.sin(math.pi * min(1.0, t * 1.3)) ** 2)
    return add(out, shimmer, 0, 0.15)


def brass(freq, seconds, vibrato=0.006):
    n_harm = 8
    parts = [(h, 1.0 / h ** 1.1) for h in range(1, n_harm + 1) if freq * h < 0.45 * RATE]
    tone = sweep(freq, freq, seconds, wave_parts=parts, vibrato=(5.5, vibrato))
    return envelope(lowpass(tone, 3500), 0.02, min(0.15, seconds / 3))


def fanfare():
    out = buffer(1.7)
    for i, name in enumerate(["G4", "C5", "E5"]):
        add(out, brass(hz(name), 0.13), 0.12 * i, 0.5)
    for name in ["C4", "G4", "C5", "E5", "G5"]:
        add(out, decaying(brass(hz(name), 1.3, vibrato=0.01), 0.8), 0.36, 0.3)
    cymbal = decaying(highpass(noise(1.3, 4), 4000, passes=2), 0.4, attack=0.003)
    add(out, cymbal, 0.36, 0.35)
    add(out, bell(hz("C7"), 1.0, tau=0.4), 0.36, 0.25)
    return out


def coin():
    square = [(1, 1.0), (3, 0.3), (5, 0.12)]
    low = sweep(hz("B5"), hz("B5"), 0.08, wave_parts=square)
    high = decaying(sweep(hz("E6"), hz("E6"), 0.38, wave_parts=square), 0.12)
    return mix(0.46, (envelope(low, 0.002, 0.005), 0, 0.8), (envelope(high, 0.002, 0.05), 0.075, 1.0))


def snare_hit(seed, gain):
    rattle = decaying(bandpass(noise(0.12, seed), 3000, 0.9), 0.035)
    skin = partials(190, 0.08, [(1, 1.0, 0.03), (1.6, 0.5, 0.02)], attack=0.0005)
    return mix(0.12, (rattle, 0, gain), (skin, 0, 0.5 * gain))


def drumroll():
    out = buffer(2.4)
    t, step, i = 0.0, 0.065, 0
    while t < 1.6:
        add(out, snare_hit(100 + i, 0.3 + 0.7 * (t / 1.6) ** 1.5), t)
        t += step
        step = max(0.032, step * 0.975)
        i += 1
    crash = decaying(highpass(noise(0.8, 5), 3000), 0.35, attack=0.002)
    kick = sweep(150, 45, 0.3, decay=0.12, curve=0.4)
    add(out, crash, 1.62, 0.9)
    add(out, kick, 1.62, 1.2)
    add(out, bell(hz("C6"), 0.75, tau=0.3), 1.62, 0.4)
    return out


def drop():
    thud = sweep(230, 95, 0.12, decay=0.04, curve=0.6)
    click = decaying(lowpass(noise(0.02, 6), 2500), 0.005)
    return mix(0.16, (envelope(thud, 0.002, 0.03), 0, 1.0), (click, 0, 0.4))


def pick():
    up = sweep(520, 980, 0.1, decay=0.05, wave_parts=((1, 1.0), (2, 0.15)))
    return mix(0.12, (envelope(up, 0.003, 0.03), 0, 1.0))


def hammer():
    """A hammer on a horseshoe: a short thump and a metal ring."""
    ring = partials(1870, 0.35, [(1, 1.0, 0.12), (1.52, 0.6, 0.08), (2.63, 0.4, 0.05), (3.9, 0.2, 0.03)],
                    attack=0.0005, release=0.05)
    thump = sweep(180, 80, 0.08, decay=0.03)
    hit = decaying(bandpass(noise(0.03, 7), 2500, 1.0), 0.006)
    return mix(0.36, (ring, 0, 0.5), (thump, 0, 0.8), (hit, 0, 0.6))


def knock_hit(freq, seed):
    body = partials(freq, 0.12, [(1, 1.0, 0.025), (2.4, 0.5, 0.012), (3.9, 0.25, 0.008)], attack=0.0005)
    hit = decaying(bandpass(noise(0.02, seed), freq * 3, 1.2), 0.004)
    return mix(0.12, (body, 0, 1.0), (hit, 0, 0.5))


def knock():
    return mix(0.2, (knock_hit(520, 8), 0, 1.0))


def fail():
    """A gentle 'wah wah': two soft horn notes sliding down."""
    out = buffer(0.9)
    add(out, envelope(lowpass(sweep(hz("G4"), hz("F#4"), 0.3, wave_parts=[(1, 1.0), (2, 0.4), (3, 0.2)],
                                    vibrato=(6, 0.01)), 1800), 0.02, 0.06), 0, 1.0)
    add(out, envelope(lowpass(sweep(hz("F4"), hz("D4"), 0.55, wave_parts=[(1, 1.0), (2, 0.4), (3, 0.2)],
                                    vibrato=(6, 0.015)), 1500), 0.02, 0.2), 0.32, 1.0)
    return out


def jump():
    boing = sweep(180, 720, 0.38, decay=0.2, wave_parts=((1, 1.0), (2, 0.2)), vibrato=(18, 0.04), curve=0.8)
    return envelope(boing, 0.004, 0.08)


def foam():
    """Shampoo foam: a soft squish with tiny bubbles crackling in it."""
    squish = sox_make("synth", "0.9", "pinknoise", "vol", "0.5", "lowpass", "1800", "highpass", "200")
    squish = shaped(squish, lambda t: math.sin(math.pi * t) ** 1.5 * (0.7 + 0.3 * math.sin(TAU * 3 * t)))
    out = add(buffer(0.9), squish, 0, 0.6)
    rng = random.Random(9)
    for _ in range(70):
        f = rng.uniform(1800, 5200)
        at = rng.uniform(0.02, 0.82)
        add(out, partials(f, 0.012, [(1, 1.0, 0.003)], attack=0.0003, release=0.002), at, rng.uniform(0.2, 0.6))
    return out


def bubble_run():
    out = buffer(0.9)
    rng = random.Random(10)
    for i in range(9):
        f = rng.uniform(350, 700)
        rise = sweep(f, f * rng.uniform(2.2, 3.2), 0.09, decay=0.035, curve=0.7)
        add(out, envelope(rise, 0.003, 0.02), 0.02 + 0.085 * i + rng.uniform(0, 0.03), rng.uniform(0.5, 1.0))
    return out


def noise_loop(seconds, *effects):
    """Noise through sox effects as a seamless loop: the noise repeats with the loop, and the
    filters are run over two turns, the second kept."""
    turn = sox_make("synth", str(seconds), *effects[:1], "vol", "0.5")
    return circular(turn, lambda x: sox_through(x, *effects[1:]))


def droplets(seconds, count, seed, low=1500, high=4500, gain=(0.1, 0.4)):
    """Drops of water falling on something: tiny falling blips, placed around the loop."""
    out = buffer(seconds)
    rng = random.Random(seed)
    for _ in range(count):
        f = rng.uniform(low, high)
        blip = sweep(f, f * 0.7, 0.02, decay=0.006)
        add(out, envelope(blip, 0.0005, 0.004), rng.uniform(0, seconds), rng.uniform(*gain), wrap=True)
    return out


def shower():
    spray = noise_loop(2.0, "pinknoise", "highpass", "500", "lowpass", "7000", "equalizer", "2500", "1.0q", "4")
    rain = droplets(2.0, 160, 11)
    return [s + d for s, d in zip(spray, rain)]


def steam():
    hiss = noise_loop(2.0, "whitenoise", "highpass", "1800", "lowpass", "9000")
    # breathes twice a loop, so it wraps cleanly
    return shaped(hiss, lambda t: 0.8 + 0.2 * math.sin(TAU * 2 * t))


def dryer():
    air = noise_loop(2.0, "pinknoise", "bandpass", "1100", "1.5q", "lowpass", "5000")
    # A motor at 150 Hz and its fan at 300 Hz, whole periods in the loop.
    n = samples(2.0)
    hum = [0.5 * math.sin(TAU * 150 * i / RATE) + 0.25 * math.sin(TAU * 300 * i / RATE)
           + 0.12 * math.sin(TAU * 450 * i / RATE) for i in range(n)]
    whine = [0.05 * math.sin(TAU * 1200 * i / RATE) for i in range(n)]
    return [a + 0.35 * h + w for a, h, w in zip(air, hum, whine)]


def machine():
    """A friendly machine: a whirr and a clunk every half second."""
    whirr = noise_loop(2.0, "brownnoise", "bandpass", "400", "2q", "lowpass", "2000")
    n = samples(2.0)
    hum = [0.3 * math.sin(TAU * 110 * i / RATE) + 0.15 * math.sin(TAU * 220 * i / RATE) for i in range(n)]
    out = [w + h for w, h in zip(whirr, hum)]
    for i in range(4):
        add(out, knock_hit(300, 20 + i), 0.5 * i, 0.8, wrap=True)
        add(out, knock_hit(700, 30 + i), 0.5 * i + 0.12, 0.3, wrap=True)
    return out


def scissors():
    out = buffer(0.4)
    for i, at in enumerate([0.0, 0.17]):
        scrape = shaped(bandpass(noise(0.07, 12 + i), 4500, 2.0), lambda t: t ** 2)
        snap = partials(4300, 0.1, [(1, 1.0, 0.02), (1.41, 0.5, 0.012)], attack=0.0003, release=0.02)
        click = decaying(highpass(noise(0.01, 14 + i), 3000), 0.002)
        add(out, scrape, at, 0.5)
        add(out, snap, at + 0.07, 0.5)
        add(out, click, at + 0.07, 0.8)
    return out


def rub():
    """Scrubbing with a sponge: two soft strokes."""
    scrub = sox_make("synth", "0.55", "pinknoise", "vol", "0.5", "bandpass", "1400", "0.8q", "lowpass", "4000")
    return shaped(scrub, lambda t: math.sin(math.pi * t) * (0.35 + 0.65 * abs(math.sin(TAU * 1.0 * t))))


def brush():
    soft = sox_make("synth", "0.45", "whitenoise", "vol", "0.5", "highpass", "2500", "lowpass", "8000")
    return shaped(soft, lambda t: math.sin(math.pi * t) ** 2)


def comb():
    out = buffer(0.45)
    swish = shaped(bandpass(noise(0.45, 15), 2500, 0.7), lambda t: math.sin(math.pi * t) ** 2)
    add(out, swish, 0, 0.3)
    for i in range(34):
        add(out, knock_hit(2600 + 40 * (i % 5), 40 + i), 0.03 + 0.011 * i, 0.25)
    return out


def swish():
    air = noise(0.4, 16)
    moving = bandpass(air, lambda t: 600 * (8.0 ** math.sin(math.pi * t)), 2.5)
    return shaped(moving, lambda t: math.sin(math.pi * t) ** 2)


def water():
    """A pour with glugs: water from a jug or a bottle."""
    flow = sox_make("synth", "1.2", "pinknoise", "vol", "0.5", "bandpass", "900", "1.2q", "lowpass", "3000")
    flow = shaped(flow, lambda t: min(1.0, t * 8) * min(1.0, (1 - t) * 4))
    out = add(buffer(1.2), flow, 0, 0.5)
    rng = random.Random(17)
    t = 0.05
    while t < 1.0:
        f = rng.uniform(280, 480)
        add(out, envelope(sweep(f, f * 1.8, 0.07, decay=0.03), 0.003, 0.02), t, rng.uniform(0.5, 0.9))
        t += rng.uniform(0.08, 0.14)
    return out


def splash():
    burst = noise(0.8, 18)
    burst = lowpass(burst, lambda t: 8000 * (0.12 ** t), passes=2)
    burst = decaying(burst, 0.18, attack=0.004)
    return [b + d for b, d in zip(burst, droplets(0.8, 30, 19, gain=(0.05, 0.2)))]


def flush():
    out = buffer(1.8)
    rush = noise(1.8, 20)
    rush = lowpass(rush, lambda t: 300 + 2500 * math.sin(math.pi * min(1.0, t * 1.4)), passes=2)
    rush = shaped(rush, lambda t: math.sin(math.pi * t) ** 0.7)
    add(out, rush, 0, 1.0)
    rng = random.Random(21)
    for i in range(7):
        f = rng.uniform(200, 340)
        add(out, envelope(sweep(f, f * 2.0, 0.1, decay=0.04), 0.003, 0.02), 1.0 + 0.1 * i, 0.3)
    return out


def eat():
    """Three munches."""
    out = buffer(0.6)
    for i in range(3):
        crunch = bandpass(noise(0.1, 22 + i), 1800, 0.7)
        rng = random.Random(25 + i)
        crackle = [v * (1.0 if rng.random() < 0.3 else 0.2) for v in crunch]
        add(out, decaying(crackle, 0.04, attack=0.003), 0.19 * i, 1.0)
    return out


def drink():
    """Two gulps."""
    out = buffer(0.65)
    for i in range(2):
        gulp = sweep(170, 340, 0.14, decay=0.06, wave_parts=((1, 1.0), (2, 0.3)), curve=0.6)
        wet = decaying(lowpass(noise(0.08, 26 + i), 1200), 0.02)
        add(out, envelope(gulp, 0.005, 0.03), 0.05 + 0.28 * i, 1.0)
        add(out, wet, 0.05 + 0.28 * i, 0.4)
    return out


def teeth():
    bristles = sox_make("synth", "0.6", "whitenoise", "vol", "0.5", "bandpass", "5000", "1.0q", "highpass", "2000")
    return shaped(bristles, lambda t: math.sin(math.pi * t) * (0.25 + 0.75 * abs(math.sin(TAU * 3 * t))))


def spray():
    """A spray bottle, a loop: psst ... psst."""
    hiss = noise_loop(0.8, "whitenoise", "highpass", "2500", "lowpass", "9000")
    return shaped(hiss, lambda t: max(0.0, math.sin(TAU * 2 * t)) ** 0.6)


def applause():
    """Children clapping: many short claps, rising and dying away."""
    out = buffer(1.8)
    rng = random.Random(60)
    for i in range(220):
        at = rng.uniform(0.0, 1.5)
        level = math.sin(math.pi * min(1.0, at / 1.5)) ** 0.5
        one = decaying(bandpass(noise(0.05, 61 + i), rng.uniform(900, 2200), 1.2), 0.012, attack=0.001)
        add(out, one, at, level * rng.uniform(0.5, 1.0))
    return out


def gallop():
    """Two strides of a trotting pony, a loop: da-da-dum ... da-da-dum."""
    out = buffer(1.2)
    for stride in range(2):
        for j, (at, f, gain) in enumerate([(0.0, 620, 0.8), (0.09, 540, 0.7), (0.2, 470, 1.0)]):
            add(out, knock_hit(f, 50 + 3 * stride + j), 0.6 * stride + at, gain, wrap=True)
    return out


PIANO_NOTES = ["C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "E6"]


def toy_piano(name):
    f = hz(name)
    return partials(f, 0.8, [(1, 1.0, 0.45), (2, 0.5, 0.2), (3, 0.25, 0.12), (4.02, 0.12, 0.08), (6.1, 0.05, 0.04)],
                    attack=0.002, release=0.08)


# ---- the music --------------------------------------------------------------------------

def marimba(freq, seconds):
    return partials(freq, seconds, [(1, 1.0, 0.4), (3.93, 0.25, 0.06), (9.2, 0.08, 0.02)], attack=0.002,
                    release=0.04)


def music_box(freq, seconds):
    return partials(freq, seconds, [(1, 1.0, 0.9), (2, 0.3, 0.45), (3, 0.12, 0.25), (5.4, 0.06, 0.1)],
                    attack=0.002, release=0.08)


def round_bass(freq, seconds):
    return partials(freq, seconds, [(1, 1.0, 0.6), (2, 0.45, 0.3), (3, 0.15, 0.2)], attack=0.006, release=0.04)


def soft_keys(freq, seconds):
    return partials(freq, seconds, [(1, 1.0, 0.35), (2, 0.4, 0.2), (3, 0.1, 0.1)], attack=0.004, release=0.05)


def harp(freq, seconds, seed):
    """A plucked string (Karplus-Strong)."""
    period = max(2, int(round(RATE / freq)))
    rng = random.Random(seed)
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(samples(seconds)):
        v = ring[i % period]
        ring[i % period] = 0.497 * (v + ring[(i + 1) % period])
        out.append(v)
    return envelope(lowpass(out, 4000), 0.001, 0.05)


def kick():
    return envelope(sweep(140, 45, 0.25, decay=0.09, curve=0.4), 0.001, 0.03)


def hat(seed):
    return decaying(highpass(noise(0.05, seed), 6000, passes=2), 0.012)


def clap(seed):
    return mix(0.18, (decaying(bandpass(noise(0.18, seed), 1800, 0.8), 0.05, attack=0.002), 0, 1.0))


def melody_notes(text):
    """'E5:2 G5:1 r:1 ...': note names (or r for a rest) with their length in grid steps."""
    for item in text.split():
        name, steps = item.split(":")
        yield (None if name == "r" else name), int(steps)


def place_melody(out, text, step_seconds, instrument, gain, start=0.0):
    t = start
    for name, steps in melody_notes(text):
        if name:
            length = steps * step_seconds
            add(out, instrument(hz(name), length + 0.25), t, gain, wrap=True)
        t += steps * step_seconds
    return t


CHORDS = {
    "C": ("C3", ["C4", "E4", "G4"]), "G": ("G2", ["B3", "D4", "G4"]), "Am": ("A2", ["A3", "C4", "E4"]),
    "F": ("F2", ["A3", "C4", "F4"]), "Dm": ("D3", ["A3", "D4", "F4"]), "Bb": ("Bb2", ["Bb3", "D4", "F4"]),
    "Gm": ("G2", ["Bb3", "D4", "G4"]), "C7": ("C3", ["Bb3", "E4", "G4"]), "Em": ("E3", ["G3", "B3", "E4"]),
    "D": ("D3", ["A3", "D4", "F#4"]),
}

# The pony tune: C major, 126 beats a minute (10500 samples a beat), 16 bars of 4/4.
PONY_BEAT = 60.0 / 126
PONY_BARS = ["C", "G", "Am", "F", "C", "G", "F G", "C", "F", "C", "Dm", "G", "F", "C", "Dm G", "C"]
PONY_MELODY = """
    G4:1 C5:1 E5:2 G5:2 E5:2    D5:2 G5:2 F5:1 E5:1 D5:2    C5:1 E5:1 A5:2 G5:2 E5:2    F5:2 E5:1 D5:1 C5:4
    G4:1 C5:1 E5:2 G5:2 C6:2    B5:2 A5:1 G5:1 D5:4         A5:2 F5:2 G5:2 B4:2         C5:6 r:2
    A5:2 A5:1 G5:1 F5:2 A5:2    G5:2 E5:2 C5:4              F5:2 F5:1 E5:1 D5:2 F5:2    E5:2 D5:2 B4:2 G4:2
    A5:2 A5:1 G5:1 F5:2 C6:2    G5:2 E5:1 D5:1 C5:2 E5:2    F5:2 A5:2 G5:2 B5:2         C6:4 G5:2 E5:1 D5:1
"""


def four_four(beat_seconds, bars, melody, lead, seed):
    """A bouncy 4/4 tune: lead melody (doubled an octave down, softly), root-and-fifth bass,
    chords and clap on the off beats, kick on the beats, hats on the eighths."""
    out = buffer(4 * len(bars) * beat_seconds)
    eighth = beat_seconds / 2
    place_melody(out, melody, eighth, lead, 0.42)
    place_melody(out, melody, eighth, lambda f, s: soft_keys(f / 2, s), 0.12)
    for bar, chords in enumerate(bars):
        names = chords.split()
        for beat in range(4):
            chord = names[beat * len(names) // 4]
            root, tones = CHORDS[chord]
            at = (4 * bar + beat) * beat_seconds
            bass_note = hz(root) * (1.5 if beat % 2 else 1.0)  # root and fifth
            add(out, round_bass(bass_note, beat_seconds * 0.9), at, 0.45, wrap=True)
            hit = seed + 16 * bar + 4 * beat
            if beat % 2:
                for tone in tones:
                    add(out, soft_keys(hz(tone), beat_seconds * 0.45), at, 0.12, wrap=True)
                add(out, clap(hit), at, 0.18, wrap=True)
            else:
                add(out, kick(), at, 0.55, wrap=True)
            for half in range(2):
                add(out, hat(hit + 1 + half), at + half * eighth, 0.08 if half else 0.05, wrap=True)
    return circular(out, lambda x: sox_through(x, "reverb", "25", "50", "60", "100", "0", "0"))


def pony_music():
    return four_four(PONY_BEAT, PONY_BARS, PONY_MELODY, marimba, 200)


# The dance tune of the playground's music activity: G major, 140 beats a minute (9450 samples a
# beat), 8 bars of 4/4.
DANCE_BEAT = 60.0 / 140
DANCE_BARS = ["G", "Em", "C", "D", "G", "Em", "C D", "G"]
DANCE_MELODY = """
    B4:1 D5:1 G5:2 D5:1 B4:1 D5:2    E5:1 G5:1 B5:2 G5:1 E5:1 G5:2
    E5:2 G5:1 E5:1 C5:2 E5:2         F#5:2 A5:1 F#5:1 D5:2 r:2
    B5:1 A5:1 G5:2 D5:1 E5:1 G5:2    B5:1 A5:1 G5:2 E5:2 G5:2
    E5:2 G5:2 F#5:2 A5:2             G5:4 D5:2 B4:2
"""


def reed(freq, seconds):
    return partials(freq, seconds, [(1, 1.0, 0.3), (3, 0.3, 0.15), (5, 0.12, 0.08), (2, 0.15, 0.2)],
                    attack=0.004, release=0.04)


def dance_music():
    return four_four(DANCE_BEAT, DANCE_BARS, DANCE_MELODY, reed, 700)


# The girl tune: F major, a waltz at 105 beats a minute (12600 samples a beat), 16 bars of 3/4.
GIRL_BEAT = 60.0 / 105
GIRL_BARS = ["F", "C", "Dm", "Bb", "F", "C", "Bb C", "F", "Bb", "F", "Gm", "C", "Bb", "F", "Gm C7", "F"]
GIRL_MELODY = """
    C5:2 F5:2 A5:2   G5:3 E5:1 C5:2   D5:2 F5:2 A5:2   Bb5:3 A5:1 G5:2
    A5:2 C6:2 A5:2   G5:2 E5:2 C5:2   D5:2 F5:1 G5:3   F5:6
    D6:2 C6:2 Bb5:2  A5:3 G5:1 F5:2   G5:2 Bb5:2 D6:2  C6:3 Bb5:1 G5:2
    F5:2 Bb5:2 D6:2  C6:2 A5:2 F5:2   G5:2 Bb5:2 E5:2  F5:4 C5:2
"""


def girl_music():
    beats = 3 * len(GIRL_BARS)
    out = buffer(beats * GIRL_BEAT)
    eighth = GIRL_BEAT / 2
    place_melody(out, GIRL_MELODY, eighth, music_box, 0.4)
    for bar, chords in enumerate(GIRL_BARS):
        names = chords.split()
        for beat in range(3):
            chord = names[-1] if beat == 2 else names[0]  # a second chord takes the bar's last beat
            root, tones = CHORDS[chord]
            at = (3 * bar + beat) * GIRL_BEAT
            if beat == 0:
                add(out, round_bass(hz(root), GIRL_BEAT * 2.8), at, 0.45, wrap=True)
            else:
                for k, tone in enumerate(tones):
                    add(out, harp(hz(tone), GIRL_BEAT * 0.9, 400 + 9 * bar + 3 * beat + k), at + 0.012 * k, 0.16,
                        wrap=True)
                add(out, hat(500 + 3 * bar + beat), at, 0.05, wrap=True)
        if bar % 4 == 0:
            add(out, bell(hz("F7"), 1.0, brightness=0.4, tau=0.4), 3 * bar * GIRL_BEAT, 0.08, wrap=True)
    return circular(out, lambda x: sox_through(x, "reverb", "40", "50", "80", "100", "0", "0"))


# ---- the files, their names in the catalog ---------------------------------------------

# file stem: (what makes it, loops). Every file is named by the catalog entry of CANONICAL below.
SOUND_FILES = {
    "tap": (tap, False),
    "pop": (pop, False),
    "bloop": (bloop, False),
    "chime": (chime, False),
    "sparkle": (sparkle, False),
    "fanfare": (fanfare, False),
    "coin": (coin, False),
    "drumroll": (drumroll, False),
    "drop": (drop, False),
    "pick": (pick, False),
    "hammer": (hammer, False),
    "knock": (knock, False),
    "fail": (fail, False),
    "jump": (jump, False),
    "foam": (foam, False),
    "bubbles": (bubble_run, False),
    "shower": (shower, True),
    "steam": (steam, True),
    "dryer": (dryer, True),
    "machine": (machine, True),
    "scissors": (scissors, False),
    "rub": (rub, False),
    "brush": (brush, False),
    "comb": (comb, False),
    "swish": (swish, False),
    "water": (water, False),
    "splash": (splash, False),
    "flush": (flush, False),
    "eat": (eat, False),
    "drink": (drink, False),
    "teeth": (teeth, False),
    "gallop": (gallop, True),
    "spray": (spray, True),
    "applause": (applause, False),
    "music_pony": (pony_music, True),
    "music_girl": (girl_music, True),
    "music_dance": (dance_music, True),
    "voice_yay": (lambda: speak("Yay!", 450), False),
    "voice_wow": (lambda: speak("Wow!", 450), False),
    "voice_well_done": (lambda: speak("Well done!", 420), False),
    "voice_so_pretty": (lambda: speak("So pretty!", 420), False),
    "voice_great": (lambda: speak("Great!", 450), False),
}
for i, note in enumerate(PIANO_NOTES):
    SOUND_FILES[f"piano_{i}"] = ((lambda n=note: toy_piano(n)), False)

# The catalog name of each file, for every scene to use.
CANONICAL = {
    "Tap": "tap", "Pop": "pop", "Bloop": "bloop", "Chime": "chime", "Sparkle": "sparkle", "Fanfare": "fanfare",
    "Coin": "coin", "DrumRoll": "drumroll", "Drop": "drop", "Pick": "pick", "Hammer": "hammer", "Knock": "knock",
    "Fail": "fail", "Jump": "jump", "Foam": "foam", "Bubbles": "bubbles", "Shower": "shower", "Steam": "steam",
    "Dryer": "dryer", "Machine": "machine", "Scissors": "scissors", "Rub": "rub", "Brush": "brush",
    "Comb": "comb", "Swish": "swish", "Water": "water", "Splash": "splash", "Flush": "flush", "Eat": "eat",
    "Drink": "drink", "Teeth": "teeth", "Gallop": "gallop", "Spray": "spray", "Applause": "applause",
    "PonyMusic": "music_pony", "GirlMusic": "music_girl", "DanceMusic": "music_dance",
    "VoiceYay": "voice_yay", "VoiceWow": "voice_wow", "VoiceWellDone": "voice_well_done",
    "VoiceSoPretty": "voice_so_pretty", "VoiceGreat": "voice_great",
}
for i in range(len(PIANO_NOTES)):
    CANONICAL[f"Piano{i}"] = f"piano_{i}"

# The names the scenes written before these files use, each on the file it sounds best as.
ALIASES = {
    # menus and the shared media
    "Click": "tap", "MenuTap": "tap", "BalloonPop": "pop", "PonyChosen": "sparkle",
    # the pony salon
    "SalonDrop": "drop", "SalonCompletion": "fanfare", "SalonShampoo": "foam", "SalonRub": "rub",
    "SalonShower": "shower", "SalonSteamer": "steam", "SalonDryer": "dryer", "SalonScissors": "scissors",
    "SalonLiquid": "water", "SalonVoiceYay": "voice_yay", "SalonVoiceWow": "voice_wow",
    "SalonVoiceGood": "voice_well_done", "CarePick": "pick", "HoofBang": "hammer",
    "StyleGuggle": "bloop", "StyleComb": "comb", "StylePick": "pick",
    # dress-up and make-up
    "MakeUpComb": "swish", "MakeUpGuggle": "bloop", "MakeUpCompletion": "fanfare", "MakeUpDrop": "drop",
    "MakeUpRub": "brush", "MakeUpVoice1": "voice_so_pretty", "MakeUpVoice2": "voice_wow",
    # the girl menus
    "GirlHomeMusic": "music_girl", "GirlChooserMusic": "music_girl",
    # the girl hair salon (the loops are played looping)
    "GirlSalonClick": "tap", "GirlSalonPick": "pick", "GirlSalonPlace": "drop", "GirlSalonComplete": "fanfare",
    "GirlSalonShowerLoop": "shower", "GirlSalonRubLoop": "rub", "GirlSalonDryerLoop": "dryer",
    "GirlSalonSteamerLoop": "steam", "GirlSalonScissorsLoop": "scissors", "GirlSalonSprayLoop": "spray",
    "GirlSalonCombLoop": "comb", "GirlSalonCongratz": "applause", "GirlSalonMusic": "music_girl",
}


# ---- levels and files -------------------------------------------------------------------

def weighted(x):
    return highpass(x, WEIGHT_CUTOFF, passes=2)


def loudness(x):
    """Gated RMS: the mean power of the 50 ms windows within 20 dB of the loudest one."""
    y = weighted(x)
    w = max(1, samples(LOUDNESS_WINDOW))
    powers = []
    for start in range(0, max(1, len(y) - w + 1), w // 2):
        seg = y[start:start + w]
        powers.append(sum(v * v for v in seg) / len(seg))
    top = max(powers)
    gated = [p for p in powers if p >= top * LOUDNESS_GATE]
    return math.sqrt(sum(gated) / len(gated))


def levelled(x):
    gain = TARGET_LOUDNESS / loudness(x)
    peak = max(abs(v) for v in x)
    gain = min(gain, PEAK_CEILING / peak)
    return [v * gain for v in x], gain * peak


def write_wav(path, x):
    ints = array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in x))
    if sys.byteorder == "big":
        ints.byteswap()
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(ints.tobytes())


def make(stem):
    make_samples, loops = SOUND_FILES[stem]
    x = make_samples()
    if not loops:
        envelope(x, EDGE_FADE / 4, EDGE_FADE)
    x, peak = levelled(x)
    path = SOUNDS / f"{stem}.wav"
    write_wav(path, x)
    print(f"{path.relative_to(DATA)}: {len(x) / RATE:.3f} s, peak {peak:.2f}, loudness {loudness(x):.3f}"
          f"{', loops' if loops else ''}")


def frames_of(stem):
    with wave.open(str(SOUNDS / f"{stem}.wav"), "rb") as f:
        return f.getnframes()


def write_catalog():
    lines = ["// Written by data/gen/sounds.py from the files of data/sounds/; change the generator and run it again.",
             "// The shared names first, then the names the earlier scenes gave their sounds.",
             "{", '  "sounds": {']
    entries = sorted(CANONICAL.items()) + sorted(ALIASES.items())
    for i, (name, stem) in enumerate(entries):
        entry = {"file": f"sounds/{stem}.wav", "length": round(frames_of(stem) / RATE, 6)}
        comma = "," if i + 1 < len(entries) else ""
        lines.append(f"    {json.dumps(name)}: {json.dumps(entry)}{comma}")
    lines += ["  }", "}", ""]
    CATALOG.write_text("\n".join(lines))
    total = sum((SOUNDS / f"{stem}.wav").stat().st_size for stem in SOUND_FILES)
    print(f"{CATALOG.relative_to(DATA)}: {len(entries)} names; data/sounds: {len(SOUND_FILES)} files, "
          f"{total / 1e6:.2f} MB")


def main(args):
    named = set(CANONICAL.values()) | set(ALIASES.values())
    unnamed = sorted(set(SOUND_FILES) - named)
    unknown = sorted(named - set(SOUND_FILES))
    if unnamed or unknown:
        sys.exit(f"sounds.py: files without a catalog name {unnamed}, names without a file {unknown}")
    if args != ["--catalog"]:
        stems = args or list(SOUND_FILES)
        for stem in stems:
            if stem not in SOUND_FILES:
                sys.exit(f"sounds.py: no sound {stem!r}; the sounds are {', '.join(SOUND_FILES)}")
        SOUNDS.mkdir(exist_ok=True)
        for stem in stems:
            make(stem)
    write_catalog()


if __name__ == "__main__":
    main(sys.argv[1:])
