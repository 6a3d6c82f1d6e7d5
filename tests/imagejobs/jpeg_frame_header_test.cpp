// JPEG pass-through: the file's bytes reach the PDF unchanged, and only
// 8-bit Huffman-coded gray or colour files with a complete end are taken.
#include "imagejobs/jpeg_frame_header.h"

#include <gtest/gtest.h>

#include "nolvane.h"
#include "samples/image_files.h"
#include "support/image_job_runner.h"
#include "support/image_pdf_reader.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::JpegKind;

// Changes one byte, counted from the 0xFF of the first match. In a frame header, position 1 is the
// marker code, 2 and 3 the length, 4 the sample precision and 5 and 6 the height. A missing marker
// throws, so a row cannot silently test an unchanged file.
std::string Patched(std::string jpeg, const std::string& marker, size_t at_after_marker, char value) {
  const size_t at = jpeg.find(marker);
  if (at == std::string::npos) throw std::runtime_error("marker not found");
  jpeg[at + at_after_marker] = value;
  return jpeg;
}

TEST(JpegIntake, PassesTheFileThroughUnchanged) {
  const struct {
    const char* name;
    JpegKind kind;
    const char* colour_space;
  } rows[] = {{"colour", JpegKind::kColour, "/DeviceRGB"},
              {"gray", JpegKind::kGray, "/DeviceGray"},
              {"progressive", JpegKind::kProgressive, "/DeviceRGB"}};
  // Both ways in are tried: the call that takes JPEG files alone and the one that recognises the
  // type itself.
  for (const bool as_jpeg : {false, true}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      nvtest::TempFolder folder;
      const std::string jpeg = nvtest::JpegFile(nvtest::PatternPicture(35, 39, false), row.kind);
      nvtest::WriteBytes(folder.File("in.jpg"), jpeg);
      ASSERT_EQ(nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("in.jpg")}, as_jpeg).result, 0);
      const auto images = nvtest::StoredImages(nvtest::ReadFile(folder.File("out.pdf")));
      ASSERT_EQ(images.size(), 1u);
      EXPECT_EQ(images[0].data, jpeg);
      EXPECT_NE(images[0].dictionary.find(std::string("/Width 35 /Height 39 /ColorSpace ") + row.colour_space +
                                          " /BitsPerComponent 8 /Filter /DCTDecode /Length " +
                                          std::to_string(jpeg.size())),
                std::string::npos);
      // The source is still there and no temporary file has been left.
      EXPECT_EQ(folder.Entries(), (std::set<std::string>{"in.jpg", "out.pdf"}));
    }
  }
}

TEST(JpegIntake, RefusesWhatItCannotPassThrough) {
  const std::string good = nvtest::JpegFile(nvtest::PatternPicture(16, 16, false));
  // The patched rows change nothing but the frame header of a good file: the precision, the marker
  // that names the coding, or the height, where zero means that it follows in the scan. Such files
  // must be refused by what the header says, as the rest of the bytes are those of an acceptable
  // picture.
  const struct {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"CMYK", nvtest::JpegFile(nvtest::PatternPicture(16, 16, false), JpegKind::kCmyk)},
      {"12-bit", Patched(good, "\xFF\xC0", 4, 12)},
      {"arithmetic-coded", Patched(good, "\xFF\xC0", 1, '\xC9')},
      {"lossless", Patched(good, "\xFF\xC0", 1, '\xC3')},
      {"height in the scan", Patched(Patched(good, "\xFF\xC0", 5, 0), "\xFF\xC0", 6, 0)},
      {"data after EOI", good + "trailing"},
      {"no end of image", good.substr(0, good.size() - 2)},
      {"three bytes", "\xFF\xD8\xFF"},
  };
  for (const bool as_jpeg : {false, true}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      nvtest::TempFolder folder;
      nvtest::WriteBytes(folder.File("in.jpg"), row.bytes);
      const auto run = nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("in.jpg")}, as_jpeg);
      EXPECT_EQ(run.result, -3);
      // The refusal has to come from the add, not from the check at the finish.
      EXPECT_EQ(run.failed_step, "add");
      EXPECT_EQ(folder.Entries(), std::set<std::string>{"in.jpg"});
    }
  }
}

TEST(JpegFrameHeader, WalksMarkersToTheScan) {
  const std::string good = nvtest::JpegFile(nvtest::PatternPicture(300, 200, false));
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(good.data()), good.size());
  const auto whole = nv::ReadJpegFrameHeader(bytes, true);
  ASSERT_EQ(whole.outcome, nv::JpegHeaderScan::Outcome::kAccepted);
  // 300 needs both bytes of its field, 0x01 and 0x2C. The differing sides would also reveal a
  // swap, since the header stores the height first.
  EXPECT_EQ(whole.frame.width, 300);
  EXPECT_EQ(whole.frame.height, 200);
  EXPECT_EQ(whole.frame.components, 3);
  // The flag says whether these bytes are the whole file. The same 40 bytes, which end before the
  // scan, ask for more when more may follow and are refused when nothing can.
  EXPECT_EQ(nv::ReadJpegFrameHeader(bytes.first(40), false).outcome, nv::JpegHeaderScan::Outcome::kNeedMore);
  EXPECT_EQ(nv::ReadJpegFrameHeader(bytes.first(40), true).outcome, nv::JpegHeaderScan::Outcome::kRefused);
  // Extra 0xFF bytes before a marker are legal fill and are skipped. The marker behind them is the
  // end of the image, reached without a frame.
  const uint8_t fill_then_eoi[] = {0xFF, 0xD8, 0xFF, 0xFF, 0xFF, 0xD9};
  EXPECT_EQ(nv::ReadJpegFrameHeader(fill_then_eoi, true).outcome, nv::JpegHeaderScan::Outcome::kRefused);
  const uint8_t not_a_marker[] = {0xFF, 0xD8, 0x00, 0x01};
  EXPECT_EQ(nv::ReadJpegFrameHeader(not_a_marker, true).outcome, nv::JpegHeaderScan::Outcome::kRefused);
}

TEST(JpegIntake, LargeSegmentsBeforeTheFrameAreWalked) {
  // A 200 KB comment run before the frame header: more than one read chunk.
  std::string jpeg = nvtest::JpegFile(nvtest::PatternPicture(20, 10, false));
  std::string comments;
  // The length 0xFFFF counts its own two bytes, which leaves 65533 for the text. With the marker a
  // segment has 65537 bytes, the most it can have, and four come to 262148.
  for (int i = 0; i < 4; ++i) comments += std::string("\xFF\xFE\xFF\xFF", 4) + std::string(65533, 'c');
  jpeg = jpeg.substr(0, 2) + comments + jpeg.substr(2);
  nvtest::TempFolder folder;
  nvtest::WriteBytes(folder.File("in.jpg"), jpeg);
  ASSERT_EQ(nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("in.jpg")}).result, 0);
  EXPECT_EQ(nvtest::StoredImages(nvtest::ReadFile(folder.File("out.pdf")))[0].data, jpeg);
}

}  // namespace
