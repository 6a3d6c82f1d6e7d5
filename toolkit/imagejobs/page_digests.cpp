/*
 * Checks pages on several threads that share one atomic page index, so a thread done with a short
 * page simply takes the next. The calling thread works alongside its helpers. The first mismatch
 * or failed read clears a shared flag, which keeps further pages from being started.
 */
#include "imagejobs/page_digests.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "imagejobs/fnv1a.h"
#include "platform/reading.h"

namespace nv {
namespace {

inline constexpr size_t kReadChunk = 65536;
inline constexpr unsigned kMostDigestThreads = 8;

// Below this much data a second thread costs more than it saves.
inline constexpr uint64_t kBytesPerThread = 4 << 20;

bool DigestMatches(int fd, const PageRecord& page, std::vector<uint8_t>& chunk) {
  uint64_t digest = kFnv1aOffsetBasis;
  uint64_t offset = page.data_offset, left = page.data_length;
  while (left > 0) {
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left, kReadChunk));
    const int64_t got = platform::ReadAt(fd, offset, chunk.data(), wanted);
    // The file ending inside a page's data counts as a mismatch, as does a read error.
    if (got <= 0) return false;
    digest = Fnv1a(digest, std::span(chunk).first(static_cast<size_t>(got)));
    offset += static_cast<uint64_t>(got);
    left -= static_cast<uint64_t>(got);
  }
  return digest == page.digest;
}

// The count includes the calling thread: 10 MiB of pages gives 10 / 4 = 2, so one helper, given
// two cores and two pages. No pages gives 0, which starts none.
unsigned ThreadsFor(const std::vector<PageRecord>& pages) {
  uint64_t total = 0;
  for (const PageRecord& page : pages) total += page.data_length;
  const uint64_t by_size = std::max<uint64_t>(1, total / kBytesPerThread);
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(
      std::min<uint64_t>({by_size, cores, kMostDigestThreads, pages.size()}));
}

}  // namespace

bool PageDigestsMatch(int fd, const std::vector<PageRecord>& pages) {
  std::atomic<size_t> next{0};
  std::atomic<bool> all_match{true};
  const auto work = [&] {
    std::vector<uint8_t> chunk(kReadChunk);
    for (size_t i = next++; i < pages.size() && all_match; i = next++) {
      if (!DigestMatches(fd, pages[i], chunk)) all_match = false;
    }
  };
  std::vector<std::jthread> helpers;
  for (unsigned i = 1; i < ThreadsFor(pages); ++i) helpers.emplace_back(work);
  work();
  // The helpers use this frame's locals by reference, and all_match is final only when they have
  // ended.
  helpers.clear();  // joins
  return all_match;
}

}  // namespace nv
