#!/usr/bin/python3
"""What a Windows program carries among its resources, read from the file itself.

    pe_resources.py PROGRAM.exe    prints each resource as TYPE NAME SIZE, with the SHA-256 of
                                   raw data; then the manifest's DPI awareness and the
                                   version's strings
"""
import hashlib
import re
import struct
import sys

TYPES = {3: "icon", 14: "icon-group", 10: "data", 16: "version", 24: "manifest"}


def sections(pe):
    header = struct.unpack_from("<I", pe, 0x3C)[0]
    count = struct.unpack_from("<H", pe, header + 6)[0]
    optional = struct.unpack_from("<H", pe, header + 20)[0]
    table = header + 24 + optional
    for i in range(count):
        name, size, address, _, offset = struct.unpack_from("<8sIIII", pe, table + 40 * i)
        yield name.rstrip(b"\0"), address, size, offset


def resources(pe):
    """(type, name, bytes) of every resource of the .rsrc section."""
    for name, address, _, offset in sections(pe):
        if name == b".rsrc":
            break
    else:
        return

    def entries(at):
        named, numbered = struct.unpack_from("<HH", pe, offset + at + 12)
        for i in range(named + numbered):
            ident, target = struct.unpack_from("<II", pe, offset + at + 16 + 8 * i)
            if ident & 0x80000000:
                length = struct.unpack_from("<H", pe, offset + (ident & 0x7FFFFFFF))[0]
                start = offset + (ident & 0x7FFFFFFF) + 2
                ident = pe[start:start + 2 * length].decode("utf-16-le")
            yield ident, target

    for kind, by_name in entries(0):
        for ident, by_language in entries(by_name & 0x7FFFFFFF):
            for _, leaf in entries(by_language & 0x7FFFFFFF):
                data, size = struct.unpack_from("<II", pe, offset + leaf)
                start = offset + data - address
                yield TYPES.get(kind, kind), ident, pe[start:start + size]


def main(path):
    pe = open(path, "rb").read()
    for kind, ident, data in resources(pe):
        print(kind, ident, len(data), hashlib.sha256(data).hexdigest() if kind == "data" else "")
        if kind == "manifest":
            awareness = re.search(rb"<dpiAwareness[^>]*>([^<]*)<", data)
            print("dpi-awareness", awareness.group(1).decode() if awareness else "none")
        if kind == "version":
            text = data.decode("utf-16-le", "replace")
            for key in ("ProductName", "FileVersion", "LegalCopyright"):
                found = re.search(key + r"\x00+([^\x00]+)", text)
                print(key, found.group(1) if found else "none")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
