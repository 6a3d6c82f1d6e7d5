// Page rendering: the bitmap's shape from the page's aspect ratio and its
// bounds, the failure codes, and the pixels themselves (white where nothing
// is drawn, annotations drawn, text as an independent renderer draws it).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "render/page_render.h"
#include "support/engine_state.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"
#include "support/linux_only.h"

namespace {

using nv::ComputeRenderGeometry;
using nv::RenderedPage;
using nv::RenderPageToBitmap;
using nvtest::SamplePage;
using nvtest::PdfBuilder;
using nvtest::TempFolder;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The height, stride and size fields count only when fits is true. Rejected rows leave them at
// zero and the test does not read them.
struct GeometryCase {
  const char* name;
  double page_width;
  double page_height;
  int32_t width;
  bool fits;
  int32_t height;
  int32_t stride;
  uint32_t size;
};

// Height is width * page_height / page_width, rounded to the nearest row; stride is 3 * width
// rounded up to a multiple of 4; size is stride * height. A4 at 1400 gives 1981.18, so 1981 rows
// of 4200 bytes. Width 3 needs 9 bytes and gets 12.
TEST(PageRender, GeometryTable) {
  // Each limit is tested on both sides. 256 MiB is 268,435,456 bytes: at 60,000 bytes a row, 4473
  // rows take 268,380,000 and fit, while 4474 take 268,440,000 and do not. The row limits apply
  // before rounding, so 0.6 is rejected although it would round to 1, and 20000.5 is rejected as
  // well.
  const GeometryCase cases[] = {
      {"A4 portrait at 1400", 595, 842, 1400, true, 1981, 4200, 8'320'200},
      {"A4 landscape at 1000 (706.65)", 842, 595, 1000, true, 707, 3000, 2'121'000},
      {"width 1", 1, 1, 1, true, 1, 4, 4},
      {"width 2", 1, 1, 2, true, 2, 8, 16},
      {"width 3", 1, 1, 3, true, 3, 12, 36},
      {"width 4", 1, 1, 4, true, 4, 12, 48},
      {"half a row rounds away from zero", 2, 3, 1, true, 2, 4, 8},
      {"exact height 1.0", 10, 1, 10, true, 1, 32, 32},
      {"exact height 20000.0", 1, 20000, 1, true, 20000, 4, 80'000},
      {"20000 wide, 4473 rows fit 256 MiB", 20000, 4473, 20000, true, 4473, 60000, 268'380'000},
      {"20000 wide, 4474 rows pass 256 MiB", 20000, 4474, 20000, false, 0, 0, 0},
      {"A4 at 20000 (28302.5 rows)", 595, 842, 20000, false, 0, 0, 0},
      {"computed height 0.6 is not rounded up", 100, 6, 10, false, 0, 0, 0},
      {"computed height just above 20000", 1, 20000.5, 1, false, 0, 0, 0},
      {"zero page width", 0, 842, 100, false, 0, 0, 0},
      {"negative page height", 595, -842, 100, false, 0, 0, 0},
      {"page width not a number", kNaN, 842, 100, false, 0, 0, 0},
      {"infinite page height", 595, kInfinity, 100, false, 0, 0, 0},
      {"height overflows to infinity", 1e-320, 1e300, 100, false, 0, 0, 0},
  };
  for (const GeometryCase& row : cases) {
    SCOPED_TRACE(row.name);
    const auto geometry = ComputeRenderGeometry(row.page_width, row.page_height, row.width);
    // This has to be an ASSERT, because the lines below dereference the optional.
    ASSERT_EQ(geometry.has_value(), row.fits);
    if (!row.fits) continue;
    EXPECT_EQ(geometry->height, row.height);
    EXPECT_EQ(geometry->stride, row.stride);
    EXPECT_EQ(geometry->size, row.size);
  }
}

std::string WritePdf(const TempFolder& folder, const std::string& name, const std::string& bytes) {
  const std::string path = folder.File(name);
  nvtest::WriteFile(path, bytes);
  return path;
}

// Takes the page by value so that callers can pass a braced initializer or move a page in.
std::string OnePage(SamplePage page) {
  PdfBuilder builder;
  builder.AddPage(std::move(page));
  return builder.Bytes();
}

TEST(PageRender, ResultCodes) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;
    int32_t page;
    int32_t width;
    nv::ResultCode code;
  };
  // The last two rows share -5 because both fail on geometry, one for too many bytes and one for
  // too few rows: 100 * 3 / 14400 is about 0.02 of a row.
  const Case cases[] = {
      {"rendered", nvtest::NumberedPdf(2), 2, 100, 0},
      {"not a PDF", "plain text\n", 1, 100, -2},
      {"one past the last page", nvtest::NumberedPdf(2), 3, 100, -3},
      {"page that does not load", nvtest::PdfWithUnloadableFirstPage(2), 1, 100, -4},
      {"bitmap beyond 256 MiB", OnePage({.width = 20000, .height = 4474}), 1, 20000, -5},
      {"height below one row", OnePage({.width = 14400, .height = 3}), 1, 100, -5},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string path = WritePdf(folder, std::string(row.name) + ".pdf", row.bytes);
    // A fresh page for each row keeps the result of an earlier row from hiding a failure.
    RenderedPage page;
    EXPECT_EQ(RenderPageToBitmap(path, row.page, row.width, page), row.code);
    // Checked after successes and failures alike: a path that returned with the lock held would
    // block the next call into the engine.
    EXPECT_TRUE(nvtest::EngineLockIsFree());
  }
}

