/* Sees only nolvane.h and needs nothing of a C runtime: the MSVC-linked
 * caller has none. */
#include "outside_calls.h"

#include "nolvane.h"

/* Room for a call's name, the words and two numbers. */
enum { kLineSize = 128 };

typedef struct {
  char text[kLineSize];
  int length;
} Line;

static void Append(Line* line, const char* text) {
  while (*text != '\0' && line->length < kLineSize - 1) line->text[line->length++] = *text++;
  line->text[line->length] = '\0';
}

static void AppendNumber(Line* line, int32_t number) {
  char digits[12];
  int count = 0;
  /* Negated digit by digit, so that the most negative value needs no
   * positive counterpart. */
  int negative = number < 0;
  do {
    int digit = (int)(number % 10);
    digits[count++] = (char)('0' + (negative ? -digit : digit));
    number /= 10;
  } while (number != 0);
  if (negative) Append(line, "-");
  char one[2] = {0, 0};
  while (count > 0) {
    one[0] = digits[--count];
    Append(line, one);
  }
}

typedef struct {
  ReportLine report;
  int failures;
} Calls;

static void Expect(Calls* calls, const char* call, int32_t answer, int32_t expected) {
  if (answer == expected) return;
  /* Not zero-filled: that would call the runtime's memset. */
  Line line;
  line.length = 0;
  Append(&line, call);
  Append(&line, " answered ");
  AppendNumber(&line, answer);
  Append(&line, ", expected ");
  AppendNumber(&line, expected);
  calls->report(line.text);
  ++calls->failures;
}

int CallEveryExport(const char* pdf, ReportLine report) {
  /* Below one page of stack: a larger frame would call the stack probe of
   * a runtime. */
  char buffer[2048];
  int32_t page = 1, width = 50;
  Calls calls = {report, 0};
  Expect(&calls, "NV_TestConnection", NV_TestConnection(), NV_CONNECTION_ANSWER);
  Expect(&calls, "NV_CheckPDF", NV_CheckPDF(pdf), NV_CHECK_USABLE);
  if (NV_GetPageCount(pdf) < 1) {
    report("NV_GetPageCount found no pages");
    ++calls.failures;
  }
  /* Bad arguments answer at once, before any file is touched. */
  Expect(&calls, "NV_SavePDFPages", NV_SavePDFPages(pdf, "", "out.pdf"), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_SplitPDF", NV_SplitPDF(0, "folder"), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_MergePDFs", NV_MergePDFs(pdf, "out.pdf", 0), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_RotatePDFPage", NV_RotatePDFPage(pdf, 1, 45, "out.pdf"), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_RotatePDFAllPages", NV_RotatePDFAllPages(pdf, 0, "out.pdf"),
         NV_BAD_ARGUMENT);
  Expect(&calls, "NV_ExtractJPG", NV_ExtractJPG(pdf, &page, "out.jpg", &width, 0),
         NV_BAD_ARGUMENT);
  Expect(&calls, "NV_ExtractTest", NV_ExtractTest("a.pdf|1|b.jpg|100"), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_GetPDFMetadata",
         NV_GetPDFMetadata(pdf, "Nothing", buffer, (int32_t)sizeof buffer), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_SearchPDFPage", NV_SearchPDFPage(pdf, 0, "x"), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_FindPDFText", NV_FindPDFText(pdf, 1, "x", 0), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_GetPDFPageText", NV_GetPDFPageText(pdf, 1, buffer, 0), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_GetPDFBookmarks",
         NV_GetPDFBookmarks(pdf, buffer, (int32_t)sizeof buffer, 2), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_PrintPDF", NV_PrintPDF(pdf, 0), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_BeginImagePDF", NV_BeginImagePDF("out.pdf", 0), NV_BAD_ARGUMENT);
  Expect(&calls, "NV_AddImageFile", NV_AddImageFile(-5, "a.png"), NV_JOB_UNKNOWN);
  Expect(&calls, "NV_AddJPGPage", NV_AddJPGPage(-5, "a.jpg"), NV_JOB_UNKNOWN);
  Expect(&calls, "NV_FinishImagePDF", NV_FinishImagePDF(-5), NV_JOB_UNKNOWN);
  Expect(&calls, "NV_AbortImagePDF", NV_AbortImagePDF(-5), NV_OK);
  if (calls.failures == 0) report("all 21 exports answered as expected");
  return calls.failures;
}
