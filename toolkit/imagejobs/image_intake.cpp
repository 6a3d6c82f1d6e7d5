#include "imagejobs/image_intake.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "frame/call_frame.h"
#include "frame/text_arguments.h"
#include "imagejobs/decoded_frame_page.h"
#include "imagejobs/fnv1a.h"
#include "imagejobs/image_pdf_writer.h"
#include "imagejobs/jpeg_frame_header.h"
#include "imagejobs/job_limits.h"
#include "imagejobs/job_registry.h"
#include "imagejobs/png_stream_page.h"
#include "imagejobs/read_file.h"
#include "imagejobs/tiff_chain.h"
#include "imagejobs/unchanged_png.h"
#include "imagejobs/ycbcr_tiff.h"
#include "nolvane.h"
#include "imaging/decoder.h"

namespace nv {
namespace {

constexpr size_t kCopyChunk = 65536;
constexpr std::array<uint8_t, 4> kLittleEndianTiff = {0x49, 0x49, 0x2A, 0x00};
constexpr std::array<uint8_t, 4> kPngStart = {0x89, 'P', 'N', 'G'};

// The file's size, when it ends with the end-of-image marker; 0 otherwise
// (no valid JPEG is that short). Sizes and positions are 64-bit on every
// build: the stream's own offset type is 32 bits in the Windows runtime.
uint64_t SizeEndingAtEndOfImage(FILE* file) {
  uint8_t last[2];
  const auto size = platform::SeekToEnd(file);
  if (!size || *size < 4 || !SeekTo(file, *size - 2) || !ReadExactly(file, last) ||
      last[0] != 0xFF || last[1] != 0xD9) {
    return 0;
  }
  return *size;
}

// The marker walk needs only the segments before the scan; read as much of
// the file as it asks for, a chunk at a time, growing by doubling.
JpegHeaderScan ScanJpegHeader(FILE* file, uint64_t file_size) {
  std::vector<uint8_t> prefix;
  size_t wanted = kCopyChunk;
  while (true) {
    const size_t have = prefix.size();
    const size_t target = static_cast<size_t>(std::min<uint64_t>(wanted, file_size));
    prefix.resize(target);
    if (!ReadExactly(file, std::span(prefix).subspan(have))) return {};
    const JpegHeaderScan scan = ReadJpegFrameHeader(prefix, target == file_size);
    if (scan.outcome != JpegHeaderScan::Outcome::kNeedMore) return scan;
    wanted *= 2;
  }
}

// The data are copied a chunk at a time, each chunk folded into the digest
// as it is written: the page's record is complete when the add returns and
// nothing of it runs on. (Hashing on a helper thread beside the copy was
// slower whenever the machine was busy: the copy waited for the helper.)
ResultCode CopyJpegData(ImageJob& job, FILE* file, uint64_t size) {
  PageRecord record{job.bytes_written, size, kFnv1aOffsetBasis};
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min<uint64_t>(size, kCopyChunk)));
  for (uint64_t left = size; left > 0;) {
    const auto chunk = std::span(buffer).first(static_cast<size_t>(std::min<uint64_t>(left, kCopyChunk)));
    if (!ReadExactly(file, chunk)) return NV_JOB_IMAGE_REFUSED;
    if (!AppendBytes(job, std::span<const uint8_t>(chunk))) return NV_JOB_WRITE_FAILED;
    record.digest = Fnv1a(record.digest, chunk);
    left -= chunk.size();
  }
  return EndImageStream(job, record) ? NV_OK : NV_JOB_WRITE_FAILED;
}

// One page from a JPEG file already open, read from its start.
ResultCode AddJpegPageFrom(ImageJob& job, FILE* file) {
  const uint64_t size = SizeEndingAtEndOfImage(file);
  if (size < 4 || !SeekTo(file, 0)) return NV_JOB_IMAGE_REFUSED;
  if (job.pages.size() >= JobPageLimit() || size > kImagePdfByteLimit - job.bytes_written) {
    return NV_JOB_LIMIT_REACHED;
  }
  const JpegHeaderScan scan = ScanJpegHeader(file, size);
  if (scan.outcome != JpegHeaderScan::Outcome::kAccepted || !SeekTo(file, 0)) {
    return NV_JOB_IMAGE_REFUSED;
  }
  const ImageInfo info{scan.frame.width, scan.frame.height, scan.frame.components};
  if (!WritePageObjects(job, info, size, "/DCTDecode")) return NV_JOB_WRITE_FAILED;
  return CopyJpegData(job, file, size);
}

// An opaque RGB PNG whose zlib data become the page's as they are; empty
// when the file is left to the decoding path (which also answers for a file
// too large to take).
std::optional<ResultCode> AddUnchangedPngPage(ImageJob& job, FILE* file) {
  const auto png = ReadWholeFile(file, kFramePixelByteLimit);
  if (!png) return std::nullopt;
  const auto size = SizeIfPassingUnchanged(*png);
  if (!size) return std::nullopt;
  return AddPngStreamPage(job, *png, size->width, size->height);
}

