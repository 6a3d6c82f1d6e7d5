/*
 * Converts a core message list in order, through the single-message FromCore overload.
 */
#include "common/core_bridge.h"

namespace vexbed {

Messages FromCore(const core::Messages& messages) {
  Messages shown;
  for (const core::Message& message : messages) shown.push_back(FromCore(message));
  return shown;
}

}  // namespace vexbed
