// nolvane-make-pdf [--pages N] OUT.pdf: writes a sample document of N
// numbered A4 pages (default 5), for demonstrations and scripts.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "support/fixtures.h"
#include "support/pdf_builder.h"

int main(int argc, char** argv) {
  int pages = 5;
  const char* out = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--pages") == 0 && i + 1 < argc) {
      pages = std::atoi(argv[++i]);
    } else {
      out = argv[i];
    }
  }
  if (out == nullptr || pages < 1) {
    std::fprintf(stderr, "usage: nolvane-make-pdf [--pages N] OUT.pdf\n");
    return 2;
  }
  try {
    nvtest::WriteFile(out, nvtest::NumberedPdf(pages));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nolvane-make-pdf: %s\n", error.what());
    return 1;
  }
  std::printf("wrote %s (%d pages)\n", out, pages);
  return 0;
}
