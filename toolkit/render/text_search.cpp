// NV_SearchPDFPage and NV_FindPDFText: text already on the pages, no
// recognition of scanned images.
#include "render/text_search.h"

#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/text_arguments.h"
#include "base/unicode.h"
#include "nolvane.h"

namespace nv {
namespace {

// No FPDF_MATCHCASE, no FPDF_MATCHWHOLEWORD, no FPDF_CONSECUTIVE.
constexpr unsigned long kAnyCaseInsideWords = 0;

// An empty text counts as blank too. Only these four characters are blanks; a no-break space is
// searchable text.
bool IsBlankOnly(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Without FPDF_CONSECUTIVE the search resumes after the match just found, so "aa" in "aaaa" counts
// 2, not 3.
ResultCode CountSearchHits(FPDF_SCHHANDLE search) {
  ResultCode count = 0;
  while (FPDFText_FindNext(search)) ++count;
  return count;
}

ResultCode SearchPage(const char* pdf_path, int32_t page, const char* term) {
  // The arguments are judged before the engine session is opened, so a bad call never waits for
  // the engine lock.
  if (page < 1) return NV_BAD_ARGUMENT;
  const auto arguments = SearchTermArguments(pdf_path, term);
  if (!arguments) return NV_BAD_ARGUMENT;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(arguments->pdf_path);
  if (!document) return NV_TEXT_NOT_LOADABLE;
  if (FPDF_GetPageCount(document.get()) < page) return NV_TEXT_PAGE_OUT_OF_RANGE;
  return CountMatchesOnPage(document.get(), page - 1, arguments->utf16);
}

// The walk goes forward only: pages before the start are never searched.
ResultCode FindText(const char* pdf_path, int32_t start_page, const char* term,
                    int32_t* match_count) {
  if (start_page < 1) return NV_BAD_ARGUMENT;
  const auto arguments = SearchTermArguments(pdf_path, term);
  if (!arguments) return NV_BAD_ARGUMENT;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(arguments->pdf_path);
  if (!document) return NV_TEXT_NOT_LOADABLE;
  const int page_count = FPDF_GetPageCount(document.get());
  if (start_page > page_count) return NV_TEXT_PAGE_OUT_OF_RANGE;
  for (int page = start_page; page <= page_count; ++page) {
    const ResultCode matches = CountMatchesOnPage(document.get(), page - 1, arguments->utf16);
    // match_count is set only here, together with the page number counted from 1. Starting at page
    // 2, with no text on page 2, no match on page 3 and three on page 4, the answer is 4 and
    // match_count is 3.
    if (matches > 0) {
      *match_count = matches;
      return page;
    }
    // A page without the term or without text is passed over. Any other code ends the walk, since
    // a later page must not be reported as the first match when an earlier one could not be
    // searched.
    if (matches != 0 && matches != NV_TEXT_PAGE_WITHOUT_TEXT) return matches;
  }
  return NV_FIND_NO_PAGE;
}

}  // namespace

std::optional<SearchTerm> SearchTermArguments(const char* pdf_path, const char* term) {
  auto path = PathArgument(pdf_path);
  if (!path) return std::nullopt;
  // The length limit applies to the UTF-8 bytes, not to characters, and is enforced before the
  // conversion so that only bounded text is converted.
  const auto term_bytes = MeasureText(term, kSearchTermLimit);
  if (!term_bytes || IsBlankOnly(*term_bytes)) return std::nullopt;
  auto utf16 = Utf8ToUtf16(*term_bytes);
  if (!utf16 || utf16->empty()) return std::nullopt;
  return SearchTerm{std::move(*path), std::move(*utf16)};
}

ResultCode CountMatchesOnPage(FPDF_DOCUMENT document, int page_index, const std::u16string& term) {
  // Page, text page and search each depend on the one before; declared in this order, they are
  // released in reverse.
  const ScopedPage page(FPDF_LoadPage(document, page_index));
  if (!page) return NV_TEXT_PAGE_NOT_LOADED;
  const ScopedTextPage text_page(FPDFText_LoadPage(page.get()));
  if (!text_page) return NV_TEXT_INTERNAL_FAILURE;
  const int char_count = FPDFText_CountChars(text_page.get());
  // Kept apart from a count of 0, which means that the page has text but not the term. A scanned
  // page with no text layer ends here.
  if (char_count == 0) return NV_TEXT_PAGE_WITHOUT_TEXT;
  if (char_count < 0) return NV_TEXT_INTERNAL_FAILURE;
  // PDFium takes UTF-16 as unsigned short, the same width as char16_t here, hence the cast. It
  // reads up to the terminator that c_str() supplies, and the final 0 starts at the first
  // character.
  const ScopedSearch search(FPDFText_FindStart(
      text_page.get(), reinterpret_cast<FPDF_WIDESTRING>(term.c_str()), kAnyCaseInsideWords, 0));
  if (!search) return NV_TEXT_INTERNAL_FAILURE;
  return CountSearchHits(search.get());
}

}  // namespace nv

extern "C" int32_t NV_SearchPDFPage(const char* pdfPath, int32_t page, const char* term) {
  return nv::CallFrame(NV_TEXT_INTERNAL_FAILURE).Run([&] {
    return nv::SearchPage(pdfPath, page, term);
  });
}

extern "C" int32_t NV_FindPDFText(const char* pdfPath, int32_t startPage, const char* term,
                                  int32_t* matchCount) {
  return nv::CallFrame(NV_TEXT_INTERNAL_FAILURE).Writes(matchCount).Run([&] {
    return nv::FindText(pdfPath, startPage, term, matchCount);
  });
}
