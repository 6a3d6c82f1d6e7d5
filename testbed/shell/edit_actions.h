// Cut, Copy and Paste of the Edit menu act on the editable or selectable
// widget that has the focus, whatever window it is in.
#pragma once

namespace vexbed {

enum class EditAction { kCut, kCopy, kPaste };

void EditFocused(EditAction action);

}  // namespace vexbed
