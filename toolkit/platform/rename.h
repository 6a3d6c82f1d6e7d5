// Renames within one folder: the commit of an output, which never replaces,
// and the JPEG export's, which does.
#pragma once

#include <cstdio>
#include <string>

namespace nv::platform {

enum class CommitResult { kDone, kTargetExists, kFailed };

// Renames a file or folder onto a name that must not exist; something that
// appears under the name first survives (kTargetExists).
CommitResult RenameNoReplace(const std::string& from, const std::string& to);

// Commits a file made by CreateNewFileRemovedUnlessCommitted while its
// stream is still open: renames it from `from` onto `to`, never replacing,
// and (Windows) clears its mark for deletion, which is set again when the
// rename fails. The stream stays open for the caller to close.
CommitResult CommitOpenFile(FILE* stream, const std::string& from, const std::string& to);

// Renames a file onto a name, replacing a file already there.
bool RenameReplacing(const std::string& from, const std::string& to);

}  // namespace nv::platform
