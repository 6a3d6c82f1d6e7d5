/*
 * Turns a request for a sample file into a 64-bit digest and uses the digest's hex form as a file
 * name in the folder an environment variable names. The key functions feed a function name and its
 * arguments through one running hash, so the order of the Add calls is part of the key. Recorded
 * writes bytes under that name and RecordedSample reads them back, which works only while both
 * sides build the key identically.
 */
#include "samples/recorded_samples.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"

namespace nvtest {
namespace {

constexpr uint64_t kFnvOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

std::filesystem::path RecordsFolder() {
  const char* folder = std::getenv("NOLVANE_SAMPLE_RECORDS");
  return folder == nullptr ? std::filesystem::path() : std::filesystem::path(folder);
}

}  // namespace

SampleKey::SampleKey(std::string_view function) : digest_(kFnvOffsetBasis) {
  AddBytes(function.data(), function.size());
}

SampleKey& SampleKey::AddBytes(const void* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    // FNV-1a: the byte is mixed in before the multiplication, which wraps modulo 2^64 because the
    // digest is unsigned.
    digest_ = (digest_ ^ static_cast<const uint8_t*>(bytes)[i]) * kFnvPrime;
  }
  return *this;
}

// Little-endian on both builds, so the keys agree.
SampleKey& SampleKey::Add(int64_t value) { return AddBytes(&value, sizeof value); }

SampleKey& SampleKey::Add(const Picture& picture) {
  // Hashing the size first keeps a 2x3 picture apart from a 3x2 one with the same pixels.
  Add(picture.width).Add(picture.height);
  return AddBytes(picture.pixels.data(), picture.pixels.size() * sizeof(Rgba));
}

std::string SampleKey::Name() const {
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(digest_));
  return name;
}

SampleKey JpegKey(const Picture& picture, JpegKind kind, int quality) {
  return std::move(SampleKey("JpegFile").Add(picture).Add(static_cast<int>(kind)).Add(quality));
}

SampleKey PngKey(const Picture& picture, const PngOptions& options) {
  SampleKey key("PngFile");
  key.Add(picture).Add(static_cast<int>(options.colour)).Add(options.bit_depth);
  key.Add(options.interlaced).Add(static_cast<int64_t>(options.idat_chunk_size));
  return std::move(key.Add(options.ancillary_chunks));
}

SampleKey TiffKey(const std::vector<Picture>& pages, bool with_alpha) {
  SampleKey key("TiffFile");
  for (const Picture& page : pages) key.Add(page);
  return std::move(key.Add(with_alpha));
}

SampleKey PngHeaderKey(uint32_t width, uint32_t height) {
  return std::move(SampleKey("PngHeaderOnly").Add(width).Add(height));
}

std::string Recorded(const SampleKey& key, std::string bytes) {
  const std::filesystem::path folder = RecordsFolder();
  // Empty bytes are returned but not recorded, so a later lookup of that key throws instead of
  // yielding an empty file.
  if (!folder.empty() && !bytes.empty()) {
    std::filesystem::create_directories(folder);
    WriteFile(Utf8Name(folder / key.Name()), bytes);
  }
  return bytes;
}

std::string RecordedSample(const SampleKey& key) {
  const std::filesystem::path folder = RecordsFolder();
  const std::filesystem::path file = folder / key.Name();
  // Without the folder check, an unset variable would leave a bare relative name, looked up in the
  // current folder.
  if (folder.empty() || !std::filesystem::exists(file)) {
    throw std::runtime_error("no recorded sample " + key.Name() +
                             ": the Linux build records them (NOLVANE_SAMPLE_RECORDS)");
  }
  return ReadFile(Utf8Name(file));
}

}  // namespace nvtest
