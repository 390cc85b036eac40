#!/usr/bin/env python3
"""Writes a Windows icon file holding the given PNG images (each stored as PNG, as Windows
takes them since Vista): make-icon.py OUTPUT.ico IMAGE.png..."""
import struct
import sys


def png_size(data):
    """Width and height from a PNG's IHDR chunk."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG image")
    return struct.unpack(">II", data[16:24])


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    images = [open(path, "rb").read() for path in argv[2:]]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for data in images:
        width, height = png_size(data)
        # 256 pixels is written as 0, as the format has one byte for each side.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data),
                               offset)
        offset += len(data)
    with open(argv[1], "wb") as output:
        output.write(header + entries + b"".join(images))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
