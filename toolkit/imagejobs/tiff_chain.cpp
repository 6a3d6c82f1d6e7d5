/*
 * Counts the image directories of a classic TIFF without decoding them. The header fixes the byte
 * order, and each directory then yields only its link, which leads to the next one. The set of
 * offsets already met is both the loop guard and the count.
 */
#include "imagejobs/tiff_chain.h"

#include <set>

#include "imagejobs/read_file.h"

namespace nv::tiff {
namespace {

constexpr uint64_t kEntryBytes = 12;

// Integers in the file's byte order: "II" little-endian, "MM" big-endian.
class ByteOrder {
 public:
  explicit ByteOrder(bool big_endian) : big_endian_(big_endian) {}
  uint32_t Read16(const uint8_t* bytes) const {
    return big_endian_ ? (uint32_t{bytes[0]} << 8 | bytes[1]) : (uint32_t{bytes[1]} << 8 | bytes[0]);
  }
  uint32_t Read32(const uint8_t* bytes) const {
    return big_endian_ ? (Read16(bytes) << 16 | Read16(bytes + 2))
                       : (Read16(bytes + 2) << 16 | Read16(bytes));
  }

 private:
  bool big_endian_;
};

// The link of the directory at `offset`; empty when it cannot be read.
std::optional<uint32_t> LinkOfDirectory(FILE* file, const ByteOrder& order, uint32_t offset) {
  uint8_t count[2];
  uint8_t link[4];
  if (!SeekTo(file, offset) || !ReadExactly(file, count)) return std::nullopt;
  // The link follows the 2-byte count and the 12-byte entries: a directory at 8 with 3 entries has
  // it at 8 + 2 + 36 = 46.
  if (!SeekTo(file, offset + 2 + kEntryBytes * order.Read16(count)) || !ReadExactly(file, link)) {
    return std::nullopt;
  }
  return order.Read32(link);
}

}  // namespace

std::optional<uint32_t> DirectoryChainLength(FILE* file, uint32_t most) {
  uint8_t header[8];
  if (!SeekTo(file, 0) || !ReadExactly(file, header)) return std::nullopt;
  const bool little = header[0] == 'I' && header[1] == 'I';
  const bool big = header[0] == 'M' && header[1] == 'M';
  const ByteOrder order(big);
  if ((!little && !big) || order.Read16(header + 2) != 42) return std::nullopt;
  std::set<uint32_t> visited;
  // Offsets 8, 200, 8 stop at the third step with a count of 2.
  for (uint32_t next = order.Read32(header + 4); next != 0 && visited.size() < most;) {
    if (!visited.insert(next).second) break;  // a loop: every directory is counted once
    const auto link = LinkOfDirectory(file, order, next);
    if (!link) {
      // The offset went in before its directory was read, so an unreadable one is taken out again;
      // if it is the first, the result is 0, not empty.
      visited.erase(next);
      break;
    }
    next = *link;
  }
  return static_cast<uint32_t>(visited.size());
}

}  // namespace nv::tiff
