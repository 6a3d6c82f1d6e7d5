// The part of PDFium's public C interface that only its Windows builds have
// (fpdfview.h declares it under _WIN32), declared from PDFium's API
// documentation like the rest. It stays out of pdfium_api.h, which is
// compared with the bindings generated from the Linux build's headers; the
// Windows link against the pinned pdfium.dll's exports checks that it is
// there.
#pragma once

#include <windows.h>

#include "pdfium_api.h"

extern "C" {

// Renders the page onto a device context (a printer's here), the page's top
// left corner at start_x, start_y and its size size_x by size_y in device
// pixels.
void FPDF_RenderPage(HDC dc, FPDF_PAGE page, int start_x, int start_y, int size_x, int size_y,
                     int rotate, int flags);

}  // extern "C"
