// The files that need Linux's image libraries (JPEG, PNG and libtiff's
// TIFF) or tools (qpdf) to make. Each is also recorded for the Windows
// build, which has none of them (recorded_samples.h).
#include "samples/fixtures.h"
#include "samples/image_files.h"

#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <map>
#include <stdexcept>

#include "samples/pdf_builder.h"
#include "samples/recorded_samples.h"
#include "samples/shell_command.h"
#include "samples/temp_folder.h"

namespace nvtest {
namespace {

// The I/O pointer is the output string PngFile registers, so encoded bytes collect there.
void AppendToString(png_structp png, png_bytep data, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
// Given no flush function, libpng uses its own, which expects a FILE*; output to memory needs no
// flushing.
void NoFlush(png_structp) {}

std::vector<uint8_t> PngRow(const Picture& picture, int y, const PngOptions& options,
                            const std::map<uint32_t, int>& palette) {
  using Colour = PngOptions::Colour;
  std::vector<uint8_t> row;
  auto put = [&](uint8_t v) {
    // A sample of 0x80 is stored as 0x80 0x80, which is 128 * 257 = 32896.
    if (options.bit_depth == 16) row.push_back(v);  // v * 257: the high byte, then
    row.push_back(v);                               // the low byte, both v
  };
  for (int x = 0; x < picture.width; ++x) {
    const Rgba& p = picture.at(x, y);
    switch (options.colour) {
      case Colour::kRgb: put(p.r), put(p.g), put(p.b); break;
      case Colour::kRgba: put(p.r), put(p.g), put(p.b), put(p.a); break;
      case Colour::kGray: put(p.r); break;
      case Colour::kGrayAlpha: put(p.r), put(p.a); break;
      case Colour::kPalette:
        // Palette pixels are one index byte whatever the bit depth. The key must be packed exactly
        // as in PngFile, or at() throws for a colour it can't find.
        row.push_back(static_cast<uint8_t>(palette.at(p.r | p.g << 8 | p.b << 16 | uint32_t{p.a} << 24)));
        break;
    }
  }
  return row;
}

int PngColourType(PngOptions::Colour colour) {
  using Colour = PngOptions::Colour;
  switch (colour) {
    case Colour::kRgb: return PNG_COLOR_TYPE_RGB;
    case Colour::kRgba: return PNG_COLOR_TYPE_RGBA;
    case Colour::kGray: return PNG_COLOR_TYPE_GRAY;
    case Colour::kGrayAlpha: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case Colour::kPalette: return PNG_COLOR_TYPE_PALETTE;
  }
  return PNG_COLOR_TYPE_RGB;
}

// libpng reports an error by jumping back to the setjmp, which then returns nonzero. The jump
// skips destructors, so the calls sit in a function that creates no objects of its own; PngFile
// frees the structures and throws after a false.
bool WritePngGuarded(png_structp png, png_infop info, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_info(png, info);
  // Takes all rows at once because it runs the Adam7 passes itself when the image is interlaced.
  png_write_image(png, rows.data());
  png_write_end(png, info);
  return true;
}

}  // namespace

std::string JpegFile(const Picture& picture, JpegKind kind, int quality) {
  std::vector<uint8_t> source;
  int format = TJPF_RGB, subsampling = TJSAMP_420, flags = 0;
  for (const Rgba& p : picture.pixels) {
    if (kind == JpegKind::kGray) {
      source.push_back(p.r);
    } else if (kind == JpegKind::kCmyk) {
      // Ink is the complement of light, with black left at 0: red 255, 0, 0 becomes 0, 255, 255,
      // 0.
      source.insert(source.end(), {static_cast<uint8_t>(255 - p.r), static_cast<uint8_t>(255 - p.g),
                                   static_cast<uint8_t>(255 - p.b), 0});
    } else {
      source.insert(source.end(), {p.r, p.g, p.b});
    }
  }
  if (kind == JpegKind::kGray) format = TJPF_GRAY, subsampling = TJSAMP_GRAY;
  if (kind == JpegKind::kCmyk) format = TJPF_CMYK;
  if (kind == JpegKind::kProgressive) flags = TJFLAG_PROGRESSIVE;
  tjhandle handle = tjInitCompress();
  // A null buffer makes TurboJPEG allocate the output, which is why it goes back through tjFree.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int failed = tjCompress2(handle, source.data(), picture.width, 0, picture.height, format,
                                 &jpeg, &size, subsampling, quality, flags);
  // The bytes are copied before the buffer goes, and the throw waits until both buffer and handle
  // are released.
  std::string bytes = failed ? std::string() : std::string(reinterpret_cast<char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(handle);
  if (bytes.empty()) throw std::runtime_error("JPEG not made");
  return Recorded(JpegKey(picture, kind, quality), std::move(bytes));
}

std::string PngFile(const Picture& picture, const PngOptions& options) {
  std::map<uint32_t, int> palette;
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  if (options.colour == PngOptions::Colour::kPalette) {
    for (const Rgba& p : picture.pixels) {
      // Alpha is part of the key, so equal colours with different alpha get separate entries. It
      // is widened first because 255 << 24 does not fit an int.
      const uint32_t key = p.r | p.g << 8 | p.b << 16 | uint32_t{p.a} << 24;
      // The next index is the number of colours so far. emplace refuses a key already present, so
      // a repeated colour keeps its first index.
      if (palette.emplace(key, static_cast<int>(colours.size())).second) {
        colours.push_back({p.r, p.g, p.b});
        alphas.push_back(p.a);
      }
    }
    if (colours.size() > 256) throw std::runtime_error("too many colours for a palette");
  }
  std::vector<std::vector<uint8_t>> row_bytes;
  for (int y = 0; y < picture.height; ++y) row_bytes.push_back(PngRow(picture, y, options, palette));
  std::vector<png_bytep> rows;
  // These pointers lead into row_bytes, which must stay alive and unchanged until the image is
  // written.
  for (auto& row : row_bytes) rows.push_back(row.data());

  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, AppendToString, NoFlush);
  png_set_IHDR(png, info, picture.width, picture.height, options.bit_depth,
               PngColourType(options.colour),
               options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // libpng emits an IDAT chunk when this buffer fills, so its size sets the chunk size.
  png_set_compression_buffer_size(png, options.idat_chunk_size);
  // Only palette pictures fill these lists; entry i of tRNS is the alpha of entry i of PLTE.
  if (!colours.empty()) {
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  }
  png_text text{};
  png_time time{2024, 5, 6, 7, 8, 9};
  // Set before png_write_info runs, so that the chunks come ahead of the image data.
  if (options.ancillary_chunks) {
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<char*>("Comment");
    text.text = const_cast<char*>("made in a test");
    png_set_text(png, info, &text, 1);
    png_set_gAMA(png, info, 1 / 2.2);
    png_set_tIME(png, info, &time);
  }
  const bool written = WritePngGuarded(png, info, rows);
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("PNG not made");
  return Recorded(PngKey(picture, options), std::move(out));
}

std::string TiffFile(const std::vector<Picture>& pages, bool with_alpha, const std::string& scratch) {
  TIFF* tiff = TIFFOpen(scratch.c_str(), "w");
  if (tiff == nullptr) return {};
  const uint16_t samples = with_alpha ? 4 : 3;
  // TIFFWriteDirectory starts a fresh directory, so the tags are set again for each page, before
  // its first scanline.
  for (const Picture& page : pages) {
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, page.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, page.height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 8);
    if (with_alpha) {
      const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
      TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    std::vector<uint8_t> row(static_cast<size_t>(page.width) * samples);
    for (int y = 0; y < page.height; ++y) {
      for (int x = 0; x < page.width; ++x) {
        const Rgba& p = page.at(x, y);
        const uint8_t values[4] = {p.r, p.g, p.b, p.a};
        std::memcpy(&row[static_cast<size_t>(x) * samples], values, samples);
      }
      TIFFWriteScanline(tiff, row.data(), y, 0);
    }
    TIFFWriteDirectory(tiff);
  }
  // Closing flushes the file, so it has to come before reading it back.
  TIFFClose(tiff);
  return Recorded(TiffKey(pages, with_alpha), ReadFile(scratch));
}

std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  std::string out = PngFile(Picture{1, 1, {Rgba{}}});
  for (int i = 0; i < 4; ++i) {
    // IHDR comes first in a PNG: 8 signature bytes, 4 of length and 4 of type put the width at 16
    // and the height at 20, both big-endian. A width of 70000 is stored as 00 01 11 70.
    out[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    out[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  // The checksum covers the chunk type and 13 data bytes, 17 from offset 12, and sits right after
  // them at 29. Left stale, it would let a decoder reject the header as corrupt before acting on
  // the size.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + 12), 17);
  for (int i = 0; i < 4; ++i) out[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return Recorded(PngHeaderKey(width, height), std::move(out));
}

std::string PasswordProtectedPdf(const std::string& folder) {
  const std::string plain = folder + "/plain-for-password.pdf";
  const std::string locked = folder + "/locked-for-password.pdf";
  WriteFile(plain, NumberedPdf(2));
  // qpdf takes the user password, the owner password and the key length in bits, closed by --.
  if (!CommandSucceeds("qpdf --encrypt secret owner 256 -- " + ShellQuote(plain) + " " +
                       ShellQuote(locked))) {
    return {};
  }
  std::remove(plain.c_str());
  return Recorded(SampleKey("PasswordProtectedPdf"), ReadFile(locked));
}

}  // namespace nvtest
