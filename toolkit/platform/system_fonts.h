// After each PDFium start, PDFium is given the process's list of installed
// faces instead of scanning the font folders again (as the system's font
// table serves it on Windows, where the build installs no handler).
#pragma once

namespace nv::fonts {

// Call right after FPDF_InitLibrary, with the engine lock held; the handler
// serves until FPDF_DestroyLibrary.
void InstallSystemFontHandler();

}  // namespace nv::fonts
