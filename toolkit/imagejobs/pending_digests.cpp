/*
 * Runs one asynchronous hash per page and queues the futures in starting order. A page's record
 * gets its digest only when that page is settled, by Start making room or by Settle.
 */
#include "imagejobs/pending_digests.h"

#include "imagejobs/fnv1a.h"
#include "imagejobs/image_job.h"

namespace nv {
namespace {

uint64_t DigestOf(std::vector<HeldChunk> chunks) {
  uint64_t digest = kFnv1aOffsetBasis;
  for (const HeldChunk& chunk : chunks) digest = Fnv1a(digest, std::span(chunk.bytes.get(), chunk.size));
  return digest;  // the chunks go with this frame, not with the future
}

}  // namespace

// A page larger than the bound by itself still starts, once the queue is empty.
void PendingDigests::Start(std::vector<PageRecord>& pages, size_t page_index,
                           std::vector<HeldChunk> chunks, uint64_t bytes) {
  while (!pending_.empty() && held_bytes_ + bytes > kMostHeldBytes) SettleOldest(pages);
  pending_.push_back({page_index, bytes, std::async(std::launch::async, DigestOf, std::move(chunks))});
  held_bytes_ += bytes;
}

void PendingDigests::Settle(std::vector<PageRecord>& pages) {
  while (!pending_.empty()) SettleOldest(pages);
}

// get() blocks until the hash is done; the reference dies with the pop, so that comes last.
void PendingDigests::SettleOldest(std::vector<PageRecord>& pages) {
  Pending& oldest = pending_.front();
  pages[oldest.page_index].digest = oldest.digest.get();
  held_bytes_ -= oldest.bytes;
  pending_.pop_front();
}

}  // namespace nv
