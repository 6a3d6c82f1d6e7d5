// The bytes an image job writes: the worked example of a 2480 x 3508 JPEG
// page, page sizes, object numbers and the cross-reference table.
#include "imagejobs/image_pdf_writer.h"

#include <gtest/gtest.h>

#include "nolvane.h"
#include "samples/image_files.h"
#include "support/image_job_runner.h"
#include "samples/temp_folder.h"
#include "support/linux_only.h"

namespace {

using nvtest::ReadFile;

// Comment segments after the start of image make a JPEG exactly `size`
// bytes long without changing its picture.
std::string PadJpegTo(const std::string& jpeg, size_t size) {
  // The gap is filled with comment segments of at most 65537 bytes: a two-byte marker and a length
  // field that can say 65535. A gap of 150000 gives (150000 + 65536) / 65537 = 3 segments of
  // 50000. The size must not be below the JPEG's own, and a gap must be zero or at least the four
  // bytes of an empty segment.
  size_t needed = size - jpeg.size();
  const size_t segments = (needed + 65536) / 65537;
  std::string padding;
  for (size_t i = 0; i < segments; ++i) {
    // An even share keeps the last segment from being too short to hold its own marker and length.
    // A gap of 65538 becomes 32769 twice, not 65537 and a single byte.
    const size_t total = needed / (segments - i);
    // The length field counts its own two bytes but not the marker.
    const size_t length = total - 2;
    padding += "\xFF\xFE";
    padding += static_cast<char>(length >> 8);
    padding += static_cast<char>(length & 0xFF);
    padding.append(length - 2, 'x');
    needed -= total;
  }
  return jpeg.substr(0, 2) + padding + jpeg.substr(2);
}

// The offset an xref entry gives for object k.
size_t XrefOffset(const std::string& pdf, size_t xref, size_t k) {
  // Entries are 20 bytes each, so object k starts 20 * k after the free entry of object 0. Its
  // first ten digits are the offset.
  const size_t first_entry = pdf.find("0000000000 65535 f \n", xref);
  return std::stoull(pdf.substr(first_entry + 20 * k, 10));
}

TEST(ImagePdfWriter, WorkedExampleByteForByte) {
  nvtest::TempFolder folder;
  // The encoded picture must stay below 183214 bytes, because the padding can only add.
  nvtest::Picture flat{2480, 3508, std::vector<nvtest::Rgba>(2480 * 3508, {200, 120, 40, 255})};
  const std::string jpeg = PadJpegTo(nvtest::JpegFile(flat, nvtest::JpegKind::kColour, 50), 183214);
  ASSERT_EQ(jpeg.size(), 183214u);
  nvtest::WriteBytes(folder.File("page.jpg"), jpeg);
  ASSERT_EQ(nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("page.jpg")}, true).result, 0);
  const std::string pdf = ReadFile(folder.File("out.pdf"));

  // Checked with ASSERT because substr throws when a position lies beyond the end of a shorter
  // file.
  ASSERT_EQ(pdf.size(), 183917u);
  EXPECT_EQ(pdf.substr(0, 15), "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
  EXPECT_EQ(pdf.substr(15, 8), "3 0 obj\n");
  EXPECT_EQ(pdf.substr(151, 8), "5 0 obj\n");
  EXPECT_EQ(pdf.substr(237, 8), "4 0 obj\n");
  EXPECT_EQ(pdf.substr(391, jpeg.size()), jpeg);
  EXPECT_EQ(pdf.substr(391 + jpeg.size(), 18), "\nendstream\nendobj\n");
  EXPECT_EQ(pdf.substr(183623, 8), "1 0 obj\n");
  EXPECT_EQ(pdf.substr(183672, 8), "2 0 obj\n");
  EXPECT_EQ(pdf.substr(183731, 8), "xref\n0 6");
  EXPECT_NE(pdf.find("/MediaBox [0 0 595.20 841.92]"), std::string::npos);
  // The 37 runs through the line break after Q: 2 for q, 25 for the matrix, 8 for the image and 2
  // for Q.
  EXPECT_NE(pdf.find("<< /Length 37 >>\nstream\nq\n595.20 0 0 841.92 0 0 cm\n/Im0 Do\nQ\nendstream"),
            std::string::npos);
  // Indexed by object number, with slot 0 unused. The file holds the objects in the order 3, 5, 4,
  // 1, 2, so these offsets do not rise with the number.
  const size_t expected[] = {0, 183623, 183672, 15, 237, 151};
  for (size_t k = 1; k < 6; ++k) EXPECT_EQ(XrefOffset(pdf, 183731, k), expected[k]) << k;
  EXPECT_EQ(pdf.substr(183731 + 9 + 20 * 6),
            "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n183731\n%%EOF\n");
  // As the example computes it from the JPEG's size: data offset, data,
  // stream end, catalog, page tree, xref line, six entries, trailer.
  EXPECT_EQ(pdf.size(), 391 + jpeg.size() + 18 + 49 + 59 + 9 + 20 * 6 + 57);
}

