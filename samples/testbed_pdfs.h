// The PDF part of the test bed's sample set, which both test-bed front ends
// and the core's tests use: Good.Pdf, Bad.Pdf, Textsearch.Pdf, Bookmarks.pdf
// and Mergepdf with Part1.pdf and Part2.pdf. The pictures (Bmp, Jpgs, Png,
// Tiff) are the front end's to add.
#pragma once

#include <string>

namespace nvtest {

inline constexpr int kGoodPdfPages = 6;

// The metadata of Good.Pdf, one value per info field, in field order.
struct SampleMetadata {
  const char* field;
  const char* value;
};
inline constexpr SampleMetadata kGoodPdfMetadata[] = {
    {"Title", "Nolvane sample document"},
    {"Author", "Nolvane test bed"},
    {"Subject", "Pages, text and metadata for every button"},
    {"Keywords", "nolvane, sample, pdf"},
    {"Creator", "vexbed --make-samples"},
    {"Producer", "Nolvane sample maker"},
    {"CreationDate", "D:20261110090000Z"},
    {"ModDate", "D:20261110093000Z"},
};

// Writes the PDFs into `folder` (UTF-8, which exists); throws
// std::runtime_error when a file cannot be written.
void WriteTestBedPdfs(const std::string& folder);

}  // namespace nvtest
