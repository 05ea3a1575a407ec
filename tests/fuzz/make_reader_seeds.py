#!/usr/bin/env python3
"""Writes the seed files of the picture, material file, table text and job fuzz targets to
corpus/bitmap/, corpus/material/, corpus/table_text/ and corpus/job/.

Run again after a change of a format; the files are committed.
"""
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


# ---- pictures: 3 x 2 pixels in each layout the reader knows

PALETTE = b"".join(bytes([b, g, r, 0]) for r, g, b in
                   [(0, 0, 0), (255, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)])


def bmp(bit_count, pixels, extra=b"", compression=0, height=2, header_size=40, colours=0):
    if header_size == 12:
        header = struct.pack("<IHHHH", 12, 3, height, 1, bit_count)
    else:
        header = struct.pack("<IiiHHIIiiII", header_size, 3, height, 1, bit_count, compression, len(pixels),
                             3780, 3780, colours, 0)
        header += bytes(header_size - 40)
    offset = 14 + len(header) + len(extra)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + extra + pixels


write("bitmap", "24bit.bmp", bmp(24, bytes(range(24))))
write("bitmap", "top-down.bmp", bmp(24, bytes(range(24)), height=-2))
write("bitmap", "1bit.bmp", bmp(1, b"\xa0\0\0\0\x40\0\0\0", PALETTE[:8]))
write("bitmap", "4bit.bmp", bmp(4, b"\x12\x30\0\0\x45\x00\0\0", PALETTE, colours=6))
write("bitmap", "8bit.bmp", bmp(8, b"\x01\x00\x05\x00\x02\x03\x04\x00", PALETTE, colours=6))
write("bitmap", "16bit.bmp", bmp(16, bytes(range(16))))
write("bitmap", "32bit-masks.bmp",
      bmp(32, bytes(range(24)), struct.pack("<III", 0xFF0000, 0xFF00, 0xFF), compression=3))
write("bitmap", "core-header.bmp", bmp(24, bytes(range(24)), header_size=12))
write("bitmap", "rle8.bmp", bmp(8, bytes([3, 1, 0, 0, 0, 3, 2, 3, 4, 0, 0, 1]), PALETTE, compression=1,
                                colours=6))
write("bitmap", "rle4.bmp", bmp(4, bytes([2, 0x11, 1, 0x50, 0, 0, 0, 3, 0x23, 0x40, 0, 1]), PALETTE,
                                compression=2, colours=6))
write("bitmap", "truncated.bmp", bmp(24, bytes(range(24)))[:40])

# ---- material files

def extended(value):
    """80-bit extended of a float, as the material file stores it."""
    if value == 0:
        return bytes(10)
    sign = 0x8000 if value < 0 else 0
    m, e = abs(value), 0
    while m >= 2:
        m /= 2
        e += 1
    while m < 1:
        m *= 2
        e -= 1
    mantissa = int(m * (1 << 63))
    return struct.pack("<QH", mantissa, sign | (e + 16383))


def material(name, fy, fu, e, length=None):
    data = name.encode("cp1256")
    return (bytes([len(data) if length is None else length]) + data + bytes(19 - len(data)) + extended(fy)
            + extended(fu) + extended(e))


write("material", "empty.oum", struct.pack("<i", 0))
write("material", "one.oum", struct.pack("<i", 1) + material("Test", 2400, 3700, 2100000))
write("material", "two.oum",
      struct.pack("<i", 2) + material("فولاد", 2800.5, 4000, 2.1e6) + material("St 37", -0.1, 1e-5, 1e300))
write("material", "short.oum", struct.pack("<i", 3) + material("A", 1, 2, 3)[:30])
write("material", "long-name.oum", struct.pack("<i", 1) + material("ABC", 1, 2, 3, length=200))
write("material", "nan.oum", struct.pack("<i", 1) + material("N", 1, 2, 3)[:40] + b"\0" * 8 + b"\xff\x7f")
write("material", "negative-count.oum", struct.pack("<i", -1))

# ---- section table text files

COLUMNS = ["d", "bf", "tw", "tf", "r", "r2", "A", "G", "Ix", "Sx", "rx", "Iy", "Sy", "ry", "ex", "ey", "Z"]
HEADER = "\t".join(["NAME"] + COLUMNS) + "\t\r\n"
ROW = "IPE200\t20\t10\t0.56\t0.85\t1.2\t0\t28.5\t22.4\t1940\t194\t8.26\t142\t28.5\t2.24\t5\t10\t0\t\r\n"
write("table_text", "header-only.txt", HEADER)
write("table_text", "one-row.txt", HEADER + ROW)
write("table_text", "lf-lower-case.txt", HEADER.lower().replace("\r\n", "\n") + "A\t1\t-2.5e1\tabc\n\n")
write("table_text", "persian-cp1256.txt", (HEADER + "تير\t1.005\t123456.789\r\n").encode("cp1256"))
write("table_text", "persian-utf8.txt", "\ufeff" + HEADER + "تیر\t7\r\n")
write("table_text", "wrong-header.txt", "NAME\td\tbf\r\n")

# ---- jobs

write("job", "empty.json", "{}")
write("job", "beam.json", json.dumps({
    "workflow": "beam", "mode": "analysis",
    "units": {"length": "m", "force": "Ton", "decimals": 2, "showZero": True},
    "member": {"material": "St 37", "section": {"tab": "rolled", "table": "IPE", "name": "IPE300"},
               "L": 3.5, "Lb": "0", "Mx": 4.5, "My": 0, "Vx": 6, "Vy": 0,
               "cb": {"compute": True, "M1": 1, "M2": -2, "curvature": -1}}}))
write("job", "column.json", json.dumps({
    "workflow": "column",
    "member": {"section": {"tab": "plate", "plates": {"d": 30, "tw": 1.5, "bf": 14, "tf": 2},
                           "flangeWebContinuous": False},
               "L": 350, "Lbx": 350, "Lby": 350, "P": 60000, "Mx": 450000, "My": 0, "Kx": 1, "Ky": "1",
               "bracedX": True, "bracedY": False, "transverseLoadX": False, "transverseLoadY": True,
               "cmCaseX": 6, "cmCaseY": "3", "endMomentsX": {"M1": 0, "M2": 0, "curvature": 1}}}))
write("job", "connection.json", json.dumps({
    "workflow": "connection", "mode": "design",
    "connection": {"beam": {"material": "St 37", "section": {"tab": "rolled", "table": "IPE", "name": "IPE220"}},
                   "column": {"section": {"tab": "composite", "table": "2IPE", "name": "2IPE180"}},
                   "angleTable": "L", "angle": "L100x100x10", "freeDis": 2, "P": 8000,
                   "electrode": "E70 xx", "quality": "0.85"}}, ensure_ascii=False))
write("job", "unknown-key.json", '{"member": {"Q": 1}}')
write("job", "not-json.json", '{"workflow": "beam",')
