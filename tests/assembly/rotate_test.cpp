// NV_RotatePDFPage and NV_RotatePDFAllPages: the turn is added to the
// rotation PDFium reports, the source never changes.
#include <sstream>

#include <gtest/gtest.h>

#include "frame/test_hooks.h"
#include "nolvane.h"
#include "support/disk_faults.h"
#include "support/linux_only.h"
#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "support/pdf_pages.h"
#include "samples/shell_command.h"
#include "samples/temp_folder.h"
#include "support/watched_folder.h"

namespace {

using nvtest::PageRotations;
using nvtest::WatchedFolder;
using nvtest::WriteFile;

// A document whose pages carry these /Rotate values, written as given.
std::string RotatedPdf(std::initializer_list<std::optional<int>> rotations,
                       nvtest::RotateOn on = nvtest::RotateOn::kPage) {
  nvtest::PdfBuilder builder;
  for (const auto& rotation : rotations) builder.AddPage({.rotate = rotation, .rotate_on = on});
  return builder.Bytes();
}

// The rotation of every page in quarter turns as poppler's pdfinfo reads it
// ("Page    2 rot:   90" lines); empty when pdfinfo fails.
std::vector<int> PdfinfoRotations(const std::string& path) {
  const auto info = nvtest::CommandOutput("pdfinfo -f 1 -l 2147483647 " + nvtest::ShellQuote(path));
  std::vector<int> rotations;
  std::istringstream lines(info.value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const size_t rot = line.find(" rot:");
    if (!line.starts_with("Page ") || rot == std::string::npos) continue;
    rotations.push_back(std::stoi(line.substr(rot + 5)) / 90);
  }
  return rotations;
}

class RotatePages : public ::testing::Test {
 protected:
  int32_t RotateOne(const std::string& source, int32_t page, int32_t angle,
                    const std::string& out) {
    return folder_.Call(out, [&] {
      return NV_RotatePDFPage(folder_.File(source).c_str(), page, angle, folder_.File(out).c_str());
    });
  }
  int32_t RotateAll(const std::string& source, int32_t angle, const std::string& out) {
    return folder_.Call(out, [&] {
      return NV_RotatePDFAllPages(folder_.File(source).c_str(), angle, folder_.File(out).c_str());
    });
  }

