/*
 * Checks that output paths resolve from their text alone. A table of absolute paths gives the
 * expected full path and file name, or a refusal, and a second test joins relative paths to two
 * different current folders in turn.
 */
#include "frame/output_path.h"

#include <gtest/gtest.h>

#include "samples/temp_folder.h"

namespace nv {
namespace {

struct ResolveCase {
  const char* name;
  const char* path;
  const char* full;  // nullptr: refused
  const char* file_name;
};

TEST(ResolveOutputPath, Table) {
  const ResolveCase cases[] = {
      {"absolute", "/a/b/out.pdf", "/a/b/out.pdf", "out.pdf"},
      {"repeated slashes", "//a///b//out.pdf", "/a/b/out.pdf", "out.pdf"},
      {"dot components", "/a/./b/./out.pdf", "/a/b/out.pdf", "out.pdf"},
      {"dot-dot", "/a/b/../c/out.pdf", "/a/c/out.pdf", "out.pdf"},
      {"dot-dot at the root stays there", "/../../out.pdf", "/out.pdf", "out.pdf"},
      {"folder name left after dot-dot", "/a/b/..", "/a", "a"},
      {"colon in the folder is fine", "/a:b/out.pdf", "/a:b/out.pdf", "out.pdf"},
      {"colon in the file name", "/a/out.pdf:extra", nullptr, nullptr},
      {"root only", "/", nullptr, nullptr},
      {"root by dot-dot", "/a/..", nullptr, nullptr},
  };
  for (const ResolveCase& row : cases) {
    SCOPED_TRACE(row.name);
    const auto resolved = ResolveOutputPath(row.path);
    // Stops at a wrong refusal or acceptance, so the comparisons below never meet a null
    // expectation.
    ASSERT_EQ(resolved.has_value(), row.full != nullptr);
    if (!resolved) continue;
    EXPECT_EQ(resolved->full, row.full);
    EXPECT_EQ(resolved->FileName(), row.file_name);
    // The directory part keeps its trailing slash: "/a/b/" plus "out.pdf", or "/" plus "a" for
    // "/a/b/..".
    EXPECT_EQ(std::string(resolved->Directory()) + row.file_name, row.full);
  }
}

TEST(ResolveOutputPath, RelativePathsJoinTheCurrentFolderAtCallTime) {
  nvtest::TempFolder first, second;
  {
    nvtest::CurrentFolderScope in_first(first.path());
    EXPECT_EQ(ResolveOutputPath("sub/../out.pdf")->full, first.File("out.pdf"));
  }
  // A current folder remembered from the first call would make the checks below fail.
  nvtest::CurrentFolderScope in_second(second.path());
  EXPECT_EQ(ResolveOutputPath("./out.pdf")->full, second.File("out.pdf"));
  EXPECT_EQ(ResolveOutputPath("out.pdf")->Directory(), second.path().string() + "/");
}

}  // namespace
}  // namespace nv
