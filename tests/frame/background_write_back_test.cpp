// The write-out of a folder's files on a thread beside the writer: files
// added while it runs keep their bytes, and a stop with nothing added
// waits for no thread.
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
  EXPECT_TRUE(write_back.Stop());
  for (int number = 0; number < kFiles; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(nvtest::ReadFile(folder.File("page " + std::to_string(number))), FileBytes(number));
  }
}

TEST(BackgroundWriteBack, StopWithoutFilesSucceeds) {
  BackgroundWriteBack write_back;
  EXPECT_TRUE(write_back.Stop());
}

}  // namespace
}  // namespace nv
