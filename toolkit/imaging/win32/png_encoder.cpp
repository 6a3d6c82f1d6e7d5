/*
 * Compresses 24-bit BGR rows to PNG in memory, accepting the image in several pieces. The calls go
 * Begin(), WriteRows() from the top row down, then Finish(), which copies the result into bytes_.
 * The COM objects they share live in Codec, and failed_ is sticky: after one failure the later
 * steps return false without touching the codec.
 */
#include "imaging/png_encoder.h"

#include "imaging/win32/com.h"

namespace nv::imaging {
namespace {

using wic::ComRef;

// "FilterOption" = adaptive, when the encoder offers options at all.
bool SetAdaptiveFilter(IPropertyBag2* options) {
  if (options == nullptr) return true;
  PROPBAG2 option{};
  option.pstrName = const_cast<LPOLESTR>(L"FilterOption");
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_UI1;
  value.bVal = WICPngFilterAdaptive;
  return SUCCEEDED(options->Write(1, &option, &value));
}

}  // namespace

PngCompression DefaultPngCompression() { return {}; }

// Members are destroyed in reverse order, so the frame, encoder and stream are released before the
// session leaves its apartment.
struct PngEncoder::Codec {
  wic::ImagingSession session;
  ComRef<IStream> memory;
  ComRef<IWICBitmapEncoder> encoder;
  ComRef<IWICBitmapFrameEncode> frame;
};

// The factory and the memory stream are made at once, so that a caller can
// tell a platform that cannot encode from an image that does not encode.
PngEncoder::PngEncoder(PngCompression compression)
    : compression_(compression), codec_(std::make_unique<Codec>()) {
  failed_ = !codec_->session ||
            FAILED(CreateStreamOnHGlobal(nullptr, TRUE, codec_->memory.out()));
}

PngEncoder::~PngEncoder() = default;

// Looks at what the constructor made and not at failed_, so it stays true after an image has
// failed to encode.
bool PngEncoder::Available() const { return codec_->session && codec_->memory; }

bool PngEncoder::Begin(uint32_t width, uint32_t height) {
  if (failed_) return false;
  Codec& codec = *codec_;
  ComRef<IPropertyBag2> options;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  // The filter must be in the options before the frame's Initialize() reads them. SetPixelFormat()
  // may substitute another format and still succeed, so the last test compares it.
  failed_ = FAILED(codec.session.factory->CreateEncoder(GUID_ContainerFormatPng, nullptr,
                                                        codec.encoder.out())) ||
            FAILED(codec.encoder->Initialize(codec.memory.get(), WICBitmapEncoderNoCache)) ||
            FAILED(codec.encoder->CreateNewFrame(codec.frame.out(), options.out())) ||
            !SetAdaptiveFilter(options.get()) || FAILED(codec.frame->Initialize(options.get())) ||
            FAILED(codec.frame->SetSize(width, height)) ||
            FAILED(codec.frame->SetPixelFormat(&format)) ||
            format != GUID_WICPixelFormat24bppBGR;
  return !failed_;
}

bool PngEncoder::WriteRows(const uint8_t* bgr, uint32_t row_count, size_t stride) {
  if (failed_) return false;
  const UINT size = static_cast<UINT>(stride * row_count);
  failed_ = FAILED(codec_->frame->WritePixels(row_count, static_cast<UINT>(stride), size,
                                              const_cast<BYTE*>(bgr)));
  return !failed_;
}

bool PngEncoder::Finish() {
  if (failed_) return false;
  // The frame is committed before its encoder, and the stream is copied only once both are done.
  failed_ = FAILED(codec_->frame->Commit()) || FAILED(codec_->encoder->Commit()) ||
            !wic::CopyStreamBytes(codec_->memory.get(), bytes_);
  return !failed_;
}

}  // namespace nv::imaging
