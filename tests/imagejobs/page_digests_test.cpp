/*
 * Checks that the digests recorded for a file's pages are compared with what the file really
 * holds, wherever a page lies and whichever thread hashes it. A helper builds the pages and their
 * records in memory and writes the file; the tests then damage either side and ask for a match
 * again. Changed bytes count only after another write, while changed records count at once.
 */
#include "imagejobs/page_digests.h"

#include <gtest/gtest.h>

#include "imagejobs/fnv1a.h"
#include "platform/reading.h"
#include "samples/temp_folder.h"

namespace {

// Pages of 1 MiB each after a small header: enough data that the digests
// are spread over several threads.
struct PagedFile {
  nvtest::TempFolder folder;
  std::string path = folder.File("pages.bin");
  std::string bytes;
  std::vector<nv::PageRecord> pages;

  explicit PagedFile(int page_count) {
    bytes = "header";
    for (int i = 0; i < page_count; ++i) {
      std::string data(1 << 20, '\0');
      // Adding the page number gives each page different data, so a digest taken from the wrong
      // page does not match.
      for (size_t j = 0; j < data.size(); ++j) data[j] = static_cast<char>((j * 31 + i) & 0xFF);
      const auto span = std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size());
      pages.push_back({bytes.size(), data.size(), nv::Fnv1a(nv::kFnv1aOffsetBasis, span)});
      bytes += data + "between";
    }
    Write();
  }
  void Write() const {
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  // Read as the finished-file check reads, through the platform's stream.
  bool Match() const {
    FILE* file = nv::platform::OpenForReading(path);
    const bool match = nv::PageDigestsMatch(nv::platform::DescriptorOf(file), pages);
    std::fclose(file);
    return match;
  }
};

TEST(PageDigests, EveryPageIsCheckedWhateverThreadHashesIt) {
  PagedFile file(24);
  EXPECT_TRUE(file.Match());
  for (const size_t page : {size_t{0}, size_t{11}, size_t{23}}) {
    SCOPED_TRACE(page);
    PagedFile changed(24);
    // Flips a bit in the page's last byte, which a hash that stopped short would miss. The first,
    // a middle and the last page are tried.
    changed.bytes[changed.pages[page].data_offset + changed.pages[page].data_length - 1] ^= 0x40;
    changed.Write();
    EXPECT_FALSE(changed.Match());
  }
}

TEST(PageDigests, DataPastTheEndOfTheFileFails) {
  PagedFile file(2);
  // Seven filler bytes follow the last page, so one byte more is still inside the file and alters
  // the digest. The offset set further down equals the file's size, where nothing can be read.
  file.pages.back().data_length += 1;
  EXPECT_FALSE(file.Match());
  file.pages.back().data_length -= 1;
  file.pages.back().data_offset = file.bytes.size();
  EXPECT_FALSE(file.Match());
}

}  // namespace
