/*
 * Turns a raw path argument into the path to read and the job's name, giving nothing at the first
 * step that refuses it.
 */
#include "render/print_request.h"

#include "frame/output_path.h"
#include "frame/text_arguments.h"

namespace nv::print {

std::optional<PrintRequest> CheckPrintPath(const char* pdf_path) {
  const auto path = PathArgument(pdf_path);
  if (!path) return std::nullopt;
  const auto full_path = ResolveFullPath(*path);
  if (!full_path) return std::nullopt;
  return PrintRequest{full_path->full, std::string(full_path->FileName())};
}

}  // namespace nv::print
