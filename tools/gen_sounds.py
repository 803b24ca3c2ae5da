#!/usr/bin/env python3
"""Writes the game's sound clips and its music loop.

Every named sound of the sound service gets one short clip, made here from
tones, chirps and soft noise bursts under envelopes: bright and gentle, as
fits a game for children. The music is a loop of 16 s (eight bars at 120
beats a minute) with a mallet melody, a plucked bass and a light shaker.
The files are 16-bit mono WAV at 22050 Hz in content/resources/Sounds/.

    python3 tools/gen_sounds.py          rewrite the files
    python3 tools/gen_sounds.py --check  exit 1 when a committed file is stale

Standard library only; the output is byte-for-byte deterministic.
"""

import argparse
import io
import math
import struct
import sys
import wave
from pathlib import Path

OUT_DIR = Path(__file__).resolve().parent.parent / "content/resources/Sounds"
RATE = 22050
TAU = 2 * math.pi

# ---- building blocks -------------------------------------------------------


def note(name):
    """Frequency of a note name such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def perc(attack, decay):
    """Quick rise, then an exponential fall with time constant `decay`."""

    def env(t):
        if t < attack:
            return t / attack
        return math.exp(-(t - attack) / decay)

    return env


def swell(duration, attack=0.02, release=0.08):
    """Rise, hold, fall: for sweeps that should sound to their end."""

    def env(t):
        if t < attack:
            return t / attack
        if t > duration - release:
            return max(0.0, (duration - t) / release)
        return 1.0

    return env


def steady(freq):
    return lambda t: freq


def glide(f0, f1, duration):
    """An exponential sweep from f0 to f1 over `duration`, then f1."""
    return lambda t: f0 * (f1 / f0) ** min(1.0, t / duration)


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))
MALLET = ((1, 1.0), (2, 0.18), (4, 0.05))
SOFT = ((1, 1.0), (2, 0.1))
PURE = ((1, 1.0),)


def band(freq):
    """Fades partials out towards half the sample rate, so nothing folds back."""
    return min(1.0, max(0.0, (9000.0 - freq) / 3000.0))


def synth(duration, freq, env, partials=PURE, vibrato=(0.0, 0.0)):
    """A tone whose pitch follows freq(t) and loudness env(t)."""
    rate, depth = vibrato
    out = []
    phase = 0.0
    for i in range(int(duration * RATE)):
        t = i / RATE
        f = freq(t) * (1 + depth * math.sin(TAU * rate * t))
        phase += TAU * f / RATE
        value = sum(a * band(k * f) * math.sin(k * phase) for k, a in partials)
        out.append(value * env(t))
    return fade_tail(out)


class Noise:
    """White noise from a fixed linear congruential generator (same every run)."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def noise(duration, env, seed, smooth=0.5):
    """A noise burst; `smooth` near 1 makes it darker (a one-pole low-pass)."""
    source = Noise(seed)
    out = []
    last = 0.0
    for i in range(int(duration * RATE)):
        last = smooth * last + (1 - smooth) * source.next()
        out.append(last * env(i / RATE))
    return fade_tail(out)


def fade_tail(samples, seconds=0.005):
    """Ramps the last few milliseconds down, so a cut-off tone ends without a tick."""
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[-1 - i] *= i / n
    return samples


def mix(parts, length=None):
    """Sums (offset seconds, gain, samples) parts into one buffer."""
    end = max(int(off * RATE) + len(s) for off, _, s in parts)
    out = [0.0] * (length if length is not None else end)
    for off, gain, samples in parts:
        start = int(off * RATE)
        for i, v in enumerate(samples):
            j = start + i
            if j < len(out):
                out[j] += gain * v
    return out


