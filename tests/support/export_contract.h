// What every export promises whatever its input: an answer among its
// documented codes, nothing left beside its outputs, the engine lock free.
// Shared by the damaged-input test and the fuzz targets.
#pragma once

#include <string>
#include <vector>

namespace nvtest {

// Runs the reading exports, extract, rotate, split, merge and JPEG export
// on one file, writing outputs into out_folder (emptied afterwards), and
// describes every broken promise.
std::vector<std::string> PdfContractViolations(const std::string& pdf, const std::string& out_folder);

// Runs one image job over the file (the image as a whole file, then as a
// JPEG page, then the finish), and describes every broken promise.
std::vector<std::string> ImageContractViolations(const std::string& image,
                                                 const std::string& out_folder);

}  // namespace nvtest
