#!/usr/bin/env python3
"""Reads the export and import tables of a 32-bit PE file (DLL or program).

  pe_tables.py exports FILE   one line per export: ordinal, a tab, name
  pe_tables.py imports FILE   one line per import: DLL, a tab, name or #ordinal
  pe_tables.py version FILE   the VERSIONINFO resource: FILEVERSION and
                              PRODUCTVERSION of its fixed part, then each
                              string of its StringFileInfo; name, a tab, value

Only what the build's checks need: PE32 images, named and ordinal entries,
the first VERSIONINFO resource.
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

    def resource(self, type_id):
        """The data of the first resource of a numbered type, or None."""
        rva, size = self.directories[2] if len(self.directories) > 2 else (0, 0)
        if size == 0:
            return None
        root = self.offset(rva)
        at = root
        for wanted in (type_id, None, None):  # type, then the first name and language
            named, numbered = struct.unpack_from("<HH", self.data, at + 12)
            entries = [struct.unpack_from("<II", self.data, at + 16 + 8 * i)
                       for i in range(named + numbered)]
            chosen = [target for name, target in entries if wanted is None or name == wanted]
            if not chosen:
                return None
            at = root + (chosen[0] & 0x7FFFFFFF)
        data_rva, data_size = struct.unpack_from("<II", self.data, at)
        start = self.offset(data_rva)
        return self.data[start:start + data_size]

    def version(self):
        data = self.resource(RT_VERSION)
        if data is None:
            return []
        key, value, children = version_block(data, 0)
        if key != "VS_VERSION_INFO" or struct.unpack_from("<I", value)[0] != 0xFEEF04BD:
            raise ValueError("malformed VERSIONINFO resource")
        file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", value, 8)
        found = [("FILEVERSION", four_part(file_ms, file_ls)),
                 ("PRODUCTVERSION", four_part(product_ms, product_ls))]
        for child_key, _, tables in children:
            if child_key == "StringFileInfo":
                for _, _, strings in tables:
                    found += [(name, text.decode("utf-16-le").rstrip("\0"))
                              for name, text, _ in strings]
        return found


RT_VERSION = 16


def four_part(most, least):
    return "%d.%d.%d.%d" % (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)


def aligned(at):
    return (at + 3) & ~3


def version_block(data, at):
    """One block of a VERSIONINFO tree: key, value bytes, child blocks."""
    length, value_length, text_type = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = aligned(key_end + 2)
    value_size = value_length * 2 if text_type == 1 else value_length
    value = data[value_at:value_at + value_size]
    children = []
    child = aligned(value_at + value_size)
    while child < end:
        children.append(version_block(data, child))
        child = aligned(child + struct.unpack_from("<H", data, child)[0])
    return key, value, children


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("exports", "imports", "version"):
        sys.exit(__doc__)
    with open(sys.argv[2], "rb") as image_file:
        image = Image(image_file.read())
    for first, second in getattr(image, sys.argv[1])():
        print("%s\t%s" % (first, second))


if __name__ == "__main__":
    main()
