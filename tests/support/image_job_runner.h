// Runs a whole image job through the exports, as a caller would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nvtest {

struct ImageJobRun {
  int32_t result = 0;       // 0, or the first failure's code
  std::string failed_step;  // "begin", "add", "finish" or empty
  size_t failed_image = 0;  // index of the image whose add failed
};

// Begins, adds each image in order, finishes; aborts after any failure.
ImageJobRun RunImageJob(const std::string& output, const std::vector<std::string>& images,
                        bool as_jpeg = false);

}  // namespace nvtest
