// The BMP reader: every variant the platform decoder reads, pixel for
// pixel against the pixels the test stored and, where it reads the file
// the same way, against ImageMagick; and the files it refuses.
#include <gtest/gtest.h>

#include <bit>
#include <optional>

#include "nolvane.h"
#include "imaging/decoder.h"
#include "samples/bmp_files.h"
#include "samples/image_files.h"
#include "support/image_job_runner.h"
#include "samples/little_endian.h"
#include "samples/shell_command.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::BmpOptions;
using nvtest::Picture;
using nvtest::Rgba;
using Coding = BmpOptions::Coding;

std::string Describe(const Rgba& p) {
  return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
         std::to_string(p.a);
}

// The sizes are compared first, so the loops do not ask got for pixels it lacks. ASSERT leaves
// this function at the first difference, which gives one message instead of one for each pixel,
// but the caller carries on.
void ExpectSamePixels(const Picture& got, const Picture& want, const char* reader) {
  ASSERT_EQ(got.width, want.width) << reader;
  ASSERT_EQ(got.height, want.height) << reader;
  for (int y = 0; y < want.height; ++y) {
    for (int x = 0; x < want.width; ++x) {
      ASSERT_EQ(got.at(x, y), want.at(x, y)) << reader << " at " << x << "," << y << ": got "
                                             << Describe(got.at(x, y)) << " want "
                                             << Describe(want.at(x, y));
    }
  }
}

Picture FromBgra(const std::vector<uint8_t>& bgra, int width, int height) {
  Picture picture{width, height, {}};
  // Swaps blue and red: the bytes 0, 0, 255, 255 become opaque red. The bound i + 3 leaves out an
  // incomplete last pixel.
  for (size_t i = 0; i + 3 < bgra.size(); i += 4) {
    picture.pixels.push_back({bgra[i + 2], bgra[i + 1], bgra[i], bgra[i + 3]});
  }
  return picture;
}

// Reads the frame twice, in strips of 7 rows from the top and one row at a
// time from the bottom, which must agree; empty when the reader refuses.
std::optional<Picture> DecodeWithOwnReader(const std::string& path) {
  const nv::imaging::ImageFile file(path);
  const auto decoder = nv::imaging::OpenDecoder(file);
  // Checking the container makes sure that the BMP reader took the file and not a decoder for
  // another format.
  if (!decoder || decoder->container() != nv::imaging::Container::kBmp) return std::nullopt;
  const auto frame = decoder->Frame(0);
  if (!frame) return std::nullopt;
  const uint32_t width = frame->width(), height = frame->height();
  // Widening to size_t before multiplying keeps width * 4 from wrapping in 32 bits.
  const size_t stride = size_t{width} * 4;
  std::vector<uint8_t> strips(stride * height), rows(stride * height);
  for (uint32_t first = 0; first < height; first += 7) {
    // The last strip is cut to the rows left: a height of 9 is read as 7 rows and then 2.
    if (!frame->ReadBgraRows(first, std::min(7u, height - first), &strips[first * stride], stride)) {
      return std::nullopt;
    }
  }
  // The test comes before the decrement, so y runs from height - 1 down to 0 without wrapping.
  // Going upwards also shows that a row can be read after the ones below it, which matters for
  // run-length data, where a row's start is only known from the codes before it.
  for (uint32_t y = height; y-- > 0;) {
    if (!frame->ReadBgraRows(y, 1, &rows[y * stride], stride)) return std::nullopt;
  }
  EXPECT_EQ(strips, rows) << "strips and single rows differ";
  return FromBgra(strips, static_cast<int>(width), static_cast<int>(height));
}

std::optional<Picture> DecodeWithImageMagick(const std::string& path, int width, int height) {
  // The rgba: output is raw samples without a header, so its length is the only sign of a wrong
  // size; it must be exactly four bytes for each pixel.
  const auto rgba = nvtest::CommandOutput("convert " + nvtest::ShellQuote(path) + " -depth 8 rgba:-");
  if (!rgba || rgba->size() != size_t(width) * height * 4) return std::nullopt;
  Picture picture{width, height, {}};
  for (size_t i = 0; i < rgba->size(); i += 4) {
    const auto* p = reinterpret_cast<const uint8_t*>(rgba->data() + i);
    picture.pixels.push_back({p[0], p[1], p[2], p[3]});
  }
  return picture;
}

