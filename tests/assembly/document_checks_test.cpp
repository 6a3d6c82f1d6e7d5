/*
 * Tests what NV_CheckPDF and NV_GetPageCount answer for good, damaged and missing files, for bad
 * paths, after an internal failure and from several threads. Tests that need a document write it
 * to their own TempFolder, and EngineLockIsFree probes whether the engine lock has been given
 * back. Two tests put a function at the kSessionBegun hook, to throw or to hold a session open,
 * and clear it before later calls that must run normally.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <new>
#include <thread>

#include <gtest/gtest.h>

#include "frame/engine_session.h"
#include "frame/test_hooks.h"
#include "nolvane.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::TempFolder;
using nvtest::WriteFile;

// Never blocks, and gives the lock back at once when it gets it, so the probe leaves the lock as
// it found it.
bool EngineLockIsFree() {
  auto& lock = nv::EngineLock();
  if (!lock.try_lock()) return false;
  lock.unlock();
  return true;
}

struct DocumentCase {
  const char* name;
  std::string bytes;  // written to the file; empty for a missing file
  int32_t check;
  int32_t page_count;
};

TEST(DocumentChecks, FilesOfEveryKind) {
  TempFolder folder;
  const std::string locked = nvtest::PasswordProtectedPdf(folder.path().string());
  // An empty string would leave the file unwritten, and the row would pass as a second missing
  // file, since both expect 1 and -2.
  ASSERT_FALSE(locked.empty()) << "qpdf is needed to make the protected file";
  const DocumentCase cases[] = {
      {"valid", nvtest::NumberedPdf(3), 0, 3},
      {"one page", nvtest::NumberedPdf(1), 0, 1},
      {"missing", "", 1, -2},
      {"text file named .pdf", "just some text\n", 1, -2},
      {"garbage", nvtest::GarbageBytes(4096), 1, -2},
      {"truncated", nvtest::TruncatedPdf(nvtest::NumberedPdf(3), 200), 1, -2},
      {"password protected", locked, 1, -2},
      {"no pages", nvtest::PdfWithNoPages(), 1, 0},
      {"first page broken", nvtest::PdfWithUnloadableFirstPage(3), 1, 3},
  };
  // The two answers can differ: a file whose first page cannot be loaded still counts 3 pages but
  // fails the check, and one without pages counts 0 rather than giving an error.
  for (const DocumentCase& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string path = folder.File(std::string(row.name) + ".pdf");
    if (!row.bytes.empty()) WriteFile(path, row.bytes);
    EXPECT_EQ(NV_CheckPDF(path.c_str()), row.check);
    EXPECT_EQ(NV_GetPageCount(path.c_str()), row.page_count);
    EXPECT_TRUE(EngineLockIsFree());
  }
}

TEST(DocumentChecks, BadArguments) {
  struct Case {
    const char* name;
    std::string path;
  };
  // The byte C3 opens a two-byte UTF-8 sequence, which the dot after it cannot complete. The last
  // path is one byte over the 32767 limit.
  const Case cases[] = {
      {"empty", ""},
      {"bar", "a|b.pdf"},
      {"invalid UTF-8", "a\xC3.pdf"},
      {"too long", std::string(32768, 'a')},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NV_CheckPDF(row.path.c_str()), NV_CHECK_UNUSABLE);
    EXPECT_EQ(NV_GetPageCount(row.path.c_str()), NV_BAD_ARGUMENT);
  }
  EXPECT_EQ(NV_CheckPDF(nullptr), NV_CHECK_UNUSABLE);
  EXPECT_EQ(NV_GetPageCount(nullptr), NV_BAD_ARGUMENT);
}

TEST(DocumentChecks, NonAsciiPathIsOpenedByItsUtf8Bytes) {
  TempFolder folder;
  const std::string path = folder.File("r\xC3\xA9sum\xC3\xA9 \xE6\x96\x87\xE4\xBB\xB6.pdf");
  WriteFile(path, nvtest::NumberedPdf(4));
  EXPECT_EQ(NV_CheckPDF(path.c_str()), NV_CHECK_USABLE);
  EXPECT_EQ(NV_GetPageCount(path.c_str()), 4);
}

TEST(DocumentChecks, LongestPathIsMeasuredNotRefused) {
  // 32767 bytes pass the length rule; the file does not exist, so the answer
  // is "not loadable" rather than "bad argument".
  TempFolder folder;
  // A slash goes in wherever the length is a multiple of 200, which keeps each added name below
  // the usual limit of 255 bytes for one path component.
  std::string path = folder.path().string() + "/";
  while (path.size() < 32767) path += path.size() % 200 == 0 ? '/' : 'a';
  EXPECT_EQ(NV_GetPageCount(path.c_str()), NV_DOC_NOT_LOADABLE);
  path += 'a';
  EXPECT_EQ(NV_GetPageCount(path.c_str()), NV_BAD_ARGUMENT);
}

TEST(DocumentChecks, InternalFailureGivesTheTableCodeAndFreesTheLock) {
  TempFolder folder;
  const std::string path = folder.File("doc.pdf");
  WriteFile(path, nvtest::NumberedPdf(2));
  nv::hooks::Set(nv::hooks::Point::kSessionBegun, [] { throw std::bad_alloc(); });
  EXPECT_EQ(NV_CheckPDF(path.c_str()), NV_CHECK_UNUSABLE);
  EXPECT_EQ(NV_GetPageCount(path.c_str()), NV_DOC_NOT_LOADABLE);
  EXPECT_TRUE(EngineLockIsFree());
  // The hook stays set between calls. With it cleared, the same file must count normally, which
  // shows that the failure left nothing blocking.
  nv::hooks::Set(nv::hooks::Point::kSessionBegun, {});
  EXPECT_EQ(NV_GetPageCount(path.c_str()), 2);
}

TEST(DocumentChecks, TwoThreadsCountAtOnce) {
  TempFolder folder;
  const std::string small = folder.File("small.pdf"), large = folder.File("large.pdf");
  WriteFile(small, nvtest::NumberedPdf(3));
  WriteFile(large, nvtest::NumberedPdf(500));
  // Both start on one signal: a shared future, since the Windows build's
  // std::latch (libstdc++'s waiter pool without futexes) can miss a wake-up.
  std::promise<void> go;
  const std::shared_future<void> started = go.get_future().share();
  auto count = [started](const std::string& path) {
    started.wait();
    int32_t last = 0;
    for (int i = 0; i < 50; ++i) last = NV_GetPageCount(path.c_str());
    return last;
  };
  // The async policy forces real threads; a deferred task would not start until get(), after the
  // other count had been launched or finished.
  auto first = std::async(std::launch::async, count, small);
  auto second = std::async(std::launch::async, count, large);
  go.set_value();
  EXPECT_EQ(first.get(), 3);
  EXPECT_EQ(second.get(), 500);
}

TEST(DocumentChecks, ArgumentFailuresDoNotWaitForALongSession) {
  TempFolder folder;
  const std::string path = folder.File("doc.pdf");
  WriteFile(path, nvtest::NumberedPdf(2));
  std::promise<void> session_held;
  std::promise<void> release;
  auto released = release.get_future().share();
  // The hook runs inside the holder's session: it reports that the session has begun, then keeps
  // it open until `release` is set.
  nv::hooks::Set(nv::hooks::Point::kSessionBegun, [&, released] {
    session_held.set_value();
    released.wait();
  });
  auto holder = std::async(std::launch::async, [&] { return NV_GetPageCount(path.c_str()); });
  session_held.get_future().wait();
  // Cleared before another session starts, because a second set_value on the same promise would
  // throw.
  nv::hooks::Set(nv::hooks::Point::kSessionBegun, {});

  EXPECT_FALSE(EngineLockIsFree());
  // These calls must answer from their arguments alone. If they waited for the lock, the test
  // would hang, since the release comes further down.
  EXPECT_EQ(NV_GetPageCount("a|b.pdf"), NV_BAD_ARGUMENT);
  EXPECT_EQ(NV_CheckPDF(""), NV_CHECK_UNUSABLE);
  EXPECT_EQ(NV_TestConnection(), NV_CONNECTION_ANSWER);
  // A valid path does need the engine, so this call must still be waiting after 100 ms.
  auto waiting = std::async(std::launch::async, [&] { return NV_GetPageCount(path.c_str()); });
  EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);

  release.set_value();
  EXPECT_EQ(holder.get(), 2);
  EXPECT_EQ(waiting.get(), 2);
}

}  // namespace
