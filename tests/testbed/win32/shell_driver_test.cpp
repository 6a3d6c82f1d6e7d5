// The frame and its windows as a user meets them: the first TestBed on its
// own, every TestBed and About window on a thread of its own, the program
// ending with the frame, and stopping at load time without Nolvane.dll.
#include <gtest/gtest.h>

#include <set>

#include "sample_folder.h"
#include "vexbed_process.h"
#include "win32/command_ids.h"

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

TEST(Shell, WithoutNolvaneDllTheProgramStopsAtLoadTime) {
  const SampleFolder alone(true);
  std::filesystem::copy_file(ProgramFolder() / L"Vexbed.exe", alone.Path() / L"Vexbed.exe");
  const DWORD code = RunToEnd(alone.Path() / L"Vexbed.exe", alone.Path());
  EXPECT_NE(code, 0u);
  EXPECT_NE(code, STILL_ACTIVE);
}

}  // namespace
}  // namespace vexbed::driver