TEST(PageRender, ShapeOfTheBufferAndAnEarlierBufferReplaced) {
  TempFolder folder;
  const std::string path = WritePdf(folder, "a4.pdf", nvtest::NumberedPdf(1));
  RenderedPage page;
  // The first render leaves a small buffer in page. The second must replace shape and pixels
  // together, or the large height and stride would describe the small buffer.
  ASSERT_EQ(RenderPageToBitmap(path, 1, 10, page), 0);
  ASSERT_EQ(RenderPageToBitmap(path, 1, 1400, page), 0);
  EXPECT_EQ(page.width, 1400);
  EXPECT_EQ(page.height, 1981);
  EXPECT_EQ(page.stride, 4200);
  EXPECT_EQ(page.size, 8'320'200u);
  ASSERT_NE(page.pixels, nullptr);
}

// Reads one pixel as 0xRRGGBB from rows stored top down in blue, green, red order, so the bytes 00
// 00 FF give 0xFF0000. The offset uses stride and not 3 * width, because rows may end in padding.
// x and y must lie inside the page.
uint32_t PixelRgb(const RenderedPage& page, int x, int y) {
  const uint8_t* p = page.pixels.get() + static_cast<size_t>(y) * page.stride + 3 * x;
  return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

TEST(PageRender, UncoveredAreaIsWhite) {
  TempFolder folder;
  const std::string path = WritePdf(folder, "blank.pdf", OnePage({.width = 200, .height = 100}));
  RenderedPage page;
  // A row holds 609 bytes of pixels in a stride of 612, and 203 * 100 / 200 = 101.5 gives 102
  // rows. The loops stop at the page width, so the three padding bytes are not checked.
  ASSERT_EQ(RenderPageToBitmap(path, 1, 203, page), 0);  // odd width: rows are padded
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      // ASSERT ends the test at the first wrong pixel; EXPECT could report more than 20,000 of
      // them.
      ASSERT_EQ(PixelRgb(page, x, y), 0xFFFFFFu) << x << "," << y;
    }
  }
}

TEST(PageRender, ContentAndAnnotationAppearancesAreDrawn) {
  TempFolder folder;
  SamplePage page_content{.width = 200, .height = 200};
  // Lower-left quarter blue content, upper-right quarter a red annotation.
  page_content.rects.push_back({.rect = {0, 0, 100, 100}, .color = {0, 0, 1}});
  // PDF coordinates start at the bottom left with y going up, while bitmap rows start at the top.
  // At one pixel per point this square, y from 100 to 200, lands in pixel rows 0 to 99.
  page_content.annotations.push_back({.rect = {100, 100, 100, 100}, .fill = {1, 0, 0}});
  const std::string path = WritePdf(folder, "annotated.pdf", OnePage(std::move(page_content)));
  RenderedPage page;
  ASSERT_EQ(RenderPageToBitmap(path, 1, 200, page), 0);
  // The four samples sit at the centres of the quarters, away from edges where anti-aliasing could
  // blend colours.
  EXPECT_EQ(PixelRgb(page, 150, 50), 0xFF0000u);   // annotation (top right in pixels)
  EXPECT_EQ(PixelRgb(page, 50, 150), 0x0000FFu);   // content (bottom left)
  EXPECT_EQ(PixelRgb(page, 50, 50), 0xFFFFFFu);    // nothing
  EXPECT_EQ(PixelRgb(page, 150, 150), 0xFFFFFFu);  // nothing
}

// A binary PPM (P6) as pdftoppm writes it, turned into blue-green-red rows.
std::optional<std::vector<uint8_t>> ReadPpm(const std::string& bytes, int width, int height) {
  const std::string header =
      "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  const size_t pixels = static_cast<size_t>(width) * height * 3;
  // Both the exact header and the exact length must match, so an image of another size or a
  // truncated one gives nullopt and is never compared.
  if (bytes.compare(0, header.size(), header) != 0 || bytes.size() != header.size() + pixels) {
    return std::nullopt;
  }
  std::vector<uint8_t> bgr(bytes.begin() + header.size(), bytes.end());
  // PPM stores red first; swapping the first and third byte of each pixel gives the order the page
  // bitmap uses.
  for (size_t i = 0; i < pixels; i += 3) std::swap(bgr[i], bgr[i + 2]);
  return bgr;
}

