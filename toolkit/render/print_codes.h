// Results of NV_PrintPDF beyond the shared ones (0, -1, -2).
#pragma once

#include "frame/result_codes.h"

namespace nv::print {

inline constexpr ResultCode kPrinted = kOk;
inline constexpr ResultCode kDialogClosed = 1;      // closed without printing
inline constexpr ResultCode kFileNotReadable = kNotLoadable;
inline constexpr ResultCode kDialogFailed = -3;     // dialog, printer or its measures
inline constexpr ResultCode kBadRanges = -4;
inline constexpr ResultCode kPageNotPrintable = -5;  // page not loaded or of no size
inline constexpr ResultCode kJobFailed = -6;         // the job itself, or an internal failure

}  // namespace nv::print
