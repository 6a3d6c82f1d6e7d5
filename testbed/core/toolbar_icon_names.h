// The file names the viewer's toolbar pictures carry as icon resources of
// the Win32 program; the build writes them from the Qt program's drawings.
#pragma once

#include "core/viewer_layout.h"

namespace vexbed::core {

constexpr const char* ToolbarIconName(ToolbarPicture picture) {
  switch (picture) {
    case ToolbarPicture::kFirstPage: return "first_page.ico";
    case ToolbarPicture::kPreviousPage: return "previous_page.ico";
    case ToolbarPicture::kNextPage: return "next_page.ico";
    case ToolbarPicture::kLastPage: return "last_page.ico";
    case ToolbarPicture::kPrinter: return "printer.ico";
    case ToolbarPicture::kMagnifier: return "magnifier.ico";
    case ToolbarPicture::kClose: return "close_viewer.ico";
  }
  return "";
}

inline constexpr ToolbarPicture kToolbarPictures[] = {
    ToolbarPicture::kFirstPage, ToolbarPicture::kPreviousPage, ToolbarPicture::kNextPage,
    ToolbarPicture::kLastPage,  ToolbarPicture::kPrinter,      ToolbarPicture::kMagnifier,
    ToolbarPicture::kClose};

}  // namespace vexbed::core
