// The frame and its windows as a user meets them: the first TestBed on its
// own, every TestBed and About window on a thread of its own, the program
// ending with the frame, two TestBeds calling the library at once, and
// stopping at load time without Nolvane.dll.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "sample_folder.h"
#include "vexbed_process.h"
#include "samples/fixtures.h"
#include "win32/command_ids.h"
#include "win32/control_ids.h"

namespace vexbed::driver {
namespace {

// The window's thread has finished opening it and takes messages.
bool Answers(HWND window) {
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, kPatienceMs, &ignored) != 0;
}

TEST(Shell, TheFrameOpensOneTestBedOnAThreadOfItsOwn) {
  const SampleFolder folder;
  VexbedProcess vexbed(folder.Path());
  const std::vector<HWND> testbeds = vexbed.WaitForChildren(kTestBedCaption, 1);
  ASSERT_EQ(testbeds.size(), 1u);
  EXPECT_NE(ThreadOf(testbeds[0]), ThreadOf(vexbed.Frame()));
  EXPECT_EQ(vexbed.CloseAndWait(), 0u);
}

TEST(Shell, EveryTestBedAndAboutWindowRunsOnAThreadOfItsOwn) {
  const SampleFolder folder;
  VexbedProcess vexbed(folder.Path());
  vexbed.WaitForChildren(kTestBedCaption, 1);
  for (unsigned command : {win32::kCommandTestBed, win32::kCommandTestBed, win32::kCommandAbout,
                           win32::kCommandAbout}) {
    vexbed.Choose(command);
  }
  const std::vector<HWND> testbeds = vexbed.WaitForChildren(kTestBedCaption, 3);
  const std::vector<HWND> abouts = vexbed.WaitForChildren(kAboutCaption, 2);
  ASSERT_EQ(testbeds.size(), 3u);
  ASSERT_EQ(abouts.size(), 2u);
  std::set<DWORD> threads{ThreadOf(vexbed.Frame())};
  for (HWND window : testbeds) threads.insert(ThreadOf(window));
  for (HWND window : abouts) threads.insert(ThreadOf(window));
  EXPECT_EQ(threads.size(), 6u);
  for (HWND window : testbeds) EXPECT_TRUE(Answers(window)) << "TestBed";
  for (HWND window : abouts) EXPECT_TRUE(Answers(window)) << "About";
  EXPECT_EQ(vexbed.CloseAndWait(), 0u);
}

// A find through a long document without a match is slow enough for the
// two windows' calls to overlap.
constexpr int kLongPdfPages = 1200;

TEST(Shell, TwoTestBedsCallTheLibraryAtOnce) {
  const SampleFolder folder;
  std::ofstream(folder.Path() / "Textsearch.Pdf", std::ios::binary) << nvtest::NumberedPdf(kLongPdfPages);
  VexbedProcess vexbed(folder.Path());
  vexbed.WaitForChildren(kTestBedCaption, 1);
  vexbed.Choose(win32::kCommandTestBed);
  const std::vector<HWND> testbeds = vexbed.WaitForChildren(kTestBedCaption, 2);
  ASSERT_EQ(testbeds.size(), 2u);
  ASSERT_NE(ThreadOf(testbeds[0]), ThreadOf(testbeds[1]));
  for (HWND window : testbeds) ASSERT_TRUE(Answers(window));

  // Each window's box waits until the other window shows its own: neither
  // call holds the other back.
  std::atomic<int> boxes_open{0};
  std::atomic<int> met{0};
  const BoxSeen meet = [&](HWND) {
    ++boxes_open;
    if (WaitUntil([&] { return boxes_open.load() == 2; })) ++met;
  };
  const int find = win32::ControlId("?BUTTON1:17");
  std::vector<SeenBox> seen[2];
  std::thread second([&] { seen[1] = Press(testbeds[1], find, meet); });
  seen[0] = Press(testbeds[0], find, meet);
  second.join();
  const std::vector<SeenBox> expected{{"Find PDF Text", "No matches found."}};
  EXPECT_EQ(seen[0], expected);
  EXPECT_EQ(seen[1], expected);
  EXPECT_EQ(met.load(), 2) << "both windows showed their answers at the same time";
  EXPECT_EQ(vexbed.CloseAndWait(), 0u);
}

TEST(Shell, WithoutNolvaneDllTheProgramStopsAtLoadTime) {
  const SampleFolder alone(true);
  std::filesystem::copy_file(ProgramFolder() / L"Vexbed.exe", alone.Path() / L"Vexbed.exe");
  const DWORD code = RunToEnd(alone.Path() / L"Vexbed.exe", alone.Path());
  EXPECT_NE(code, 0u);
  EXPECT_NE(code, STILL_ACTIVE);
}

}  // namespace
}  // namespace vexbed::driver