  WatchedFolder folder_;
};

TEST_F(RotatePages, OnePageTurnsTheOthersKeepTheirRotation) {
  WriteFile(folder_.File("upright.pdf"), nvtest::NumberedPdf(3));
  ASSERT_EQ(RotateOne("upright.pdf", 2, 90, "out.pdf"), 0);
  EXPECT_EQ(PageRotations(folder_.File("out.pdf")), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(nvtest::PageTexts(folder_.File("out.pdf")),
            nvtest::PageTexts(folder_.File("upright.pdf")));
}

TEST_F(RotatePages, RotationArithmetic) {
  struct Case {
    const char* name;
    std::string source;
    int32_t angle;
    int rotation;  // of the turned page afterwards
  };
  const Case cases[] = {
      {"upright by 90", RotatedPdf({std::nullopt}), 90, 1},
      {"upright by -270 equals 90", RotatedPdf({std::nullopt}), -270, 1},
      {"upright by -90", RotatedPdf({std::nullopt}), -90, 3},
      {"upright by 270", RotatedPdf({std::nullopt}), 270, 3},
      {"rotation 3 by 90 gives 0", RotatedPdf({270}), 90, 0},
      {"rotation 3 by -90 gives 2", RotatedPdf({270}), -90, 2},
      {"rotation 1 by -180 gives 3", RotatedPdf({90}), -180, 3},
      {"inherited from the parent", RotatedPdf({90}, nvtest::RotateOn::kParent), 90, 2},
      {"written as -90", RotatedPdf({-90}), 90, 0},
      {"written as 450", RotatedPdf({450}), 180, 3},
  };
  int n = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string source = "source" + std::to_string(++n) + ".pdf";
    const std::string out = "out" + std::to_string(n) + ".pdf";
    WriteFile(folder_.File(source), row.source);
    const int before = PageRotations(folder_.File(source)).at(0);
    ASSERT_EQ(RotateOne(source, 1, row.angle, out), 0);
    EXPECT_EQ(PageRotations(folder_.File(out)), (std::vector<int>{row.rotation}));
    EXPECT_EQ(PageRotations(folder_.File(source)).at(0), before) << "the source changed";
  }
}

TEST_F(RotatePages, AllPagesTwiceBy180RestoresTheRotations) {
  WriteFile(folder_.File("mixed.pdf"), RotatedPdf({std::nullopt, 90, 180, 270}));
  ASSERT_EQ(RotateAll("mixed.pdf", 180, "once.pdf"), 0);
  EXPECT_EQ(PageRotations(folder_.File("once.pdf")), (std::vector<int>{2, 3, 0, 1}));
  ASSERT_EQ(RotateAll("once.pdf", 180, "twice.pdf"), 0);
  EXPECT_EQ(PageRotations(folder_.File("twice.pdf")), (std::vector<int>{0, 1, 2, 3}));
}

// /Kids may list one page object several times: every listing is a page
// to readers, all sharing one dictionary, which must end at its own
// rotation plus the turn however often it is listed.
TEST_F(RotatePages, APageListedSeveralTimesIsTurnedOnce) {
  struct Case {
    const char* name;
    std::vector<nvtest::SamplePage> pages;
    std::optional<int32_t> page;  // none: every page
    int32_t angle;
    std::vector<int> rotations;  // of every page as readers list them
  };
  const Case cases[] = {
      {"listed twice, every page", {{.rotate = 90, .listings = 2}}, std::nullopt, 90, {2, 2}},
      {"listed four times, every page", {{.listings = 4}}, std::nullopt, 90, {1, 1, 1, 1}},
      {"among single pages, every page",
       {{.rotate = 270}, {.rotate = 90, .listings = 2}, {}, {.listings = 3}},
       std::nullopt,
       180,
       {1, 3, 3, 2, 2, 2, 2}},
      {"square, listed twice, every page",
       {{.width = 500, .height = 500, .listings = 2}, {}},
       std::nullopt,
       90,
       {1, 1, 1}},
      {"oblong and square, each listed twice, a quarter turn back",
       {{.rotate = 90, .listings = 2}, {.width = 400, .height = 400, .rotate = 180, .listings = 2}},
       std::nullopt,
       -90,
       {0, 0, 1, 1}},
      {"landscape, listed three times, three quarter turns",
       {{.width = 792, .height = 612, .rotate = 270, .listings = 3}, {.rotate = 90}},
       std::nullopt,
       270,
       {2, 2, 2, 0}},
      {"its first listing turned alone", {{.listings = 2}, {}}, 1, 90, {1, 0, 0}},
      {"its last listing turned alone", {{.listings = 4}, {}}, 4, -90, {0, 0, 0, 3, 0}},
      {"its listing turned alone by a half turn", {{.rotate = 90, .listings = 3}}, 2, 180,
       {1, 3, 1}},
      {"square, its listing turned alone",
       {{.width = 500, .height = 500, .listings = 2}, {.width = 500, .height = 500}},
       2,
       90,
       {0, 1, 0}},
      {"square, its listing turned alone, a same-sized page already turned",
       {{.width = 500, .height = 500, .rotate = 90}, {.width = 500, .height = 500, .listings = 2}},
       2,
       90,
       {1, 1, 0}},
      {"the page after it turned alone", {{.listings = 2}, {}}, 3, 90, {0, 0, 1}},
  };
  int n = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    nvtest::PdfBuilder builder;
    for (const nvtest::SamplePage& page : row.pages) builder.AddPage(page);
    const std::string source = "listed" + std::to_string(++n) + ".pdf";
    const std::string out = "turned" + std::to_string(n) + ".pdf";
    WriteFile(folder_.File(source), builder.Bytes());
    const int32_t result = row.page ? RotateOne(source, *row.page, row.angle, out)
                                    : RotateAll(source, row.angle, out);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(PageRotations(folder_.File(out)), row.rotations) << "as PDFium reads it";
    EXPECT_EQ(nvtest::PageTexts(folder_.File(out)), nvtest::PageTexts(folder_.File(source)));
    NVTEST_LINUX_ONLY_CHECK("poppler's pdfinfo") {
      EXPECT_EQ(PdfinfoRotations(folder_.File(out)), row.rotations) << "as poppler reads it";
    }
  }
}

