// The cross-reference table at the end of a saved document. PDFium writes one
// subsection per run of object numbers it kept, so a document that came from
// a file with object streams or freed objects gets a table with gaps; a file
// that was never updated incrementally must have a single subsection from
// object 0, and poppler rebuilds the table of any other such file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

// The last "xref" table of a file begins after this: a line end, then the
// keyword and its line end as PDFium writes them.
inline constexpr std::string_view kCrossReferenceStart = "\nxref\r\n";

// One entry of an xref table.
struct CrossReferenceEntry {
  uint64_t offset = 0;  // of an object in use; the next free number of a free one
  uint32_t generation = 0;
  bool free = false;
};

// Takes one subsection as PDFium writes it ("first count" and count entries,
// every line ending in CR LF) off the front of the text and adds its entries
// to the table; false on any other form or on an object number listed twice.
bool TakeSubsection(std::string_view& text, std::map<uint64_t, CrossReferenceEntry>& table);

// A decimal number of ASCII digits only that fits 64 bits.
bool ReadDecimal(std::string_view text, uint64_t& number);

// The 20 bytes of one entry, its line end included.
std::string EntryText(const CrossReferenceEntry& entry);

// For the end of a file from its "xref" keyword on (the table, "trailer", its
// dictionary, "startxref", its offset and "%%EOF"): the same end with the
// table joined into one subsection from object 0, every object number
// missing from it added as a free entry and every free entry linked into the
// list that object 0 heads. Nothing when the table already is one such
// subsection, or when it is not a table in the form PDFium writes (then the
// end is kept as it was).
std::optional<std::string> JoinedCrossReference(std::string_view file_end);

}  // namespace nv
