// The check a finished image PDF passes before it is published: PDFium loads
// it with exactly the job's pages, each of a usable size, and the image data
// of every page, read back at its recorded offset, hash to what was written.
#pragma once

#include "imagejobs/image_job.h"

namespace nv {

// Reads the job's closed temporary file; changes nothing. Takes the engine
// lock (the caller holds the registry lock, which comes first).
bool VerifyImagePdf(const ImageJob& job);

}  // namespace nv