// A page tree whose root lists page object 3 twice and then page object 4;
// object 3 has only its contents and inherits its box, rotation and
// resources from the root, object 4 sets its own.
std::string SharedInheritingPagePdf(int width, int height) {
  const std::string box = "[0 0 " + std::to_string(width) + " " + std::to_string(height) + "]";
  const std::string shared = "BT /F1 12 Tf 10 10 Td (Shared) Tj ET";
  const std::string single = "BT /F1 12 Tf 10 10 Td (Single) Tj ET";
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 3 0 R 4 0 R] /Count 3 /MediaBox " + box +
          " /Rotate 90 /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Type /Page /Parent 2 0 R /Contents 6 0 R >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Rotate 0 /Contents 7 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      "<< /Length " + std::to_string(shared.size()) + " >>\nstream\n" + shared + "\nendstream",
      "<< /Length " + std::to_string(single.size()) + " >>\nstream\n" + single + "\nendstream",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t number = 1; number <= objects.size(); ++number) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(number) + " 0 obj\n" + objects[number - 1] + "\nendobj\n";
  }
  const size_t table = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const size_t offset : offsets) {
    const std::string digits = std::to_string(offset);
    pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\n";
  return pdf + "startxref\n" + std::to_string(table) + "\n%%EOF\n";
}

// The turned listing gets its own dictionary, with what it inherited; the
// other listing keeps the shared one and its rotation.
TEST_F(RotatePages, AListingThatInheritsItsAttributesIsTurnedAlone) {
  struct Case {
    const char* name;
    int width, height;
    int32_t page;
    int32_t angle;
    std::vector<int> rotations;
  };
  const Case cases[] = {
      {"oblong, first listing", 200, 400, 1, 90, {2, 1, 0}},
      {"oblong, second listing, a half turn", 200, 400, 2, 180, {1, 3, 0}},
      {"square, first listing", 300, 300, 1, -90, {0, 1, 0}},
      {"square, second listing", 300, 300, 2, 270, {1, 0, 0}},
  };
  int n = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string source = "inheriting" + std::to_string(++n) + ".pdf";
    const std::string out = "turned" + std::to_string(n) + ".pdf";
    WriteFile(folder_.File(source), SharedInheritingPagePdf(row.width, row.height));
    ASSERT_EQ(PageRotations(folder_.File(source)), (std::vector<int>{1, 1, 0}));
    ASSERT_EQ(RotateOne(source, row.page, row.angle, out), 0);
    EXPECT_EQ(PageRotations(folder_.File(out)), row.rotations) << "as PDFium reads it";
    EXPECT_EQ(nvtest::PageTexts(folder_.File(out)),
              (std::vector<std::string>{"Shared", "Shared", "Single"}));
    NVTEST_LINUX_ONLY_CHECK("poppler's pdfinfo") {
      EXPECT_EQ(PdfinfoRotations(folder_.File(out)), row.rotations) << "as poppler reads it";
    }
  }
}

