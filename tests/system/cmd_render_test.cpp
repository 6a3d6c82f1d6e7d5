// nolvane render and render-command speak for the JPEG exports.
#include <gtest/gtest.h>

#include "support/cli_runner.h"
#include "samples/fixtures.h"
#include "support/jpeg_decode.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace {

using nvtest::RunCli;

TEST(RenderCli, RenderWritesTheJpegWithDefaultsAndOptions) {
  nvtest::TempFolder folder;
  const std::string pdf = folder.File("doc.pdf");
  nvtest::WriteFile(pdf, nvtest::NumberedPdf(2));
  const std::string jpg = folder.File("page.jpg");

  const auto defaults = RunCli({"render", pdf, "2", jpg});
  EXPECT_EQ(defaults.status, 0) << defaults.err;
  auto image = nvtest::DecodeJpeg(nvtest::ReadFile(jpg));
  ASSERT_TRUE(image.has_value());
  // No options were given, so 1400 is the default width; the height follows from the page's
  // proportions.
  EXPECT_EQ(image->width, 1400);
  EXPECT_EQ(image->height, 1981);

  // Writes over the JPEG of the first run, so a width of 100 also shows that the old file was
  // replaced.
  EXPECT_EQ(RunCli({"render", pdf, "1", jpg, "--width", "100", "--quality", "50"}).status, 0);
  image = nvtest::DecodeJpeg(nvtest::ReadFile(jpg));
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 100);
}

TEST(RenderCli, RenderCommandAndFailuresInWords) {
  nvtest::TempFolder folder;
  const std::string pdf = folder.File("doc.pdf");
  nvtest::WriteFile(pdf, nvtest::NumberedPdf(1));
  const std::string jpg = folder.File("page.jpg");
  // The whole request is one argument with its fields separated by "|"; the fourth is the width,
  // as the decoded image confirms.
  EXPECT_EQ(RunCli({"render-command", pdf + "|1|" + jpg + "|120|88"}).status, 0);
  EXPECT_EQ(nvtest::DecodeJpeg(nvtest::ReadFile(jpg))->width, 120);

  // Output and input are the same path, which must be refused before the PDF is lost.
  const auto same = RunCli({"--code", "render", pdf, "1", pdf});
  EXPECT_EQ(same.status, 1);
  EXPECT_NE(same.out.find("NV_ExtractJPG returned -1"), std::string::npos);
  EXPECT_NE(same.err.find("overwrite the PDF itself"), std::string::npos);

  // The document has a single page, so page 2 is well formed but out of range: status 1, not 2.
  const auto beyond = RunCli({"render-command", pdf + "|2|" + jpg + "|120|88"});
  EXPECT_EQ(beyond.status, 1);
  EXPECT_NE(beyond.err.find("larger than the page count"), std::string::npos);
}

TEST(RenderCli, WrongCommandLinesAreUsageErrors) {
  // In turn: no output name, a page that is not a number, an option without its value, an unknown
  // option and a missing request.
  EXPECT_EQ(RunCli({"render", "a.pdf", "1"}).status, 2);
  EXPECT_EQ(RunCli({"render", "a.pdf", "one", "b.jpg"}).status, 2);
  EXPECT_EQ(RunCli({"render", "a.pdf", "1", "b.jpg", "--width"}).status, 2);
  EXPECT_EQ(RunCli({"render", "a.pdf", "1", "b.jpg", "--size", "3"}).status, 2);
  EXPECT_EQ(RunCli({"render-command"}).status, 2);
}

}  // namespace
