/*
 * Keeps the page limit in an atomic, so a test can lower it while other threads read it.
 */
#include "imagejobs/job_limits.h"

#if defined(NV_WITH_TEST_HOOKS)
#include <atomic>

namespace nv {
namespace {
std::atomic<size_t> page_limit{kJobPageLimit};
}  // namespace

size_t JobPageLimit() { return page_limit.load(); }
void SetJobPageLimitForTest(size_t limit) { page_limit.store(limit); }

}  // namespace nv
#endif
