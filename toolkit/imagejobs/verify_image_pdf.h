// The check a finished image PDF passes before it is published: PDFium loads
// it with exactly the job's pages, each of a usable size, and the image data
// of every page, read back at its recorded offset, hash to what was written.
#pragma once

#include "imagejobs/image_job.h"

namespace nv {

// Reads the job's temporary file through its open stream, flushed, which
// it leaves open and unmoved (the file cannot be opened by name on Windows:
// it is nobody else's and marked for deletion until it is committed); the
// job's size must fit PDFium's reader interface. Changes nothing. Takes the
// engine lock (the caller holds the registry lock, which comes first).
bool VerifyImagePdfThroughStream(const ImageJob& job);

// The same on the job's closed temporary file, opened by its name.
bool VerifyImagePdf(const ImageJob& job);

}  // namespace nv
