// What each TestBed button says, row by row, for the tests of the core and
// of every front end: a fresh folder with the sample set's PDFs
// (nvtest::WriteTestBedPdfs; the picture folders may be there too) is
// brought into the row's state, the button is pressed `presses` times, and
// the messages of the last press are compared character for character.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/message.h"

namespace vexbed::core::test {

// Changes the sample folder (a UTF-8 path) before the presses.
using PrepareFolder = std::function<void(const std::string& folder)>;

struct ButtonExpectation {
  const char* name;
  const char* button;  // the label of one of ActionButtons()
  PrepareFolder prepare;
  int presses;
  const char* caption;
  std::vector<std::string> texts;  // "{cur}" stands for the folder
};

const std::vector<ButtonExpectation>& ButtonExpectations();

// The row's messages for a window opened in `folder`.
Messages ExpectedMessages(const ButtonExpectation& row, const std::string& folder);

}  // namespace vexbed::core::test
