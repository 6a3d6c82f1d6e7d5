/*
 * Hands pages' chunks to Start and checks that the digests land in the matching page records,
 * either at Settle or earlier when the held bytes would pass the bound. Expected values come from
 * hashing the joined text in one call.
 */
#include "imagejobs/pending_digests.h"

#include <cstring>

#include <gtest/gtest.h>

#include "imagejobs/fnv1a.h"
#include "imagejobs/image_job.h"

namespace {

std::vector<nv::HeldChunk> Chunks(const std::vector<std::string>& parts) {
  std::vector<nv::HeldChunk> chunks;
  for (const std::string& part : parts) {
    // The buffer starts uninitialised, so the copy below must fill all of it.
    nv::HeldChunk chunk{std::make_unique_for_overwrite<uint8_t[]>(part.size()), part.size()};
    std::memcpy(chunk.bytes.get(), part.data(), part.size());
    chunks.push_back(std::move(chunk));
  }
  return chunks;
}

uint64_t Digest(const std::string& text) {
  return nv::Fnv1a(nv::kFnv1aOffsetBasis,
                   std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(PendingDigests, EveryPageGetsTheDigestOfItsChunksInOrder) {
  std::vector<nv::PageRecord> pages(3);
  nv::PendingDigests pending;
  pending.Start(pages, 0, Chunks({"ab", "cd"}), 4);
  pending.Start(pages, 2, Chunks({"x"}), 1);
  // With no bytes to hash, FNV-1a stays at its offset basis, which is the digest expected below.
  pending.Start(pages, 1, Chunks({}), 0);
  pending.Settle(pages);
  EXPECT_EQ(pages[0].digest, Digest("abcd"));
  EXPECT_EQ(pages[1].digest, nv::kFnv1aOffsetBasis);
  EXPECT_EQ(pages[2].digest, Digest("x"));
}

TEST(PendingDigests, OlderPagesAreSettledBeforeTheBoundIsPassed) {
  // Two of these exceed the bound whether it is odd or even: a bound of 10 gives 6 + 6 = 12. The
  // sizes passed to Start are claimed, far above the few real bytes.
  constexpr uint64_t kLarge = nv::PendingDigests::kMostHeldBytes / 2 + 1;
  std::vector<nv::PageRecord> pages(3);
  nv::PendingDigests pending;
  pending.Start(pages, 0, Chunks({"first"}), kLarge);
  pending.Start(pages, 1, Chunks({"second"}), kLarge);
  EXPECT_EQ(pages[0].digest, Digest("first")) << "two large pages are never held at once";
  EXPECT_EQ(pages[1].digest, 0u);
  pending.Settle(pages);
  EXPECT_EQ(pages[1].digest, Digest("second"));
}

}  // namespace
