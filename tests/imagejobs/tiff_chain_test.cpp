// The library's own walk of a TIFF's directory chain, and the pages a TIFF
// whose chain loops gives: the same on every build, however many frames the
// imaging component counts for it (Wine's counts 65,535).
#include "imagejobs/tiff_chain.h"

#include <gtest/gtest.h>

#include "platform/handle_owners.h"
#include "samples/image_files.h"
#include "samples/temp_folder.h"
#include "support/image_job_runner.h"
#include "support/image_pdf_reader.h"

namespace {

using nvtest::TiffChain;

// One table of chain shapes serves two paths: the directory count taken straight from a file, and
// a whole image job whose PDF is read back. Both must give the row's number in either byte order,
// so the count and the pages made cannot drift apart.
struct ChainRow {
  const char* name;
  TiffChain shape;
  int pages;
};

// The expected number is that of distinct directories in the main chain: a link back ends the
// walk, and a looping SubIFD chain adds nothing to the two pages beside it.
const ChainRow kChains[] = {
    {"three directories that end", TiffChain::kEnds, 3},
    {"one directory linked to itself", TiffChain::kLoopsToItself, 1},
    {"the last of three linked to itself", TiffChain::kLoopsToItself, 3},
    {"the second linked to the first", TiffChain::kLoopsToFirst, 2},
    {"a SubIFD chain that loops, beside two pages", TiffChain::kSubDirectoryLoop, 2},
};

// No value means the bytes are not taken as a TIFF; 0 means a TIFF without a directory. The file
// is declared after the folder, so it is closed before the folder goes.
std::optional<uint32_t> ChainLength(const std::string& bytes, uint32_t most = 1000) {
  nvtest::TempFolder folder;
  nvtest::WriteBytes(folder.File("in.tif"), bytes);
  const nv::ScopedFile file(std::fopen(folder.File("in.tif").c_str(), "rb"));
  return nv::tiff::DirectoryChainLength(file.get(), most);
}

TEST(TiffChain, CountsEachDirectoryOnceInEitherByteOrder) {
  for (const ChainRow& row : kChains) {
    for (const bool big_endian : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (big_endian ? ", big-endian" : ", little-endian"));
      EXPECT_EQ(ChainLength(nvtest::ChainedTiffFile(row.shape, row.pages, big_endian)),
                static_cast<uint32_t>(row.pages));
    }
  }
}

TEST(TiffChain, StopsAtItsBoundAtAnUnreadableDirectoryAndOutsideTiffs) {
  const std::string five = nvtest::ChainedTiffFile(TiffChain::kEnds, 5);
  EXPECT_EQ(ChainLength(five, 3), 3u);
  // Cut inside the third directory: two are whole.
  const size_t third = 12 + 2 * (2 + 9 * 12 + 4);
  // A directory here takes 2 + 9 * 12 + 4 = 114 bytes and the first starts at 12, so the third
  // starts at 240 and the cut at 260 leaves 20 bytes of it.
  EXPECT_EQ(ChainLength(five.substr(0, third + 20)), 2u);
  // The explicit length keeps the zero bytes, at which a plain literal would end. A
  // first-directory offset of 0 means there is none.
  EXPECT_EQ(ChainLength(std::string("II*\0\0\0\0\0", 8)), 0u);
  EXPECT_EQ(ChainLength(nvtest::GifFile()), std::nullopt);
  EXPECT_EQ(ChainLength("II+\0"), std::nullopt);
}

TEST(TiffChain, ALoopingChainGivesEachDirectorysPageOnce) {
  for (const ChainRow& row : kChains) {
    for (const bool big_endian : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (big_endian ? ", big-endian" : ", little-endian"));
      nvtest::TempFolder folder;
      nvtest::WriteBytes(folder.File("in.tif"), nvtest::ChainedTiffFile(row.shape, row.pages, big_endian));
      const auto run = nvtest::RunImageJob(folder.File("out.pdf"), {folder.File("in.tif")});
      ASSERT_EQ(run.result, 0) << run.failed_step;
      const auto pages = nvtest::ReadImagePdf(folder.File("out.pdf"));
      ASSERT_EQ(pages.size(), static_cast<size_t>(row.pages));
      for (const auto& page : pages) {
        // The width is asserted first because reading column 1 below needs it.
        ASSERT_EQ(page.pixels.width, 2);
        EXPECT_EQ(page.pixels.at(1, 1).r, 0xFF);
        EXPECT_EQ(page.pixels.at(0, 0).r, 0x00);
      }
    }
  }
}

}  // namespace
