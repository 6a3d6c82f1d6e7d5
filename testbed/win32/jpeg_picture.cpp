/*
 * Decodes the first frame of an image file into a bitmap that GDI can draw, by way of the Windows
 * Imaging Component. Load runs the chain of decoder, frame and format converter, and DecodeInto
 * copies the converted pixels into a DIB section that Picture owns until Clear. The thread that
 * calls Load must have entered COM first, which a ComScope on its stack does.
 */
#include "win32/jpeg_picture.h"

#include <wincodec.h>

#include "win32/com_owner.h"
#include "win32/wide_text.h"

namespace vexbed::win32 {

namespace {

HBITMAP DecodeInto(IWICBitmapSource* source, UINT width, UINT height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  // A negative height puts the top row first, the order in which CopyPixels delivers; a positive
  // one would turn the picture upside down.
  info.bmiHeader.biHeight = -static_cast<LONG>(height);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  // Rows of 4-byte pixels need no padding: 100 pixels take 400 bytes.
  const UINT stride = width * 4;
  if (FAILED(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

}  // namespace

Picture::~Picture() { Clear(); }

void Picture::Clear() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  bitmap_ = nullptr;
  size_ = {};
}

bool Picture::Load(const std::string& utf8_path) {
  // Emptied first, so each failing return below leaves a null bitmap and a zero size.
  Clear();
  Released<IWICImagingFactory> factory;
  Released<IWICBitmapDecoder> decoder;
  Released<IWICBitmapFrameDecode> frame;
  Released<IWICFormatConverter> converter;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&factory)))) {
    return false;
  }
  UINT width = 0;
  UINT height = 0;
  const bool decoded =
      SUCCEEDED(factory->CreateDecoderFromFilename(Wide(utf8_path).c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame.pointer, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                      nullptr, 0.0, WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&width, &height));
  if (!decoded) return false;
  bitmap_ = DecodeInto(converter.pointer, width, height);
  if (bitmap_ != nullptr) size_ = {static_cast<LONG>(width), static_cast<LONG>(height)};
  return bitmap_ != nullptr;
}

// A thread already in this apartment mode gets S_FALSE, which counts as success and needs its own
// CoUninitialize; a failed call must not be balanced.
ComScope::ComScope() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComScope::~ComScope() {
  if (entered_) CoUninitialize();
}

}  // namespace vexbed::win32
