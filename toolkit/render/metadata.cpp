// NV_GetPDFMetadata: one field of the document information, as UTF-8, whole
// or not at all.
#include <algorithm>
#include <array>
#include <string_view>

#include "frame/call_frame.h"
#include "frame/engine_session.h"
#include "frame/output_text.h"
#include "frame/text_arguments.h"
#include "base/unicode.h"
#include "nolvane.h"
#include "render/pdfium_strings.h"

namespace nv {
namespace {

// Matched byte for byte: other information keys (Trapped, custom ones) and
// other spellings are refused, so callers cannot come to rely on them.
constexpr std::array<std::string_view, 8> kFieldNames = {
    "Title", "Author", "Subject", "Keywords", "Creator", "Producer", "CreationDate", "ModDate"};

bool IsFieldName(const char* field_name) {
  const auto name = MeasureText(field_name, kFieldNameLimit);
  return name && std::find(kFieldNames.begin(), kFieldNames.end(), *name) != kFieldNames.end();
}

ResultCode CopyFieldValue(FPDF_DOCUMENT document, const char* field_name, char* buffer,
                          int32_t buffer_size) {
  const Utf16Getter get = [&](void* out, unsigned long length) {
    return FPDF_GetMetaText(document, field_name, out, length);
  };
  const unsigned long size = get(nullptr, 0);
  // 0: no information dictionary or no such key; 2: only the terminator.
  if (size == 0 || size == 2) return NV_META_NO_VALUE;
  const auto value = FetchUtf16(size, get);
  if (!value || value->find(u'\0') != std::u16string::npos) return NV_META_INTERNAL_FAILURE;
  const auto utf8 = Utf16ToUtf8(*value);
  if (!utf8) return NV_META_INTERNAL_FAILURE;
  if (!CopyTextToBuffer(*utf8, buffer, buffer_size)) return NV_META_DOES_NOT_FIT;
  return NV_META_COPIED;
}

ResultCode GetMetadata(const char* pdf_path, const char* field_name, char* buffer,
                       int32_t buffer_size) {
  const auto path = PathArgument(pdf_path);
  if (!path || !IsFieldName(field_name)) return NV_BAD_ARGUMENT;
  EngineSession session;
  const ScopedDocument document = session.LoadDocument(*path);
  if (!document) return NV_META_NOT_LOADABLE;
  return CopyFieldValue(document.get(), field_name, buffer, buffer_size);
}

}  // namespace
}  // namespace nv

extern "C" int32_t NV_GetPDFMetadata(const char* pdfPath, const char* fieldName, char* buffer,
                                     int32_t bufferSize) {
  return nv::CallFrame(NV_META_INTERNAL_FAILURE)
      .Buffer(buffer, bufferSize)
      .Run([&] { return nv::GetMetadata(pdfPath, fieldName, buffer, bufferSize); });
}
