// nolvane images2pdf: one job over the images given, and which image failed.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "samples/image_files.h"
#include "samples/temp_folder.h"

namespace {

// Without --jpeg-only a JPEG and a PNG go into one job, a page for each; with it, a JPEG alone is
// still accepted.
TEST(ImagesCli, BuildsOnePdfFromTheImagesInOrder) {
  nvtest::TempFolder folder;
  nvtest::WriteBytes(folder.File("a.jpg"), nvtest::JpegFile(nvtest::PatternPicture(20, 10, false)));
  nvtest::WriteBytes(folder.File("b.png"), nvtest::PngFile(nvtest::PatternPicture(5, 5, false)));
  const auto run = nvtest::RunCli({"images2pdf", folder.File("out.pdf"), folder.File("a.jpg"), folder.File("b.png")});
  EXPECT_EQ(run.status, 0) << run.err;
  // Compared whole, so the line must start with the path as given and hold nothing else.
  EXPECT_EQ(nvtest::RunCli({"pages", folder.File("out.pdf")}).out, folder.File("out.pdf") + ": 2 pages\n");
  const auto jpeg_only = nvtest::RunCli({"images2pdf", "--jpeg-only", folder.File("j.pdf"), folder.File("a.jpg")});
  EXPECT_EQ(jpeg_only.status, 0) << jpeg_only.err;
}

TEST(ImagesCli, NamesTheImageThatFailedAndLeavesNothing) {
  nvtest::TempFolder folder;
  nvtest::WriteBytes(folder.File("a.jpg"), nvtest::JpegFile(nvtest::PatternPicture(20, 10, false)));
  nvtest::WriteBytes(folder.File("b.png"), nvtest::PngFile(nvtest::PatternPicture(5, 5, false)));
  // The same kinds of image pass without the option, so it is --jpeg-only that makes the PNG fail.
  const auto run = nvtest::RunCli({"images2pdf", "--jpeg-only", folder.File("out.pdf"), folder.File("a.jpg"),
                                   folder.File("b.png")});
  EXPECT_EQ(run.status, 1);
  // Images are counted from 1, and the message also gives the total and the path.
  EXPECT_NE(run.err.find("image 2 of 2 failed: " + folder.File("b.png")), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("NV_AddJPGPage returned -3"), std::string::npos) << run.err;
  // The first image had been accepted before the second failed, yet neither an output nor a
  // temporary file may remain.
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"a.jpg", "b.png"}));
  // An output without images is a usage error.
  EXPECT_EQ(nvtest::RunCli({"images2pdf", folder.File("out.pdf")}).status, 2);
}

}  // namespace
