/* The public header must compile as plain C99 and declare every export with
 * the argument kinds callers pass; taking each address checks the names. */
#include "nolvane.h"

typedef void (*AnyExport)(void);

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

int32_t (*const kTestConnection)(void) = NV_TestConnection;
int32_t (*const kPrint)(const char*, intptr_t) = NV_PrintPDF;
int32_t (*const kExtractJpg)(const char*, const int32_t*, const char*, const int32_t*,
                             const int32_t*) = NV_ExtractJPG;
int32_t (*const kMerge)(const char*, const char*, int32_t*) = NV_MergePDFs;
