// The guard page on Windows: committed pages, the last one PAGE_NOACCESS.
#include <windows.h>

#include <cstring>

#include "support/guarded_text.h"

namespace nvtest {

// The text is pushed against the guard page, so reading one byte past its end faults. With
// 4096-byte pages, 5000 bytes take two data pages and start at 8192 - 5000 = 3192. Empty text
// starts on the guard itself.
GuardedText::GuardedText(const std::string& text) {
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  const size_t page = system.dwPageSize;
  const size_t data_pages = (text.size() + page - 1) / page;
  size_ = (data_pages + 1) * page;
  base_ = static_cast<char*>(VirtualAlloc(nullptr, size_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  char* guard = base_ + data_pages * page;
  DWORD previous = 0;
  VirtualProtect(guard, page, PAGE_NOACCESS, &previous);
  start_ = guard - text.size();
  std::memcpy(start_, text.data(), text.size());
}

GuardedText::~GuardedText() { VirtualFree(base_, 0, MEM_RELEASE); }

}  // namespace nvtest
