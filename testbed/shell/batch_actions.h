// The four buttons of the Batch Image -> PDF tab, which combine every image
// of one kind in a sample folder into one PDF through an image job, and the
// merge button of the Data Extraction tab, which merges every PDF of the
// Mergepdf folder. Each lists its folder, sorts the names, calls the library
// in that order and returns the messages.
#pragma once

#include <QString>

#include "common/window_flow.h"
#include "shell/sample_files.h"

namespace vexbed {

// The library's limit for a merge list, with its NUL.
inline constexpr int kMergeListBytes = 32768;

struct ImageBatch {
  QString folder;
  QString pattern;  // "*.bmp", "*.jpg", "*.png", "*.tiff"
  QString output;
};

ImageBatch BmpBatch(const SamplePaths& p);   // ?BUTTON1:7
ImageBatch JpgBatch(const SamplePaths& p);   // ?BUTTON1:6
ImageBatch PngBatch(const SamplePaths& p);   // ?BUTTON1:8
ImageBatch TiffBatch(const SamplePaths& p);  // ?BUTTON1:9

Messages CombineImages(const ImageBatch& batch);
Messages MergeFolder(const SamplePaths& p);  // ?BUTTON1:16

}  // namespace vexbed
