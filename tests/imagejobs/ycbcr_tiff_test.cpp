// The job's own reader of PackBits YCbCr 4:2:0 TIFFs.
#include "imagejobs/ycbcr_tiff.h"

#include <gtest/gtest.h>

#include "imagejobs/job_registry.h"
#include "imaging/decoder.h"
#include "imaging/image_file.h"
#include "nolvane.h"
#include "samples/image_files.h"
#include "support/image_job_runner.h"
#include "support/image_pdf_reader.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::Rgba;
using nvtest::YCbCrTiffPage;

// Writes the TIFF to a fresh folder, runs one job over it and reads the PDF back. The PDF is read
// while the folder still exists, since the return value is built before the locals are destroyed.
// The result is checked with EXPECT because ASSERT can't be used in a function that returns a
// value. A failed job gives an empty vector, so callers expecting failure ignore it.
std::vector<nvtest::RenderedPdfPage> Convert(const std::string& tiff, int32_t expected_result = 0) {
  nvtest::TempFolder folder;
  nvtest::WriteBytes(folder.File("in.tif"), tiff);
  const auto run = nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("in.tif")});
  EXPECT_EQ(run.result, expected_result);
  return run.result == 0 ? nvtest::ReadImagePdf(folder.File("out.pdf")) : std::vector<nvtest::RenderedPdfPage>{};
}

TEST(YCbCrTiff, ColourExamples) {
  // Worked with the 0.299, 0.587, 0.114 weights: for 76, 85, 255 red is 76 + 1.402 * 127 = 254,
  // while green (0.1) and blue (-0.2) come to 0. For 255, 128, 255 red would be 433 and is clamped
  // to 255, and green is 255 - 0.714 * 127 = 164.
  const struct {
    uint8_t y, cb, cr;
    Rgba rgb;
  } rows[] = {{128, 128, 128, {128, 128, 128}}, {76, 85, 255, {254, 0, 0}}, {255, 128, 255, {255, 164, 255}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.y));
    const auto pages = Convert(nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(4, 2, 2, row.y, row.cb, row.cr)}));
    ASSERT_EQ(pages.size(), 1u);
    for (const Rgba& pixel : pages[0].pixels.pixels) EXPECT_EQ(pixel, row.rgb);

    // The same through the conversion alone, with the default tables.
    const auto conversion = nv::MakeYCbCrConversion({0, 255, 128, 255, 128, 255}, {0.299, 0.587, 0.114});
    // One 4:2:0 unit covers 2 x 2 pixels: four Y samples, then the Cb and Cr they share. It yields
    // 4 * 3 = 12 output bytes.
    const std::vector<uint8_t> unit = {row.y, row.y, row.y, row.y, row.cb, row.cr};
    uint8_t bgr[12] = {};
    nv::ConvertYCbCrStrip(unit, conversion, 2, 0, 2, bgr);
    // The strip conversion writes blue first, the reverse of Rgba's order.
    EXPECT_EQ(bgr[0], row.rgb.b);
    EXPECT_EQ(bgr[1], row.rgb.g);
    EXPECT_EQ(bgr[2], row.rgb.r);
  }
}

TEST(YCbCrTiff, OddSizesSkipTheSamplesBeyondTheImage) {
  // 5 x 3 with RowsPerStrip 2: two strips of 3 blocks, 18 bytes each. Every
  // sample inside the image is 200, every one beyond it 0.
  YCbCrTiffPage page{5, 3, 2, {}};
  for (int strip = 0; strip < 2; ++strip) {
    std::vector<uint8_t> units;
    for (int block = 0; block < 3; ++block) {
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // Block 2 reaches column 5 and the second strip reaches row 3, both just outside a 5 x 3
          // image. Their units are still stored whole, so a reader that took the padding for
          // pixels would show black.
          const bool inside = 2 * block + dx < 5 && 2 * strip + dy < 3;
          units.push_back(inside ? 200 : 0);
        }
      }
      // Neutral chroma makes each pixel's grey equal its Y, so 200 must come back as 200, 200,
      // 200.
      units.insert(units.end(), {128, 128});
    }
    EXPECT_EQ(units.size(), 18u);
    page.strips.push_back(units);
  }
  const auto pages = Convert(nvtest::YCbCrTiffFile({page}));
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].pixels.width, 5);
  ASSERT_EQ(pages[0].pixels.height, 3);
  for (const Rgba& pixel : pages[0].pixels.pixels) EXPECT_EQ(pixel, (Rgba{200, 200, 200}));
}

TEST(YCbCrTiff, RowsPerStrip) {
  // An odd RowsPerStrip in an image of several strips would cut a 2 x 2 block between two strips,
  // so it is refused.
  Convert(nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(4, 10, 3, 90, 128, 128)}), -3);
  // The same odd value is accepted when the one strip holds the whole image.
  EXPECT_EQ(Convert(nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(4, 3, 3, 90, 128, 128)})).size(), 1u);
  // Built with 5 rows per strip, so the data is already a single strip before the field is
  // cleared.
  auto whole = nvtest::UniformYCbCrPage(6, 5, 5, 90, 128, 128);
  whole.rows_per_strip = 0;  // missing: one strip for the whole image
  EXPECT_EQ(Convert(nvtest::YCbCrTiffFile({whole})).size(), 1u);
}

