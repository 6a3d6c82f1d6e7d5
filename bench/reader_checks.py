#!/usr/bin/env python3
"""Rotates every PDF under the given folders and checks what readers make of
the copies: bench/reader_checks.py BUILD_DIR FOLDER...

For each source that nolvane can rotate, two copies are made: every page
turned by 90 degrees, and page 1 alone. Each copy must pass `qpdf --check`
without errors where the source does; PDFium must read from it the pages it
reads from the source, turned as asked, and poppler (pdfinfo) and mutool the
same page count and rotations as PDFium, where they read the source as
PDFium does (readers of a damaged source may each read it otherwise; those
are counted apart). Prints the counts,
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


# mutool's own "pages" command shows only a page's own /Rotate; the script
# looks it up through the page's parents as mupdf does when it shows a page.
MUTOOL_ROTATIONS = """var doc = new PDFDocument(scriptArgs[0]);
var n = doc.countPages(), out = [n];
for (var i = 0; i < n; ++i) {
  var node = doc.findPage(i), r = null;
  for (var depth = 0; node && depth < 64 && !(r && r.isNumber()); ++depth) {
    r = node.get("Rotate");
    node = node.get("Parent");
  }
  out.push(r && r.isNumber() ? r.valueOf() : 0);
}
print(out.join(" "));
"""


def mutool(script):
    def read(path):
        code, out = run(["mutool", "run", script, path])
        fields = out.split()
        if code != 0 or not fields:
            return None
        return (int(fields[0]), [int(f) for f in fields[1:]])
    return read


def pdfium(tool):
    def read(path):
        code, out = run([tool, path])
        if code != 0:
            return None
        fields = out.split()
        return (int(fields[0]), [None if f == b"x" else int(f) for f in fields[1:]])
    return read


def turned(reading, first_only):
    if reading is None:
        return None
    pages, rotations = reading
    return (pages, [None if r is None else (r + 90) % 360 if not first_only or i == 0 else r % 360
                    for i, r in enumerate(rotations)])


def normal(reading):
    if reading is None:
        return None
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
        source_pdfium = readers["pdfium"](source)
        copy_pdfium = readers["pdfium"](copy)
        for name, read in readers.items():
            if name == "pdfium":
                wanted, after = turned(source_pdfium, kind != "all"), copy_pdfium
            elif source_pdfium is None or read(source) is None or \
                    normal(read(source)) != normal(source_pdfium):
                results.append((name + ": source read otherwise", kind, None))
                continue
            else:
                wanted, after = copy_pdfium, read(copy)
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
    script = tempfile.NamedTemporaryFile("w", suffix=".js", delete=False)
    script.write(MUTOOL_ROTATIONS)
    script.close()
    readers = {"poppler": poppler, "mutool": mutool(script.name),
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
    os.remove(script.name)
    print(f"{len(sources)} sources")
    for (what, kind), count in sorted(counts.items()):
        print(f"  {kind:7} {what:18} {count}")
    for source, what, kind, detail in failures:
        print(f"FAIL {kind}: {what}: {source} {str(detail)[:300]}")


if __name__ == "__main__":
    main()
