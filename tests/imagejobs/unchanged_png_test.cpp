// Opaque 8-bit RGB PNGs go into the PDF with their own zlib data: the page
// must hold exactly the file's IDAT bytes and show exactly the pixels the
// decode, composite and encode path gives the same file. Every other PNG,
// and one that is damaged or merely unusual, takes that path as before.
#include <zlib.h>

#include <gtest/gtest.h>

#include "imagejobs/image_intake.h"
#include "imagejobs/image_pdf_writer.h"
#include "imagejobs/unchanged_png.h"
#include "samples/image_files.h"
#include "support/image_job_runner.h"
#include "support/image_pdf_reader.h"
#include "samples/shell_command.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::Picture;
using nvtest::PngOptions;

// Writes in place, highest byte first, so 13 becomes 00 00 00 0D. The string must already hold at
// + 4 bytes, because nothing here makes it longer.
void PutBigEndian32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended where char is
  // signed, which would set the upper bits of value.
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// A PNG chunk is a 4-byte length, the type, the data and a 4-byte CRC. The length counts only the
// data, while the CRC covers type and data, so it starts at offset 4 and runs for data.size() + 4
// bytes.
std::string Chunk(const std::string& type, const std::string& data) {
  std::string chunk(4, '\0');
  PutBigEndian32(chunk, 0, static_cast<uint32_t>(data.size()));
  chunk += type + data + std::string(4, '\0');
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), data.size() + 4);
  PutBigEndian32(chunk, chunk.size() - 4, static_cast<uint32_t>(crc));
  return chunk;
}

// The chunk inserted right after the header chunk (which ends at byte 33).
std::string WithChunkAfterHeader(const std::string& png, const std::string& chunk) {
  // The signature takes 8 bytes and the IHDR chunk 25 (4 length, 4 type, 13 data, 4 CRC), which
  // gives 33.
  return png.substr(0, 33) + chunk + png.substr(33);
}

// Offsets of the chunks of a type, in file order.
std::vector<size_t> ChunkOffsets(const std::string& png, const std::string& type) {
  std::vector<size_t> offsets;
  // Starts behind the 8-byte signature and steps by the data length plus the 12 bytes around it:
  // IHDR at 8 with 13 data bytes leads to 33. The bound leaves room for the length and type read
  // in the body.
  for (size_t at = 8; at + 12 <= png.size(); at += BigEndian32(png, at) + 12) {
    if (png.compare(at + 4, 4, type) == 0) offsets.push_back(at);
  }
  return offsets;
}

// One zlib stream may be split over several IDAT chunks, so their data is joined in file order,
// without lengths, types and CRCs.
std::string IdatData(const std::string& png) {
  std::string data;
  for (const size_t at : ChunkOffsets(png, "IDAT")) data += png.substr(at + 8, BigEndian32(png, at));
  return data;
}

// A PNG made by hand from filtered rows (a filter byte and 3 * width bytes
// each), compressed with the given zlib window.
std::string PngFromRows(uint32_t width, uint32_t height, const std::string& rows, int window_bits = 15) {
  std::string header(13, '\0');
  PutBigEndian32(header, 0, width);
  PutBigEndian32(header, 4, height);
  // Bit depth 8 and colour type 2, which is RGB. The three bytes after them remain 0, so the image
  // is not interlaced.
  header[8] = 8, header[9] = 2;
  z_stream z{};
  // A window_bits of 15 gives a 32 KiB window and 9 one of 512 bytes. Being positive, it also asks
  // for the zlib header and trailer that IDAT data needs.
  deflateInit2(&z, 9, Z_DEFLATED, window_bits, 9, Z_DEFAULT_STRATEGY);
  // Asked after deflateInit2, deflateBound allows for these settings, so the single Z_FINISH call
  // below has room for the whole stream. The resize then cuts the buffer to the bytes written.
  std::string zlib_data(deflateBound(&z, rows.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rows.data()));
  z.avail_in = static_cast<uInt>(rows.size());
  z.next_out = reinterpret_cast<Bytef*>(zlib_data.data());
  z.avail_out = static_cast<uInt>(zlib_data.size());
  deflate(&z, Z_FINISH);
  zlib_data.resize(z.total_out);
  deflateEnd(&z);
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", zlib_data) + Chunk("IEND", "");
}

