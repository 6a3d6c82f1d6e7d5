#include "platform/rename.h"

#include <windows.h>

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

bool RenameReplacing(const std::string& from, const std::string& to) {
  const auto wide_from = Widen(from);
  const auto wide_to = Widen(to);
  return wide_from && wide_to &&
         MoveFileExW(wide_from->c_str(), wide_to->c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace nv::platform
