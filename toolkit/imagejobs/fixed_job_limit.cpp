// The shared library's job page limit: the fixed one.
#include "imagejobs/job_limits.h"

namespace nv {

size_t JobPageLimit() { return kJobPageLimit; }

}  // namespace nv
