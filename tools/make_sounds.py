#!/usr/bin/env python3
"""Synthesises the game's six sounds into assets/sounds. All are soft mallet tones from one pentatonic scale."""

import math
import struct
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.7
OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# Overtones as (multiple of the pitch, loudness, how much faster than the base tone it dies away).
WOOD = [(1, 1, 1), (2.76, 0.25, 2.5), (5.4, 0.06, 4)]
BELL = [(1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.4), (4.2, 0.04, 4)]

G4, C5, D5, E5, G5, A5, C6, E6 = 392.0, 523.25, 587.33, 659.26, 783.99, 880.0, 1046.5, 1318.5


def strike(pitch, decay, timbre, loudness=1.0):
    """One note. It starts over two milliseconds, which keeps it from clicking, and rings until inaudible."""
    for i in range(int(RATE * decay * 7)):
        t = i / RATE
        tone = sum(
            gain * math.exp(-t * speed / decay) * math.sin(math.tau * pitch * multiple * t)
            for multiple, gain, speed in timbre
        )
        yield loudness * min(1, t / 0.002) * tone


def mix(notes):
    """Lays (start in seconds, note) pairs over each other."""
    samples = []
    for start, note in notes:
        for i, value in enumerate(note, int(start * RATE)):
            samples.extend([0.0] * (i + 1 - len(samples)))
            samples[i] += value
    return samples


def wheel_ticks(duration=7.2, pegs=64):
    """The pegs of a wheel that slows down evenly."""
    for peg in range(pegs):
        start = duration * (1 - math.sqrt(1 - peg / pegs))
        yield start, strike(A5 if peg % 2 else G5, 0.012, WOOD)


SOUNDS = {
    "click": [(0, strike(D5, 0.014, WOOD))],
    "switch": [(0, strike(C5, 0.012, WOOD, 0.8)), (0.055, strike(G5, 0.016, WOOD))],
    "key": [(0, strike(G4, 0.024, WOOD))],
    "alert": [(0, strike(G5, 0.07, BELL, 0.8)), (0.1, strike(C6, 0.11, BELL))],
    "win": [(0.085 * i, strike(pitch, 0.12, BELL, 0.7)) for i, pitch in enumerate([C5, E5, G5])]
    + [(0.28, strike(pitch, 0.2, BELL, loudness)) for pitch, loudness in [(C6, 0.9), (E6, 0.35), (C5, 0.4)]],
    "roulette": wheel_ticks(),
}


def write(name, samples):
    gain = PEAK * 32767 / max(map(abs, samples))
    with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * gain) for value in samples)))


if __name__ == "__main__":
    for name, notes in SOUNDS.items():
        write(name, mix(notes))
