// The frame every export (but NV_TestConnection) runs: pointer checks first,
// then by-reference outputs and the first buffer byte cleared, then the body
// inside a catch-all boundary. Nothing thrown inside ever reaches the caller.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "nolvane.h"

namespace nv {

// What every export answers; the named values are in nolvane.h.
using ResultCode = int32_t;

class CallFrame {
 public:
  explicit constexpr CallFrame(ResultCode internal_failure) noexcept
      : internal_failure_(internal_failure) {}

  // An integer the export reads through a pointer, once, at the start.
  CallFrame& Reads(const int32_t* value) noexcept {
    pointer_missing_ |= value == nullptr;
    return *this;
  }

  // An integer the export writes; it holds 0 until the export sets it.
  CallFrame& Writes(int32_t* value) noexcept {
    pointer_missing_ |= value == nullptr;
    if (written_count_ < written_.size()) written_[written_count_++] = value;
    return *this;
  }

  // A caller's text buffer; it holds empty text until the export fills it.
  CallFrame& Buffer(char* buffer, int32_t size) noexcept {
    pointer_missing_ |= buffer == nullptr || size <= 0;
    buffer_ = buffer;
    return *this;
  }

  template <class Body>
  ResultCode Run(Body&& body) noexcept {
    if (pointer_missing_) return NV_BAD_ARGUMENT;
    ClearOutputs();
    try {
      return body();
    } catch (...) {
      ClearOutputs();
      return internal_failure_;
    }
  }

 private:
  void ClearOutputs() noexcept {
    for (size_t i = 0; i < written_count_; ++i) *written_[i] = 0;
    if (buffer_ != nullptr) buffer_[0] = '\0';
  }

  ResultCode internal_failure_;
  bool pointer_missing_ = false;
  std::array<int32_t*, 2> written_{};
  size_t written_count_ = 0;
  char* buffer_ = nullptr;
};

}  // namespace nv
