/*
 * Holds the viewer's toolbar as one constant table, from left to right, and returns it as a span
 * that stays valid for the whole run. A row gives a control's kind, label, texts, place and, for
 * some buttons, a picture.
 */
#include "core/viewer_layout.h"

#include <array>

namespace vexbed::core {

namespace {

using P = ToolbarPicture;
using K = ToolKind;

// Rows run by x without overlap: the four page buttons are 17 wide and start 19 apart, and the
// last tool ends at 582 + 18 = 600. Widening one can mean moving those after it. Rows that name no
// picture leave that member at its default.
constexpr std::array kTools = {
    ViewerTool{K::kButton, "?FIRSTPAGE", "", "Go to the first PDF page", {4, 2, 17, 15}, P::kFirstPage},
    ViewerTool{K::kButton, "?PREVIOUSPAGE", "", "Go to the previous PDF page", {23, 2, 17, 15}, P::kPreviousPage},
    ViewerTool{K::kButton, "?NEXTPAGE", "", "Go to the next PDF page", {42, 2, 17, 15}, P::kNextPage},
    ViewerTool{K::kButton, "?LASTPAGE", "", "Go to the last PDF page", {61, 2, 17, 15}, P::kLastPage},
    ViewerTool{K::kButton, "?PRINTPDF", "", "Open the Windows print dialog", {82, 2, 17, 15}, P::kPrinter},
    ViewerTool{K::kButton, "?ZOOMPAGE", "Zoom In", "Enlarge the page and enable scrolling", {103, 2, 59, 15},
               P::kMagnifier},
    ViewerTool{K::kPrompt, "?JUMPPROMPT", "Go to page:", "", {170, 5, 40, 11}},
    ViewerTool{K::kEntry, "?JUMPPAGE", "", "Enter the PDF page number, then click Go", {212, 3, 40, 14}},
    ViewerTool{K::kButton, "?JUMPGO", "&Go", "Display the entered page number", {256, 2, 28, 15}},
    ViewerTool{K::kPrompt, "?FINDPROMPT", "Find text:", "", {293, 5, 38, 11}},
    ViewerTool{K::kEntry, "?FINDTEXTC", "", "Enter text to search for in the PDF. Case is ignored.", {333, 3, 68, 14}},
    ViewerTool{K::kButton, "?FINDPAGE", "Find Next", "Jump to the next page containing the search text",
               {405, 2, 47, 15}},
    ViewerTool{K::kButton, "?CONTENTS", "Bookmarks", "Open the list of PDF bookmarks", {456, 2, 53, 15}},
    ViewerTool{K::kButton, "?ROTATEPDF", "Rotate 180", "Rotate the current page or all pages and save a new PDF",
               {513, 2, 64, 15}},
    ViewerTool{K::kButton, "?CLOSEVIEWER", "", "Close the PDF viewer", {582, 2, 18, 15}, P::kClose},
};

}  // namespace

std::span<const ViewerTool> ViewerTools() { return kTools; }

}  // namespace vexbed::core
