#!/usr/bin/env python3
"""Compares two PNG files pixel by pixel (8-bit RGB or RGBA, as Qt writes them; no libraries).

compare_pngs.py OLD NEW DIFF  prints "<differing pixels> <width>x<height> <box of the differences>"
and writes DIFF: the new picture faded, the differing pixels in red; pictures of different sizes
count every pixel of the larger one that the other lacks or shows otherwise.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and interlace == 0 and colour in (2, 6), (path, depth, colour, interlace)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) + ((line[x + 3],) if channels == 4 else (255,))
                     for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    old_path, new_path, diff_path = sys.argv[1:4]
    ow, oh, old = read_png(old_path)
    nw, nh, new = read_png(new_path)
    width, height = max(ow, nw), max(oh, nh)
    count, box, out = 0, None, []
    for y in range(height):
        row = []
        for x in range(width):
            a = old[y][x] if y < oh and x < ow else None
            b = new[y][x] if y < nh and x < nw else None
            if a != b:
                count += 1
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
                row.append((255, 0, 0))
            else:
                row.append(tuple(255 - (255 - v) // 4 for v in b[:3]))
        out.append(row)
    write_png(diff_path, width, height, out)
    where = "-" if box is None else "x %d-%d y %d-%d" % (box[0], box[2], box[1], box[3])
    size = "%dx%d" % (nw, nh) if (ow, oh) == (nw, nh) else "%dx%d->%dx%d" % (ow, oh, nw, nh)
    print(count, size, where)


if __name__ == "__main__":
    main()
