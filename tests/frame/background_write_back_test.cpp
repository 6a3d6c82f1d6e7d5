// The write-out of a folder's files on a thread beside the writer: files
// added while it runs keep their bytes, and a file that cannot be written
// out fails the finish.
#include "frame/background_write_back.h"

#include <string>

#include <gtest/gtest.h>

#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace nv {
namespace {

std::string FileBytes(int number) {
  std::string bytes(40000 + number * 997, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 31 + number) % 251);
  return bytes;
}

TEST(BackgroundWriteBack, FilesAddedWhileItsThreadWritesOutKeepTheirBytes) {
  nvtest::TempFolder folder;
  constexpr int kFiles = 40;
  BackgroundWriteBack write_back;
  for (int number = 0; number < kFiles; ++number) {
    const std::string path = folder.File("page " + std::to_string(number));
    nvtest::WriteFile(path, FileBytes(number));
    write_back.Add(path);
  }
  EXPECT_TRUE(write_back.Finish());
  for (int number = 0; number < kFiles; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(nvtest::ReadFile(folder.File("page " + std::to_string(number))), FileBytes(number));
  }
}

// A file removed before its write-out fails it, and the failure stays for
// the commit to see; a stop then finds nothing to wait for.
TEST(BackgroundWriteBack, FileGoneBeforeItsWriteOutFailsTheFinish) {
  nvtest::TempFolder folder;
  BackgroundWriteBack write_back;
  const std::string kept = folder.File("kept"), gone = folder.File("gone");
  nvtest::WriteFile(kept, FileBytes(1));
  write_back.Add(kept);
  write_back.Add(gone);
  write_back.Add(kept);
  EXPECT_FALSE(write_back.Finish());
  EXPECT_FALSE(write_back.Stop());
}

TEST(BackgroundWriteBack, NothingAddedFinishesAndStopsAtOnce) {
  BackgroundWriteBack write_back;
  EXPECT_TRUE(write_back.Finish());
  EXPECT_TRUE(write_back.Stop());
}

}  // namespace
}  // namespace nv