// Rows of unfiltered (type 0) noise-like samples.
std::string PlainRows(uint32_t width, uint32_t height, uint8_t filter = 0) {
  std::string rows;
  for (uint32_t y = 0; y < height; ++y) {
    // The filter byte is only a label: the samples are the same whatever it is. With filter 1 a
    // reader adds the left neighbour to them, and 5 is a filter PNG does not define.
    rows += static_cast<char>(filter);
    for (uint32_t x = 0; x < width * 3; ++x) rows += static_cast<char>((x * 7 + y * 13 + (x * y) % 5) & 0xFF);
  }
  return rows;
}

struct JobOutput {
  std::vector<nvtest::RenderedPdfPage> pages;  // decoded by PDFium
  std::vector<nvtest::StoredImage> images;     // as stored
  std::string pdf_path;
};

JobOutput RunJob(const nvtest::TempFolder& folder, const std::string& name,
                 const std::string& image_path) {
  JobOutput out{{}, {}, folder.File(name)};
  EXPECT_EQ(nvtest::RunImageJob(out.pdf_path, {image_path}).result, 0);
  out.pages = nvtest::ReadImagePdf(out.pdf_path);
  out.images = nvtest::StoredImages(nvtest::ReadFile(out.pdf_path));
  return out;
}

// Today's decoding path for the same file, in a job of its own.
JobOutput ThroughDecoding(const nvtest::TempFolder& folder, const std::string& image_path) {
  // The job is put together by hand from header, frames and tail, so AddFramesThroughImaging is
  // called directly. The PDF is read from its temporary file; this function does not move it to
  // decoded.pdf.
  JobOutput out{{}, {}, folder.File("decoded.pdf")};
  nv::ImageJob job;
  EXPECT_EQ(nv::CreateTempSibling(out.pdf_path, job.output, NV_JOB_WRITE_FAILED), NV_OK);
  EXPECT_TRUE(nv::WriteFileHeader(job));
  EXPECT_EQ(nv::AddFramesThroughImaging(job, nv::imaging::ImageFile(image_path)), 0);
  EXPECT_TRUE(nv::WriteDocumentTail(job));
  // The stream is buffered and the file is read back by path while still open; without the flush
  // the end of the PDF could be absent.
  std::fflush(job.output.stream.get());
  out.pages = nvtest::ReadImagePdf(job.output.temp.path());
  out.images = nvtest::StoredImages(nvtest::ReadFile(job.output.temp.path()));
  return out;
}

// The page's image as poppler's pdfimages writes it (a PPM for Flate data).
std::optional<Picture> PopplerImage(const nvtest::TempFolder& folder, const std::string& pdf_path) {
  const std::string prefix = folder.File("extracted");
  if (!nvtest::CommandSucceeds("pdfimages " + nvtest::ShellQuote(pdf_path) + " " + nvtest::ShellQuote(prefix))) {
    return std::nullopt;
  }
  const std::string ppm = nvtest::ReadFile(prefix + "-000.ppm");
  int width = 0, height = 0, consumed = 0;
  // %n stores how many characters were read but is not counted in the result, so 2 means that both
  // sizes were found.
  if (std::sscanf(ppm.c_str(), "P6 %d %d 255%n", &width, &height, &consumed) != 2) return std::nullopt;
  Picture picture{width, height, {}};
  // Skips the one whitespace byte after 255. PPM has no alpha, so 255 is filled in to compare
  // equal to opaque pictures.
  for (size_t at = consumed + 1; at + 3 <= ppm.size(); at += 3) {
    picture.pixels.push_back({uint8_t(ppm[at]), uint8_t(ppm[at + 1]), uint8_t(ppm[at + 2]), 255});
  }
  return picture;
}

struct PassCase {
  const char* name;
  std::string png;
  Picture picture;
};

