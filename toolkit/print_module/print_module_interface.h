/*
 * The boundary between libnolvane.so and its print module
 * libnolvane-print.so, which holds everything that needs Qt and CUPS.
 *
 * Only C types cross it: the module answers one versioned table of function
 * pointers, and its job is an opaque handle. The core keeps the engine
 * session and every PDFium call: it makes the job as a PDF of the chosen
 * pages, each placed on a sheet of the printer's size, and writes it out
 * through the module. The module owns the window checks, the dialog, the
 * private spool file that PDF goes into and the hand-over of that file to
 * the spooler as a PDF.
 *
 * Threads: open_job, show_dialog, run_work and close_job run on the thread
 * that owns the GUI. run_work runs its work on a worker thread of its own
 * while the GUI thread goes on serving the caller's windows; input to the
 * owner window is held back then, but Escape there or its close box stops
 * the job (cancelled answers 1 from then on). start_document,
 * write_document, cancelled, end_document and abort_document are called on
 * that worker.
 */
#ifndef NOLVANE_PRINT_MODULE_INTERFACE_H
#define NOLVANE_PRINT_MODULE_INTERFACE_H

#include <stdint.h>
#include "nolvane.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NV_PRINT_MODULE_VERSION 2u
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

/* The chosen sheet in points (1/72 inch): its whole size, and where the
 * printable area of NvPrintMeasures starts on it, from its top-left corner. */
typedef struct NvPrintSheet {
  double width;
  double height;
  double printable_left;
  double printable_top;
} NvPrintSheet;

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
  void (*sheet)(NvPrintJob* job, NvPrintSheet* sheet);
  /* Answers what work answered. */
  int32_t (*run_work)(NvPrintJob* job, NvPrintWork work, void* context);

  /* Opens the spool file the job's PDF is written into. */
  int32_t (*start_document)(NvPrintJob* job, const char* document_name_utf8);
  /* Appends bytes of the job's PDF; 0 when they cannot be written or the job
   * was cancelled. */
  int32_t (*write_document)(NvPrintJob* job, const uint8_t* bytes, uint32_t size);
  /* 1 once the user has stopped the job, 0 until then. */
  int32_t (*cancelled)(NvPrintJob* job);
  /* Hands the finished spool file to the spooler as a PDF to print as it is,
   * unscaled; 0 when that fails or the job was cancelled. */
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
