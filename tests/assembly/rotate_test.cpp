// NV_RotatePDFPage and NV_RotatePDFAllPages: the turn is added to the
// rotation PDFium reports, the source never changes.
#include <cstdio>
#include <map>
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
  // An empty optional is a page given no rotation, which the tests expect to read as 0; `on` puts
  // the value on the page or on its parent.
  nvtest::PdfBuilder builder;
  for (const auto& rotation : rotations) builder.AddPage({.rotate = rotation, .rotate_on = on});
  return builder.Bytes();
}

// The rotation of every page in quarter turns as poppler's pdfinfo reads it
// ("Page    2 rot:   90" lines); empty when pdfinfo fails.
std::vector<int> PdfinfoRotations(const std::string& path) {
  // pdfinfo describes pages singly only when given a range, and the largest 32-bit number as its
  // end takes in the last page of a document of any length here.
  const auto info = nvtest::CommandOutput("pdfinfo -f 1 -l 2147483647 " + nvtest::ShellQuote(path));
  std::vector<int> rotations;
  std::istringstream lines(info.value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const size_t rot = line.find(" rot:");
    // Page sizes are printed on lines that also begin with "Page ", so both marks are required.
    if (!line.starts_with("Page ") || rot == std::string::npos) continue;
    // stoi skips the blanks before the number: "   90" gives 90, and 90 / 90 is one quarter turn.
    rotations.push_back(std::stoi(line.substr(rot + 5)) / 90);
  }
  return rotations;
}

// Both helpers take names inside folder_ and run the library call through folder_.Call, together
// with the name of the output. A test that makes a file in another way while the folder is watched
// reports it with NoteForeignEntry.
class RotatePages : public ::testing::Test {
 protected:
  // Pages count from 1, and the result is 0 or one of the negative codes that FailureCodes lists.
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

// The neighbours at 0 show that the turn stays on page 2, and the equal texts show that contents
// and page order are kept.
TEST_F(RotatePages, OnePageTurnsTheOthersKeepTheirRotation) {
  WriteFile(folder_.File("upright.pdf"), nvtest::NumberedPdf(3));
  ASSERT_EQ(RotateOne("upright.pdf", 2, 90, "out.pdf"), 0);
  EXPECT_EQ(PageRotations(folder_.File("out.pdf")), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(nvtest::PageTexts(folder_.File("out.pdf")),
            nvtest::PageTexts(folder_.File("upright.pdf")));
}

// The expected value is the old rotation plus angle / 90, brought back into 0 to 3: rotation 1
// turned by -180 is 1 - 2 = -1, which becomes 3.
TEST_F(RotatePages, RotationArithmetic) {
  struct Case {
    const char* name;
    std::string source;
    int32_t angle;
    int rotation;  // of the turned page afterwards
  };
  // Values outside 0 to 270 are normalized before the turn is added: -90 counts as 3, and 3 + 1
  // wraps to 0, while 450 counts as 1, and 1 + 2 is 3. An inherited 90 counts like the page's own,
  // so 90 more gives 2.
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
  // Each row has its own file names, since an output that exists already is refused with -6.
  int n = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string source = "source" + std::to_string(++n) + ".pdf";
    const std::string out = "out" + std::to_string(n) + ".pdf";
    WriteFile(folder_.File(source), row.source);
    // Read before the call, so that the same file can be compared after it.
    const int before = PageRotations(folder_.File(source)).at(0);
    ASSERT_EQ(RotateOne(source, 1, row.angle, out), 0);
    EXPECT_EQ(PageRotations(folder_.File(out)), (std::vector<int>{row.rotation}));
    EXPECT_EQ(PageRotations(folder_.File(source)).at(0), before) << "the source changed";
  }
}

// Two half turns make a full one: 0, 1, 2, 3 become 2, 3, 0, 1 and then return. The second call
// works on the first one's output, so a copy must itself be a usable source.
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
    // Each entry is one page object and its listings say how often /Kids names it, so `rotations`
    // can be longer: objects listed 1, 2, 1 and 3 times are seven pages.
    std::vector<nvtest::SamplePage> pages;
    std::optional<int32_t> page;  // none: every page
    int32_t angle;
    std::vector<int> rotations;  // of every page as readers list them
  };
  // When every page is turned, a shared dictionary gets the turn once: 90 listed twice and turned
  // by 90 reads 2, 2 and not 3, 3. When one listing is turned, the others keep their value: the
  // last of four turned by -90 reads 0, 0, 0, 3. A quarter turn leaves the size of a square page
  // as it was, so in those rows the rotation alone shows the difference.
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
    // A row with a page number turns that one listing; without one it turns the whole document.
    const int32_t result = row.page ? RotateOne(source, *row.page, row.angle, out)
                                    : RotateAll(source, row.angle, out);
    // Without a successful call there is no output to read, so the test stops here.
    ASSERT_EQ(result, 0);
    EXPECT_EQ(PageRotations(folder_.File(out)), row.rotations) << "as PDFium reads it";
    EXPECT_EQ(nvtest::PageTexts(folder_.File(out)), nvtest::PageTexts(folder_.File(source)));
    // A second reader shows that the result does not depend on how PDFium alone resolves a page
    // listed more than once.
    NVTEST_LINUX_ONLY_CHECK("poppler's pdfinfo") {
      EXPECT_EQ(PdfinfoRotations(folder_.File(out)), row.rotations) << "as poppler reads it";
    }
  }
}

