/*
 * Asks the CUPS queue about print jobs by title and collects the PDFs that cups-pdf leaves on
 * disk. Nothing is cached: each query fetches the list anew, and the list CUPS allocates is freed
 * before the function returns. PrintedPdf ties the parts together by polling JobCompleted and then
 * reading the finished file from OutputFolder.
 */
#include "print_module/spooler.h"

#include <cups/cups.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "samples/temp_folder.h"

namespace nvprinttest {
namespace {

std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

std::string UserName() {
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? user->pw_name : "";
}

}  // namespace

// The completed list of CUPS also holds cancelled and aborted jobs, so the state is checked as
// well as the title.
bool JobCompleted(const std::string& title) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, QueueName().c_str(), 0,
                                 CUPS_WHICHJOBS_COMPLETED);
  bool completed = false;
  for (int i = 0; i < count; ++i)
    completed |= title == jobs[i].title && jobs[i].state == IPP_JSTATE_COMPLETED;
  cupsFreeJobs(count, jobs);
  return completed;
}

std::string QueueName() { return Setting("NOLVANE_TEST_PRINTER", "Nolvane_Test_PDF"); }

std::string OutputFolder() {
  return Setting("NOLVANE_TEST_PRINT_OUT", "/var/spool/nolvane-print") + "/" + UserName();
}

bool SpoolerReady() {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, QueueName().c_str(), nullptr);
  cupsFreeDests(dest != nullptr ? 1 : 0, dest);
  return dest != nullptr;
}

int JobsTitled(const std::string& title) {
  cups_job_t* jobs = nullptr;
  const int count =
      cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, QueueName().c_str(), 0, CUPS_WHICHJOBS_ALL);
  int titled = 0;
  for (int i = 0; i < count; ++i) titled += title == jobs[i].title;
  cupsFreeJobs(count, jobs);
  return titled;
}

long JobBytes(const std::string& title) {
  cups_job_t* jobs = nullptr;
  const int count =
      cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, QueueName().c_str(), 0, CUPS_WHICHJOBS_ALL);
  long bytes = 0;
  constexpr long kBytesPerKilobyte = 1024;  // what CUPS counts job sizes in
  // With several jobs of one title, the last one listed decides the size.
  for (int i = 0; i < count; ++i)
    if (title == jobs[i].title) bytes = jobs[i].size * kBytesPerKilobyte;
  cupsFreeJobs(count, jobs);
  return bytes;
}

std::optional<std::string> PrintedPdf(const std::string& title) {
  // cups-pdf appends ".pdf" to the title it is given.
  const std::filesystem::path output = OutputFolder() + "/" + title + ".pdf";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    // Both conditions are needed: a file can exist while its job is still being written.
    if (JobCompleted(title) && std::filesystem::exists(output)) {
      std::string bytes = nvtest::ReadFile(output.string());
      // Removing the file keeps a later job of the same title from being answered with these
      // bytes.
      std::filesystem::remove(output);
      return bytes;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return std::nullopt;
}

}  // namespace nvprinttest
