// A JPEG larger than several of the chunks a job copies at once, so its
// copy and its digest run over several chunks.
#pragma once

#include <cstdint>
#include <string>

namespace nvtest {

// Grainy colour: about 360 KB at 640 x 480 (six chunks of 64 KiB), far
// more than a pattern of that size gives.
std::string GrainyJpeg(int width, int height, uint32_t seed = 1);

}  // namespace nvtest
