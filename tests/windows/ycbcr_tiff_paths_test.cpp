// Which decoder takes a YCbCr TIFF on Windows, and that its page comes out
// as the Linux build decodes it: a JPEG-compressed, 4:2:0 subsampled one
// (written by libtiff) goes through the imaging component, a PackBits one
// through the library's own fallback decoder. Wine's imaging component
// (8.0) opens no YCbCr TIFF at all (its TIFF decoder handles no
// PhotometricInterpretation 6, and its libtiff has no JPEG codec), and the
// fallback takes only PackBits, so under Wine the JPEG-compressed file is
// refused with -3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "imaging/decoder.h"
#include "imaging/image_file.h"
#include "nolvane.h"
#include "windows_fixtures.h"

namespace {

nvwin::Pixels DecodeFirstFrame(const std::string& path) {
  const nv::imaging::ImageFile file(path);
  const auto decoder = nv::imaging::OpenDecoder(file);
  if (!decoder || decoder->frame_count() != 1) return {};
  const auto frame = decoder->Frame(0);
  if (!frame) return {};
  nvwin::Pixels pixels{frame->width(), frame->height(), {}};
  pixels.bgra.resize(size_t{pixels.width} * pixels.height * 4);
  if (!frame->ReadBgraRows(0, pixels.height, pixels.bgra.data(), size_t{pixels.width} * 4)) return {};
  return pixels;
}

struct Differences {
  double mean = 255;
  int largest = 255;
};

Differences Compare(const nvwin::Pixels& a, const nvwin::Pixels& b) {
  if (a.width != b.width || a.height != b.height || a.bgra.empty()) return {};
  Differences found{0, 0};
  for (size_t i = 0; i < a.bgra.size(); ++i) {
    const int difference = std::abs(int{a.bgra[i]} - int{b.bgra[i]});
    found.mean += difference;
    found.largest = std::max(found.largest, difference);
  }
  found.mean /= static_cast<double>(a.bgra.size());
  return found;
}

// Two JPEG decoders agree on the samples but may upsample the chroma their
// own way: the mean stays tiny, single values near hard colour edges differ.
TEST(YCbCrTiff, JpegCompressedIsDecodedByTheImagingComponentAsOnLinux) {
  if (nvwin::RunningUnderWine()) GTEST_SKIP() << "Wine's imaging component reads no JPEG-in-TIFF";
  const nvwin::Pixels decoded = DecodeFirstFrame(nvwin::Fixture("ycbcr-jpeg.tiff"));
  ASSERT_FALSE(decoded.bgra.empty()) << "the imaging component refused the JPEG-in-TIFF";
  const Differences differences = Compare(decoded, nvwin::ExpectedPixels("ycbcr-jpeg.tiff.bgra"));
  EXPECT_LT(differences.mean, 2.0);
  EXPECT_LE(differences.largest, 48);
}

TEST(YCbCrTiff, JpegCompressedBecomesOnePage) {
  nvwin::TempFolder folder;
  const std::string pdf = folder.File("out.pdf");
  int32_t job = 0;
  ASSERT_EQ(NV_BeginImagePDF(pdf.c_str(), &job), NV_OK);
  const int32_t added = NV_AddImageFile(job, nvwin::Fixture("ycbcr-jpeg.tiff").c_str());
  if (nvwin::RunningUnderWine()) {
    EXPECT_FALSE(nv::imaging::OpenDecoder(nv::imaging::ImageFile(nvwin::Fixture("ycbcr-jpeg.tiff"))));
    EXPECT_EQ(added, NV_JOB_IMAGE_REFUSED) << "neither decoder takes it under Wine";
    EXPECT_EQ(NV_AbortImagePDF(job), NV_OK);
    return;
  }
  ASSERT_EQ(added, NV_OK);
  ASSERT_EQ(NV_FinishImagePDF(job), NV_OK);
  EXPECT_EQ(NV_GetPageCount(pdf.c_str()), 1);
}

// The imaging component leaves PackBits YCbCr aside, so the add that
// succeeds can only have gone through the fallback.
TEST(YCbCrTiff, PackBitsGoesThroughTheOwnDecoder) {
  EXPECT_TRUE(DecodeFirstFrame(nvwin::Fixture("ycbcr.tiff")).bgra.empty())
      << "the imaging component decoded the PackBits YCbCr TIFF itself";
  nvwin::TempFolder folder;
  const std::string pdf = folder.File("out.pdf");
  int32_t job = 0;
  ASSERT_EQ(NV_BeginImagePDF(pdf.c_str(), &job), NV_OK);
  ASSERT_EQ(NV_AddImageFile(job, nvwin::Fixture("ycbcr.tiff").c_str()), NV_OK);
  ASSERT_EQ(NV_FinishImagePDF(job), NV_OK);
  EXPECT_EQ(NV_GetPageCount(pdf.c_str()), 1);
}

}  // namespace
