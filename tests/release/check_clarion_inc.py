#!/usr/bin/env python3
"""Checks the Clarion declarations of Nolvane.dll against nolvane.h.

  check_clarion_inc.py INC HEADER              differences, exit 1 if any
  check_clarion_inc.py --self-test INC HEADER  every planted slip is caught

Each of the header's 21 functions must be declared once in the MODULE
('Nolvane.dll') of the Prototypes section, with the same name, the same
arguments in order (*CSTRING for text and buffers, *LONG for an integer by
reference, LONG by value), result LONG, PASCAL, RAW and NAME('_NV_X@n') with
n = 4 per argument; each result code of the header must be an EQUATE of the
same value, and nothing else may be declared. There is no Clarion compiler
here: this reads the file as the compiler would parse these lines, no more.
"""
import re
import sys

DECLARATION = re.compile(r"int32_t\s+NV_API\s+(NV_\w+)\s*\(([^)]*)\)\s*;")
CODE = re.compile(r"^#define\s+(NV_[A-Z_]+)\s+\(?(-?\d+)\)?", re.M)
PROTOTYPE = re.compile(r"^(NV_\w+)\s+PROCEDURE\(([^)]*)\),(.*)$", re.I)
EQUATE = re.compile(r"^(NV_\w+)\s+EQUATE\((-?\d+)\)$", re.I)
SECTION = re.compile(r"^\s+SECTION\('(\w+)'\)$", re.I)


def argument_kind(text):
    """The Clarion kind a C argument takes, from its type."""
    words = " ".join(text.split())
    match = re.match(r"(?:const )?(char|int32_t|intptr_t) ?(\*?) ?\w+$", words)
    if match is None:
        raise ValueError("argument of an unknown kind: " + text)
    base, pointer = match.groups()
    if base == "char":
        return "*CSTRING"
    return "*LONG" if pointer else "LONG"


def header_interface(text):
    functions = {}
    for name, arguments in DECLARATION.findall(text):
        arguments = arguments.strip()
        parts = [] if arguments == "void" else arguments.split(",")
        functions[name] = [argument_kind(part) for part in parts]
    codes = {name: int(value) for name, value in CODE.findall(text)}
    return functions, codes


def clarion_interface(text):
    """Functions as (kinds, attributes) and codes, with the problems met on the way."""
    functions, codes, problems = {}, {}, []
    section = None
    in_module = False
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("!", 1)[0].rstrip()
        if not line:
            continue
        found = SECTION.match(line)
        if found:
            section = found.group(1).lower()
            continue
        if section == "equates":
            found = EQUATE.match(line)
            if not found:
                problems.append("line %d: not an EQUATE: %s" % (number, line))
                continue
            if found.group(1) in codes:
                problems.append("line %d: %s declared twice" % (number, found.group(1)))
            codes[found.group(1)] = int(found.group(2))
        elif section == "prototypes":
            if re.match(r"^\s+MODULE\('Nolvane\.dll'\)$", line, re.I):
                in_module = True
            elif re.match(r"^\s+END$", line, re.I):
                in_module = False
            elif not in_module:
                problems.append("line %d: outside MODULE('Nolvane.dll'): %s" % (number, line))
            else:
                found = PROTOTYPE.match(line)
                if not found:
                    problems.append("line %d: not a prototype: %s" % (number, line))
                    continue
                name, arguments, attributes = found.groups()
                kinds = [part.split()[0].upper() for part in arguments.split(",") if part.strip()]
                if name in functions:
                    problems.append("line %d: %s declared twice" % (number, name))
                functions[name] = (kinds, attributes.replace(" ", ""))
        else:
            problems.append("line %d: outside the two sections: %s" % (number, line))
    return functions, codes, problems


def attributes_match(attributes, exported_name):
    """Result LONG first, then PASCAL, RAW and the NAME in any order; the
    keywords in any case, the exported name exactly."""
    parts = attributes.split(",")
    names = [part for part in parts if re.match(r"NAME\(", part, re.I)]
    keywords = sorted(part.upper() for part in parts[1:] if part not in names)
    return (parts[0].upper() == "LONG" and keywords == ["PASCAL", "RAW"]
            and names == ["NAME('%s')" % exported_name])


