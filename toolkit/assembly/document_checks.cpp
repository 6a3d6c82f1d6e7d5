// NV_CheckPDF and NV_GetPageCount: the first questions asked about a file.
#include "nolvane.h"

#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/text_arguments.h"

namespace nv {
namespace {

// A usable document opens and its first page loads; every other outcome,
// bad arguments included, is one answer, so batch screening needs no cases.
ResultCode CheckPdf(const char* pdf_path) {
  const auto path = PathArgument(pdf_path);
  if (!path) return NV_CHECK_UNUSABLE;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*path);
  if (!document) return NV_CHECK_UNUSABLE;
  const ScopedPage first_page(FPDF_LoadPage(document.get(), 0));
  return first_page ? NV_CHECK_USABLE : NV_CHECK_UNUSABLE;
}

ResultCode GetPageCount(const char* pdf_path) {
  const auto path = PathArgument(pdf_path);
  if (!path) return NV_BAD_ARGUMENT;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*path);
  if (!document) return NV_DOC_NOT_LOADABLE;
  return FPDF_GetPageCount(document.get());
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_CheckPDF(const char* pdfPath) {
  return nv::CallFrame(NV_CHECK_UNUSABLE).Run([&] { return nv::CheckPdf(pdfPath); });
}

extern "C" int32_t NV_GetPageCount(const char* pdfPath) {
  return nv::CallFrame(NV_DOC_NOT_LOADABLE).Run([&] {
    return nv::GetPageCount(pdfPath);
  });
}
