/*
 * Writes the PDF strictly front to back, with job.bytes_written serving as both the file's size
 * and the next offset. BeginObject notes that offset for each object, and the tail turns the notes
 * into the cross-reference table. The order is the header, then for each page WritePageObjects,
 * the image data and EndImageStream, and last the tail. Object numbers come from the count of
 * pages, which EndImageStream raises, so one page must be ended before the next begins.
 */
#include "imagejobs/image_pdf_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace nv {
namespace {

// Points per pixel, in hundredths: 300 pixels per inch, or 360 when a side
// is so long that the page would pass the reader limit of 14400 points.
constexpr int32_t kWideImageSide = 60000;
// 72 points / 300 pixels is 0.24: a side of 60000 pixels makes exactly 14400 points, so only
// longer sides need 72 / 360, or 0.20.
constexpr int32_t kHundredthsPerPixel = 24;
constexpr int32_t kHundredthsPerPixelWide = 20;

std::string Decimal(uint64_t value) {
  // The largest uint64_t has 20 digits, so the conversion cannot run out of room.
  char digits[20];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

// A cross-reference offset: ten digits with leading zeros.
std::string TenDigits(uint64_t value) {
  std::string text = Decimal(value);
  // The byte limit keeps offsets within ten digits; a longer text would make this subtraction
  // wrap.
  return std::string(10 - text.size(), '0') + text;
}

std::string ContentStream(const std::string& width, const std::string& height) {
  // A PDF image fills the unit square, so the matrix scales it to the page's width and height.
  return "q\n" + width + " 0 0 " + height + " 0 0 cm\n/Im0 Do\nQ\n";
}

}  // namespace

bool AppendBytes(ImageJob& job, std::span<const uint8_t> bytes) {
  // Compared by subtraction, which cannot wrap as long as bytes_written stays within the limit, as
  // this check keeps it.
  if (bytes.size() > kImagePdfByteLimit - job.bytes_written) return false;
  if (bytes.empty()) return true;
  // After a short write some bytes may be in the stream uncounted, so later offsets would be wrong
  // and the job must not be continued.
  if (std::fwrite(bytes.data(), 1, bytes.size(), job.output.stream.get()) != bytes.size()) {
    return false;
  }
  job.bytes_written += bytes.size();
  return true;
}

bool AppendBytes(ImageJob& job, std::string_view text) {
  return AppendBytes(job, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool WriteFileHeader(ImageJob& job) {
  static constexpr uint8_t kHeader[15] = {'%', 'P', 'D', 'F', '-', '1', '.', '7', '\n',
                                          '%', 0xE2, 0xE3, 0xCF, 0xD3, '\n'};
  return AppendBytes(job, std::span(kHeader));
}

bool BeginObject(ImageJob& job, uint32_t number) {
  // Objects need not begin in number order: content 3n+5 comes before image 3n+4, whose slot holds
  // 0 until it begins.
  if (job.object_offsets.size() <= number) job.object_offsets.resize(number + 1, 0);
  job.object_offsets[number] = job.bytes_written;
  return AppendBytes(job, Decimal(number) + " 0 obj\n");
}

std::string FormatHundredths(uint32_t v) {
  const uint32_t cents = v % 100;
  return Decimal(v / 100) + (cents < 10 ? ".0" : ".") + Decimal(cents);
}

bool WritePageObjects(ImageJob& job, const ImageInfo& info, uint64_t data_length,
                      std::string_view filter) {
  const uint32_t n = static_cast<uint32_t>(job.pages.size());
  const uint32_t page = 3 * n + 3, image = 3 * n + 4, content = 3 * n + 5;
  const int32_t f = info.width > kWideImageSide || info.height > kWideImageSide
                        ? kHundredthsPerPixelWide
                        : kHundredthsPerPixel;
  // 2480 pixels * 24 is 59520 hundredths, written as 595.20 points.
  const std::string width = FormatHundredths(static_cast<uint32_t>(info.width * f));
  const std::string height = FormatHundredths(static_cast<uint32_t>(info.height * f));
  const std::string content_text = ContentStream(width, height);
  // The image object comes last because its data follow directly. Its /Length is written ahead of
  // the data, so data_length must be known by now.
  return BeginObject(job, page) &&
         AppendBytes(job, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + " " + height +
                              "] /Resources << /XObject << /Im0 " + Decimal(image) +
                              " 0 R >> >> /Contents " + Decimal(content) + " 0 R >>\nendobj\n") &&
         BeginObject(job, content) &&
         AppendBytes(job, "<< /Length " + Decimal(content_text.size()) + " >>\nstream\n" +
                              content_text + "endstream\nendobj\n") &&
         BeginObject(job, image) &&
         AppendBytes(job, "<< /Type /XObject /Subtype /Image /Width " + Decimal(info.width) +
                              " /Height " + Decimal(info.height) + " /ColorSpace " +
                              (info.components == 1 ? "/DeviceGray" : "/DeviceRGB") +
                              " /BitsPerComponent 8 /Filter " + std::string(filter) +
                              " /Length " + Decimal(data_length) + " >>\nstream\n");
}

bool EndImageStream(ImageJob& job, const PageRecord& record) {
  // A line feed ends the data, then the two keywords on lines of their own.
  if (!AppendBytes(job, std::string_view("\nendstream\nendobj\n"))) return false;
  // Added only once the closing keywords are written, so a failed page is never counted.
  job.pages.push_back(record);
  return true;
}

bool WriteDocumentTail(ImageJob& job) {
  const size_t page_count = job.pages.size();
  if (!BeginObject(job, 1) ||
      !AppendBytes(job, std::string_view("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n")) ||
      !BeginObject(job, 2) ||
      !AppendBytes(job, "<< /Type /Pages /Count " + Decimal(page_count) + " /Kids [\n")) {
    return false;
  }
  for (size_t i = 0; i < page_count; ++i) {
    if (!AppendBytes(job, Decimal(3 * i + 3) + " 0 R\n")) return false;
  }
  if (!AppendBytes(job, std::string_view("] >>\nendobj\n"))) return false;
  // Taken before the table is written, because startxref must point at the xref keyword.
  const uint64_t xref_offset = job.bytes_written;
  // Object 0 is counted too: two pages use objects 3 to 8, which makes 9 entries.
  const size_t entries = job.object_offsets.size();
  if (!AppendBytes(job, "xref\n0 " + Decimal(entries) + "\n0000000000 65535 f \n")) return false;
  for (size_t k = 1; k < entries; ++k) {
    // Each entry is exactly 20 bytes, its end-of-line marker included.
    if (!AppendBytes(job, TenDigits(job.object_offsets[k]) + " 00000 n \n")) return false;
  }
  return AppendBytes(job, "trailer\n<< /Size " + Decimal(entries) +
                              " /Root 1 0 R >>\nstartxref\n" + Decimal(xref_offset) +
                              "\n%%EOF\n");
}

}  // namespace nv
