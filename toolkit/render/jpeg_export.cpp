#include "render/jpeg_export.h"

#include <cstdio>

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
bool TargetIsSource(const std::string& pdf_path, const std::string& jpg_path) {
  if (platform::SameFile(pdf_path, jpg_path)) return true;
  const auto target = ResolveFullPath(jpg_path);
  return target && platform::SameFile(pdf_path, target->full);
}

bool EndsInSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

// Any failure inside the encoding, exhausted memory included, is a JPEG not
// written rather than a render failure.
ResultCode EncodingStep(const std::string& jpg_path, const RenderedPage& page, int32_t quality) {
  try {
    return WriteJpegFile(jpg_path, page, quality);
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
  if (TargetIsSource(*pdf, *jpg)) return NV_BAD_ARGUMENT;

  RenderedPage rendered;
  const ResultCode render = RenderPageToBitmap(*pdf, page, width, rendered);
  if (render != NV_OK) return render;
  return EncodingStep(*jpg, rendered, quality);
}

ResultCode WriteJpegFile(const std::string& jpg_path, const RenderedPage& page, int32_t quality) {
  if (EndsInSeparator(jpg_path)) return NV_JPEG_NOT_WRITTEN;
  auto target = ResolveFullPath(jpg_path);
  if (!target) return NV_JPEG_NOT_WRITTEN;
  OutputFile output;
  output.target = std::move(*target);
  if (!OpenTempSibling(output)) return NV_JPEG_NOT_WRITTEN;

  const imaging::BgrRows rows{page.pixels.get(), page.width, page.height, page.stride};
  switch (imaging::WriteJpeg(rows, quality, output.stream.get())) {
    case imaging::JpegWritten::kDone:
      break;
    case imaging::JpegWritten::kNoEncoder:
      return NV_JPEG_NO_ENCODER;
    case imaging::JpegWritten::kFailed:
      return NV_JPEG_NOT_WRITTEN;
  }
  if (std::fclose(output.stream.release()) != 0) return NV_JPEG_NOT_WRITTEN;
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
