#!/usr/bin/env python3
"""Draws the window's picture (an abstract night-sky design: a deep gradient crossed by soft
aurora ribbons and a few glows) and writes it as a baseline JFIF JPEG of 936 x 601 pixels at
96 dpi, choosing the JPEG quality whose file size comes closest to TARGET_BYTES.
Needs ImageMagick's `convert`. Usage: make_picture.py [output file]
"""
import math
import os
import random
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 936, 601
TARGET_BYTES = 22479


def lerp(a, b, t):
    return a + (b - a) * t


def pixel_rows():
    rnd = random.Random(1346811)
    glows = [(rnd.uniform(0, WIDTH), rnd.uniform(0, HEIGHT), rnd.uniform(40, 130),
              rnd.choice([(255, 190, 90), (120, 220, 255), (255, 120, 200)])) for _ in range(7)]
    top, bottom = (18, 22, 70), (10, 70, 90)
    for y in range(HEIGHT):
        row = bytearray()
        v = y / (HEIGHT - 1)
        for x in range(WIDTH):
            u = x / (WIDTH - 1)
            t = 0.6 * v + 0.4 * u
            r, g, b = (lerp(top[k], bottom[k], t) for k in range(3))
            # Two aurora ribbons: bright where y is near a slow sine of x.
            for phase, amp, centre, col in ((0.0, 70, 0.35, (60, 200, 140)), (2.1, 55, 0.62, (150, 90, 210))):
                cy = HEIGHT * centre + amp * math.sin(2 * math.pi * u * 1.3 + phase) \
                    + 18 * math.sin(2 * math.pi * u * 4.7 + 2 * phase)
                d = (y - cy) / 38.0
                k = math.exp(-d * d) * (0.55 + 0.45 * math.sin(2 * math.pi * u * 2.0 + phase))
                r, g, b = r + col[0] * k, g + col[1] * k, b + col[2] * k
            for gx, gy, rad, col in glows:
                dx, dy = (x - gx) / rad, (y - gy) / rad
                k = 0.45 * math.exp(-(dx * dx + dy * dy))
                r, g, b = r + col[0] * k, g + col[1] * k, b + col[2] * k
            grain = rnd.uniform(-3.0, 3.0)
            row += bytes(max(0, min(255, int(c + grain))) for c in (r, g, b))
        yield bytes(row)


def encode(ppm, quality, out):
    subprocess.run(["convert", ppm, "-strip", "-interlace", "none", "-sampling-factor", "2x2,1x1,1x1",
                    "-units", "PixelsPerInch", "-density", "96", "-quality", str(quality), "jpeg:" + out],
                   check=True)
    return os.path.getsize(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "picture.jpg")
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "picture.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT))
            for row in pixel_rows():
                f.write(row)
        best = None
        for q in range(5, 100):
            trial = os.path.join(tmp, "q%d.jpg" % q)
            size = encode(ppm, q, trial)
            if best is None or abs(size - TARGET_BYTES) < abs(best[1] - TARGET_BYTES):
                best = (trial, size, q)
            if size > TARGET_BYTES:
                break
        with open(best[0], "rb") as src, open(out, "wb") as dst:
            dst.write(src.read())
        print("%s: quality %d, %d bytes" % (out, best[2], best[1]))


if __name__ == "__main__":
    main()
