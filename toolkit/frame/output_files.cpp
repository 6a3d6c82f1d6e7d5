#include "frame/output_files.h"

#include "frame/guid.h"
#include "frame/pdfium_owners.h"
#include "frame/test_hooks.h"
#include "platform/file_syncs.h"
#include "platform/files.h"
#include "platform/rename.h"

namespace nv {
namespace {

int WriteBlockToStream(FPDF_FILEWRITE* sink, const void* data, unsigned long size) {
  auto* writer = static_cast<DocumentFileWriter*>(sink);
  if (writer->failed) return 0;
  if (size == 0) return 1;
  if (std::fwrite(data, 1, size, writer->stream) != size) {
    writer->failed = true;
    return 0;
  }
  return 1;
}

}  // namespace

TempSibling::~TempSibling() {
  if (created_) platform::DeleteFileIfPresent(path_);
}

ResultCode CreateTempSibling(std::string_view output_path, OutputFile& output,
                             ResultCode not_made) {
  auto resolved = ResolveOutputPath(output_path);
  if (!resolved) return CurrentFolderIsGone(output_path) ? not_made : NV_BAD_ARGUMENT;
  output.target = std::move(*resolved);
  if (PathExists(output.target.full)) return NV_DOC_OUTPUT_EXISTS;
  return OpenTempSibling(output) ? NV_OK : not_made;
}

bool OpenTempSibling(OutputFile& output) {
  auto temp_path = TemporarySiblingName(output.target.Directory());
  if (!temp_path) return false;
  bool created = false;
  output.stream.reset(platform::CreateNewFile(*temp_path, created));
  if (created) output.temp.Adopt(std::move(*temp_path));
  return output.stream != nullptr;
}

DocumentFileWriter::DocumentFileWriter(FILE* out) : FPDF_FILEWRITE{1, WriteBlockToStream}, stream(out) {}

bool SyncAndClose(FILE* stream) {
  const bool synced = platform::FlushToDisk(stream);
  const bool closed = std::fclose(stream) == 0;
  return synced && closed;
}

ResultCode SaveVerifyCommit(FPDF_DOCUMENT document, int expected_page_count, OutputFile& output,
                            NameSync name_sync) {
  DocumentFileWriter writer(output.stream.get());
  if (!FPDF_SaveAsCopy(document, &writer, FPDF_NO_INCREMENTAL) || writer.failed) {
    return NV_DOC_OUTPUT_FAILED;
  }
  FILE* stream = output.stream.release();
  const bool closed = name_sync == NameSync::kWithFolder
                            ? platform::StartWriteBackAndClose(stream)
                            : SyncAndClose(stream);
  if (!closed) return NV_DOC_OUTPUT_FAILED;
  {
    const ScopedDocument check(FPDF_LoadDocument(output.temp.path().c_str(), nullptr));
    if (!check || FPDF_GetPageCount(check.get()) != expected_page_count) return NV_DOC_OUTPUT_FAILED;
  }
  hooks::Run(hooks::Point::kBeforeCommit);
  const CommitResult committed = CommitRename(output.temp.path(), output.target.full, name_sync);
  if (committed == CommitResult::kDone) output.temp.Committed();
  return CommitResultCode(committed);
}

CommitResult CommitRename(const std::string& from, const std::string& to, NameSync name_sync) {
  const CommitResult result = platform::RenameNoReplace(from, to);
  if (result == CommitResult::kDone && name_sync == NameSync::kNow) platform::SyncParentFolder(to);
  return result;
}

ResultCode CommitResultCode(CommitResult result) {
  switch (result) {
    case CommitResult::kDone:
      return NV_OK;
    case CommitResult::kTargetExists:
      return NV_DOC_OUTPUT_EXISTS;
    case CommitResult::kFailed:
      break;
  }
  return NV_DOC_OUTPUT_FAILED;
}

TempSiblingFolder::~TempSiblingFolder() {
  if (!active_) return;
  for (const std::string& file : files_) platform::DeleteFileIfPresent(file);
  platform::RemoveFolder(path_);
}

ResultCode TempSiblingFolder::Create(const ResolvedPath& target) {
  auto name = TemporarySiblingName(target.Directory());
  if (!name || !platform::CreateFolder(*name)) return NV_DOC_OUTPUT_FAILED;
  path_ = std::move(*name);
  active_ = true;
  return NV_OK;
}

ResultCode TempSiblingFolder::Commit(const ResolvedPath& target) {
  if (!platform::SyncFiles(files_)) return NV_DOC_OUTPUT_FAILED;
  platform::SyncFolder(path_);
  hooks::Run(hooks::Point::kBeforeCommit);
  const CommitResult committed = CommitRename(path_, target.full);
  if (committed == CommitResult::kDone) active_ = false;
  return CommitResultCode(committed);
}

}  // namespace nv
