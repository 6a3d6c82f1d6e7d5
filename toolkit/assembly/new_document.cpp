/*
 * Fills a new document with chosen pages and opens output files, both answering with result codes.
 */
#include "assembly/new_document.h"

namespace nv {

ResultCode CopyPagesIntoNewDocument(FPDF_DOCUMENT source, const std::vector<int32_t>& indices,
                                    ScopedDocument& copy) {
  // The caller's copy is replaced before the import, so after a refusal it can hold an incomplete
  // document.
  copy.reset(FPDF_CreateNewDocument());
  if (!copy) return NV_DOC_ENGINE_REFUSED;
  if (!FPDF_ImportPagesByIndex(copy.get(), source, indices.data(), indices.size(), 0)) {
    return NV_DOC_ENGINE_REFUSED;
  }
  if (FPDF_GetPageCount(copy.get()) != static_cast<int>(indices.size())) return NV_DOC_ENGINE_REFUSED;
  return NV_OK;
}

ResultCode CreateOutputFile(std::string_view output_path, OutputFile& output) {
  return CreateTempSibling(output_path, output, NV_DOC_OUTPUT_FAILED);
}

}  // namespace nv
