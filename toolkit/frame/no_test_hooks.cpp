// The shared library's hook points: they do nothing.
#include "frame/test_hooks.h"

namespace nv {

void hooks::Run(Point) {}

}  // namespace nv
