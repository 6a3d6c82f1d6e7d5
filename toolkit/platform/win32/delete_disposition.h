// A file's delete disposition: once set on a handle opened with DELETE
// access, the system deletes the file when its last handle closes, however
// the process ends; cleared, the file stays. And the handle under a stream.
#pragma once

#include <io.h>
#include <windows.h>

#include <cstdio>

namespace nv::platform {

inline bool SetDeleteDisposition(HANDLE file, bool deleted) {
  FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(deleted ? TRUE : FALSE)};
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                    sizeof disposition) != 0;
}

inline HANDLE HandleOfStream(FILE* stream) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

}  // namespace nv::platform
