/*
 * Nolvane: a PDF toolkit with a flat C interface.
 *
 * Every argument is a signed 32-bit integer, a pointer to one, or a
 * NUL-terminated byte string holding UTF-8 text; every function returns one
 * signed 32-bit result. Zero or more is success (its meaning is given per
 * function), a negative value is a failure code, and -1 is always a bad
 * argument. Page numbers count from 1.
 *
 * Thread safety: any function may be called from any thread, and several
 * threads may call at once. Work on PDF documents runs one call at a time in
 * the process (the calls wait for each other); argument checks never wait.
 * Nothing a call opens survives it, except image-to-PDF jobs, which live under
 * their job id from NV_BeginImagePDF to NV_FinishImagePDF or NV_AbortImagePDF.
 *
 * Ownership: the caller owns every buffer and variable it passes; the library
 * keeps no pointer after a call returns. Text written into a caller's buffer
 * is whole and NUL-terminated, or the buffer holds empty text.
 *
 * Output files: every PDF is written to a temporary file beside its target,
 * flushed, loaded again and checked, and only then renamed onto the target,
 * which must not exist. A failed call leaves nothing under the target name.
 */
#ifndef NOLVANE_H
#define NOLVANE_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(NOLVANE_BUILDING)
/* The DLL exports exactly what its module-definition file lists: the
 * decorated names _NV_<Name>@<n> only. */
#    define NV_API __stdcall
#  else
#    define NV_API __declspec(dllimport) __stdcall
#  endif
#else
#  define NV_API __attribute__((visibility("default")))
#endif

/*
 * Result codes, named. The values are part of the interface and never change;
 * each family only ever grows at its end. A family's codes are the results of
 * the functions its comment names.
 */

/* Every function: success, and a bad argument (a null pointer, a buffer size
 * of 0 or less, empty or overlong text, a path that is not valid UTF-8 or
 * holds "|", a number out of range, a list that does not parse). For the
 * functions that write a PDF (and the folder of NV_SplitPDF) a bad argument
 * is also an output path that ends in "\" or "/", whose file name holds ":"
 * (a stream of another file on Windows: out.pdf:x), or that names a device
 * on Windows (NUL, CON, COM1, also with an extension: NUL.pdf); for the JPEG
 * functions a JPEG file name that holds ":". */
#define NV_OK 0
#define NV_BAD_ARGUMENT (-1)

/* NV_TestConnection */
#define NV_CONNECTION_ANSWER 12345

/* NV_CheckPDF: it never answers a negative value. */
#define NV_CHECK_USABLE 0
#define NV_CHECK_UNUSABLE 1

/* The document functions: NV_GetPageCount, NV_SavePDFPages, NV_SplitPDF,
 * NV_MergePDFs, NV_RotatePDFPage, NV_RotatePDFAllPages. An internal failure
 * answers NV_DOC_NOT_LOADABLE in NV_GetPageCount and NV_DOC_OUTPUT_FAILED in
 * the others. */
#define NV_DOC_NOT_LOADABLE (-2)
#define NV_DOC_PAGE_OUT_OF_RANGE (-3)
#define NV_DOC_ENGINE_REFUSED (-4)
#define NV_DOC_OUTPUT_FAILED (-5)
#define NV_DOC_OUTPUT_EXISTS (-6)

/* NV_ExtractJPG and NV_ExtractTest; an internal failure answers
 * NV_JPEG_NOT_RENDERED. */
#define NV_JPEG_NOT_LOADABLE (-2)
#define NV_JPEG_PAGE_OUT_OF_RANGE (-3)
#define NV_JPEG_PAGE_NOT_LOADED (-4)
#define NV_JPEG_NOT_RENDERED (-5)
#define NV_JPEG_NOT_WRITTEN (-6)
#define NV_JPEG_NO_ENCODER (-7) /* Windows: the imaging component is out of reach */

/* NV_GetPDFMetadata */
#define NV_META_COPIED 0
#define NV_META_NO_VALUE 1
#define NV_META_NOT_LOADABLE (-2)
#define NV_META_DOES_NOT_FIT (-3)
#define NV_META_INTERNAL_FAILURE (-4)

/* NV_SearchPDFPage, NV_FindPDFText, NV_GetPDFPageText. NV_FindPDFText answers
 * NV_FIND_NO_PAGE when no page from the start page on holds the term. */
