/* The public header must compile as plain C99 and declare every export with
 * the argument kinds callers pass; taking each address checks the names. */
#include "nolvane.h"

/* One pointer type for every signature. C lets a function pointer be cast to another function
   pointer type and stored, but a call through the wrong type is undefined, so these entries are
   for their addresses only. */
typedef void (*AnyExport)(void);

/* The casts drop the signatures, so a changed parameter passes here unnoticed; the typed pointers
   below cover that for three more exports and the connection test. At file scope a C const has
   external linkage, so the table stays in the object file and linking needs each function defined. */
const AnyExport kEveryExport[] = {
    (AnyExport)NV_AbortImagePDF,   (AnyExport)NV_AddImageFile,
    (AnyExport)NV_AddJPGPage,      (AnyExport)NV_BeginImagePDF,
    (AnyExport)NV_CheckPDF,        (AnyExport)NV_ExtractJPG,
    (AnyExport)NV_ExtractTest,     (AnyExport)NV_FindPDFText,
    (AnyExport)NV_FinishImagePDF,  (AnyExport)NV_GetPDFBookmarks,
    (AnyExport)NV_GetPDFMetadata,  (AnyExport)NV_GetPDFPageText,
    (AnyExport)NV_GetPageCount,    (AnyExport)NV_MergePDFs,
    (AnyExport)NV_PrintPDF,        (AnyExport)NV_RotatePDFAllPages,
    (AnyExport)NV_RotatePDFPage,   (AnyExport)NV_SavePDFPages,
    (AnyExport)NV_SearchPDFPage,   (AnyExport)NV_SplitPDF,
    (AnyExport)NV_TestConnection,
};

/* No cast from here on, so a return or parameter type incompatible with the header's draws a
   compiler diagnostic. */
int32_t (*const kTestConnection)(void) = NV_TestConnection;
/* The second argument is pointer-sized; on a 64-bit target an int32_t there would not match. */
int32_t (*const kPrint)(const char*, intptr_t) = NV_PrintPDF;
int32_t (*const kExtractJpg)(const char*, const int32_t*, const char*, const int32_t*,
                             const int32_t*) = NV_ExtractJPG;
int32_t (*const kMerge)(const char*, const char*, int32_t*) = NV_MergePDFs;

/* The named result codes keep the values callers compare against; a C99
 * compiler refuses an array of negative size, so a changed value fails the
 * build. */
#define NV_CODE_IS(name, value) typedef char name##_keeps_its_value[(name) == (value) ? 1 : -1]
/* The ## pastes the name unexpanded, so this works for macros and enumerators alike. */
NV_CODE_IS(NV_OK, 0);
NV_CODE_IS(NV_BAD_ARGUMENT, -1);
NV_CODE_IS(NV_CONNECTION_ANSWER, 12345);
NV_CODE_IS(NV_CHECK_USABLE, 0);
NV_CODE_IS(NV_CHECK_UNUSABLE, 1);
/* Negative codes repeat between families: -2 also appears under JPEG, META and others, so a value
   means something only beside the function that returned it. */
NV_CODE_IS(NV_DOC_NOT_LOADABLE, -2);
NV_CODE_IS(NV_DOC_PAGE_OUT_OF_RANGE, -3);
NV_CODE_IS(NV_DOC_ENGINE_REFUSED, -4);
NV_CODE_IS(NV_DOC_OUTPUT_FAILED, -5);
NV_CODE_IS(NV_DOC_OUTPUT_EXISTS, -6);
NV_CODE_IS(NV_JPEG_NOT_LOADABLE, -2);
NV_CODE_IS(NV_JPEG_PAGE_OUT_OF_RANGE, -3);
NV_CODE_IS(NV_JPEG_PAGE_NOT_LOADED, -4);
NV_CODE_IS(NV_JPEG_NOT_RENDERED, -5);
NV_CODE_IS(NV_JPEG_NOT_WRITTEN, -6);
NV_CODE_IS(NV_META_COPIED, 0);
NV_CODE_IS(NV_META_NO_VALUE, 1);
NV_CODE_IS(NV_META_NOT_LOADABLE, -2);
NV_CODE_IS(NV_META_DOES_NOT_FIT, -3);
NV_CODE_IS(NV_META_INTERNAL_FAILURE, -4);
NV_CODE_IS(NV_FIND_NO_PAGE, 0);
NV_CODE_IS(NV_TEXT_NOT_LOADABLE, -2);
NV_CODE_IS(NV_TEXT_PAGE_OUT_OF_RANGE, -3);
NV_CODE_IS(NV_TEXT_PAGE_NOT_LOADED, -4);
NV_CODE_IS(NV_TEXT_PAGE_WITHOUT_TEXT, -5);
NV_CODE_IS(NV_TEXT_INTERNAL_FAILURE, -6);
NV_CODE_IS(NV_TEXT_DOES_NOT_FIT, -7);
NV_CODE_IS(NV_BOOKMARKS_NOT_LOADABLE, -2);
NV_CODE_IS(NV_BOOKMARKS_DO_NOT_FIT, -3);
NV_CODE_IS(NV_BOOKMARKS_REFUSED, -4);
NV_CODE_IS(NV_PRINT_DONE, 0);
/* Positive, so a caller testing for negative results does not count a cancelled print as a
   failure. */
NV_CODE_IS(NV_PRINT_CANCELLED, 1);
NV_CODE_IS(NV_PRINT_NOT_LOADABLE, -2);
NV_CODE_IS(NV_PRINT_DIALOG_FAILED, -3);
NV_CODE_IS(NV_PRINT_BAD_RANGES, -4);
NV_CODE_IS(NV_PRINT_PAGE_NOT_PRINTABLE, -5);
NV_CODE_IS(NV_PRINT_JOB_FAILED, -6);
/* Equal to NV_BAD_ARGUMENT, so the value alone cannot tell the two apart. */
NV_CODE_IS(NV_JOB_NO_PAGES, -1);
NV_CODE_IS(NV_JOB_UNKNOWN, -2);
NV_CODE_IS(NV_JOB_IMAGE_REFUSED, -3);
NV_CODE_IS(NV_JOB_WRITE_FAILED, -4);
NV_CODE_IS(NV_JOB_VERIFY_FAILED, -5);
NV_CODE_IS(NV_JOB_OUTPUT_EXISTS, -6);
NV_CODE_IS(NV_JOB_LIMIT_REACHED, -7);
