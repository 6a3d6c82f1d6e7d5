// BMP files through stb_image (1, 4, 8, 16, 24 and 32 bits per pixel), one
// frame each, straight alpha.
#include <cstdio>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_NO_FAILURE_STRINGS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cstring>

#include "render/imaging/decoder_backends.h"

namespace nv::imaging {
namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using ScopedFile = std::unique_ptr<FILE, FileCloser>;

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// stb_image reads zeros past the end of a file without saying so; these
// callbacks note when it asked for bytes the file did not have, so a BMP
// cut short is refused instead of becoming a page with missing rows.
struct CheckedFile {
  FILE* file;
  bool ran_out = false;
};

int ReadChecked(void* user, char* data, int size) {
  auto* checked = static_cast<CheckedFile*>(user);
  const size_t got = std::fread(data, 1, static_cast<size_t>(size), checked->file);
  // Only a request that yields nothing is noted. If 10 bytes are wanted and 3 remain, those 3 are
  // returned and the next request sets the flag.
  if (got == 0 && size > 0) checked->ran_out = true;
  return static_cast<int>(got);
}
void SkipChecked(void* user, int count) {
  // A skip may pass the end of the file without an error; the next read then gets nothing and is
  // noted.
  std::fseek(static_cast<CheckedFile*>(user)->file, count, SEEK_CUR);
}
int AtEndChecked(void* user) { return std::feof(static_cast<CheckedFile*>(user)->file); }

constexpr stbi_io_callbacks kCheckedCallbacks = {ReadChecked, SkipChecked, AtEndChecked};

// Holds only the path and the size that BmpDecoder::Frame read from the header; the file is opened
// again when the pixels are wanted.
class BmpFrame : public WholeFrameSource {
 public:
  BmpFrame(std::string path, uint32_t width, uint32_t height)
      : WholeFrameSource(width, height, Alpha::kStraight), path_(std::move(path)) {}

 protected:
  bool DecodeAll(uint8_t* pixels) override {
    const ScopedFile file(std::fopen(path_.c_str(), "rbe"));
    if (!file) return false;
    int width = 0, height = 0, channels = 0;
    CheckedFile checked{file.get()};
    // The final 4 asks for RGBA whatever the file stores, so the copy below can count on four
    // bytes per pixel.
    const std::unique_ptr<stbi_uc, StbFree> rgba(
        stbi_load_from_callbacks(&kCheckedCallbacks, &checked, &width, &height, &channels, 4));
    // The file may have changed since its header was read. The copy below uses the recorded size,
    // so an image of another size must be refused first.
    if (!rgba || checked.ran_out || static_cast<uint32_t>(width) != this->width() ||
        static_cast<uint32_t>(height) != this->height()) {
      return false;
    }
    // Widened before multiplying: 70000 x 70000 pixels would overflow 32 bits.
    const size_t pixel_count = size_t{this->width()} * this->height();
    std::memcpy(pixels, rgba.get(), pixel_count * 4);
    // stb_image delivers red first; the swap puts blue first.
    SwapRedBlue(pixels, pixel_count);
    return true;
  }

 private:
  std::string path_;
};

class BmpDecoder : public Decoder {
 public:
  explicit BmpDecoder(std::string path) : path_(std::move(path)) {}
  Container container() const override { return Container::kBmp; }
  uint32_t frame_count() const override { return 1; }

  std::unique_ptr<PixelSource> Frame(uint32_t index) override {
    const ScopedFile file(std::fopen(path_.c_str(), "rbe"));
    int width = 0, height = 0, channels = 0;
    // The tests run left to right, so the header is read only for frame 0 of a file that opened.
    if (index != 0 || !file || !stbi_info_from_file(file.get(), &width, &height, &channels) ||
        width <= 0 || height <= 0) {
      return nullptr;
    }
    return std::make_unique<BmpFrame>(path_, width, height);
  }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<Decoder> OpenBmpDecoder(const std::string& path) {
  // Nothing is opened yet; a missing or unreadable file shows as a null result of Frame.
  return std::make_unique<BmpDecoder>(path);
}

}  // namespace nv::imaging
