#include "nolvane.h"
#include "frame/call_frame.h"

// Answers at once: no lock, no file, no state, so it can tell a caller that
// the library is loaded even while another thread holds a long session.
extern "C" int32_t NV_TestConnection(void) { return NV_CONNECTION_ANSWER; }
