// The reading exports map an internal failure to their own codes and leave
// the engine free and the outputs cleared.
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "frame/engine_session.h"
#include "frame/test_hooks.h"
#include "nolvane.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

bool EngineLockIsFree() {
  auto& lock = nv::EngineLock();
  if (!lock.try_lock()) return false;
  lock.unlock();
  return true;
}

TEST(ReadingFailures, InternalFailureCodes) {
  nvtest::TempFolder folder;
  const std::string path = folder.File("doc.pdf");
  nvtest::WriteFile(path, nvtest::NumberedPdf(2));
  const char* pdf = path.c_str();
  char buffer[64];
  int32_t matches = 0;
  struct Case {
    const char* name;
    // The calls capture buffer and matches by reference, so each one works on the values set just
    // before it runs.
    std::function<int32_t()> call;
    int32_t code;
    bool clears_buffer;
    bool clears_count;
  };
  const Case cases[] = {
      {"metadata", [&] { return NV_GetPDFMetadata(pdf, "Title", buffer, sizeof buffer); }, -4, true, false},
      {"bookmarks", [&] { return NV_GetPDFBookmarks(pdf, buffer, sizeof buffer, 1); }, -4, true, false},
      {"page text", [&] { return NV_GetPDFPageText(pdf, 1, buffer, sizeof buffer); }, -6, true, false},
      {"page search", [&] { return NV_SearchPDFPage(pdf, 1, "Page"); }, -6, false, false},
      {"find", [&] { return NV_FindPDFText(pdf, 1, "Page", &matches); }, -6, false, true},
  };
  // The exception is thrown once a session has begun, so each export must both turn it into a code
  // and give the engine lock back. The hook stays in place for all five calls.
  nv::hooks::Set(nv::hooks::Point::kSessionBegun, [] { throw std::bad_alloc(); });
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Known values before each call show both results: an output that must be cleared changes, and
    // one the call does not use keeps its value.
    buffer[0] = 'x';
    matches = 3;
    EXPECT_EQ(row.call(), row.code);
    EXPECT_EQ(buffer[0], row.clears_buffer ? '\0' : 'x');
    EXPECT_EQ(matches, row.clears_count ? 0 : 3);
    EXPECT_TRUE(EngineLockIsFree());
  }
  // Without this the call below and later tests would fail too. That call then succeeds on the
  // same file, which shows that the failures left the engine usable.
  nv::hooks::Set(nv::hooks::Point::kSessionBegun, {});
  EXPECT_EQ(NV_FindPDFText(pdf, 1, "Page 2", &matches), 2);
  EXPECT_EQ(matches, 1);
}

}  // namespace
