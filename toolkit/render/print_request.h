// The file a print call names, checked the same way by every print backend
// before any window, lock or file is touched.
#pragma once

#include <optional>
#include <string>

namespace nv::print {

struct PrintRequest {
  std::string full_path;      // UTF-8, what the PDF library reads
  std::string document_name;  // the file-name part: the job's name
};

// The path argument's rules, then its full form with a file-name part;
// nothing when either refuses it (a bad argument). The ":" rule of output
// paths does not apply: the file is only read.
std::optional<PrintRequest> CheckPrintPath(const char* pdf_path);

}  // namespace nv::print
