/* A program outside the project's build, as a Clarion caller is: it sees
 * only nolvane.h, links the import library, and calls every export once.
 * Argument: a PDF of at least one page. Exit status 0 when every answer is
 * the one expected. */
#include <stdio.h>

#include "outside_calls.h"

static void PrintLine(const char* text) { puts(text); }

int main(int argc, char** argv) {
  if (argc != 2) {
    puts("usage: nolvane_outside_caller PDF");
    return 2;
  }
  return CallEveryExport(argv[1], PrintLine) == 0 ? 0 : 1;
}