def compare(inc_text, header_text):
    wanted_functions, wanted_codes = header_interface(header_text)
    functions, codes, problems = clarion_interface(inc_text)
    if len(wanted_functions) != 21:
        problems.append("the header declares %d functions, not 21" % len(wanted_functions))
    for name, kinds in wanted_functions.items():
        if name not in functions:
            problems.append("%s is not declared" % name)
            continue
        declared, attributes = functions[name]
        if declared != kinds:
            problems.append("%s takes (%s), not (%s)" % (name, ",".join(declared), ",".join(kinds)))
        if not attributes_match(attributes, "_%s@%d" % (name, 4 * len(kinds))):
            problems.append("%s is declared %s, not LONG,PASCAL,RAW,NAME('_%s@%d')"
                            % (name, attributes, name, 4 * len(kinds)))
    problems += ["%s is not in the header" % name for name in functions if name not in wanted_functions]
    for name, value in wanted_codes.items():
        if codes.get(name) != value:
            problems.append("%s is %s, not %d" % (name, codes.get(name, "missing"), value))
    problems += ["%s is not a code of the header" % name for name in codes if name not in wanted_codes]
    return problems


# Each row plants a slip as a hand edit would make it: (what, from, to).
SLIPS = [
    ("a misspelt name", "NV_SplitPDF PROCEDURE", "NV_SplitPdf PROCEDURE"),
    ("an argument dropped", "(*CSTRING pdfPath,LONG page,*CSTRING term)", "(*CSTRING pdfPath,LONG page)"),
    ("text passed by value", "(*CSTRING command)", "(CSTRING command)"),
    ("a reference passed by value", "*CSTRING outPath,*LONG failedItem", "*CSTRING outPath,LONG failedItem"),
    ("a value passed by reference", "(LONG jobId),LONG,PASCAL,RAW,NAME('_NV_FinishImagePDF@4')",
     "(*LONG jobId),LONG,PASCAL,RAW,NAME('_NV_FinishImagePDF@4')"),
    ("arguments swapped", "(LONG jobId,*CSTRING imagePath)", "(*CSTRING imagePath,LONG jobId)"),
    ("a wrong @n", "NAME('_NV_RotatePDFPage@16')", "NAME('_NV_RotatePDFPage@12')"),
    ("an undecorated name", "NAME('_NV_CheckPDF@4')", "NAME('NV_CheckPDF')"),
    ("a name in another case", "NAME('_NV_GetPDFMetadata@16')", "NAME('_NV_GetPdfMetadata@16')"),
    ("C calling convention", "LONG,PASCAL,RAW,NAME('_NV_GetPageCount@4')", "LONG,C,RAW,NAME('_NV_GetPageCount@4')"),
    ("RAW missing", "LONG,PASCAL,RAW,NAME('_NV_ExtractTest@4')", "LONG,PASCAL,NAME('_NV_ExtractTest@4')"),
    ("a code's value", "NV_JOB_LIMIT_REACHED", None),
    ("another module", "MODULE('Nolvane.dll')", "MODULE('Nolvane')"),
]


def plant(inc_text, old, new):
    if new is None:  # a code's value changed by one
        return re.sub(r"^(%s\s+EQUATE\()(-?\d+)" % old,
                      lambda m: m.group(1) + str(int(m.group(2)) + 1), inc_text, flags=re.M)
    return inc_text.replace(old, new, 1)


def self_test(inc_text, header_text):
    ok = not compare(inc_text, header_text)
    if not ok:
        print("the declarations differ before any slip is planted")
    for what, old, new in SLIPS:
        changed = plant(inc_text, old, new)
        if changed == inc_text:
            print("slip not planted (text not found): " + what)
            ok = False
        elif not compare(changed, header_text):
            print("slip not caught: " + what)
            ok = False
    return ok


def main(argv):
    testing = argv[1:2] == ["--self-test"]
    inc_path, header_path = argv[2:4] if testing else argv[1:3]
    with open(inc_path, encoding="ascii") as inc_file, open(header_path, encoding="utf-8") as header_file:
        inc_text, header_text = inc_file.read(), header_file.read()
    if testing:
        ok = self_test(inc_text, header_text)
        print("clarion declarations self-test:", "every slip caught" if ok else "FAILED")
        return 0 if ok else 1
    problems = compare(inc_text, header_text)
    for problem in problems:
        print(problem)
    if not problems:
        print("clarion declarations: 21 prototypes and %d codes as in the header"
              % len(header_interface(header_text)[1]))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
