// Small documents many tests need, built on the PDF builder.
#pragma once

#include <string>

namespace nvtest {

// pages A4 pages, each saying "Page N" so a test can tell them apart.
std::string NumberedPdf(int pages, double width = 595, double height = 842);

// The same document protected by a user password (made with qpdf); empty
// when qpdf is not installed.
std::string PasswordProtectedPdf(const std::string& folder);

// The PDF library's text for page N of NumberedPdf.
std::string NumberedPageText(int page_number);

}  // namespace nvtest
