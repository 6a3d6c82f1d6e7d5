// NV_MergePDFs: several PDFs, in the order listed, joined into a new file;
// a failure that belongs to one input names its position.
#include "nolvane.h"

#include <limits>
#include <string>

#include "assembly/new_document.h"
#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/text_arguments.h"

namespace nv {
namespace {

constexpr char kPathSeparator = '|';

// Appends every page of one input at the end of the output. The input is
// open only inside this call, so one input at a time is open.
ResultCode AppendInput(const EngineSession& session, std::string_view item, FPDF_DOCUMENT output,
                       int32_t& page_total) {
  const auto path = Utf8PathArgument(item);
  if (!path) return NV_BAD_ARGUMENT;
  const ScopedDocument input = session.LoadDocument(*path);
  if (!input) return NV_DOC_NOT_LOADABLE;
  const int32_t pages = FPDF_GetPageCount(input.get());
  if (pages < 1) return NV_DOC_PAGE_OUT_OF_RANGE;
  if (pages > std::numeric_limits<int32_t>::max() - page_total) return NV_DOC_ENGINE_REFUSED;
  if (!FPDF_ImportPages(output, input.get(), nullptr, page_total)) return NV_DOC_ENGINE_REFUSED;
  page_total += pages;
  return NV_OK;
}

// Reads the inputs in list order; failed_item holds the position of the one
// being read and goes back to 0 once all of them are in.
ResultCode AppendAllInputs(const EngineSession& session, std::string_view list,
                           FPDF_DOCUMENT output, int32_t& page_total, int32_t& failed_item) {
  for (int32_t position = 1;; ++position) {
    failed_item = position;
    const size_t bar = list.find(kPathSeparator);
    const ResultCode appended = AppendInput(session, list.substr(0, bar), output, page_total);
    if (appended != NV_OK) return appended;
    if (bar == std::string_view::npos) break;
    list.remove_prefix(bar + 1);
  }
  failed_item = 0;
  return NV_OK;
}

ResultCode MergePdfs(const char* path_list, const char* out_path, int32_t& failed_item) {
  const auto list = MeasureText(path_list, kPathListLimit);
  const auto target_path = OutputPathArgument(out_path);
  if (!list || !target_path) return NV_BAD_ARGUMENT;
  // The output name is claimed before any input is opened, so a list that
  // names the output itself is refused at once.
  OutputFile output;
  const ResultCode created = CreateOutputFile(*target_path, output);
  if (created != NV_OK) return created;

  EngineSession session;
  const ScopedDocument merged(FPDF_CreateNewDocument());
  if (!merged) return NV_DOC_ENGINE_REFUSED;
  int32_t page_total = 0;
  const ResultCode read = AppendAllInputs(session, *list, merged.get(), page_total, failed_item);
  if (read != NV_OK) return read;
  if (FPDF_GetPageCount(merged.get()) != page_total) return NV_DOC_ENGINE_REFUSED;
  return SaveVerifyCommit(merged.get(), page_total, output);
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_MergePDFs(const char* pathList, const char* outPath, int32_t* failedItem) {
  return nv::CallFrame(NV_DOC_OUTPUT_FAILED).Writes(failedItem).Run([&] {
    return nv::MergePdfs(pathList, outPath, *failedItem);
  });
}