std::vector<PassCase> PassingCases() {
  const Picture small = nvtest::PatternPicture(13, 11, false);
  const Picture wide = nvtest::PatternPicture(333, 7, false, 2);
  const Picture large = nvtest::PatternPicture(640, 480, false, 3);
  const Picture column = nvtest::PatternPicture(1, 9, false, 4);
  const std::string srgb = Chunk("sRGB", std::string(1, '\0'));
  // The length 9 is given because the literal holds zero bytes: the name's terminator and
  // compression method 0. What follows is not zlib data, and the file is still expected to pass.
  const std::string iccp = Chunk("iCCP", std::string("profile\0\0", 9) + "not a real profile");
  const std::string gamma = Chunk("gAMA", std::string("\0\0\x5B\x8E", 4));  // 0.23438
  return {
      {"one IDAT", nvtest::PngFile(small, {.idat_chunk_size = 1 << 20}), small},
      {"many IDAT chunks", nvtest::PngFile(large, {.idat_chunk_size = 100}), large},
      {"text, gamma and time", nvtest::PngFile(small, {.ancillary_chunks = true}), small},
      {"strong gamma", WithChunkAfterHeader(nvtest::PngFile(wide), gamma), wide},
      {"sRGB", WithChunkAfterHeader(nvtest::PngFile(small), srgb), small},
      {"colour profile", WithChunkAfterHeader(nvtest::PngFile(small), iccp), small},
      {"odd width 333", nvtest::PngFile(wide, {.idat_chunk_size = 64}), wide},
      {"one pixel wide", nvtest::PngFile(column), column},
  };
}

TEST(UnchangedPng, OpaqueRgbKeepsItsDataAndItsPixels) {
  for (const PassCase& row : PassingCases()) {
    SCOPED_TRACE(row.name);
    nvtest::TempFolder folder;
    const std::string path = folder.File("in.png");
    nvtest::WriteBytes(path, row.png);
    const JobOutput passed = RunJob(folder, "out.pdf", path);
    ASSERT_EQ(passed.images.size(), 1u);
    EXPECT_EQ(passed.images[0].data, IdatData(row.png));
    // Predictor 15 tells a PDF reader that rows begin with PNG filter bytes. Columns must be the
    // image width, as the row length follows from it: 333 pixels give 1 + 3 * 333 = 1000 bytes.
    EXPECT_NE(passed.images[0].dictionary.find(
                  "/Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors 3 "
                  "/BitsPerComponent 8 /Columns " + std::to_string(row.picture.width) + " >>"),
              std::string::npos);

    const JobOutput decoded = ThroughDecoding(folder, path);
    ASSERT_EQ(passed.pages.size(), 1u);
    ASSERT_EQ(decoded.pages.size(), 1u);
    // Shows that the two jobs took different paths; otherwise the pixel comparison below could set
    // one path against itself.
    EXPECT_NE(decoded.images.at(0).data, passed.images[0].data);  // re-encoded there
    EXPECT_EQ(passed.pages[0].pixels.pixels, decoded.pages[0].pixels.pixels);
    EXPECT_EQ(passed.pages[0].pixels.pixels, row.picture.pixels);
    EXPECT_EQ(passed.pages[0].width_points, decoded.pages[0].width_points);
    EXPECT_EQ(passed.pages[0].height_points, decoded.pages[0].height_points);

    const auto poppler = PopplerImage(folder, passed.pdf_path);
    ASSERT_TRUE(poppler) << "pdfimages (poppler-utils) is needed";
    EXPECT_EQ(poppler->width, row.picture.width);
    EXPECT_EQ(poppler->pixels, row.picture.pixels);
  }
}

std::string WithByteFlipped(std::string png, size_t at) {
  png[at] = static_cast<char>(png[at] ^ 0x01);
  return png;
}

