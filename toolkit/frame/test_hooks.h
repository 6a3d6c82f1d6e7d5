// Points where the test build of the core lets a test run code in the middle
// of an export (to inject a fault or race another party). The sources are
// compiled once; what a point does is chosen at link time: the test core links
// test_hooks.cpp, the shared library no_test_hooks.cpp, whose points do
// nothing and whose symbols the version script keeps inside.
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

// Installs code to run at a point; an empty function removes it. Only the
// test core has it.
void Set(Point point, std::function<void()> action);
void Run(Point point);

}  // namespace nv::hooks
