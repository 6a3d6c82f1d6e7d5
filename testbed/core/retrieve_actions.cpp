/*
 * Runs the library calls behind a tab's buttons on the sample files and turns the results into
 * messages. The actions only return their messages and keep no state between calls. A result
 * without a wording of its own is shown as its number, so a failure also ends in a message.
 */
#include "core/retrieve_actions.h"

#include <array>
#include <string>
#include <vector>

#include "core/text.h"
#include "nolvane.h"

namespace vexbed::core {

namespace {

std::string Number(int value) { return std::to_string(value); }

// One line of the metadata popup: the value as read, or why there is none.
std::string MetadataValue(const std::string& path, const char* field) {
  // Filled with zeros because it is read as a C string below, up to the first zero byte.
  std::vector<char> value(kMetadataValueBytes, '\0');
  const int r = NV_GetPDFMetadata(path.c_str(), field, value.data(), kMetadataValueBytes);
  if (r == NV_META_NO_VALUE) return "(not set)";
  if (r != NV_META_COPIED) return "(DLL returned " + Number(r) + ")";
  const std::string trimmed = WithoutTrailingBlanks(value.data());
  // The limit counts bytes, not characters, and applies after trimming: trailing blanks do not use
  // it up, 220 bytes are shown and 221 are not.
  if (trimmed.size() > kMetadataShownBytes) return "(value too long for this popup)";
  return ReplacingInvalidUtf8(trimmed);
}

}  // namespace

Messages TestConnection(const SamplePaths&) { return {{{}, "DLL returned: " + Number(NV_TestConnection())}}; }

Messages RetrievePageCount(const SamplePaths& p) {
  const int n = NV_GetPageCount(p.good_pdf.c_str());
  return {{"PDFium Page Count Test", "Good.Pdf contains " + Number(n) + " pages."}};
}

Messages CheckBadPdf(const SamplePaths& p) {
  const int r = NV_CheckPDF(p.bad_pdf.c_str());
  // The raw code comes first, then the verdict; every result other than NV_CHECK_USABLE reads as
  // "Bad PDF".
  return {{{}, Returned("NV_CheckPDF", r)}, {{}, r == NV_CHECK_USABLE ? "Good PDF" : "Bad PDF"}};
}

Messages RetrieveMetadata(const SamplePaths& p) {
  static constexpr std::array kFields = {"Title",   "Author",   "Subject",      "Keywords",
                                         "Creator", "Producer", "CreationDate", "ModDate"};
  std::string lines;
  for (const char* field : kFields) {
    // `lines` is empty only before the first field, since each entry holds at least its field
    // name.
    if (!lines.empty()) lines += '|';
    lines += std::string(field) + " = " + MetadataValue(p.good_pdf, field);
  }
  return {{"PDF Metadata", lines}};
}

Messages SearchSinglePage(const SamplePaths& p) {
  const int r = NV_SearchPDFPage(p.textsearch_pdf.c_str(), 1, "contain");
  return {{{}, Returned("NV_SearchPDFPage", r)}};
}

Messages SearchWholePdf(const SamplePaths& p) {
  int32_t count = 0;
  const int r = NV_FindPDFText(p.textsearch_pdf.c_str(), 1, "orbit", &count);
  std::string text;
  // A positive result is the page number itself, and only then is `count` shown.
  if (r > 0) {
    text = "Page " + Number(r) + " has " + Number(count) + " match(es).";
  } else if (r == NV_FIND_NO_PAGE) {
    text = "No matches found.";
  } else {
    text = Returned("NV_FindPDFText", r);
  }
  return {{"Find PDF Text", text}};
}

}  // namespace vexbed::core