// Objects numbered from 1 in this order, each under generation 0 unless
// `generations` names another, with an exact xref table.
std::string SerializedPdf(const std::vector<std::string>& objects,
                          const std::map<size_t, int>& generations = {}) {
  std::string pdf = "%PDF-1.4\n";
  // The table opens with the free entry for object 0, so it counts one more than the objects
  // given: seven objects make "0 8".
  std::string table = "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  // An entry is exactly 20 bytes, 10 digits of offset and 5 of generation with their marks and
  // line end, and snprintf adds a null.
  char entry[21];
  for (size_t number = 1; number <= objects.size(); ++number) {
    const auto generation = generations.find(number);
    const int value = generation == generations.end() ? 0 : generation->second;
    // The size so far is where this object will begin, so the entry has to be written before the
    // object is appended.
    std::snprintf(entry, sizeof entry, "%010zu %05d n \n", pdf.size(), value);
    table += entry;
    pdf += std::to_string(number) + " " + std::to_string(value) + " obj\n" + objects[number - 1] +
           "\nendobj\n";
  }
  // Taken before the table is appended, because startxref must give the table's first byte.
  const size_t table_at = pdf.size();
  // The trailer names object 1 as the root, so the first entry of `objects` must be the catalog.
  pdf += table + "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\n";
  return pdf + "startxref\n" + std::to_string(table_at) + "\n%%EOF\n";
}

// The text goes in unescaped and must not hold a backslash or a lone parenthesis. /Length counts
// the content without the line feeds around it: "Single" makes 36 bytes.
std::string ContentStream(const std::string& text) {
  const std::string content = "BT /F1 12 Tf 10 10 Td (" + text + ") Tj ET";
  return "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
         "\nendstream";
}

// A page tree whose root lists page object 3 twice and then page object 4;
// object 3 has only its contents and inherits its box, rotation and
// resources from the root, object 4 sets its own.
std::string SharedInheritingPagePdf(int width, int height) {
  const std::string box = "[0 0 " + std::to_string(width) + " " + std::to_string(height) + "]";
  // The place in this list is the object number the references use: 1 the catalog, 2 the root of
  // the pages, 3 and 4 the pages, 5 the font, 6 and 7 their contents. Inserting an object means
  // renumbering those behind it.
  return SerializedPdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 3 0 R 4 0 R] /Count 3 /MediaBox " + box +
          " /Rotate 90 /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Type /Page /Parent 2 0 R /Contents 6 0 R >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Rotate 0 /Contents 7 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      ContentStream("Shared"),
      ContentStream("Single"),
  });
}

// Two pages, the second's dictionary and every reference to it under
// generation 1.
std::string PdfWithAnObjectOfGenerationOne() {
  // The map puts generation 1 into both the header and the table entry of object 4, to match the
  // "4 1 R" in /Kids.
  return SerializedPdf(
      {
          "<< /Type /Catalog /Pages 2 0 R >>",
          "<< /Type /Pages /Kids [3 0 R 4 1 R] /Count 2 /MediaBox [0 0 200 400] "
          "/Resources << /Font << /F1 5 0 R >> >> >>",
          "<< /Type /Page /Parent 2 0 R /Contents 6 0 R >>",
          "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>",
          "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
          ContentStream("First"),
          ContentStream("Second"),
      },
      {{4, 1}});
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
  // All rows start from 1, 1, 0, as the two listings inherit 90. The first turned by 90 gives 2,
  // 1, 0, the second turned by 270 gives 1 + 3 = 4, which wraps to 0. The third page sets its own
  // rotation and must stay at 0 throughout.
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
    // Checks the starting point, since the expected values hold only if both listings really
    // inherit the root's rotation.
    ASSERT_EQ(PageRotations(folder_.File(source)), (std::vector<int>{1, 1, 0}));
    ASSERT_EQ(RotateOne(source, row.page, row.angle, out), 0);
    EXPECT_EQ(PageRotations(folder_.File(out)), row.rotations) << "as PDFium reads it";
    // The turned listing's new dictionary must still lead to the same contents, so "Shared" is
    // expected twice.
    EXPECT_EQ(nvtest::PageTexts(folder_.File(out)),
              (std::vector<std::string>{"Shared", "Shared", "Single"}));
    NVTEST_LINUX_ONLY_CHECK("poppler's pdfinfo") {
      EXPECT_EQ(PdfinfoRotations(folder_.File(out)), row.rotations) << "as poppler reads it";
    }
  }
}