// Files the decoding path takes (with or without a change of pixels); the
// page must be what that path makes of them.
TEST(UnchangedPng, OthersKeepTheDecodingPath) {
  const Picture picture = nvtest::PatternPicture(20, 10, false);
  const std::string plain = nvtest::PngFile(picture);
  // Three 16-bit samples, 0x0010, 0x0020 and 0x0030, declare the colour 16, 32, 48 transparent.
  const std::string transparent_colour = Chunk("tRNS", std::string("\0\x10\0\x20\0\x30", 6));
  // This chunk is 12 + 3 bytes long and starts at 33, so the byte flipped below, 33 + 12 + 3 - 1 =
  // 47, is the last of its CRC.
  const std::string text_after_header = WithChunkAfterHeader(plain, Chunk("tEXt", std::string("a\0b", 3)));
  // In the small-window case a row is 1 + 900 bytes and 20 rows make 18020, far more than the
  // 512-byte window.
  const struct {
    const char* name;
    std::string png;
  } rows[] = {
      {"transparent colour", WithChunkAfterHeader(plain, transparent_colour)},
      {"suggested palette", WithChunkAfterHeader(plain, Chunk("PLTE", std::string(6, '\x40')))},
      {"damaged text checksum", WithByteFlipped(text_after_header, 33 + 12 + 3 - 1)},
      {"window smaller than the image", PngFromRows(300, 20, PlainRows(300, 20), 9)},
      {"RGBA", nvtest::PngFile(nvtest::PatternPicture(20, 10, true), {.colour = PngOptions::Colour::kRgba})},
      {"16-bit", nvtest::PngFile(picture, {.bit_depth = 16})},
      {"interlaced", nvtest::PngFile(picture, {.interlaced = true})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(row.png.data()), row.png.size());
    EXPECT_FALSE(nv::SizeIfPassingUnchanged(bytes));
    nvtest::TempFolder folder;
    const std::string path = folder.File("in.png");
    nvtest::WriteBytes(path, row.png);
    const JobOutput added = RunJob(folder, "out.pdf", path);
    const JobOutput decoded = ThroughDecoding(folder, path);
    ASSERT_EQ(added.images.size(), 1u);
    EXPECT_NE(added.images[0].data, IdatData(row.png));
    ASSERT_EQ(added.pages.size(), 1u);
    ASSERT_EQ(decoded.pages.size(), 1u);
    EXPECT_EQ(added.pages[0].pixels.pixels, decoded.pages[0].pixels.pixels);
  }
}

// Damage the decoding path refuses is still refused, whichever check finds it.
TEST(UnchangedPng, DamagedFilesAreRefused) {
  const std::string plain = nvtest::PngFile(nvtest::PatternPicture(40, 30, false));
  // Offset idat + 8 + length is the first CRC byte, so the checksum case leaves the compressed
  // data itself intact.
  const size_t idat = ChunkOffsets(plain, "IDAT").at(0);
  // The header promises 30 rows of 121 bytes, 3630 in all, but the data ends after 29 rows, at
  // 3509. The chunk CRCs and the zlib stream are valid, so they do not give the loss away.
  std::string cut_short = PngFromRows(40, 30, PlainRows(40, 29));
  std::string bad_filter = PngFromRows(40, 30, PlainRows(40, 30, 5));
  const struct {
    const char* name;
    std::string png;
  } rows[] = {
      {"image data checksum", WithByteFlipped(plain, idat + 8 + BigEndian32(plain, idat))},
      {"rows missing", cut_short},
      {"unknown row filter", bad_filter},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    nvtest::TempFolder folder;
    nvtest::WriteBytes(folder.File("in.png"), row.png);
    const auto run = nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("in.png")});
    EXPECT_EQ(run.result, -3);
    EXPECT_EQ(run.failed_step, "add");
  }
}

TEST(UnchangedPng, HandMadeRowsPassWhenExact) {
  // Five rows of 1 + 51 bytes, 260 in all, are exactly what a 17 x 5 header calls for.
  const std::string rows = PlainRows(17, 5, 1);
  const std::string png = PngFromRows(17, 5, rows);
  const auto size = nv::SizeIfPassingUnchanged(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 17u);
  EXPECT_EQ(size->height, 5u);
  // A sixth row makes 312 bytes. Surplus rows rule out passing unchanged even though the image
  // itself is complete.
  const std::string extra_row = PngFromRows(17, 5, rows + PlainRows(17, 1));
  EXPECT_FALSE(nv::SizeIfPassingUnchanged(
      std::span(reinterpret_cast<const uint8_t*>(extra_row.data()), extra_row.size())));
}

}  // namespace
