// Decoding by file name through the imaging component: the container kind,
// the frame count, and each frame converted to 32-bit BGRA by row range.
#include "imaging/decoder.h"

#include "platform/win32/wide_text.h"
#include "imaging/win32/com.h"

namespace nv::imaging {
namespace {

using wic::ComRef;

// A format outside these three, GIF for example, maps to kOther, which Open() turns into a
// refusal.
Container ContainerOf(const GUID& format) {
  if (format == GUID_ContainerFormatBmp) return Container::kBmp;
  if (format == GUID_ContainerFormatPng) return Container::kPng;
  if (format == GUID_ContainerFormatTiff) return Container::kTiff;
  return Container::kOther;
}

// Each object enters COM itself, so that it may outlive another; its
// references go before its apartment does.
class WicFrame : public PixelSource {
 public:
  WicFrame(ComRef<IWICBitmapFrameDecode> frame, uint32_t width, uint32_t height)
      : frame_(std::move(frame)), width_(width), height_(height) {}
  uint32_t width() const override { return width_; }
  uint32_t height() const override { return height_; }
  // GUID_WICPixelFormat32bppBGRA, the format Convert() asks for, holds colour not multiplied by
  // alpha; the premultiplied one is 32bppPBGRA.
  Alpha alpha() const override { return Alpha::kStraight; }

  bool ReadBgraRows(uint32_t first_row, uint32_t row_count, uint8_t* out,
                    size_t stride) override {
    // Written as a subtraction because first_row + row_count could wrap. With height 100, first
    // row 90 and 20 rows, 20 > 10 is refused.
    if (first_row > height_ || row_count > height_ - first_row) return false;
    if (!converter_ && !Convert()) return false;
    // The fields are x, y, width and height, so first_row 10 with 5 rows reads rows 10 to 14, and
    // row 10 lands at the start of out.
    const WICRect rows{0, static_cast<INT>(first_row), static_cast<INT>(width_),
                       static_cast<INT>(row_count)};
    return SUCCEEDED(converter_->CopyPixels(&rows, static_cast<UINT>(stride),
                                            static_cast<UINT>(stride * row_count), out));
  }

 private:
  bool Convert() {
    return session_ && SUCCEEDED(session_.factory->CreateFormatConverter(converter_.out())) &&
           SUCCEEDED(converter_->Initialize(frame_.get(), GUID_WICPixelFormat32bppBGRA,
                                            WICBitmapDitherTypeNone, nullptr, 0.0,
                                            WICBitmapPaletteTypeCustom));
  }

  // Declared first and so destroyed last: converter_ and frame_ are released while this object is
  // still in its apartment.
  wic::ImagingSession session_;
  ComRef<IWICBitmapFrameDecode> frame_;
  ComRef<IWICFormatConverter> converter_;
  uint32_t width_, height_;
};

class WicDecoder : public Decoder {
 public:
  bool Open(const std::wstring& path) {
    GUID format{};
    UINT frames = 0;
    // The chain stops at the first failure, so decoder_ is used only once the factory has filled
    // it in.
    if (!session_ ||
        FAILED(session_.factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                           WICDecodeMetadataCacheOnDemand,
                                                           decoder_.out())) ||
        FAILED(decoder_->GetContainerFormat(&format)) ||
        FAILED(decoder_->GetFrameCount(&frames))) {
      return false;
    }
    container_ = ContainerOf(format);
    frame_count_ = frames;
    return container_ != Container::kOther;
  }

  Container container() const override { return container_; }
  uint32_t frame_count() const override { return frame_count_; }

  std::unique_ptr<PixelSource> Frame(uint32_t index) override {
    ComRef<IWICBitmapFrameDecode> frame;
    UINT width = 0, height = 0;
    // The index is checked before decoder_ is touched, and frame is used only after GetFrame() has
    // succeeded.
    if (index >= frame_count_ || FAILED(decoder_->GetFrame(index, frame.out())) ||
        FAILED(frame->GetSize(&width, &height))) {
      return nullptr;
    }
    return std::make_unique<WicFrame>(std::move(frame), width, height);
  }

 private:
  wic::ImagingSession session_;
  ComRef<IWICBitmapDecoder> decoder_;
  Container container_ = Container::kOther;
  // Stays 0 until Open() has read the count, so before that Frame() refuses each index without
  // reaching an empty decoder_.
  uint32_t frame_count_ = 0;
};

}  // namespace

// The component opens the file by name beside the caller's stream.
std::unique_ptr<Decoder> OpenDecoder(const ImageFile& file) {
  // A path that does not convert to wide characters gives null, the same answer as a file that
  // cannot be opened.
  const auto wide = platform::Widen(file.path());
  if (!wide) return nullptr;
  auto decoder = std::make_unique<WicDecoder>();
  if (!decoder->Open(*wide)) return nullptr;
  return decoder;
}

// Makes a real session and drops it at the end of the expression, so the answer reflects whether a
// factory can be created on this thread now.
bool ImagingAvailable() { return static_cast<bool>(wic::ImagingSession()); }

}  // namespace nv::imaging
