// Truncated, bit-flipped and spliced copies of the fixtures and of real
// documents: every export answers one of its codes for each, never crashing
// or hanging, and leaves nothing behind. NOLVANE_DAMAGED_PER_SOURCE sets how
// many copies each source gives (default 9).
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/damage.h"
#include "support/export_contract.h"
#include "support/linux_only.h"
#include "samples/fixtures.h"
#include "samples/bmp_files.h"
#include "samples/image_files.h"
#include "samples/pdf_builder.h"
#include "samples/shell_command.h"
#include "samples/temp_folder.h"

namespace {

// The name appears only in failure traces; the bytes are what gets damaged.
struct Source {
  std::string name;
  std::string bytes;
};

int CopiesPerSource() {
  const char* text = std::getenv("NOLVANE_DAMAGED_PER_SOURCE");
  // Unset gives 9. atoi turns text that is no number into 0, which the lower bound raises to 1, so
  // a run is never empty.
  return text != nullptr ? std::max(1, std::atoi(text)) : 9;
}

// Builds a PDF with many kinds of structure for damage to hit: a rotated page with text, a
// rectangle, an image and an annotation, an empty page, metadata and a nested outline.
std::string RichPdf() {
  nvtest::PdfBuilder builder;
  nvtest::SamplePage page;
  page.rotate = 90;
  page.text.push_back({.text = "Damaged (text) here"});
  page.rects.push_back({{10, 10, 100, 50}, {0.2, 0.4, 0.9}});
  // 4 x 4 pixels at 3 bytes each need exactly 48 bytes.
  page.images.push_back({4, 4, std::string(48, '\x40'), {200, 200, 60, 60}});
  page.annotations.push_back({{300, 300, 50, 50}, {1, 0, 0}});
  builder.AddPage(page);
  builder.AddPage({});
  builder.SetInfo({{"Title", nvtest::PdfString::FromUtf8("T\xC3\xADtulo")}});
  builder.AddOutline({nvtest::PdfString::Literal("Start"), nvtest::OutlineTarget::Dest(0), true,
                      {{nvtest::PdfString::Literal("Next"), nvtest::OutlineTarget::GoTo(1), true, {}}}});
  return builder.Bytes();
}

// The first few manuals of the Debian documentation packages the reading
// tests use, when they are installed.
std::vector<Source> RealDocuments() {
  std::vector<Source> found;
  // Error output is dropped and a failed command counts as no output, so a machine without these
  // packages gives an empty list and not a failure.
  std::istringstream paths(nvtest::CommandOutput(
      "dpkg -L texlive-fonts-recommended-doc auto-multiple-choice-doc-pdf 2>/dev/null | "
      "grep -i '\\.pdf$' | head -3").value_or(""));
  for (std::string path; std::getline(paths, path);) found.push_back({path, nvtest::ReadFile(path)});
  return found;
}

std::vector<Source> PdfSources() {
  std::vector<Source> sources = {{"numbered", nvtest::NumberedPdf(3)}, {"rich", RichPdf()}};
  NVTEST_LINUX_ONLY_CHECK("dpkg's documentation files") {
    for (Source& real : RealDocuments()) sources.push_back(std::move(real));
  }
  return sources;
}

// Covers several image formats and variants, since each takes its own way through a decoder;
// scratch is a file path that only the first TIFF needs.
std::vector<Source> ImageSources(const std::string& scratch) {
  const nvtest::Picture photo = nvtest::PatternPicture(40, 30, false);
  const nvtest::Picture clear = nvtest::PatternPicture(20, 16, true);
  return {
      {"jpeg", nvtest::JpegFile(photo)},
      {"progressive jpeg", nvtest::JpegFile(photo, nvtest::JpegKind::kProgressive)},
      {"png", nvtest::PngFile(clear, {.colour = nvtest::PngOptions::Colour::kRgba})},
      {"bmp", nvtest::BmpFile(photo, 24)},
      {"tiff", nvtest::TiffFile({photo, clear}, true, scratch)},
      {"ycbcr tiff", nvtest::YCbCrTiffFile({nvtest::UniformYCbCrPage(6, 4, 2, 76, 85, 255)})},
  };
}

// violations counts broken rules, not inputs, so one damaged copy can add several.
struct DamagedRun {
  int inputs = 0;
  int violations = 0;
};

// Damages each source in turn, writes every copy to disk and passes its path and an output folder
// to check, which answers the broken rules as texts. Each text becomes a test failure, and the
// totals go back for the summary.
template <class Check>
DamagedRun RunDamaged(const std::vector<Source>& sources, const Check& check) {
  nvtest::TempFolder folder;
  const std::string out = folder.File("out");
  // Output has its own subfolder, apart from the damaged input written beside it.
  std::filesystem::create_directory(out);
  DamagedRun run;
  for (size_t i = 0; i < sources.size(); ++i) {
    // The next source serves as the other half for splicing, and the last one wraps round to the
    // first; this requires neither list to be longer than one.
    const Source& other = sources[(i + 1) % sources.size()];
    // The seed depends only on the source's position, so a failing copy can be made again as long
    // as the order and the number of copies stay the same.
    for (const auto& copy : nvtest::DamagedCopies(sources[i].bytes, other.bytes,
                                                  CopiesPerSource(), 7 + static_cast<uint32_t>(i))) {
      // Names source and damage in each failure, since the input file has the same name for every
      // copy and is overwritten by the next.
      SCOPED_TRACE(sources[i].name + ", " + copy.how);
      const std::string input = folder.File("input");
      nvtest::WriteFile(input, copy.bytes);
      for (const std::string& violation : check(input, out)) {
        // Not fatal, so the remaining rules and copies are still tried.
        ADD_FAILURE() << violation;
        ++run.violations;
      }
      ++run.inputs;
    }
  }
  return run;
}

// The summary line says what happened, also when rules were broken.
void PrintSummary(const DamagedRun& run, const char* kind, const char* callers) {
  if (run.violations == 0) {
    std::printf("damaged inputs: %d %s, every %s answered a code\n", run.inputs, kind, callers);
  } else {
    std::printf("damaged inputs: %d %s, %d broken rules (see the failures above)\n", run.inputs,
                kind, run.violations);
  }
}

TEST(DamagedInputs, EveryExportAnswersACodeForDamagedPdfs) {
  PrintSummary(RunDamaged(PdfSources(), nvtest::PdfContractViolations), "PDFs", "export");
}

TEST(DamagedInputs, ImageJobsAnswerACodeForDamagedImages) {
  nvtest::TempFolder scratch;
  // Six sources at the default 9 copies make 54 damaged images. The scratch folder is separate
  // from the one RunDamaged makes for itself.
  PrintSummary(RunDamaged(ImageSources(scratch.File("scratch.tif")), nvtest::ImageContractViolations),
               "images", "job");
}

}  // namespace
