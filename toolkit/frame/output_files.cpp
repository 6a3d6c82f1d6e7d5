#include "frame/output_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "frame/file_syncs.h"
#include "frame/guid.h"
#include "frame/pdfium_owners.h"
#include "frame/test_hooks.h"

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

// Best effort: a folder that cannot be synced still holds the name.
void SyncFolder(const std::string& folder) {
  const ScopedDescriptor folder_descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder_descriptor) fsync(folder_descriptor.get());
}

void SyncParentFolder(const std::string& path) {
  const auto slash = path.rfind('/');
  SyncFolder(slash == 0 ? "/" : path.substr(0, slash));
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// How the kernel or a sandbox says that it cannot rename without replacing:
// the file system lacks the flag (EINVAL), the call is filtered (EPERM, as
// container sandboxes do) or missing (ENOSYS).
bool NoReplaceUnsupported(int error) {
  return error == EINVAL || error == EPERM || error == ENOSYS;
}

// For file systems without RENAME_NOREPLACE: a hard link is atomic and
// refuses an existing name; a folder is committed by claiming the name with
// an empty folder and renaming onto that.
CommitResult CommitWithoutNoReplace(const std::string& from, const std::string& to) {
  if (!IsFolder(from)) {
    if (link(from.c_str(), to.c_str()) != 0) {
      return errno == EEXIST ? CommitResult::kTargetExists : CommitResult::kFailed;
    }
    // Done only when the temporary name is gone too; otherwise the new name
    // is taken back, so a failed commit leaves neither a second name nor a
    // target.
    if (unlink(from.c_str()) != 0) {
      unlink(to.c_str());
      return CommitResult::kFailed;
    }
    return CommitResult::kDone;
  }
  if (mkdir(to.c_str(), 0777) != 0) {
    return errno == EEXIST ? CommitResult::kTargetExists : CommitResult::kFailed;
  }
  if (rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    rmdir(to.c_str());
    return error == ENOTEMPTY || error == EEXIST ? CommitResult::kTargetExists
                                                 : CommitResult::kFailed;
  }
  return CommitResult::kDone;
}

}  // namespace

TempSibling::~TempSibling() {
  if (created_) unlink(path_.c_str());
}


bool PathExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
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
  ScopedDescriptor descriptor(open(temp_path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!descriptor) return false;
  output.temp.Adopt(std::move(*temp_path));
  output.stream.reset(fdopen(descriptor.get(), "wb"));
  if (!output.stream) return false;
  descriptor.Release();  // the stream owns it now
  return true;
}

DocumentFileWriter::DocumentFileWriter(FILE* out) : FPDF_FILEWRITE{1, WriteBlockToStream}, stream(out) {}

bool SyncAndClose(FILE* stream) {
  const bool synced = std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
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
  const bool closed = name_sync == NameSync::kWithFolder ? StartWriteBackAndClose(stream)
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
  CommitResult result = CommitResult::kDone;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno == EEXIST) return CommitResult::kTargetExists;
    if (!NoReplaceUnsupported(errno)) return CommitResult::kFailed;
    result = CommitWithoutNoReplace(from, to);
  }
  if (result == CommitResult::kDone && name_sync == NameSync::kNow) SyncParentFolder(to);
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
  for (const std::string& file : files_) unlink(file.c_str());
  rmdir(path_.c_str());
}

ResultCode TempSiblingFolder::Create(const ResolvedPath& target) {
  auto name = TemporarySiblingName(target.Directory());
  if (!name || mkdir(name->c_str(), 0777) != 0) return NV_DOC_OUTPUT_FAILED;
  path_ = std::move(*name);
  active_ = true;
  return NV_OK;
}

ResultCode TempSiblingFolder::Commit(const ResolvedPath& target) {
  if (!SyncFiles(files_)) return NV_DOC_OUTPUT_FAILED;
  SyncFolder(path_);
  hooks::Run(hooks::Point::kBeforeCommit);
  const CommitResult committed = CommitRename(path_, target.full);
  if (committed == CommitResult::kDone) active_ = false;
  return CommitResultCode(committed);
}

}  // namespace nv
