// Inputs and checks the page-assembly tests share.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace nvtest {

// pages pages, each with the text "Page N", a filled rectangle, an RGB image
// and a Square annotation, in colours that differ from page to page, so a
// copy that lost a resource or took another page renders differently.
std::string RichPdf(int pages);

// A 7-page numbered document whose page 5 carries a large uncompressed
// image, so that page alone outgrows a small file size limit.
std::string PdfWithLargePageFive();

// The texts of NumberedPdf's pages with these numbers, in this order.
std::vector<std::string> NumberedTexts(std::initializer_list<int> page_numbers);

// Renders both pages with PDFium and expects the same pixels.
void ExpectSameRendering(const std::string& source, int source_index, const std::string& copy,
                         int copy_index);

}  // namespace nvtest
