#!/usr/bin/env python3
"""Reads the export and import tables of a 32-bit PE file (DLL or program).

  pe_tables.py exports FILE   one line per export: ordinal, a tab, name
  pe_tables.py imports FILE   one line per import: DLL, a tab, name or #ordinal

Only what the build's checks need: PE32 images, named and ordinal entries.
"""
import struct
import sys


class Image:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not an MZ image")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        if machine != 0x14C:
            raise ValueError("not an Intel 80386 image (machine 0x%x)" % machine)
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x10B:
            raise ValueError("not a PE32 image")
        self.directories = [struct.unpack_from("<II", data, optional + 96 + 8 * i)
                            for i in range(struct.unpack_from("<I", data, optional + 92)[0])]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<IIII", data, table + 40 * i + 8)
                         for i in range(sections)]

    def offset(self, rva):
        for virtual_size, address, raw_size, raw_at in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return rva - address + raw_at
        raise ValueError("address 0x%x lies in no section" % rva)

    def text(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii")

    def exports(self):
        rva, size = self.directories[0]
        if size == 0:
            return []
        at = self.offset(rva)
        base, functions, names, _, name_table, ordinal_table = struct.unpack_from("<IIIIII", self.data, at + 16)
        named = {}
        for i in range(names):
            name_rva = struct.unpack_from("<I", self.data, self.offset(name_table) + 4 * i)[0]
            index = struct.unpack_from("<H", self.data, self.offset(ordinal_table) + 2 * i)[0]
            named[base + index] = self.text(name_rva)
        addresses = self.offset(struct.unpack_from("<I", self.data, at + 28)[0])
        # An address of 0 is an unused ordinal.
        return [(ordinal, named.get(ordinal, "")) for ordinal in range(base, base + functions)
                if struct.unpack_from("<I", self.data, addresses + 4 * (ordinal - base))[0] != 0]

    def imports(self):
        rva, size = self.directories[1]
        found = []
        at = self.offset(rva) if size else None
        while at is not None:
            lookup, _, _, name_rva, thunks = struct.unpack_from("<IIIII", self.data, at)
            if name_rva == 0:
                break
            dll = self.text(name_rva)
            entry = self.offset(lookup or thunks)
            while True:
                value = struct.unpack_from("<I", self.data, entry)[0]
                if value == 0:
                    break
                found.append((dll, "#%d" % (value & 0xFFFF) if value & 0x80000000
                              else self.text(value + 2)))
                entry += 4
            at += 20
        return found


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("exports", "imports"):
        sys.exit(__doc__)
    with open(sys.argv[2], "rb") as image_file:
        image = Image(image_file.read())
    for first, second in getattr(image, sys.argv[1])():
        print("%s\t%s" % (first, second))


if __name__ == "__main__":
    main()
