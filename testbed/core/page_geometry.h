// The arithmetic of the viewer's page display: the box the page is shown
// in, a picture fitted into it, and the scroll position of the zoomed
// picture in the range 0 to 255 mapped onto a scroll bar's range.
#pragma once

#include "core/geometry.h"

namespace vexbed::core {

inline constexpr int kBoxMargin = 10;
inline constexpr int kTopScroll = 0;
inline constexpr int kBottomScroll = 255;

// The display box inside a client area of `client` pixels; empty when there
// is no room.
Rect PageBox(Size client);

// Where a picture of `natural` size goes inside `box`: as large as fits with
// its aspect ratio kept, centred (halves cut to whole pixels). A picture
// without a size fills the box.
Rect FitPictureInBox(Size natural, Rect box);

// A scroll bar's value (0 to `maximum`) as a position in 0 to 255, and back.
int ScrollPosition(int value, int maximum);
int ScrollValue(int position, int maximum);

}  // namespace vexbed::core
