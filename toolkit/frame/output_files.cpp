#include "frame/output_files.h"

#include <algorithm>

#include "frame/cross_reference.h"
#include "frame/guid.h"
#include "frame/pdfium_owners.h"
#include "frame/test_hooks.h"
#include "frame/update_file_writer.h"
#include "platform/file_syncs.h"
#include "platform/files.h"
#include "platform/rename.h"

namespace nv {
namespace {

// What PDFium's security handler revision is for a document without one.
constexpr int kNotEncrypted = -1;

// A table held back longer than this was no table but chance bytes in a
// stream; they are written as they came.
constexpr size_t kMostHeldTable = 64 << 20;

int WriteBlockToStream(FPDF_FILEWRITE* sink, const void* data, unsigned long size) {
  auto* writer = static_cast<DocumentFileWriter*>(sink);
  if (writer->failed) return 0;
  writer->Take(std::string_view(static_cast<const char*>(data), size));
  return writer->failed ? 0 : 1;
}

// A table start may straddle two blocks: this many bytes of a block stay
// unwritten until the next one shows how they go on.
constexpr size_t kStraddle = kCrossReferenceStart.size() - 1;

// Where the last table start in the text lies, searching from `from`.
size_t LastTableStart(std::string_view text, size_t from) {
  size_t last = std::string_view::npos;
  for (size_t at = text.find(kCrossReferenceStart, from); at != std::string_view::npos;
       at = text.find(kCrossReferenceStart, at + 1)) {
    last = at;
  }
  return last;
}

// The last table start in `held` followed by `bytes`, as an offset into the
// two; `held` is shorter than a start, so only the seam needs joining.
size_t LastTableStartAcross(std::string_view held, std::string_view bytes) {
  const size_t in_bytes = LastTableStart(bytes, 0);
  if (in_bytes != std::string_view::npos) return held.size() + in_bytes;
  const std::string seam = std::string(held) + std::string(bytes.substr(0, kStraddle));
  return LastTableStart(seam, 0);
}

// Closes the saved output, synced unless its folder syncs it later, and
// loads it again.
bool CloseAndLoadAgain(OutputFile& output, NameSync name_sync, ScopedDocument& check) {
  // A file of a folder is only closed here: its write-back runs on the
  // folder's thread, its sync comes with the folder's commit.
  FILE* stream = output.stream.release();
  const bool closed =
      name_sync == NameSync::kWithFolder ? std::fclose(stream) == 0 : SyncAndClose(stream);
  if (!closed) return false;
  check.reset(FPDF_LoadDocument(output.temp.path().c_str(), nullptr));
  return check != nullptr;
}

ResultCode CommitOutput(OutputFile& output, NameSync name_sync) {
  hooks::Run(hooks::Point::kBeforeCommit);
  const CommitResult committed = CommitRename(output.temp.path(), output.target.full, name_sync);
  if (committed == CommitResult::kDone) output.temp.Committed();
  return CommitResultCode(committed);
}

// No update: the output gets a new, empty temporary file for a full save.
std::optional<ResultCode> StartAfresh(OutputFile& output) {
  output.stream.reset();
  output.temp.Discard();
  if (!OpenTempSibling(output)) return NV_DOC_OUTPUT_FAILED;
  return std::nullopt;
}

bool CanAppendUpdate(FPDF_DOCUMENT document) {
  return FPDF_DocumentHasValidCrossReferenceTable(document) &&
         FPDF_GetSecurityHandlerRevision(document) == kNotEncrypted;
}

}  // namespace

TempSibling::~TempSibling() { Discard(); }

void TempSibling::Discard() {
  if (created_) platform::DeleteFileIfPresent(path_);
  created_ = false;
}

ResultCode CreateTempSibling(std::string_view output_path, OutputFile& output,
                             ResultCode not_made, TempRemoval removal) {
  auto resolved = ResolveOutputPath(output_path);
  if (!resolved) return CurrentFolderIsGone(output_path) ? not_made : NV_BAD_ARGUMENT;
  output.target = std::move(*resolved);
  if (PathExists(output.target.full)) return NV_DOC_OUTPUT_EXISTS;
  return OpenTempSibling(output, removal) ? NV_OK : not_made;
}

bool OpenTempSibling(OutputFile& output, TempRemoval removal) {
  auto temp_path = TemporarySiblingName(output.target.Directory());
  if (!temp_path) return false;
  bool created = false;
  output.stream.reset(removal == TempRemoval::kAlsoWithItsStream
                          ? platform::CreateNewFileRemovedUnlessCommitted(*temp_path, created)
                          : platform::CreateNewFile(*temp_path, created));
  if (created) output.temp.Adopt(std::move(*temp_path));
  return output.stream != nullptr;
}

DocumentFileWriter::DocumentFileWriter(FILE* out) : FPDF_FILEWRITE{1, WriteBlockToStream}, stream(out) {}

void DocumentFileWriter::Take(std::string_view bytes) {
  if (holding_table_) {
    HoldMore(bytes);
    return;
  }
  const size_t start = LastTableStartAcross(held_, bytes);
  const size_t total = held_.size() + bytes.size();
  holding_table_ = start != std::string::npos;
  // The line end before "xref" stays with the objects.
  WriteFrontAndHoldRest(bytes, holding_table_ ? start + 1 : total - std::min(total, kStraddle));
}

void DocumentFileWriter::HoldMore(std::string_view bytes) {
  const size_t search_from = held_.size() - std::min(held_.size(), kStraddle);
  held_.append(bytes);
  const size_t start = LastTableStart(held_, search_from);
  if (start != std::string::npos) {
    WriteFrontAndHoldRest({}, start + 1);
  } else if (held_.size() > kMostHeldTable) {
    holding_table_ = false;
    WriteFrontAndHoldRest({}, held_.size() - kStraddle);
  }
}

void DocumentFileWriter::WriteFrontAndHoldRest(std::string_view bytes, size_t count) {
  const std::string_view held(held_);
  const size_t from_held = std::min(count, held.size());
  const size_t from_bytes = count - from_held;
  WriteOut(held.substr(0, from_held));
  WriteOut(bytes.substr(0, from_bytes));
  held_ = std::string(held.substr(from_held)) + std::string(bytes.substr(from_bytes));
}

bool DocumentFileWriter::Finish() {
  const auto joined = holding_table_ ? JoinedCrossReference(held_) : std::nullopt;
  WriteOut(joined ? *joined : held_);
  held_.clear();
  return !failed;
}

void DocumentFileWriter::WriteOut(std::string_view bytes) {
  if (failed || bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) failed = true;
}

bool SyncAndClose(FILE* stream) {
  const bool synced = platform::FlushToDisk(stream);
  const bool closed = std::fclose(stream) == 0;
  return synced && closed;
}

ResultCode SaveVerifyCommit(FPDF_DOCUMENT document, int expected_page_count, OutputFile& output,
                            NameSync name_sync) {
  DocumentFileWriter writer(output.stream.get());
  if (!FPDF_SaveAsCopy(document, &writer, FPDF_NO_INCREMENTAL) || !writer.Finish()) {
    return NV_DOC_OUTPUT_FAILED;
  }
  {
    ScopedDocument check;
    if (!CloseAndLoadAgain(output, name_sync, check) ||
        FPDF_GetPageCount(check.get()) != expected_page_count) {
      return NV_DOC_OUTPUT_FAILED;
    }
  }
  return CommitOutput(output, name_sync);
}

std::optional<ResultCode> SaveUpdateVerifyCommit(FPDF_DOCUMENT document, uint64_t source_size,
                                                 int expected_page_count, OutputFile& output) {
  if (!CanAppendUpdate(document)) return std::nullopt;
  UpdateFileWriter writer(output.stream.get(), source_size);
  if (!FPDF_SaveAsCopy(document, &writer, FPDF_INCREMENTAL)) return NV_DOC_OUTPUT_FAILED;
  switch (writer.Finish()) {
    case UpdateFileWriter::Outcome::kFailed:
      return NV_DOC_OUTPUT_FAILED;
    case UpdateFileWriter::Outcome::kNotMendable:
      return StartAfresh(output);
    case UpdateFileWriter::Outcome::kWritten:
      break;
  }
  {
    ScopedDocument check;
    if (!CloseAndLoadAgain(output, NameSync::kNow, check) ||
        FPDF_GetPageCount(check.get()) != expected_page_count) {
      return NV_DOC_OUTPUT_FAILED;
    }
    // A copy PDFium reads only by rebuilding its table is no sound update.
    if (!FPDF_DocumentHasValidCrossReferenceTable(check.get())) {
      check.reset();
      return StartAfresh(output);
    }
  }
  return CommitOutput(output, NameSync::kNow);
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
  write_back_.Stop();  // no write-out may open a file while it is deleted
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

void TempSiblingFolder::StartWriteBackOfListedFiles() {
  for (; files_written_back_ < files_.size(); ++files_written_back_) {
    write_back_.Add(files_[files_written_back_]);
  }
}

ResultCode TempSiblingFolder::Commit(const ResolvedPath& target) {
  // Every file is written out before it is synced, whatever the timing,
  // so that each run does the same file operations.
  const bool written_back = write_back_.Finish();
  if (!written_back || !platform::SyncFiles(files_)) return NV_DOC_OUTPUT_FAILED;
  platform::SyncFolder(path_);
  hooks::Run(hooks::Point::kBeforeCommit);
  const CommitResult committed = CommitRename(path_, target.full);
  if (committed == CommitResult::kDone) active_ = false;
  return CommitResultCode(committed);
}

}  // namespace nv