// Distinct colours (67 is odd, so i * 67 mod 256 never repeats) laid out in
// short runs, literals and one single-colour row, so run-length coding
// uses every kind of code.
Picture FewColours(int width, int height, int colours) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each fourth row has a single colour. Elsewhere x / 3 makes short runs and x * x / 7 breaks
      // them up: with 40 colours row 0 starts 0, 0, 0, 2, 3, 4, 7, which is a run of three and
      // then differing indexes.
      const int i = y % 4 == 3 ? y % colours : (x / 3 + y * 5 + x * x / 7) % colours;
      // The casts keep the low 8 bits, so index 1 gives 67, 226, 138.
      picture.pixels.push_back({uint8_t(i * 67), uint8_t(255 - i * 29), uint8_t(i * 131 + 7), 255});
    }
  }
  return picture;
}

std::vector<Rgba> PaletteOf(int colours) {
  std::vector<Rgba> palette;
  for (const Rgba& p : FewColours(colours, 1, colours).pixels) palette.push_back(p);
  return palette;
}

// What a channel `bits` wide keeps of an 8-bit value, read back: its top
// bits repeated (5 bits: v << 3 | v >> 2); 8 bits and more keep it whole.
uint8_t Kept(uint8_t value, uint32_t mask) {
  // Only the number of set bits counts, not their position. The mask must not be 0, because the
  // loop below would then add 0 to width for ever; AsKeptBy answers an empty alpha mask itself.
  const int bits = std::popcount(mask);
  if (bits >= 8) return value;
  const uint32_t top = value >> (8 - bits);
  uint32_t repeated = top;
  int width = bits;
  // Repeats the top bits until at least 8 are there, then the shift drops the excess. For 200 in 5
  // bits, top is 25, repeated becomes 25 << 5 | 25 = 825 with width 10, and 825 >> 2 = 206.
  for (; width < 8; width += bits) repeated = repeated << bits | top;
  return static_cast<uint8_t>(repeated >> (width - 8));
}

// The masks are in the order red, green, blue, alpha. Without an alpha mask the file says nothing
// about transparency, so the pixel is expected to be opaque.
Picture AsKeptBy(Picture picture, const std::array<uint32_t, 4>& masks) {
  for (Rgba& p : picture.pixels) {
    p = {Kept(p.r, masks[0]), Kept(p.g, masks[1]), Kept(p.b, masks[2]),
         masks[3] == 0 ? uint8_t{255} : Kept(p.a, masks[3])};
  }
  return picture;
}

Picture Opaque(Picture picture) {
  for (Rgba& p : picture.pixels) p.a = 255;
  return picture;
}

// The expected pixels hold for both readers. Where magick_agrees is false, ImageMagick reads the
// file in another way or refuses it, and only the comparison with our own reader is made.
struct Variant {
  const char* name;
  std::string bmp;
  Picture expected;
  bool magick_agrees = true;
};

