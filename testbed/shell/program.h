// The program: start-up, the INI file, the frame, and the two helper modes
// --make-samples DIR and --tour DIR.
#pragma once

namespace vexbed {

int RunProgram(int argc, char** argv);

}  // namespace vexbed
