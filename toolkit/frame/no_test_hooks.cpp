// The shared library's hook points: they do nothing, and the page limit is
// the fixed one.
#include "frame/test_hooks.h"
#include "imagejobs/job_limits.h"

namespace nv {

void hooks::Run(Point) {}

size_t JobPageLimit() { return kJobPageLimit; }

}  // namespace nv
