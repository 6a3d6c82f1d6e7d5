// The test core's job page limit, which a test may lower so that it need not
// build 100000 pages to reach it.
#include <atomic>

#include "imagejobs/job_limits.h"

namespace nv {
namespace {
std::atomic<size_t> page_limit{kJobPageLimit};
}  // namespace

size_t JobPageLimit() { return page_limit.load(); }
void SetJobPageLimitForTest(size_t limit) { page_limit.store(limit); }

}  // namespace nv
