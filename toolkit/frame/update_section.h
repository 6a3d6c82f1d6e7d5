// The update section PDFium's incremental save appends to the bytes of its
// source: the objects it holds, then a cross-reference section and its
// trailer. PDFium gets the cross-reference stream wrong (no /Type /XRef, no
// endobj, no entry of its own), writes 32-bit offsets, and starts its first
// object straight after a source that ends without a line end. The section
// is read strictly and written again with a table of our own.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace nv {

// What the update section must agree with in the source it follows.
struct UpdateSeam {
  uint64_t offset = 0;          // the source's size: where the section begins
  bool needs_line_end = false;  // the source's last byte is no line end
  uint64_t previous_table = 0;  // the source's last startxref offset
  // Objects the source holds under a generation other than 0: an update
  // that wrote one of them again under generation 0, as PDFium does, would
  // leave the source's references to it dangling.
  std::set<uint64_t> other_generations;
};

// The bytes to write after the source in place of PDFium's section: the
// same objects, a line end first where the source needs one, and a table
// of their offsets in the form PDFium chose (an xref table, or a
// cross-reference stream that lists itself), with PDFium's trailer entries
// kept. Nothing when the section is not exactly the objects and table PDFium
// writes, when its table does not chain to the source's (/Prev), when it
// writes an object the source holds under another generation, or when an
// offset reaches 2 GiB (PDFium's own table is cut there).
std::optional<std::string> MendedUpdateSection(std::string_view section, const UpdateSeam& seam);

}  // namespace nv
