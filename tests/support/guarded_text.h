// Text placed so that its last byte is the last readable byte before a page
// that may not be touched: reading one byte too many faults. Built on the
// system's page protection (mmap here, VirtualAlloc on Windows).
#pragma once

#include <cstddef>
#include <string>

namespace nvtest {

class GuardedText {
 public:
  explicit GuardedText(const std::string& text);
  ~GuardedText();
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;
  const char* get() const { return start_; }

 private:
  char* base_ = nullptr;
  char* start_ = nullptr;
  size_t size_ = 0;
};

}  // namespace nvtest
