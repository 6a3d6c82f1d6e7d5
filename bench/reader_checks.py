#!/usr/bin/env python3
"""Rotates every PDF under the given folders and checks what readers make of
the copies: bench/reader_checks.py BUILD_DIR FOLDER...

For each source that nolvane can rotate, two copies are made: every page
turned by 90 degrees, and page 1 alone. Each copy must pass `qpdf --check`
without errors where the source does; PDFium must read from it the pages it
reads from the source, turned as asked, and poppler (pdfinfo) and mutool the
same page count and rotations as PDFium. Readers of a damaged source may
each read it differently; on the copy they must agree. Prints the counts,
and the files behind every failed check. Needs qpdf, poppler-utils and mupdf-tools; slow, so it is not
part of the test suite.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

TIMEOUT = 120


def run(arguments):
    try:
        done = subprocess.run(arguments, capture_output=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return None, b""
    return done.returncode, done.stdout


def qpdf_has_errors(path):
    """qpdf --check: exit 2 means errors, 3 warnings only."""
    code, _ = run(["qpdf", "--check", path])
    return code not in (0, 3)


def poppler(path):
    code, out = run(["pdfinfo", "-f", "1", "-l", "2147483647", path])
    if code != 0:
        return None
    pages = re.search(rb"^Pages:\s+(\d+)", out, re.M)
    rotations = [int(r) for r in re.findall(rb"^Page\s+\d+ rot:\s+(-?\d+)", out, re.M)]
    return (int(pages.group(1)) if pages else None, rotations)


def mutool(path):
    code, out = run(["mutool", "pages", path])
    if code != 0:
        return None
    pages = re.split(rb"<page pagenum=", out)[1:]
    rotations = []
    for page in pages:
        found = re.search(rb'<Rotate v="(-?\d+)"', page)
        rotations.append(int(found.group(1)) if found else 0)
    return (len(pages), rotations)


def pdfium(tool):
    def read(path):
        code, out = run([tool, path])
        if code != 0:
            return None
        fields = out.split()
        return (int(fields[0]), [None if f == b"x" else int(f) for f in fields[1:]])
    return read


def turned(reading, first_only):
    pages, rotations = reading
    return (pages, [None if r is None else (r + 90) % 360 if not first_only or i == 0 else r % 360
                    for i, r in enumerate(rotations)])


def normal(reading):
    pages, rotations = reading
    return (pages, [None if r is None else r % 360 for r in rotations])


def check(source, cli, readers, scratch):
    """The outcome of one source: a list of (what, copy kind, detail)."""
    results = []
    source_errors = None
    for kind, extra in (("all", []), ("page 1", ["--page", "1"])):
        copy = os.path.join(scratch, kind.replace(" ", "") + ".pdf")
        if os.path.exists(copy):
            os.remove(copy)
        code, _ = run([cli, "rotate", source, "90", copy] + extra)
        if code != 0:
            results.append(("refused", kind, code))
            continue
        with open(source, "rb") as a, open(copy, "rb") as b:
            original = a.read()
            update = b.read(len(original)) == original
        results.append(("update" if update else "full save", kind, None))
        if source_errors is None:
            source_errors = qpdf_has_errors(source)
        if source_errors:
            results.append(("qpdf: source errs", kind, None))
        elif qpdf_has_errors(copy):
            results.append(("qpdf errors", kind, None))
        else:
            results.append(("qpdf passes", kind, None))
        expected = readers["pdfium"](source)
        copy_pdfium = readers["pdfium"](copy)
        if expected is not None:
            expected = turned(expected, kind != "all")
        for name, read in readers.items():
            after = copy_pdfium if name == "pdfium" else read(copy)
            wanted = expected if name == "pdfium" else copy_pdfium
            if after is None or wanted is None or normal(after) != normal(wanted):
                results.append((name + " differs", kind, (wanted, after)))
            else:
                results.append((name + " agrees", kind, None))
    return results


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build = sys.argv[1]
    cli = os.path.join(build, "bin", "nolvane")
    readers = {"poppler": poppler, "mutool": mutool,
               "pdfium": pdfium(os.path.join(build, "bin", "nolvane-page-rotations"))}
    sources = sorted(os.path.join(folder, name) for folder in sys.argv[2:]
                     for folder, _, names in os.walk(folder) for name in names
                     if name.lower().endswith(".pdf"))
    counts, failures = {}, []
    workers = int(os.environ.get("OMP_NUM_THREADS", "2"))
    with tempfile.TemporaryDirectory() as scratch_root:
        def one(indexed):
            index, source = indexed
            scratch = os.path.join(scratch_root, str(index))
            os.mkdir(scratch)
            return source, check(source, cli, readers, scratch)
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            for source, results in pool.map(one, enumerate(sources)):
                for what, kind, detail in results:
                    counts[(what, kind)] = counts.get((what, kind), 0) + 1
                    if "differs" in what or "errors" in what:
                        failures.append((source, what, kind, detail))
    print(f"{len(sources)} sources")
    for (what, kind), count in sorted(counts.items()):
        print(f"  {kind:7} {what:18} {count}")
    for source, what, kind, detail in failures:
        print(f"FAIL {kind}: {what}: {source} {str(detail)[:300]}")


if __name__ == "__main__":
    main()