std::vector<Variant> BmpVariants() {
  // BMP rows are padded to a multiple of 4 bytes, and at 35 and 3 pixels wide they need it: 35
  // pixels take 105 bytes at 24 bits, stored as 108, and 5 bytes at 1 bit, stored as 8. A reader
  // that forgets the padding slants the picture.
  const Picture colour35 = nvtest::PatternPicture(35, 9, false), colour3 = nvtest::PatternPicture(3, 5, false);
  const Picture alpha35 = nvtest::PatternPicture(35, 9, true);
  const std::array<uint32_t, 4> rgb555 = {0x7C00, 0x03E0, 0x001F, 0}, rgb565 = {0xF800, 0x07E0, 0x001F, 0};
  const std::array<uint32_t, 4> argb4444 = {0x0F00, 0x00F0, 0x000F, 0xF000};
  // The name gives the order of the bytes in the file. Masks apply to a little-endian value, so
  // 0x00FF0000 for red is the third byte; in rgbx8888 below red is the first.
  const std::array<uint32_t, 4> bgra8888 = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  const std::array<uint32_t, 4> rgbx8888 = {0x000000FF, 0x0000FF00, 0x00FF0000, 0};
  // Three channels of ten bits, with the two highest bits unused. Ten bits hold an 8-bit value
  // whole, so the picture is expected back unchanged.
  const std::array<uint32_t, 4> rgb101010 = {0x3FF00000, 0x000FFC00, 0x000003FF, 0};
  // The same layout as bgra8888 but with no alpha mask: the fourth byte still holds the picture's
  // alpha and must be ignored.
  const std::array<uint32_t, 4> bgrx8888 = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
  return {
      {"1-bit, 35 wide", nvtest::BmpFile(FewColours(35, 9, 2), {.bits = 1}), FewColours(35, 9, 2)},
      {"1-bit, core header, 3 wide", nvtest::BmpFile(FewColours(3, 5, 2), {.bits = 1, .header_size = 12}),
       FewColours(3, 5, 2)},
      // ImageMagick does not read 2-bit files.
      {"2-bit, full palette", nvtest::BmpFile(FewColours(35, 9, 4), {.bits = 2, .full_palette = true}),
       FewColours(35, 9, 4), false},
      {"4-bit, 35 wide", nvtest::BmpFile(FewColours(35, 9, 16), {.bits = 4}), FewColours(35, 9, 16)},
      {"4-bit, core header", nvtest::BmpFile(FewColours(35, 9, 16), {.bits = 4, .header_size = 12}),
       FewColours(35, 9, 16)},
      {"8-bit, full palette", nvtest::BmpFile(FewColours(35, 9, 200), {.bits = 8, .full_palette = true}),
       FewColours(35, 9, 200)},
      {"8-bit, 3 wide", nvtest::BmpFile(FewColours(3, 5, 9), {.bits = 8}), FewColours(3, 5, 9)},
      {"8-bit, core header", nvtest::BmpFile(FewColours(35, 9, 60), {.bits = 8, .header_size = 12}),
       FewColours(35, 9, 60)},
      {"8-bit, top-down", nvtest::BmpFile(FewColours(35, 9, 60), {.bits = 8, .top_down = true}),
       FewColours(35, 9, 60)},
      {"16-bit 5-5-5", nvtest::BmpFile(colour35, {.bits = 16}), AsKeptBy(colour35, rgb555)},
      {"16-bit 5-5-5, top-down, 3 wide", nvtest::BmpFile(colour3, {.bits = 16, .top_down = true}),
       AsKeptBy(colour3, rgb555)},
      {"16-bit bitfields 5-6-5", nvtest::BmpFile(colour35, {.bits = 16, .coding = Coding::kBitfields, .masks = rgb565}),
       AsKeptBy(colour35, rgb565)},
      // ImageMagick shifts 4-bit channels without repeating their bits, so
      // full alpha (15) becomes 240.
      {"16-bit bitfields 4-4-4-4 with alpha, 56-byte header",
       nvtest::BmpFile(alpha35, {.bits = 16, .coding = Coding::kBitfields, .header_size = 56, .masks = argb4444}),
       AsKeptBy(alpha35, argb4444), false},
      {"24-bit, 35 wide", nvtest::BmpFile(colour35, {.bits = 24}), colour35},
      {"24-bit, core header, 3 wide", nvtest::BmpFile(colour3, {.bits = 24, .header_size = 12}), colour3},
      {"24-bit, top-down, 108-byte header", nvtest::BmpFile(colour35, {.bits = 24, .header_size = 108, .top_down = true}),
       colour35},
      // ImageMagick takes the unused fourth byte for alpha.
      {"32-bit BI_RGB, fourth byte unused", nvtest::BmpFile(colour35, {.bits = 32}), colour35, false},
      {"32-bit BI_RGB, top-down, 124-byte header",
       nvtest::BmpFile(alpha35, {.bits = 32, .header_size = 124, .top_down = true}), Opaque(alpha35), false},
      {"32-bit bitfields with alpha, 124-byte header",
       nvtest::BmpFile(alpha35, {.bits = 32, .coding = Coding::kBitfields, .header_size = 124, .masks = bgra8888}),
       alpha35},
      {"32-bit bitfields with alpha, top-down, 108-byte header",
       nvtest::BmpFile(alpha35, {.bits = 32, .coding = Coding::kBitfields, .header_size = 108, .top_down = true, .masks = bgra8888}),
       alpha35},
      {"32-bit bitfields R-G-B order, 40-byte header and masks",
       nvtest::BmpFile(alpha35, {.bits = 32, .coding = Coding::kBitfields, .masks = rgbx8888}), Opaque(alpha35)},
      // ImageMagick reads 10-bit channels a step low and makes the two
      // unused bits alpha.
      {"32-bit bitfields 10-10-10, 52-byte header",
       nvtest::BmpFile(colour35, {.bits = 32, .coding = Coding::kBitfields, .header_size = 52, .masks = rgb101010}),
       colour35, false},
      {"32-bit bitfields, no alpha mask, 56-byte header",
       nvtest::BmpFile(alpha35, {.bits = 32, .coding = Coding::kBitfields, .header_size = 56, .masks = bgrx8888}),
       Opaque(alpha35)},
      {"RLE8, 35 wide", nvtest::BmpFile(FewColours(35, 9, 40), {.bits = 8, .coding = Coding::kRle}),
       FewColours(35, 9, 40)},
      {"RLE8, runs longer than 255", nvtest::BmpFile(FewColours(300, 5, 7), {.bits = 8, .coding = Coding::kRle}),
       FewColours(300, 5, 7)},
      {"RLE8, 124-byte header", nvtest::BmpFile(FewColours(35, 9, 40), {.bits = 8, .coding = Coding::kRle, .header_size = 124}),
       FewColours(35, 9, 40)},
      {"RLE4, 35 wide", nvtest::BmpFile(FewColours(35, 9, 16), {.bits = 4, .coding = Coding::kRle}),
       FewColours(35, 9, 16)},
      {"RLE4, 3 wide", nvtest::BmpFile(FewColours(3, 5, 5), {.bits = 4, .coding = Coding::kRle}), FewColours(3, 5, 5)},
  };
}

