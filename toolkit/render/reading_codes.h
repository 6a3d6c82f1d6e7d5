// Result codes of the reading exports (metadata, search, page text,
// bookmarks) from -3 on, where each export gives the numbers its own meaning.
// The values are part of the interface and never change.
#pragma once

#include "frame/result_codes.h"

namespace nv::reading {

// NV_GetPDFMetadata
inline constexpr ResultCode kValueCopied = 0;
inline constexpr ResultCode kNoValue = 1;
inline constexpr ResultCode kValueDoesNotFit = -3;
inline constexpr ResultCode kValueUnreadable = -4;

// NV_SearchPDFPage, NV_FindPDFText, NV_GetPDFPageText
inline constexpr ResultCode kPageBeyondDocument = -3;
inline constexpr ResultCode kPageNotLoadable = -4;
inline constexpr ResultCode kPageWithoutText = -5;  // search only; page text answers 0
inline constexpr ResultCode kTextUnreadable = -6;
inline constexpr ResultCode kPageTextDoesNotFit = -7;

// NV_FindPDFText: no page from the start page on holds the term.
inline constexpr ResultCode kNoPageMatches = 0;

// NV_GetPDFBookmarks
inline constexpr ResultCode kListDoesNotFit = -3;
inline constexpr ResultCode kOutlineRefused = -4;  // too deep, too large, cyclic or unreadable

}  // namespace nv::reading
