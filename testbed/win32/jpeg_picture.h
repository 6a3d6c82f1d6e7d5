// A preview JPEG decoded through the imaging component into a bitmap the
// viewer draws; the file is not held open once it is loaded.
#pragma once

#include <windows.h>

#include <string>

namespace vexbed::win32 {

class Picture {
 public:
  Picture() = default;
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Replaces the picture by the file's; false (and empty) when it does not
  // decode.
  bool Load(const std::string& utf8_path);
  void Clear();

  HBITMAP Bitmap() const { return bitmap_; }
  SIZE Natural() const { return size_; }

 private:
  HBITMAP bitmap_ = nullptr;
  SIZE size_{};
};

// COM entered for the calling thread's lifetime of the scope.
class ComScope {
 public:
  ComScope();
  ~ComScope();
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool entered_;
};

}  // namespace vexbed::win32
