#!/usr/bin/env python3
"""Writes the three confirmation sounds of the window as PCM WAV files.

Each file has exactly the channel count, sample width, rate and data size the sound list
expects; the tones are short synthesised chimes with soft attacks and decays.
Usage: make_sounds.py [output folder]  (default: resources/ beside this script's folder)
"""
import math
import os
import struct
import sys
import wave


def envelope(t, length, attack=0.01, decay=4.0):
    """Soft start, exponential fall, and a short fade so the sound ends at silence."""
    a = min(1.0, t / attack) if attack > 0 else 1.0
    fade = min(1.0, (length - t) / 0.02)
    return a * math.exp(-decay * t) * max(0.0, fade)


def partials(t, freq, weights=(1.0, 0.35, 0.12)):
    return sum(w * math.sin(2 * math.pi * freq * (k + 1) * t) for k, w in enumerate(weights)) / sum(weights)


def pick_sound(rate, frames):
    """Two rising notes (A5 then E6), the second a little to the right."""
    length = frames / rate
    out = []
    for n in range(frames):
        t = n / rate
        first = partials(t, 880.0) * envelope(t, length, decay=9.0)
        t2 = t - 0.06
        second = partials(t2, 1318.5) * envelope(t2, length - 0.06, decay=8.0) if t2 > 0 else 0.0
        left = 0.55 * first + 0.35 * second
        right = 0.40 * first + 0.50 * second
        out.append((left, right))
    return out


def button_sound(rate, frames):
    """A soft wooden pop: a falling pitch under a quick decay."""
    length = frames / rate
    out = []
    phase = 0.0
    for n in range(frames):
        t = n / rate
        freq = 520.0 + 260.0 * math.exp(-30.0 * t)
        phase += 2 * math.pi * freq / rate
        s = (math.sin(phase) + 0.25 * math.sin(2 * phase)) / 1.25
        out.append(0.8 * s * envelope(t, length, attack=0.004, decay=9.0))
    return out


def alert_sound(rate, frames):
    """Two falling notes (D5, A4) with a gentle vibrato."""
    length = frames / rate
    out = []
    for n in range(frames):
        t = n / rate
        vib = 1.0 + 0.004 * math.sin(2 * math.pi * 6.0 * t)
        if t < 0.45:
            s = partials(t * vib, 587.3) * envelope(t, 0.45, decay=3.0)
        else:
            t2 = t - 0.45
            s = partials(t2 * vib, 440.0) * envelope(t2, length - 0.45, decay=2.2)
        out.append(0.8 * s)
    return out


def write(path, channels, width, rate, data_bytes, samples):
    frames = data_bytes // (channels * width)
    assert frames * channels * width == data_bytes
    assert len(samples) == frames
    body = bytearray()
    for frame in samples:
        values = frame if channels > 1 else (frame,)
        for v in values:
            v = max(-1.0, min(1.0, v))
            if width == 1:
                body.append(int(round(128 + 127 * v)))  # 8-bit PCM is unsigned
            else:
                body += struct.pack('<h', int(round(32767 * v)))
    assert len(body) == data_bytes
    with wave.open(path, 'wb') as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(bytes(body))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'resources')
    os.makedirs(out, exist_ok=True)
    # name, channels, bytes per sample, rate, data bytes, generator
    table = [
        ('picksound.wav', 2, 2, 22050, 24000, pick_sound),
        ('buttonsound.wav', 1, 1, 11025, 5480, button_sound),
        ('alertsound.wav', 1, 1, 22050, 27558, alert_sound),
    ]
    for name, channels, width, rate, size, gen in table:
        frames = size // (channels * width)
        write(os.path.join(out, name), channels, width, rate, size, gen(rate, frames))


if __name__ == '__main__':
    main()
