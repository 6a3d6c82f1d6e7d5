// Result codes of the exports. Values are part of the interface and never
// change; a Part-specific meaning of -3 and below lives with its subsystem.
#pragma once

#include <cstdint>

namespace nv {

using ResultCode = int32_t;

inline constexpr ResultCode kOk = 0;
inline constexpr ResultCode kBadArgument = -1;
inline constexpr ResultCode kNotLoadable = -2;

// Meanings shared by the document exports (check, count, extract, split,
// merge, rotate).
inline constexpr ResultCode kPageOutOfRange = -3;
inline constexpr ResultCode kEngineRefused = -4;
inline constexpr ResultCode kOutputFailed = -5;
inline constexpr ResultCode kOutputExists = -6;

inline constexpr ResultCode kConnectionAnswer = 12345;

// NV_CheckPDF answers only these two.
inline constexpr ResultCode kCheckUsable = 0;
inline constexpr ResultCode kCheckUnusable = 1;

// What each export returns when an internal failure reaches its frame.
namespace internal_failure {
inline constexpr ResultCode kCheckPdf = kCheckUnusable;
inline constexpr ResultCode kGetPageCount = -2;
inline constexpr ResultCode kDocumentWriters = -5;  // extract, split, merge, rotate, JPEG
inline constexpr ResultCode kTextReaders = -6;      // find, search, page text, print
inline constexpr ResultCode kListingsAndJobs = -4;  // metadata, bookmarks, image jobs
}  // namespace internal_failure

}  // namespace nv
