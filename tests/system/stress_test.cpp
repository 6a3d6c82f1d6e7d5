// Many threads calling a random mix of the exports on shared inputs and
// their own outputs for a bounded time (NOLVANE_STRESS_SECONDS, default 3):
// every answer equals the one the same call gave alone, nothing deadlocks
// (a watchdog ends the run), and no descriptor, memory or file is left over.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "nolvane.h"
#include "samples/fixtures.h"
#include "samples/image_files.h"
#include "samples/pdf_builder.h"
#include "samples/temp_folder.h"
#include "support/process_counts.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds one set of input files, records what each call from Calls() answers when made by itself,
// then lets eight threads repeat random picks from that list and compares answers. A call folds
// its outcome into one int32_t, so a plain comparison covers return codes, page numbers and text
// together. The inputs are shared and read, while outputs go to numbered fresh paths. In Inputs
// the folder is declared first because the path members are initialised from it in declaration
// order.
struct Inputs {
  nvtest::TempFolder folder;
  std::string doc = folder.File("doc.pdf"), other = folder.File("other.pdf");
  std::string broken = folder.File("broken.pdf"), missing = folder.File("missing.pdf");
  std::string jpeg = folder.File("photo.jpg");

  // Writes four of the five paths. The missing one stays unwritten and the broken one is cut
  // short, so failing calls are mixed with successful ones.
  Inputs() {
    nvtest::PdfBuilder builder;
    for (int i = 1; i <= 4; ++i) {
      nvtest::SamplePage page;
      page.text.push_back({.text = "Stress page " + std::to_string(i) + " orbit"});
      builder.AddPage(page);
    }
    // The Greek letter takes two bytes in UTF-8, which makes the title 9 bytes long for 8
    // characters.
    builder.SetInfo({{"Title", nvtest::PdfString::FromUtf8("Stress \xCE\xB1")}});
    builder.AddOutline({nvtest::PdfString::Literal("One"), nvtest::OutlineTarget::Dest(0), true, {}});
    builder.AddOutline({nvtest::PdfString::Literal("Three"), nvtest::OutlineTarget::Dest(2), true, {}});
    builder.WriteTo(doc);
    nvtest::WriteFile(other, nvtest::NumberedPdf(2));
    nvtest::WriteFile(broken, nvtest::TruncatedPdf(nvtest::NumberedPdf(2), 300));
    nvtest::WriteBytes(jpeg, nvtest::JpegFile(nvtest::PatternPicture(64, 48, false)));
  }
};

// One kind of call; `out` names a fresh output path for writing calls.
using Call = std::function<int32_t(const Inputs&, const std::string& out)>;

// Builds the list once, and its indices tie a call to its lone answer. Eleven calls for each of
// four PDFs plus three general ones make 47.
std::vector<Call> Calls() {
  std::vector<Call> calls;
  using PathOf = std::string Inputs::*;
  // The loop walks pointers to members, not paths, because the Inputs object arrives when a call
  // is made. The lambdas copy the pointer, since the loop variable is gone by then.
  for (const PathOf pdf : {&Inputs::doc, &Inputs::other, &Inputs::broken, &Inputs::missing}) {
    calls.push_back([pdf](const Inputs& in, const std::string&) { return NV_CheckPDF((in.*pdf).c_str()); });
    calls.push_back([pdf](const Inputs& in, const std::string&) { return NV_GetPageCount((in.*pdf).c_str()); });
    calls.push_back([pdf](const Inputs& in, const std::string&) {
      return NV_SearchPDFPage((in.*pdf).c_str(), 2, "orbit");
    });
    calls.push_back([pdf](const Inputs& in, const std::string&) {
      int32_t matches = 0;
      const int32_t page = NV_FindPDFText((in.*pdf).c_str(), 2, "page 3", &matches);
      // Page and match count share one number: page 3 with one match gives 301.
      return page * 100 + matches;
    });
    calls.push_back([pdf](const Inputs& in, const std::string&) {
      char text[256];
      const int32_t length = NV_GetPDFPageText((in.*pdf).c_str(), 1, text, sizeof text);
      // The low 16 bits of the hash keep a successful answer between 0 and 65535, so it cannot be
      // mistaken for a negative error code. The buffer is hashed just when the call reports a
      // length.
      return length >= 0 ? static_cast<int32_t>(std::hash<std::string>()(text) & 0xFFFF) : length;
    });
    calls.push_back([pdf](const Inputs& in, const std::string&) {
      char value[64];
      const int32_t result = NV_GetPDFMetadata((in.*pdf).c_str(), "Title", value, sizeof value);
      // Code 0 with a 9-byte title gives 9, while a code of 1 would add 1000.
      return result * 1000 + static_cast<int32_t>(std::string(value).size());
    });
    calls.push_back([pdf](const Inputs& in, const std::string&) {
      char list[256];
      return NV_GetPDFBookmarks((in.*pdf).c_str(), list, sizeof list, 0);
    });
    // A fresh path matters here: saving onto an existing file gives another answer than the first
    // save did, and would count as a mismatch.
    calls.push_back([pdf](const Inputs& in, const std::string& out) {
      return NV_SavePDFPages((in.*pdf).c_str(), "2,1", out.c_str());
    });
    calls.push_back([pdf](const Inputs& in, const std::string& out) {
      return NV_RotatePDFAllPages((in.*pdf).c_str(), 90, out.c_str());
    });
    calls.push_back([pdf](const Inputs& in, const std::string& out) {
      return NV_SplitPDF((in.*pdf).c_str(), out.c_str());
    });
    calls.push_back([pdf](const Inputs& in, const std::string& out) {
      // The export takes these settings by address, so they need to be named variables that live
      // until it returns.
      const int32_t page = 1, width = 120, quality = 70;
      return NV_ExtractJPG((in.*pdf).c_str(), &page, (out + ".jpg").c_str(), &width, &quality);
    });
  }
  calls.push_back([](const Inputs& in, const std::string& out) {
    int32_t failed = -1;
    const std::string list = in.doc + "|" + in.other + "|" + in.doc;
    // The initial -1 shows up in the answer if the merge leaves the index alone: code 0 then gives
    // -1, and code 0 with index 0 gives 0.
    return NV_MergePDFs(list.c_str(), out.c_str(), &failed) * 10 + failed;
  });
  calls.push_back([](const Inputs& in, const std::string& out) {
    int32_t job = 0;
    // Without a job there is nothing to finish or abort, so this path leaves early with a number
    // of its own.
    if (NV_BeginImagePDF(out.c_str(), &job) != 0) return -100;
    const int32_t added = NV_AddImageFile(job, in.jpeg.c_str());
    // Once begun, the job is ended on both paths: aborted if the image was refused, finished
    // otherwise. A job left open would pile up over thousands of calls.
    return added != 0 ? added * 10 + NV_AbortImagePDF(job) : NV_FinishImagePDF(job);
  });
  calls.push_back([](const Inputs&, const std::string&) { return NV_TestConnection(); });
  return calls;
}

