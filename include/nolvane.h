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

/*
 * How each function is described below, as in PDFium's public headers:
 * every argument is marked [in] (read only) or [out] (written); a text
 * argument is a NUL-terminated UTF-8 string that may not be NULL or empty
 * (a path: at most 32767 bytes, no "|"); a pointer may not be NULL unless
 * its line says so; a NULL or refused argument gives NV_BAD_ARGUMENT and
 * nothing is written or created. A buffer's size counts every byte the
 * buffer has, the NUL included. Nothing a call opens survives it, except an
 * image job, which lives from NV_BeginImagePDF to NV_FinishImagePDF or
 * NV_AbortImagePDF.
 */

/*
 * Function: NV_TestConnection
 *          Answers that the library is loaded; takes no lock, touches
 *          nothing.
 * Return value:
 *          Always NV_CONNECTION_ANSWER (12345).
 */
int32_t NV_API NV_TestConnection(void);

/*
 * Function: NV_CheckPDF
 *          Checks that a document and its first page load.
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 * Return value:
 *          NV_CHECK_USABLE when both load; NV_CHECK_UNUSABLE in every other
 *          case, a bad argument included (never negative).
 */
int32_t NV_API NV_CheckPDF(const char* pdfPath);

/*
 * Function: NV_GetPageCount
 *          Counts a document's pages.
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 * Return value:
 *          The number of pages; NV_BAD_ARGUMENT; NV_DOC_NOT_LOADABLE when the
 *          file does not load as a PDF.
 */
int32_t NV_API NV_GetPageCount(const char* pdfPath);

/*
 * Function: NV_SavePDFPages
 *          Copies pages into a new document.
 * Parameters:
 *          pdfPath     -   [in] The source PDF's path.
 *          pageList    -   [in] The pages, in order, repeats allowed:
 *                          numbers and ranges separated by commas ("1,3-5").
 *          outPath     -   [in] The new file's path; nothing may exist
 *                          there yet.
 * Return value:
 *          NV_OK; NV_BAD_ARGUMENT (also a list that does not parse);
 *          NV_DOC_NOT_LOADABLE; NV_DOC_PAGE_OUT_OF_RANGE (a page outside the
 *          document); NV_DOC_ENGINE_REFUSED; NV_DOC_OUTPUT_FAILED (output not
 *          written, an internal failure included); NV_DOC_OUTPUT_EXISTS.
 */
int32_t NV_API NV_SavePDFPages(const char* pdfPath, const char* pageList,
                               const char* outPath);

/*
 * Function: NV_SplitPDF
 *          Writes every page as a one-page file into a new folder, named
 *          "Page_" and the page number padded with zeros to as many digits
 *          as the page count has, at least three: "Page_001.pdf" to
 *          "Page_007.pdf" for 7 pages, "Page_0001.pdf" to "Page_1221.pdf"
 *          for 1221.
 * Parameters:
 *          pdfPath     -   [in] The source PDF's path.
 *          outFolder   -   [in] The new folder's path; nothing may exist
 *                          there yet.
 * Return value:
 *          The number of files written; otherwise as NV_SavePDFPages
 *          (NV_DOC_OUTPUT_EXISTS: the folder exists). After a failure no
 *          folder stands under outFolder.
 */
int32_t NV_API NV_SplitPDF(const char* pdfPath, const char* outFolder);

/*
 * Function: NV_MergePDFs
 *          Joins documents, in order, into a new one.
 * Parameters:
 *          pathList    -   [in] The PDFs' paths separated by "|"
 *                          ("a.pdf|b.pdf").
 *          outPath     -   [in] The new file's path; nothing may exist
 *                          there yet.
 *          failedItem  -   [out] 0, or on a failure that belongs to one item
 *                          that item's position from 1. When NULL the call
 *                          answers NV_BAD_ARGUMENT before looking at anything
 *                          else.
 * Return value:
 *          NV_OK; otherwise the codes of NV_SavePDFPages.
 */
int32_t NV_API NV_MergePDFs(const char* pathList, const char* outPath,
                            int32_t* failedItem);

/*
 * Function: NV_RotatePDFPage
 *          Writes a copy of a document with one page turned.
 * Parameters:
 *          pdfPath     -   [in] The source PDF's path.
 *          page        -   [in] The page, from 1.
 *          angle       -   [in] Degrees: a multiple of 90 between
 *                          -270 and 270, not 0.
 *          outPath     -   [in] The new file's path; nothing may exist
 *                          there yet.
 * Return value:
 *          NV_OK; otherwise the codes of NV_SavePDFPages.
 */
int32_t NV_API NV_RotatePDFPage(const char* pdfPath, int32_t page,
                                int32_t angle, const char* outPath);

/*
 * Function: NV_RotatePDFAllPages
 *          As NV_RotatePDFPage, with every page turned.
 * Parameters:
 *          pdfPath     -   [in] The source PDF's path.
 *          angle       -   [in] As for NV_RotatePDFPage.
 *          outPath     -   [in] The new file's path; nothing may exist
 *                          there yet.
 * Return value:
 *          NV_OK; otherwise the codes of NV_SavePDFPages.
 */
