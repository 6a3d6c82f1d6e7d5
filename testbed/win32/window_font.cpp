/*
 * Builds the program's fonts and its conversion between window units and pixels from one base font
 * description. Variant changes the weight and height of what BaseLogFont picks, Measure takes
 * letter widths and text height from WindowFont, and the conversions go through the one Units
 * value. Fonts and units are local statics, made at the first call, so a later change of the
 * system font or resolution does not reach them.
 */
#include "win32/window_font.h"

#include <cwchar>
#include <string>

#include "win32/wide_text.h"

namespace vexbed::win32 {

namespace {

constexpr int kPointSize = core::kWindowFontPoints;
constexpr int kSmallPointSize = 7;
constexpr int kPointsPerInch = 72;

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, as one match is enough.
  return 0;
}

bool FaceInstalled() {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::wcscpy(wanted.lfFaceName, Wide(core::kWindowFontFace).c_str());
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

int PixelHeight(int points) {
  const HDC screen = GetDC(nullptr);
  // A negative height asks for the character height without internal leading; at 96 dots per inch
  // 9 points give -(9 * 96 / 72) = -12.
  const int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
  ReleaseDC(nullptr, screen);
  return height;
}

LOGFONTW BaseLogFont() {
  if (FaceInstalled()) {
    LOGFONTW font{};
    font.lfHeight = PixelHeight(kPointSize);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    std::wcscpy(font.lfFaceName, Wide(core::kWindowFontFace).c_str());
    return font;
  }
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont;
}

HFONT Variant(LONG weight, int points) {
  LOGFONTW font = BaseLogFont();
  font.lfWeight = weight;
  if (points != kPointSize) font.lfHeight = PixelHeight(points);
  return CreateFontIndirectW(&font);
}

core::WindowUnits Measure() {
  const HDC screen = GetDC(nullptr);
  // The context starts with a font of its own, so the measured one is selected first and the old
  // one put back before the release.
  const HGDIOBJ old = SelectObject(screen, WindowFont());
  const std::wstring letters = Wide(core::kAverageWidthLetters);
  SIZE extent{};
  GetTextExtentPoint32W(screen, letters.c_str(), static_cast<int>(letters.size()), &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return core::WindowUnits(core::AverageCharWidth(extent.cx), metrics.tmHeight);
}

}  // namespace

HFONT WindowFont() {
  static const HFONT font = Variant(FW_NORMAL, kPointSize);
  return font;
}

HFONT BoldWindowFont() {
  static const HFONT font = Variant(FW_BOLD, kPointSize);
  return font;
}

HFONT SmallWindowFont() {
  static const HFONT font = Variant(FW_NORMAL, kSmallPointSize);
  return font;
}

const core::WindowUnits& Units() {
  static const core::WindowUnits units = Measure();
  return units;
}

int PixelsAcross(int units) { return Units().PixelsAcross(units); }
int PixelsDown(int units) { return Units().PixelsDown(units); }
int UnitsAcross(int pixels) { return Units().UnitsAcross(pixels); }
int UnitsDown(int pixels) { return Units().UnitsDown(pixels); }

RECT PixelRect(int x, int y, int width, int height) {
  const core::Rect pixels = Units().Pixels(x, y, width, height);
  // A RECT holds edges, not sizes, so width and height are added to the converted corner.
  return {pixels.x, pixels.y, pixels.x + pixels.width, pixels.y + pixels.height};
}

RECT PixelRect(const core::Rect& units) { return PixelRect(units.x, units.y, units.width, units.height); }

}  // namespace vexbed::win32
