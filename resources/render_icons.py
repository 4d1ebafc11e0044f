#!/usr/bin/env python3
"""Renders an icon SVG made of <rect> elements (x, y, width, height, optional rx, fill as #rrggbb)
into square PNGs, with 8 x 8 samples per pixel, then recompresses them with shrink_pngs.sh
(optipng and zopflipng; the rendering itself uses only the standard library).

Usage: resources/render_icons.py icons/quorix.svg 16 24 32 48 64 128 256
writes icons/quorix-16.png ... icons/quorix-256.png: the program loads 16 to 64 (quorix.qrc),
the hicolor icon theme gets them all."""
import os
import re
import struct
import subprocess
import sys
import zlib
import xml.etree.ElementTree as ET

SAMPLES = 8


def rects(svg_path):
    root = ET.parse(svg_path).getroot()
    box = [float(v) for v in root.get("viewBox").split()]
    shapes = []
    for element in root.iter():
        if not element.tag.endswith("rect"):
            continue
        fill = element.get("fill")
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", fill or ""):
            raise SystemExit(f"{svg_path}: only #rrggbb fills are supported")
        colour = tuple(int(fill[i:i + 2], 16) for i in (1, 3, 5))
        geometry = [float(element.get(k, "0")) for k in ("x", "y", "width", "height", "rx")]
        shapes.append((geometry, colour))
    return box, shapes


def inside(px, py, geometry):
    x, y, w, h, r = geometry
    if px < x or py < y or px >= x + w or py >= y + h:
        return False
    r = min(r, w / 2, h / 2)
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def render(box, shapes, size):
    scale = box[2] / size
    pixels = bytearray()
    for row in range(size):
        pixels.append(0)  # PNG filter: none
        for col in range(size):
            red = green = blue = alpha = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px = box[0] + (col + (sx + 0.5) / SAMPLES) * scale
                    py = box[1] + (row + (sy + 0.5) / SAMPLES) * scale
                    colour = None
                    for geometry, fill in shapes:
                        if inside(px, py, geometry):
                            colour = fill
                    if colour:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        alpha += 1
            if alpha:
                pixels += bytes((round(red / alpha), round(green / alpha), round(blue / alpha),
                                 round(255 * alpha / SAMPLES ** 2)))
            else:
                pixels += bytes(4)
    return pixels


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(pixels), 9)) + \
        chunk(b"IEND", b"")


def main():
    svg_path, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
    box, shapes = rects(svg_path)
    stem = svg_path[:-len(".svg")]
    written = []
    for size in sizes:
        out = f"{stem}-{size}.png"
        with open(out, "wb") as f:
            f.write(png(size, render(box, shapes, size)))
        written.append(out)
    subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "shrink_pngs.sh"), *written], check=True)


if __name__ == "__main__":
    main()
