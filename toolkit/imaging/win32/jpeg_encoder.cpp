/*
 * Compresses one block of 24-bit BGR rows to JPEG with the Windows Imaging Component. WriteJpeg()
 * sets up the session, stream and encoder, and EncodeFrame() takes the single frame from its
 * options to its commit. The sink runs only after both commits and the copy out of the stream have
 * succeeded, so it is never given a partial image.
 */
#include "imaging/jpeg_encoder.h"

#include <vector>

#include "imaging/win32/com.h"

namespace nv::imaging {
namespace {

using wic::ComRef;

// "ImageQuality" = quality / 100 as a 32-bit float.
bool SetQuality(IPropertyBag2* options, int quality) {
  PROPBAG2 option{};
  option.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R4;
  // The encoder takes a range of 0.0 to 1.0: quality 85 is written as 0.85.
  value.fltVal = static_cast<float>(quality) / 100.0f;
  return SUCCEEDED(options->Write(1, &option, &value));
}

bool EncodeFrame(IWICBitmapEncoder* encoder, const BgrRows& rows, int quality) {
  ComRef<IWICBitmapFrameEncode> frame;
  ComRef<IPropertyBag2> options;
  // The quality has to be in the option bag before Initialize() reads it, and the size and format
  // follow Initialize().
  if (FAILED(encoder->CreateNewFrame(frame.out(), options.out())) || !options ||
      !SetQuality(options.get(), quality) || FAILED(frame->Initialize(options.get())) ||
      FAILED(frame->SetSize(static_cast<UINT>(rows.width), static_cast<UINT>(rows.height)))) {
    return false;
  }
  // The encoder must take the render buffer's format as it is.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  // SetPixelFormat() can succeed yet put a different, supported format into the variable, hence
  // the comparison.
  if (FAILED(frame->SetPixelFormat(&format)) || format != GUID_WICPixelFormat24bppBGR) return false;
  const UINT size = static_cast<UINT>(rows.stride) * static_cast<UINT>(rows.height);
  return SUCCEEDED(frame->WritePixels(static_cast<UINT>(rows.height),
                                      static_cast<UINT>(rows.stride), size,
                                      const_cast<BYTE*>(rows.pixels))) &&
         SUCCEEDED(frame->Commit());
}

}  // namespace

// Encoded into a stream on global memory, then handed to the sink, as the
// Linux encoder does.
JpegWritten WriteJpeg(const BgrRows& rows, int quality, const JpegSink& sink) {
  const wic::ImagingSession session;
  if (!session) return JpegWritten::kNoEncoder;
  ComRef<IStream> memory;
  ComRef<IWICBitmapEncoder> encoder;
  // TRUE makes the stream free its memory block when its last reference goes.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, memory.out())) ||
      FAILED(session.factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, encoder.out())) ||
      FAILED(encoder->Initialize(memory.get(), WICBitmapEncoderNoCache)) ||
      !EncodeFrame(encoder.get(), rows, quality) || FAILED(encoder->Commit())) {
    return JpegWritten::kFailed;
  }
  std::vector<uint8_t> bytes;
  const bool written = wic::CopyStreamBytes(memory.get(), bytes) && sink(bytes);
  return written ? JpegWritten::kDone : JpegWritten::kFailed;
}

}  // namespace nv::imaging
