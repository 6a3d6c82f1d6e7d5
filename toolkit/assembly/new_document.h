// Steps the page-assembly exports share: copying source pages into a new
// document, and opening the temporary sibling of a new output file.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/output_files.h"
#include "frame/pdfium_owners.h"

namespace nv {

// A new document holding copies of the source pages at these 0-based
// indices, in this order, with their resources. NV_OK; NV_DOC_ENGINE_REFUSED when the
// engine makes no document, refuses the import, or the copy holds another
// number of pages.
ResultCode CopyPagesIntoNewDocument(FPDF_DOCUMENT source, const std::vector<int32_t>& indices,
                                    ScopedDocument& copy);

// CreateTempSibling as the document exports report it: a temporary file that
// cannot be made is an output failure.
ResultCode CreateOutputFile(std::string_view output_path, OutputFile& output);

}  // namespace nv