// The source with its last startxref pointing nowhere, so that PDFium
// rebuilds its cross-reference table.
std::string WithLostTable(std::string pdf) {
  // The last startxref is the one readers follow. The text must contain one; the old table's bytes
  // stay in the file, but the new offset no longer leads to them.
  const size_t keyword = pdf.rfind("startxref");
  return pdf.substr(0, keyword) + "startxref\n9\n%%EOF\n";
}

// What qpdf --check says of a file: nothing when it found any fault, even a
// warning.
std::optional<std::string> QpdfCheckWithoutFaults(const std::string& path) {
  // qpdf writes its warnings to the error stream, so that is joined to the text searched below.
  const auto report = nvtest::CommandOutput("qpdf --check " + nvtest::ShellQuote(path) + " 2>&1");
  if (!report || report->find("WARNING") != std::string::npos) return std::nullopt;
  return report;
}

// `source` holds the bytes of the file and not its name, so that Check can look for them at the
// start of the copy.
struct CopyCase {
  const char* name;
  std::string source;
  std::optional<int32_t> page;  // none: every page
  int32_t angle;
  std::vector<int> rotations;
};

// Adds a check that tells an appended update from a full save by the bytes of the copy, and a way
// to have qpdf make the sources.
class RotatedCopies : public RotatePages {
 protected:
  // Rotates each row's source and checks the copy as every reader sees it;
  // update: whether the copy must begin with the source's bytes.
  void Check(const std::vector<CopyCase>& cases, bool update) {
    for (const CopyCase& row : cases) {
      SCOPED_TRACE(row.name);
      const std::string source = "copy-source" + std::to_string(++n_) + ".pdf";
      const std::string out = "copy" + std::to_string(n_) + ".pdf";
      WriteFile(folder_.File(source), row.source);
      const int32_t result = row.page ? RotateOne(source, *row.page, row.angle, out)
                                      : RotateAll(source, row.angle, out);
      ASSERT_EQ(result, 0);
      const std::string copy = nvtest::ReadFile(folder_.File(out));
      // True for a copy that begins with the whole source and goes on after it. A mere duplicate
      // has the same size and so does not pass for an update.
      EXPECT_EQ(copy.starts_with(row.source) && copy.size() > row.source.size(), update);
      EXPECT_EQ(PageRotations(folder_.File(out)), row.rotations) << "as PDFium reads it";
      EXPECT_EQ(nvtest::PageTexts(folder_.File(out)), nvtest::PageTexts(folder_.File(source)));
      NVTEST_LINUX_ONLY_CHECK("qpdf and poppler's pdfinfo") {
        EXPECT_EQ(PdfinfoRotations(folder_.File(out)), row.rotations) << "as poppler reads it";
        EXPECT_TRUE(QpdfCheckWithoutFaults(folder_.File(out))) << "qpdf --check";
      }
    }
  }

  // The source made by a qpdf command from `input`, as "qpdf ARGUMENTS in out".
  std::string ByQpdf(const std::string& input, const std::string& arguments) {
    // The made file stays in the folder under its number, so a test can also use it by name.
    const std::string in = folder_.File("qpdf-in" + std::to_string(++n_) + ".pdf");
    const std::string made = folder_.File("qpdf-out" + std::to_string(n_) + ".pdf");
    WriteFile(in, input);
    // ASSERT_TRUE can be used only in functions returning void, so a failure is noted here and the
    // function goes on.
    EXPECT_TRUE(nvtest::CommandSucceeds("qpdf " + arguments + " " + nvtest::ShellQuote(in) + " " +
                                        nvtest::ShellQuote(made)));
    return nvtest::ReadFile(made);
  }

  // Shared by Check and ByQpdf and never reset within a test, so several calls in one test do not
  // reuse a name.
  int n_ = 0;
};

