#!/usr/bin/env python3
"""Writes the six pattern pictures of the properties and information pages.

Each is a 5 x 5 grid of black one-pixel lines on grey with white cells and
green "+" or "X" marks, stored as an 8-bit palettized BMP. Run it from any
folder; the files land beside this script.
"""

import os
import struct

GREY, BLACK, WHITE, GREEN = 7, 0, 15, 2

# The sixteen basic colours first, so that the indexes above mean what the
# drawing code's colour numbers mean; the rest of the 256 entries are black.
BASIC = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
PALETTE = BASIC + [(0, 0, 0)] * (256 - len(BASIC))

LINES = [2, 26, 50, 74, 98, 122]      # vertical grid lines (x)
ROWS = [2, 20, 38, 56, 74, 92]        # horizontal grid lines (y)
CELL_W, CELL_H = 23, 17

# Offsets from a cell's top-left white pixel.
PLUS = [(11, y) for y in range(2, 15)] + [(x, 8) for x in range(3, 20)]
CROSS = [
    (3, 3), (19, 3), (4, 4), (5, 4), (17, 4), (18, 4), (6, 5), (7, 5), (15, 5), (16, 5),
    (8, 6), (14, 6), (9, 7), (10, 7), (12, 7), (13, 7), (11, 8), (9, 9), (10, 9), (12, 9),
    (13, 9), (7, 10), (8, 10), (14, 10), (15, 10), (6, 11), (16, 11), (4, 12), (5, 12),
    (17, 12), (18, 12),
]

# name: (width, height, "+" cells, "X" cells, grey lowest row in the bottom cells)
PICTURES = {
    "picture1": (136, 105, [], [(1, 1), (2, 2), (3, 3), (4, 4), (5, 5)], False),
    "picture2": (135, 104, [], [(1, 4), (2, 5), (3, 1), (4, 2), (5, 3)], True),
    "picture3": (136, 105, [(1, 1), (1, 3), (2, 2), (3, 1), (3, 3)],
                 [(2, 3), (2, 5), (3, 4), (4, 3), (4, 5)], False),
    "picture4": (136, 105, [], [(1, 3), (3, 1), (3, 3), (3, 5), (5, 3)], False),
    "picture5": (136, 105, [], [(1, 1), (1, 5), (3, 3), (5, 1), (5, 5)], False),
    "picture6": (136, 105, [(1, 2), (2, 1), (2, 2), (2, 3), (3, 2)],
                 [(3, 4), (4, 3), (4, 4), (4, 5), (5, 4)], False),
}


def cellcorner(row, col):
    return 3 + 24 * (col - 1), 3 + 18 * (row - 1)


def draw(width, height, pluses, crosses, greybottom):
    pixels = [[GREY] * width for _ in range(height)]
    for x in LINES:
        for y in range(ROWS[0], ROWS[-1] + 1):
            pixels[y][x] = BLACK
    for y in ROWS:
        for x in range(LINES[0], LINES[-1] + 1):
            pixels[y][x] = BLACK
    for row in range(1, 6):
        for col in range(1, 6):
            left, top = cellcorner(row, col)
            for y in range(top, top + CELL_H):
                for x in range(left, left + CELL_W):
                    pixels[y][x] = WHITE
    if greybottom:
        bottom_y = cellcorner(5, 1)[1] + CELL_H - 1
        for col in range(1, 6):
            left, _ = cellcorner(5, col)
            for x in range(left, left + CELL_W):
                pixels[bottom_y][x] = GREY
    for cells, mark in ((pluses, PLUS), (crosses, CROSS)):
        for row, col in cells:
            left, top = cellcorner(row, col)
            for dx, dy in mark:
                pixels[top + dy][left + dx] = GREEN
    return pixels


def bmp(pixels):
    height, width = len(pixels), len(pixels[0])
    stride = (width + 3) & ~3
    # Rows are stored bottom-up, each padded to four bytes.
    data = b"".join(bytes(row) + b"\0" * (stride - width) for row in reversed(pixels))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    fileheader = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    # 3780 pixels per metre is 96 dpi.
    infoheader = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(data), 3780, 3780, 256, 0)
    return fileheader + infoheader + palette + data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (width, height, pluses, crosses, greybottom) in PICTURES.items():
        with open(os.path.join(here, name + ".bmp"), "wb") as f:
            f.write(bmp(draw(width, height, pluses, crosses, greybottom)))


if __name__ == "__main__":
    main()
