// NV_SavePDFPages: chosen pages of a PDF, in the order listed, into a new
// file.
#include "nolvane.h"

#include "assembly/new_document.h"
#include "assembly/page_list.h"
#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/text_arguments.h"

namespace nv {
namespace {

ResultCode SavePdfPages(const char* pdf_path, const char* page_list, const char* out_path) {
  const auto source_path = PathArgument(pdf_path);
  const auto list = MeasureText(page_list, kPageListLimit);
  const auto target_path = OutputPathArgument(out_path);
  // Arguments are refused before the engine session starts, so a bad one outranks an unloadable
  // document.
  if (!source_path || !list || !target_path) return NV_BAD_ARGUMENT;

  EngineSession session;
  const ScopedDocument source = session.LoadDocument(*source_path);
  if (!source) return NV_DOC_NOT_LOADABLE;
  // The list can only be checked against the document's pages.
  std::vector<int32_t> indices;
  // With three pages, "3,1-2" gives indices 2, 0, 1, while "4" ends here as out of range, before
  // an output file is made.
  const ResultCode parsed = ParsePageList(*list, FPDF_GetPageCount(source.get()), indices);
  if (parsed != NV_OK) return parsed;

  OutputFile output;
  const ResultCode created = CreateOutputFile(*target_path, output);
  if (created != NV_OK) return created;
  ScopedDocument copy;
  const ResultCode copied = CopyPagesIntoNewDocument(source.get(), indices, copy);
  if (copied != NV_OK) return copied;
  // Repeats count towards the expected pages: "2,2,2" must save three. The cast cannot overflow,
  // as ParsePageList stops at kMostListedPages.
  return SaveVerifyCommit(copy.get(), static_cast<int>(indices.size()), output);
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_SavePDFPages(const char* pdfPath, const char* pageList, const char* outPath) {
  // An exception thrown in the body, such as a failed allocation, is answered with
  // NV_DOC_OUTPUT_FAILED.
  return nv::CallFrame(NV_DOC_OUTPUT_FAILED).Run([&] {
    return nv::SavePdfPages(pdfPath, pageList, outPath);
  });
}
