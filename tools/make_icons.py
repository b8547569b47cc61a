#!/usr/bin/env python3
"""Draws the program's icon: img/icon.png (512 px) and img/icon.ico (16, 32, 48, 256 px) for the
program, and packaging/icons/ (PNGs at the desktop's sizes and an SVG) for the menu.

Two arrows, one up and one down, on a dark rounded square: files going both ways.
Pure Python (zlib and struct only), so it runs anywhere: python3 tools/make_icons.py
"""
import os
import struct
import zlib

SAMPLES = 4  # per axis, for smooth edges

TOP = (0x26, 0x30, 0x3d)
BOTTOM = (0x12, 0x16, 0x1c)
RIM = (0x3a, 0x46, 0x55)
UP = (0x8c, 0xc8, 0xff)
DOWN = (0xf4, 0xf4, 0xf4)


def in_rounded_square(x, y, inset, radius):
    lo, hi = inset, 1 - inset
    if x < lo or x > hi or y < lo or y > hi:
        return False
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (x - q[0]) * (p[1] - q[1]) - (p[0] - q[0]) * (y - q[1])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def in_arrow(x, y, cx, pointing_up):
    shaft, head_w, head_h, top, bottom = 0.10, 0.30, 0.20, 0.22, 0.78
    if not pointing_up:
        y = 1 - y
    if top + head_h - 0.01 <= y <= bottom and abs(x - cx) <= shaft / 2:
        return True
    return in_triangle(x, y, (cx, top), (cx - head_w / 2, top + head_h), (cx + head_w / 2, top + head_h))


def pixel(px, py, size):
    """Premultiplied-free RGBA of one pixel, averaged over SAMPLES x SAMPLES points."""
    acc = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) / size
            y = (py + (sy + 0.5) / SAMPLES) / size
            if not in_rounded_square(x, y, 0.03, 0.2):
                continue
            if in_arrow(x, y, 0.36, True):
                color = UP
            elif in_arrow(x, y, 0.64, False):
                color = DOWN
            elif not in_rounded_square(x, y, 0.03 + 1.2 / size, 0.2 - 1.2 / size):
                color = RIM
            else:
                color = tuple(round(t + (b - t) * y) for t, b in zip(TOP, BOTTOM))
            for i in range(3):
                acc[i] += color[i]
            acc[3] += 1
    n = SAMPLES * SAMPLES
    if acc[3] == 0:
        return (0, 0, 0, 0)
    return (round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(255 * acc[3] / n))


def render(size):
    return [[pixel(x, y, size) for x in range(size)] for y in range(size)]


def png_bytes(rows):
    size = len(rows)
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def bmp_entry(rows):
    """A 32-bit icon image: header, BGRA rows bottom-up, then the 1-bit AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(rows) for p in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)
    return header + pixels + mask


def ico_bytes(images):
    entries, data = [], []
    offset = 6 + 16 * len(images)
    for size, payload in images:
        dim = 0 if size >= 256 else size
        entries.append(struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(payload), offset))
        data.append(payload)
        offset += len(payload)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(data)


def hex_color(color):
    return "#%02x%02x%02x" % color


def arrow_svg(cx, pointing_up, color, scale):
    """The arrow of in_arrow as SVG shapes, in a square of side `scale`."""
    shaft, head_w, head_h, top, bottom = 0.10, 0.30, 0.20, 0.22, 0.78
    flip = (lambda y: y) if pointing_up else (lambda y: 1 - y)
    y0, y1 = sorted((flip(top + head_h - 0.01), flip(bottom)))
    head = [(cx, flip(top)), (cx - head_w / 2, flip(top + head_h)), (cx + head_w / 2, flip(top + head_h))]
    points = " ".join("%.2f,%.2f" % (x * scale, y * scale) for x, y in head)
    return ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="%s"/><polygon points="%s" fill="%s"/>'
            % ((cx - shaft / 2) * scale, y0 * scale, shaft * scale, (y1 - y0) * scale, hex_color(color), points,
               hex_color(color)))


def svg_text(scale=256):
    """The same drawing as pixel(), as a vector image."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="url(#g)" stroke="%s" stroke-width="1.2"/>'
            '%s%s</svg>\n' % (scale, scale, scale, scale, hex_color(TOP), hex_color(BOTTOM), 0.03 * scale, 0.03 * scale,
                              0.94 * scale, 0.94 * scale, 0.2 * scale, hex_color(RIM),
                              arrow_svg(0.36, True, UP, scale), arrow_svg(0.64, False, DOWN, scale)))


# The sizes a desktop's menu looks for in the hicolor icon theme.
MENU_SIZES = (16, 32, 48, 128, 256)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = os.path.join(root, "img")
    with open(os.path.join(out, "icon.png"), "wb") as f:
        f.write(png_bytes(render(512)))
    images = [(s, bmp_entry(render(s))) for s in (16, 32, 48)]
    images.append((256, png_bytes(render(256))))
    with open(os.path.join(out, "icon.ico"), "wb") as f:
        f.write(ico_bytes(images))
    icons = os.path.join(root, "packaging", "icons")
    os.makedirs(icons, exist_ok=True)
    for size in MENU_SIZES:
        with open(os.path.join(icons, "%d.png" % size), "wb") as f:
            f.write(png_bytes(render(size)))
    with open(os.path.join(icons, "tandrel-free.svg"), "w") as f:
        f.write(svg_text())


if __name__ == "__main__":
    main()
