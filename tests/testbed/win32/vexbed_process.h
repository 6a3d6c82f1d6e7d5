// Vexbed.exe started as a user starts it, in a folder of its own, and its
// windows found as a user sees them: the frame by its class, the TestBed
// and About windows by caption in the frame's MDI client.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "win32/window_robot.h"

namespace vexbed::driver {

using win32::BoxSeen;
using win32::kPatienceMs;
using win32::OpenBox;
using win32::Press;
using win32::SeenBox;
using win32::TextOf;
using win32::ThreadOf;
using win32::WaitUntil;

inline constexpr wchar_t kFrameClass[] = L"VexbedFrame";
inline constexpr wchar_t kTestBedCaption[] = L"Vexbed for Clarion Testbed Window";
inline constexpr wchar_t kAboutCaption[] = L"About...";
// The folder Vexbed.exe and Nolvane.dll lie in: this program's own.
std::filesystem::path ProgramFolder();

class VexbedProcess {
 public:
  // Starts `program` (Vexbed.exe beside this driver by default) with its
  // current folder `folder` and waits for its frame.
  explicit VexbedProcess(const std::filesystem::path& folder,
                         const std::filesystem::path& program = ProgramFolder() / L"Vexbed.exe");
  ~VexbedProcess();
  VexbedProcess(const VexbedProcess&) = delete;
  VexbedProcess& operator=(const VexbedProcess&) = delete;

  HWND Frame() const { return frame_; }
  HWND Client() const;
  // The MDI children with that caption, in Z order.
  std::vector<HWND> Children(const wchar_t* caption) const;
  // Waits until `count` children with that caption are open.
  std::vector<HWND> WaitForChildren(const wchar_t* caption, std::size_t count) const;
  // Chooses a menu command of the frame.
  void Choose(unsigned command) const;
  // Chooses it and waits until the frame has handled it: a window it opens
  // is then open, placed as its INI section says and active.
  void ChooseAndWait(unsigned command) const;
  // Closes the frame and waits for the process; answers its exit code.
  DWORD CloseAndWait();

 private:
  PROCESS_INFORMATION process_{};
  HWND frame_ = nullptr;
};

// Runs `program` in `folder` and answers its exit code once it ended.
DWORD RunToEnd(const std::filesystem::path& program, const std::filesystem::path& folder);

}  // namespace vexbed::driver