int32_t NV_API NV_RotatePDFAllPages(const char* pdfPath, int32_t angle,
                                    const char* outPath);

/*
 * Function: NV_ExtractJPG
 *          Renders one page to a JPEG file, replacing a JPEG that stands
 *          there. No temporary file remains after any result.
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 *          page        -   [in] The page, from 1.
 *          jpgPath     -   [in] The JPEG's path; it may not name the PDF
 *                          itself, by any path or link, and its file name
 *                          may not hold ":" (page.jpg:x, doc.pdf::$DATA).
 *          width       -   [in] The image's width in pixels; the height
 *                          follows the page's shape.
 *          quality     -   [in] The JPEG quality, 1 to 100.
 * Return value:
 *          NV_OK; NV_BAD_ARGUMENT; NV_JPEG_NOT_LOADABLE;
 *          NV_JPEG_PAGE_OUT_OF_RANGE; NV_JPEG_PAGE_NOT_LOADED;
 *          NV_JPEG_NOT_RENDERED (unusable page size, image beyond 20000 rows
 *          or 256 MiB, renderer failure, internal failure);
 *          NV_JPEG_NOT_WRITTEN (no file name, a device name on Windows,
 *          missing folder, encoding or move failed); NV_JPEG_NO_ENCODER (Windows: the imaging component
 *          cannot be reached through COM).
 */
int32_t NV_API NV_ExtractJPG(const char* pdfPath, const int32_t* page,
                             const char* jpgPath, const int32_t* width,
                             const int32_t* quality);

/*
 * Function: NV_ExtractTest
 *          NV_ExtractJPG with its five values in one text.
 * Parameters:
 *          command     -   [in] "pdf|page|jpg|width|quality": two paths and
 *                          three positive decimal numbers.
 * Return value:
 *          As NV_ExtractJPG.
 */
int32_t NV_API NV_ExtractTest(const char* command);

/*
 * Function: NV_GetPDFMetadata
 *          Copies the value of one document info field.
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 *          fieldName   -   [in] Title, Author, Subject, Keywords, Creator,
 *                          Producer, CreationDate or ModDate.
 *          buffer      -   [out] Receives the value as UTF-8 with its NUL,
 *                          whole, or empty text on every other result.
 *          bufferSize  -   [in] The buffer's size in bytes, the NUL
 *                          included; at least 1.
 * Return value:
 *          NV_META_COPIED; NV_META_NO_VALUE (empty text); NV_BAD_ARGUMENT
 *          (also an unknown field); NV_META_NOT_LOADABLE;
 *          NV_META_DOES_NOT_FIT; NV_META_INTERNAL_FAILURE.
 */
int32_t NV_API NV_GetPDFMetadata(const char* pdfPath, const char* fieldName,
                                 char* buffer, int32_t bufferSize);

/*
 * Function: NV_SearchPDFPage
 *          Counts the case-insensitive matches of a text on one page.
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 *          page        -   [in] The page, from 1.
 *          term        -   [in] The text, at most 4096 bytes, not only
 *                          blanks.
 * Return value:
 *          The number of matches, 0 when none; NV_BAD_ARGUMENT;
 *          NV_TEXT_NOT_LOADABLE; NV_TEXT_PAGE_OUT_OF_RANGE;
 *          NV_TEXT_PAGE_NOT_LOADED; NV_TEXT_PAGE_WITHOUT_TEXT;
 *          NV_TEXT_INTERNAL_FAILURE.
 */
int32_t NV_API NV_SearchPDFPage(const char* pdfPath, int32_t page,
                                const char* term);

/*
 * Function: NV_FindPDFText
 *          Finds the first page at or after a start page that holds a text.
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 *          startPage   -   [in] The first page searched, from 1.
 *          term        -   [in] As for NV_SearchPDFPage.
 *          matchCount  -   [out] The matches on the page found; 0 when none
 *                          and on every failure.
 * Return value:
 *          The page's number; NV_FIND_NO_PAGE when no page from startPage on
 *          holds the term; otherwise the codes of NV_SearchPDFPage.
 */
int32_t NV_API NV_FindPDFText(const char* pdfPath, int32_t startPage,
                              const char* term, int32_t* matchCount);

/*
 * Function: NV_GetPDFPageText
 *          Copies the text of one page.
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 *          page        -   [in] The page, from 1.
 *          buffer      -   [out] Receives the text as UTF-8 with its NUL,
 *                          whole, or empty text on every failure.
 *          bufferSize  -   [in] The buffer's size in bytes, the NUL
 *                          included; at least 1.
 * Return value:
 *          The number of bytes written without the NUL (0: a page without
 *          text); NV_TEXT_DOES_NOT_FIT; otherwise the codes of
 *          NV_SearchPDFPage.
 */
int32_t NV_API NV_GetPDFPageText(const char* pdfPath, int32_t page,
                                 char* buffer, int32_t bufferSize);

