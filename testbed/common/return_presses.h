// Return and keypad Enter press the focused push button, as they do on
// Windows, in every window of the test bed; Qt leaves that to Space.
#pragma once

namespace vexbed {

// Installs the rule on the application, once for its life.
void PressFocusedButtonsOnReturn();

}  // namespace vexbed
