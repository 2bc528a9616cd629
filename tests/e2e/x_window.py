#!/usr/bin/python3
"""The program's window on an X display, as a window manager and a camera see it.

    x_window.py wait DISPLAY                 until the window named KAVELORN is there
    x_window.py matches DISPLAY PICTURE [--exact]
                                             until the window shows the 720x400 PNG picture at
                                             its scale, centred (up to 20 s); without --exact one
                                             9x16 cell may differ: the cursor blinks in its own
                                             time
    x_window.py shot DISPLAY PNG             the window as a PNG
    x_window.py close DISPLAY                asks the window to close, as a window manager does
"""
import struct
import sys
import time
import zlib

from Xlib import X, Xatom, display, error, protocol

from vga_pictures import HEIGHT, WIDTH, differing_cells, read_png

TITLE = "KAVELORN"


def find(window):
    # A window may go away while the tree is walked (an earlier program's, closing): it is not
    # the one looked for.
    try:
        # Read as bytes: a name set as UTF-8 (a message box's) is not a STRING.
        name = window.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
        if name and name.value == TITLE.encode():
            return window
        children = window.query_tree().children
    except error.BadWindow:
        return None
    for child in children:
        found = find(child)
        if found:
            return found
    return None


def the_window(screen, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        window = find(screen.screen().root)
        if window:
            return window
        time.sleep(0.05)
    sys.exit(f"x_window.py: no window named {TITLE}")


def grab(window):
    """The window's pixels: the image's bytes (B, G, R, x a pixel), its width and height."""
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    return image.data, geometry.width, geometry.height


def rows_of(shot):
    data, width, height = shot
    return [[(data[(y * width + x) * 4 + 2], data[(y * width + x) * 4 + 1], data[(y * width + x) * 4])
             for x in range(width)] for y in range(height)]


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def picture_in(shot):
    """The 720x400 picture the window shows, sampled at its scale, and the scale."""
    data, width, height = shot
    scale = min(width // WIDTH, height // HEIGHT)
    left, top = (width - scale * WIDTH) // 2, (height - scale * HEIGHT) // 2
    picture = []
    for y in range(HEIGHT):
        start = ((top + y * scale) * width + left) * 4
        line = data[start:start + WIDTH * scale * 4:scale * 4], data[start + 1:start + WIDTH * scale * 4:scale * 4], \
            data[start + 2:start + WIDTH * scale * 4:scale * 4]
        picture.append(list(zip(line[2], line[1], line[0])))
    return picture, scale


def main():
    command, where = sys.argv[1], sys.argv[2]
    screen = display.Display(where)
    window = the_window(screen)
    if command == "wait":
        return 0
    if command == "shot":
        write_png(sys.argv[3], rows_of(grab(window)))
        return 0
    if command == "close":
        protocols = screen.intern_atom("WM_PROTOCOLS")
        delete = screen.intern_atom("WM_DELETE_WINDOW")
        window.send_event(protocol.event.ClientMessage(
            window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])),
            event_mask=X.NoEventMask)
        screen.flush()
        return 0
    if command == "matches":
        expected = read_png(sys.argv[3])
        allowed = 0 if "--exact" in sys.argv[4:] else 1
        deadline, cells = time.time() + 20, set()
        while time.time() < deadline:
            picture, scale = picture_in(grab(window))
            cells = differing_cells(picture, expected)
            if len(cells) <= allowed:
                return 0
            time.sleep(0.1)
        print(f"x_window.py: {len(cells)} cells differ at scale {scale}, such as {sorted(cells)[:5]}")
        return 1
    sys.exit(f"x_window.py: no command {command}")


if __name__ == "__main__":
    sys.exit(main())
