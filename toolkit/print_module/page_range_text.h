// The print dialog's "Pages" field as the user typed it: ranges such as
// "5-7, 2, 2-3", kept in their order and with their repeats, since the
// job prints them so. Whether they lie within the document is the core's
// check, which refuses the choice as a whole.
#pragma once

#include <string_view>

#include "print_module/print_module_interface.h"

namespace nvprint {

// Fills `choice` with the ranges of `text`: numbers separated by ",", a
// range being "first-last", blanks allowed around each number. A number
// beyond 32 bits is kept as the largest one, so that it counts as beyond
// the document. Text that is no such list gives no ranges at all.
void ReadPageRanges(std::string_view text, NvPrintChoice& choice);

}  // namespace nvprint
