"""The VGA screen's 720x400 pictures as kavelorn-headless --png writes them, and how two differ:
in which 9x16 cells."""
import struct
import zlib

WIDTH, HEIGHT, CELL_W, CELL_H = 720, 400, 9, 16


def read_png(path):
    """An 8-bit RGB or RGBA PNG, not interlaced, as rows of (r, g, b)."""
    raw = open(path, "rb").read()
    at, idat, width, height, channels = 8, b"", 0, 0, 3
    while at < len(raw):
        length, kind = struct.unpack(">I4s", raw[at:at + 8])
        body = raw[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    data = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = data[y * (stride + 1)]
        line = bytearray(data[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def differing_cells(picture, expected):
    cells = set()
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if picture[y][x] != expected[y][x]:
                cells.add((y // CELL_H, x // CELL_W))
    return cells
