// Hashing a passed-through page takes longer than copying it (FNV-1a runs a
// byte at a time), so each page's digest is computed on a thread of its own
// while the caller goes on adding pages. The copied chunks are kept until
// their digest is done, within a bound on the bytes held.
#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <vector>

namespace nv {

struct PageRecord;

// A chunk of page data as written, held for hashing; left uninitialised
// when made, since it is filled by a read at once.
struct HeldChunk {
  std::unique_ptr<uint8_t[]> bytes;
  size_t size = 0;
};

class PendingDigests {
 public:
  // More than this is never held for hashing; a page this large is hashed
  // while it is copied instead.
  static constexpr uint64_t kMostHeldBytes = 64ull << 20;

  PendingDigests() = default;
  PendingDigests(PendingDigests&&) = default;
  PendingDigests& operator=(PendingDigests&&) = default;
  // Waits for the threads still hashing; their results are no longer needed.
  ~PendingDigests() = default;

  // Hashes the chunks of page `page_index` on another thread. Older pages
  // are settled first while more than kMostHeldBytes would be held.
  void Start(std::vector<PageRecord>& pages, size_t page_index,
             std::vector<HeldChunk> chunks, uint64_t bytes);

  // Writes every digest into its page record.
  void Settle(std::vector<PageRecord>& pages);

 private:
  struct Pending {
    size_t page_index;
    uint64_t bytes;
    std::future<uint64_t> digest;
  };
  void SettleOldest(std::vector<PageRecord>& pages);

  std::deque<Pending> pending_;
  uint64_t held_bytes_ = 0;
};

}  // namespace nv
