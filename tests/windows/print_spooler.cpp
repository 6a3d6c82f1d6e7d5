/*
 * Follows a print job by its document name alone: the name gives the path where the PDF will
 * appear, and that path is polled, read or deleted. The queue and the output folder come from
 * environment variables, read again at each use. A test takes a new name, prints under it, then
 * asks for the landed file.
 */
#include "print_spooler.h"

#include <winspool.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/win32/wide_text.h"
#include "samples/temp_folder.h"
#include "windows_fixtures.h"

namespace nvwin {
namespace {

// A variable set to nothing counts as unset.
std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

std::string OutputPath(const std::string& document_name) {
  // cups-pdf appends ".pdf" to the title it is given.
  return Setting("NOLVANE_WINDOWS_PRINT_OUT", "") + "\\" + document_name + ".pdf";
}

bool Exists(const std::string& utf8_path) {
  return GetFileAttributesW(nv::platform::Widen(utf8_path).value().c_str()) !=
         INVALID_FILE_ATTRIBUTES;
}

// cups-pdf's converter writes the file front to back; the trailer's
// end-of-file marker comes last.
bool Complete(const std::string& bytes) {
  const size_t end = bytes.find_last_not_of("\r\n ");
  // For "%%EOF\n" end is 4, the F, and the comparison starts at 0; end >= 4 keeps end - 4 from
  // wrapping on shorter text.
  return end != std::string::npos && end >= 4 && bytes.compare(end - 4, 5, "%%EOF") == 0;
}

}  // namespace

std::wstring QueueName() {
  return nv::platform::Widen(Setting("NOLVANE_TEST_PRINTER", "Nolvane_Test_PDF")).value();
}

bool QueueKnown() {
  HANDLE printer = nullptr;
  if (!OpenPrinterW(const_cast<LPWSTR>(QueueName().c_str()), &printer, nullptr)) return false;
  ClosePrinter(printer);
  return true;
}

std::string NewDocumentName() {
  static int written = 0;
  static const std::string run = std::to_string(std::random_device()() % 1000000);
  // At most 32 characters, well under the 64 where titles are cut.
  return "nvw-" + std::to_string(GetCurrentProcessId()) + "-" + run + "-" +
         std::to_string(++written);
}

std::optional<std::string> LandedPdf(const std::string& document_name) {
  const std::string path = OutputPath(document_name);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    if (Exists(path)) {
      std::string bytes = nvtest::ReadFile(path);
      if (Complete(bytes)) {
        // Removed once read, so a second call for the same name finds nothing and waits out the
        // minute.
        DeleteFileW(nv::platform::Widen(path).value().c_str());
        return bytes;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return std::nullopt;
}

// Does not wait, and a half-written file counts too.
bool AnythingLanded(const std::string& document_name) { return Exists(OutputPath(document_name)); }

void DiscardLanded(const std::string& document_name) {
  DeleteFileW(nv::platform::Widen(OutputPath(document_name)).value().c_str());
}

PrinterDc::PrinterDc() : dc_(CreateDCW(nullptr, QueueName().c_str(), nullptr, nullptr)) {
  // A throwing constructor means the destructor never runs, so DeleteDC never gets a null handle.
  if (dc_ == nullptr) throw std::runtime_error("no device context on the test queue");
}

PrinterDc::~PrinterDc() { DeleteDC(dc_); }

}  // namespace nvwin
