/*
 * Builds PDFs in memory whose pages can be told apart by text and colour, and compares pages by
 * their pixels. Both builders begin with a page that holds only its numbered text, add what the
 * test needs and move it into a PdfBuilder, which yields the bytes. The comparison renders source
 * and copy at one shared width, so equal pages give equal pixel strings.
 */
#include "support/assembly_fixtures.h"

#include <gtest/gtest.h>

#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "support/pdf_pages.h"

namespace nvtest {
namespace {

constexpr int kRenderWidth = 240;

// A small image whose pixels depend on the page, so pages differ.
PlacedImage PageImage(int page_number, int size, Rect placement) {
  PlacedImage image{.width = size, .height = size, .placement = placement};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      image.rgb_pixels += static_cast<char>(x * 255 / size);
      image.rgb_pixels += static_cast<char>(y * 255 / size);
      // Red and green are gradients, and blue marks the page: page 1 gives 37, page 2 gives 74,
      // and page 7 gives 259, which wraps to 3.
      image.rgb_pixels += static_cast<char>(page_number * 37);
    }
  }
  return image;
}

SamplePage NumberedPage(int page_number) {
  SamplePage page;
  page.text.push_back({.x = 72, .y = 700, .font_size = 24, .text = NumberedPageText(page_number)});
  return page;
}

}  // namespace

std::string RichPdf(int pages) {
  PdfBuilder builder;
  for (int number = 1; number <= pages; ++number) {
    SamplePage page = NumberedPage(number);
    // Dividing by pages + 1 keeps the shade strictly between 0 and 1: three pages get 0.25, 0.5
    // and 0.75.
    const double shade = number / (pages + 1.0);
    page.rects.push_back({.rect = {300, 500, 200, 120}, .color = {shade, 0.2, 1 - shade}});
    page.images.push_back(PageImage(number, 16, {72, 300, 160, 160}));
    page.annotations.push_back({.rect = {350, 150, 120, 90}, .fill = {1 - shade, shade, 0.3}});
    builder.AddPage(std::move(page));
  }
  return builder.Bytes();
}

std::string PdfWithLargePageFive() {
  PdfBuilder builder;
  for (int number = 1; number <= 7; ++number) {
    SamplePage page = NumberedPage(number);
    if (number == 5) page.images.push_back(PageImage(number, 160, {72, 200, 300, 300}));
    builder.AddPage(std::move(page));
  }
  return builder.Bytes();
}

std::vector<std::string> NumberedTexts(std::initializer_list<int> page_numbers) {
  std::vector<std::string> texts;
  for (const int number : page_numbers) texts.push_back(NumberedPageText(number));
  return texts;
}

void ExpectSameRendering(const std::string& source, int source_index, const std::string& copy,
                         int copy_index) {
  const std::string expected = RenderedPixels(source, source_index, kRenderWidth);
  const std::string actual = RenderedPixels(copy, copy_index, kRenderWidth);
  // Two failed renderings could both be empty and compare equal, so an empty one stops the check
  // here.
  ASSERT_FALSE(expected.empty());
  // Comparing inside EXPECT_TRUE keeps the raw pixels out of the failure message.
  EXPECT_TRUE(actual == expected) << "page " << copy_index + 1 << " of " << copy
                                  << " renders unlike page " << source_index + 1
                                  << " of the source";
}

}  // namespace nvtest
