#include "assembly/new_document.h"

namespace nv {

ResultCode CopyPagesIntoNewDocument(FPDF_DOCUMENT source, const std::vector<int32_t>& indices,
                                    ScopedDocument& copy) {
  copy.reset(FPDF_CreateNewDocument());
  if (!copy) return kEngineRefused;
  if (!FPDF_ImportPagesByIndex(copy.get(), source, indices.data(), indices.size(), 0)) {
    return kEngineRefused;
  }
  if (FPDF_GetPageCount(copy.get()) != static_cast<int>(indices.size())) return kEngineRefused;
  return kOk;
}

ResultCode CreateOutputFile(std::string_view output_path, OutputFile& output) {
  const ResultCode created = CreateTempSibling(output_path, output);
  return created == kTempNotMade ? kOutputFailed : created;
}

}  // namespace nv
