/*
 * Checks that a page scaled to a printable area keeps its shape on paper, fills the area along at
 * least one axis and is centred along the other. Each table row goes through FitAndCentre and all
 * four resulting numbers are compared exactly.
 */
#include <gtest/gtest.h>

#include "render/print_fit.h"

namespace {

struct FitCase {
  const char* name;
  double page_width;
  double page_height;
  NvPrintMeasures device;
  nv::print::PagePlacement expected;
};

TEST(PrintFit, FittedAndCentred) {
  // For a Letter page the width is the limit: 4800 * 792 / 612 = 6211.8, so 6212 rows. That leaves
  // 148 of the 6360, and half of it, 74, goes above the page.
  const NvPrintMeasures letter_600{4800, 6360, 600, 600};
  const FitCase cases[] = {
      {"US Letter at 600 dpi", 612, 792, letter_600, {0, 74, 4800, 6212}},
      {"landscape page on a portrait area", 842, 595, letter_600, {0, 1484, 4800, 3392}},
      {"small page enlarged to fill", 61.2, 79.2, letter_600, {0, 74, 4800, 6212}},
      {"tall page fitted to the height", 100, 1000, letter_600, {2082, 0, 636, 6360}},
      // 300 dpi across and 600 down: a square page keeps its square shape
      // on paper, so it needs twice as many pixels down.
      {"unequal resolutions", 500, 500, {3000, 7000, 300, 600}, {0, 500, 3000, 6000}},
      {"sliver clamped to one pixel", 0.01, 1000, letter_600, {2399, 0, 1, 6360}},
      {"exact fit", 72, 72, {600, 600, 600, 600}, {0, 0, 600, 600}},
      {"odd leftover drops the half", 72, 72, {601, 600, 600, 600}, {0, 0, 600, 600}},
  };
  for (const FitCase& row : cases) {
    SCOPED_TRACE(row.name);
    const auto placed = nv::print::FitAndCentre(row.page_width, row.page_height, row.device);
    EXPECT_EQ(placed.x, row.expected.x);
    EXPECT_EQ(placed.y, row.expected.y);
    EXPECT_EQ(placed.width, row.expected.width);
    EXPECT_EQ(placed.height, row.expected.height);
  }
}

}  // namespace
