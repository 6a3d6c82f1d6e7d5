/*
 * Starts the program as a separate process and steers it from outside through window handles and
 * messages. The constructor launches it and polls the top-level windows until the frame of that
 * very process appears; the other methods then work through that frame. Closing posts the exit
 * command and collects the exit code, while the destructor ends a process that is still running.
 */
#include "vexbed_process.h"

#include <stdexcept>
#include <string>

#include "win32/command_ids.h"

namespace vexbed::driver {

namespace {


PROCESS_INFORMATION Launch(const std::filesystem::path& program, const std::filesystem::path& folder) {
  // CreateProcessW may write to its command line, so it gets a mutable string; the quotes keep a
  // path with spaces in one piece. The caller must close both returned handles.
  std::wstring command = L"\"" + program.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    throw std::runtime_error("Vexbed.exe could not be started");
  }
  return process;
}

struct FrameSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK NoteFrame(HWND window, LPARAM argument) {
  auto* search = reinterpret_cast<FrameSearch*>(argument);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  // Both process and class must match, so the frame of another running instance is passed over.
  // TRUE continues the enumeration and FALSE ends it.
  if (process != search->process || std::wstring(name) != kFrameClass) return TRUE;
  search->found = window;
  return FALSE;
}

struct ChildSearch {
  HWND client;
  std::wstring caption;
  std::vector<HWND> found;
};

BOOL CALLBACK NoteChild(HWND window, LPARAM argument) {
  auto* search = reinterpret_cast<ChildSearch*>(argument);
  wchar_t text[128] = {};
  GetWindowTextW(window, text, 128);
  // EnumChildWindows also visits deeper descendants; the parent check keeps only direct children
  // of the MDI client.
  if (GetParent(window) == search->client && search->caption == text) search->found.push_back(window);
  return TRUE;
}

}  // namespace

std::filesystem::path ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::filesystem::path(path).parent_path();
}

VexbedProcess::VexbedProcess(const std::filesystem::path& folder, const std::filesystem::path& program)
    : process_(Launch(program, folder)) {
  FrameSearch search{process_.dwProcessId, nullptr};
  WaitUntil([&] {
    EnumWindows(NoteFrame, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  });
  frame_ = search.found;
  if (frame_ == nullptr) throw std::runtime_error("Vexbed.exe showed no frame");
}

VexbedProcess::~VexbedProcess() {
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    // Termination is asynchronous, so the wait lets the process be gone before its folder is
    // deleted.
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, kPatienceMs);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND VexbedProcess::Client() const { return FindWindowExW(frame_, nullptr, L"MDICLIENT", nullptr); }

std::vector<HWND> VexbedProcess::Children(const wchar_t* caption) const {
  // One list of the client's children, taken at once: walking them with
  // FindWindowEx while a window opening elsewhere changes the Z order can
  // meet a child twice.
  ChildSearch search{Client(), caption, {}};
  EnumChildWindows(search.client, NoteChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> VexbedProcess::WaitForChildren(const wchar_t* caption, std::size_t count) const {
  std::vector<HWND> found;
  // When the wait expires, the last list is returned even if it is short, so callers check its
  // size.
  WaitUntil([&] {
    found = Children(caption);
    return found.size() >= count;
  });
  return found;
}

// Posting returns at once, whereas ChooseAndWait sends and blocks until the frame has handled the
// command.
void VexbedProcess::Choose(unsigned command) const { PostMessageW(frame_, WM_COMMAND, command, 0); }

void VexbedProcess::ChooseAndWait(unsigned command) const { SendMessageW(frame_, WM_COMMAND, command, 0); }

DWORD VexbedProcess::CloseAndWait() {
  Choose(win32::kCommandExit);
  WaitForSingleObject(process_.hProcess, kPatienceMs);
  // A process that outlasts the wait leaves STILL_ACTIVE here, which callers expecting 0 see as a
  // failure.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

DWORD RunToEnd(const std::filesystem::path& program, const std::filesystem::path& folder) {
  // A load failure is reported by its exit code, not by a box the system
  // shows; the child inherits the mode.
  const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  const PROCESS_INFORMATION process = Launch(program, folder);
  // The child took the mode over at creation, so this process can have its own back immediately.
  SetErrorMode(mode);
  WaitForSingleObject(process.hProcess, kPatienceMs);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

}  // namespace vexbed::driver
