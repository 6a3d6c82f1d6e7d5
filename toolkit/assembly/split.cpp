// NV_SplitPDF: every page into a one-page file of its own, all in a new
// folder that appears complete or not at all.
#include "nolvane.h"

#include <string>

#include "assembly/new_document.h"
#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/output_path.h"
#include "frame/text_arguments.h"

namespace nv {
namespace {

constexpr size_t kLeastNumberWidth = 3;

// "Page_" + the page number padded with "0" to the width of the page count
// (at least 3 digits) + ".pdf", so the names sort in page order.
std::string PageFileName(int32_t page_number, int32_t page_count) {
  const std::string digits = std::to_string(page_number);
  const size_t width = std::max(kLeastNumberWidth, std::to_string(page_count).size());
  return "Page_" + std::string(width - digits.size(), '0') + digits + ".pdf";
}

// Any failure of a page file is an output failure of the split.
ResultCode WritePageFile(FPDF_DOCUMENT source, int32_t index, int32_t page_count,
                         TempSiblingFolder& folder) {
  ScopedDocument copy;
  const ResultCode copied = CopyPagesIntoNewDocument(source, {index}, copy);
  if (copied != NV_OK) return copied;
  const std::string page_path =
      platform::JoinPath(folder.path(), PageFileName(index + 1, page_count));
  OutputFile output;
  if (CreateTempSibling(page_path, output, NV_DOC_OUTPUT_FAILED) != NV_OK) return NV_DOC_OUTPUT_FAILED;
  folder.AddFile(output.target.full);
  // The page's data is written out in the background and forced to disk,
  // with its name, by the folder's commit.
  if (SaveVerifyCommit(copy.get(), 1, output, NameSync::kWithFolder) != NV_OK) {
    return NV_DOC_OUTPUT_FAILED;
  }
  folder.StartWriteBackOfListedFiles();
  return NV_OK;
}

ResultCode SplitPdf(const char* pdf_path, const char* out_folder) {
  const auto source_path = PathArgument(pdf_path);
  const auto folder_path = OutputPathArgument(out_folder);
  if (!source_path || !folder_path) return NV_BAD_ARGUMENT;
  const auto target = ResolveOutputPath(*folder_path);
  if (!target) return CurrentFolderIsGone(*folder_path) ? NV_DOC_OUTPUT_FAILED : NV_BAD_ARGUMENT;
  if (PathExists(target->full)) return NV_DOC_OUTPUT_EXISTS;

  EngineSession session;
  const ScopedDocument source = session.LoadDocument(*source_path);
  if (!source) return NV_DOC_NOT_LOADABLE;
  const int32_t page_count = FPDF_GetPageCount(source.get());
  if (page_count <= 0) return NV_DOC_PAGE_OUT_OF_RANGE;

  TempSiblingFolder folder;
  if (folder.Create(*target) != NV_OK) return NV_DOC_OUTPUT_FAILED;
  for (int32_t index = 0; index < page_count; ++index) {
    const ResultCode written = WritePageFile(source.get(), index, page_count, folder);
    if (written != NV_OK) return written;
  }
  const ResultCode committed = folder.Commit(*target);
  return committed == NV_OK ? page_count : committed;
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_SplitPDF(const char* pdfPath, const char* outFolder) {
  return nv::CallFrame(NV_DOC_OUTPUT_FAILED).Run([&] {
    return nv::SplitPdf(pdfPath, outFolder);
  });
}