std::string WithoutFinalLineEnd(std::string pdf) {
  while (pdf.ends_with('\n') || pdf.ends_with('\r')) pdf.pop_back();
  // The source now ends without a line break, so an update has to supply one before its first
  // object.
  return pdf;
}

// The copy is the source's bytes and an update section after them.
TEST_F(RotatedCopies, AnUpdateIsAppendedToTheSource) {
  // Turning by -90 takes 0, 1, 2, 3 to 3, 0, 1, 2. In the last row the second listing goes from
  // its inherited 1 to 2 while the first, sharing its dictionary, stays at 1.
  Check(
      {
          {"one page", nvtest::NumberedPdf(3), 2, 90, {0, 1, 0}},
          {"every page", RotatedPdf({std::nullopt, 90, 180, 270}), std::nullopt, -90, {3, 0, 1, 2}},
          {"a source without a final line end", WithoutFinalLineEnd(nvtest::NumberedPdf(2)), 1,
           180, {2, 0}},
          {"a shared dictionary turned through one listing", SharedInheritingPagePdf(200, 400), 2,
           90, {1, 2, 0}},
      },
      true);
}

// Cross-reference streams and object streams, linearized files, and earlier
// updates.
TEST_F(RotatedCopies, AnUpdateFollowsEveryFormOfTheSourcesTable) {
  NVTEST_LINUX_ONLY("qpdf to make the sources") {
    const std::string numbered = nvtest::NumberedPdf(4);
    // The first ByQpdf call of the test, so its result lies in qpdf-out1.pdf, which is turned
    // again below; a call put before it would change that number.
    const std::string streams = ByQpdf(numbered, "--object-streams=generate");
    Check(
        {
            {"object streams, one page", streams, 3, 90, {0, 0, 1, 0}},
            {"object streams, every page", streams, std::nullopt, 270, {3, 3, 3, 3}},
            {"linearized", ByQpdf(numbered, "--linearize"), 1, 90, {1, 0, 0, 0}},
            {"linearized with object streams",
             ByQpdf(numbered, "--linearize --object-streams=generate"), std::nullopt, 180,
             {2, 2, 2, 2}},
        },
        true);
    // A copy turned again: an update after an update.
    const std::string once = folder_.File("once.pdf");
    ASSERT_EQ(NV_RotatePDFAllPages(folder_.File("qpdf-out1.pdf").c_str(), 90, once.c_str()), 0);
    // The call above did not go through folder_.Call, so the folder is told of its output before
    // Check goes on.
    folder_.NoteForeignEntry("once.pdf");
    // All four pages stand at 1 after the first turn, so turning page 4 again gives 2 there and
    // leaves the rest.
    Check({{"an update of an update", nvtest::ReadFile(once), 4, 90, {1, 1, 1, 2}}}, true);
  }
}

// Where no update can be sound, the copy is a full save.
TEST_F(RotatedCopies, AFullSaveWhereNoUpdateCanBeSound) {
  // Here the copy must not begin with the source's bytes. The first source has no table at its
  // stated offset, the second has 8 bytes ahead of its header, which shift every object against
  // its table entry, and the third has a page object of generation 1.
  Check(
      {
          {"a table PDFium rebuilds", WithLostTable(nvtest::NumberedPdf(3)), 2, 90, {0, 1, 0}},
          {"bytes before the header", "garbage\n" + nvtest::NumberedPdf(2), 1, 90, {1, 0}},
          {"an object of another generation", PdfWithAnObjectOfGenerationOne(), std::nullopt, 90,
           {1, 1}},
      },
      false);
  NVTEST_LINUX_ONLY_CHECK("qpdf to encrypt") {
    // The closing -- ends qpdf's encryption options, so that the file names ByQpdf adds are read
    // as plain arguments.
    Check({{"encrypted", ByQpdf(nvtest::NumberedPdf(2), "--encrypt '' owner 256 --"), 2, 90,
            {0, 1}}},
          false);
  }
}

