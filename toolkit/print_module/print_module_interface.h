/*
 * The boundary between libnolvane.so and its print module
 * libnolvane-print.so, which holds everything that needs Qt and CUPS.
 *
 * Only C types cross it: the module answers one versioned table of function
 * pointers, and its job is an opaque handle. The core keeps the engine
 * session and every PDFium call; the module owns the window checks, the
 * dialog, the painting of rendered bands into a private spool file and the
 * hand-over of that file to the spooler.
 *
 * Threads: open_job, show_dialog, run_work and close_job run on the thread
 * that owns the GUI. run_work runs its work on a worker thread of its own
 * while the GUI thread keeps the caller's windows painted (user input is held
 * back), so start_document, start_page, draw_band, end_page, end_document and
 * abort_document are called on that worker.
 */
#ifndef NOLVANE_PRINT_MODULE_INTERFACE_H
#define NOLVANE_PRINT_MODULE_INTERFACE_H

#include <stdint.h>
#include "nolvane.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NV_PRINT_MODULE_VERSION 1u
#define NV_PRINT_MODULE_ENTRY "NvPrintModuleEntry"
#define NV_PRINT_MAX_RANGES 64

typedef struct NvPrintJob NvPrintJob;

typedef struct NvPrintRange {
  uint32_t first; /* 1-based, inclusive */
  uint32_t last;
} NvPrintRange;

/* What the user chose; ranges only when all_pages is 0. range_count is the
 * number of ranges the user gave, which may exceed NV_PRINT_MAX_RANGES; only
 * the first NV_PRINT_MAX_RANGES are stored. */
typedef struct NvPrintChoice {
  int32_t all_pages;
  int32_t range_count;
  NvPrintRange ranges[NV_PRINT_MAX_RANGES];
} NvPrintChoice;

/* The chosen printer's printable area in device pixels and its resolution. */
typedef struct NvPrintMeasures {
  int32_t printable_width;
  int32_t printable_height;
  int32_t dots_per_inch_x;
  int32_t dots_per_inch_y;
} NvPrintMeasures;

/* Rows of 32-bit pixels, blue-green-red-unused in memory, placed with their
 * top-left corner at (x, y) of the printable area. */
typedef struct NvPrintBand {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
  int32_t stride;
  const uint8_t* pixels;
} NvPrintBand;

typedef int32_t (*NvPrintWork)(void* context);

/* Every answer of type int32_t is 1 for done and 0 for failed, except where
 * said otherwise. */
typedef struct NvPrintModule {
  uint32_t version; /* NV_PRINT_MODULE_VERSION */
  uint32_t size;    /* sizeof(NvPrintModule) as the module was built */

  /* A job for one call, owned by the given window; NULL when the id is not
   * an existing window that this thread may own a dialog for. */
  NvPrintJob* (*open_job)(intptr_t owner_window);
  /* NV_PRINT_DONE: print as chosen; NV_PRINT_CANCELLED: closed without
   * printing; NV_PRINT_DIALOG_FAILED: the dialog or the chosen printer failed. */
  int32_t (*show_dialog)(NvPrintJob* job, int32_t page_count, NvPrintChoice* choice);
  void (*measures)(NvPrintJob* job, NvPrintMeasures* measures);
  /* Answers what work answered. */
  int32_t (*run_work)(NvPrintJob* job, NvPrintWork work, void* context);

  int32_t (*start_document)(NvPrintJob* job, const char* document_name_utf8);
  int32_t (*start_page)(NvPrintJob* job);
  int32_t (*draw_band)(NvPrintJob* job, const NvPrintBand* band);
  int32_t (*end_page)(NvPrintJob* job);
  /* Hands the finished spool file to the spooler. */
  int32_t (*end_document)(NvPrintJob* job);
  /* Deletes the spool file; nothing reaches the spooler. */
  void (*abort_document)(NvPrintJob* job);

  void (*close_job)(NvPrintJob* job);
} NvPrintModule;

/* The module's only export: its table, or NULL when it cannot serve the
 * wanted version. */
typedef const NvPrintModule* (*NvPrintModuleEntryFunction)(uint32_t wanted_version);

#ifdef __cplusplus
}
#endif

#endif /* NOLVANE_PRINT_MODULE_INTERFACE_H */
