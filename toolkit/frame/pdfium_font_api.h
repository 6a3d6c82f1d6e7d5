// PDFium's system-font interface (fpdf_sysfontinfo.h), declared from its API
// documentation like the rest of what Nolvane calls.
#pragma once

#include "pdfium_api.h"

extern "C" {

struct FPDF_SYSFONTINFO {
  int version;  // 1: PDFium asks EnumFonts for the installed faces
  void (*Release)(FPDF_SYSFONTINFO* self);
  void (*EnumFonts)(FPDF_SYSFONTINFO* self, void* mapper);
  void* (*MapFont)(FPDF_SYSFONTINFO* self, int weight, FPDF_BOOL italic, int charset,
                   int pitch_family, const char* face, FPDF_BOOL* exact);
  void* (*GetFont)(FPDF_SYSFONTINFO* self, const char* face);
  // Table 0 is the whole file; answers the size needed when the buffer is
  // missing or too small.
  unsigned long (*GetFontData)(FPDF_SYSFONTINFO* self, void* font, unsigned int table,
                               unsigned char* buffer, unsigned long buffer_size);
  unsigned long (*GetFaceName)(FPDF_SYSFONTINFO* self, void* font, char* buffer,
                               unsigned long buffer_size);
  int (*GetFontCharset)(FPDF_SYSFONTINFO* self, void* font);
  void (*DeleteFont)(FPDF_SYSFONTINFO* self, void* font);
};

// Only during EnumFonts, with the mapper it was given.
void FPDF_AddInstalledFont(void* mapper, const char* face, int charset);
// After FPDF_InitLibrary; the interface must stay valid until
// FPDF_DestroyLibrary, which releases PDFium's hold on it.
void FPDF_SetSystemFontInfo(FPDF_SYSFONTINFO* font_info);

}  // extern "C"
