/*
 * Copies a window's rectangle from the screen into a bitmap, converts it to 24-bit BGR and writes
 * it as a PNG with one frame. SaveWindowPicture keeps the ScreenCopy alive through the whole chain
 * and hands the converter to Encode as the source of the pixels. The steps are joined by &&, so
 * the first failure skips the rest and comes back as false.
 */
#include "win32/window_picture.h"

#include <wincodec.h>

#include "win32/com_owner.h"
#include "win32/wide_text.h"

namespace vexbed::win32 {

namespace {

// The screen's copy of the window: what a user sees, child windows of
// other threads and the frame's parts included.
class ScreenCopy {
 public:
  explicit ScreenCopy(HWND window) {
    RECT place{};
    // On failure bitmap_ stays null, which SaveWindowPicture takes as no copy.
    if (!GetWindowRect(window, &place)) return;
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    if (bitmap_ != nullptr) {
      const HGDIOBJ before = SelectObject(memory, bitmap_);
      // The source is the screen itself, so a window lying over this one is in the picture too;
      // CAPTUREBLT adds layered windows.
      BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY | CAPTUREBLT);
      // A bitmap must not stay selected in a context that is deleted or while others use it, so
      // the earlier one goes back first.
      SelectObject(memory, before);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }
  ~ScreenCopy() {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
  }
  // A second owner would delete the same bitmap again.
  ScreenCopy(const ScreenCopy&) = delete;
  ScreenCopy& operator=(const ScreenCopy&) = delete;

  HBITMAP Bitmap() const { return bitmap_; }

 private:
  HBITMAP bitmap_ = nullptr;
};

// Keeps the order the imaging component demands: stream before encoder, encoder before frame, size
// and pixel format before the pixels, and the frame's commit before the encoder's.
bool Encode(IWICImagingFactory* factory, IWICBitmapSource* source, const std::wstring& path) {
  Released<IWICStream> stream;
  Released<IWICBitmapEncoder> encoder;
  Released<IWICBitmapFrameEncode> frame;
  UINT width = 0;
  UINT height = 0;
  // SetPixelFormat takes this by pointer and may replace it with the nearest format it can encode;
  // the converter already delivers this one.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  return SUCCEEDED(factory->CreateStream(&stream)) &&
         SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
         SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
         SUCCEEDED(encoder->Initialize(stream.pointer, WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
         SUCCEEDED(source->GetSize(&width, &height)) && SUCCEEDED(frame->SetSize(width, height)) &&
         SUCCEEDED(frame->SetPixelFormat(&format)) && SUCCEEDED(frame->WriteSource(source, nullptr)) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace

bool SaveWindowPicture(HWND window, const std::string& utf8_path) {
  const ScreenCopy copy(window);
  if (copy.Bitmap() == nullptr) return false;
  Released<IWICImagingFactory> factory;
  Released<IWICBitmap> bitmap;
  Released<IWICFormatConverter> converter;
  // Alpha is ignored because GDI's copy gives that byte no meaning; taken as opacity it could make
  // the picture transparent.
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
         SUCCEEDED(factory->CreateBitmapFromHBITMAP(copy.Bitmap(), nullptr, WICBitmapIgnoreAlpha, &bitmap)) &&
         SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
         SUCCEEDED(converter->Initialize(bitmap.pointer, GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone,
                                         nullptr, 0.0, WICBitmapPaletteTypeCustom)) &&
         Encode(factory.pointer, converter.pointer, Wide(utf8_path));
}

}  // namespace vexbed::win32