// A document read from a file with object streams keeps its object numbers,
// without those of the streams: the copy's cross-reference table must still
// be one subsection from object 0, or poppler rebuilds it with errors.
TEST_F(RotatePages, AnOutputOfAFileWithObjectStreamsHasOneCrossReferenceSubsection) {
  NVTEST_LINUX_ONLY("qpdf and poppler's pdfinfo") {
    nvtest::PdfBuilder builder;
    for (int page = 0; page < 30; ++page) builder.AddPage({.text = {{.text = "Page"}}});
    WriteFile(folder_.File("plain.pdf"), builder.Bytes());
    ASSERT_TRUE(nvtest::CommandSucceeds("qpdf --object-streams=generate " +
                                        nvtest::ShellQuote(folder_.File("plain.pdf")) + " " +
                                        nvtest::ShellQuote(folder_.File("streams.pdf"))));
    ASSERT_EQ(RotateAll("streams.pdf", 90, "turned.pdf"), 0);
    const std::string turned = nvtest::ReadFile(folder_.File("turned.pdf"));
    const size_t table = turned.rfind("\nxref\r\n");
    ASSERT_NE(table, std::string::npos);
    const size_t count_at = table + 9;
    const size_t count_end = turned.find("\r\n", count_at);
    const size_t count = std::stoul(turned.substr(count_at, count_end - count_at));
    EXPECT_EQ(turned.compare(table + 7, 2, "0 "), 0);
    EXPECT_EQ(turned.compare(count_end + 2 + 20 * count, 7, "trailer"), 0) << "one subsection";
    const auto complaints = nvtest::CommandOutput(
        "pdfinfo " + nvtest::ShellQuote(folder_.File("turned.pdf")) + " 2>&1 >/dev/null");
    EXPECT_EQ(complaints, "");
    EXPECT_EQ(PdfinfoRotations(folder_.File("turned.pdf")), std::vector<int>(30, 1));
  }
}

TEST_F(RotatePages, FailureCodes) {
  WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
  WriteFile(folder_.File("empty.pdf"), nvtest::PdfWithNoPages());
  WriteFile(folder_.File("broken.pdf"), nvtest::PdfWithUnloadableFirstPage(2));
  struct Case {
    const char* name;
    std::string source;
    std::optional<int32_t> page;  // none: every page
    int32_t angle;
    std::string out;
    int32_t result;
  };
  const Case cases[] = {
      {"angle 0", "three.pdf", 1, 0, "out.pdf", -1},
      {"angle 45", "three.pdf", 1, 45, "out.pdf", -1},
      {"angle 360", "three.pdf", 1, 360, "out.pdf", -1},
      {"angle -360", "three.pdf", std::nullopt, -360, "out.pdf", -1},
      {"angle checked before the paths", "", 1, 45, "out.pdf", -1},
      {"page 0", "three.pdf", 0, 90, "out.pdf", -1},
      {"negative page", "three.pdf", -1, 90, "out.pdf", -1},
      {"page one past the last", "three.pdf", 4, 90, "out.pdf", -3},
      {"no pages", "empty.pdf", std::nullopt, 90, "out.pdf", -3},
      {"page cannot load", "broken.pdf", 1, 90, "out.pdf", -4},
      {"every page, one cannot load", "broken.pdf", std::nullopt, 90, "out.pdf", -4},
      {"missing source", "missing.pdf", 1, 90, "out.pdf", -2},
      {"output names the input", "three.pdf", 1, 90, "three.pdf", -6},
      {"missing parent folder", "three.pdf", 1, 90, "missing/out.pdf", -5},
      {"output ends in a separator", "three.pdf", 1, 90, "out/", -1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const int32_t result = row.page ? RotateOne(row.source, *row.page, row.angle, row.out)
                                    : RotateAll(row.source, row.angle, row.out);
    EXPECT_EQ(result, row.result);
  }
}

TEST_F(RotatePages, FullDiskDuringTheSaveGivesOutputFailure) {
  NVTEST_LINUX_ONLY("RLIMIT_FSIZE for a full disk") {
    WriteFile(folder_.File("large.pdf"), nvtest::NumberedPdf(1500));
    const nvtest::FileSizeLimit full_disk(100 * 1024);
    EXPECT_EQ(RotateOne("large.pdf", 1, 90, "out.pdf"), -5);
  }
}

TEST_F(RotatePages, TargetMadeMeanwhileSurvivesAndGivesExists) {
  WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [&] {
    WriteFile(folder_.File("out.pdf"), "made by someone else");
    folder_.NoteForeignEntry("out.pdf");
  });
  EXPECT_EQ(RotateAll("three.pdf", 90, "out.pdf"), -6);
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
}

}  // namespace
