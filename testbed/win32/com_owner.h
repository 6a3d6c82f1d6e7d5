// The owner of one COM interface pointer: released when the owner ends.
#pragma once

namespace vexbed::win32 {

template <typename T>
struct Released {
  T* pointer = nullptr;
  Released() = default;
  ~Released() {
    if (pointer != nullptr) pointer->Release();
  }
  Released(const Released&) = delete;
  Released& operator=(const Released&) = delete;
  T** operator&() { return &pointer; }
  T* operator->() const { return pointer; }
};

}  // namespace vexbed::win32
