// Points where the test build of the core lets a test run code in the middle
// of an export (to inject a fault or race another party). The shared library
// is built without them, so they cost nothing there.
#pragma once

#include <functional>

namespace nv::hooks {

enum class Point {
  kSessionBegun,     // the engine is initialised, before the export's PDF work
  kBeforeCommit,     // a verified output is about to be renamed onto its target
  kBeforeVerify,     // an image job's file is written, before its check
  kJpegEncoded,      // a JPEG is in its temporary file, before it replaces the target
  kCount
};

#if defined(NV_WITH_TEST_HOOKS)
// Installs code to run at a point; an empty function removes it.
void Set(Point point, std::function<void()> action);
void Run(Point point);
#else
inline void Run(Point) {}
#endif

}  // namespace nv::hooks