def finish(samples, peak):
    """Soft-limits, scales to `peak` and fades the first and last 3 ms."""
    shaped = [math.tanh(1.2 * v) for v in samples]
    top = max(abs(v) for v in shaped) or 1.0
    scaled = [v * peak / top for v in shaped]
    edge = min(len(scaled) // 2, int(0.003 * RATE))
    for i in range(edge):
        g = i / edge
        scaled[i] *= g
        scaled[-1 - i] *= g
    return scaled


def arpeggio(names, spacing, length, partials=BELL, decay=0.12):
    return mix(
        [(i * spacing, 1.0, synth(length, steady(note(n)), perc(0.004, decay), partials))
         for i, n in enumerate(names)])


# ---- the named sounds ------------------------------------------------------


def click():
    return synth(0.07, glide(1300, 800, 0.05), perc(0.002, 0.015), SOFT)


def merge():
    chirp = synth(0.18, glide(note("C6"), note("G6"), 0.15), perc(0.005, 0.06), BELL)
    sparkle = synth(0.3, steady(note("C7")), perc(0.003, 0.08), BELL)
    return mix([(0, 1.0, chirp), (0.12, 0.5, sparkle)])


def experience_bar():
    return synth(0.6, glide(400, 1200, 0.6), swell(0.6), SOFT, vibrato=(14, 0.02))


def close_panel():
    return synth(0.18, glide(900, 500, 0.16), perc(0.004, 0.06), SOFT)


def tab():
    return synth(0.08, steady(1500), perc(0.002, 0.018), MALLET)


def experience_point():
    return synth(0.25, steady(note("G6")), perc(0.003, 0.07), BELL)


def cashier():
    rattle = noise(0.08, perc(0.002, 0.02), seed=11, smooth=0.2)
    bells = arpeggio(["E6", "B6"], 0.07, 0.4, BELL, 0.12)
    return mix([(0, 0.4, rattle), (0.03, 1.0, bells)])


def fill_bar():
    return arpeggio(["C5", "E5", "G5", "C6"], 0.06, 0.2, MALLET, 0.06)


def buy_cat():
    return arpeggio(["C5", "E5", "G5", "C6", "E6"], 0.08, 0.3, BELL, 0.1)


def click_dressup():
    # A little rising-and-falling chirp, close to a kitten's mew.
    def pitch(t):
        return 700 + 350 * math.sin(math.pi * min(1.0, t / 0.22))

    return synth(0.26, pitch, swell(0.26, 0.02, 0.1), SOFT, vibrato=(9, 0.015))


def reward_available():
    return arpeggio(["E6", "G6", "E6", "B6"], 0.1, 0.3, BELL, 0.09)


def coins_away():
    return arpeggio(["C7", "A6", "F6", "D6"], 0.06, 0.25, BELL, 0.07)


def coins():
    return arpeggio(["B5", "E6"], 0.08, 0.35, BELL, 0.1)


def diamond():
    shimmer = synth(0.6, steady(note("E7")), perc(0.003, 0.18), BELL, vibrato=(7, 0.004))
    lower = synth(0.6, steady(note("B6")), perc(0.003, 0.15), BELL)
    return mix([(0, 1.0, shimmer), (0.05, 0.6, lower)])


def stamp():
    thump = synth(0.25, glide(160, 70, 0.12), perc(0.002, 0.06), SOFT)
    pad = noise(0.06, perc(0.001, 0.015), seed=23, smooth=0.7)
    return mix([(0, 1.0, thump), (0, 0.5, pad)])


def bubble_wrong():
    # A soft, friendly "uh-oh": two low mallet notes going down.
    return arpeggio(["E4", "C4"], 0.14, 0.25, MALLET, 0.08)


def bin_drop():
    whoosh = noise(0.35, swell(0.35, 0.05, 0.15), seed=37, smooth=0.85)
    fall = synth(0.35, glide(500, 150, 0.35), perc(0.01, 0.12), SOFT)
    return mix([(0, 1.0, whoosh), (0.02, 0.6, fall)])


def bubble_right():
    return synth(0.16, glide(300, 1300, 0.08), perc(0.003, 0.05), PURE)


def surprise():
    fanfare = arpeggio(["C5", "E5", "G5", "C6"], 0.09, 0.5, BELL, 0.2)
    sparkle = arpeggio(["E6", "G6", "C7"], 0.05, 0.2, BELL, 0.05)
    return mix([(0, 1.0, fanfare), (0.36, 0.4, sparkle)])


def open_panel():
    return synth(0.2, glide(500, 900, 0.17), perc(0.004, 0.07), SOFT)


def close():
    return synth(0.2, glide(800, 450, 0.17), perc(0.004, 0.07), MALLET)


def dialogue():
    return synth(0.07, steady(880), perc(0.003, 0.02), SOFT)


def level_up():
    run = arpeggio(["C5", "E5", "G5", "C6", "E6"], 0.1, 0.4, BELL, 0.12)
    chord = mix([(0, 0.5, synth(0.7, steady(note(n)), perc(0.01, 0.3), BELL))
                 for n in ("C6", "E6", "G6")])
    return mix([(0, 1.0, run), (0.5, 1.0, chord)])


def touch():
    return synth(0.12, glide(600, 1100, 0.05), perc(0.002, 0.035), PURE)


# ---- the music loop --------------------------------------------------------

BEAT = 0.5  # 120 beats a minute
BARS = 8
CHORDS = ["C", "A", "F", "G"] * 2
BASS_ROOTS = {"C": "C3", "A": "A2", "F": "F2", "G": "G2"}
# One bar per line: (beat in the bar, note, beats long); pentatonic, easy to hum.
MELODY = [
    [(0, "E5", 1), (1, "G5", 1), (2, "A5", 1), (3, "G5", 1)],
    [(0, "E5", 1.5), (1.5, "D5", 0.5), (2, "C5", 2)],
    [(0, "A4", 1), (1, "C5", 1), (2, "D5", 1), (3, "E5", 1)],
    [(0, "D5", 2), (2, "G4", 1), (3, "B4", 1)],
    [(0, "E5", 1), (1, "G5", 1), (2, "C6", 1), (3, "A5", 1)],
    [(0, "G5", 1.5), (1.5, "E5", 0.5), (2, "C5", 2)],
    [(0, "A4", 1), (1, "C5", 1), (2, "E5", 1), (3, "D5", 1)],
    [(0, "C5", 3)],
]


def music_loop():
    length = int(BARS * 4 * BEAT * RATE)
    parts = []
    for bar in range(BARS):
        start = bar * 4 * BEAT
        for beat, name, beats in MELODY[bar]:
            dur = beats * BEAT
            tone = synth(dur + 0.25, steady(note(name)), perc(0.006, 0.18 + 0.12 * beats), MALLET)
            parts.append((start + beat * BEAT, 0.55, tone))
        root = note(BASS_ROOTS[CHORDS[bar]])
        for beat in range(4):
            f = root * (2 if beat % 2 else 1)  # root, octave, root, octave
            pluck = synth(0.45, steady(f), perc(0.005, 0.16), SOFT)
            parts.append((start + beat * BEAT, 0.5, pluck))
        for beat in range(4):
            shaker = noise(0.06, perc(0.002, 0.015), seed=101 + bar * 4 + beat, smooth=0.1)
            parts.append((start + (beat + 0.5) * BEAT, 0.12, shaker))
    return mix(parts, length)


# ---- writing ---------------------------------------------------------------

CLIPS = {
    "click": (click, 0.7),
    "merge": (merge, 0.7),
    "experience_bar": (experience_bar, 0.5),
    "close_panel": (close_panel, 0.6),
    "tab": (tab, 0.6),
    "experience_point": (experience_point, 0.6),
    "cashier": (cashier, 0.7),
    "fill_bar": (fill_bar, 0.6),
    "buy_cat": (buy_cat, 0.7),
    "click_dressup": (click_dressup, 0.6),
    "reward_available": (reward_available, 0.6),
    "coins_away": (coins_away, 0.6),
    "coins": (coins, 0.7),
    "diamond": (diamond, 0.6),
    "stamp": (stamp, 0.7),
    "bubble_wrong": (bubble_wrong, 0.6),
    "bin": (bin_drop, 0.6),
    "bubble_right": (bubble_right, 0.7),
    "surprise": (surprise, 0.7),
    "open_panel": (open_panel, 0.6),
    "close": (close, 0.6),
    "dialogue": (dialogue, 0.4),
    "level_up": (level_up, 0.75),
    "touch": (touch, 0.5),
    "music_loop": (music_loop, 0.55),
}


def wav_bytes(samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767))))
                      for v in samples)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    return buffer.getvalue()


def render(name):
    make, peak = CLIPS[name]
    samples = make()
    if name == "music_loop":
        # The loop's ends meet: no edge fades, only the level.
        top = max(abs(v) for v in samples) or 1.0
        return wav_bytes([math.tanh(v / top) / math.tanh(1.0) * peak for v in samples])
    return wav_bytes(finish(samples, peak))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when a committed file differs from what would be written")
    args = parser.parse_args()
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    stale = []
    for name in CLIPS:
        data = render(name)
        path = OUT_DIR / (name + ".wav")
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path.name)
        else:
            path.write_bytes(data)
    if stale:
        print("stale sounds: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
