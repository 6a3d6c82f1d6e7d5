/* A program outside the project's build, as a Clarion caller is: it sees
 * only nolvane.h, links the import library, and calls every export once.
 * Argument: a PDF of at least one page. Exit status 0 when every answer is
 * the one expected. */
#include <stdio.h>
#include <string.h>

#include "nolvane.h"

static int failures = 0;

static void Expect(const char* call, int32_t answer, int32_t expected) {
  if (answer != expected) {
    printf("%s answered %d, expected %d\n", call, (int)answer, (int)expected);
    ++failures;
  }
}

int main(int argc, char** argv) {
  char buffer[4096];
  int32_t page = 1, width = 50;
  if (argc != 2) {
    printf("usage: nolvane_outside_caller PDF\n");
    return 2;
  }
  const char* pdf = argv[1];
  Expect("NV_TestConnection", NV_TestConnection(), NV_CONNECTION_ANSWER);
  Expect("NV_CheckPDF", NV_CheckPDF(pdf), NV_CHECK_USABLE);
  if (NV_GetPageCount(pdf) < 1) {
    printf("NV_GetPageCount found no pages in %s\n", pdf);
    ++failures;
  }
  /* Bad arguments answer at once, before any file is touched. */
  Expect("NV_SavePDFPages", NV_SavePDFPages(pdf, "", "out.pdf"), NV_BAD_ARGUMENT);
  Expect("NV_SplitPDF", NV_SplitPDF(NULL, "folder"), NV_BAD_ARGUMENT);
  Expect("NV_MergePDFs", NV_MergePDFs(pdf, "out.pdf", NULL), NV_BAD_ARGUMENT);
  Expect("NV_RotatePDFPage", NV_RotatePDFPage(pdf, 1, 45, "out.pdf"), NV_BAD_ARGUMENT);
  Expect("NV_RotatePDFAllPages", NV_RotatePDFAllPages(pdf, 0, "out.pdf"), NV_BAD_ARGUMENT);
  Expect("NV_ExtractJPG", NV_ExtractJPG(pdf, &page, "out.jpg", &width, NULL), NV_BAD_ARGUMENT);
  Expect("NV_ExtractTest", NV_ExtractTest("a.pdf|1|b.jpg|100"), NV_BAD_ARGUMENT);
  Expect("NV_GetPDFMetadata", NV_GetPDFMetadata(pdf, "Nothing", buffer, sizeof buffer),
         NV_BAD_ARGUMENT);
  Expect("NV_SearchPDFPage", NV_SearchPDFPage(pdf, 0, "x"), NV_BAD_ARGUMENT);
  Expect("NV_FindPDFText", NV_FindPDFText(pdf, 1, "x", NULL), NV_BAD_ARGUMENT);
  Expect("NV_GetPDFPageText", NV_GetPDFPageText(pdf, 1, buffer, 0), NV_BAD_ARGUMENT);
  Expect("NV_GetPDFBookmarks", NV_GetPDFBookmarks(pdf, buffer, sizeof buffer, 2),
         NV_BAD_ARGUMENT);
  Expect("NV_PrintPDF", NV_PrintPDF(pdf, 0), NV_BAD_ARGUMENT);
  Expect("NV_BeginImagePDF", NV_BeginImagePDF("out.pdf", NULL), NV_BAD_ARGUMENT);
  Expect("NV_AddImageFile", NV_AddImageFile(-5, "a.png"), NV_JOB_UNKNOWN);
  Expect("NV_AddJPGPage", NV_AddJPGPage(-5, "a.jpg"), NV_JOB_UNKNOWN);
  Expect("NV_FinishImagePDF", NV_FinishImagePDF(-5), NV_JOB_UNKNOWN);
  Expect("NV_AbortImagePDF", NV_AbortImagePDF(-5), NV_OK);
  if (failures == 0) printf("all 21 exports answered as expected\n");
  return failures == 0 ? 0 : 1;
}
