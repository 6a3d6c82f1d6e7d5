// BMP frames through the module's own reader, which reads every variant the
// platform decoder reads (bmp_format.h) and serves the pixels by row range:
// stored rows are read from the file as they are asked for; a run-length
// coded stream is read whole (it is smaller than the frame), walked once to
// check it and to find where each row starts, and each row is decoded from
// there when it is asked for.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "imaging/posix/bmp_format.h"
#include "imaging/posix/bmp_rle.h"
#include "imaging/posix/bmp_rows.h"
#include "imaging/posix/decoder_backends.h"
#include "platform/reading.h"

namespace nv::imaging {
namespace {

bool ReadAt(FILE* file, uint64_t offset, std::span<uint8_t> bytes) {
  return platform::SeekTo(file, offset) &&
         std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// Row ranges and the one check of the pixel data before any row is given
// out, so a damaged file is refused whole instead of becoming a page with
// missing rows.
class BmpFrame : public PixelSource {
 public:
  BmpFrame(FILE* file, bmp::Layout layout) : file_(file), layout_(std::move(layout)) {}
  uint32_t width() const final { return layout_.width; }
  uint32_t height() const final { return layout_.height; }
  Alpha alpha() const final { return Alpha::kStraight; }

  bool ReadBgraRows(uint32_t first_row, uint32_t row_count, uint8_t* out, size_t stride) final {
    if (first_row > height() || row_count > height() - first_row) return false;
    if (!checked_) {
      usable_ = CheckPixels();
      checked_ = true;
    }
    return usable_ && ReadRows(first_row, row_count, out, stride);
  }

 protected:
  virtual bool CheckPixels() = 0;
  virtual bool ReadRows(uint32_t first_row, uint32_t row_count, uint8_t* out, size_t stride) = 0;

  FILE* file() const { return file_; }
  const bmp::Layout& layout() const { return layout_; }
  // The row in the file's order that holds picture row y (top to bottom).
  uint32_t FileRow(uint32_t y) const { return layout_.top_down ? y : layout_.height - 1 - y; }

 private:
  FILE* file_;  // the decoder's caller keeps it open
  bmp::Layout layout_;
  bool checked_ = false, usable_ = false;
};

class StoredBmpFrame : public BmpFrame {
 public:
  using BmpFrame::BmpFrame;

 protected:
  bool CheckPixels() override {
    uint64_t pixel_bytes = 0;
    if (__builtin_mul_overflow(bmp::StoredRowBytes(layout()), uint64_t{layout().height},
                               &pixel_bytes)) {
      return false;
    }
    const auto size = platform::SeekToEnd(file());
    return size && *size >= layout().pixel_offset && *size - layout().pixel_offset >= pixel_bytes;
  }

  // The rows asked for lie together in the file, bottom row first unless
  // the file is top-down.
  bool ReadRows(uint32_t first_row, uint32_t row_count, uint8_t* out, size_t stride) override {
    if (row_count == 0) return true;
    const uint64_t row_bytes = bmp::StoredRowBytes(layout());
    const uint32_t first_in_file = std::min(FileRow(first_row), FileRow(first_row + row_count - 1));
    block_.resize(row_bytes * row_count);
    if (!ReadAt(file(), layout().pixel_offset + first_in_file * row_bytes, block_)) return false;
    for (uint32_t y = 0; y < row_count; ++y) {
      const uint64_t at = (FileRow(first_row + y) - first_in_file) * row_bytes;
      const auto row = std::span(block_).subspan(at, row_bytes);
      if (!bmp::UnpackStoredRow(layout(), row, out + y * stride)) return false;
    }
    return true;
  }

 private:
  std::vector<uint8_t> block_;
};

class RleBmpFrame : public BmpFrame {
 public:
  using BmpFrame::BmpFrame;

 protected:
  bool CheckPixels() override {
    const auto size = platform::SeekToEnd(file());
    if (!size || *size < layout().pixel_offset) return false;
    stream_.resize(std::min(*size - layout().pixel_offset, bmp::RleStreamLimit(layout())));
    if (!ReadAt(file(), layout().pixel_offset, stream_)) return false;
    auto rows = bmp::IndexRleRows(stream_, layout());
    if (!rows) return false;
    rows_ = std::move(*rows);
    return true;
  }

  bool ReadRows(uint32_t first_row, uint32_t row_count, uint8_t* out, size_t stride) override {
    for (uint32_t y = 0; y < row_count; ++y) {
      if (!bmp::DecodeRleRow(stream_, rows_[FileRow(first_row + y)], layout(), out + y * stride)) {
        return false;
      }
    }
    return true;
  }

 private:
  std::vector<uint8_t> stream_;
  std::vector<bmp::RleRowStart> rows_;
};

class BmpDecoder : public Decoder {
 public:
  explicit BmpDecoder(FILE* file) : file_(file) {}
  Container container() const override { return Container::kBmp; }
  uint32_t frame_count() const override { return 1; }

  // Only the headers are read here; the pixel data are checked when the
  // first rows are asked for, after the caller has accepted the size.
  std::unique_ptr<PixelSource> Frame(uint32_t index) override {
    if (index != 0 || !platform::SeekTo(file_, 0)) return nullptr;
    std::vector<uint8_t> start(bmp::kHeadersMaxBytes);
    start.resize(std::fread(start.data(), 1, start.size(), file_));
    auto layout = bmp::ParseLayout(start);
    if (!layout) return nullptr;
    const bool run_length =
        layout->coding == bmp::PixelCoding::kRle8 || layout->coding == bmp::PixelCoding::kRle4;
    if (run_length) return std::make_unique<RleBmpFrame>(file_, std::move(*layout));
    return std::make_unique<StoredBmpFrame>(file_, std::move(*layout));
  }

 private:
  FILE* file_;
};

}  // namespace

std::unique_ptr<Decoder> OpenBmpDecoder(FILE* stream) {
  return std::make_unique<BmpDecoder>(stream);
}

}  // namespace nv::imaging
