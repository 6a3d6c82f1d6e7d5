// The CUPS spooler and cups-pdf queue the print tests print through.
#pragma once

#include <optional>
#include <string>

namespace nvprinttest {

// NOLVANE_TEST_PRINTER, or the queue scripts/start-print-spooler.sh adds.
std::string QueueName();
// Where cups-pdf writes this user's printed PDFs.
std::string OutputFolder();
// True when the spooler answers and knows the queue.
bool SpoolerReady();
// Jobs of any state on the queue whose title is this.
int JobsTitled(const std::string& title);
// Whether the job of this title has been printed to its end.
bool JobCompleted(const std::string& title);
// The size in bytes of the job of this title as the spooler holds it (to
// a kilobyte); 0 when there is none.
long JobBytes(const std::string& title);
// The PDF cups-pdf wrote for the job of this title, once the job is done;
// nothing when it does not appear within a minute.
std::optional<std::string> PrintedPdf(const std::string& title);

}  // namespace nvprinttest

// Skips the test when there is nothing to print on.
#define REQUIRE_SPOOLER()                                                              \
  do {                                                                                 \
    if (!nvprinttest::SpoolerReady())                                                  \
      GTEST_SKIP() << "no print spooler with the queue " << nvprinttest::QueueName()   \
                   << " (run scripts/start-print-spooler.sh)";                         \
  } while (0)
