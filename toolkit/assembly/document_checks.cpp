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
  if (!path) return kCheckUnusable;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*path);
  if (!document) return kCheckUnusable;
  const ScopedPage first_page(FPDF_LoadPage(document.get(), 0));
  return first_page ? kCheckUsable : kCheckUnusable;
}

ResultCode GetPageCount(const char* pdf_path) {
  const auto path = PathArgument(pdf_path);
  if (!path) return kBadArgument;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*path);
  if (!document) return kNotLoadable;
  return FPDF_GetPageCount(document.get());
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_CheckPDF(const char* pdfPath) {
  return nv::CallFrame(nv::internal_failure::kCheckPdf).Run([&] { return nv::CheckPdf(pdfPath); });
}

extern "C" int32_t NV_GetPageCount(const char* pdfPath) {
  return nv::CallFrame(nv::internal_failure::kGetPageCount).Run([&] {
    return nv::GetPageCount(pdfPath);
  });
}
