// Counting a term's matches on a page, shared by the page search and the
// forward find.
#pragma once

#include <optional>
#include <string>

#include "pdfium_api.h"
#include "frame/call_frame.h"

namespace nv {

struct SearchTerm {
  std::string pdf_path;     // the caller's UTF-8 bytes, for the load
  std::u16string utf16;     // the term for PDFium; c_str() gives its terminator
};

// The checked path and the term converted for PDFium: 1 to 4096 bytes of
// strict UTF-8 holding something other than blanks. The term is not trimmed.
std::optional<SearchTerm> SearchTermArguments(const char* pdf_path, const char* term);

// Case-insensitive matches anywhere, also inside words, on the page at a
// 0-based index; NV_TEXT_PAGE_WITHOUT_TEXT when the page holds no characters.
ResultCode CountMatchesOnPage(FPDF_DOCUMENT document, int page_index, const std::u16string& term);

}  // namespace nv
