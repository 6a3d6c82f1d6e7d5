// Mending the update section PDFium appends: whatever the bytes, a mended
// section ends in startxref and %%EOF with the offset of its own table, and
// a mended xref table, read again, is mended to itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/update_section.h"

namespace {

constexpr uint64_t kSourceSize = 1000;
constexpr uint64_t kPreviousTable = 400;
constexpr std::string_view kFileEnd = "\r\n%%EOF\r\n";
constexpr std::string_view kStartXref = "\r\nstartxref\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view section(reinterpret_cast<const char*>(data), size);
  nv::UpdateSeam seam;
  seam.offset = kSourceSize;
  seam.previous_table = kPreviousTable;
  const auto mended = nv::MendedUpdateSection(section, seam);
  if (!mended) return 0;
  if (!mended->ends_with(kFileEnd)) std::abort();
  const size_t start = mended->rfind(kStartXref);
  if (start == std::string::npos) std::abort();
  const size_t digits = start + kStartXref.size();
  const uint64_t table = std::strtoull(mended->c_str() + digits, nullptr, 10);
  if (table < kSourceSize || table - kSourceSize >= start) std::abort();
  if (mended->compare(table - kSourceSize, 6, "xref\r\n") == 0 &&
      nv::MendedUpdateSection(*mended, seam) != mended) {
    std::abort();
  }
  return 0;
}