#define NV_FIND_NO_PAGE 0
#define NV_TEXT_NOT_LOADABLE (-2)
#define NV_TEXT_PAGE_OUT_OF_RANGE (-3)
#define NV_TEXT_PAGE_NOT_LOADED (-4)
#define NV_TEXT_PAGE_WITHOUT_TEXT (-5)
#define NV_TEXT_INTERNAL_FAILURE (-6)
#define NV_TEXT_DOES_NOT_FIT (-7)

/* NV_GetPDFBookmarks; an internal failure answers NV_BOOKMARKS_REFUSED. */
#define NV_BOOKMARKS_NOT_LOADABLE (-2)
#define NV_BOOKMARKS_DO_NOT_FIT (-3)
#define NV_BOOKMARKS_REFUSED (-4)

/* NV_PrintPDF; an internal failure answers NV_PRINT_JOB_FAILED. */
#define NV_PRINT_DONE 0
#define NV_PRINT_CANCELLED 1
#define NV_PRINT_NOT_LOADABLE (-2)
#define NV_PRINT_DIALOG_FAILED (-3)
#define NV_PRINT_BAD_RANGES (-4)
#define NV_PRINT_PAGE_NOT_PRINTABLE (-5)
#define NV_PRINT_JOB_FAILED (-6)

/* The image-job functions: NV_BeginImagePDF, NV_AddImageFile, NV_AddJPGPage,
 * NV_FinishImagePDF, NV_AbortImagePDF. An internal failure answers
 * NV_JOB_WRITE_FAILED. */
#define NV_JOB_NO_PAGES (-1)
#define NV_JOB_UNKNOWN (-2)
#define NV_JOB_IMAGE_REFUSED (-3)
#define NV_JOB_WRITE_FAILED (-4)
#define NV_JOB_VERIFY_FAILED (-5)
#define NV_JOB_OUTPUT_EXISTS (-6)
#define NV_JOB_LIMIT_REACHED (-7)

