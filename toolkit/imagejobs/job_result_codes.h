// What the image-job exports answer, by name. -1 (bad argument) and the
// internal failure -4 come from the common codes.
#pragma once

#include "frame/result_codes.h"

namespace nv::jobs {

inline constexpr ResultCode kNoSuchJob = -2;         // unknown id, or the job is closed
inline constexpr ResultCode kImageRefused = -3;      // unreadable, unsupported or malformed image
inline constexpr ResultCode kWriteFailed = -4;       // a write refused or incomplete; internal failure
inline constexpr ResultCode kVerifyFailed = -5;      // the finished file did not check out
inline constexpr ResultCode kOutputExists = -6;      // something exists under the output path
inline constexpr ResultCode kLimitReached = -7;      // pages, size, pixels or job ids exhausted
inline constexpr ResultCode kNoPages = kBadArgument; // finish of a job without pages

static_assert(kWriteFailed == internal_failure::kListingsAndJobs);

}  // namespace nv::jobs
