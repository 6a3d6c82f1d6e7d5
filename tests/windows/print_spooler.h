// The CUPS queue the Windows print tests print on, as Wine's print system
// sees it, and the PDFs cups-pdf writes for it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace nvwin {

// NOLVANE_TEST_PRINTER, or the queue scripts/start-print-spooler.sh adds.
std::wstring QueueName();
// True when Wine lists the queue among its printers.
bool QueueKnown();
// A file name no other job on the shared queue has used: cups-pdf names
// its output after the job and cuts titles at 64 characters. It does not
// end in ".pdf": Wine hands the job's name to CUPS as the document's name,
// and CUPS takes a document so named for a PDF, whatever it holds, where
// Wine sends PostScript.
std::string NewDocumentName();
// The PDF cups-pdf wrote for the job of that name, removed from its folder
// (NOLVANE_WINDOWS_PRINT_OUT); nothing when none is complete within a minute.
std::optional<std::string> LandedPdf(const std::string& document_name);
// Whether cups-pdf has written anything for the job of that name.
bool AnythingLanded(const std::string& document_name);
// Removes what an earlier run left for a job of that name, for a document
// name that cannot be made new.
void DiscardLanded(const std::string& document_name);

// A device context on the queue with its default settings.
class PrinterDc {
 public:
  PrinterDc();
  ~PrinterDc();
  PrinterDc(const PrinterDc&) = delete;
  PrinterDc& operator=(const PrinterDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace nvwin
