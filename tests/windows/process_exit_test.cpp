// A caller's process that ends while another of its threads is inside an
// image-job call, as nolvane_exit_caller.exe does: by ExitProcess, or by
// returning from main, either way Windows has ended the other threads
// before the library hears of it. The process must end at once and leave
// no temporary file, whether the call was an add, a finish or an abort.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "samples/temp_folder.h"
#include "platform/win32/wide_text.h"
#include "windows_fixtures.h"

namespace {

// Far longer than any exit takes; a process still running then hangs.
constexpr DWORD kHangMilliseconds = 60000;

struct Ending {
  bool ended = false;
  DWORD status = 0;
  double seconds = 0;  // from the start of the process to its end
};

// Runs one of the test programs beside this one.
Ending RunCaller(const wchar_t* name, const std::vector<std::string>& arguments) {
  wchar_t own[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH);
  std::wstring program(own, length);
  program = program.substr(0, program.find_last_of(L"\\/") + 1) + name;
  std::wstring command = L"\"" + program + L"\"";
  for (const std::string& argument : arguments) {
    command += L" \"" + nv::platform::Widen(argument).value() + L"\"";
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const auto started = std::chrono::steady_clock::now();
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return {};
  }
  Ending ending;
  ending.ended = WaitForSingleObject(process.hProcess, kHangMilliseconds) == WAIT_OBJECT_0;
  ending.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!ending.ended) TerminateProcess(process.hProcess, 99);
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &ending.status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ending;
}

// A 24-bit BMP of noise, which the imaging component takes seconds to
// decode and encode again.
std::string NoisyBmp(uint32_t width, uint32_t height) {
  const uint32_t row = (width * 3 + 3) / 4 * 4;
  const uint32_t data = row * height;
  std::string bytes(54 + size_t{data}, '\0');
  const auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
  };
  bytes[0] = 'B', bytes[1] = 'M';
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  bytes[26] = 1, bytes[28] = 24;
  put32(34, data);
  uint32_t state = 12345;
  for (size_t i = 54; i < bytes.size(); ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(state >> 24);
  }
  return bytes;
}

bool HoldsTemporaryFiles(const nvwin::TempFolder& folder) {
  for (const std::string& name : folder.Names()) {
    if (name.rfind("Nolvane-", 0) == 0) return true;
  }
  return false;
}

TEST(ProcessExit, EndsAtOnceWithAJobCallInFlightAndLeavesNoTemporaryFile) {
  const nvwin::TempFolder images;
  const std::string bmp = images.File("noise.bmp");
  nvwin::WriteBytes(bmp, NoisyBmp(5000, 5000));
  const std::string jpeg = images.File("large.jpg");
  // Sparse: a real JPEG's markers, zeros, its end.
  ASSERT_TRUE(nvtest::WriteSparseFile(jpeg, nvtest::ReadFile(nvwin::Fixture("photo.jpg")),
                                      1ull << 30, "\xFF\xD9"));
  struct Row {
    const char* name;
    const char* call;
    std::string image;
  };
  const Row rows[] = {
      {"an add decoding a BMP", "add", bmp},
      {"an add copying a JPEG (reading and writing streams)", "add", jpeg},
      {"a finish waiting for an add", "finish", bmp},
      {"an abort waiting for an add", "abort", bmp},
      {"a finish checking a 1 GiB file", "finish-own-work", jpeg},
  };
  for (const Row& row : rows) {
    for (const char* way : {"exit-process", "return"}) {
      SCOPED_TRACE(std::string(row.name) + ", " + way);
      const nvwin::TempFolder folder;
      const Ending ending =
          RunCaller(L"nolvane_exit_caller.exe", {row.call, way, folder.File("out.pdf"), row.image});
      std::cout << row.name << ", " << way << ": ended after " << ending.seconds << " s\n";
      ASSERT_TRUE(ending.ended) << "still running after " << kHangMilliseconds / 1000 << " s";
      EXPECT_EQ(ending.status, 0u) << "3: the call returned before the process ended";
      EXPECT_FALSE(HoldsTemporaryFiles(folder)) << "a temporary file was left behind";
      EXPECT_EQ(folder.Names(), std::vector<std::string>{});
    }
  }
}

// FreeLibrary leaves the caller's other threads running: there the library
// destroys its unfinished jobs, as it always has.
TEST(ProcessExit, FreeLibraryDeletesTheTemporaryFilesOfUnfinishedJobs) {
  const nvwin::TempFolder folder;
  const Ending ending = RunCaller(L"nolvane_unload_caller.exe",
                                  {folder.path(), nvwin::Fixture("photo.jpg")});
  ASSERT_TRUE(ending.ended);
  EXPECT_EQ(ending.status, 0u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

}  // namespace