// A view that owns nothing: the pixel buffer must outlive it. The separate stride lets padded
// bitmap rows and tightly packed PPM rows go through the same code.
struct BgrView {
  const uint8_t* rows;
  int width;
  int height;
  int stride;

  int Sample(int x, int y, int channel) const {
    return rows[static_cast<size_t>(y) * stride + 3 * x + channel];
  }
};

// Mean over blocks of block x block pixels and the three channels of the
// absolute difference between the blocks' average values.
double MeanBlockDifference(const BgrView& a, const BgrView& b, int block) {
  double total = 0;
  int blocks = 0;
  // Only whole blocks count, so a leftover strip at the right or bottom is ignored. The bounds
  // come from a alone, so b must be at least as large, and there must be room for one block, since
  // the total is divided by the number of blocks.
  for (int top = 0; top + block <= a.height; top += block) {
    for (int left = 0; left + block <= a.width; left += block) {
      for (int channel = 0; channel < 3; ++channel) {
        int sum = 0;
        for (int y = top; y < top + block; ++y) {
          for (int x = left; x < left + block; ++x) {
            // The differences are summed with their sign, so ink that moved within a block cancels
            // out: +200 in one pixel and -200 in its neighbour add nothing. With block 1 nothing
            // can cancel, and the result is the plain mean absolute difference.
            sum += a.Sample(x, y, channel) - b.Sample(x, y, channel);
          }
        }
        total += std::abs(sum) / double(block * block);
        ++blocks;
      }
    }
  }
  return total / blocks;
}

// Sums how far each channel is from white: a white pixel adds 0, a black one 765. Only the ratio
// of two such sums is used.
double Ink(const BgrView& image) {
  double ink = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      for (int channel = 0; channel < 3; ++channel) ink += 255 - image.Sample(x, y, channel);
    }
  }
  return ink;
}

TEST(PageRender, TextPageMatchesAnIndependentRenderer) {
  NVTEST_LINUX_ONLY("poppler's pdftoppm") {
    TempFolder folder;
    SamplePage page_content{.width = 595, .height = 842};
    page_content.rects.push_back({.rect = {72, 600, 200, 60}, .color = {0.2, 0.6, 0.3}});
    // Baselines run from 560 down to 104, and the font sizes cycle through 14, 18 and 22.
    for (int line = 0; line < 20; ++line) {
      page_content.text.push_back({.x = 72, .y = 560.0 - 24 * line, .font_size = 14.0 + line % 3 * 4,
                           .text = "Line " + std::to_string(line) + ": The quick brown fox jumps"});
    }
    const std::string path = WritePdf(folder, "text.pdf", OnePage(std::move(page_content)));
    RenderedPage page;
    ASSERT_EQ(RenderPageToBitmap(path, 1, 600, page), 0);

    const std::string theirs = folder.File("theirs");
    // Both scale options are given so that the reference has exactly the size of our bitmap; the
    // comparison goes pixel by pixel and ReadPpm accepts no other size.
    const std::string command = "pdftoppm -r 72 -scale-to-x " + std::to_string(page.width) +
                                " -scale-to-y " + std::to_string(page.height) +
                                " -singlefile '" + path + "' '" + theirs + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "pdftoppm (poppler-utils) is needed";
    const auto reference = ReadPpm(nvtest::ReadFile(theirs + ".ppm"), page.width, page.height);
    ASSERT_TRUE(reference.has_value());

    // The renderers anti-alias and snap edges their own way, so single pixels
    // differ along every glyph edge (one pixel of shift alone gives about 8 on
    // this page, a blank page about 14). Averaged over 8 x 8 blocks the two
    // must agree closely, and the ink must be about the same.
    const BgrView ours{page.pixels.get(), page.width, page.height, page.stride};
    const BgrView other{reference->data(), page.width, page.height, page.width * 3};
    const double pixel_difference = MeanBlockDifference(ours, other, 1);
    const double block_difference = MeanBlockDifference(ours, other, 8);
    const double ink_ratio = Ink(ours) / Ink(other);
    std::printf("mean absolute difference per channel: pixels %.2f, 8x8 blocks %.2f; "
                "ink ratio %.3f\n",
                pixel_difference, block_difference, ink_ratio);
    // The pixel limit of 6 lies below the 8 of a one-pixel shift, so such a shift fails here. A
    // blank page fails this and also the ink ratio, which would be 0.
    EXPECT_LT(pixel_difference, 6.0);
    EXPECT_LT(block_difference, 2.5);
    EXPECT_NEAR(ink_ratio, 1.0, 0.1);
  }
}

}  // namespace
