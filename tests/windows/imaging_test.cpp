// The Windows Imaging Component behind the imaging interface: BMP (also
// RLE8 and top-down), PNG and multi-page TIFF frames as 32-bit BGRA with
// straight alpha, and the JPEG export's encoder at quality 1, 88 and 100.
#include <windows.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "nolvane.h"
#include "platform/win32/wide_text.h"
#include "imaging/decoder.h"
#include "imaging/win32/com.h"
#include "samples/temp_folder.h"
#include "windows_fixtures.h"

namespace {

using nv::imaging::Container;

// A missing frame or a failed read gives empty pixels, which then differ from the expected ones in
// size as well. Rows are packed without padding, width * 4 bytes each.
nvwin::Pixels DecodeFrame(nv::imaging::Decoder& decoder, uint32_t index) {
  const auto frame = decoder.Frame(index);
  if (!frame) return {};
  nvwin::Pixels pixels{frame->width(), frame->height(), {}};
  pixels.bgra.resize(size_t{pixels.width} * pixels.height * 4);
  if (!frame->ReadBgraRows(0, pixels.height, pixels.bgra.data(), size_t{pixels.width} * 4)) return {};
  return pixels;
}

void ExpectSamePixels(const nvwin::Pixels& got, const nvwin::Pixels& expected) {
  EXPECT_EQ(got.width, expected.width);
  EXPECT_EQ(got.height, expected.height);
  // Compared as one bool, so that a failure prints a short message and not every byte of both
  // images.
  EXPECT_TRUE(got.bgra == expected.bgra) << "pixels differ";
}

// A little-endian BMP header for an 8-bit palette image or a 24-bit one.
std::string BmpHeaders(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                       uint32_t palette_size, uint32_t data_size) {
  std::string bytes;
  // Writes the low byte first whatever the byte order of the machine: put(40, 4) appends 28 00 00
  // 00 in hex.
  const auto put = [&bytes](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  // The pixels follow the 14-byte file header, the 40-byte info header and four bytes per palette
  // entry: offset 66 with three colours, 54 with none.
  const uint32_t data_at = 14 + 40 + 4 * palette_size;
  bytes += "BM";
  put(data_at + data_size, 4);
  put(0, 4);
  put(data_at, 4);
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  // The cast keeps the bit pattern of a negative height, which marks rows stored top first: -2 is
  // written as FE FF FF FF.
  put(static_cast<uint32_t>(height), 4);
  put(1, 2);
  put(bits, 2);
  put(compression, 4);
  put(data_size, 4);
  put(2835, 4);
  put(2835, 4);
  put(palette_size, 4);
  put(0, 4);
  return bytes;
}

// 4 x 2 pixels, palette {red, green, blue}: bottom row stored first, as RLE8
// runs: "red red green green" at the bottom, "blue x4" on top.
std::string Rle8Bmp() {
  // The length is given because the data holds zero bytes, at which a plain C string would end.
  // Palette entries are blue, green, red and an unused byte.
  const std::string palette("\x00\x00\xFF\x00" "\x00\xFF\x00\x00" "\xFF\x00\x00\x00", 12);
  // A run is a count and a palette index. A count of zero is an escape: followed by 0 it ends the
  // row, by 1 the bitmap.
  const std::string runs("\x02\x00\x02\x01\x00\x00" "\x04\x02\x00\x00" "\x00\x01", 12);
  return BmpHeaders(4, 2, 8, 1 /* BI_RLE8 */, 3, static_cast<uint32_t>(runs.size())) + palette +
         runs;
}

// 2 x 2 pixels, rows stored top first (negative height): white black / red blue.
std::string TopDownBmp() {
  // BMP rows are padded to a multiple of four bytes: two pixels take 6 bytes and 2 of padding, so
  // two rows make 16.
  const std::string rows("\xFF\xFF\xFF" "\x00\x00\x00" "\x00\x00" "\x00\x00\xFF" "\xFF\x00\x00" "\x00\x00",
                         16);
  return BmpHeaders(2, -2, 24, 0, 0, 16) + rows;
}

// Turns packed BGR triples, top row first and without row padding, into BGRA with an opaque alpha
// of 255. The 24 bytes of a 4 x 2 image become 32; bytes left over after the last whole triple are
// dropped.
nvwin::Pixels Bgra(uint32_t width, uint32_t height, std::string bgr_rows) {
  nvwin::Pixels pixels{width, height, {}};
  for (size_t i = 0; i + 2 < bgr_rows.size(); i += 3) {
    pixels.bgra.insert(pixels.bgra.end(), {static_cast<uint8_t>(bgr_rows[i]),
                                           static_cast<uint8_t>(bgr_rows[i + 1]),
                                           static_cast<uint8_t>(bgr_rows[i + 2]), 255});
  }
  return pixels;
}

TEST(WicDecoding, BmpPngAndTiffFramesAsStraightBgra) {
  struct Row {
    const char* name;
    const char* file;
    Container container;
    const char* expected;
  };
  const Row rows[] = {
      {"24-bit BMP", "opaque.bmp", Container::kBmp, "opaque.bmp.bgra"},
      {"PNG with alpha", "translucent.png", Container::kPng, "translucent.png.bgra"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const nv::imaging::ImageFile file(nvwin::Fixture(row.file));
    const auto decoder = nv::imaging::OpenDecoder(file);
    // An assertion and not an expectation, since the lines below dereference the decoder.
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->container(), row.container);
    EXPECT_EQ(decoder->frame_count(), 1u);
    ExpectSamePixels(DecodeFrame(*decoder, 0), nvwin::ExpectedPixels(row.expected));
  }
}

TEST(WicDecoding, EveryFrameOfAMultiPageTiff) {
  const nv::imaging::ImageFile file(nvwin::Fixture("pages.tiff"));
  const auto decoder = nv::imaging::OpenDecoder(file);
  ASSERT_TRUE(decoder);
  EXPECT_EQ(decoder->container(), Container::kTiff);
  ASSERT_EQ(decoder->frame_count(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectSamePixels(DecodeFrame(*decoder, i),
                     nvwin::ExpectedPixels("pages.tiff." + std::to_string(i) + ".bgra"));
  }
  // Frames count from 0, so index 3 is the first past the end and must give no frame.
  EXPECT_FALSE(decoder->Frame(3));
}

// Both images must come out top row first, however the file stores them: the RLE8 file holds its
// blue row last, yet the expected pixels begin with it.
TEST(WicDecoding, Rle8AndTopDownBmp) {
  nvwin::TempFolder folder;
  struct Row {
    const char* name;
    std::string bytes;
    nvwin::Pixels expected;
  };
  const Row rows[] = {
      {"RLE8", Rle8Bmp(),
       Bgra(4, 2, std::string("\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00"
                              "\x00\x00\xFF\x00\x00\xFF\x00\xFF\x00\x00\xFF\x00", 24))},
      {"top-down", TopDownBmp(),
       Bgra(2, 2, std::string("\xFF\xFF\xFF\x00\x00\x00\x00\x00\xFF\xFF\x00\x00", 12))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = folder.File(std::string(row.name) + ".bmp");
    nvwin::WriteBytes(path, row.bytes);
    const nv::imaging::ImageFile file(path);
    const auto decoder = nv::imaging::OpenDecoder(file);
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->container(), Container::kBmp);
    ExpectSamePixels(DecodeFrame(*decoder, 0), row.expected);
  }
}

// A refusal is an empty result, not an exception, whether the file is a JPEG or cannot be found by
// that name.
TEST(WicDecoding, OtherContainersAreRefused) {
  EXPECT_FALSE(nv::imaging::OpenDecoder(nv::imaging::ImageFile(nvwin::Fixture("photo.jpg"))));
  EXPECT_FALSE(nv::imaging::OpenDecoder(nv::imaging::ImageFile(nvwin::Fixture("missing.png"))));
}

struct JpegFacts {
  uint32_t width = 0, height = 0;
  nvwin::Pixels pixels;
};

// Reads the JPEG through the imaging component directly, since OpenDecoder refuses that container.
// Any failed step in the chain returns empty facts with width and height 0, even if the size was
// already read.
JpegFacts ReadJpeg(const std::string& path) {
  // Declared first so that it is destroyed last, after the references obtained through it.
  const nv::imaging::wic::ImagingSession session;
  nv::imaging::wic::ComRef<IWICBitmapDecoder> decoder;
  nv::imaging::wic::ComRef<IWICBitmapFrameDecode> frame;
  nv::imaging::wic::ComRef<IWICFormatConverter> converter;
  GUID format{};
  JpegFacts facts;
  const std::wstring wide = nv::platform::Widen(path).value();
  // The order matters: each call uses what an earlier one filled in, and || stops at the first
  // failure before an empty reference is used.
  if (!session ||
      FAILED(session.factory->CreateDecoderFromFilename(wide.c_str(), nullptr, GENERIC_READ,
                                                        WICDecodeMetadataCacheOnDemand,
                                                        decoder.out())) ||
      FAILED(decoder->GetContainerFormat(&format)) || format != GUID_ContainerFormatJpeg ||
      FAILED(decoder->GetFrame(0, frame.out())) ||
      FAILED(frame->GetSize(&facts.width, &facts.height)) ||
      FAILED(session.factory->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return {};
  }
  facts.pixels = {facts.width, facts.height,
                  std::vector<uint8_t>(size_t{facts.width} * facts.height * 4)};
  converter->CopyPixels(nullptr, facts.width * 4, static_cast<UINT>(facts.pixels.bgra.size()),
                        facts.pixels.bgra.data());
  return facts;
}

// Mean absolute difference per byte, alpha included: bytes 10, 20 against 13, 19 give (3 + 1) / 2
// = 2. Buffers that are empty or of unequal size count as 255, the largest value possible, so a
// check for closeness fails on them.
double MeanDifference(const nvwin::Pixels& a, const nvwin::Pixels& b) {
  if (a.bgra.size() != b.bgra.size() || a.bgra.empty()) return 255;
  double sum = 0;
  for (size_t i = 0; i < a.bgra.size(); ++i) sum += std::abs(int{a.bgra[i]} - int{b.bgra[i]});
  return sum / static_cast<double>(a.bgra.size());
}


class WicJpegExport : public testing::Test {
 protected:
  // The index into this array is also the index into jpegs_ and sizes_, lowest quality first; the
  // comparisons between neighbours rely on that order.
  static constexpr int32_t kQualities[3] = {1, 88, 100};

  // Runs before each test of the fixture, so each one gets its own folder and three fresh exports.
  // A failed assertion here keeps the test body from running.
  void SetUp() override {
    const std::string pdf = nvwin::Fixture("numbered.pdf");
    const int32_t page = 1, width = 300;
    for (int i = 0; i < 3; ++i) {
      const std::string jpg = folder_.File("q" + std::to_string(kQualities[i]) + ".jpg");
      ASSERT_EQ(NV_ExtractJPG(pdf.c_str(), &page, jpg.c_str(), &width, &kQualities[i]), NV_OK);
      jpegs_[i] = ReadJpeg(jpg);
      sizes_[i] = nvtest::ReadFile(jpg).size();
    }
  }

  nvwin::TempFolder folder_;
  JpegFacts jpegs_[3];
  size_t sizes_[3] = {};
};

// Only the width is asked for; the height follows the page's proportions, and 424.54 rounds up to
// 425 at each quality.
TEST_F(WicJpegExport, EveryQualityWritesTheRenderedSize) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kQualities[i]);
    EXPECT_EQ(jpegs_[i].width, 300u);
    EXPECT_EQ(jpegs_[i].height, 425u);  // 300 * 842 / 595, rounded
    EXPECT_EQ(jpegs_[i].pixels.bgra.size(), 300u * 425u * 4u);
  }
  EXPECT_EQ(folder_.Names().size(), 3u) << "no temporary file is left";
}

TEST_F(WicJpegExport, QualityReachesTheEncoder) {
  // Wine's imaging component ignores the option (the three files are the
  // same bytes), so only Windows is held to it.
  if (nvwin::RunningUnderWine()) GTEST_SKIP() << "Wine's JPEG encoder ignores ImageQuality";
  // The page and width are the same in all three exports, so a difference in file size can only
  // come from the quality.
  EXPECT_LT(sizes_[0], sizes_[1]);
  EXPECT_LT(sizes_[1], sizes_[2]);
  // Quality 100 is close to 88 and far from 1.
  EXPECT_LT(MeanDifference(jpegs_[1].pixels, jpegs_[2].pixels), 3.0);
  // Relative to the other difference, not to a fixed bound, because how far quality 1 strays
  // depends on the page's content.
  EXPECT_GT(MeanDifference(jpegs_[0].pixels, jpegs_[2].pixels),
            MeanDifference(jpegs_[1].pixels, jpegs_[2].pixels));
}

// COM is entered per call: a caller's single-threaded apartment is used as
// it is and stays initialised afterwards.
TEST(WicJpegApartment, WorksInTheCallersSingleThreadedApartment) {
  nvwin::TempFolder folder;
  // S_OK and not S_FALSE: the thread must not have entered COM before, or the later check would
  // prove nothing.
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  const std::string pdf = nvwin::Fixture("numbered.pdf");
  const std::string jpg = folder.File("sta.jpg");
  const int32_t page = 2, width = 80, quality = 88;
  EXPECT_EQ(NV_ExtractJPG(pdf.c_str(), &page, jpg.c_str(), &width, &quality), NV_OK);
  // S_FALSE means the apartment was still there. Had the export left COM once too often, this call
  // would have set it up anew and returned S_OK.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE) << "still initialised";
  // Two calls, because an initialisation that returns S_FALSE has to be balanced as well.
  CoUninitialize();
  CoUninitialize();
  // The thread has left its apartment by now, so ReadJpeg depends on the session it opens itself.
  EXPECT_EQ(ReadJpeg(jpg).width, 80u);
}

// Image intake enters COM the same way: from a caller's single-threaded
// apartment (RPC_E_CHANGED_MODE) the decoding goes on there.
TEST(WicIntakeApartment, WorksInTheCallersSingleThreadedApartment) {
  nvwin::TempFolder folder;
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  int32_t job = 0;
  ASSERT_EQ(NV_BeginImagePDF(folder.File("sta.pdf").c_str(), &job), NV_OK);
  EXPECT_EQ(NV_AddImageFile(job, nvwin::Fixture("pages.tiff").c_str()), NV_OK);
  EXPECT_EQ(NV_AddImageFile(job, nvwin::Fixture("ycbcr.tiff").c_str()), NV_OK);
  // The whole job, from begin to finish, runs inside the caller's apartment, so that each of its
  // calls is tried there.
  EXPECT_EQ(NV_FinishImagePDF(job), NV_OK);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE) << "still initialised";
  CoUninitialize();
  CoUninitialize();
  // Each TIFF frame becomes a page: three from pages.tiff and one from ycbcr.tiff.
  EXPECT_EQ(NV_GetPageCount(folder.File("sta.pdf").c_str()), 4);
}

}  // namespace