// An unset variable gives 3 seconds. Text that is not a number reads as 0 and is raised to 1, as
// is a negative value.
int StressSeconds() {
  const char* text = std::getenv("NOLVANE_STRESS_SECONDS");
  return text != nullptr ? std::max(1, std::atoi(text)) : 3;
}

TEST(Stress, ManyThreadsGetTheAnswersOfCallsMadeAlone) {
  const Inputs inputs;
  nvtest::TempFolder outputs;
  const std::vector<Call> calls = Calls();
  std::atomic<long> next_output{0};
  // The atomic counter hands each caller its own number, so two threads cannot be given the same
  // path.
  const auto fresh_output = [&] { return outputs.File("out-" + std::to_string(next_output++)); };

  std::vector<int32_t> alone;
  // This pass runs before the handle and memory readings, so whatever the library opens once and
  // keeps is already part of the baseline.
  for (const Call& call : calls) alone.push_back(call(inputs, fresh_output()));
  const size_t handles_before = nvtest::OpenHandles();
  const long resident_before = nvtest::ResidentKiB();

  constexpr int kThreads = 8;
  std::atomic<bool> stop{false};
  std::atomic<long> made{0}, mismatches{0};
  // The time is kept as a raw tick count, which an atomic can hold. Starting from the present
  // moment makes idle time count from here and not from the clock's epoch.
  std::atomic<Clock::rep> last_progress{Clock::now().time_since_epoch().count()};
  std::thread watchdog([&] {
    while (!stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const auto idle = Clock::now().time_since_epoch().count() - last_progress.load();
      if (std::chrono::steady_clock::duration(idle) > std::chrono::seconds(60)) {
        std::fprintf(stderr, "stress: no call returned for 60 s, taken for a deadlock\n");
        std::abort();
      }
    }
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Fixed seeds give each thread its own sequence of picks that repeats from run to run,
      // though the interleaving of threads still varies.
      std::mt19937 random(1234 + t);
      // Both bounds are inclusive, hence the minus one.
      std::uniform_int_distribution<size_t> pick(0, calls.size() - 1);
      while (!stop) {
        const size_t which = pick(random);
        if (calls[which](inputs, fresh_output()) != alone[which]) ++mismatches;
        ++made;
        last_progress = Clock::now().time_since_epoch().count();
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::seconds(StressSeconds()));
  stop = true;
  // A worker sees the stop flag only between calls, so the joins let running calls finish.
  // Counting handles before that would include those still in use.
  for (auto& thread : threads) thread.join();
  watchdog.join();

  std::printf("stress: %ld calls on %d threads in %d s, %ld mismatches\n", made.load(), kThreads,
              StressSeconds(), mismatches.load());
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(made, kThreads);
  EXPECT_EQ(nvtest::OpenHandles(), handles_before);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // Sanitizers hold freed memory back on purpose; their own leak checks
  // stand in for this one there.
  EXPECT_LT(nvtest::ResidentKiB() - resident_before, 64 * 1024) << "resident memory grew";
#endif
  // The out- files are expected to remain. A rfind result of 0 means the name begins with the
  // prefix, so other names pass.
  for (const auto& name : outputs.Entries()) {
    EXPECT_NE(name.rfind("Nolvane-", 0), 0u) << "left behind: " << name;
  }
  for (const auto& name : inputs.folder.Entries()) {
    EXPECT_NE(name.rfind("Nolvane-", 0), 0u) << "left behind: " << name;
  }
}

}  // namespace
