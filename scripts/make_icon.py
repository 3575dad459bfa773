#!/usr/bin/env python3
"""Draws the program icon, a small record grid with a yellow title row on the window's green,
and writes it as a 64 x 64 RGBA PNG. Usage: make_icon.py [output file]
"""
import os
import struct
import sys
import zlib

SIZE = 64
WINDOW = (219, 226, 166, 255)
FRAME = (40, 40, 30, 255)
TITLE = (255, 255, 144, 255)
CELL = (255, 255, 255, 255)
LINE = (101, 94, 24, 255)
CLEAR = (0, 0, 0, 0)


def pixel(x, y):
    if x < 2 or y < 2 or x >= SIZE - 2 or y >= SIZE - 2:
        return CLEAR
    if x < 4 or y < 4 or x >= SIZE - 4 or y >= SIZE - 4:
        return FRAME
    if x < 7 or y < 7 or x >= SIZE - 7 or y >= SIZE - 7:
        return WINDOW
    gx, gy = x - 7, y - 7          # the grid: 50 x 50, three columns and four rows
    if gx % 17 in (0, 16) and gx < 50 or gy % 12 in (0, 11) and gy < 50:
        return LINE
    return TITLE if gy < 12 else CELL


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "icon.png")
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open(out, "wb") as f:
        f.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
