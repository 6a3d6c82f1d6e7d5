// The four buttons of the Batch Image -> PDF tab, which combine every image
// of one kind in a sample folder into one PDF through an image job, and the
// merge button of the Data Extraction tab, which merges every PDF of the
// Mergepdf folder. Each lists its folder, sorts the names, calls the library
// in that order and returns the messages.
#pragma once

#include "core/message.h"
#include "core/sample_paths.h"

namespace vexbed::core {

// The library's limit for a merge list, with its NUL.
inline constexpr std::size_t kMergeListBytes = 32768;

Messages CombineBmp(const SamplePaths& p);   // ?BUTTON1:7, "*.bmp" of Bmp
Messages CombineJpg(const SamplePaths& p);   // ?BUTTON1:6, "*.jpg" of Jpgs
Messages CombinePng(const SamplePaths& p);   // ?BUTTON1:8, "*.png" of Png
Messages CombineTiff(const SamplePaths& p);  // ?BUTTON1:9, "*.tiff" of Tiff
Messages MergeFolder(const SamplePaths& p);  // ?BUTTON1:16

}  // namespace vexbed::core
