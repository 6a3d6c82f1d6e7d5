// Decoded frames: BMP, PNG and TIFF sources become RGB pages whose pixels
// are the source laid on white, stored as the PNG encoder's data.
#include <gtest/gtest.h>

#include <algorithm>

#include "imagejobs/composite_over_white.h"
#include "imagejobs/png_stream_page.h"
#include "nolvane.h"
#include "imaging/decoder.h"
#include "samples/bmp_files.h"
#include "samples/image_files.h"
#include "support/image_job_runner.h"
#include "support/image_pdf_reader.h"
#include "samples/temp_folder.h"
#include "support/linux_only.h"

namespace {

using nvtest::Picture;
using nvtest::PngOptions;
using Colour = PngOptions::Colour;

// Copies red into green and blue and keeps the alpha, so that a gray PNG can hold the picture
// without loss.
Picture Gray(Picture picture) {
  for (auto& p : picture.pixels) p.g = p.b = p.r;
  return picture;
}

// Runs one job over the files and compares each rendered page with the
// expected picture laid on white.
void ExpectPages(const std::vector<std::string>& files, const std::vector<Picture>& expected) {
  // The whole path is taken: a job makes the PDF, the pages are read back as pixels and compared
  // one by one, and then the stored image dictionaries are checked. Since several files can go
  // into one job, this also fixes the order of the pages.
  nvtest::TempFolder folder;
  ASSERT_EQ(nvtest::RunImageJob(folder.File("out.pdf"), files).result, 0);
  const auto pages = nvtest::ReadImagePdf(folder.File("out.pdf"));
  // The counts must agree before the loop, which uses the same index for both lists.
  ASSERT_EQ(pages.size(), expected.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    const Picture want = nvtest::OverWhite(expected[i]);
    ASSERT_EQ(pages[i].pixels.width, want.width);
    ASSERT_EQ(pages[i].pixels.height, want.height);
    // Pages measure 0.24 points a pixel. The tolerance is half of the hundredth to which sizes are
    // written.
    EXPECT_NEAR(pages[i].width_points, want.width * 0.24, 0.005);
    EXPECT_NEAR(pages[i].height_points, want.height * 0.24, 0.005);
    for (int y = 0; y < want.height; ++y) {
      for (int x = 0; x < want.width; ++x) {
        const auto got = pages[i].pixels.at(x, y), wanted = want.at(x, y);
        // Stops at the first wrong pixel, so a shifted row does not report each of its pixels.
        ASSERT_EQ(got, wanted) << "page " << i << " at " << x << "," << y << ": got " << int(got.r)
                               << "," << int(got.g) << "," << int(got.b) << " want " << int(wanted.r)
                               << "," << int(wanted.g) << "," << int(wanted.b);
      }
    }
  }
  const auto images = nvtest::StoredImages(nvtest::ReadFile(folder.File("out.pdf")));
  for (size_t i = 0; i < images.size(); ++i) {
    // A reader undoes the row filters by these values. With a wrong number of columns it would
    // take pixel bytes for the filter byte that starts each row.
    EXPECT_NE(images[i].dictionary.find(
                  "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /DecodeParms << "
                  "/Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns " +
                  std::to_string(expected[i].width) + " >>"),
              std::string::npos);
  }
}

TEST(DecodedPages, PngVariantsBecomeRgbPagesOverWhite) {
  const Picture opaque = nvtest::PatternPicture(13, 11, false);
  const Picture alpha = nvtest::PatternPicture(13, 11, true);
  const struct {
    const char* name;
    Picture picture;
    PngOptions options;
  } rows[] = {
      {"RGB", opaque, {}},
      {"RGBA", alpha, {.colour = Colour::kRgba}},
      {"gray", Gray(opaque), {.colour = Colour::kGray}},
      {"gray and alpha", Gray(alpha), {.colour = Colour::kGrayAlpha}},
      {"palette with transparency", alpha, {.colour = Colour::kPalette}},
      {"16-bit RGB", opaque, {.bit_depth = 16}},
      {"16-bit RGBA", alpha, {.colour = Colour::kRgba, .bit_depth = 16}},
      {"interlaced", alpha, {.colour = Colour::kRgba, .interlaced = true}},
      {"many IDAT and ancillary chunks", opaque, {.idat_chunk_size = 16, .ancillary_chunks = true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    nvtest::TempFolder folder;
    nvtest::WriteBytes(folder.File("in.png"), nvtest::PngFile(row.picture, row.options));
    ExpectPages({folder.File("in.png")}, {row.picture});
  }
}

// Grain over the pattern, so rows take every filter and the compressor
// meets literals as well as long matches.
Picture Grainy(Picture picture) {
  // A fixed start gives the same grain in each run. The top five bits of the state, 0 to 31, less
  // 16 shift a channel by -16 to 15, and the clamp stops it from wrapping round. Alpha is left
  // alone.
  uint32_t state = 12345;
  for (auto& p : picture.pixels) {
    for (uint8_t* c : {&p.r, &p.g, &p.b}) {
      state = state * 1103515245 + 12345;
      *c = static_cast<uint8_t>(std::clamp(int{*c} + static_cast<int>(state >> 27) - 16, 0, 255));
    }
  }
  return picture;
}

// At most 96 colours, for a palette.
Picture FewColours(Picture picture) {
  // Keeping two bits each of red and green leaves 4 x 4 = 16 combinations. The bound of 96 allows
  // six pairs of blue and alpha from the pattern for each.
  for (auto& p : picture.pixels) p.r &= 0xC0, p.g &= 0xC0;
  return picture;
}

// Frames of every kind the decoding path takes, at odd widths and large
// enough to be compressed in several slices.
TEST(DecodedPages, FramesOfEveryKindAndOddWidthsKeepEveryPixel) {
  // None of these widths fills a row of a 24-bit BMP to a multiple of four bytes. Width 3 has 9
  // bytes of pixels and 3 of padding, width 333 has 999 and 1, so a decoder that forgets the
  // padding slants the picture.
  const struct {
    int width, height;
  } sizes[] = {{1, 300}, {3, 97}, {333, 401}, {1001, 130}};
  for (const auto& size : sizes) {
    const Picture alpha = Grainy(nvtest::PatternPicture(size.width, size.height, true));
    // The formats without alpha get the same grained colours at full opacity, so they are expected
    // back unchanged.
    Picture opaque = alpha;
    for (auto& p : opaque.pixels) p.a = 255;
    const Picture palette = FewColours(nvtest::PatternPicture(size.width, size.height, true));
    nvtest::TempFolder folder;
    const struct {
      const char* name;
      std::string file;
      Picture picture;
    } rows[] = {
        {"RGBA PNG", nvtest::PngFile(alpha, {.colour = Colour::kRgba}), alpha},
        {"palette PNG with transparency", nvtest::PngFile(palette, {.colour = Colour::kPalette}), palette},
        {"16-bit RGB PNG", nvtest::PngFile(opaque, {.bit_depth = 16}), opaque},
        {"24-bit BMP", nvtest::BmpFile(opaque, 24), opaque},
        {"32-bit BMP with alpha", nvtest::BmpFile(alpha, 32), alpha},
        {"TIFF with alpha", nvtest::TiffFile({alpha}, true, folder.File("scratch.tif")), alpha},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(size.width) + " x " + std::to_string(size.height));
      // The name has no extension, so the type can be told from the content alone.
      nvtest::WriteBytes(folder.File("frame"), row.file);
      ExpectPages({folder.File("frame")}, {row.picture});
    }
  }
}

TEST(DecodedPages, BmpDepths) {
  const Picture opaque = nvtest::PatternPicture(13, 11, false);
  // An 8-bit file can hold no more than 256 colours. The picture has 13 x 11 = 143 pixels, so it
  // cannot need more.
  const struct {
    int bits;
    Picture picture;
  } rows[] = {{24, opaque}, {32, nvtest::PatternPicture(13, 11, true)}, {8, opaque}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.bits);
    nvtest::TempFolder folder;
    nvtest::WriteBytes(folder.File("in.bmp"), nvtest::BmpFile(row.picture, row.bits));
    ExpectPages({folder.File("in.bmp")}, {row.picture});
  }
}

// A top-down 32-bit BI_RGB file (its fourth byte is unused, not alpha) and
// a run-length coded one reach the PDF as the pixels they hold.
TEST(DecodedPages, TopDownAndRunLengthBmpsBecomePages) {
  nvtest::TempFolder folder;
  const Picture picture = nvtest::PatternPicture(13, 11, true);
  Picture opaque = picture;
  for (auto& p : opaque.pixels) p.a = 255;
  // The file is written with the varying alpha values in its fourth bytes, yet the opaque picture
  // is expected. Taking those bytes for alpha would lighten the page.
  nvtest::WriteBytes(folder.File("top-down.bmp"), nvtest::BmpFile(picture, {.bits = 32, .top_down = true}));
  nvtest::WriteBytes(folder.File("rle8.bmp"),
                     nvtest::BmpFile(opaque, {.bits = 8, .coding = nvtest::BmpOptions::Coding::kRle}));
  ExpectPages({folder.File("top-down.bmp"), folder.File("rle8.bmp")}, {opaque, opaque});
}

TEST(DecodedPages, MultiPageTiffsGiveOnePagePerFrame) {
  nvtest::TempFolder folder;
  // The three frames differ in size, so a frame that is repeated, left out or out of order fails
  // on its dimensions.
  const std::vector<Picture> opaque = {nvtest::PatternPicture(13, 11, false, 1),
                                       nvtest::PatternPicture(7, 20, false, 2),
                                       nvtest::PatternPicture(30, 3, false, 3)};
  const std::vector<Picture> alpha = {nvtest::PatternPicture(12, 9, true)};
  nvtest::WriteBytes(folder.File("three.tif"), nvtest::TiffFile(opaque, false, folder.File("s1.tif")));
  nvtest::WriteBytes(folder.File("alpha.tif"), nvtest::TiffFile(alpha, true, folder.File("s2.tif")));
  // Pages follow the order of the files, and within a file the order of its frames, here three and
  // then one.
  ExpectPages({folder.File("three.tif"), folder.File("alpha.tif")},
              {opaque[0], opaque[1], opaque[2], alpha[0]});
}

TEST(DecodedPages, MixedSourcesInOneJob) {
  nvtest::TempFolder folder;
  const Picture picture = nvtest::PatternPicture(10, 6, true);
  nvtest::WriteBytes(folder.File("a.png"), nvtest::PngFile(picture, {.colour = Colour::kRgba}));
  nvtest::WriteBytes(folder.File("b.bmp"), nvtest::BmpFile(picture, 32));
  // The first file is added twice and must give a page each time.
  ExpectPages({folder.File("a.png"), folder.File("b.bmp"), folder.File("a.png")}, {picture, picture, picture});
}

std::span<const uint8_t> Bytes(const std::string& text) {
  // A view without a copy, so the string has to outlive it.
  return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(PngImageData, CollectsEveryIdatChunkInOrder) {
  const std::string png = nvtest::PngFile(nvtest::PatternPicture(200, 150, false),
                                          {.idat_chunk_size = 100, .ancillary_chunks = true});
  nv::PngImageData data;
  ASSERT_EQ(nv::FindPngImageData(Bytes(png), 200, 150, data), 0);
  // Makes sure the picture really was split, otherwise the joining below would prove little.
  EXPECT_GT(data.idat_chunks.size(), 3u);
  std::string joined, expected;
  for (const auto chunk : data.idat_chunks) joined.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
  // A second walk, independent of the code under test. After the 8-byte signature each chunk has a
  // 4-byte length, a 4-byte type, its data and a 4-byte checksum, so the next one starts length +
  // 12 further on.
  for (size_t at = 8; at + 12 <= png.size();) {
    // The casts matter because char may be signed, and a byte of 0x80 or more would then spread
    // its sign over the higher bytes.
    const size_t length = (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) | uint8_t(png[at + 3]);
    if (png.compare(at + 4, 4, "IDAT") == 0) expected += png.substr(at + 8, length);
    at += length + 12;
  }
  EXPECT_EQ(joined, expected);
  EXPECT_EQ(data.total_length, expected.size());

  NVTEST_LINUX_ONLY("reading the temporary file a job holds without sharing") {
    // The page carries exactly those bytes.
    nvtest::TempFolder folder;
    nv::ImageJob job;
    ASSERT_EQ(nv::CreateTempSibling(folder.File("out.pdf"), job.output, NV_JOB_WRITE_FAILED), NV_OK);
    ASSERT_EQ(nv::AddPngStreamPage(job, Bytes(png), 200, 150), 0);
    // The job is still open, so its buffered bytes are pushed out before the file is read by path.
    std::fflush(job.output.stream.get());
    EXPECT_EQ(nvtest::StoredImages(nvtest::ReadFile(job.output.temp.path())).at(0).data, expected);
  }
}

TEST(PngImageData, RefusesWhatTheEncoderNeverWrites) {
  const std::string good = nvtest::PngFile(nvtest::PatternPicture(8, 8, false));
  // An empty IEND chunk is 12 bytes: length, type and checksum.
  const size_t iend = good.size() - 12;
  // The length of 8 is given because the text begins with zero bytes, at which a plain C string
  // would end. The new chunk claims one byte of data and carries an x before the old checksum.
  std::string iend_with_data = good.substr(0, iend) + std::string("\0\0\0\1IEND", 8) + "x" + good.substr(iend + 8);
  std::string past_end = good;
  // Offset 33 is where the second chunk starts: 8 bytes of signature and 25 of header chunk. Its
  // highest length byte becomes 0x7F, which claims more than two billion bytes.
  past_end[33] = '\x7F';  // the first chunk after the header claims a huge length
  // The size is the one the caller expects, not one read from the file. That is why a good 8 x 8
  // PNG must fail when 8 x 9 is asked for. The first row is one byte short of the 33 that
  // signature and header chunk take.
  const struct {
    const char* name;
    std::string png;
    uint32_t width, height;
  } rows[] = {
      {"32 bytes", good.substr(0, 32), 8, 8},
      {"other size", good, 8, 9},
      {"bad signature", "\x88" + good.substr(1), 8, 8},
      {"16-bit", nvtest::PngFile(nvtest::PatternPicture(8, 8, false), {.bit_depth = 16}), 8, 8},
      {"RGBA", nvtest::PngFile(nvtest::PatternPicture(8, 8, true), {.colour = Colour::kRgba}), 8, 8},
      {"interlaced", nvtest::PngFile(nvtest::PatternPicture(8, 8, false), {.interlaced = true}), 8, 8},
      {"IEND with data", iend_with_data, 8, 8},
      {"no IDAT", good.substr(0, 33) + good.substr(iend), 8, 8},
      {"chunk past the end", past_end, 8, 8},
      {"no IEND", good.substr(0, iend), 8, 8},
  };
  for (const auto& row : rows) {
    nv::PngImageData data;
    EXPECT_EQ(nv::FindPngImageData(Bytes(row.png), row.width, row.height, data), -3) << row.name;
  }
}

TEST(CompositeOverWhite, MatchesTheIntegerFormulaForEveryValue) {
  std::vector<uint8_t> bgra, expected_straight, premultiplied, expected;
  for (int a = 0; a < 256; ++a) {
    for (int c = 0; c < 256; ++c) {
      // White shows through by 255 - a, and adding 127 before the division rounds to the nearest
      // value. For c = 100 and a = 128 this is (65025 - 155 * 128 + 127) / 255 = 177.
      const auto composite = static_cast<uint8_t>((255 * 255 - (255 - c) * a + 127) / 255);
      // The premultiplied form of the same colour. For c = 100 and a = 128 it is 50, and adding
      // the white share of 127 gives 177 again, so both kinds of input must lead to the same
      // result.
      const auto p = static_cast<uint8_t>((c * a + 127) / 255);
      // The three channels differ so that a swap would show: the first output byte has to come
      // from the first input byte.
      bgra.insert(bgra.end(), {uint8_t(c), uint8_t(255 - c), uint8_t(c / 2), uint8_t(a)});
      premultiplied.insert(premultiplied.end(), {p, p, p, uint8_t(a)});
      expected_straight.insert(expected_straight.end(),
                               {composite, uint8_t((255 * 255 - c * a + 127) / 255),
                                uint8_t((255 * 255 - (255 - c / 2) * a + 127) / 255)});
      expected.insert(expected.end(), {composite, composite, composite});
    }
  }
  const size_t count = bgra.size() / 4;
  // Three bytes out for four in, as the alpha is used up. The second call overwrites the first
  // one's result, which has been compared by then.
  std::vector<uint8_t> out(count * 3);
  nv::CompositeOverWhite(bgra.data(), out.data(), count, nv::imaging::Alpha::kStraight);
  EXPECT_EQ(out, expected_straight);
  nv::CompositeOverWhite(premultiplied.data(), out.data(), count, nv::imaging::Alpha::kPremultiplied);
  EXPECT_EQ(out, expected);
}

TEST(ImagingDecoder, RecognisesContainersByContent) {
  // The TIFF rows give their length because they contain a zero byte, which would otherwise end
  // the text. Four bytes of the PNG signature are not enough: all eight are needed to count as a
  // PNG.
  const struct {
    std::string bytes;
    nv::imaging::Container container;
  } rows[] = {
      {"BM", nv::imaging::Container::kBmp},
      {"\x89PNG\r\n\x1A\n", nv::imaging::Container::kPng},
      {std::string("II*\0", 4), nv::imaging::Container::kTiff},
      {std::string("MM\0*", 4), nv::imaging::Container::kTiff},
      {"GIF89a", nv::imaging::Container::kOther},
      {"\x89PNG", nv::imaging::Container::kOther},
      {"", nv::imaging::Container::kOther},
  };
  for (const auto& row : rows) EXPECT_EQ(nv::imaging::DetectContainer(Bytes(row.bytes)), row.container) << row.bytes;
}

}  // namespace
