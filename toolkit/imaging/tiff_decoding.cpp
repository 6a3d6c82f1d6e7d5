// TIFF frames, one per directory, through libtiff's RGBA interface. It
// premultiplies every alpha (associated or not), which is why these frames
// say so. YCbCr samples not coded as JPEG are left to the image jobs' own
// decoder, as the imaging platform the library was made for did.
#include <tiffio.h>

#include <cstdarg>

#include "frame/handle_owners.h"
#include "imaging/decoder_backends.h"

namespace nv::imaging {
namespace {

int Silent(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// Messages go nowhere: a refused file is reported by the result alone.
ScopedTiff OpenQuietly(const std::string& path) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, Silent, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Silent, nullptr);
  ScopedTiff tiff(TIFFOpenExt(path.c_str(), "r", options));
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

std::unique_ptr<Decoder> OpenTiffDecoder(const std::string& path) {
  ScopedTiff tiff = OpenQuietly(path);
  if (!tiff) return nullptr;
  return std::make_unique<TiffDecoder>(std::move(tiff));
}

}  // namespace nv::imaging
