// nolvane-damaged-pdfs OUT_FOLDER COUNT [SOURCE.pdf...]: writes COUNT damaged
// copies (cut short, bits flipped, spliced) of each source into OUT_FOLDER,
// as the damaged-input test makes them: of a numbered and a rich generated
// document, and of the files named. For bench/reader_checks.py.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "samples/fixtures.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"
#include "support/damage.h"

namespace {

// A page turned already, with text, a rectangle, an image, an annotation and
// an outline, beside a plain page.
std::string RichPdf() {
  nvtest::PdfBuilder builder;
  builder.AddPage({.rotate = 90,
                   .rects = {{{10, 10, 100, 50}, {0.2, 0.4, 0.9}}},
                   .images = {{4, 4, std::string(48, '\x40'), {200, 200, 60, 60}}},
                   .text = {{.text = "Damaged (text) here"}},
                   .annotations = {{{300, 300, 50, 50}, {1, 0, 0}}}});
  builder.AddPage({});
  builder.AddOutline({nvtest::PdfString::Literal("Start"), nvtest::OutlineTarget::Dest(0), true, {}});
  return builder.Bytes();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) {
    std::fprintf(stderr, "usage: nolvane-damaged-pdfs OUT_FOLDER COUNT [SOURCE.pdf...]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int count = std::atoi(argv[2]);
  std::vector<std::string> sources = {nvtest::NumberedPdf(3), RichPdf()};
  for (int i = 3; i < argc; ++i) sources.push_back(nvtest::ReadFile(argv[i]));
  for (size_t i = 0; i < sources.size(); ++i) {
    const std::string& other = sources[(i + 1) % sources.size()];
    int n = 0;
    for (const auto& copy :
         nvtest::DamagedCopies(sources[i], other, count, 7 + static_cast<uint32_t>(i))) {
      nvtest::WriteFile(folder + "/damaged-" + std::to_string(i) + "-" + std::to_string(++n) + ".pdf",
                        copy.bytes);
    }
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "nolvane-damaged-pdfs: %s\n", error.what());
  return 1;
}
