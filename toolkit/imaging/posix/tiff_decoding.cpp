// TIFF frames, one per directory, through libtiff's RGBA interface. It
// premultiplies every alpha (associated or not), which is why these frames
// say so. YCbCr samples not coded as JPEG are left to the image jobs' own
// decoder, as the imaging platform the library was made for did.
#include <tiffio.h>

#include <sys/types.h>

#include <cstdarg>
#include <cstdio>

#include "imaging/posix/codec_owners.h"
#include "imaging/posix/decoder_backends.h"

namespace nv::imaging {
namespace {

int Silent(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// libtiff reads the caller's stream through these; closing it stays the
// caller's, and nothing is written or mapped.
FILE* StreamOf(thandle_t client) { return static_cast<FILE*>(client); }

tmsize_t ReadStream(thandle_t client, void* buffer, tmsize_t size) {
  if (size <= 0) return 0;
  return static_cast<tmsize_t>(std::fread(buffer, 1, static_cast<size_t>(size), StreamOf(client)));
}

tmsize_t RefuseWrite(thandle_t, void*, tmsize_t) { return -1; }

// libtiff passes a negative relative offset as its two's complement.
toff_t SeekStream(thandle_t client, toff_t offset, int whence) {
  FILE* stream = StreamOf(client);
  if (fseeko(stream, static_cast<off_t>(offset), whence) != 0) return static_cast<toff_t>(-1);
  return static_cast<toff_t>(ftello(stream));
}

int LeaveOpen(thandle_t) { return 0; }

// libtiff asks for the size between reads, so the position is kept.
toff_t StreamSize(thandle_t client) {
  FILE* stream = StreamOf(client);
  const off_t at = ftello(stream);
  if (at < 0 || fseeko(stream, 0, SEEK_END) != 0) return 0;
  const off_t size = ftello(stream);
  if (fseeko(stream, at, SEEK_SET) != 0 || size < 0) return 0;
  return static_cast<toff_t>(size);
}

// Messages go nowhere: a refused file is reported by the result alone.
ScopedTiff OpenQuietly(FILE* stream) {
  if (fseeko(stream, 0, SEEK_SET) != 0) return nullptr;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, Silent, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Silent, nullptr);
  ScopedTiff tiff(TIFFClientOpenExt("image", "rm", stream, ReadStream, RefuseWrite, SeekStream,
                                    LeaveOpen, StreamSize, nullptr, nullptr, options));
  TIFFOpenOptionsFree(options);
  return tiff;
}

bool LeftToOwnDecoder(TIFF* tiff) {
  uint16_t photometric = 0, compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric)) return false;
  return photometric == PHOTOMETRIC_YCBCR && compression != COMPRESSION_JPEG &&
         compression != COMPRESSION_OJPEG;
}

class TiffFrame : public WholeFrameSource {
 public:
  TiffFrame(TIFF* tiff, uint32_t index, uint32_t width, uint32_t height)
      : WholeFrameSource(width, height, Alpha::kPremultiplied), tiff_(tiff), index_(index) {}

 protected:
  // libtiff's pixels are R, G, B, A bytes in memory (ABGR words on a
  // little-endian machine). It stops at the first strip or tile that does
  // not decode, so a damaged frame is refused instead of becoming a page
  // with gaps.
  bool DecodeAll(uint8_t* pixels) override {
    if (!TIFFSetDirectory(tiff_, static_cast<tdir_t>(index_))) return false;
    if (!TIFFReadRGBAImageOriented(tiff_, width(), height(), reinterpret_cast<uint32_t*>(pixels),
                                   ORIENTATION_TOPLEFT, 1)) {
      return false;
    }
    SwapRedBlue(pixels, size_t{width()} * height());
    return true;
  }

 private:
  TIFF* tiff_;  // owned by the decoder, which outlives its frames
  uint32_t index_;
};

class TiffDecoder : public Decoder {
 public:
  explicit TiffDecoder(ScopedTiff tiff) : tiff_(std::move(tiff)) {
    frame_count_ = TIFFNumberOfDirectories(tiff_.get());
  }
  Container container() const override { return Container::kTiff; }
  uint32_t frame_count() const override { return frame_count_; }

  std::unique_ptr<PixelSource> Frame(uint32_t index) override {
    if (index >= frame_count_ || !TIFFSetDirectory(tiff_.get(), static_cast<tdir_t>(index))) {
      return nullptr;
    }
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff_.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff_.get(), TIFFTAG_IMAGELENGTH, &height) || LeftToOwnDecoder(tiff_.get())) {
      return nullptr;
    }
    return std::make_unique<TiffFrame>(tiff_.get(), index, width, height);
  }

 private:
  ScopedTiff tiff_;
  uint32_t frame_count_ = 0;
};

}  // namespace

std::unique_ptr<Decoder> OpenTiffDecoder(FILE* stream) {
  ScopedTiff tiff = OpenQuietly(stream);
  if (!tiff) return nullptr;
  return std::make_unique<TiffDecoder>(std::move(tiff));
}

}  // namespace nv::imaging