/*
 * Function: NV_GetPDFBookmarks
 *          Lists the bookmarks that lead to pages, one "LL|PPPPPPPPPP|title"
 *          line each (level, page, title).
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 *          buffer      -   [out] Receives the list with its NUL, whole, or
 *                          empty text on every failure.
 *          bufferSize  -   [in] The buffer's size in bytes, the NUL
 *                          included; at least 1.
 *          encoding    -   [in] 0: UTF-8; 1: the code set of the
 *                          environment's locale.
 * Return value:
 *          The number of bookmarks listed; NV_BAD_ARGUMENT;
 *          NV_BOOKMARKS_NOT_LOADABLE; NV_BOOKMARKS_DO_NOT_FIT;
 *          NV_BOOKMARKS_REFUSED (outline damaged, too deep or too large, or
 *          an internal failure).
 */
int32_t NV_API NV_GetPDFBookmarks(const char* pdfPath, char* buffer,
                                  int32_t bufferSize, int32_t encoding);

/*
 * Function: NV_PrintPDF
 *          Prints a document through a print dialog, each page fitted and
 *          centred on the printable area. Call it on the thread that owns the
 *          GUI; it returns when the job has been handed to the spooler.
 * Parameters:
 *          pdfPath     -   [in] The PDF's path.
 *          ownerWindow -   [in] The dialog's owner: a window of this process
 *                          (Windows) or of its X server; not 0.
 * Return value:
 *          NV_PRINT_DONE; NV_PRINT_CANCELLED (the dialog was closed without
 *          printing); NV_BAD_ARGUMENT (also a missing owner);
 *          NV_PRINT_NOT_LOADABLE; NV_PRINT_DIALOG_FAILED (dialog or printer
 *          not available); NV_PRINT_BAD_RANGES; NV_PRINT_PAGE_NOT_PRINTABLE;
 *          NV_PRINT_JOB_FAILED (nothing reaches the spooler).
 */
int32_t NV_API NV_PrintPDF(const char* pdfPath, intptr_t ownerWindow);

/*
 * Function: NV_BeginImagePDF
 *          Begins a job that builds a new PDF from images. The job, and its
 *          temporary file beside outPath, live until NV_FinishImagePDF or
 *          NV_AbortImagePDF, or until the library is unloaded.
 * Parameters:
 *          outPath     -   [in] The new file's path; nothing may exist
 *                          there yet.
 *          jobId       -   [out] The new job's id (ids are never reused);
 *                          0 on every failure.
 * Return value:
 *          NV_OK; NV_BAD_ARGUMENT; NV_JOB_WRITE_FAILED (temporary file not
 *          made); NV_JOB_OUTPUT_EXISTS; NV_JOB_LIMIT_REACHED (job ids
 *          exhausted).
 */
int32_t NV_API NV_BeginImagePDF(const char* outPath, int32_t* jobId);

/*
 * Function: NV_AddImageFile
 *          Appends every frame of a BMP, JPEG, PNG or TIFF file as a page
 *          (JPEG data is copied unchanged).
 * Parameters:
 *          jobId       -   [in] A job of NV_BeginImagePDF.
 *          imagePath   -   [in] The image's path.
 * Return value:
 *          NV_OK; NV_BAD_ARGUMENT; NV_JOB_UNKNOWN (unknown or closed job: a
 *          failed add closes the job); NV_JOB_IMAGE_REFUSED (not readable or
 *          not supported); NV_JOB_WRITE_FAILED; NV_JOB_LIMIT_REACHED (page,
 *          size or pixel limit).
 */
int32_t NV_API NV_AddImageFile(int32_t jobId, const char* imagePath);

/*
 * Function: NV_AddJPGPage
 *          Appends one baseline or progressive JPEG, copied unchanged, as a
 *          page.
 * Parameters:
 *          jobId       -   [in] A job of NV_BeginImagePDF.
 *          jpegPath    -   [in] The JPEG's path.
 * Return value:
 *          As NV_AddImageFile.
 */
int32_t NV_API NV_AddJPGPage(int32_t jobId, const char* jpegPath);

/*
 * Function: NV_FinishImagePDF
 *          Writes, checks and publishes the job's PDF under its output path;
 *          on success the job is gone. After a failure, abort the job.
 * Parameters:
 *          jobId       -   [in] A job of NV_BeginImagePDF.
 * Return value:
 *          NV_OK; NV_JOB_NO_PAGES; NV_JOB_UNKNOWN (unknown or closed job);
 *          NV_JOB_WRITE_FAILED; NV_JOB_VERIFY_FAILED (the written file did
 *          not check out); NV_JOB_OUTPUT_EXISTS (the output path was taken
 *          meanwhile).
 */
int32_t NV_API NV_FinishImagePDF(int32_t jobId);

/*
 * Function: NV_AbortImagePDF
 *          Ends a job and deletes its temporary file.
 * Parameters:
 *          jobId       -   [in] A job of NV_BeginImagePDF; an unknown id is
 *                          no error.
 * Return value:
 *          NV_OK, also for an unknown id; NV_JOB_WRITE_FAILED (the temporary
 *          file could not be deleted).
 */
int32_t NV_API NV_AbortImagePDF(int32_t jobId);

#ifdef __cplusplus
}
#endif

#endif /* NOLVANE_H */