// The first bytes tell a JPEG, which is copied, and a PNG that may go in
// unchanged; every other kind goes to the imaging module. The file is opened
// once and held to the end of the add: every path below reads it.
ResultCode AddSniffedFile(ImageJob& job, const std::string& path) {
  const imaging::ImageFile image(path);
  if (!image) return NV_JOB_IMAGE_REFUSED;
  std::array<uint8_t, kPngHeaderBytes> start{};
  std::array<uint8_t, 4> first{};
  const size_t got = std::fread(start.data(), 1, start.size(), image.stream());
  if (got < first.size()) return NV_JOB_IMAGE_REFUSED;
  std::copy_n(start.begin(), first.size(), first.begin());
  if (first[0] == 0xFF && first[1] == 0xD8) return AddJpegPageFrom(job, image.stream());
  if (first == kPngStart && HeaderMayPassUnchanged(std::span(start.data(), got))) {
    if (const auto added = AddUnchangedPngPage(job, image.stream())) return *added;
  }
  const uint64_t written_before = job.bytes_written;
  const ResultCode result = AddFramesThroughImaging(job, image);
  if (result == NV_JOB_IMAGE_REFUSED && job.bytes_written == written_before &&
      first == kLittleEndianTiff) {
    return AddYCbCrTiffFrames(job, image.stream());
  }
  return result;
}

}  // namespace

ResultCode AddJpegPage(ImageJob& job, const std::string& path) {
  const ScopedFile file = OpenForReading(path);
  if (!file) return NV_JOB_IMAGE_REFUSED;
  return AddJpegPageFrom(job, file.get());
}

ResultCode AddFramesThroughImaging(ImageJob& job, const imaging::ImageFile& image) {
  // Walked before the decoder reads the stream: one more directory than
  // the job may take is enough to know the file does not fit.
  const auto chain =
      tiff::DirectoryChainLength(image.stream(), static_cast<uint32_t>(JobPageLimit()) + 1);
  const auto decoder = imaging::OpenDecoder(image);
  // Without COM or the imaging factory no file was looked at: that is the
  // platform's failure, not the file's.
  if (!decoder) return imaging::ImagingAvailable() ? NV_JOB_IMAGE_REFUSED : NV_JOB_WRITE_FAILED;
  // A TIFF gives no more frames than its own chain of directories holds,
  // whatever the component counts for a chain that loops.
  uint32_t frame_count = decoder->frame_count();
  if (decoder->container() == imaging::Container::kTiff && chain) {
    frame_count = std::min(frame_count, *chain);
  }
  if (frame_count == 0) return NV_JOB_IMAGE_REFUSED;
  if (frame_count > JobPageLimit() - std::min(job.pages.size(), JobPageLimit())) {
    return NV_JOB_LIMIT_REACHED;
  }
  for (uint32_t index = 0; index < frame_count; ++index) {
    const auto frame = decoder->Frame(index);
    if (!frame || frame->width() == 0 || frame->height() == 0) return NV_JOB_IMAGE_REFUSED;
    if (FrameTooLarge(frame->width(), frame->height())) return NV_JOB_LIMIT_REACHED;
    const ResultCode added = AddDecodedFramePage(job, *frame);
    if (added != NV_OK) return added;
  }
  return NV_OK;
}

ResultCode AddImageToJob(int32_t job_id, const char* path_text, bool take_as_jpeg) {
  JobRegistry& registry = JobRegistry::Instance();
  const auto lock = registry.Lock();
  ImageJob* job = registry.Find(job_id);
  if (job == nullptr || job->closed) return NV_JOB_UNKNOWN;
  // Closed until the add has succeeded: a failure of any kind, an
  // exception included, leaves it closed.
  job->closed = true;
  const auto path = PathArgument(path_text);
  if (!path) return NV_BAD_ARGUMENT;
  const ResultCode result = take_as_jpeg ? AddJpegPage(*job, *path) : AddSniffedFile(*job, *path);
  job->closed = result != NV_OK;
  return result;
}

}  // namespace nv

extern "C" int32_t NV_AddImageFile(int32_t jobId, const char* imagePath) {
  return nv::CallFrame(NV_JOB_WRITE_FAILED).Run([&] {
    return nv::AddImageToJob(jobId, imagePath, false);
  });
}

extern "C" int32_t NV_AddJPGPage(int32_t jobId, const char* jpegPath) {
  return nv::CallFrame(NV_JOB_WRITE_FAILED).Run([&] {
    return nv::AddImageToJob(jobId, jpegPath, true);
  });
}
