// Test pages that say which page they are in a form that survives printing
// as pixels, and the reading of them back from the spooler's output.
#pragma once

#include <string>
#include <vector>

namespace nvprinttest {

// count pages of width x height points, each black with N white bars
// across its middle on page N; page `unloadable` (from 1) is counted but
// does not load.
std::string BarredPdf(int count, double width = 612, double height = 792, int unloadable = 0);

struct PrintedPage {
  int bars = 0;  // the number of the test page printed here
  // The sheet and the printed content, in points from the top-left corner.
  double sheet_width = 0, sheet_height = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
};

std::vector<PrintedPage> ReadPrintedPages(const std::string& pdf_bytes);
std::vector<int> PageNumbers(const std::vector<PrintedPage>& pages);

}  // namespace nvprinttest
