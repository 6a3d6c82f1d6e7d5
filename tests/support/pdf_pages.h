// Reads back what an export wrote, straight through PDFium: page texts,
// rotations and rendered pixels, so tests compare content rather than
// counts.
#pragma once

#include <string>
#include <vector>

namespace nvtest {

// The text of every page, in page order; empty when the file does not load.
std::vector<std::string> PageTexts(const std::string& pdf_path);

// The rotation PDFium reports for every page (0 to 3 quarter turns).
std::vector<int> PageRotations(const std::string& pdf_path);

// The page rendered 24-bit BGR, width_px wide, annotations included; empty
// when the file or page does not load.
std::string RenderedPixels(const std::string& pdf_path, int page_index, int width_px);

}  // namespace nvtest