// A document read from a file with object streams keeps its object numbers,
// without those of the streams: the table of a full save must still be one
// subsection from object 0, or poppler rebuilds it with errors. The source's
// table is lost, so the copy is a full save.
TEST_F(RotatePages, AFullSaveOfAFileWithObjectStreamsHasOneCrossReferenceSubsection) {
  NVTEST_LINUX_ONLY("qpdf and poppler's pdfinfo") {
    nvtest::PdfBuilder builder;
    for (int page = 0; page < 30; ++page) builder.AddPage({.text = {{.text = "Page"}}});
    WriteFile(folder_.File("plain.pdf"), builder.Bytes());
    ASSERT_TRUE(nvtest::CommandSucceeds("qpdf --object-streams=generate " +
                                        nvtest::ShellQuote(folder_.File("plain.pdf")) + " " +
                                        nvtest::ShellQuote(folder_.File("streams.pdf"))));
    // The object streams stay in the file; only the way to their table is cut, which forces the
    // rebuild.
    WriteFile(folder_.File("lost.pdf"), WithLostTable(nvtest::ReadFile(folder_.File("streams.pdf"))));
    ASSERT_EQ(RotateAll("lost.pdf", 90, "turned.pdf"), 0);
    const std::string turned = nvtest::ReadFile(folder_.File("turned.pdf"));
    // An update would begin with the source's bytes, and the table examined below would then not
    // be that of a full save.
    ASSERT_FALSE(turned.starts_with(nvtest::ReadFile(folder_.File("lost.pdf")))) << "an update";
    // The leading line feed keeps the search from stopping inside "startxref".
    const size_t table = turned.rfind("\nxref\r\n");
    ASSERT_NE(table, std::string::npos);
    // The mark found is 7 bytes long, so the subsection's first number stands at table + 7 and,
    // after "0 ", its count at table + 9.
    const size_t count_at = table + 9;
    const size_t count_end = turned.find("\r\n", count_at);
    const size_t count = std::stoul(turned.substr(count_at, count_end - count_at));
    EXPECT_EQ(turned.compare(table + 7, 2, "0 "), 0);
    // Entries are 20 bytes each, so a count of 40 puts the trailer 800 bytes after the count's
    // line end; the head of a second subsection would stand there instead.
    EXPECT_EQ(turned.compare(count_end + 2 + 20 * count, 7, "trailer"), 0) << "one subsection";
    // The order of the redirections matters: errors go to the old output first and only then is
    // the normal output dropped, so complaints alone are left.
    const auto complaints = nvtest::CommandOutput(
        "pdfinfo " + nvtest::ShellQuote(folder_.File("turned.pdf")) + " 2>&1 >/dev/null");
    EXPECT_EQ(complaints, "");
    // Thirty upright pages, each turned once by 90.
    EXPECT_EQ(PdfinfoRotations(folder_.File("turned.pdf")), std::vector<int>(30, 1));
  }
}

TEST_F(RotatePages, FailureCodes) {
  WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
  WriteFile(folder_.File("empty.pdf"), nvtest::PdfWithNoPages());
  // The first page cannot load, so turning every page has to fail as a whole and not pass over it.
  WriteFile(folder_.File("broken.pdf"), nvtest::PdfWithUnloadableFirstPage(2));
  struct Case {
    const char* name;
    std::string source;
    std::optional<int32_t> page;  // none: every page
    int32_t angle;
    std::string out;
    int32_t result;
  };
  // An angle of 0, 45, 360 or -360 is refused with -1, as a turn must be a quarter, a half or
  // three quarters either way. Page numbers below 1 are bad arguments too, but page 4 of three
  // gives -3, since that needs the document's page count.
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
    // A mismatch is noted without ending the test, so the remaining rows still run.
    EXPECT_EQ(result, row.result);
  }
}

TEST_F(RotatePages, FullDiskDuringTheSaveGivesOutputFailure) {
  NVTEST_LINUX_ONLY("RLIMIT_FSIZE for a full disk") {
    WriteFile(folder_.File("large.pdf"), nvtest::NumberedPdf(1500));
    // Set after the source is written, because the limit holds for whatever the process writes.
    // The copy of 1500 pages must need more than these 102400 bytes, or the save would succeed.
    const nvtest::FileSizeLimit full_disk(100 * 1024);
    EXPECT_EQ(RotateOne("large.pdf", 1, 90, "out.pdf"), -5);
  }
}

TEST_F(RotatePages, TargetMadeMeanwhileSurvivesAndGivesExists) {
  WriteFile(folder_.File("three.pdf"), nvtest::NumberedPdf(3));
  // The target is absent when the call starts and appears just before the commit, so a check at
  // the start alone could not give -6.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, [&] {
    WriteFile(folder_.File("out.pdf"), "made by someone else");
    folder_.NoteForeignEntry("out.pdf");
  });
  // Not an ASSERT, which would leave the test before the hook is cleared.
  EXPECT_EQ(RotateAll("three.pdf", 90, "out.pdf"), -6);
  // The callback refers to this test's folder_, so it must not stay set once the test is over.
  nv::hooks::Set(nv::hooks::Point::kBeforeCommit, {});
}

}  // namespace