TEST(YCbCrTiff, RefusesOtherKinds) {
  // Each page differs from an otherwise plain 4 x 4 page in one respect, so the refusal can be put
  // down to that alone.
  auto subsampled_1_1 = nvtest::UniformYCbCrPage(4, 4, 2, 90, 128, 128);
  subsampled_1_1.subsampling = {1, 1};
  auto upside_down = nvtest::UniformYCbCrPage(4, 4, 2, 90, 128, 128);
  upside_down.orientation = 3;
  auto lzw = nvtest::UniformYCbCrPage(4, 4, 2, 90, 128, 128);
  lzw.compression = 5;
  auto short_strip = nvtest::UniformYCbCrPage(4, 4, 2, 90, 128, 128);
  // Four rows at two per strip give two strips, so index 1 is the last one.
  short_strip.strips[1].pop_back();
  const struct {
    const char* name;
    YCbCrTiffPage page;
  } rows[] = {{"subsampling 1, 1", subsampled_1_1}, {"orientation 3", upside_down}, {"LZW", lzw},
              {"strip one byte short", short_strip}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Convert(nvtest::YCbCrTiffFile({row.page}), -3);
  }
}

TEST(YCbCrTiff, TwoDirectoriesGiveTwoPages) {
  // The pages differ in size and colour, so swapped or repeated pages would show.
  const auto pages = Convert(nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(4, 2, 2, 128, 128, 128),
                                                    nvtest::UniformYCbCrPage(6, 4, 2, 255, 128, 255)}));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].pixels.at(0, 0), (Rgba{128, 128, 128}));
  EXPECT_EQ(pages[1].pixels.width, 6);
  // The last pixel lies in the second strip, so this also covers moving from one strip to the
  // next.
  EXPECT_EQ(pages[1].pixels.at(5, 3), (Rgba{255, 164, 255}));
}

TEST(YCbCrTiff, ALoopInTheDirectoryChainFailsAfterThePagesBeforeIt) {
  nvtest::TempFolder folder;
  nvtest::WriteBytes(folder.File("loop.tif"),
                     nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(4, 2, 2, 128, 128, 128),
                                            nvtest::UniformYCbCrPage(4, 2, 2, 60, 128, 128)},
                                           true));
  int32_t id = 0;
  ASSERT_EQ(NV_BeginImagePDF(folder.File("out.pdf").c_str(), &id), NV_OK);
  EXPECT_EQ(NV_AddImageFile(id, folder.File("loop.tif").c_str()), NV_JOB_IMAGE_REFUSED);
  {
    // The lock is held while the job is looked at and released before the calls below.
    const auto lock = nv::JobRegistry::Instance().Lock();
    EXPECT_EQ(nv::JobRegistry::Instance().Find(id)->pages.size(), 2u);
  }
  // After the failed add the job can't be finished, though it is still registered with its two
  // pages. Aborting it still succeeds.
  EXPECT_EQ(NV_FinishImagePDF(id), NV_JOB_UNKNOWN);
  EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
}

// A file the fallback reads, but no imaging factory to encode its page:
// the platform's failure (-4), not the file's (-3). Only a Windows system
// without the factory runs it (scripts/test-windows.sh).
TEST(YCbCrTiffWithoutImagingFactory, PageEncodingAnswersMinusFour) {
  if (nv::imaging::ImagingAvailable()) GTEST_SKIP() << "the imaging factory is available";
  nvtest::TempFolder folder;
  const std::string tiff = folder.File("in.tif");
  nvtest::WriteBytes(tiff, nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(4, 2, 2, 128, 128, 128)}));
  int32_t id = 0;
  ASSERT_EQ(NV_BeginImagePDF(folder.File("out.pdf").c_str(), &id), NV_OK);
  {
    nv::JobRegistry& registry = nv::JobRegistry::Instance();
    const auto lock = registry.Lock();
    // The reader is called directly on the open file's stream, with the registry locked for as
    // long as the job found in it is used.
    const nv::imaging::ImageFile image(tiff);
    ASSERT_TRUE(image);
    EXPECT_EQ(nv::AddYCbCrTiffFrames(*registry.Find(id), image.stream()), NV_JOB_WRITE_FAILED);
  }
  EXPECT_EQ(NV_AbortImagePDF(id), NV_OK);
}

TEST(PackBits, DecodesToExactlyTheExpectedSize) {
  // A header n below 128 copies the next n + 1 bytes, so 2 takes three. One above 128 repeats the
  // next byte 257 - n times: 254 gives three copies, 253 gives four and overruns an output of 3.
  // 128 itself is skipped.
  const struct {
    const char* name;
    std::vector<uint8_t> in;
    size_t out_size;
    bool ok;
    std::vector<uint8_t> out;
  } rows[] = {
      {"literal", {2, 'a', 'b', 'c'}, 3, true, {'a', 'b', 'c'}},
      {"run", {254, 'x'}, 3, true, {'x', 'x', 'x'}},
      {"skip byte", {128, 0, 'q'}, 1, true, {'q'}},
      {"run past the end", {253, 'x'}, 3, false, {}},
      {"literal needs more input", {3, 'a'}, 4, false, {}},
      {"run without its byte", {254}, 3, false, {}},
      {"output too short", {0, 'a'}, 2, false, {}},
  };
  for (const auto& row : rows) {
    // The output's size is the size demanded: too much or too little data both fail.
    std::vector<uint8_t> out(row.out_size);
    EXPECT_EQ(nv::UnpackBits(row.in, out), row.ok) << row.name;
    // After a failure the output's contents are left unchecked.
    if (row.ok) {
      EXPECT_EQ(out, row.out) << row.name;
    }
  }
}

}  // namespace
