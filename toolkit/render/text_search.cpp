// NV_SearchPDFPage and NV_FindPDFText: text already on the pages, no
// recognition of scanned images.
#include "render/text_search.h"

#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/text_arguments.h"
#include "frame/unicode.h"
#include "nolvane.h"
#include "render/reading_codes.h"

namespace nv {
namespace {

// No FPDF_MATCHCASE, no FPDF_MATCHWHOLEWORD, no FPDF_CONSECUTIVE.
constexpr unsigned long kAnyCaseInsideWords = 0;

bool IsBlankOnly(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

ResultCode CountSearchHits(FPDF_SCHHANDLE search) {
  ResultCode count = 0;
  while (FPDFText_FindNext(search)) ++count;
  return count;
}

ResultCode SearchPage(const char* pdf_path, int32_t page, const char* term) {
  if (page < 1) return kBadArgument;
  const auto arguments = SearchTermArguments(pdf_path, term);
  if (!arguments) return kBadArgument;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(arguments->pdf_path);
  if (!document) return kNotLoadable;
  if (FPDF_GetPageCount(document.get()) < page) return reading::kPageBeyondDocument;
  return CountMatchesOnPage(document.get(), page - 1, arguments->utf16);
}

// The walk goes forward only: pages before the start are never searched.
ResultCode FindText(const char* pdf_path, int32_t start_page, const char* term,
                    int32_t* match_count) {
  if (start_page < 1) return kBadArgument;
  const auto arguments = SearchTermArguments(pdf_path, term);
  if (!arguments) return kBadArgument;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(arguments->pdf_path);
  if (!document) return kNotLoadable;
  const int page_count = FPDF_GetPageCount(document.get());
  if (start_page > page_count) return reading::kPageBeyondDocument;
  for (int page = start_page; page <= page_count; ++page) {
    const ResultCode matches = CountMatchesOnPage(document.get(), page - 1, arguments->utf16);
    if (matches > 0) {
      *match_count = matches;
      return page;
    }
    if (matches != 0 && matches != reading::kPageWithoutText) return matches;
  }
  return reading::kNoPageMatches;
}

}  // namespace

std::optional<SearchTerm> SearchTermArguments(const char* pdf_path, const char* term) {
  auto path = PathArgument(pdf_path);
  if (!path) return std::nullopt;
  const auto term_bytes = MeasureText(term, kSearchTermLimit);
  if (!term_bytes || IsBlankOnly(*term_bytes)) return std::nullopt;
  auto utf16 = Utf8ToUtf16(*term_bytes);
  if (!utf16 || utf16->empty()) return std::nullopt;
  return SearchTerm{std::move(*path), std::move(*utf16)};
}

ResultCode CountMatchesOnPage(FPDF_DOCUMENT document, int page_index, const std::u16string& term) {
  const ScopedPage page(FPDF_LoadPage(document, page_index));
  if (!page) return reading::kPageNotLoadable;
  const ScopedTextPage text_page(FPDFText_LoadPage(page.get()));
  if (!text_page) return reading::kTextUnreadable;
  const int char_count = FPDFText_CountChars(text_page.get());
  if (char_count == 0) return reading::kPageWithoutText;
  if (char_count < 0) return reading::kTextUnreadable;
  const ScopedSearch search(FPDFText_FindStart(
      text_page.get(), reinterpret_cast<FPDF_WIDESTRING>(term.c_str()), kAnyCaseInsideWords, 0));
  if (!search) return reading::kTextUnreadable;
  return CountSearchHits(search.get());
}

}  // namespace nv

extern "C" int32_t NV_SearchPDFPage(const char* pdfPath, int32_t page, const char* term) {
  return nv::CallFrame(nv::internal_failure::kTextReaders).Run([&] {
    return nv::SearchPage(pdfPath, page, term);
  });
}

extern "C" int32_t NV_FindPDFText(const char* pdfPath, int32_t startPage, const char* term,
                                  int32_t* matchCount) {
  return nv::CallFrame(nv::internal_failure::kTextReaders).Writes(matchCount).Run([&] {
    return nv::FindText(pdfPath, startPage, term, matchCount);
  });
}
