/*
 * Joins by plain concatenation, so a directory without its final separator would put the file in
 * the parent folder.
 */
#include "frame/guid.h"

namespace nv {

std::optional<std::string> TemporarySiblingName(std::string_view directory) {
  const auto guid = NewGuidText();
  if (!guid) return std::nullopt;
  return std::string(directory) + "Nolvane-" + *guid + ".tmp";
}

}  // namespace nv
