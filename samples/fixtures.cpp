#include "samples/fixtures.h"

#include <cstdlib>

#include "samples/pdf_builder.h"
#include "samples/shell_command.h"
#include "samples/temp_folder.h"

namespace nvtest {

std::string NumberedPageText(int page_number) { return "Page " + std::to_string(page_number); }

std::string NumberedPdf(int pages, double width, double height) {
  PdfBuilder builder;
  for (int i = 1; i <= pages; ++i) {
    SamplePage page;
    page.width = width;
    page.height = height;
    page.text.push_back({.x = 72, .y = height - 100, .font_size = 24, .text = NumberedPageText(i)});
    builder.AddPage(std::move(page));
  }
  return builder.Bytes();
}

std::string PasswordProtectedPdf(const std::string& folder) {
  const std::string plain = folder + "/plain-for-password.pdf";
  const std::string locked = folder + "/locked-for-password.pdf";
  WriteFile(plain, NumberedPdf(2));
  if (!CommandSucceeds("qpdf --encrypt secret owner 256 -- " + ShellQuote(plain) + " " +
                       ShellQuote(locked))) {
    return {};
  }
  std::remove(plain.c_str());
  return ReadFile(locked);
}

}  // namespace nvtest
