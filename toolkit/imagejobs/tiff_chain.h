// The main chain of a TIFF file's image file directories as the library
// walks it itself: from the header's first offset along each directory's
// link, ending at a link of 0, at an offset met before (a loop), or at a
// directory that cannot be read. It bounds the frames an imaging component
// reports, which may count a looping chain without end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

namespace nv::tiff {

// The number of distinct directories in the chain, counting no further than
// `most`; empty when the file does not begin as a classic TIFF (either byte
// order). Reads from the stream's start and leaves its position anywhere.
std::optional<uint32_t> DirectoryChainLength(FILE* file, uint32_t most);

}  // namespace nv::tiff
