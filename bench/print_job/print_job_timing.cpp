// Times one print job through the real dialog and spooler, as a user prints:
// the time until NV_PrintPDF returns (the job is spooled), the job's size as
// the spooler holds it, and the time until cups-pdf has written its output
// and that output's size.
//
//   nolvane-print-timing FILE.pdf [PAGES]
//
// PAGES is typed into the dialog's "Pages" field ("3,1-2"); without it all
// pages print. The job goes to the test queue of
// scripts/start-print-spooler.sh, on the X display given (DISPLAY).
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "nolvane.h"
#include "print_module/dialog_answerer.h"
#include "print_module/spooler.h"
#include "samples/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A name no earlier job had, since cups-pdf names its output after it.
std::string FreshName() {
  return "nv-timing-" + std::to_string(std::random_device()() % 1000000);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: nolvane-print-timing FILE.pdf [PAGES]\n");
    return 2;
  }
  setenv("PRINTER", nvprinttest::QueueName().c_str(), 1);
  QApplication application(argc, argv);
  QWidget owner;
  owner.show();

  const nvtest::TempFolder folder;
  const std::string title = FreshName();
  const std::string copy = folder.File(title);
  std::filesystem::copy_file(argv[1], copy);

  nvprinttest::DialogAnswer answer;
  if (argc == 3) answer.pages = argv[2];
  nvprinttest::DialogAnswerer answerer(answer);
  const auto start = Clock::now();
  const int32_t result = NV_PrintPDF(copy.c_str(), static_cast<intptr_t>(owner.winId()));
  const double spooled = SecondsSince(start);
  std::printf("result %d, spooled after %.2f s, job %ld bytes\n", result, spooled,
              nvprinttest::JobBytes(title));
  if (result != NV_PRINT_DONE) return 1;

  const std::string output = nvprinttest::OutputFolder() + "/" + title + ".pdf";
  while (!(nvprinttest::JobCompleted(title) && std::filesystem::exists(output)))
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::printf("printed after %.2f s, output %ju bytes\n", SecondsSince(start),
              static_cast<uintmax_t>(std::filesystem::file_size(output)));
  std::filesystem::remove(output);
  return 0;
}
