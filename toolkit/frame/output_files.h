// Every PDF output is written to a temporary sibling of its target, forced
// to disk, loaded again and checked, and only then renamed onto the target
// name by a rename that never replaces. A failure on any way out deletes the
// temporary file and leaves the target name untouched.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/background_write_back.h"
#include "frame/call_frame.h"
#include "platform/handle_owners.h"
#include "frame/output_path.h"
#include "pdfium_api.h"
#include "platform/files.h"
#include "platform/rename.h"

namespace nv {

// A temporary file that belongs to the operation until it is committed.
class TempSibling {
 public:
  TempSibling() = default;
  TempSibling(const TempSibling&) = delete;
  TempSibling& operator=(const TempSibling&) = delete;
  ~TempSibling();

  const std::string& path() const { return path_; }
  bool created() const { return created_; }
  void Adopt(std::string path) { path_ = std::move(path), created_ = true; }
  void Committed() { created_ = false; }
  // Deletes the file now, as its owner's end would.
  void Discard();

 private:
  std::string path_;
  bool created_ = false;
};

// One output in the making. The members are declared so that they go away in
// the right order: the stream closes before the temporary file is deleted.
struct OutputFile {
  ResolvedPath target;
  TempSibling temp;
  ScopedFile stream;  // released to be closed by hand where the close must succeed
};

// How a temporary file ends when it is not committed: deleted by its owner
// (TempSibling), or also by the system with its stream, however the process
// ends (platform::CreateNewFileRemovedUnlessCommitted), for an image job's
// file, which lives between calls; such a file is read back and committed
// through its open stream.
enum class TempRemoval { kByOwner, kAlsoWithItsStream };

// Resolves the output path, refuses an existing target, and creates the
// temporary file beside it with its stream open. NV_OK; NV_BAD_ARGUMENT path not
// resolvable; NV_DOC_OUTPUT_EXISTS target exists (the image jobs' code has the
// same value); not_made, the calling export's own code, otherwise.
ResultCode CreateTempSibling(std::string_view output_path, OutputFile& output,
                             ResultCode not_made, TempRemoval removal = TempRemoval::kByOwner);

// Creates the temporary file beside output.target, which is already
// resolved, with its stream open; false when it cannot be made.
bool OpenTempSibling(OutputFile& output, TempRemoval removal = TempRemoval::kByOwner);

// The write sink PDFium saves through. Once a write fails every later write
// is refused without touching the stream, so a failed save never leaves data
// after a gap. The cross-reference table at the end is held back and written
// by Finish, joined into one subsection where PDFium left gaps.
struct DocumentFileWriter : FPDF_FILEWRITE {
  explicit DocumentFileWriter(FILE* stream);
  // Takes the next bytes of the file: writes what can no longer belong to
  // the final table and holds the rest.
  void Take(std::string_view bytes);
  // Writes what is held; false if this or any earlier write failed.
  bool Finish();

  FILE* stream;
  bool failed = false;

 private:
  // Appends to a held table, writing what turns out to come before a later
  // start, or everything when the table grows past any real one.
  void HoldMore(std::string_view bytes);
  // Writes the first `count` bytes of the held ones followed by `bytes`,
  // and holds the rest.
  void WriteFrontAndHoldRest(std::string_view bytes, size_t count);
  void WriteOut(std::string_view bytes);

  // Not yet written: the table from its "xref" on, or else the last few
  // bytes, which may begin a table start.
  std::string held_;
  bool holding_table_ = false;
};

// When a committed file is made to survive a crash: its data synced and the
// folder holding its name synced at once, or, for a file inside a
// TempSiblingFolder, only closed here, and its data and name made durable
// for all the folder's files together when the folder itself is committed.
enum class NameSync { kNow, kWithFolder };

// Saves the document completely (not incrementally) into the output's
// stream, flushes and syncs it, closes it, loads it again and compares the
// page count, then commits it onto the target. Runs inside the caller's
// engine session. NV_OK; NV_DOC_OUTPUT_FAILED; NV_DOC_OUTPUT_EXISTS when the target appeared
// meanwhile.
ResultCode SaveVerifyCommit(FPDF_DOCUMENT document, int expected_page_count, OutputFile& output,
                            NameSync name_sync = NameSync::kNow);

// Saves the document as the source's bytes, unchanged, followed by one update
// section with the objects PDFium holds (PDFium's incremental save, mended
// by UpdateFileWriter), then flushes, syncs, closes, loads it again and
// compares the page count, and commits it, as SaveVerifyCommit does.
// source_size is the length of the file the document was loaded from. An
// update is only made where it can be sound: not for an encrypted document,
// nor for one whose cross-reference table PDFium had to rebuild, nor when the
// section PDFium wrote cannot be mended or the copy read again has a table
// PDFium must rebuild. Then nothing is committed, the output holds a new,
// empty temporary file, and the answer is empty, for a full save to follow.
std::optional<ResultCode> SaveUpdateVerifyCommit(FPDF_DOCUMENT document, uint64_t source_size,
                                                 int expected_page_count, OutputFile& output);

// Forces a stream's data to disk and closes it; false if any step fails. The
// stream is closed in every case.
bool SyncAndClose(FILE* stream);

using platform::CommitResult;

// Renames a file or folder onto a target name that must not exist, never
// replacing anything, then (for NameSync::kNow) syncs the parent folder so
// the name survives a crash.
CommitResult CommitRename(const std::string& from, const std::string& to,
                          NameSync name_sync = NameSync::kNow);

// The code a commit result gives in the document exports.
ResultCode CommitResultCode(CommitResult result);

// A temporary folder beside a target folder, filled and then committed
// whole; until then it and every file listed in it are removed on the way
// out.
class TempSiblingFolder {
 public:
  TempSiblingFolder() = default;
  TempSiblingFolder(const TempSiblingFolder&) = delete;
  TempSiblingFolder& operator=(const TempSiblingFolder&) = delete;
  ~TempSiblingFolder();

  // Creates the folder in the target's parent. NV_OK; NV_DOC_OUTPUT_FAILED.
  ResultCode Create(const ResolvedPath& target);
  const std::string& path() const { return path_; }
  // Files are listed before they are written, so a half-written one goes too.
  void AddFile(std::string full_path) { files_.push_back(std::move(full_path)); }
  // Every file listed so far is complete under its name: their data is
  // written out from now on, beside the writing of the next ones.
  void StartWriteBackOfListedFiles();
  // Syncs the data of every listed file, then the folder, so the files and
  // their names are on disk, then renames it onto the target. NV_OK;
  // NV_DOC_OUTPUT_EXISTS; NV_DOC_OUTPUT_FAILED.
  ResultCode Commit(const ResolvedPath& target);

 private:
  std::string path_;
  std::vector<std::string> files_;
  size_t files_written_back_ = 0;  // the first this many are handed to write_back_
  BackgroundWriteBack write_back_;
  bool active_ = false;
};

using platform::PathExists;

}  // namespace nv
