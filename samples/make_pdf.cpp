// nolvane-make-pdf [--pages N] OUT.pdf: writes a sample document of N
// numbered A4 pages (default 5), for demonstrations and scripts.
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include "samples/fixtures.h"
#include "samples/pdf_builder.h"

namespace {

constexpr int kMostPages = 100000;

struct MakeRequest {
  int pages = 5;
  const char* out = nullptr;
};

std::optional<int> PageCount(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  if (value < 1 || value > kMostPages) return std::nullopt;
  return value;
}

// One output name and at most one page count; anything that looks like an
// option but is none is refused rather than taken as the file name.
std::optional<MakeRequest> ParseArguments(int argc, char** argv) {
  MakeRequest request;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--pages" && i + 1 < argc) {
      const auto pages = PageCount(argv[++i]);
      if (!pages) return std::nullopt;
      request.pages = *pages;
    } else if (arg.starts_with("-") || request.out != nullptr) {
      return std::nullopt;
    } else {
      request.out = argv[i];
    }
  }
  if (request.out == nullptr) return std::nullopt;
  return request;
}

bool AsksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const char* usage = "usage: nolvane-make-pdf [--pages N] OUT.pdf (N from 1 to 100000)\n";
  if (AsksForHelp(argc, argv)) {
    std::fputs(usage, stdout);
    return 0;
  }
  const auto request = ParseArguments(argc, argv);
  if (!request) {
    std::fputs(usage, stderr);
    return 2;
  }
  try {
    nvtest::WriteFile(request->out, nvtest::NumberedPdf(request->pages));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nolvane-make-pdf: %s\n", error.what());
    return 1;
  }
  std::printf("wrote %s (%d pages)\n", request->out, request->pages);
  return 0;
}
