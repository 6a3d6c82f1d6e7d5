/*
 * Maps whole pages, makes the last one inaccessible and copies the text right up against it,
 * without a terminating zero.
 */
#include "support/guarded_text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace nvtest {

GuardedText::GuardedText(const std::string& text) {
  const size_t page = sysconf(_SC_PAGESIZE);
  // Rounds up: with 4096-byte pages, 5000 bytes need two, and the text starts at offset 3192.
  const size_t data_pages = (text.size() + page - 1) / page;
  size_ = (data_pages + 1) * page;
  base_ = static_cast<char*>(
      mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  char* guard = base_ + data_pages * page;
  mprotect(guard, page, PROT_NONE);
  start_ = guard - text.size();
  std::memcpy(start_, text.data(), text.size());
}

GuardedText::~GuardedText() { munmap(base_, size_); }

}  // namespace nvtest
