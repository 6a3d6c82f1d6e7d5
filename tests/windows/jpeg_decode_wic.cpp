// The tests' JPEG reader on Windows: the imaging component's JPEG decoder,
// converted to 24-bit BGR.
#include "support/jpeg_decode.h"

#include "imaging/win32/com.h"

namespace nvtest {

using nv::imaging::wic::ComRef;

// Decodes the first frame only. Gives nothing when a step fails or the bytes are of another image
// format.
std::optional<DecodedImage> DecodeJpeg(const std::string& bytes) {
  // Declared before the interface references, so it is destroyed after them.
  const nv::imaging::wic::ImagingSession session;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  GUID format{};
  UINT width = 0, height = 0;
  // InitializeFromMemory takes a non-const pointer and does not copy: bytes has to outlive the
  // stream.
  auto* data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
  // The || chain stops at the first failure, so no interface is used before the call that fills it
  // has succeeded. The container check is needed because the factory picks a decoder by content
  // and would accept a PNG too.
  if (!session || FAILED(session.factory->CreateStream(stream.out())) ||
      FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) ||
      FAILED(session.factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                      WICDecodeMetadataCacheOnDemand,
                                                      decoder.out())) ||
      FAILED(decoder->GetContainerFormat(&format)) || format != GUID_ContainerFormatJpeg ||
      FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetSize(&width, &height)) ||
      FAILED(session.factory->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return std::nullopt;
  }
  DecodedImage image{static_cast<int>(width), static_cast<int>(height), {}};
  image.bgr.resize(static_cast<size_t>(width) * height * 3);
  // Rows are packed without padding: 5 pixels take 15 bytes, not 16.
  if (FAILED(converter->CopyPixels(nullptr, width * 3, static_cast<UINT>(image.bgr.size()),
                                   image.bgr.data()))) {
    return std::nullopt;
  }
  return image;
}

}  // namespace nvtest
