#include "platform/rename.h"

#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/win32/delete_disposition.h"
#include "platform/win32/wide_text.h"

namespace nv::platform {

// Flags 0: never replaces and never falls back to copying; within one
// folder the move is a rename.
CommitResult RenameNoReplace(const std::string& from, const std::string& to) {
  const auto wide_from = Widen(from);
  const auto wide_to = Widen(to);
  if (!wide_from || !wide_to) return CommitResult::kFailed;
  if (MoveFileExW(wide_from->c_str(), wide_to->c_str(), 0)) return CommitResult::kDone;
  const DWORD error = GetLastError();
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? CommitResult::kTargetExists
                                                                     : CommitResult::kFailed;
}

namespace {

// Renames the open file, never replacing: FileRenameInfo with the target's
// full name in the system's own form (\??\C:\...).
CommitResult RenameThroughHandle(HANDLE file, const std::wstring& to) {
  const std::wstring name = L"\\??\\" + to;
  const DWORD name_bytes = static_cast<DWORD>(name.size() * sizeof(wchar_t));
  std::vector<uint8_t> buffer(sizeof(FILE_RENAME_INFO) + name_bytes);
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = FALSE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = name_bytes;
  std::memcpy(rename->FileName, name.data(), name_bytes);
  if (SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))) {
    return CommitResult::kDone;
  }
  const DWORD error = GetLastError();
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? CommitResult::kTargetExists
                                                                     : CommitResult::kFailed;
}

}  // namespace

// Nothing else can open the file (no sharing, and marked for deletion), so
// the rename goes through its own handle. The mark is cleared just before
// it and set again if it fails: only a process ended between those two
// calls leaves the complete temporary file behind.
CommitResult CommitOpenFile(FILE* stream, const std::string&, const std::string& to) {
  const auto wide_to = Widen(to);
  const auto file = HandleOfStream(stream);
  if (!wide_to || file == INVALID_HANDLE_VALUE || !SetDeleteDisposition(file, false)) {
    return CommitResult::kFailed;
  }
  const CommitResult result = RenameThroughHandle(file, *wide_to);
  if (result != CommitResult::kDone) SetDeleteDisposition(file, true);
  return result;
}

bool RenameReplacing(const std::string& from, const std::string& to) {
  const auto wide_from = Widen(from);
  const auto wide_to = Widen(to);
  return wide_from && wide_to &&
         MoveFileExW(wide_from->c_str(), wide_to->c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace nv::platform