#ifdef __cplusplus
extern "C" {
#endif

/* Always 12345; takes no lock and touches nothing. */
int32_t NV_API NV_TestConnection(void);

/* 0 when the document and its first page load; 1 in every other case
 * (never negative). */
int32_t NV_API NV_CheckPDF(const char* pdfPath);

/* The number of pages; -1 bad argument; -2 the file does not load as a PDF. */
int32_t NV_API NV_GetPageCount(const char* pdfPath);

/* Copies the pages of pageList ("1,3-5", in that order, repeats allowed) into
 * the new file outPath. 0 done; -1 bad argument or list; -2 not loadable;
 * -3 a page outside the document; -4 the engine refused; -5 output not
 * written; -6 outPath exists. */
int32_t NV_API NV_SavePDFPages(const char* pdfPath, const char* pageList,
                               const char* outPath);

/* Writes every page as "Page_N.pdf" into the new folder outFolder. The number
 * of files written; codes as NV_SavePDFPages (-6: the folder exists). */
int32_t NV_API NV_SplitPDF(const char* pdfPath, const char* outFolder);

/* Merges the PDFs of pathList ("a.pdf|b.pdf", in that order) into outPath.
 * 0 done, failedItem 0; on a failure that belongs to one item, failedItem
 * holds its position from 1. Codes as NV_SavePDFPages. */
int32_t NV_API NV_MergePDFs(const char* pathList, const char* outPath,
                            int32_t* failedItem);

/* Writes a copy of pdfPath to outPath with one page turned by angle (a
 * multiple of 90, not 0, between -270 and 270). 0 done; codes as
 * NV_SavePDFPages. */
int32_t NV_API NV_RotatePDFPage(const char* pdfPath, int32_t page,
                                int32_t angle, const char* outPath);

/* As NV_RotatePDFPage, for every page. */
int32_t NV_API NV_RotatePDFAllPages(const char* pdfPath, int32_t angle,
                                    const char* outPath);

/* Renders one page, *width pixels wide, to the JPEG file jpgPath at *quality
 * (1-100), replacing an existing JPEG. 0 done; -1 bad argument (also when
 * jpgPath names the PDF itself, by any path or link, or its file name holds
 * ":", as page.jpg:x or doc.pdf::$DATA); -2 not loadable;
 * -3 page outside the document; -4 page not loaded; -5 page not rendered
 * (unusable page size, image beyond 20000 rows or 256 MiB, renderer failure,
 * internal failure); -6 JPEG not written (no file name, a device name on
 * Windows, missing folder, encoding or move failed); -7 (Windows) the imaging component cannot be
 * reached through COM. No temporary file remains after any result. */
int32_t NV_API NV_ExtractJPG(const char* pdfPath, const int32_t* page,
                             const char* jpgPath, const int32_t* width,
                             const int32_t* quality);

/* NV_ExtractJPG with its five values in one text: "pdf|page|jpg|width|quality".
 * Same results. */
int32_t NV_API NV_ExtractTest(const char* command);

/* Copies the value of one info field (Title, Author, Subject, Keywords,
 * Creator, Producer, CreationDate, ModDate) into buffer. 0 copied; 1 no value;
 * -1 bad argument or unknown field; -2 not loadable; -3 does not fit;
 * -4 internal failure. */
int32_t NV_API NV_GetPDFMetadata(const char* pdfPath, const char* fieldName,
                                 char* buffer, int32_t bufferSize);

/* The number of case-insensitive matches of term on one page. -1 bad
 * argument; -2 not loadable; -3 page outside the document; -4 page not
 * loaded; -5 the page has no text; -6 internal failure. */
int32_t NV_API NV_SearchPDFPage(const char* pdfPath, int32_t page,
                                const char* term);

/* The number of the first page at or after startPage that holds term, 0 when
 * none; matchCount receives the matches on that page. Codes as
 * NV_SearchPDFPage. */
int32_t NV_API NV_FindPDFText(const char* pdfPath, int32_t startPage,
                              const char* term, int32_t* matchCount);

/* Copies the text of one page into buffer as UTF-8. The number of bytes
 * written without the NUL; -7 the text does not fit; other codes as
 * NV_SearchPDFPage. */
int32_t NV_API NV_GetPDFPageText(const char* pdfPath, int32_t page,
                                 char* buffer, int32_t bufferSize);

/* Lists the bookmarks that lead to pages, one "LL|PPPPPPPPPP|title" line
 * each, in UTF-8 (encoding 0) or in the code set of the environment's locale
 * (encoding 1). The number of bookmarks listed; -1 bad argument; -2 not
 * loadable; -3 does not fit; -4 outline damaged, too deep or too large, or
 * internal failure. */
int32_t NV_API NV_GetPDFBookmarks(const char* pdfPath, char* buffer,
                                  int32_t bufferSize, int32_t encoding);

/* Prints the document through a print dialog owned by ownerWindow (a window
 * of this process or of its X server), each page fitted and centred on the
 * printable area. Call it on the thread that owns the GUI; it returns when
 * the job has been handed to the spooler. 0 printed; 1 the dialog was closed
 * without printing; -1 bad argument or owner; -2 not loadable; -3 dialog or
 * printer not available; -4 page ranges not usable; -5 a page not printable;
 * -6 the job failed (nothing reaches the spooler). */
int32_t NV_API NV_PrintPDF(const char* pdfPath, intptr_t ownerWindow);

/* Begins a job that builds the new PDF outPath from images. 0 and the new job
 * id in jobId (ids are never reused); -1 bad argument; -4 temporary file not
 * made; -6 outPath exists; -7 job ids exhausted. */
int32_t NV_API NV_BeginImagePDF(const char* outPath, int32_t* jobId);

/* Appends every frame of a BMP, JPEG, PNG or TIFF file as a page (JPEG data
 * copied unchanged). 0 done; -1 bad argument; -2 unknown or closed job (a
 * failed add closes the job); -3 image not readable or not supported; -4 not
 * written; -7 page, size or pixel limit reached. */
int32_t NV_API NV_AddImageFile(int32_t jobId, const char* imagePath);

/* Appends one baseline or progressive JPEG, copied unchanged, as a page.
 * Codes as NV_AddImageFile. */
int32_t NV_API NV_AddJPGPage(int32_t jobId, const char* jpegPath);

/* Writes, checks and publishes the job's PDF under its output path. 0 done
 * and the job is gone; -1 the job has no pages; -2 unknown or closed job;
 * -4 not written; -5 the written file did not check out; -6 the output path
 * was taken meanwhile. After a failure, abort the job. */
int32_t NV_API NV_FinishImagePDF(int32_t jobId);

/* Ends the job and deletes its temporary file. 0 done, also for an unknown
 * id; -4 the temporary file could not be deleted. */
int32_t NV_API NV_AbortImagePDF(int32_t jobId);

#ifdef __cplusplus
}
#endif

#endif /* NOLVANE_H */
