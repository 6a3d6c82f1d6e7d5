/* The outside caller as a program of the MSVC convention links it: against
 * Nolvane.lib and kernel32's import library only, without a C runtime
 * (/nodefaultlib), from its own entry point. Argument: a PDF of at least
 * one page. Exit status 0 when every answer is the one expected. */
#include "outside_calls.h"

/* The few kernel32 functions it needs, declared here: there is no Windows
 * SDK to include. */
typedef void* Handle;
#define kStandardOutput ((unsigned long)-11)
__declspec(dllimport) Handle __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(Handle file, const void* data, unsigned long size,
                                              unsigned long* written, void* overlapped);
__declspec(dllimport) char* __stdcall GetCommandLineA(void);
__declspec(dllimport) void __stdcall ExitProcess(unsigned int code);

enum { kExitPassed = 0, kExitFailed = 1, kExitUsage = 2 };

static void WriteText(const char* text) {
  unsigned long size = 0, written = 0;
  while (text[size] != '\0') ++size;
  WriteFile(GetStdHandle(kStandardOutput), text, size, &written, 0);
}

static void WriteLine(const char* text) {
  WriteText(text);
  WriteText("\r\n");
}

/* The command line's second word, its quotes removed in place, or 0. */
static char* PdfArgument(char* line) {
  char end = ' ';
  if (*line == '"') {
    end = '"';
    ++line;
  }
  while (*line != '\0' && *line != end) ++line;
  if (*line == end) ++line;
  while (*line == ' ') ++line;
  if (*line == '\0') return 0;
  if (*line == '"') {
    char* argument = ++line;
    while (*line != '\0' && *line != '"') ++line;
    *line = '\0';
    return argument;
  }
  char* argument = line;
  while (*line != '\0' && *line != ' ') ++line;
  *line = '\0';
  return argument;
}

void __stdcall Start(void) {
  char* pdf = PdfArgument(GetCommandLineA());
  if (pdf == 0) {
    WriteLine("usage: nolvane_msvc_caller PDF");
    ExitProcess(kExitUsage);
  }
  ExitProcess(CallEveryExport(pdf, WriteLine) == 0 ? kExitPassed : kExitFailed);
}