// Both readers, each pixel; a failed row does not stop the other rows.
void ExpectVariantRead(const Variant& row) {
  SCOPED_TRACE(row.name);
  nvtest::TempFolder folder;
  const std::string path = folder.File("in.bmp");
  nvtest::WriteBytes(path, row.bmp);
  const auto own = DecodeWithOwnReader(path);
  // A refusal ends this variant here. A wrong pixel only ends ExpectSamePixels, so ImageMagick is
  // still asked, which helps to tell a bad reader from a bad test file.
  ASSERT_TRUE(own.has_value()) << "own reader refused it";
  ExpectSamePixels(*own, row.expected, "own reader");
  if (!row.magick_agrees) return;
  const auto magick = DecodeWithImageMagick(path, row.expected.width, row.expected.height);
  ASSERT_TRUE(magick.has_value()) << "ImageMagick refused it";
  ExpectSamePixels(*magick, row.expected, "ImageMagick");
}

TEST(BmpDecoding, EveryVariantPixelForPixel) {
  for (const Variant& row : BmpVariants()) ExpectVariantRead(row);
}

// Run-length codes written by hand: moves, literals of odd length with
// their pad byte, runs that alternate two nibbles, an early end of bitmap,
// and a stream whose end of bitmap is left out after the last row.
TEST(BmpDecoding, RunLengthEscapes) {
  const Rgba red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, black{0, 0, 0};
  // Index 0 is red, so skipped pixels filled with palette[0] would differ from the black expected
  // below.
  const std::vector<Rgba> four = {red, green, blue, white};
  // For the RLE4 rows. The code 7, 0x12 alternates the nibbles 1 and 2 over seven pixels. The
  // literal 0, 5 takes five nibbles, 3 to 7, from three bytes; the spare nibble is dropped and a
  // pad byte makes the length even. Then 2, 0x88 gives the last two pixels.
  const std::vector<Rgba> sixteen = PaletteOf(16);
  // Builds the stream from numbers, so zero bytes are kept where a plain string literal would end.
  const auto s = [](std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out += static_cast<char>(b);
    return out;
  };
  // The last two bytes are the end-of-bitmap code 0, 1, which the last row of the table cuts off.
  const std::string without_end = nvtest::BmpFile(FewColours(35, 9, 40), {.bits = 8, .coding = Coding::kRle});
  // The RLE8 stream step by step: 3, 1 is three green pixels, and 0, 3 a literal of 2, 3, 1 with a
  // pad byte, which fills the bottom row. 0, 2, 2, 0 moves two pixels right, and 2, 3 draws two
  // white ones. In the third row 1, 0 draws one red pixel at x = 0; the move 3, 1 then goes from x
  // = 1 to x = 4 one row up, where 2, 2 draws two blue ones. The expected picture lists rows from
  // the top, so in reverse.
  const Variant rows[] = {
      // File rows bottom first: row 0 has a run and an odd literal; row 1
      // is entered by a move; row 2 ends in a move up into row 3, which
      // ends the bitmap early. Skipped pixels are black, not palette[0].
      {"RLE8 moves and an odd literal",
       nvtest::RleBmpFile(6, 4, 8, four,
                          s({3, 1, 0, 3, 2, 3, 1, 0, 0, 0,  //
                             0, 2, 2, 0, 2, 3, 0, 0,         //
                             1, 0, 0, 2, 3, 1,               //
                             2, 2, 0, 1})),
       Picture{6, 4, {black, black, black, black, blue, blue,    //
                      red, black, black, black, black, black,    //
                      black, black, white, white, black, black,  //
                      green, green, green, blue, white, green}},
       false},
      {"RLE4 alternating run and odd literal",
       nvtest::RleBmpFile(7, 2, 4, sixteen, s({7, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 2, 0x88, 0, 1})),
       Picture{7, 2, {sixteen[3], sixteen[4], sixteen[5], sixteen[6], sixteen[7], sixteen[8], sixteen[8],
                      sixteen[1], sixteen[2], sixteen[1], sixteen[2], sixteen[1], sixteen[2], sixteen[1]}},
       true},
      // A stored 3-pixel RLE4 row holds 8 pixels; ImageMagick codes rows
      // into that padding.
      {"RLE4 run into the row's padding", nvtest::RleBmpFile(3, 1, 4, sixteen, s({8, 0x45, 0, 1})),
       Picture{3, 1, {sixteen[4], sixteen[5], sixteen[4]}}, true},
      // ImageMagick refuses a stream without its end of bitmap.
      {"RLE8 without an end of bitmap", without_end.substr(0, without_end.size() - 2), FewColours(35, 9, 40), false},
  };
  for (const Variant& row : rows) ExpectVariantRead(row);
}

