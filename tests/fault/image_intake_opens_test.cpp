// An image file added to a job is opened once, whichever way it goes in:
// the one stream the intake opens serves the sniffing, the container check,
// the decoders and the YCbCr fallback.
#include <gtest/gtest.h>

#include <string>

#include "fault/libc_opens.h"
#include "nolvane.h"
#include "samples/bmp_files.h"
#include "samples/image_files.h"
#include "samples/temp_folder.h"

namespace {

struct OpenCase {
  const char* name;
  std::string bytes;
  int32_t result;  // of the add
  int32_t pages;   // in the finished file, when the add succeeds
};

std::vector<OpenCase> Cases(const nvtest::TempFolder& folder) {
  const nvtest::Picture opaque = nvtest::PatternPicture(16, 12, false);
  const nvtest::Picture translucent = nvtest::PatternPicture(16, 12, true);
  return {
      {"stored BMP", nvtest::BmpFile(opaque, 24), NV_OK, 1},
      {"run-length BMP", nvtest::BmpFile(opaque, {.bits = 8, .coding = nvtest::BmpOptions::Coding::kRle}),
       NV_OK, 1},
      {"decoded PNG", nvtest::PngFile(translucent, {.colour = nvtest::PngOptions::Colour::kRgba}),
       NV_OK, 1},
      {"PNG passed unchanged", nvtest::PngFile(opaque), NV_OK, 1},
      {"three-page TIFF",
       nvtest::TiffFile({opaque, translucent, opaque}, false, folder.File("scratch.tif")), NV_OK, 3},
      {"YCbCr TIFF through the own decoder",
       nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(4, 2, 2, 120, 90, 160),
                              nvtest::UniformYCbCrPage(6, 4, 2, 60, 128, 128)}),
       NV_OK, 2},
      {"JPEG", nvtest::JpegFile(opaque), NV_OK, 1},
      {"GIF, refused", nvtest::GifFile(), NV_JOB_IMAGE_REFUSED, 0},
  };
}

TEST(ImageIntakeOpens, EachImageFileIsOpenedOnce) {
  const nvtest::TempFolder folder;
  for (const OpenCase& row : Cases(folder)) {
    SCOPED_TRACE(row.name);
    const std::string image = folder.File("image"), pdf = folder.File("out.pdf");
    nvtest::WriteBytes(image, row.bytes);
    int32_t job = 0;
    ASSERT_EQ(NV_BeginImagePDF(pdf.c_str(), &job), NV_OK);
    nvtest::opens::Watch(image);
    EXPECT_EQ(NV_AddImageFile(job, image.c_str()), row.result);
    EXPECT_EQ(nvtest::opens::StopWatching(), 1);
    if (row.result != NV_OK) {
      EXPECT_EQ(NV_AbortImagePDF(job), NV_OK);
      continue;
    }
    ASSERT_EQ(NV_FinishImagePDF(job), NV_OK);
    EXPECT_EQ(NV_GetPageCount(pdf.c_str()), row.pages);
    std::filesystem::remove(pdf);
  }
}

}  // namespace
