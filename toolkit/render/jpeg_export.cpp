#include "render/jpeg_export.h"

#include <cstdio>
#include <optional>
#include <span>

#include "frame/call_frame.h"
#include "frame/output_files.h"
#include "frame/test_hooks.h"
#include "frame/text_arguments.h"
#include "imaging/jpeg_encoder.h"
#include "nolvane.h"
#include "platform/files.h"
#include "platform/rename.h"
#include "render/extract_command.h"

namespace nv {
namespace {

bool ValuesInRange(int32_t page, int32_t width, int32_t quality) {
  return page >= 1 && width >= 1 && width <= kMaxRenderWidth && quality >= 1 &&
         quality <= kMaxJpegQuality;
}

// The target as the system finds it and as the output will be written: the
// write goes to the lexically resolved name, which differs from the system's
// lookup when ".." follows a linked folder.
bool TargetIsSource(const std::string& pdf_path, const std::string& jpg_path,
                    const std::optional<ResolvedPath>& target) {
  if (platform::SameFile(pdf_path, jpg_path)) return true;
  return target && platform::SameFile(pdf_path, target->full);
}

// A path ending in a separator names no file; it is written nowhere, which
// shows only once the page is rendered.
std::optional<ResolvedPath> JpegTarget(const std::string& path) {
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return std::nullopt;
  return ResolveFullPath(path);
}

// A ":" in the file name names a stream of another file on the original
// platform (page.jpg:x, or doc.pdf::$DATA, the PDF's own data): refused as
// every PDF writer refuses it.
bool NamesStream(const std::optional<ResolvedPath>& target) {
  return target && target->FileName().find(':') != std::string_view::npos;
}

// Any failure inside the encoding, exhausted memory included, is a JPEG not
// written rather than a render failure.
ResultCode EncodingStep(const std::optional<ResolvedPath>& target, const RenderedPage& page,
                        int32_t quality) {
  if (!target) return NV_JPEG_NOT_WRITTEN;
  try {
    return WriteJpegFile(*target, page, quality);
  } catch (...) {
    return NV_JPEG_NOT_WRITTEN;
  }
}

ResultCode ExtractJpg(const char* pdf_path, int32_t page, const char* jpg_path, int32_t width,
                      int32_t quality) {
  const auto pdf = MeasureText(pdf_path, kPathLimit);
  if (!pdf) return NV_BAD_ARGUMENT;
  const auto jpg = MeasureText(jpg_path, kPathLimit);
  if (!jpg) return NV_BAD_ARGUMENT;
  return JpegExportCore(*pdf, page, *jpg, width, quality);
}

ResultCode ExtractByCommand(const char* command_text) {
  const auto text = MeasureText(command_text, kCommandLimit);
  if (!text) return NV_BAD_ARGUMENT;
  const auto command = ParseExtractCommand(*text);
  if (!command) return NV_BAD_ARGUMENT;
  return JpegExportCore(command->pdf_path, command->page, command->jpg_path, command->width,
                        command->quality);
}

}  // namespace

ResultCode JpegExportCore(std::string_view pdf_path, int32_t page, std::string_view jpg_path,
                          int32_t width, int32_t quality) {
  if (!ValuesInRange(page, width, quality)) return NV_BAD_ARGUMENT;
  const auto pdf = Utf8PathArgument(pdf_path);
  const auto jpg = Utf8PathArgument(jpg_path);
  if (!pdf || !jpg) return NV_BAD_ARGUMENT;
  const auto target = JpegTarget(*jpg);
  if (NamesStream(target) || TargetIsSource(*pdf, *jpg, target)) return NV_BAD_ARGUMENT;

  RenderedPage rendered;
  const ResultCode render = RenderPageToBitmap(*pdf, page, width, rendered);
  if (render != NV_OK) return render;
  return EncodingStep(target, rendered, quality);
}

// COM and the encoder come first, as the design orders them: without the
// imaging component no temporary file is made and the answer is -7 whatever
// the target's folder.
ResultCode WriteJpegFile(const ResolvedPath& target, const RenderedPage& page, int32_t quality) {
  OutputFile output;
  output.target = target;
  const auto write_temporary = [&output](std::span<const uint8_t> jpeg) {
    return OpenTempSibling(output) &&
           std::fwrite(jpeg.data(), 1, jpeg.size(), output.stream.get()) == jpeg.size() &&
           std::fclose(output.stream.release()) == 0;
  };
  const imaging::BgrRows rows{page.pixels.get(), page.width, page.height, page.stride};
  switch (imaging::WriteJpeg(rows, quality, write_temporary)) {
    case imaging::JpegWritten::kDone:
      break;
    case imaging::JpegWritten::kNoEncoder:
      return NV_JPEG_NO_ENCODER;
    case imaging::JpegWritten::kFailed:
      return NV_JPEG_NOT_WRITTEN;
  }
  hooks::Run(hooks::Point::kJpegEncoded);
  // Unlike a PDF output, a JPEG replaces what is under its name.
  if (!platform::RenameReplacing(output.temp.path(), output.target.full)) {
    return NV_JPEG_NOT_WRITTEN;
  }
  output.temp.Committed();
  return NV_OK;
}

}  // namespace nv

extern "C" int32_t NV_ExtractJPG(const char* pdfPath, const int32_t* page, const char* jpgPath,
                                 const int32_t* width, const int32_t* quality) {
  return nv::CallFrame(NV_JPEG_NOT_RENDERED)
      .Reads(page)
      .Reads(width)
      .Reads(quality)
      .Run([&] { return nv::ExtractJpg(pdfPath, *page, jpgPath, *width, *quality); });
}

extern "C" int32_t NV_ExtractTest(const char* command) {
  return nv::CallFrame(NV_JPEG_NOT_RENDERED).Run([&] {
    return nv::ExtractByCommand(command);
  });
}