// ImageMagick writes 8-bit palette BMPs run-length coded: a file from
// another encoder than the test's own.
TEST(BmpDecoding, ReadsImageMagicksRunLengthFiles) {
  nvtest::TempFolder folder;
  // At most 40 colours fit an 8-bit palette, so the conversion need not change a pixel.
  const Picture picture = FewColours(35, 9, 40);
  nvtest::WriteBytes(folder.File("in.bmp"), nvtest::BmpFile(picture, 24));
  ASSERT_TRUE(nvtest::CommandSucceeds("convert " + nvtest::ShellQuote(folder.File("in.bmp")) +
                                      " -type Palette -compress RLE BMP3:" +
                                      nvtest::ShellQuote(folder.File("rle.bmp"))));
  const std::string written = nvtest::ReadFile(folder.File("rle.bmp"));
  ASSERT_GT(written.size(), 34u);
  // Offset 30 is the compression field, behind the 14-byte file header and 16 bytes of the next
  // one, and 1 means RLE8. Without this check an uncompressed file would let the test pass with no
  // run-length code read.
  ASSERT_EQ(nvtest::ReadLe32(written, 30), 1u) << "not RLE8";
  const auto own = DecodeWithOwnReader(folder.File("rle.bmp"));
  ASSERT_TRUE(own.has_value());
  ExpectSamePixels(*own, picture, "own reader");
}

// Changes one 32-bit header field in a copy: offset 10 is the pixel offset, 14 the header size and
// 30 the compression.
std::string Patched(std::string bytes, size_t at, uint32_t value) {
  nvtest::PatchLe32(bytes, at, value);
  return bytes;
}

