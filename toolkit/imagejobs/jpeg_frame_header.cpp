/*
 * Steps from marker to marker by each segment's length field, looking inside no segment but a
 * Huffman frame header. Run drives the walk, Has guards the reads, and Short and Refused build the
 * two failing answers. The frame's fields are stored when met but handed out only once a start of
 * scan follows.
 */
#include "imagejobs/jpeg_frame_header.h"

namespace nv {
namespace {

using Outcome = JpegHeaderScan::Outcome;

constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kBaseline = 0xC0, kExtended = 0xC1, kProgressive = 0xC2;
constexpr size_t kFrameFieldsLength = 6;  // precision, height, width, component count

// Other frame kinds, such as lossless 0xC3, are stepped over like any segment, so a file with only
// such a frame is refused at its scan.
bool IsHuffmanFrame(uint8_t marker) {
  return marker == kBaseline || marker == kExtended || marker == kProgressive;
}

// TEM, restart markers, a second SOI and EOI carry no length: meeting one
// before the scan means the file is not one we copy.
bool IsStandaloneMarker(uint8_t marker) {
  return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
}

uint32_t BigEndian16(std::span<const uint8_t> bytes, size_t at) {
  return (uint32_t{bytes[at]} << 8) | bytes[at + 1];
}

class MarkerWalk {
 public:
  MarkerWalk(std::span<const uint8_t> bytes, bool whole_file)
      : bytes_(bytes), whole_file_(whole_file) {}

  JpegHeaderScan Run() {
    if (!Has(2)) return Short();
    if (bytes_[0] != 0xFF || bytes_[1] != 0xD8) return Refused();
    at_ = 2;
    while (true) {
      if (!Has(1)) return Short();
      if (bytes_[at_] != 0xFF) return Refused();
      while (Has(1) && bytes_[at_] == 0xFF) ++at_;  // fill bytes
      if (!Has(1)) return Short();
      const uint8_t marker = bytes_[at_++];
      if (IsStandaloneMarker(marker)) return Refused();
      if (!Has(2)) return Short();
      const uint32_t length = BigEndian16(bytes_, at_);
      // The length counts its own two bytes, so a smaller value is malformed; this also keeps
      // length - 2 below from wrapping.
      if (length < 2) return Refused();
      if (marker == kStartOfScan) {
        if (!found_frame_ || length < 6) return Refused();
        return {Outcome::kAccepted, frame_};
      }
      if (IsHuffmanFrame(marker)) {
        if (found_frame_ || length - 2 < kFrameFieldsLength) return Refused();
        if (!Has(2 + kFrameFieldsLength)) return Short();
        if (!ReadFrame(length)) return Refused();
      }
      // This may land beyond the bytes held; the next Has(1) notices before anything is read.
      at_ += length;  // past the length field and the segment
    }
  }

 private:
  // The first test keeps the subtraction from wrapping when a segment's length has carried at_
  // past the end.
  bool Has(size_t count) const { return at_ <= bytes_.size() && bytes_.size() - at_ >= count; }
  JpegHeaderScan Short() const { return {whole_file_ ? Outcome::kRefused : Outcome::kNeedMore, {}}; }
  static JpegHeaderScan Refused() { return {Outcome::kRefused, {}}; }

  // The caller has made sure of the length field and six field bytes. The length must agree with
  // the component count: 8 + 3 * 1 = 11 for gray, 8 + 3 * 3 = 17 for colour.
  bool ReadFrame(uint32_t length) {
    const size_t fields = at_ + 2;
    const uint8_t precision = bytes_[fields];
    frame_.height = static_cast<int32_t>(BigEndian16(bytes_, fields + 1));
    frame_.width = static_cast<int32_t>(BigEndian16(bytes_, fields + 3));
    frame_.components = bytes_[fields + 5];
    found_frame_ = true;
    return precision == 8 && frame_.width != 0 && frame_.height != 0 &&
           (frame_.components == 1 || frame_.components == 3) &&
           length == 8 + 3 * static_cast<uint32_t>(frame_.components);
  }

  std::span<const uint8_t> bytes_;
  bool whole_file_;
  size_t at_ = 0;
  bool found_frame_ = false;
  JpegFrameInfo frame_;
};

}  // namespace

JpegHeaderScan ReadJpegFrameHeader(std::span<const uint8_t> bytes, bool whole_file) {
  return MarkerWalk(bytes, whole_file).Run();
}

}  // namespace nv
