// The resolution a job's pages are rendered at: the printer's own, as
// chosen in the dialog or as the queue's default, but at most 300 dpi.
// Finer bands only make the job larger and slower through the spooler, with
// nothing more to see on paper for the pages of a PDF.
#pragma once

#include <optional>
#include <string_view>

#include "spool_file.h"

namespace nvprint {

inline constexpr int kFinestResolution = 300;

// Dots per inch of a resolution text as CUPS and PPD options spell it
// ("600dpi", "600x300dpi", "118dpcm"); of two directions the coarser one.
std::optional<int> DotsPerInch(std::string_view text);

int PrintResolution(const SpoolSettings& settings);

}  // namespace nvprint