TEST(ImagePdfWriter, FormatHundredths) {
  const struct {
    uint32_t value;
    const char* text;
  } rows[] = {{59520, "595.20"}, {504, "5.04"}, {24, "0.24"}, {2400, "24.00"}, {0, "0.00"},
              {1440000, "14400.00"}, {1200020, "12000.20"}, {101, "1.01"}};
  for (const auto& row : rows) EXPECT_EQ(nv::FormatHundredths(row.value), row.text) << row.value;
}

TEST(ImagePdfWriter, MediaBoxFollowsPixelSize) {
  NVTEST_LINUX_ONLY("reading the temporary file a job holds without sharing") {
    // At 0.24 points a pixel, 60000 pixels give exactly 14400.00. One pixel more brings both sides
    // down to 0.20 a pixel: 60001 gives 12000.20 and the other side's 100 gives 20.00, so the
    // proportions hold.
    const struct {
      int32_t width, height;
      const char* media_box;
    } rows[] = {
        {60000, 100, "[0 0 14400.00 24.00]"}, {60001, 100, "[0 0 12000.20 20.00]"},
        {100, 60001, "[0 0 20.00 12000.20]"}, {1, 1, "[0 0 0.24 0.24]"},
        {21, 3, "[0 0 5.04 0.72]"},           {2480, 3508, "[0 0 595.20 841.92]"},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(row.media_box);
      nvtest::TempFolder folder;
      nv::ImageJob job;
      ASSERT_EQ(nv::CreateTempSibling(folder.File("out.pdf"), job.output, NV_JOB_WRITE_FAILED), NV_OK);
      ASSERT_TRUE(nv::WriteFileHeader(job));
      ASSERT_TRUE(nv::WritePageObjects(job, {row.width, row.height, 3}, 0, "/DCTDecode"));
      // The file is read back by its path, so bytes still in the stream's buffer must reach it
      // first.
      std::fflush(job.output.stream.get());
      const std::string bytes = ReadFile(job.output.temp.path());
      EXPECT_NE(bytes.find(std::string("/MediaBox ") + row.media_box), std::string::npos);
      EXPECT_EQ(bytes.size(), job.bytes_written);
    }
  }
}

// Objects 1 and 2 are the catalog and the page tree. Each page then takes three numbers, 3 to 5
// and 6 to 8, which makes /Size 9 with the free entry.
TEST(ImagePdfWriter, TwoPagesNumberTheirObjectsInOrder) {
  nvtest::TempFolder folder;
  const auto picture = nvtest::PatternPicture(16, 8, false);
  nvtest::WriteBytes(folder.File("a.jpg"), nvtest::JpegFile(picture));
  nvtest::WriteBytes(folder.File("b.jpg"), nvtest::JpegFile(picture, nvtest::JpegKind::kGray));
  ASSERT_EQ(nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("a.jpg"), folder.File("b.jpg")}).result, 0);
  const std::string pdf = ReadFile(folder.File("out.pdf"));
  EXPECT_NE(pdf.find("/Count 2 /Kids [\n3 0 R\n6 0 R\n] >>"), std::string::npos);
  EXPECT_NE(pdf.find("/Im0 7 0 R >> >> /Contents 8 0 R"), std::string::npos);
  EXPECT_NE(pdf.find("trailer\n<< /Size 9 /Root 1 0 R >>"), std::string::npos);
  const size_t xref = std::stoull(pdf.substr(pdf.rfind("startxref\n") + 10));
  ASSERT_EQ(pdf.substr(xref, 9), "xref\n0 9\n");
  for (size_t k = 1; k < 9; ++k) {
    const std::string entry = pdf.substr(xref + 9 + 20 * k, 20);
    EXPECT_EQ(entry.substr(10), " 00000 n \n");
    EXPECT_EQ(pdf.substr(XrefOffset(pdf, xref, k), std::to_string(k).size() + 6), std::to_string(k) + " 0 obj") << k;
  }
}

TEST(ImagePdfWriter, RefusesWritesBeyondTheByteLimit) {
  nvtest::TempFolder folder;
  nv::ImageJob job;
  ASSERT_EQ(nv::CreateTempSibling(folder.File("out.pdf"), job.output, NV_JOB_WRITE_FAILED), NV_OK);
  // Setting the counter brings the job to the limit without writing that much. Four bytes with
  // three left are refused whole and leave the counter alone, while three bytes fill it exactly.
  job.bytes_written = nv::kImagePdfByteLimit - 3;
  EXPECT_FALSE(nv::AppendBytes(job, std::string_view("four")));
  EXPECT_EQ(job.bytes_written, nv::kImagePdfByteLimit - 3);
  EXPECT_TRUE(nv::AppendBytes(job, std::string_view("thr")));
  EXPECT_EQ(job.bytes_written, nv::kImagePdfByteLimit);
}

}  // namespace