// Refused files answer -3 through an image job, like any file that cannot
// be read; sizes past the frame limits answer -7. An index past the
// palette has no colour the platform decoder defines, so it is refused.
TEST(BmpDecoding, RefusesDamagedAndUnknownFiles) {
  const std::vector<Rgba> two = PaletteOf(2);
  // Four 8-bit pixels fill a stored row exactly. There is no padding to run into, so a fifth pixel
  // is already past the row.
  const auto rle8 = [&](const std::string& stream) { return nvtest::RleBmpFile(4, 2, 8, two, stream); };
  // A run of four pixels of index 1, then the end of the line. The length is given because the
  // literal holds zero bytes. Alone it fills one of the two rows, so leaving out the end of bitmap
  // is not accepted here as it is after the last row.
  const std::string row = std::string("\x04\x01\0\0", 4);
  // In the case without a pad byte, the 0 of this code is taken as the pad, and the 1 left over is
  // half a code.
  const std::string eob = std::string("\0\x01", 2);
  std::string index_past_palette = nvtest::BmpFile(FewColours(5, 3, 3), {.bits = 8});
  // The third pixel of the first stored row, which is the bottom one, gets index 7 where the
  // picture uses only 0 to 2.
  index_past_palette[nvtest::BmpPixelOffset(index_past_palette) + 2] = 7;
  // The cut below keeps the 14-byte file header, the 12-byte core header and 30 bytes of palette,
  // which is ten entries of three bytes.
  const std::string core8 = nvtest::BmpFile(FewColours(35, 9, 60), {.bits = 8, .header_size = 12});
  const std::string bgra32 = nvtest::BmpFile(nvtest::PatternPicture(16, 16, true), 32);
  // Each bad set breaks one rule for masks: 0xF800 and 0x0FE0 share bit 11, 0xF400 has a hole at
  // bit 11, and 0x1F0000 lies above the 16 bits of a pixel.
  const auto masks16 = [](std::array<uint32_t, 4> masks) {
    return nvtest::BmpFile(nvtest::PatternPicture(5, 3, false),
                           {.bits = 16, .coding = Coding::kBitfields, .masks = masks});
  };
  // The header-only cases separate the two answers. A size of 0, a negative width, or a height of
  // -2^31, whose positive value does not fit in 32 bits, is damage and gives -3. Sizes that are
  // well formed but too large give -7, and for a top-down file the limit applies to the height
  // without its sign.
  const struct {
    const char* name;
    std::string bmp;
    int32_t result;
  } rows[] = {
      {"RLE8 cut before the end of the bitmap", rle8(row), -3},
      {"RLE8 literal without its pad byte", rle8(row + std::string("\x01\x00\0\x03\x01\x00\x01", 7) + eob), -3},
      {"RLE8 move cut short", rle8(row + std::string("\0\x02\x01", 3)), -3},
      {"RLE8 run past the row", rle8(std::string("\x05\x01", 2) + eob), -3},
      {"RLE8 literal past the row", rle8(std::string("\x01\x00\0\x04\x01\x01\x01\x01", 8) + eob), -3},
      {"RLE8 move past the row", rle8(std::string("\x02\x01\0\x02\x03\x00", 6) + eob), -3},
      {"RLE8 move past the image", rle8(std::string("\0\x02\x00\x03", 4) + eob), -3},
      {"RLE8 pixels after the last row", rle8(row + row + std::string("\x01\x01", 2) + eob), -3},
      {"RLE8 index past the palette", rle8(std::string("\x04\x05", 2) + eob), -3},
      {"RLE4 run past the row's padding", nvtest::RleBmpFile(3, 1, 4, two, std::string("\x09\x11\0\x01", 4)), -3},
      {"RLE8 top-down", nvtest::BmpFile(FewColours(5, 3, 3), {.bits = 8, .coding = Coding::kRle, .top_down = true}), -3},
      {"RLE8 on 4 bits", Patched(nvtest::BmpFile(FewColours(5, 3, 3), {.bits = 4}), 30, 1), -3},
      {"8-bit index past the palette", index_past_palette, -3},
      {"bitfields that overlap", masks16({0xF800, 0x0FE0, 0x001F, 0}), -3},
      {"bitfield with a gap", masks16({0xF400, 0x07E0, 0x001F, 0}), -3},
      {"bitfields without green", masks16({0xF800, 0, 0x001F, 0}), -3},
      {"16-bit bitfield past 16 bits", masks16({0x1F0000, 0x07E0, 0x001F, 0}), -3},
      {"bitfields on 24 bits", nvtest::BmpFile(nvtest::PatternPicture(5, 3, false),
                                               {.bits = 24, .coding = Coding::kBitfields, .masks = {0xFF0000, 0xFF00, 0xFF, 0}}),
       -3},
      {"header size 64", Patched(nvtest::BmpFile(nvtest::PatternPicture(5, 3, false), 24), 14, 64), -3},
      {"pixel offset inside the header", Patched(nvtest::BmpFile(nvtest::PatternPicture(5, 3, false), 24), 10, 40), -3},
      {"core header cut inside the palette", core8.substr(0, 14 + 12 + 30), -3},
      {"32-bit pixels cut short", bgra32.substr(0, bgra32.size() - 1), -3},
      {"width 0", nvtest::BmpHeaderOnly(0, 4), -3},
      {"height 0", nvtest::BmpHeaderOnly(4, 0), -3},
      {"negative width", nvtest::BmpHeaderOnly(-4, 4), -3},
      {"height -2^31", nvtest::BmpHeaderOnly(4, INT32_MIN), -3},
      {"width 2^31 - 1", nvtest::BmpHeaderOnly(INT32_MAX, 1), -7},
      {"top-down height -65536", nvtest::BmpHeaderOnly(1, -65536), -7},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    nvtest::TempFolder folder;
    nvtest::WriteBytes(folder.File("in.bmp"), row.bmp);
    const auto run = nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("in.bmp")});
    EXPECT_EQ(run.result, row.result);
    // The refusal must come while the image is added, not later when the job is finished.
    EXPECT_EQ(run.failed_step, "add");
  }
}

}  // namespace
