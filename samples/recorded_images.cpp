// The Windows build's files that need Linux's image libraries or tools to
// make: the very bytes the Linux build made for the same request.
#include "samples/fixtures.h"
#include "samples/image_files.h"
#include "samples/recorded_samples.h"

namespace nvtest {

std::string JpegFile(const Picture& picture, JpegKind kind, int quality) {
  return RecordedSample(JpegKey(picture, kind, quality));
}

std::string PngFile(const Picture& picture, const PngOptions& options) {
  return RecordedSample(PngKey(picture, options));
}

std::string TiffFile(const std::vector<Picture>& pages, bool with_alpha, const std::string&) {
  return RecordedSample(TiffKey(pages, with_alpha));
}

std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  return RecordedSample(PngHeaderKey(width, height));
}

std::string PasswordProtectedPdf(const std::string&) {
  return RecordedSample(SampleKey("PasswordProtectedPdf"));
}

}  // namespace nvtest
