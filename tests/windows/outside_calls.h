/* Every export called once, as a program outside the project's build calls
 * them: shared by the outside callers, one linked through the mingw import
 * library with the C runtime, one through the MSVC import library without
 * any runtime. */
#ifndef NOLVANE_OUTSIDE_CALLS_H
#define NOLVANE_OUTSIDE_CALLS_H

/* Writes one line of the report (without its line end). */
typedef void (*ReportLine)(const char* text);

/* Calls all 21 exports on pdf, a PDF of at least one page; reports each
 * answer that differs from the one expected. The number of differences. */
int CallEveryExport(const char* pdf, ReportLine report);

#endif
