// NV_GetPDFPageText: the PDF library's reading of one page, as UTF-8, with
// the line breaks it inserts; nothing added, removed or reordered.
#include <climits>
#include <optional>
#include <string>

#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/output_text.h"
#include "frame/text_arguments.h"
#include "base/unicode.h"
#include "nolvane.h"

namespace nv {
namespace {

// The page's characters as UTF-16, or nothing when any count PDFium answers
// is out of line: the text must come back terminated, no longer than asked
// and without a zero character inside.
std::optional<std::u16string> ReadPageText(FPDF_TEXTPAGE text_page, int char_count) {
  std::u16string units(static_cast<size_t>(char_count) + 1, u'\0');
  const int written = FPDFText_GetText(text_page, 0, char_count,
                                       reinterpret_cast<unsigned short*>(units.data()));
  if (written <= 0 || written > char_count + 1 || units[written - 1] != u'\0') return std::nullopt;
  units.resize(written - 1);
  if (units.find(u'\0') != std::u16string::npos) return std::nullopt;
  return units;
}

ResultCode CopyPageText(FPDF_PAGE page, char* buffer, int32_t buffer_size) {
  const ScopedTextPage text_page(FPDFText_LoadPage(page));
  if (!text_page) return NV_TEXT_INTERNAL_FAILURE;
  const int char_count = FPDFText_CountChars(text_page.get());
  if (char_count == 0) return 0;
  // INT_MAX leaves no room for the terminator in the count PDFium takes.
  if (char_count < 0 || char_count == INT_MAX) return NV_TEXT_INTERNAL_FAILURE;
  const auto units = ReadPageText(text_page.get(), char_count);
  if (!units) return NV_TEXT_INTERNAL_FAILURE;
  const auto utf8 = Utf16ToUtf8(*units);
  if (!utf8) return NV_TEXT_INTERNAL_FAILURE;
  if (!CopyTextToBuffer(*utf8, buffer, buffer_size)) return NV_TEXT_DOES_NOT_FIT;
  return static_cast<ResultCode>(utf8->size());
}

ResultCode GetPageText(const char* pdf_path, int32_t page_number, char* buffer,
                       int32_t buffer_size) {
  if (page_number < 1) return NV_BAD_ARGUMENT;
  const auto path = PathArgument(pdf_path);
  if (!path) return NV_BAD_ARGUMENT;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*path);
  if (!document) return NV_TEXT_NOT_LOADABLE;
  if (FPDF_GetPageCount(document.get()) < page_number) return NV_TEXT_PAGE_OUT_OF_RANGE;
  const ScopedPage page(FPDF_LoadPage(document.get(), page_number - 1));
  if (!page) return NV_TEXT_PAGE_NOT_LOADED;
  return CopyPageText(page.get(), buffer, buffer_size);
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_GetPDFPageText(const char* pdfPath, int32_t page, char* buffer,
                                     int32_t bufferSize) {
  return nv::CallFrame(NV_TEXT_INTERNAL_FAILURE)
      .Buffer(buffer, bufferSize)
      .Run([&] { return nv::GetPageText(pdfPath, page, buffer, bufferSize); });
}
